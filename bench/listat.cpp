// tuntikaari-bench lists IN.ljpr OUT.ljpr: exports every kind of IN as a list
// text with every field, imports the texts into an empty project, writes it to
// OUT, reads OUT back and compares its records with IN's field by field.
// Ids are the import's own (largest + 1), so they are compared apart.
#include "komennot.h"

#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "model/appdata.h"
#include "model/tiedostot.h"

#include <chrono>
#include <cstdio>

namespace
{

const char* lajinNimi[5] = {"teachers", "classes", "periods", "classrooms", "courses"};

// Counts records of a kind whose exported fields differ, whose id moved, and
// those whose fields the list format does not carry differ: a resource's
// unavailable periods, a course's periods per block, first week or possible
// teachers.
struct Vertailu {
    size_t eri = 0, idEri = 0, varatutEri = 0, kerrallaanEri = 0, muutaEri = 0;
};

Vertailu vertaa(const AppData& a, const AppData& b, int32_t laji)
{
    Vertailu v;
    const auto& kentat = vientiKentat(laji);
    const size_t n = std::min(tietueita(a, laji), tietueita(b, laji));
    for (size_t i = 0; i < n; ++i) {
        for (const Kenttavalinta& k : kentat) {
            if (kentanArvo(a, laji, i, k.kohde) != kentanArvo(b, laji, i, k.kohde)) {
                if (v.eri < 3)
                    std::fprintf(stderr, "lists: %s %zu differs: \"%s\" / \"%s\"\n",
                                 lajinNimi[laji], i, kentanArvo(a, laji, i, k.kohde).c_str(),
                                 kentanArvo(b, laji, i, k.kohde).c_str());
                ++v.eri;
                break;
            }
        }
        if (laji == lajiAine) {
            const opetusaine &x = a.aineet[i], &y = b.aineet[i];
            v.idEri += x.idnro != y.idnro;
            v.kerrallaanEri += x.tuntiaKerrallaan != y.tuntiaKerrallaan;
            v.muutaEri += x.aloitusviikko != y.aloitusviikko ||
                          x.mahdollisetOpettajat != y.mahdollisetOpettajat;
        } else {
            const resurssi &x = (*a.resurssitLajille(laji))[i], &y = (*b.resurssitLajille(laji))[i];
            v.idEri += x.idnro != y.idnro;
            v.varatutEri += x.varatutAjat != y.varatutAjat;
            v.muutaEri += x.resurssiID != y.resurssiID;
        }
    }
    return v;
}

} // namespace

static BenchKomento rekisteroi("lists", "IN.ljpr OUT.ljpr", [](const std::vector<std::string>& a) {
    if (a.size() != 2) {
        std::fprintf(stderr, "usage: tuntikaari-bench lists IN.ljpr OUT.ljpr\n");
        return 1;
    }
    AppData sisaan;
    std::string virhe;
    if (!lataaProjektiTiedosto(a[0], sisaan, virhe)) {
        std::fprintf(stderr, "lists: %s\n", virhe.c_str());
        return 1;
    }
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    AppData ulos;
    size_t tavuja = 0;
    const auto alku = std::chrono::steady_clock::now();
    for (int32_t laji = 0; laji <= lajiAine; ++laji) {
        const std::string tiedosto = keraaVietavatTiedot(sisaan, laji, kaikki, true);
        tavuja += tiedosto.size();
        const Tuontiera era = teeTuontiera(laji, listanTietueet(lueListateksti(tiedosto, true)),
                                           vientitekstinKartta(laji), false);
        sijoitaTuodut(ulos, era);
    }
    const double sekunnit =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count();
    if (!tallennaProjektiTiedostoon(a[1], ulos, virhe)) {
        std::fprintf(stderr, "lists: %s\n", virhe.c_str());
        return 1;
    }
    AppData luettu;
    if (!lataaProjektiTiedosto(a[1], luettu, virhe)) {
        std::fprintf(stderr, "lists: %s\n", virhe.c_str());
        return 1;
    }
    bool samat = true;
    for (int32_t laji = 0; laji <= lajiAine; ++laji) {
        const Vertailu v = vertaa(sisaan, luettu, laji);
        const bool kaikkiaan = tietueita(sisaan, laji) == tietueita(luettu, laji);
        samat = samat && kaikkiaan && v.eri == 0;
        std::printf("%-10s in %zu out %zu, differing %zu, ids moved %zu; not in the format: "
                    "unavailable times %zu, periods per block %zu, other %zu\n",
                    lajinNimi[laji], tietueita(sisaan, laji), tietueita(luettu, laji), v.eri,
                    v.idEri, v.varatutEri, v.kerrallaanEri, v.muutaEri);
    }
    std::printf("text %zu bytes, export and import %.3f s: %s\n", tavuja, sekunnit,
                samat ? "same records" : "RECORDS DIFFER");
    return samat ? 0 : 2;
});
