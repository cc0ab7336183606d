// The window driven as a planner would: every list of the small example school
// written out, a new project, every list read back in through the menus, and
// a list replaced with "New" while an editor is open.
#include "tuontikiinnike.h"

#include "editors/gui/syottoikkuna.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/ikkunatehtaat.h"
#include "shell/qtiedostoymparisto.h"
#include "support/eheystarkistus.h"
#include "tests/support/tallennustarkistus.h"

#include <QTest>
#include <QTreeWidget>

#include <algorithm>

// Runs whole import and export rounds on example schools and compares the project's data before
// and after. Each test keeps a copy of what it will compare, opens windows by command, works the
// menus and buttons, and then reads the shared data back through muokattavaApp(). SetUp loads the
// small school after the base fixture is ready and registers the window, without which
// avaaKomennolla() could open nothing. Tests that replace a list first install a question hook,
// because the import asks before it drops references that the new names do not cover.
class TuontiKaytto : public TuontiTesti
{
  protected:
    void SetUp() override
    {
        TuontiTesti::SetUp();
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(TK_TEST_DATA_DIR "/../../examples/small-school.ljpr",
                                          muokattavaApp(), virhe))
            << virhe;
        rekisteroiTuontiIkkuna();
    }
    // The medium example school, project and timetable, in place of the small one.
    static constexpr const char* keskikokoinen = TK_TEST_DATA_DIR "/../../examples/medium-school";
    // The data is reset before loading so nothing of the small school remains, and the project is
    // read before the timetable that refers to it. A failed ASSERT here returns only from this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    static void lataaKeskikokoinen()
    {
        std::string virhe;
        const std::string esimerkki = keskikokoinen;
        muokattavaApp() = AppData{};
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkki + ".ljpr", muokattavaApp(), virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkki + ".ljlj", muokattavaApp(), virhe)) << virhe;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The newest
    // window is the last in avoimet().
    static tuonti* avaaKomennolla(const char* komento)
    {
        EXPECT_TRUE(avaaIkkunatehtaalla(QLatin1String(komento)));
        QApplication::processEvents();
        return tuonti::avoimet().back();
    }
};

using ImportUse = TuontiKaytto;

