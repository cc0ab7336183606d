// A project file that names records it lacks, or holds text that is not
// UTF-8, is read mended with a message that names the file and what was
// mended; the file stays as it was until the planner saves, and what is saved
// passes the whole-file check. A project whose id was emptied is refused.
#include "tiedostoapu.h"

#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "model/tiedostoistunto.h"
#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"
#include "support/eheystarkistus.h"
#include "tests/support/testiviikko.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// The real disk; the save dialog answers polku, messages are kept whole.
struct Ymparisto : TiedostoYmparisto {
    std::string polku;
    std::vector<std::string> viestit;

    std::optional<std::string> valitseAvattava(TiedostoLaji, const std::string&) override
    {
        return polku;
    }
    std::optional<std::string> valitseTallennettava(TiedostoLaji, const std::string&,
                                                    const std::string&) override
    {
        return polku;
    }
    TallennusVastaus kysyTallennetaanko(TiedostoLaji) override { return TallennusVastaus::peruuta; }
    bool kysyAvataankoSilti() override { return false; }
    void naytaViesti(TiedostoViesti v, const std::string& tiedosto, const std::string& syy) override
    {
        viestit.push_back(std::to_string(int(v)) + " " + tiedosto + " | " + syy);
    }
};

class Kansio
{
  public:
    explicit Kansio(const std::string& nimi)
        : polku_(fs::temp_directory_path() / (nimi + std::to_string(::getpid())))
    {
        fs::remove_all(polku_);
        fs::create_directories(polku_);
    }
    ~Kansio() { fs::remove_all(polku_); }
    std::string kirjoita(const std::string& nimi, const std::string& sisalto) const
    {
        const std::string p = (polku_ / nimi).string();
        std::ofstream(p, std::ios::binary) << sisalto;
        return p;
    }

  private:
    fs::path polku_;
};

// Two teachers, two classes, two periods and a classroom, each named by a
// course or an unavailable time.
AppData kokonainen()
{
    AppData app = esimerkkiProjekti();
    app.opet.push_back(teeResurssi(lajiOpettaja, 2, "T2").varattuna({2}));
    app.tilat.push_back(teeResurssi(lajiTila, 5, "Lab").varattuna({1}));
    opetusaine b = app.aineet[0];
    b.idnro = 2;
    b.nimi = "PH7";
    b.opettajanID = 2;
    b.erityistilaID = 5;
    b.ryhmanID = {2};
    b.mahdollisetOpettajat = ",1,2,";
    app.aineet.push_back(b);
    return app;
}

std::string rivi(std::string (*teksti)(), int32_t luku)
{
    return "\n" + taytaTeksti(teksti(), {std::to_string(luku)});
}

TEST(ReadingMends, AProjectThatLacksARecordItNamesIsMendedToldAndSavedWhole)
{
    ASSERT_TRUE(eheysvirheet(kokonainen()).empty());
    struct Tapaus {
        const char* nimi;
        std::function<void(AppData&)> poista;
        int32_t aineet, varatut;
    };
    const Tapaus tapaukset[] = {
        // Course 2's teacher, and the possible teacher 2 of the same course.
        {"teacher", [](AppData& a) { a.opet.pop_back(); }, 1, 0},
        {"class", [](AppData& a) { a.ryh.pop_back(); }, 2, 0},
        {"classroom", [](AppData& a) { a.tilat.pop_back(); }, 1, 0},
        // Teacher 1 and 2 and the classroom are unavailable on the periods.
        {"period", [](AppData& a) { a.tuntiajat.pop_back(); }, 0, 2},
        {"all periods", [](AppData& a) { a.tuntiajat.clear(); }, 0, 4},
    };
    const Kansio kansio("tk_lukukorjaus_");
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData puutteellinen = kokonainen();
        t.poista(puutteellinen);
        const std::string teksti = keraaVietavat(puutteellinen, 0);
        const std::string polku = kansio.kirjoita("lacking.ljpr", teksti);

        AppData app;
        Ymparisto y;
        ASSERT_TRUE(avaaProjektiPolusta(app, polku, y));
        std::string odotettu = tk_kielet::lukukorjaus_projekti();
        if (t.aineet > 0)
            odotettu += rivi(tk_kielet::viitekorjaus_aineet, t.aineet);
        if (t.varatut > 0)
            odotettu += rivi(tk_kielet::viitekorjaus_varatut, t.varatut);
        EXPECT_EQ(y.viestit,
                  std::vector<std::string>{std::to_string(int(TiedostoViesti::luettuKorjaten)) +
                                           " " + polku + " | " + odotettu});
        EXPECT_TRUE(app.tietojamuutettuPR); // to be saved, or asked about
        EXPECT_EQ(lueTavut(polku), teksti); // untouched until then

        // The tools' reader says the same, naming the file.
        AppData tyokalu;
        std::string virhe, ilmoitus;
        ASSERT_TRUE(lataaProjektiTiedosto(polku, tyokalu, virhe, &ilmoitus));
        EXPECT_EQ(ilmoitus, polku + ": " + odotettu);
        EXPECT_EQ(tarkistaTiedostot(polku, "").front(), ilmoitus);

        ASSERT_EQ(tallennaTiedosto(app, false, false, y), TallennusTulos::tallennettu);
        EXPECT_EQ(tarkistaTiedostot(polku, ""), std::vector<std::string>{});
        EXPECT_FALSE(app.tietojamuutettuPR);
    }
}

