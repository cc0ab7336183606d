// tuntikaari-bench build PROJECT.ljpr [--seed N] [--limit L] [--max-generations G]
// [--max-seconds S] [--out FILE.ljlj] [--empty-days-against L0] [--check-steps]
// [--one-day-teacher] [--start [--from T.ljlj]]:
// builds a timetable with every option on, as a new installation has them,
// and prints the courses that cannot be finished, those with lessons left
// without a time and what holds them, where the time went and
// the classes' empty days; with L0 it first builds at that limit and counts
// the classes that end with more empty days. --check-steps runs the
// builder's self-check after every improvement step and exits 1 at the
// first difference, which it names. --one-day-teacher first makes the
// teacher with the most lessons unavailable on all days but the first and
// prints how many lessons no timetable can then place (cannot_fit).
// --start runs what the builder window's Start runs, in place of New
// Timetable: on the timetable T when given (as the window has it once T is
// open), else on the project alone.
#include "komennot.h"

#include "builder/ajonohjaus.h"
#include "builder/jaaneet.h"
#include "builder/luokkapaivat.h"
#include "conflicts/konfliktipaivitys.h"
#include "model/appdata.h"
#include "model/tiedostot.h"
#include "support/yhdenpaivanopettaja.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{

struct Viestit : LaadinnanTarkkailija {
    void virhe(const std::string& v) override { std::fprintf(stderr, "build: %s\n", v.c_str()); }
    void aineOhitettu(const std::string& nimi, AineenOhitus) override
    {
        std::fprintf(stderr, "build: course cut or left out: %s\n", nimi.c_str());
    }
    void eiValmistu(const std::string& nimi, ValmistumisEste syy) override
    {
        const char* miksi = "";
        switch (syy) {
        case ValmistumisEste::opettajallaLiikaa:
            miksi = "a teacher with more lessons than free periods";
            break;
        case ValmistumisEste::ryhmallaLiikaa:
            miksi = "a class with more lessons than free periods";
            break;
        case ValmistumisEste::tilallaLiikaa:
            miksi = "a classroom with more lessons than free periods";
            break;
        case ValmistumisEste::liikaaKertoja:
            miksi = "more lesson blocks than days, only one a day permitted";
            break;
        case ValmistumisEste::liianPitkaJakso:
            miksi = "a lesson block longer than any day";
            break;
        case ValmistumisEste::lounasKatkaisee:
            miksi = "the lunch break cuts a lesson block on every day long enough for it";
            break;
        }
        std::fprintf(stderr, "build: cannot be finished: %s (%s)\n", nimi.c_str(), miksi);
    }
    void varoitus(LaadintaVaroitus laji, int32_t luku) override
    {
        std::fprintf(stderr, "build: %s (%d)\n",
                     laji == LaadintaVaroitus::liikaaPaivia
                         ? "more than seven days; the rest ignored"
                         : "gap passes stopped at their bound",
                     luku);
    }
};

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench build PROJECT.ljpr [--seed N] [--limit L] "
                         "[--max-generations G] [--max-seconds S] [--out FILE.ljlj] "
                         "[--empty-days-against L0] [--check-steps] [--one-day-teacher] "
                         "[--start [--from T.ljlj]]\n");
    return 1;
}

} // namespace