TEST_F(ImportUse, EveryListWrittenOutAndReadIntoANewProjectComesBackTheSame)
{
    // A full copy, since the project is emptied halfway through and this is what the result is
    // measured against.
    const AppData alku = muokattavaApp();
    ASSERT_FALSE(alku.aineet.empty());
    const char* nimet[5] = {"opet.txt", "ryhmat.txt", "ajat.txt", "tilat.txt", "aineet.txt"};

    tuonti* vienti = avaaKomennolla("ToolsVienti");
    vienti->UTF8(1)->setChecked(true);
    for (int laji = 0; laji < 5; ++laji) {
        valitse(vienti->resurssivalinta(1), laji);
        for (int i = 0; i < kenttarivit; ++i)
            if (vienti->vientikruksi(i)->isVisible())
                vienti->vientikruksi(i)->click();
        tallennettava = polku(nimet[laji]);
        vienti->BevBut(2)->click();
        EXPECT_EQ(vienti->helppi()->text(), "Done!") << laji;
    }

    Projektidokumentti::instanssi().uusiProjekti();
    tuonti* w = avaaKomennolla("ToolsTuonti");
    w->UTF8(0)->setChecked(true);
    // Resources: name, full name, extra information, size (the menu offers
    // size before the extra information); courses in the export's order.
    const std::vector<std::vector<int>> kohteet = {
        {0, 1, 3}, {0, 1, 3, 2}, {0, 1, 3}, {0, 1, 3, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    for (int laji = 0; laji < 5; ++laji) {
        avattava = polku(nimet[laji]);
        // Open, then kind, then targets: both of the first two steps clear the targets, so any
        // other order would import with none chosen.
        w->BevBut(0)->click();
        valitse(w->resurssivalinta(0), laji);
        for (size_t i = 0; i < kohteet[size_t(laji)].size(); ++i)
            valitse(w->valintapop(int(i)), kohteet[size_t(laji)][i]);
        w->BevBut(1)->click();
        EXPECT_EQ(w->helppi()->text(),
                  "Done! Records added: " + QString::number(tietueita(alku, laji)))
            << laji;
    }
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    for (int32_t laji = 0; laji < 5; ++laji) {
        // Fatal, because the loop below uses the index for both data sets and would read past the
        // end of a shorter list.
        ASSERT_EQ(tietueita(muokattavaApp(), laji), tietueita(alku, laji)) << laji;
        for (size_t i = 0; i < tietueita(alku, laji); ++i)
            for (const Kenttavalinta& k : vientiKentat(laji))
                EXPECT_EQ(kentanArvo(muokattavaApp(), laji, i, k.kohde),
                          kentanArvo(alku, laji, i, k.kohde))
                    << laji << " " << i;
    }
    // Neither the five exports nor the five imports raised a message.
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(ImportUse, NewReplacesOneListMendsTheTimetableAndTheEditorRelists)
{
    QStringList kysymykset;
    // The hook records each question and answers yes, so the replacement goes ahead without a
    // dialog.
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return true;
    });
    std::string virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(TK_TEST_DATA_DIR "/../../examples/small-school.ljlj",
                                     muokattavaApp(), virhe))
        << virhe;
    const std::vector<osuma> osut = muokattavaApp().osut;
    // Cleared by hand after loading, so that finding it set later proves the import changed the
    // timetable.
    muokattavaApp().tietojamuutettuLJ = false;
    auto* editori = new syottoIkkuna;
    editori->show();
    const size_t ryhmia = muokattavaApp().ryh.size();
    // The last line has no line end and still counts as a record.
    kirjoitaTiedosto(polku("uudet.txt"), "Ann\rBo\rCy");
    std::vector<Muutos> muutokset;
    // The editor is the connection's context object, so Qt drops the connection when the editor is
    // destroyed.
    QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, editori,
                     [&](const Muutos& m) { muutokset.push_back(m); });

    tuonti* w = avaaKomennolla("ToolsTuonti");
    w->uudeksi()->setChecked(true);
    valitse(w->resurssivalinta(0), 0);
    // "New" with an empty text must not empty the teacher list: it stops before any change is
    // announced.
    w->BevBut(1)->click(); // nothing loaded: nothing changes
    EXPECT_TRUE(muutokset.empty());
    EXPECT_EQ(muokattavaApp().osut, osut);
    EXPECT_EQ(w->helppi()->text(), "No records to import.");

    avattava = polku("uudet.txt");
    w->BevBut(0)->click();
    // Opening the file cleared the targets but kept the kind chosen earlier, so only the name's
    // target has to be set again.
    valitse(w->valintapop(0), 0);
    w->BevBut(1)->click();
    // A single question in total, so the press with nothing loaded did not ask.
    ASSERT_EQ(kysymykset.size(), 1);
    ASSERT_EQ(muokattavaApp().opet.size(), 3u);
    // New ids continue after the replaced ones: 16, 17 and 18. An old reference can therefore
    // never point at a new teacher by chance.
    EXPECT_EQ(muokattavaApp().opet[2].idnro, 18); // above the 15 teachers replaced
    // No name is kept: every lesson loses its teacher and keeps its time.
    ASSERT_EQ(muokattavaApp().osut.size(), osut.size());
    for (size_t i = 0; i < osut.size(); ++i) {
        // 0 stands for no teacher. The lesson itself is neither removed nor moved.
        EXPECT_EQ(muokattavaApp().osut[i].opettajanID, 0);
        EXPECT_EQ(muokattavaApp().osut[i].aikatauluID, osut[i].aikatauluID);
    }
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_EQ(muokattavaApp().ryh.size(), ryhmia);
    ASSERT_EQ(muutokset.size(), 2u); // the courses lost their teachers too
    // The change to the courses is announced before the one to the replaced list, so a listener
    // must not expect the list's own change first.
    EXPECT_EQ(muutokset[0].laji, MuutosLaji::aineet);
    EXPECT_EQ(muutokset[1].laji, MuutosLaji::resurssit);
    EXPECT_TRUE(muutokset[1].korvattu);
    QTreeWidget* lista = editori->kirjatut(0);
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    EXPECT_EQ(lista->topLevelItem(1)->text(0), "Bo");
    EXPECT_EQ(w->helppi()->text(), "Done! List replaced: 3 records");

    // Pressed again without "New": the same records once more, next ids.
    w->uudeksi()->setChecked(false);
    w->BevBut(1)->click();
    ASSERT_EQ(muokattavaApp().opet.size(), 6u);
    // The second run appends three more teachers, with ids 19, 20 and 21. Equal names are not
    // merged when adding.
    EXPECT_EQ(muokattavaApp().opet[5].idnro, 21);
    EXPECT_FALSE(muutokset.back().korvattu);
}