TEST(ReadingMends, AWholeProjectReadsWithoutAWord)
{
    const Kansio kansio("tk_kokonainen_");
    AppData kirjoitettava = kokonainen();
    const std::string polku = kansio.kirjoita("whole.ljpr", keraaVietavat(kirjoitettava, 0));
    AppData app;
    Ymparisto y;
    ASSERT_TRUE(avaaProjektiPolusta(app, polku, y));
    EXPECT_TRUE(y.viestit.empty());
    EXPECT_FALSE(app.tietojamuutettuPR);
    EXPECT_EQ(app.aineet, kirjoitettava.aineet);
}

// A period whose start cannot be read is named as the file opens, alone or
// under what was mended; it changes nothing of the project or the file.
TEST(ReadingMends, APeriodWhoseStartCannotBeReadIsNamedAsTheFileOpens)
{
    const Kansio kansio("tk_lukematon_");
    for (const bool puuttuu : {false, true}) {
        SCOPED_TRACE(puuttuu ? "with a mend" : "alone");
        AppData kirjoitettava = kokonainen();
        kirjoitettava.tuntiajat[1].apunimi = "Mo lunch";
        if (puuttuu)
            kirjoitettava.opet.pop_back();
        const std::string teksti = keraaVietavat(kirjoitettava, 0);
        const std::string polku = kansio.kirjoita("lunch.ljpr", teksti);

        AppData app;
        Ymparisto y;
        ASSERT_TRUE(avaaProjektiPolusta(app, polku, y));
        const std::string korjattu = puuttuu ? tk_kielet::lukukorjaus_projekti() +
                                                   rivi(tk_kielet::viitekorjaus_aineet, 1) + "\n"
                                             : "";
        EXPECT_EQ(y.viestit, std::vector<std::string>{
                                 std::to_string(int(TiedostoViesti::luettuKorjaten)) + " " + polku +
                                 " | " + korjattu + "period Mo4: its start cannot be read"});
        EXPECT_EQ(app.tietojamuutettuPR, puuttuu);
        EXPECT_EQ(app.tuntiajat, kirjoitettava.tuntiajat);
        EXPECT_EQ(lueTavut(polku), teksti);
    }
}

// An id lost would be made anew at the next save, and the project's
// timetables would then belong to another project.
TEST(ReadingMends, AnEmptiedProjectIdIsRefused)
{
    std::string teksti = lueTestiTiedosto("example.ljpr");
    teksti.replace(teksti.find("\r1234567890\r"), 12, "\r\r");
    const Kansio kansio("tk_idton_");
    const std::string polku = kansio.kirjoita("noid.ljpr", teksti);
    AppData app = kokonainen();
    app.tietojamuutettuPR = true;
    const AppData ennen = app;
    Ymparisto y;
    EXPECT_FALSE(avaaProjektiPolusta(app, polku, y));
    EXPECT_EQ(y.viestit, std::vector<std::string>{
                             std::to_string(int(TiedostoViesti::lukuEpaonnistui)) + " " + polku +
                             " | " + tk_kielet::dialogiteksti_tiedosto_id_tyhja()});
    EXPECT_EQ(app.opet, ennen.opet);
    EXPECT_EQ(app.projektiID, ennen.projektiID);
    std::string virhe;
    EXPECT_FALSE(lataaProjektiTiedosto(polku, app, virhe));
    EXPECT_EQ(virhe, polku + ": " + tk_kielet::dialogiteksti_tiedosto_id_tyhja());
}

