#include "tiedostoapu.h"

#include "model/lukkaritiedosto.h"
#include "model/tiedostoistunto.h"
#include "model/tiedostot.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace
{

// Dialogs answer from queues; the disk is a map of paths.
struct TestiYmparisto : TiedostoYmparisto {
    // Answers are taken from the front, one for each file dialog. nullopt stands for a cancelled
    // dialog.
    std::deque<std::optional<std::string>> valinnat;
    std::deque<TallennusVastaus> vastaukset;
    bool avaaSilti = false;
    std::map<std::string, std::string> levy;
    // Dialogs, questions and messages are added here in the order they come. Plain reads and
    // writes leave no entry, so a command without dialogs shows up as no entry at all.
    std::vector<std::string> tapahtumat;
    int64_t kello = 1000;
    bool kirjoitusOnnistuu = true;

    std::optional<std::string> seuraavaValinta()
    {
        // An empty queue answers like a cancelled dialog, so an unexpected dialog does not crash
        // the test but shows in the event list.
        auto v = valinnat.empty() ? std::nullopt : valinnat.front();
        if (!valinnat.empty())
            valinnat.pop_front();
        return v;
    }
    std::optional<std::string> valitseAvattava(TiedostoLaji, const std::string& kansio) override
    {
        tapahtumat.push_back("open dialog in " + kansio);
        return seuraavaValinta();
    }
    std::optional<std::string> valitseTallennettava(TiedostoLaji laji, const std::string& kansio,
                                                    const std::string& ehdotus) override
    {
        tapahtumat.push_back(std::string(laji == TiedostoLaji::lukkari ? "timetable" : "project") +
                             " save dialog in " + kansio + " suggesting '" + ehdotus + "'");
        return seuraavaValinta();
    }
    TallennusVastaus kysyTallennetaanko(TiedostoLaji laji) override
    {
        tapahtumat.push_back(laji == TiedostoLaji::lukkari ? "ask timetable" : "ask project");
        // A test has to queue one answer for each question it expects, since front() needs a queue
        // that is not empty.
        auto v = vastaukset.front();
        vastaukset.pop_front();
        return v;
    }
    bool kysyAvataankoSilti() override
    {
        tapahtumat.push_back("id question");
        return avaaSilti;
    }
    void naytaViesti(TiedostoViesti v, const std::string& tiedosto, const std::string&) override
    {
        // The message kind is written as its number. The expected strings in the tests therefore
        // depend on the order of the values in TiedostoViesti.
        tapahtumat.push_back("message " + std::to_string(int(v)) + " " + tiedosto);
    }
    bool lue(const std::string& polku, std::string& sisalto, std::string& virhe) override
    {
        // find is used and not operator[], which would create an empty file for a missing path and
        // make the read succeed.
        auto it = levy.find(polku);
        if (it == levy.end()) {
            virhe = "no such file";
            return false;
        }
        sisalto = it->second;
        return true;
    }
    bool kirjoita(const std::string& polku, const std::string& sisalto, std::string& virhe) override
    {
        // Failure comes before the map is touched, so an earlier file under the same path keeps
        // its contents.
        if (!kirjoitusOnnistuu) {
            virhe = "disk full";
            return false;
        }
        levy[polku] = sisalto;
        return true;
    }
    // Every folder exists except "/gone", which tests use as the folder that has disappeared.
    bool kansioOlemassa(const std::string& polku) override { return polku != "/gone"; }
    std::string dokumenttikansio() override { return "/docs"; }
    int64_t nyt() override { return kello; }
};

TEST(FileSession, OpensAProjectOnlyWhenTheFileReads)
{
    TestiYmparisto y;
    y.levy["/p/spring.2008.ljpr"] = lueTestiTiedosto("example.ljpr");
    y.levy["/p/bad.ljpr"] = "nothing here";
    AppData app;
    // The state of an old project with unsaved changes. Failed attempts must leave all of it, and
    // the successful one must clear it.
    app.tiedostolukkarinimi = "/p/old.ljlj";
    app.tietojamuutettuPR = true;
    app.tietojamuutettuLJ = true;
    app.osut.resize(2);

    // One choice for each of the four calls: cancel, a file that is no project, a path that is not
    // on the disk, and at last a good file.
    y.valinnat = {std::nullopt, "/p/bad.ljpr", "/p/missing.ljpr", "/p/spring.2008.ljpr"};
    EXPECT_FALSE(lueTiedosto(app, y)); // cancelled
    EXPECT_FALSE(lueTiedosto(app, y));
    EXPECT_FALSE(lueTiedosto(app, y));
    EXPECT_EQ(app.osut.size(), 2u);
    EXPECT_TRUE(app.projektiKansio.empty());
    EXPECT_TRUE(app.tietojamuutettuPR && app.tietojamuutettuLJ);
    ASSERT_TRUE(lueTiedosto(app, y));
    // All four dialogs start in the documents folder, because the failed attempts set no project
    // folder. Cancelling gives no message, while the file that is no project and the missing file
    // each give one, with different numbers.
    EXPECT_EQ(y.tapahtumat,
              (std::vector<std::string>{"open dialog in /docs", "open dialog in /docs",
                                        "message 0 /p/bad.ljpr", "open dialog in /docs",
                                        "message 2 /p/missing.ljpr", "open dialog in /docs"}));
    EXPECT_EQ(app.opet.size(), 1u);
    EXPECT_TRUE(app.osut.empty());
    EXPECT_EQ(app.projektiID, "1234567890");
    EXPECT_EQ(app.tiedostonimi, "/p/spring.2008.ljpr");
    // The short name ends at the first dot of the file name, so "spring.2008.ljpr" gives "spring"
    // and not "spring.2008".
    EXPECT_EQ(app.nauttonimi, "spring");
    EXPECT_EQ(app.projektiKansio, "/p");
    EXPECT_FALSE(app.tietojamuutettuPR);
    EXPECT_FALSE(app.tietojamuutettuLJ); // the placements went with the old project
    EXPECT_TRUE(app.tiedostolukkarinimi.empty());

    app.tiedostolukkarinimi = "/p/t.ljlj";
    app.tietojamuutettuPR = app.tietojamuutettuLJ = true;
    aloitaUusiProjekti(app);
    EXPECT_FALSE(app.tietojamuutettuPR || app.tietojamuutettuLJ);
    EXPECT_TRUE(app.opet.empty());
    EXPECT_TRUE(app.projektiID.empty());
    EXPECT_TRUE(app.tiedostonimi.empty());
    EXPECT_TRUE(app.tiedostolukkarinimi.empty());
    EXPECT_TRUE(app.nauttonimi.empty());
    // A new project forgets its files but keeps the folder.
    EXPECT_EQ(app.projektiKansio, "/p");
}

TEST(FileSession, ImportsATimetable)
{
    AppData tehty;
    tehty.projektiID = "1234567890";
    tehty.osut.resize(3);
    for (int i = 0; i < 3; ++i) {
        // The placements are numbered from 0 in line order, since reading refuses a timetable
        // whose numbers do not match its lines.
        tehty.osut[i].osumaID = i;
        tehty.osut[i].aineenID = 1;
    }
    TestiYmparisto y;
    y.levy["/t/a.ljlj"] = keraaLukkarivietavat(tehty);
    y.levy["/t/bad.ljlj"] = "x";

    AppData app;
    // The course with id 1 is the one all three placements name. Without it the import would bring
    // in references to a record that the project lacks.
    app.aineet.resize(1);
    app.aineet[0].idnro = 1;
    // The timetable was made under another id, so each import of the good file leads to the
    // question, which is answered no at first.
    app.projektiID = "other";
    app.tietojamuutettuLJ = true;
    y.valinnat = {"/t/a.ljlj", "/t/bad.ljlj", "/t/a.ljlj"};
    EXPECT_FALSE(tuoLukkariTiedosto(app, y)); // declined
    EXPECT_TRUE(app.tietojamuutettuLJ);       // the placements kept keep their changes
    EXPECT_TRUE(app.tiedostolukkarinimi.empty());
    EXPECT_FALSE(tuoLukkariTiedosto(app, y));
    EXPECT_TRUE(app.tietojamuutettuLJ);
    y.avaaSilti = true;
    EXPECT_TRUE(tuoLukkariTiedosto(app, y));
    EXPECT_FALSE(app.tietojamuutettuLJ);
    EXPECT_EQ(app.osut.size(), 3u);
    EXPECT_FALSE(app.tietojamuutettuLJ); // it named only records the project has
    EXPECT_EQ(app.tiedostolukkarinimi, "/t/a.ljlj");
    // The import takes the placements but not the timetable's project id.
    EXPECT_EQ(app.projektiID, "other");
    // The first call adds entries 0 and 1, the dialog and the question. The second adds 2 and 3,
    // the dialog and the message: a file that is no timetable is refused without a question.
    EXPECT_EQ(y.tapahtumat[1], "id question");
    EXPECT_EQ(y.tapahtumat[3], "message 1 /t/bad.ljlj");
}

TEST(FileSession, Saves)
{
    TestiYmparisto y;
    AppData app = esimerkkiProjekti();
    app.projektiID.clear();
    app.tietojamuutettuPR = true;

    // First save: dialog in Documents with the default name; a new id.
    y.valinnat = {std::nullopt, "/w/plan.v2.ljpr"};
    EXPECT_EQ(tallennaTiedosto(app, false, false, y), TallennusTulos::peruttu);
    // The id is made before the dialog opens. As the project still has no file, the next attempt
    // makes a new one from the clock, which is why it changes from 1000 to 2000.
    EXPECT_EQ(app.projektiID, "1000"); // made even though cancelled
    EXPECT_TRUE(app.tietojamuutettuPR);
    y.kello = 2000;
    EXPECT_EQ(tallennaTiedosto(app, false, false, y), TallennusTulos::tallennettu);
    EXPECT_EQ(app.projektiID, "2000");
    EXPECT_FALSE(app.tietojamuutettuPR);
    EXPECT_EQ(app.tiedostonimi, "/w/plan.v2.ljpr");
    EXPECT_EQ(app.nauttonimi, "plan");
    const std::string eka = y.levy["/w/plan.v2.ljpr"];

    // Plain save: no dialog, same id, same bytes.
    y.kello = 3000;
    EXPECT_EQ(tallennaTiedosto(app, false, false, y), TallennusTulos::tallennettu);
    // The clock has moved on to 3000, so equal bytes also show that a project with a file keeps
    // its id.
    EXPECT_EQ(y.levy["/w/plan.v2.ljpr"], eka);

    // Save As cancelled keeps the id; a failed write keeps the flag and file.
    y.valinnat = {std::nullopt, "/w/copy.ljpr"};
    // The second argument asks for the dialog even though the file is known. The third one, used
    // further down, chooses the timetable instead of the project.
    EXPECT_EQ(tallennaTiedosto(app, true, false, y), TallennusTulos::peruttu);
    EXPECT_EQ(app.projektiID, "2000");
    app.tietojamuutettuPR = true;
    y.kirjoitusOnnistuu = false;
    EXPECT_EQ(tallennaTiedosto(app, true, false, y), TallennusTulos::epaonnistui);
    EXPECT_TRUE(app.tietojamuutettuPR);
    // The new name is taken only after a successful write. Otherwise the next plain save would go
    // to a file that was never written.
    EXPECT_EQ(app.tiedostonimi, "/w/plan.v2.ljpr");
    y.kirjoitusOnnistuu = true;

    // A remembered file whose folder is gone falls back to the dialog.
    app.tiedostonimi = "/gone/x.ljpr";
    y.valinnat = {std::nullopt};
    EXPECT_EQ(tallennaTiedosto(app, false, false, y), TallennusTulos::peruttu);

    // Timetable: Export asks once, then writes to the remembered file.
    app.osut.resize(1);
    app.tietojamuutettuLJ = true;
    y.valinnat = {"/w/t.ljlj"};
    EXPECT_EQ(tallennaTiedosto(app, false, true, y), TallennusTulos::tallennettu);
    // The queue is empty by now, so a second dialog would count as cancelled. The save succeeds
    // because it goes to the remembered file.
    EXPECT_EQ(tallennaTiedosto(app, false, true, y), TallennusTulos::tallennettu);
    EXPECT_FALSE(app.tietojamuutettuLJ);
    EXPECT_EQ(app.tiedostolukkarinimi, "/w/t.ljlj");
    // The short name belongs to the project and does not follow the timetable's file.
    EXPECT_EQ(app.nauttonimi, "plan");

    // The list is complete and in order, so a plain save that opened a dialog would show as an
    // extra entry. Saving to "/w" does not set the project folder, which is why all dialogs keep
    // starting in "/docs". After the folder is gone the suggestion still uses the remembered
    // file's name, "x.ljpr".
    const std::vector<std::string> dialogit = {
        "project save dialog in /docs suggesting ''",
        "project save dialog in /docs suggesting ''",
        "project save dialog in /docs suggesting 'plan.v2.ljpr'",
        "project save dialog in /docs suggesting 'plan.v2.ljpr'",
        "message 3 /w/copy.ljpr",
        "project save dialog in /docs suggesting 'x.ljpr'",
        "timetable save dialog in /docs suggesting 'x.ljlj'", // the project's name
    };
    EXPECT_EQ(y.tapahtumat, dialogit);
}

TEST(FileSession, TheWebExportStartsInAFolderThatExists)
{
    TestiYmparisto y;
    struct Tapaus {
        const char* viety;    // the folder exported to last
        const char* projekti; // the project's file
        const char* alku;
    };
    // The candidates are tried in order: the last export folder, the folder of the project's file,
    // and then the documents folder. A candidate that is empty or no longer exists is passed over,
    // so "/gone" with a project in "/p" gives "/p".
    const Tapaus tapaukset[] = {
        {"/w/site", "/p/plan.ljpr", "/w/site"},
        {"/gone", "/p/plan.ljpr", "/p"},
        {"", "/p/plan.ljpr", "/p"},
        {"", "/gone/plan.ljpr", "/docs"},
        {"", "", "/docs"},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app;
        app.htmlKansio = t.viety;
        app.tiedostonimi = t.projekti;
        EXPECT_EQ(vientikansionAlku(app, y), t.alku) << t.viety << " " << t.projekti;
    }
}

TEST(FileSession, UnsavedChangesSequence)
{
    using V = TallennusVastaus;
    struct Tapaus {
        const char* nimi;
        // The two change flags before the call, whether only the timetable is asked about, and
        // whether the project has a placement.
        bool pr, lj, vainLukkari, osuja;
        std::vector<V> vastaukset;
        std::deque<std::optional<std::string>> valinnat;
        // peruttu is the value the call should return, where true tells the command to stop. The
        // other two are the change flags afterwards.
        bool peruttu, prJalkeen, ljJalkeen;
        size_t kysymyksia;
    };
    // The project is asked about before the timetable, and a cancel at either question or in a
    // save dialog stops the sequence. A flag is cleared only when a file was written. With no
    // placements there is nothing to write: the answer to save then opens no dialog, the flag
    // stays, and the command still goes on.
    const Tapaus tapaukset[] = {
        {"nothing changed", false, false, false, true, {}, {}, false, false, false, 0},
        {"project only, timetable asked", true, false, true, true, {}, {}, false, true, false, 0},
        {"cancel on project skips timetable",
         true,
         true,
         false,
         true,
         {V::peruuta},
         {},
         true,
         true,
         true,
         1},
        // Don't Save goes on but leaves the changes counted: the command
        // may replace nothing after all.
        {"don't save both",
         true,
         true,
         false,
         true,
         {V::alaTallenna, V::alaTallenna},
         {},
         false,
         true,
         true,
         2},
        {"don't save project, cancel on timetable",
         true,
         true,
         false,
         true,
         {V::alaTallenna, V::peruuta},
         {},
         true,
         true,
         true,
         2},
        {"timetable only asked",
         true,
         true,
         true,
         true,
         {V::alaTallenna},
         {},
         false,
         true,
         true,
         1},
        {"save project, written",
         true,
         false,
         false,
         true,
         {V::tallenna},
         {"/w/p.ljpr"},
         false,
         false,
         false,
         1},
        {"save project, dialog cancelled",
         true,
         true,
         false,
         true,
         {V::tallenna},
         {std::nullopt},
         true,
         true,
         true,
         1},
        {"save timetable, written",
         false,
         true,
         false,
         true,
         {V::tallenna},
         {"/w/t.ljlj"},
         false,
         false,
         false,
         1},
        {"save timetable, cancelled",
         false,
         true,
         false,
         true,
         {V::tallenna},
         {std::nullopt},
         true,
         false,
         true,
         1},
        {"save timetable with no placements",
         false,
         true,
         false,
         false,
         {V::tallenna},
         {},
         false,
         false,
         true,
         1},
        {"cancel on timetable", false, true, false, true, {V::peruuta}, {}, true, false, true, 1},
    };
    for (const Tapaus& t : tapaukset) {
        TestiYmparisto y;
        // The table keeps its answers in a vector and each row gets a fresh environment, so
        // answers left from one row cannot reach the next.
        y.vastaukset.assign(t.vastaukset.begin(), t.vastaukset.end());
        y.valinnat = t.valinnat;
        AppData app;
        app.tietojamuutettuPR = t.pr;
        app.tietojamuutettuLJ = t.lj;
        app.tiedostolukkarinimi = "/w/old.ljlj"; // timetable Save always shows the dialog
        if (t.osuja)
            app.osut.resize(1);
        EXPECT_EQ(tallennusvaroituscheckaus(app, t.vainLukkari, y), t.peruttu) << t.nimi;
        EXPECT_EQ(app.tietojamuutettuPR, t.prJalkeen) << t.nimi;
        EXPECT_EQ(app.tietojamuutettuLJ, t.ljJalkeen) << t.nimi;
        // Both queues must be used up. Together with the number of questions this shows that no
        // expected question or dialog was left out.
        EXPECT_TRUE(y.vastaukset.empty()) << t.nimi;
        EXPECT_TRUE(y.valinnat.empty()) << t.nimi;
        size_t kysymyksia = 0;
        // rfind with start 0 can match only at the beginning, so this counts the entries that
        // start with "ask " and leaves out the save dialogs.
        for (const std::string& e : y.tapahtumat)
            kysymyksia += e.rfind("ask ", 0) == 0;
        EXPECT_EQ(kysymyksia, t.kysymyksia) << t.nimi;
    }
}

TEST(FilePaths, PathFunctionsResaveByteForByteAndFailSafely)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path kansio = fs::temp_directory_path() / ("tk_model_" + std::to_string(::getpid()));
    fs::create_directories(kansio);
    const std::string sisaan = std::string(TK_TEST_DATA_DIR) + "/example.ljpr";
    const std::string ulos = (kansio / "out.ljpr").string();
    AppData app;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(sisaan, app, virhe)) << virhe;
    EXPECT_EQ(app.nauttonimi, "example");
    // Set by hand, so that the check after the save shows that the save cleared it.
    app.tietojamuutettuPR = true;
    ASSERT_TRUE(tallennaProjektiTiedostoon(ulos, app, virhe)) << virhe;
    EXPECT_FALSE(app.tietojamuutettuPR);
    EXPECT_EQ(lueTestiTiedosto("example.ljpr"), lueTavut(ulos));

    const AppData ennen = app;
    // The stream is a temporary that ends with this statement, so the text is written out and the
    // file closed before the next line reads it.
    std::ofstream((kansio / "text.ljpr").string()) << "ljprfile 1.0\rno sections\r";
    EXPECT_FALSE(lataaProjektiTiedosto((kansio / "text.ljpr").string(), app, virhe));
    EXPECT_FALSE(virhe.empty());
    EXPECT_FALSE(lataaProjektiTiedosto((kansio / "none.ljpr").string(), app, virhe));
    EXPECT_EQ(app.opet, ennen.opet);
    app.tietojamuutettuPR = true;
    // The parent folders do not exist and are not created, so the write fails and the change flag
    // has to stay.
    EXPECT_FALSE(tallennaProjektiTiedostoon((kansio / "no/such/dir.ljpr").string(), app, virhe));
    EXPECT_TRUE(app.tietojamuutettuPR);

    // The project has no placements yet, so saving a timetable is refused and no file is made. The
    // same call succeeds after the timetable is loaded below.
    EXPECT_FALSE(
        tallennaLukkariTiedostoon((kansio / "t.ljlj").string(), app, virhe)); // no placements
    ASSERT_TRUE(lataaLukkariTiedosto(std::string(TK_TEST_DATA_DIR) + "/example.ljlj", app, virhe));
    EXPECT_EQ(app.osut.size(), 3u);
    ASSERT_TRUE(tallennaLukkariTiedostoon((kansio / "t.ljlj").string(), app, virhe)) << virhe;
    EXPECT_EQ(app.tiedostolukkarinimi, (kansio / "t.ljlj").string());
    // The three entries are the saved project, the bad text file and the timetable. The failed
    // saves and the successful ones leave no other files behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(kansio), fs::directory_iterator()), 3);
    fs::remove_all(kansio);
}

