// tuntikaari-bench lists IN.ljpr OUT.ljpr: exports every kind of IN as a list
// text with every field, imports the texts into an empty project, writes it to
// OUT, reads OUT back and compares its records with IN's field by field.
// Ids are the import's own (largest + 1), so they are compared apart.
//
// tuntikaari-bench lists --make blank|tabs|long|records MB OUT.txt writes a
// large list text; tuntikaari-bench lists --read FILE.txt [--utf8] reads it
// as the import window does (the file, its records, the batch of teachers,
// the project) and prints the time of each step and the peak memory against
// the file's size.
#include "komennot.h"

#include "exchange/listatiedosto.h"
#include "exchange/tuontiviestit.h"

#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "model/appdata.h"
#include "model/tiedostot.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include <sys/resource.h>

namespace
{

// Indexed directly by the kind number, so the order has to follow the laji constants, and any kind
// the loops up to lajiAine reach needs a name here.
const char* lajinNimi[5] = {"teachers", "classes", "periods", "classrooms", "courses"};

// Counts records of a kind whose exported fields differ, whose id moved, and
// those whose fields the list format does not carry differ: a resource's
// unavailable periods, a course's periods per block, first week or possible
// teachers.
struct Vertailu {
    // Each counter goes up by at most one per record. Only eri takes part in the exit code; the
    // others are just printed.
    size_t eri = 0, idEri = 0, varatutEri = 0, kerrallaanEri = 0, muutaEri = 0;
};

// Pairs records by position, not by id, since the import numbers them anew. Only the shorter
// list's length is walked, so records left over in the longer one are not counted here; the caller
// compares the totals itself.
Vertailu vertaa(const AppData& a, const AppData& b, int32_t laji)
{
    Vertailu v;
    const auto& kentat = vientiKentat(laji);
    const size_t n = std::min(tietueita(a, laji), tietueita(b, laji));
    for (size_t i = 0; i < n; ++i) {
        for (const Kenttavalinta& k : kentat) {
            if (kentanArvo(a, laji, i, k.kohde) != kentanArvo(b, laji, i, k.kohde)) {
                // eri is raised after this test, so the first three differing records of a kind
                // are printed and later ones only counted.
                if (v.eri < 3)
                    std::fprintf(stderr, "lists: %s %zu differs: \"%s\" / \"%s\"\n",
                                 lajinNimi[laji], i, kentanArvo(a, laji, i, k.kohde).c_str(),
                                 kentanArvo(b, laji, i, k.kohde).c_str());
                ++v.eri;
                // Stopping at the first differing field makes eri a count of records: one with
                // four differing fields still adds 1.
                break;
            }
        }
        if (laji == lajiAine) {
            const opetusaine &x = a.aineet[i], &y = b.aineet[i];
            v.idEri += x.idnro != y.idnro;
            v.kerrallaanEri += x.tuntiaKerrallaan != y.tuntiaKerrallaan;
            // One count for both fields: a course whose first week and possible teachers both
            // differ adds 1, not 2.
            v.muutaEri += x.aloitusviikko != y.aloitusviikko ||
                          x.mahdollisetOpettajat != y.mahdollisetOpettajat;
        } else {
            const resurssi &x = (*a.resurssitLajille(laji))[i], &y = (*b.resurssitLajille(laji))[i];
            v.idEri += x.idnro != y.idnro;
            v.varatutEri += x.varatutAjat != y.varatutAjat;
            // For a resource the "other" column means its resurssiID.
            v.muutaEri += x.resurssiID != y.resurssiID;
        }
    }
    return v;
}

// Gives the time since alku, not since the last call, so a caller timing several steps subtracts
// neighbouring readings.
double sekunnitAlusta(std::chrono::steady_clock::time_point alku)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count();
}

double huippumuistiMt()
{
    // On Linux ru_maxrss is in kilobytes, hence the division. It is the highest value of the
    // process's whole life and never falls, so whatever ran earlier counts too.
    rusage kulutus{};
    getrusage(RUSAGE_SELF, &kulutus);
    return double(kulutus.ru_maxrss) / 1024.0;
}

int teeTeksti(const std::string& laji, uint64_t mt, const std::string& polku)
{
    // A shift by 20 multiplies by 1048576: 2 MB becomes 2097152 bytes.
    const size_t koko = size_t(mt) << 20;
    std::string teksti;
    if (laji == "blank") {
        teksti.assign(koko, '\n');
    } else if (laji == "tabs") {
        teksti.assign(koko, '\t');
    } else if (laji == "long") {
        teksti.assign(koko, 'x');
    } else if (laji == "records") {
        // The size is checked before a record is added, so the text may run past koko by part of a
        // record. Record 0 takes 38 bytes, and the spare 64 hold the last one without the string
        // growing again.
        teksti.reserve(koko + 64);
        for (size_t i = 0; teksti.size() < koko; ++i)
            teksti += "Teacher " + std::to_string(i) + "\tT" + std::to_string(i) +
                      "\tteaches maths and art\t" + std::to_string(i % 40) + "\r\n";
    } else {
        std::fprintf(stderr, "lists: no such text: %s\n", laji.c_str());
        return 1;
    }
    // Binary mode keeps the CR LF pairs as they were built, so the file has just the bytes counted
    // above.
    std::ofstream(polku, std::ios::binary) << teksti;
    return 0;
}