// Each kind of record with a byte that starts no UTF-8 sequence in one of
// its texts: read with U+FFFD for each such byte, and named in the message.
TEST(ReadingMends, TextThatIsNotUtf8IsReplacedAndItsRecordNamed)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Tapaus {
        const char* nimi;
        int32_t laji, id;
        std::function<void(AppData&, const std::string&)> aseta;
        std::function<std::string(const AppData&)> lue;
        std::string vieras, luettu, nimiViestissa;
    };
    const Tapaus tapaukset[] = {
        {"teacher's full name, a flipped bit", lajiOpettaja, 1,
         [](AppData& a, const std::string& s) { a.opet[0].apunimi = s; },
         [](const AppData& a) { return a.opet[0].apunimi.str(); }, "\xCFpettaja 6",
         fffd + "pettaja 6", "T1"},
        {"class's name, a lone continuation byte", lajiRyhma, 2,
         [](AppData& a, const std::string& s) { a.ryh[1].nimi = s; },
         [](const AppData& a) { return a.ryh[1].nimi; }, std::string("7\x80") + "B",
         "7" + fffd + "B", "7" + fffd + "B"},
        {"period's full name, an overlong slash", lajiTuntiaika, 2,
         [](AppData& a, const std::string& s) { a.tuntiajat[1].apunimi = s; },
         [](const AppData& a) { return a.tuntiajat[1].apunimi.str(); }, "Mo 11:00\xC0\xAF",
         "Mo 11:00" + fffd + fffd, "Mo4"},
        {"classroom's description, a surrogate", lajiTila, 5,
         [](AppData& a, const std::string& s) { a.tilat[0].kuvaus = s; },
         [](const AppData& a) { return a.tilat[0].kuvaus.str(); }, "x\xED\xA0\x80y",
         "x" + fffd + fffd + fffd + "y", "Lab"},
        {"course's curriculum text, cut inside a character", lajiAine, 2,
         [](AppData& a, const std::string& s) { a.aineet[1].opsTieto = s; },
         [](const AppData& a) { return a.aineet[1].opsTieto; }, "ops \xE2\x82",
         "ops " + fffd + fffd, "PH7"},
        {"course's name, a byte no UTF-8 has", lajiAine, 1,
         [](AppData& a, const std::string& s) { a.aineet[0].nimi = s; },
         [](const AppData& a) { return a.aineet[0].nimi; }, "MA\xF5", "MA" + fffd, "MA" + fffd},
    };
    const std::string lajit[] = {
        tk_kielet::lukukorjaus_laji_opettaja(), tk_kielet::lukukorjaus_laji_ryhma(),
        tk_kielet::lukukorjaus_laji_tuntiaika(), tk_kielet::lukukorjaus_laji_tila(),
        tk_kielet::lukukorjaus_laji_aine()};
    const Kansio kansio("tk_utf8_");
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData vieras = kokonainen();
        t.aseta(vieras, t.vieras);
        const std::string teksti = keraaVietavat(vieras, 0);
        const std::string polku = kansio.kirjoita("bytes.ljpr", teksti);

        AppData app;
        Ymparisto y;
        ASSERT_TRUE(avaaProjektiPolusta(app, polku, y));
        EXPECT_EQ(t.lue(app), t.luettu);
        AppData odotettu = vieras;
        t.aseta(odotettu, t.luettu);
        EXPECT_EQ(app.opet, odotettu.opet);
        EXPECT_EQ(app.ryh, odotettu.ryh);
        EXPECT_EQ(app.tuntiajat, odotettu.tuntiajat);
        EXPECT_EQ(app.tilat, odotettu.tilat);
        EXPECT_EQ(app.aineet, odotettu.aineet);
        const std::string rivi =
            taytaTeksti(tk_kielet::lukukorjaus_ei_utf8(),
                        {lajit[t.laji], t.nimiViestissa, std::to_string(t.id)});
        // The period's damaged full name no longer gives its start.
        const std::string alku =
            t.laji == lajiTuntiaika
                ? "\n" + taytaTeksti(tk_kielet::jakso_alku_lukematon(), {t.nimiViestissa})
                : "";
        EXPECT_EQ(y.viestit, std::vector<std::string>{
                                 std::to_string(int(TiedostoViesti::luettuKorjaten)) + " " + polku +
                                 " | " + tk_kielet::lukukorjaus_projekti() + "\n" + rivi + alku});
        EXPECT_TRUE(app.tietojamuutettuPR);
        EXPECT_EQ(lueTavut(polku), teksti);
    }
}

