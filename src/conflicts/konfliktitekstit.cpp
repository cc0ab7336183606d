/*
 * Turns findings, kept as placement indexes and a kind, into the texts of the five list columns.
 * The constructor indexes the records by id once; after that each cell is looked up on demand,
 * with kentta choosing the column and osa filling the last two. The shared project data must stay
 * unchanged, because the indexes hold positions in its vectors.
 */
#include "conflicts/konfliktitekstit.h"

#include "texts/tk_kielet.h"

namespace
{

// try_emplace leaves an existing key alone, so ids 5, 0, 5 give the single entry 5 -> 0.
template <typename Tietue>
std::unordered_map<int32_t, size_t> teePaikat(const std::vector<Tietue>& tietueet)
{
    std::unordered_map<int32_t, size_t> paikat;
    for (size_t i = 0; i < tietueet.size(); ++i)
        if (tietueet[i].idnro > 0)
            paikat.try_emplace(tietueet[i].idnro, i);
    return paikat;
}

// The pointer leads into the record vector and holds only as long as that vector does; an unknown
// id gives null.
template <typename Tietue>
const Tietue* hae(const std::unordered_map<int32_t, size_t>& paikat,
                  const std::vector<Tietue>& tietueet, int32_t id)
{
    auto it = paikat.find(id);
    return it == paikat.end() ? nullptr : &tietueet[it->second];
}

template <typename Tietue>
std::string nimi(const std::unordered_map<int32_t, size_t>& paikat,
                 const std::vector<Tietue>& tietueet, int32_t id)
{
    const Tietue* t = hae(paikat, tietueet, id);
    return t ? t->nimi : std::string();
}

} // namespace

// app_ is declared first and so is initialised first; the indexes must read it and not the
// parameter, which has been moved from.
KonfliktiTekstit::KonfliktiTekstit(std::shared_ptr<const AppData> app)
    : app_(std::move(app)), opet_(teePaikat(app_->opet)), ryhmat_(teePaikat(app_->ryh)),
      ajat_(teePaikat(app_->tuntiajat)), tilat_(teePaikat(app_->tilat)),
      aineet_(teePaikat(app_->aineet)),
      // In the order of KonfliktiLaji.
      tyypit_{tk_kielet::kaikki_resurssimenuvalinnat_item_4(),
              tk_kielet::kaikki_resurssimenuvalinnat_item_1(),
              tk_kielet::kaikki_resurssimenuvalinnat_item_2(),
              tk_kielet::konflikti_ikkuna_epaonnistunut_Kaksoistunti(),
              tk_kielet::konflikti_ikkuna_Kaksoistunti_virheellinen_tila(),
              tk_kielet::konflikti_ikkuna_tunnit_samana_paivana()}
{
}

// The enum value is the index into tyypit_, so a new kind needs its text at the same position:
// samanaPaivana is 5 and takes the sixth.
const std::string& KonfliktiTekstit::tyyppi(KonfliktiLaji laji) const
{
    return tyypit_[static_cast<size_t>(laji)];
}

std::string KonfliktiTekstit::luokkaLista(const osuma& o) const
{
    std::string s;
    for (size_t k = 0; k < o.ryhmanID.size(); ++k) {
        if (k > 0)
            s += ", ";
        s += nimi(ryhmat_, app_->ryh, o.ryhmanID[k]);
    }
    return s;
}

// The fourth column describes the first placement, the fifth the second.
std::string KonfliktiTekstit::osa(const Konflikti& k, bool toinen) const
{
    // Indexes are not checked here; kentta has done it before calling.
    const osuma& a = app_->osut[k.a];
    const osuma& b = app_->osut[k.b];
    const osuma& o = toinen ? b : a;
    switch (k.laji) {
    case KonfliktiLaji::huoneet:
    case KonfliktiLaji::ryhmat:
        return nimi(opet_, app_->opet, o.opettajanID);
    case KonfliktiLaji::opettajat:
        // Both placements decide what is shown, so the two columns always hold the same sort of
        // text: classrooms if these differ, else the class lists if both have one, else nothing.
        if (a.paikanID != b.paikanID)
            return nimi(tilat_, app_->tilat, o.paikanID);
        if (!a.ryhmanID.empty() && !b.ryhmanID.empty())
            return luokkaLista(o);
        return {};
    default:
        return nimi(aineet_, app_->aineet, o.aineenID);
    }
}

// Both indexes are tested even for columns that read one placement, since osa reads both. The kind
// needs no record, so column 2 is still filled.
std::string KonfliktiTekstit::kentta(const Konflikti& k, int sarake) const
{
    // A row of another timetable than the one kept has no names to show.
    if (k.a >= app_->osut.size() || k.b >= app_->osut.size())
        return sarake == 2 ? tyyppi(k.laji) : std::string();
    const osuma& a = app_->osut[k.a];
    switch (sarake) {
    case 0: {
        // The period shows apunimi and not nimi, so the record itself is fetched.
        const resurssi* aika = hae(ajat_, app_->tuntiajat, a.aikatauluID);
        return aika ? aika->apunimi.str() : std::string();
    }
    case 1:
        switch (k.laji) {
        case KonfliktiLaji::huoneet:
            return nimi(tilat_, app_->tilat, a.paikanID);
        case KonfliktiLaji::opettajat:
            return nimi(opet_, app_->opet, a.opettajanID);
        case KonfliktiLaji::ryhmat:
            // The class comes from the finding, because a placement can hold several and only the
            // shared one is in conflict.
            return nimi(ryhmat_, app_->ryh, k.ryhma);
        default:
            // A course row is named after the first class, or the teacher
            // when that names no class.
            if (!a.ryhmanID.empty() && a.ryhmanID.front() > 0)
                return nimi(ryhmat_, app_->ryh, a.ryhmanID.front());
            return nimi(opet_, app_->opet, a.opettajanID);
        }
    case 2:
        return tyyppi(k.laji);
    case 3:
        return osa(k, false);
    case 4:
        return osa(k, true);
    default:
        return {};
    }
}

KonfliktiRivi KonfliktiTekstit::rivi(const Konflikti& k) const
{
    return {kentta(k, 0), kentta(k, 1), kentta(k, 2), kentta(k, 3), kentta(k, 4)};
}

// tekstit may be null when there are no findings, as laskeKonfliktit passes it; with rows it must
// be set, since reading one dereferences it.
KonfliktiRivit::KonfliktiRivit(std::vector<Konflikti> konfliktit,
                               std::shared_ptr<const KonfliktiTekstit> tekstit)
    : konfliktit_(std::make_shared<const std::vector<Konflikti>>(std::move(konfliktit))),
      tekstit_(std::move(tekstit))
{
}

std::string muitaKonfliktejaTeksti(uint64_t muita)
{
    return std::to_string(muita) + " " + tk_kielet::konflikti_ikkuna_muita_listaamatta();
}
