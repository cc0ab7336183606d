/*
 * Rebuilds the conflict list over a copied snapshot and decides which finished rebuild may be
 * shown. Requests run on the calling thread or go to the executor; either way laskeKonfliktit
 * makes the result and vastaanota takes it in. Each request gets a rising number, and each
 * background run has its own stop flag, so late or stopped results are dropped.
 */
#include "conflicts/konfliktipaivitys.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// Fields not listed here keep their defaults in the copy, so an analysis that starts reading
// another one must have it added.
AppData otaKonfliktiKuva(const AppData& app)
{
    AppData kuva;
    kuva.opet = app.opet;
    kuva.ryh = app.ryh;
    kuva.tuntiajat = app.tuntiajat;
    kuva.tilat = app.tilat;
    kuva.aineet = app.aineet;
    kuva.osut = app.osut;
    return kuva;
}

namespace
{

// An analysis that fails shows its rows as none and names its site.
template <typename Teko>
KonfliktiHaku ajaTurvallisesti(Teko teko, const char* paikka, std::string& virhe)
{
    try {
        return teko();
    } catch (const std::out_of_range&) {
        virhe = std::string("Error oob ") + paikka;
    } catch (...) {
    }
    // The empty result is not marked stopped, so a failed analysis still reaches the view, with
    // its count at 0.
    return {};
}

} // namespace

KonfliktiTulos laskeKonfliktit(std::shared_ptr<const AppData> kuva, const KonfliktiKruksit& kruksit,
                               size_t enintaan, const std::atomic<bool>* lopeta)
{
    KonfliktiTulos tulos;
    const AppData& app = *kuva;
    KonfliktiHaku haku = ajaTurvallisesti(
        [&] {
            return haeVarausKonfliktit(app, kruksit[0], kruksit[1], kruksit[2], enintaan, lopeta);
        },
        "pknflt", tulos.virhe);
    std::vector<Konflikti> konfliktit = std::move(haku.konfliktit);
    tulos.kaikkiaan = haku.kaikkiaan;
    tulos.keskeytetty = haku.keskeytetty;
    if (kruksit[3]) {
        // The course checks get the room left: with a cap of 100000 and 99990 double bookings, 10.
        // The min keeps the unsigned subtraction from wrapping; at 0 they list nothing but still
        // count.
        const size_t tilaa = enintaan - std::min(enintaan, konfliktit.size());
        KonfliktiHaku toka = ajaTurvallisesti([&] { return haeAineKonfliktit(app, tilaa, lopeta); },
                                              "ptknflt", tulos.virhe);
        konfliktit.insert(konfliktit.end(), toka.konfliktit.begin(), toka.konfliktit.end());
        tulos.kaikkiaan += toka.kaikkiaan;
        tulos.keskeytetty = tulos.keskeytetty || toka.keskeytetty;
    }
    tulos.ilmanAikaa = montaOsumaaIlmanAikaa(app);
    // Without rows no name is ever read: the snapshot goes with the analysis.
    std::shared_ptr<const KonfliktiTekstit> tekstit;
    // The snapshot is moved only here, after the last use of app, which refers into it.
    if (!konfliktit.empty())
        tekstit = std::make_shared<const KonfliktiTekstit>(std::move(kuva));
    tulos.rivit = KonfliktiRivit(std::move(konfliktit), std::move(tekstit));
    return tulos;
}

KonfliktiTulos laskeKonfliktit(const AppData& app, const KonfliktiKruksit& kruksit)
{
    return laskeKonfliktit(std::make_shared<const AppData>(otaKonfliktiKuva(app)), kruksit);
}

KonfliktiPaivitys::KonfliktiPaivitys(Suorittaja tausta, Nayttaja nayta)
    : tausta_(std::move(tausta)), nayta_(std::move(nayta)),
      elossa_(std::make_shared<KonfliktiPaivitys*>(this))
{
}

KonfliktiPaivitys::~KonfliktiPaivitys()
{
    keskeyta();
}

void KonfliktiPaivitys::keskeyta()
{
    if (lopeta_)
        lopeta_->store(true, std::memory_order_relaxed);
}

void KonfliktiPaivitys::paivitakonfliktit(const AppData& app, const KonfliktiKruksit& kruksit)
{
    // The cast to signed makes an empty list give -1 instead of a huge number. 201 placements give
    // 200 and run directly, 202 go to the background.
    if (static_cast<int64_t>(app.osut.size()) - 1 > suoraanRaja)
        kaynnistaTaustalla(app, kruksit);
    else
        paivitakonfliktitsuoraan(app, kruksit);
}

void KonfliktiPaivitys::paivitakonfliktitsuoraan(const AppData& app,
                                                 const KonfliktiKruksit& kruksit)
{
    // The list stays as it is while a build changes the placements.
    if (app.laadintaOnMenossa)
        return;
    keskeyta();
    const uint64_t numero = ++annettu_;
    vastaanota(numero, false, laskeKonfliktit(app, kruksit));
}

void KonfliktiPaivitys::kaynnistaTaustalla(const AppData& app, const KonfliktiKruksit& kruksit)
{
    if (app.laadintaOnMenossa)
        return;
    // The rebuild before this one works on data that is gone.
    keskeyta();
    // A new flag for each run: clearing the old one would let the run just stopped carry on.
    lopeta_ = std::make_shared<std::atomic<bool>>(false);
    const uint64_t numero = ++annettu_;
    // Counted before the executor is called, since one that works at once calls vastaanota before
    // returning.
    ++kaynnissa_;
    auto kuva = std::make_shared<const AppData>(otaKonfliktiKuva(app));
    std::weak_ptr<KonfliktiPaivitys*> heikko = elossa_;
    tausta_(
        [kuva, kruksit, lopeta = lopeta_] {
            return laskeKonfliktit(kuva, kruksit, konfliktejaEnintaan, lopeta.get());
        },
        [heikko, numero](KonfliktiTulos tulos) {
            if (auto p = heikko.lock())
                (*p)->vastaanota(numero, true, tulos);
        });
}

void KonfliktiPaivitys::ajastinTikki(const AppData& app, const KonfliktiKruksit& kruksit)
{
    if (!onPaivitysTarve || paivitysthreadiOnKaynnissa())
        return;
    onPaivitysTarve = false;
    kaynnistaTaustalla(app, kruksit);
}

// The count drops before the result is judged, so a discarded run also ends. If background request
// 1 returns after direct request 2 was shown, 1 <= 2 drops it.
void KonfliktiPaivitys::vastaanota(uint64_t numero, bool taustalla, const KonfliktiTulos& tulos)
{
    if (taustalla && kaynnissa_ > 0)
        --kaynnissa_;
    // A result older than the one on view would show a past timetable; a
    // stopped one is not whole.
    if (numero <= naytetty_ || tulos.keskeytetty)
        return;
    naytetty_ = numero;
    nayta_(tulos);
}