TEST_F(ImportUse, NewAsksHowManyCoursesAndLessonsLoseTheirRecordsAndNeverRepointsThem)
{
    std::string virhe;
    const std::string esimerkki = keskikokoinen;
    ASSERT_NO_FATAL_FAILURE(lataaKeskikokoinen());
    const AppData ennen = muokattavaApp();
    int32_t opettajallisia = 0;
    for (const opetusaine& a : ennen.aineet)
        opettajallisia += a.opettajanID > 0 || !a.mahdollisetOpettajat.empty();
    size_t opettajallisiaTunteja = 0;
    for (const osuma& o : ennen.osut)
        opettajallisiaTunteja += o.opettajanID > 0;
    QStringList kysymykset;
    bool vastaus = false;
    // The answer is captured by reference, so the test can turn it from no to yes between two
    // presses without installing a new hook.
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return vastaus;
    });
    kirjoitaTiedosto(polku("kolme.txt"), "Ann\rBo\rCy");

    tuonti* w = avaaKomennolla("ToolsTuonti");
    // A real mouse click near the left end of the control, halfway down, instead of setChecked(),
    // so the control has to react to the mouse itself.
    QTest::mouseClick(w->uudeksi(), Qt::LeftButton, {}, QPoint(6, w->uudeksi()->height() / 2));
    ASSERT_TRUE(w->uudeksi()->isChecked());
    valitse(w->resurssivalinta(0), lajiOpettaja);
    avattava = polku("kolme.txt");
    w->BevBut(0)->click();
    valitse(w->valintapop(0), 0);
    const QString odotettu = QStringLiteral("%1 courses and %2 lessons name records whose names "
                                            "the new list lacks.")
                                 .arg(opettajallisia)
                                 .arg(opettajallisiaTunteja);

    // Cancelled: nothing is replaced.
    w->BevBut(1)->click();
    ASSERT_EQ(kysymykset.size(), 1);
    EXPECT_TRUE(kysymykset[0].startsWith(odotettu)) << kysymykset[0].toStdString();
    // A refusal must leave both the list and the courses that refer to it as they were, not only
    // the list.
    EXPECT_EQ(muokattavaApp().opet, ennen.opet);
    EXPECT_EQ(muokattavaApp().aineet, ennen.aineet);
    EXPECT_EQ(w->helppi()->text(), "Nothing was imported.");

    vastaus = true;
    // Nothing is opened or chosen again: the text and the target outlast the refusal, so the same
    // import can simply be repeated.
    w->BevBut(1)->click();
    ASSERT_EQ(kysymykset.size(), 2);
    ASSERT_EQ(muokattavaApp().opet.size(), 3u);
    EXPECT_EQ(muokattavaApp().opet[0].idnro, 71); // the 70 teachers replaced
    EXPECT_EQ(w->helppi()->text(), "Done! List replaced: 3 records");
    for (const opetusaine& a : muokattavaApp().aineet)
        ASSERT_EQ(a.opettajanID, 0) << a.nimi;
    EXPECT_EQ(muokattavaApp().osut.size(), ennen.osut.size());

    // Saved, and the old timetable read again: nothing names a teacher.
    const std::string projekti = polku("koulu.ljpr").toStdString();
    const std::string lukkari = polku("koulu.ljlj").toStdString();
    ASSERT_TRUE(tallennaProjektiTiedostoon(projekti, muokattavaApp(), virhe)) << virhe;
    QtTiedostoYmparisto ymp;
    // The timetable on disk still names the old teachers, ids that no longer exist in the project.
    // Reading it must turn them into 0 instead of keeping them or matching them to Ann, Bo or Cy.
    ASSERT_TRUE(Projektidokumentti::instanssi().avaaLukkariPolusta(esimerkki + ".ljlj", ymp));
    ASSERT_TRUE(tallennaLukkariTiedostoon(lukkari, muokattavaApp(), virhe)) << virhe;
    // An empty list means that the check of the two saved files found nothing to report.
    EXPECT_EQ(tarkistaTiedostot(projekti, lukkari), std::vector<std::string>{});
    for (const osuma& o : muokattavaApp().osut)
        ASSERT_EQ(o.opettajanID, 0) << o.osumaID;
}