// The real disk under the File commands: a message names the file once and
// gives the system's reason.
struct LevyYmparisto : TiedostoYmparisto {
    // Every file dialog gives this one path, for opening and for saving alike.
    std::string valinta;
    std::vector<std::string> viestit;

    std::optional<std::string> valitseAvattava(TiedostoLaji, const std::string&) override
    {
        return valinta;
    }
    std::optional<std::string> valitseTallennettava(TiedostoLaji, const std::string&,
                                                    const std::string&) override
    {
        return valinta;
    }
    TallennusVastaus kysyTallennetaanko(TiedostoLaji) override { return TallennusVastaus::peruuta; }
    bool kysyAvataankoSilti() override { return false; }
    void naytaViesti(TiedostoViesti v, const std::string& tiedosto, const std::string& syy) override
    {
        // The reason is part of the entry here, unlike in TestiYmparisto, because these tests are
        // about its wording.
        viestit.push_back(std::to_string(int(v)) + " " + tiedosto + " | " + syy);
    }
};

TEST(FileMessages, NameTheFileOnceAndGiveTheSystemsReason)
{
    namespace fs = std::filesystem;
    const fs::path kansio =
        fs::temp_directory_path() / ("tk_viestit_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would upset the count of entries at the
    // end, so it is removed first.
    fs::remove_all(kansio);
    // This makes a folder whose name ends like a project file, for the two rows that give a folder
    // where a file is due.
    fs::create_directories(kansio / "folder.ljpr");
    struct Tapaus {
        const char* nimi;
        std::string polku;
        bool tallennus;
        const char* syy;
    };
    const Tapaus tapaukset[] = {
        {"missing file", (kansio / "nope.ljpr").string(), false, "No such file or directory"},
        {"folder given as a file", (kansio / "folder.ljpr").string(), false, "Is a directory"},
        {"folder given as the file to save", (kansio / "folder.ljpr").string(), true,
         "Is a directory"},
        {"missing folder", (kansio / "no" / "x.ljpr").string(), true, "No such file or directory"},
        {"write fails", (kansio / "big.ljpr").string(), true, "File too large"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = esimerkkiProjekti();
        LevyYmparisto y;
        y.valinta = t.polku;
        std::string virhe;
        if (t.tallennus) {
            // The limit lasts until the end of this block, so both saves run under it and the
            // later checks do not. A project's text is longer than 16 bytes, so the write breaks
            // off midway. The other two save rows fail for their own reasons under the same limit.
            Tiedostokokoraja raja(16);
            // The command reports through a message and the direct function through virhe. Both
            // get the same failure, so that the two texts can be compared with one expected
            // reason.
            EXPECT_EQ(tallennaTiedosto(app, true, false, y), TallennusTulos::epaonnistui);
            EXPECT_FALSE(tallennaProjektiTiedostoon(t.polku, app, virhe));
        } else {
            EXPECT_FALSE(avaaProjektiPolusta(app, t.polku, y));
            EXPECT_FALSE(lataaProjektiTiedosto(t.polku, app, virhe));
        }
        const int viesti = int(t.tallennus ? TiedostoViesti::kirjoitusEpaonnistui
                                           : TiedostoViesti::lukuEpaonnistui);
        // The comparison is with a list of one entry, so a second message about the same failure
        // would also fail the test.
        EXPECT_EQ(y.viestit,
                  std::vector<std::string>{std::to_string(viesti) + " " + t.polku + " | " + t.syy});
        EXPECT_EQ(virhe, t.polku + ": " + t.syy);
    }
    // Only the folder made at the start remains. The save that broke off leaves neither a partial
    // file nor a temporary one.
    EXPECT_EQ(std::distance(fs::directory_iterator(kansio), fs::directory_iterator()), 1);
    fs::remove_all(kansio);
}

// A file that is not of its kind, or is damaged inside, is named in the
// message; a tag line changed in the middle of a file is damage, not a cut.
TEST(FileMessages, BadFilesAreNamedAndAChangedTagIsDamage)
{
    namespace fs = std::filesystem;
    const fs::path kansio = fs::temp_directory_path() / ("tk_huonot_" + std::to_string(::getpid()));
    fs::remove_all(kansio);
    fs::create_directories(kansio);
    // Writes a file, with the first match of vanha changed to uusi, and returns its path. A null
    // vanha leaves the text as it is. The pattern has to occur in the text, because replace throws
    // when find gives npos.
    const auto kirjoita = [&](const char* nimi, std::string sisalto, const char* vanha,
                              const char* uusi) {
        if (vanha)
            sisalto.replace(sisalto.find(vanha), std::string(vanha).size(), uusi);
        const std::string polku = (kansio / nimi).string();
        std::ofstream(polku, std::ios::binary) << sisalto;
        return polku;
    };
    const std::string projekti = lueTestiTiedosto("example.ljpr");
    const std::string lukkari = lueTestiTiedosto("example.ljlj");
    const std::string eiProjekti = kirjoita("text.ljpr", "hello\r", nullptr, nullptr);
    const std::string eiLukkari = kirjoita("text.ljlj", "hello\r", nullptr, nullptr);
    // One byte flipped in an opening tag, in a closing tag, in the last tag.
    const std::string avaava = kirjoita("open.ljpr", projekti, "\r<1.1.1.1>\r", "\r<1.1.1.3>\r");
    // The second CR picks the closing tag: an empty line follows it, while the opening tag is
    // followed by the section's content.
    const std::string sulkeva =
        kirjoita("close.ljpr", projekti, "\r<1.1.1.4>\r\r", "\r<1.1.1.5>\r\r");
    // With the id in the pattern, the opening tag of the last section is changed here, and its
    // closing tag stays as it was.
    const std::string viimeinen =
        kirjoita("last.ljpr", projekti, "\r<1.0.0.1>\r1234567890", "\r<1.0.0.3>\r1234567890");
    const std::string lukkariTagi =
        kirjoita("tag.ljlj", lukkari, "\r<1.0.0.0>\r\r", "\r<1.0.1.0>\r\r");
    const std::string vioittunut = tk_kielet::dialogiteksti_tiedosto_vioittunut();
    const std::string luku = std::to_string(int(TiedostoViesti::lukuEpaonnistui)) + " ";

    AppData app = esimerkkiProjekti();
    LevyYmparisto y;
    // The entries in viestit follow the order of these two loops, first the project files and then
    // the timetable files.
    for (const std::string& p : {eiProjekti, avaava, sulkeva, viimeinen})
        EXPECT_FALSE(avaaProjektiPolusta(app, p, y)) << p;
    for (const std::string& p : {eiLukkari, lukkariTagi})
        EXPECT_FALSE(avaaLukkariPolusta(app, p, y)) << p;
    // A text with no known section is reported as the wrong kind of file, with an empty reason. A
    // file that has lost one tag is reported as a failed read, with the text about damage.
    EXPECT_EQ(y.viestit,
              (std::vector<std::string>{
                  std::to_string(int(TiedostoViesti::eiValidiProjekti)) + " " + eiProjekti + " | ",
                  luku + avaava + " | " + vioittunut, luku + sulkeva + " | " + vioittunut,
                  luku + viimeinen + " | " + vioittunut,
                  std::to_string(int(TiedostoViesti::eiValidiLukkari)) + " " + eiLukkari + " | ",
                  luku + lukkariTagi + " | " + vioittunut}));
    std::string virhe;
    EXPECT_FALSE(lataaProjektiTiedosto(sulkeva, app, virhe));
    EXPECT_EQ(virhe, sulkeva + ": " + vioittunut);
    EXPECT_FALSE(lataaLukkariTiedosto(lukkariTagi, app, virhe));
    EXPECT_EQ(virhe, lukkariTagi + ": " + vioittunut);
    // None of the eight refused reads, through either the commands or the direct functions,
    // changed the project's teachers.
    EXPECT_EQ(app.opet, esimerkkiProjekti().opet);
    fs::remove_all(kansio);
}

} // namespace