static BenchKomento rekisteroi(
    "build",
    "PROJECT.ljpr [--seed N] [--limit L] [--max-generations G] [--max-seconds S] [--out FILE.ljlj] "
    "[--empty-days-against L0] [--check-steps] [--one-day-teacher] [--start [--from T.ljlj]]",
    [](std::vector<std::string> a) {
        AjonAsetukset asetukset;
        bool yksiPaiva = false;
        // The options without a value, wherever they stand after the file.
        for (auto it = a.begin() + (a.empty() ? 0 : 1); it != a.end();)
            if (*it == "--check-steps") {
                asetukset.tarkistaAskeleet = true;
                it = a.erase(it);
            } else if (*it == "--one-day-teacher") {
                yksiPaiva = true;
                it = a.erase(it);
            } else if (*it == "--start") {
                asetukset.uusi = false;
                it = a.erase(it);
            } else {
                it += it + 1 == a.end() ? 1 : 2;
            }
        if (a.empty() || a.size() % 2 != 1)
            return kaytto();
        asetukset.siemen = 1;
        std::string ulos, lukkari;
        double vertailuraja = 0;
        bool vertaa = false;
        for (size_t i = 1; i + 1 < a.size(); i += 2) {
            const std::string& arvo = a[i + 1];
            bool kelpaa = true;
            uint64_t kokonainen = 0;
            if (a[i] == "--seed")
                kelpaa = lueKokonaisluku(arvo, asetukset.siemen);
            else if (a[i] == "--limit")
                kelpaa = lueLuku(arvo, asetukset.terveysraja);
            else if (a[i] == "--max-generations") {
                kelpaa = lueKokonaisluku(arvo, kokonainen) &&
                         kokonainen <= uint64_t(std::numeric_limits<int64_t>::max());
                asetukset.sukupolviaEnintaan = int64_t(kokonainen);
            } else if (a[i] == "--max-seconds")
                kelpaa = lueLuku(arvo, asetukset.sekunteja) && asetukset.sekunteja >= 0;
            else if (a[i] == "--out")
                ulos = arvo;
            else if (a[i] == "--from")
                lukkari = arvo;
            else if (a[i] == "--empty-days-against")
                kelpaa = vertaa = lueLuku(arvo, vertailuraja);
            else
                kelpaa = false;
            if (!kelpaa)
                return kaytto();
        }
        // A timetable to start from is Start's alone.
        if (!lukkari.empty() && asetukset.uusi)
            return kaytto();
        AppData app;
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe)) {
            std::fprintf(stderr, "build: %s\n", virhe.c_str());
            return 1;
        }
        app.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = app.painota_aamua = true;
        app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
        app.vainPerakkaisTunnit = true;
        if (yksiPaiva)
            std::printf("cannot_fit=%d\n", rajaaOpettajaYhteenPaivaan(app));
        if (!lukkari.empty()) {
            if (!lataaLukkariTiedosto(lukkari, app, virhe)) {
                std::fprintf(stderr, "build: %s\n", virhe.c_str());
                return 1;
            }
            std::printf("start_at_unavailable=%zu\n", osutVarattuinaAikoina(app).size());
        }

        Viestit viestit;
        std::vector<int32_t> vertailu;
        if (vertaa) {
            AppData kopio = app;
            AjonAsetukset ensin = asetukset;
            ensin.terveysraja = vertailuraja;
            ajaLaadinta(kopio, ensin, nullptr, &viestit);
            vertailu = vapaatLuokkapaivat(kopio);
        }
        AjonTulos t = ajaLaadinta(app, asetukset, nullptr, &viestit);
        if (!ulos.empty() && !tallennaLukkariTiedostoon(ulos, app, virhe)) {
            std::fprintf(stderr, "build: %s\n", virhe.c_str());
            return 1;
        }
        const VaiheAjat& v = t.vaiheet;
        std::printf("unplace=%.3f tables=%.3f draws=%.3f gaps=%.3f morning=%.3f rescore=%.3f\n",
                    v.unplace, v.tables, v.draws, v.gaps, v.morning, v.rescore);
        // The improvement steps, with each phase's mean in milliseconds.
        if (v.askeleet > 0) {
            const double ms = 1000.0 / double(v.askeleet);
            std::printf("steps=%lld accepted=%lld setup=%.3f step_ms=%.3f (choose=%.3f draw=%.3f "
                        "gaps=%.3f morning=%.3f rescore=%.3f undo=%.3f) rescored_entries=%.1f\n",
                        static_cast<long long>(v.askeleet), static_cast<long long>(v.hyvaksytyt),
                        v.valmistelu,
                        ms * (v.valinta + v.arvonta + v.aukot + v.aamu + v.pisteytys + v.peruutus),
                        ms * v.valinta, ms * v.arvonta, ms * v.aukot, ms * v.aamu, ms * v.pisteytys,
                        ms * v.peruutus, double(v.koottujaRivoja) / double(v.askeleet));
        }
        // Empty days of the classes with a lesson for every day, less those
        // their blocks force.
        const std::vector<int32_t> tyhjat = vapaatLuokkapaivat(app);
        long long tyhjia = 0, luokkia = 0, enemman = 0, ennen = 0;
        for (size_t g = 0; g < tyhjat.size(); ++g) {
            if (tyhjat[g] < 0)
                continue;
            ++luokkia;
            tyhjia += tyhjat[g];
            if (g < vertailu.size()) {
                ennen += vertailu[g];
                enemman += tyhjat[g] > vertailu[g];
            }
        }
        std::printf("empty_class_days=%lld classes=%lld", tyhjia, luokkia);
        if (vertaa)
            std::printf(" against_limit_%g=%lld classes_with_more=%lld", vertailuraja, ennen,
                        enemman);
        std::printf("\n");
        // The courses with lessons left without a time, and what holds them.
        for (const std::string& rivi : jaaneetRiveina(app, jaaneetAineet(app)))
            std::printf("left: %s\n", rivi.c_str());
        // Lessons at a time marked unavailable for their teacher, a class or
        // their classroom, which a run places again.
        std::printf("at_unavailable=%zu\n", osutVarattuinaAikoina(app).size());
        // Every timetable the builder ends on must keep the hard rules.
        const KonfliktiTulos k = laskeKonfliktit(app, {true, true, true, true});
        std::printf("conflicts=%zu\n", k.rivit.size());
        // The time to the first complete timetable; "-" when none was.
        char ensimmainen[32] = "-";
        if (t.ensimmainenValmis >= 0)
            std::snprintf(ensimmainen, sizeof ensimmainen, "%.3f", t.ensimmainenValmis);
        std::printf("placements=%zu generations=%lld failed=%lld mean=%.3f below=%d unplaced=%d "
                    "seconds=%.3f first=%s\n",
                    app.osut.size(), static_cast<long long>(t.sukupolvet),
                    static_cast<long long>(t.epaonnistui), t.summat.keskiarvo, t.summat.alleRajan,
                    t.ajatta, t.sekunnit, ensimmainen);
        if (t.loppu == AjonTulos::virhe || !k.rivit.empty() || !k.virhe.empty())
            return 1;
        return t.loppu == AjonTulos::valmis ? 0 : 2;
    });