// Replacing the medium example's classes with a list of the same names keeps
// every id, so the courses keep their classes and nothing is asked; a list
// that lacks one name and has a new one asks about that name's references
// alone, and only they are mended.
TEST_F(ImportUse, NewOfTheSameNamesKeepsTheIdsAndMendsOnlyTheNamesLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(lataaKeskikokoinen());
    const AppData ennen = muokattavaApp();
    // One class is left out later, and the others must remain to show that they are untouched.
    ASSERT_GT(ennen.ryh.size(), 1u);
    std::string nimet;
    for (const resurssi& r : ennen.ryh)
        nimet += r.nimi + "\r";
    QStringList kysymykset;
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return true;
    });
    tuonti* w = avaaKomennolla("ToolsTuonti");
    QTest::mouseClick(w->uudeksi(), Qt::LeftButton, {}, QPoint(6, w->uudeksi()->height() / 2));
    ASSERT_TRUE(w->uudeksi()->isChecked());
    // Runs one import from file to button in the order the window needs. The kind is chosen after
    // opening and the name's target last, since the earlier steps clear it.
    const auto tuoTiedosto = [&](const char* nimi, const std::string& teksti) {
        kirjoitaTiedosto(polku(nimi), teksti);
        avattava = polku(nimi);
        QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
        valitse(w->resurssivalinta(0), lajiRyhma);
        valitse(w->valintapop(0), 0);
        QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    };

    tuoTiedosto("samat.txt", nimet);
    // Every old name is in the new list, so no reference would be lost and there is nothing to
    // ask.
    EXPECT_TRUE(kysymykset.isEmpty());
    EXPECT_EQ(w->helppi()->text(),
              QStringLiteral("Done! List replaced: %1 records").arg(ennen.ryh.size()));
    // Reduces a list to ids and unavailable times, in order, so that an expected list can be built
    // by hand without filling in the other fields.
    const auto idt = [](const std::vector<resurssi>& l) {
        std::vector<std::pair<int32_t, std::vector<int32_t>>> t;
        for (const resurssi& r : l)
            t.emplace_back(r.idnro, r.varatutAjat);
        return t;
    };
    EXPECT_EQ(idt(muokattavaApp().ryh), idt(ennen.ryh)); // unavailable times kept too
    EXPECT_EQ(muokattavaApp().ryh, ennen.ryh);           // and sizes, and every other field
    EXPECT_EQ(muokattavaApp().aineet, ennen.aineet);
    EXPECT_EQ(muokattavaApp().osut, ennen.osut);

    // The first class left out, a new one at the end.
    const int32_t pois = ennen.ryh[0].idnro;
    int32_t suurin = 0;
    // Found by search instead of taken from the last class, because the list need not be in id
    // order.
    for (const resurssi& r : ennen.ryh)
        suurin = std::max(suurin, r.idnro);
    const auto nimeaa = [pois](const std::vector<int32_t>& ryhmat) {
        return std::find(ryhmat.begin(), ryhmat.end(), pois) != ryhmat.end();
    };
    // The expected numbers come from the copy taken before the import. A course or lesson counts
    // once, however many classes it has.
    const auto kursseja = std::count_if(ennen.aineet.begin(), ennen.aineet.end(),
                                        [&](const opetusaine& a) { return nimeaa(a.ryhmanID); });
    const auto tunteja = std::count_if(ennen.osut.begin(), ennen.osut.end(),
                                       [&](const osuma& o) { return nimeaa(o.ryhmanID); });
    // Without a lesson that names this class, the checks on mended lessons would prove nothing.
    ASSERT_GT(tunteja, 0);
    // Cuts the first name and its line end, hence size + 1. With "7A\r7B\r" that is 3 characters,
    // and the result is "7B\r9Z\r".
    tuoTiedosto("uudet.txt", nimet.substr(ennen.ryh[0].nimi.size() + 1) + "9Z\r");
    ASSERT_EQ(kysymykset.size(), 1);
    EXPECT_TRUE(kysymykset[0].startsWith(
        QStringLiteral("%1 courses and %2 lessons name records whose names the new list lacks.")
            .arg(kursseja)
            .arg(tunteja)))
        << kysymykset[0].toStdString();
    // A reference to the live data, while ennen stays the copy from before both imports.
    const AppData& nyt = App();
    ASSERT_EQ(nyt.ryh.size(), ennen.ryh.size());
    // Builds the expected list: the old one without its first entry, then the new class at the end
    // with no unavailable times. Its id is one above the highest old id, so the id of the class
    // left out is not used again.
    auto pidetyt = idt(ennen.ryh);
    pidetyt.erase(pidetyt.begin());
    pidetyt.emplace_back(suurin + 1, std::vector<int32_t>{});
    EXPECT_EQ(idt(nyt.ryh), pidetyt);
    EXPECT_EQ(nyt.ryh.back().nimi, "9Z");
    EXPECT_EQ(nyt.ryh.back().idnro, suurin + 1);
    ASSERT_EQ(nyt.aineet.size(), ennen.aineet.size());
    for (size_t i = 0; i < nyt.aineet.size(); ++i) {
        std::vector<int32_t> ryhmat = ennen.aineet[i].ryhmanID;
        // Only the id left out goes, and the remaining classes keep their order.
        std::erase(ryhmat, pois);
        EXPECT_EQ(nyt.aineet[i].ryhmanID, ryhmat) << nyt.aineet[i].nimi;
    }
    // Every lesson keeps its course and time; only the class left out goes.
    ASSERT_EQ(nyt.osut.size(), ennen.osut.size());
    for (size_t i = 0; i < nyt.osut.size(); ++i) {
        std::vector<int32_t> ryhmat = ennen.osut[i].ryhmanID;
        std::erase(ryhmat, pois);
        EXPECT_EQ(nyt.osut[i].aineenID, ennen.osut[i].aineenID) << i;
        EXPECT_EQ(nyt.osut[i].aikatauluID, ennen.osut[i].aikatauluID) << i;
        EXPECT_EQ(nyt.osut[i].opettajanID, ennen.osut[i].opettajanID) << i;
        EXPECT_EQ(nyt.osut[i].ryhmanID, ryhmat) << i;
    }
    // Saves the project and timetable and checks the result, so the mended references must also
    // hold in the files.
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

