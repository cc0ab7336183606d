/*
 * Keeps two ordered tables per resource kind, the targets offered for an imported column and the
 * fields the export writes, and answers from them which choices clash, whether a mapping fills
 * anything and what text a record gives. A mapping holds positions in the import table and the
 * export ticks hold positions in the export table, so the two kinds of number meet only through
 * their Kohde value. The preview and the export both take their values from kentanArvo, which
 * picks the course list or a resource list by kind. Nothing here changes the project; the
 * functions read the constant tables and the data passed in.
 */
#include "exchange/kenttakartta.h"

#include "exchange/listateksti.h"
#include "texts/tk_kielet.h"

#include <algorithm>

namespace tk = tk_kielet;

namespace
{

// Returned by reference for a kind without a table, so callers can loop over the result or test
// empty() without a null check.
const std::vector<Kenttavalinta> ei_mitaan;

// Size comes before the extra information on import and is offered for every
// resource kind.
const std::vector<Kenttavalinta> resurssiKohteet = {
    {Kohde::nimi, tk::syottoIkkuna_Otsinimi_0_Text},
    {Kohde::apunimi, tk::syottoIkkuna_Otsiapunimi_0_Text},
    {Kohde::maara, tk::syottoIkkuna_Otsimaara_0_Text},
    {Kohde::kuvaus, tk::syottoIkkuna_Otsikuvaus_0_Text},
    {Kohde::ei, tk::tuontivalintavalikko_eivalita},
};

// The weeks stand where the export writes them, so that they come back.
const std::vector<Kenttavalinta> aineKohteet = {
    {Kohde::nimi, tk::ainesyotto_StaticTeksti_0_Text},
    {Kohde::apunimi, tk::ainesyotto_StaticTeksti_1_Text},
    {Kohde::tila, tk::tuontivalintavalikko_LuokanID},
    {Kohde::opettaja, tk::tuontivalintavalikko_OpenID},
    {Kohde::ryhmat, tk::tuontivalintavalikko_RyhmienID},
    {Kohde::tunnit, tk::ainesyotto_StaticTeksti_6_Textb},
    {Kohde::viikot, tk::ainesyotto_StaticTeksti_7_Text},
    {Kohde::kerrat, tk::ainesyotto_StaticTeksti_9_Textb},
    {Kohde::ops, tk::ainesyotto_StaticTeksti_10_Text},
    {Kohde::ei, tk::tuontivalintavalikko_eivalita},
};

const std::vector<Kenttavalinta> henkiloKentat = {
    {Kohde::nimi, tk::syottoIkkuna_Otsinimi_0_Text},
    {Kohde::apunimi, tk::syottoIkkuna_Otsiapunimi_0_Text},
    {Kohde::kuvaus, tk::syottoIkkuna_Otsikuvaus_0_Text},
};

// The size stands last here but third among the import targets, so vientitekstinKartta gives 0, 1,
// 3, 2 for these columns and not 0, 1, 2, 3.
const std::vector<Kenttavalinta> kokoKentat = {
    {Kohde::nimi, tk::syottoIkkuna_Otsinimi_0_Text},
    {Kohde::apunimi, tk::syottoIkkuna_Otsiapunimi_0_Text},
    {Kohde::kuvaus, tk::syottoIkkuna_Otsikuvaus_0_Text},
    {Kohde::maara, tk::syottoIkkuna_Otsimaara_0_Text},
};

// Has the same Kohde order as aineKohteet, though some captions differ, so column j maps to target
// j.
const std::vector<Kenttavalinta> aineKentat = {
    {Kohde::nimi, tk::ainesyotto_StaticTeksti_0_Text},
    {Kohde::apunimi, tk::ainesyotto_StaticTeksti_1_Text},
    {Kohde::tila, tk::ainesyotto_StaticTeksti_5_Text},
    {Kohde::opettaja, tk::ainesyotto_StaticTeksti_3_Text},
    {Kohde::ryhmat, tk::ainesyotto_StaticTeksti_2_Text},
    {Kohde::tunnit, tk::ainesyotto_StaticTeksti_6_Textb},
    {Kohde::viikot, tk::ainesyotto_StaticTeksti_7_Text},
    {Kohde::kerrat, tk::ainesyotto_StaticTeksti_9_Textb},
    {Kohde::ops, tk::ainesyotto_StaticTeksti_10_Text},
};

std::string resurssinArvo(const resurssi& r, Kohde kohde)
{
    switch (kohde) {
    case Kohde::nimi:
        return r.nimi;
    case Kohde::apunimi:
        return r.apunimi;
    case Kohde::kuvaus:
        return r.kuvaus;
    case Kohde::maara:
        return std::to_string(r.maaraResurssi);
    default:
        return {};
    }
}

// The room, teacher and classes come out as their ID numbers, not as names.
std::string aineenArvo(const opetusaine& a, Kohde kohde)
{
    switch (kohde) {
    case Kohde::nimi:
        return a.nimi;
    case Kohde::apunimi:
        return a.apunimi;
    case Kohde::tila:
        return std::to_string(a.erityistilaID);
    case Kohde::opettaja:
        return std::to_string(a.opettajanID);
    // Classes {3, 7} give "3, 7". The blank does no harm on the way back, as lueLukuSarake skips
    // leading blanks; no classes give an empty text.
    case Kohde::ryhmat: {
        std::string s;
        for (size_t i = 0; i < a.ryhmanID.size(); ++i)
            s += (i > 0 ? ", " : "") + std::to_string(a.ryhmanID[i]);
        return s;
    }
    case Kohde::tunnit:
        return std::to_string(a.kokoTuntimaara);
    case Kohde::viikot:
        return std::to_string(a.kurssinViikkomaara);
    case Kohde::kerrat:
        return std::to_string(a.kerratKokoJaksoaKohti);
    case Kohde::ops:
        return a.opsTieto;
    default:
        return {};
    }
}

// Free text may hold tabs or line ends that would break the columns, so these fields go through
// vientiKentta. Numbers and ID lists cannot hold them.
bool onTekstikentta(Kohde k)
{
    return k == Kohde::nimi || k == Kohde::apunimi || k == Kohde::kuvaus || k == Kohde::ops;
}

} // namespace