// Text that is UTF-8, of every length of character, reads as it was, and a
// file damaged throughout names its first records and counts the rest.
TEST(ReadingMends, ValidTextStaysAndManyBadRecordsAreCounted)
{
    AppData app = kokonainen();
    app.opet[0].apunimi = "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF\xF0\x90\x80\x80"
                          "\xF4\x8F\xBF\xBF";
    for (int i = 0; i < 12; ++i)
        app.ryh.push_back(teeResurssi(lajiRyhma, 10 + i, "R\xFF"));
    AppData luettu;
    ProjektinKorjaus k;
    ASSERT_EQ(sijoitaTuodut(luettu, keraaVietavat(app, 0), &k), ProjektiLuku::ok);
    EXPECT_EQ(luettu.opet, app.opet);
    ASSERT_EQ(k.tekstit.size(), 12u);
    EXPECT_EQ(k.tekstit[0].laji, lajiRyhma);
    EXPECT_EQ(k.tekstit[0].idnro, 10);
    const std::string viesti = projektinKorjauksenViesti(k);
    EXPECT_NE(viesti.find("(id 19)"), std::string::npos);
    EXPECT_EQ(viesti.find("(id 20)"), std::string::npos);
    EXPECT_NE(viesti.find(taytaTeksti(tk_kielet::lukukorjaus_ei_utf8_muita(), {"2"})),
              std::string::npos);
}

// The small example school, its timetable read too.
AppData esimerkkikoulu()
{
    const std::string esimerkit = TK_TEST_DATA_DIR "/../../examples/small-school";
    AppData app;
    std::string virhe;
    EXPECT_TRUE(lataaProjektiTiedosto(esimerkit + ".ljpr", app, virhe)) << virhe;
    EXPECT_TRUE(lataaLukkariTiedosto(esimerkit + ".ljlj", app, virhe)) << virhe;
    return app;
}

std::string lukemisviesti(const std::string& polku, const std::string& viesti)
{
    return std::to_string(int(TiedostoViesti::luettuKorjaten)) + " " + polku + " | " + viesti;
}

// A lesson's weekday with a byte that is not UTF-8 is read with U+FFFD for
// it and told, naming the file; the file stays until the timetable is saved,
// and what is saved is whole.
TEST(ReadingMends, ATimetablesWeekdayThatIsNotUtf8IsReplacedToldAndSavedWhole)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Tapaus {
        const char* nimi;
        std::vector<size_t> osumat; // the lessons given the weekday
        std::string vieras, luettu;
    };
    const Tapaus tapaukset[] = {
        {"a flipped bit", {0}, "M\xEF", "M" + fffd},
        {"a lone continuation byte in two lessons", {5, 200}, "Tu\x80", "Tu" + fffd},
        {"a character cut short", {17}, "We \xE2\x82", "We " + fffd + fffd},
    };
    AppData koulu = esimerkkikoulu();
    const Kansio kansio("tk_lukkariutf8_");
    const std::string projekti = kansio.kirjoita("school.ljpr", keraaVietavat(koulu, 0));
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData vieras = koulu;
        for (size_t i : t.osumat)
            vieras.osut[i].viikonpaiva = t.vieras;
        const std::string teksti = keraaLukkarivietavat(vieras);
        const std::string polku = kansio.kirjoita("bytes.ljlj", teksti);

        AppData app = koulu;
        app.osut.clear();
        Ymparisto y;
        ASSERT_TRUE(avaaLukkariPolusta(app, polku, y));
        AppData odotettu = vieras;
        for (size_t i : t.osumat)
            odotettu.osut[i].viikonpaiva = t.luettu;
        const auto paivat = [](const AppData& a) {
            std::vector<std::string> p;
            for (const osuma& o : a.osut)
                p.push_back(o.viikonpaiva.str());
            return p;
        };
        EXPECT_EQ(paivat(app), paivat(odotettu));
        EXPECT_TRUE(app.osut == odotettu.osut);
        const std::string viesti = tk_kielet::lukukorjaus_lukkari() + "\n" +
                                   taytaTeksti(tk_kielet::lukukorjaus_viikonpaivat(),
                                               {std::to_string(t.osumat.size()), t.luettu});
        EXPECT_EQ(y.viestit, std::vector<std::string>{lukemisviesti(polku, viesti)});
        EXPECT_TRUE(app.tietojamuutettuLJ); // to be saved, or asked about
        EXPECT_EQ(lueTavut(polku), teksti);
        EXPECT_EQ(tarkistaTiedostot(projekti, polku),
                  std::vector<std::string>{polku + ": " + viesti});

        ASSERT_EQ(tallennaTiedosto(app, false, true, y), TallennusTulos::tallennettu);
        EXPECT_EQ(lueTavut(polku), keraaLukkarivietavat(odotettu));
        EXPECT_EQ(tarkistaTiedostot(projekti, polku), std::vector<std::string>{});
    }
}