// A course line pasted twice would be built twice: the import names both
// lines, whether it adds the list or replaces it; added, the lines of the
// courses the project has already are named too.
TEST_F(ImportUse, ACourseLineGivenTwiceIsNamedByItsLines)
{
    // The pass with "New" may ask before replacing, and a yes lets it continue to the message
    // under test.
    dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    tuonti* vienti = avaaKomennolla("ToolsVienti");
    vienti->UTF8(1)->setChecked(true);
    valitse(vienti->resurssivalinta(1), lajiAine);
    for (int i = 0; i < kenttarivit; ++i)
        if (vienti->vientikruksi(i)->isVisible())
            vienti->vientikruksi(i)->click();
    tallennettava = polku("aineet.txt");
    vienti->BevBut(2)->click();
    ASSERT_EQ(vienti->helppi()->text(), "Done!");
    // Line 3 pasted again at the end, as a spreadsheet row copied twice.
    std::string teksti = lueTiedosto(tallennettava);
    const char erotin = teksti.find('\r') != std::string::npos ? '\r' : '\n';
    std::vector<std::string> rivit;
    // find() gives npos when no separator is left, and min() turns that into the end of the text.
    // "a\rb" gives "a" and "b"; a separator at the very end adds no empty line, because alku then
    // equals the size and the loop stops.
    for (size_t alku = 0; alku < teksti.size();) {
        const size_t loppu = std::min(teksti.find(erotin, alku), teksti.size());
        rivit.push_back(teksti.substr(alku, loppu - alku));
        alku = loppu + 1;
    }
    // More than three lines, so the copy at the end is not directly below the original.
    ASSERT_GT(rivit.size(), 3u);
    rivit.push_back(rivit[2]);
    teksti.clear();
    for (const std::string& r : rivit)
        teksti += r + erotin;
    // The byte order mark from the export is still at the front of the first line, so the new file
    // is read with UTF8 ticked like the exported one.
    kirjoitaTiedosto(polku("kahdesti.txt"), teksti);
    // Taken after the copy was added, so it is both the number of lines and the number, counted
    // from 1, of the pasted line.
    const QString n = QString::number(rivit.size());

    for (const bool uudeksi : {true, false}) {
        // Messages are emptied for each pass, because the check below expects exactly one.
        viestit.clear();
        tuonti* w = avaaKomennolla("ToolsTuonti");
        w->UTF8(0)->setChecked(true);
        w->uudeksi()->setChecked(uudeksi);
        avattava = polku("kahdesti.txt");
        w->BevBut(0)->click();
        valitse(w->resurssivalinta(0), lajiAine);
        for (int i = 0; i < 9; ++i)
            valitse(w->valintapop(i), i);
        w->BevBut(1)->click();
        ASSERT_EQ(viestit.size(), 1) << uudeksi;
        const QString kahdesti =
            "\n\n1 course is in the list more than once: lines 3 and " + n + ".";
        // Added, every line repeats a course of the project too.
        const QString projektissa =
            uudeksi ? QString()
                    : "\n" + n +
                          " courses of the list are in the project already: lines 1, 2, "
                          "3, 4, 5, 6, 7, 8, 9, 10 and " +
                          QString::number(rivit.size() - 10) + " more.";
        EXPECT_TRUE(viestit[0].endsWith(kahdesti + projektissa)) << viestit[0].toStdString();
        w->close();
    }
}