const std::vector<Kenttavalinta>& tuontiKohteet(int32_t laji)
{
    // Relies on the four resource kinds being consecutive numbers, with courses outside the range.
    if (laji >= lajiOpettaja && laji <= lajiTila)
        return resurssiKohteet;
    return laji == lajiAine ? aineKohteet : ei_mitaan;
}

const std::vector<Kenttavalinta>& vientiKentat(int32_t laji)
{
    switch (laji) {
    case lajiOpettaja:
    case lajiTuntiaika:
        return henkiloKentat;
    case lajiRyhma:
    case lajiTila:
        return kokoKentat;
    case lajiAine:
        return aineKentat;
    default:
        return ei_mitaan;
    }
}

bool onkoSamoja(const Kartta& kartta, int rivi, int viimeinenIndeksi)
{
    if (rivi < 0 || rivi >= kenttarivit)
        return false;
    const int32_t k = kartta[size_t(rivi)];
    if (k < 0)
        return false;
    // Rows after viimeinenIndeksi have no say. With choices 0, 2, 2 and rivi 1 the answer is true
    // when viimeinenIndeksi is 2 and false when it is 1; with -1 the loop does not run at all.
    for (int j = 0; j <= viimeinenIndeksi && j < kenttarivit; ++j) {
        if (j != rivi && kartta[size_t(j)] == k)
            return true;
    }
    return false;
}

// An index outside the kind's table counts as no choice, as does the last item. A kind without
// targets therefore gives true whatever the rows hold.
bool onTyhjaKartta(int32_t laji, const Kartta& kartta)
{
    const auto& kohteet = tuontiKohteet(laji);
    return std::none_of(kartta.begin(), kartta.end(), [&](int32_t k) {
        return k >= 0 && size_t(k) < kohteet.size() && kohteet[size_t(k)].kohde != Kohde::ei;
    });
}

Kartta vientitekstinKartta(int32_t laji)
{
    Kartta kartta = tyhjaKartta();
    const auto& kohteet = tuontiKohteet(laji);
    const auto& kentat = vientiKentat(laji);
    for (size_t j = 0; j < kentat.size(); ++j) {
        for (size_t k = 0; k < kohteet.size(); ++k) {
            // Matching by Kohde rather than by position lets either table be reordered alone. Each
            // Kohde stands once in a table, so the search need not stop at its first match.
            if (kohteet[k].kohde == kentat[j].kohde)
                kartta[j] = int32_t(k);
        }
    }
    return kartta;
}

size_t tietueita(const AppData& app, int32_t laji)
{
    if (laji == lajiAine)
        return app.aineet.size();
    // There is no list for an unknown kind; the null pointer is turned into a count of 0 here and
    // an empty value in kentanArvo.
    const std::vector<resurssi>* lista = app.resurssitLajille(laji);
    return lista ? lista->size() : 0;
}

// An index past the end throws from at(), so the caller first checks it against tietueita of the
// same kind.
std::string kentanArvo(const AppData& app, int32_t laji, size_t indeksi, Kohde kohde)
{
    if (laji == lajiAine)
        return aineenArvo(app.aineet.at(indeksi), kohde);
    const std::vector<resurssi>* lista = app.resurssitLajille(laji);
    if (!lista)
        return {};
    return resurssinArvo(lista->at(indeksi), kohde);
}

std::string keraaVietavatTiedot(const AppData& app, int32_t laji,
                                const std::array<bool, kenttarivit>& kruksit, bool utf8)
{
    const auto& kentat = vientiKentat(laji);
    // Leaves before the encoding, which with utf8 set would turn the empty text into a lone byte
    // order mark.
    if (kentat.empty())
        return {};
    std::string teksti;
    const size_t n = tietueita(app, laji);
    for (size_t i = 0; i < n; ++i) {
        // Follows the first ticked field, not the first column: with boxes 1 and 3 ticked a line
        // is "b\td", without a leading tab.
        bool ensimmainen = true;
        for (size_t j = 0; j < kentat.size(); ++j) {
            if (!kruksit[j])
                continue;
            // A course without classes keeps its empty column, so the
            // columns after it stay where the mapping expects them.
            if (!ensimmainen)
                teksti += '\t';
            ensimmainen = false;
            const std::string arvo = kentanArvo(app, laji, i, kentat[j].kohde);
            teksti += onTekstikentta(kentat[j].kohde) ? vientiKentta(arvo) : arvo;
        }
        // Written even when no box is ticked, so the number of lines still equals the number of
        // records.
        teksti += '\r';
    }
    return koodaaListateksti(teksti, utf8);
}