// A project id with a byte that is not UTF-8 is read mended and told, in the
// project and in its timetable alike, so the two still belong together.
TEST(ReadingMends, AProjectIdThatIsNotUtf8IsReplacedAndItsTimetableStillMatches)
{
    AppData koulu = esimerkkikoulu();
    // A hex escape would run on into the digits after it.
    koulu.projektiID = std::string("1700\xFF") + "0001";
    const std::string luettuId = std::string("1700\xEF\xBF\xBD") + "0001";
    const Kansio kansio("tk_idutf8_");
    const std::string projektiTeksti = keraaVietavat(koulu, 0);
    const std::string lukkariTeksti = keraaLukkarivietavat(koulu);
    const std::string projekti = kansio.kirjoita("school.ljpr", projektiTeksti);
    const std::string lukkari = kansio.kirjoita("school.ljlj", lukkariTeksti);
    const std::string idRivi = taytaTeksti(tk_kielet::lukukorjaus_id_ei_utf8(), {luettuId});

    AppData app;
    Ymparisto y; // answers "Don't open" to a timetable of another project
    ASSERT_TRUE(avaaProjektiPolusta(app, projekti, y));
    EXPECT_EQ(app.projektiID, luettuId);
    ASSERT_TRUE(avaaLukkariPolusta(app, lukkari, y));
    EXPECT_TRUE(app.osut == koulu.osut);
    EXPECT_EQ(y.viestit,
              (std::vector<std::string>{
                  lukemisviesti(projekti, tk_kielet::lukukorjaus_projekti() + "\n" + idRivi),
                  lukemisviesti(lukkari, tk_kielet::lukukorjaus_lukkari() + "\n" + idRivi)}));
    EXPECT_TRUE(app.tietojamuutettuPR);
    EXPECT_TRUE(app.tietojamuutettuLJ);
    EXPECT_EQ(lueTavut(projekti), projektiTeksti);
    EXPECT_EQ(lueTavut(lukkari), lukkariTeksti);

    ASSERT_EQ(tallennaTiedosto(app, false, false, y), TallennusTulos::tallennettu);
    ASSERT_EQ(tallennaTiedosto(app, false, true, y), TallennusTulos::tallennettu);
    EXPECT_EQ(tarkistaTiedostot(projekti, lukkari), std::vector<std::string>{});
    AppData tallennettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, tallennettu, virhe)) << virhe;
    EXPECT_EQ(tallennettu.projektiID, luettuId);
}