int lueTeksti(const std::string& polku, bool utf8)
{
    const auto alku = std::chrono::steady_clock::now();
    std::string teksti, virhe;
    if (!lueListatiedosto(polku, utf8, teksti, virhe)) {
        std::fprintf(stderr, "lists: %s: %s\n", polku.c_str(), virhe.c_str());
        return 1;
    }
    // Taken before the text is moved into the records below, after which its size can't be relied
    // on.
    const size_t tavuja = teksti.size();
    const double luettu = sekunnitAlusta(alku);
    const Listatietueet tietueet(std::move(teksti));
    const double jaettu = sekunnitAlusta(alku);
    // Teachers: name, full name, extra information, size.
    Kartta kartta = tyhjaKartta();
    // The last two are crossed: the text made by --make has the extra information in its third
    // column and the size in its fourth.
    kartta[0] = 0;
    kartta[1] = 1;
    kartta[2] = 3;
    kartta[3] = 2;
    AppData app;
    Tuontiera era = teeTuontiera(lajiOpettaja, tietueet, kartta, false, &app);
    const double koottu = sekunnitAlusta(alku);
    // The notice does not end the run; the batch is placed in the project all the same.
    if (era.liianMonta)
        std::printf("%s\n", liianMontaTietuetta().c_str());
    sijoitaTuodut(app, std::move(era));
    const double sijoitettu = sekunnitAlusta(alku);
    const double huippu = huippumuistiMt();
    std::printf("text %zu bytes, %zu records, %zu blank, %zu teachers, %zu values not taken\n",
                tavuja, tietueet.koko(), era.tyhjia, app.opet.size(), era.vikoja);
    std::printf("read %.3f s, records %.3f s, batch %.3f s, into the project %.3f s\n", luettu,
                jaettu - luettu, koottu - jaettu, sijoitettu - koottu);
    // The peak is turned back into bytes for the ratio: 30 MB against a file of 10485760 bytes
    // prints 3.00. An empty file prints 0.00 instead of dividing by zero.
    std::printf("peak memory (max RSS) %.1f MB, %.2f times the file\n", huippu,
                tavuja > 0 ? huippu * 1048576.0 / double(tavuja) : 0.0);
    return 0;
}

} // namespace

// A static object, so the command is registered before main looks its name up.
static BenchKomento rekisteroi(
    "lists", "IN.ljpr OUT.ljpr | --make KIND MB OUT.txt | --read FILE.txt [--utf8]",
    [](const std::vector<std::string>& a) {
        if (a.size() == 4 && a[0] == "--make") {
            uint64_t mt = 0;
            if (!lueKokonaisluku(a[2], mt)) {
                std::fprintf(stderr, "lists: no size in MB: %s\n", a[2].c_str());
                return 1;
            }
            return teeTeksti(a[1], mt, a[3]);
        }
        if ((a.size() == 2 || (a.size() == 3 && a[2] == "--utf8")) && a[0] == "--read")
            return lueTeksti(a[1], a.size() == 3);
        if (a.size() != 2) {
            std::fprintf(stderr,
                         "usage: tuntikaari-bench lists IN.ljpr OUT.ljpr\n"
                         "       tuntikaari-bench lists --make blank|tabs|long|records MB OUT.txt\n"
                         "       tuntikaari-bench lists --read FILE.txt [--utf8]\n");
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
        // Each kind goes round in memory: fields to text, text to records, records to a batch,
        // batch into ulos. The exported texts are never written to disk, so the time measured
        // holds no file access.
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
        // The comparison uses the file read back, not ulos, so a field lost in saving or loading
        // shows up as well.
        AppData luettu;
        if (!lataaProjektiTiedosto(a[1], luettu, virhe)) {
            std::fprintf(stderr, "lists: %s\n", virhe.c_str());
            return 1;
        }
        bool samat = true;
        for (int32_t laji = 0; laji <= lajiAine; ++laji) {
            const Vertailu v = vertaa(sisaan, luettu, laji);
            const bool kaikkiaan = tietueita(sisaan, laji) == tietueita(luettu, laji);
            // Moved ids and fields outside the format leave the verdict alone. With 40 records in
            // and 39 out it fails even when the 39 pairs agree.
            samat = samat && kaikkiaan && v.eri == 0;
            std::printf("%-10s in %zu out %zu, differing %zu, ids moved %zu; not in the format: "
                        "unavailable times %zu, periods per block %zu, other %zu\n",
                        lajinNimi[laji], tietueita(sisaan, laji), tietueita(luettu, laji), v.eri,
                        v.idEri, v.varatutEri, v.kerrallaanEri, v.muutaEri);
        }
        std::printf("text %zu bytes, export and import %.3f s: %s\n", tavuja, sekunnit,
                    samat ? "same records" : "RECORDS DIFFER");
        // 2 means the records differ; 1 is kept for wrong arguments and files that can't be read
        // or written.
        return samat ? 0 : 2;
    });
