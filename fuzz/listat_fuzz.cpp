// The list text files: a text imported into a fresh project must hold every
// record and field the text gives, and exported with every field ticked must
// import again to the same records and export the same bytes. The low seven
// bits of the first byte pick the kind, the high bit the encoding.
#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "model/jaksonaika.h"
#include "vaatimus.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace
{

struct Tuonti {
    AppData app;
    std::string vienti;
};

Tuonti tuoJaVie(const std::vector<std::string>& tietueet, int32_t laji, bool utf8)
{
    Tuonti t;
    // Added to an empty project, every value stands as the text has it; a
    // "New" import would mend the ids that name no record into 0.
    sijoitaTuodut(t.app, teeTuontiera(laji, tietueet, vientitekstinKartta(laji), false));
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    t.vienti = keraaVietavatTiedot(t.app, laji, kaikki, utf8);
    return t;
}

// A field the record leaves out keeps the new record's value: empty, 0, and
// one week for a course.
// An imported period is the record it came from, or that record with the
// word of its day put before a full name that had none (`apu`: the full
// name's column), so sorting the week keeps it on its day.
bool samaJakso(const std::vector<std::string>& tuotu, const std::vector<std::string>& odotettu,
               size_t apu)
{
    if (tuotu == odotettu)
        return true;
    if (apu >= tuotu.size() || tuotu.size() != odotettu.size() || odotettu[apu].empty() ||
        !paivaSana(odotettu[apu]).empty())
        return false;
    const std::string sana = paivaSana(tuotu[apu]);
    if (sana.empty() || tuotu[apu] != sana + " " + odotettu[apu])
        return false;
    for (size_t j = 0; j < tuotu.size(); ++j)
        if (j != apu && tuotu[j] != odotettu[j])
            return false;
    return true;
}

std::string oletusArvo(Kohde kohde)
{
    switch (kohde) {
    case Kohde::nimi:
    case Kohde::apunimi:
    case Kohde::kuvaus:
    case Kohde::ops:
    case Kohde::ryhmat:
        return {};
    case Kohde::viikot:
        return "1";
    default:
        return "0";
    }
}

// What a field of the text should become, worked out from the column alone:
// texts as they stand; ids whole numbers and counts any number, a value that
// is no number leaving the start value; class lists the whole ids between
// their commas.
std::string odotettuArvo(Kohde kohde, const std::string& kentta, const std::string& oletus)
{
    switch (kohde) {
    case Kohde::nimi:
    case Kohde::apunimi:
    case Kohde::kuvaus:
    case Kohde::ops:
        return kentta;
    case Kohde::ryhmat: {
        std::string s;
        size_t alku = 0;
        while (alku <= kentta.size()) {
            size_t pilkku = kentta.find(',', alku);
            if (pilkku == std::string::npos)
                pilkku = kentta.size();
            const std::string pala = kentta.substr(alku, pilkku - alku);
            const Sarakeluku l = lueTarkkaLuku(pala, true);
            if (l.tulos == Sarakeluku::luku)
                s += (s.empty() ? "" : ", ") + std::to_string(l.arvo);
            alku = pilkku + 1;
        }
        return s;
    }
    case Kohde::tila:
    case Kohde::opettaja: {
        const Sarakeluku l = lueTarkkaLuku(kentta, true);
        return l.tulos == Sarakeluku::luku ? std::to_string(l.arvo) : oletus;
    }
    default: {
        const Sarakeluku l = lueTarkkaLuku(kentta, false);
        return l.tulos == Sarakeluku::luku ? std::to_string(l.arvo) : oletus;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t laji = (data[0] & 0x7f) % 5;
    const bool utf8 = data[0] & 0x80;
    const std::string tavut(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Bytes that are no list text are refused before anything is read.
    if (tarkistaListatavut(tavut, utf8).vika != Tekstivika::ei)
        return 0;
    const std::vector<std::string> tietueet = listanTietueet(lueListateksti(tavut, utf8));
    const auto& kentat = vientiKentat(laji);

    // The older routine reads the same texts; it only has to hold.
    AppData vanha;
    sijoitaTuodut(vanha, teeVanhaTuontiera(laji, tietueet, vientitekstinKartta(laji), true));

    // A record with nothing in any imported column is skipped.
    std::vector<std::vector<std::string>> tuotavat;
    for (const std::string& tietue : tietueet) {
        std::vector<std::string> sarakkeet = tietueenKentat(tietue);
        bool jotain = false;
        for (size_t j = 0; j < sarakkeet.size() && j < kentat.size(); ++j)
            jotain = jotain || !sarakkeet[j].empty();
        if (jotain)
            tuotavat.push_back(std::move(sarakkeet));
    }

    const Tuonti ensin = tuoJaVie(tietueet, laji, utf8);
    std::vector<std::vector<std::string>> odotetut;
    for (const std::vector<std::string>& sarakkeet : tuotavat) {
        odotetut.emplace_back();
        for (size_t j = 0; j < kentat.size(); ++j) {
            const Kohde kohde = kentat[j].kohde;
            const std::string oletus = oletusArvo(kohde);
            odotetut.back().push_back(
                j < sarakkeet.size() ? odotettuArvo(kohde, sarakkeet[j], oletus) : oletus);
        }
    }
    auto arvot = [&](const AppData& app, size_t i) {
        std::vector<std::string> a;
        for (const Kenttavalinta& k : kentat)
            a.push_back(kentanArvo(app, laji, i, k.kohde));
        return a;
    };
    const size_t tuotuja = tietueita(ensin.app, laji);
    if (laji == lajiTuntiaika) {
        // Periods come in weekday and start order, each weekday and start
        // once: every one imported is one of the records, none used twice.
        TK_VAADI(tuotuja <= tuotavat.size());
        size_t apu = kentat.size();
        for (size_t j = 0; j < kentat.size(); ++j)
            if (kentat[j].kohde == Kohde::apunimi)
                apu = j;
        std::vector<std::vector<std::string>> jaljella = odotetut;
        for (size_t i = 0; i < tuotuja; ++i) {
            const std::vector<std::string> tuotu = arvot(ensin.app, i);
            auto loytyi = std::find(jaljella.begin(), jaljella.end(), tuotu);
            if (loytyi == jaljella.end())
                loytyi = std::find_if(jaljella.begin(), jaljella.end(),
                                      [&](const auto& o) { return samaJakso(tuotu, o, apu); });
            TK_VAADI(loytyi != jaljella.end());
            jaljella.erase(loytyi);
        }
    } else {
        TK_VAADI(tuotuja == tuotavat.size());
        for (size_t i = 0; i < tuotavat.size(); ++i)
            TK_VAADI(arvot(ensin.app, i) == odotetut[i]);
    }

    const Tuonti sitten = tuoJaVie(listanTietueet(lueListateksti(ensin.vienti, utf8)), laji, utf8);
    TK_VAADI(tietueita(sitten.app, laji) == tuotuja);
    if (laji == lajiTuntiaika) {
        // A day word that names no weekday is the day after the one before
        // it in the list, so a second import may order such periods anew;
        // it keeps them all.
        std::multiset<std::vector<std::string>> ensinArvot, sittenArvot;
        for (size_t i = 0; i < tuotuja; ++i) {
            ensinArvot.insert(arvot(ensin.app, i));
            sittenArvot.insert(arvot(sitten.app, i));
        }
        TK_VAADI(sittenArvot == ensinArvot);
        return 0;
    }
    for (size_t i = 0; i < tuotuja; ++i)
        TK_VAADI(arvot(sitten.app, i) == arvot(ensin.app, i));
    TK_VAADI(sitten.vienti == ensin.vienti);
    return 0;
}