// A week whose period ids are not their places in the list (as a file made
// by hand or by another program has it): the periods are numbered by place,
// their unavailable times and the timetable's lessons follow them, and the
// planner is told; every lesson keeps its period's weekday and start.
TEST(ReadingMends, PeriodIdsThatAreNotTheirPlacesAreNumberedByPlace)
{
    AppData kirjoitettava = esimerkkiProjekti();
    kirjoitettava.tuntiajat.push_back(
        teeResurssi(lajiTuntiaika, 3, "Tu1").apunimella("Tu 08:00-08:45"));
    kirjoitettava.tuntiajat.push_back(
        teeResurssi(lajiTuntiaika, 4, "Tu2").apunimella("Tu 09:00-09:45"));
    // Ids from 101 up, the list's first two last.
    std::vector<int32_t> idt;
    for (size_t k = 0; k < kirjoitettava.tuntiajat.size(); ++k)
        idt.push_back(int32_t(101 + (k + 2) % kirjoitettava.tuntiajat.size()));
    std::map<int32_t, std::string> nimet; // by the file's id: the period's full name
    for (size_t k = 0; k < idt.size(); ++k) {
        kirjoitettava.tuntiajat[k].idnro = idt[k];
        nimet[idt[k]] = kirjoitettava.tuntiajat[k].apunimi;
    }
    kirjoitettava.opet.front().varatutAjat = {idt[0], idt[3], 7};
    kirjoitettava.osut.clear();
    for (size_t k = 0; k < idt.size(); ++k) {
        osuma o;
        o.osumaID = int32_t(k);
        o.aikatauluID = idt[idt.size() - 1 - k];
        o.aineenID = kirjoitettava.aineet.front().idnro;
        o.ryhmanID = kirjoitettava.aineet.front().ryhmanID;
        o.opettajanID = kirjoitettava.aineet.front().opettajanID;
        kirjoitettava.osut.push_back(o);
    }
    const Kansio kansio("tk_jaksoidt_");
    const std::string projekti = kansio.kirjoita("ids.ljpr", keraaVietavat(kirjoitettava, 0));
    const std::string lukkari = kansio.kirjoita("ids.ljlj", keraaLukkarivietavat(kirjoitettava));

    AppData app;
    std::string virhe, ilmoitus, lukkarinIlmoitus;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, app, virhe, &ilmoitus)) << virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(lukkari, app, virhe, &lukkarinIlmoitus)) << virhe;
    // The ids are no mend (the files keep them): the timetable reads
    // without a word.
    EXPECT_EQ(lukkarinIlmoitus, "");
    EXPECT_EQ(app.luetutJaksoIdt, idt);
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        EXPECT_EQ(app.tuntiajat[k].idnro, int32_t(k) + 1);
    // Each lesson and unavailable time names the period of the same name.
    ASSERT_EQ(app.osut.size(), kirjoitettava.osut.size());
    for (size_t k = 0; k < app.osut.size(); ++k) {
        const int32_t id = app.osut[k].aikatauluID;
        ASSERT_GE(id, 1);
        EXPECT_EQ(app.tuntiajat[size_t(id - 1)].apunimi, nimet[kirjoitettava.osut[k].aikatauluID]);
    }
    ASSERT_EQ(app.opet.front().varatutAjat.size(), 2u); // 7 named no period
    EXPECT_EQ(app.tuntiajat[size_t(app.opet.front().varatutAjat[0] - 1)].apunimi, nimet[idt[0]]);
    EXPECT_EQ(app.tuntiajat[size_t(app.opet.front().varatutAjat[1] - 1)].apunimi, nimet[idt[3]]);

    // A week changed before the timetable is read: its lessons still find
    // their periods, now that a period comes before them all.
    AppData muutettu;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, muutettu, virhe)) << virhe;
    std::vector<resurssi> viikko = muutettu.tuntiajat;
    viikko.insert(viikko.begin(),
                  teeResurssi(lajiTuntiaika, 0, "Mo0").apunimella("Mo 07:00-07:45"));
    vaihdaTuntiajat(muutettu, viikko, {testiviikko::paivatEnglanniksi});
    ASSERT_TRUE(lataaLukkariTiedosto(lukkari, muutettu, virhe)) << virhe;
    ASSERT_EQ(muutettu.osut.size(), kirjoitettava.osut.size());
    for (size_t k = 0; k < muutettu.osut.size(); ++k) {
        const int32_t id = muutettu.osut[k].aikatauluID;
        ASSERT_GE(id, 2);
        EXPECT_EQ(muutettu.tuntiajat[size_t(id - 1)].apunimi,
                  nimet[kirjoitettava.osut[k].aikatauluID]);
    }

    // Saved, the pair keeps the ids it came with and reads back whole and
    // without a word.
    ASSERT_TRUE(tallennaProjektiTiedostoon(projekti, app, virhe)) << virhe;
    ASSERT_TRUE(tallennaLukkariTiedostoon(lukkari, app, virhe)) << virhe;
    EXPECT_EQ(tarkistaTiedostot(projekti, lukkari), std::vector<std::string>{});
    AppData uudelleen;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, uudelleen, virhe, &ilmoitus));
    EXPECT_EQ(ilmoitus, "");
    EXPECT_EQ(uudelleen.luetutJaksoIdt, idt);
}

// The full names of the periods of each lesson, in lesson order (a period's
// id is its place once read); "-" for a lesson without a time.
std::vector<std::string> tuntienJaksot(const AppData& app)
{
    std::vector<std::string> n;
    for (const osuma& o : app.osut) {
        const bool aika = o.aikatauluID >= 1 && size_t(o.aikatauluID) <= app.tuntiajat.size();
        n.push_back(aika ? app.tuntiajat[size_t(o.aikatauluID - 1)].apunimi.str() : "-");
    }
    return n;
}

// A pair whose period ids are not their places, saved in halves: whichever
// file is saved, and whatever week change came between, the pair on disk
// reads back with every lesson at its period, and so does another
// timetable of the project kept elsewhere.
TEST(ReadingMends, ARenumberedPairSavedInHalvesStillReadsBack)
{
    AppData kirjoitettava = esimerkkiProjekti();
    kirjoitettava.tuntiajat.push_back(
        teeResurssi(lajiTuntiaika, 3, "Tu1").apunimella("Tu 08:00-08:45"));
    kirjoitettava.tuntiajat.push_back(
        teeResurssi(lajiTuntiaika, 4, "Tu2").apunimella("Tu 09:00-09:45"));
    const std::vector<int32_t> idt{103, 101, 104, 102}; // interleaved
    for (size_t k = 0; k < idt.size(); ++k)
        kirjoitettava.tuntiajat[k].idnro = idt[k];
    kirjoitettava.osut.clear();
    for (size_t k = 0; k < idt.size(); ++k) {
        osuma o;
        o.osumaID = int32_t(k);
        o.aikatauluID = idt[k];
        o.aineenID = kirjoitettava.aineet.front().idnro;
        o.ryhmanID = kirjoitettava.aineet.front().ryhmanID;
        o.opettajanID = kirjoitettava.aineet.front().opettajanID;
        kirjoitettava.osut.push_back(o);
    }
    const Kansio kansio("tk_puolikkaat_");
    const std::string alkuProjekti = keraaVietavat(kirjoitettava, 0);
    const std::string alkuLukkari = keraaLukkarivietavat(kirjoitettava);
    const std::string toinen = kansio.kirjoita("other.ljlj", alkuLukkari);
    const std::vector<std::string> odotetut{"Mo 10:00-10:45", "Mo 11:00-11:45", "Tu 08:00-08:45",
                                            "Tu 09:00-09:45"};

    const auto lue = [&](const std::string& projekti, const std::string& lukkari) {
        AppData app;
        std::string virhe;
        EXPECT_TRUE(lataaProjektiTiedosto(projekti, app, virhe)) << virhe;
        EXPECT_TRUE(lataaLukkariTiedosto(lukkari, app, virhe)) << virhe;
        return app;
    };
    for (const bool projektiTallennetaan : {true, false}) {
        for (const bool viikkoMuuttuu : {false, true}) {
            SCOPED_TRACE(std::string(projektiTallennetaan ? "project" : "timetable") +
                         (viikkoMuuttuu ? " saved after a week change" : " saved"));
            const std::string projekti = kansio.kirjoita("ids.ljpr", alkuProjekti);
            const std::string lukkari = kansio.kirjoita("ids.ljlj", alkuLukkari);
            AppData app = lue(projekti, lukkari);
            ASSERT_EQ(tuntienJaksot(app), odotetut);
            std::vector<std::string> nyt = odotetut;
            if (viikkoMuuttuu) {
                // A period before them all, and the lesson on it.
                std::vector<resurssi> viikko = app.tuntiajat;
                viikko.insert(viikko.begin(),
                              teeResurssi(lajiTuntiaika, 0, "Mo0").apunimella("Mo 07:00-07:45"));
                vaihdaTuntiajat(app, viikko, {testiviikko::paivatEnglanniksi});
                osuma o = app.osut.front();
                o.osumaID = int32_t(app.osut.size());
                o.aikatauluID = 1;
                app.osut.push_back(o);
                nyt.push_back("Mo 07:00-07:45");
            }
            std::string virhe;
            ASSERT_TRUE(projektiTallennetaan ? tallennaProjektiTiedostoon(projekti, app, virhe)
                                             : tallennaLukkariTiedostoon(lukkari, app, virhe))
                << virhe;
            // The half saved and the half left read back as one pair: the
            // lessons the file on disk has are where they were.
            const AppData pari = lue(projekti, lukkari);
            const std::vector<std::string> luetut = tuntienJaksot(pari);
            if (!viikkoMuuttuu || projektiTallennetaan) {
                EXPECT_EQ(luetut, odotetut);
            } else {
                // The new period is not in the project on disk: its lesson
                // alone has no time.
                std::vector<std::string> ilmanUutta = odotetut;
                ilmanUutta.push_back("-");
                EXPECT_EQ(luetut, ilmanUutta);
            }
            // Another timetable of the project, saved before all this.
            EXPECT_EQ(tuntienJaksot(lue(projekti, toinen)), odotetut);
            // Both saved: whole, and as the program had them.
            ASSERT_TRUE(tallennaProjektiTiedostoon(projekti, app, virhe)) << virhe;
            ASSERT_TRUE(tallennaLukkariTiedostoon(lukkari, app, virhe)) << virhe;
            EXPECT_EQ(tarkistaTiedostot(projekti, lukkari), std::vector<std::string>{});
            EXPECT_EQ(tuntienJaksot(lue(projekti, lukkari)), nyt);
        }
    }
}

// Period ids of 0 or below name no period: such a period is given a new id
// and said so, a lesson saved on 0 or below stays without a time, and a
// lesson on an id the project does not give loses its time and is counted
// as such, never as one that followed its period.
TEST(ReadingMends, IdsOfZeroOrBelowAndMissingIdsAreCountedAsWhatHappened)
{
    AppData kirjoitettava = esimerkkiProjekti();
    kirjoitettava.tuntiajat.push_back(
        teeResurssi(lajiTuntiaika, 3, "Tu1").apunimella("Tu 08:00-08:45"));
    const std::vector<int32_t> idt{-5, 0, 7};
    for (size_t k = 0; k < idt.size(); ++k)
        kirjoitettava.tuntiajat[k].idnro = idt[k];
    kirjoitettava.osut.clear();
    for (const int32_t id : {-5, 0, 7, 7, 9}) {
        osuma o;
        o.osumaID = int32_t(kirjoitettava.osut.size());
        o.aikatauluID = id;
        o.aineenID = kirjoitettava.aineet.front().idnro;
        o.ryhmanID = kirjoitettava.aineet.front().ryhmanID;
        o.opettajanID = kirjoitettava.aineet.front().opettajanID;
        kirjoitettava.osut.push_back(o);
    }
    const Kansio kansio("tk_nollaidt_");
    const std::string projekti = kansio.kirjoita("ids.ljpr", keraaVietavat(kirjoitettava, 0));
    const std::string lukkari = kansio.kirjoita("ids.ljlj", keraaLukkarivietavat(kirjoitettava));
    AppData app;
    std::string virhe, ilmoitus, lukkarinIlmoitus;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, app, virhe, &ilmoitus)) << virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(lukkari, app, virhe, &lukkarinIlmoitus)) << virhe;
    EXPECT_NE(ilmoitus.find(taytaTeksti(tk_kielet::lukukorjaus_jaksot_ilman_idta(), {"2"})),
              std::string::npos)
        << ilmoitus;
    EXPECT_EQ(lukkarinIlmoitus, lukkari + ": " + tk_kielet::lukukorjaus_lukkari() + "\n" +
                                    taytaTeksti(tk_kielet::lukukorjaus_lukkari_ajattomat(), {"1"}));
    EXPECT_EQ(tuntienJaksot(app),
              (std::vector<std::string>{"-", "-", "Tu 08:00-08:45", "Tu 08:00-08:45", "-"}));
    // Saved, every period has an id above 0 and the pair is whole.
    ASSERT_TRUE(tallennaProjektiTiedostoon(projekti, app, virhe)) << virhe;
    ASSERT_TRUE(tallennaLukkariTiedostoon(lukkari, app, virhe)) << virhe;
    EXPECT_EQ(tarkistaTiedostot(projekti, lukkari), std::vector<std::string>{});
    AppData uudelleen;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, uudelleen, virhe, &ilmoitus)) << virhe;
    EXPECT_EQ(ilmoitus, "");
    EXPECT_EQ(uudelleen.luetutJaksoIdt, (std::vector<int32_t>{8, 9, 7}));
}

} // namespace
