// What the import window does with bad input: a file that is no text is
// refused, empties the preview and changes nothing in the project; values that are no numbers or name no record
// are listed and the planner may cancel; every import says how many records
// it added or replaced. The project is saved and read back each time.
#include "tuontikiinnike.h"

#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/tietueet.h"
#include "tests/support/valikot.h"

#include <QTest>

#include <filesystem>

class ImportCheck : public TuontiTesti
{
  protected:
    // The project as a saved file holds it, read back.
    AppData tallennettuna()
    {
        const std::string p = polku("koulu.ljpr").toStdString();
        std::string virhe;
        EXPECT_TRUE(tallennaProjektiTiedostoon(p, muokattavaApp(), virhe)) << virhe;
        AppData luettu;
        EXPECT_TRUE(lataaProjektiTiedosto(p, luettu, virhe)) << virhe;
        return luettu;
    }
    static void valitseKohteet(tuonti* w, int32_t laji, std::initializer_list<int> kohteet)
    {
        valitse(w->resurssivalinta(0), laji);
        int rivi = 0;
        for (int k : kohteet)
            valitse(w->valintapop(rivi++), k);
    }
};

TEST_F(ImportCheck, AFileWithNulBytesOrTooLargeIsRefusedAndEmptiesThePreview)
{
    const AppData alku = tallennettuna();
    // Course lines first: refused files must not leave them to be imported
    // as whatever kind is chosen next.
    kirjoitaTiedosto(polku("kurssit.txt"), "Maths\t1\r"
                                           "Art\t2\r"
                                           "Music\t1\r");
    // An executable's first bytes, as MacRoman and as UTF-8.
    kirjoitaTiedosto(polku("ohjelma.txt"), std::string("\x7F"
                                                       "ELF\x02\x01\x01\0\0\0Ann\tx",
                                                       15));
    // A file past the bound is refused before it is read (a sparse file).
    kirjoitaTiedosto(polku("suuri.txt"), "");
    std::filesystem::resize_file(polku("suuri.txt").toStdString(), suurinListatiedosto + 1);
    const QString nul = "The file holds NUL bytes, so it is not a list text. Nothing was read.";
    struct Tapaus {
        const char* tiedosto;
        bool utf8;
        QString viesti;
    } const tapaukset[] = {
        {"ohjelma.txt", false, nul},
        {"ohjelma.txt", true, nul},
        {"suuri.txt", false,
         "The file is larger than 128 MB, the most a list text may hold. Nothing was read."},
    };
    tuonti* w = avaa();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.tiedosto);
        w->UTF8(0)->setChecked(false);
        avattava = polku("kurssit.txt");
        w->BevBut(0)->click();
        valitseKohteet(w, 4, {0, 1});
        ASSERT_EQ(w->tuontitietueita(), 3u);

        viestit.clear();
        w->UTF8(0)->setChecked(t.utf8);
        avattava = polku(t.tiedosto);
        w->BevBut(0)->click();
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_TRUE(viestit.back().endsWith(QString::fromLatin1(t.tiedosto) + ": " + t.viesti))
            << viestit.back().toStdString();
        EXPECT_EQ(w->tuontiteksti(), "");
        EXPECT_EQ(w->tuontitietueita(), 0u);
        EXPECT_EQ(nakyvat(w), QStringList{""});

        // Teachers chosen and mapped, Import finds nothing to import.
        valitseKohteet(w, 0, {0});
        w->BevBut(1)->click();
        EXPECT_EQ(w->helppi()->text(), "No records to import.");
        const AppData luettu = tallennettuna();
        EXPECT_EQ(luettu.opet, alku.opet);
        EXPECT_EQ(luettu.aineet, alku.aineet);
    }

    // A good file read after a refused one imports, its blank line skipped.
    w->UTF8(0)->setChecked(false);
    kirjoitaTiedosto(polku("opet.txt"), "Cy\tCy Cole\r\rDi\r");
    avattava = polku("opet.txt");
    w->BevBut(0)->click();
    valitseKohteet(w, 0, {0, 1});
    w->BevBut(1)->click();
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 2");
    const AppData luettu = tallennettuna();
    ASSERT_EQ(luettu.opet.size(), alku.opet.size() + 2);
    EXPECT_TRUE(std::equal(alku.opet.begin(), alku.opet.end(), luettu.opet.begin()));
    EXPECT_EQ(luettu.opet[3].nimi, "Cy");
    EXPECT_EQ(luettu.opet[3].apunimi, "Cy Cole");
    EXPECT_EQ(luettu.opet[3].idnro, 10);
    EXPECT_EQ(luettu.opet[4].nimi, "Di");
    EXPECT_EQ(luettu.opet[4].idnro, 11);
    EXPECT_EQ(luettu.ryh, alku.ryh);
    EXPECT_EQ(luettu.aineet, alku.aineet);
}

TEST_F(ImportCheck, BadValuesAreListedAndCancellingStoresNothing)
{
    const AppData alku = tallennettuna(); // teachers 3, 9, 5; classes 1, 2; classroom 1
    QStringList kysymykset;
    bool vastaus = false;
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return vastaus;
    });
    kirjoitaTiedosto(polku("aineet.txt"), "Bio\t7\xC3\x96\t3\t2\r\t\t\t\r"
                                          "Geo\t1, 2\tOpe3\tneljä\r"
                                          "Kem\t2\t9\t4\r\t\t\r");
    tuonti* w = avaa();
    w->UTF8(0)->setChecked(true);
    avattava = polku("aineet.txt");
    w->BevBut(0)->click();
    valitseKohteet(w, lajiAine, {0, 4, 3, 5}); // name, classes, teacher, periods
    ASSERT_TRUE(viestit.isEmpty());

    w->BevBut(1)->click();
    ASSERT_EQ(kysymykset.size(), 1);
    EXPECT_EQ(kysymykset[0],
              QString::fromUtf8("These values are not taken; their fields stay empty:\n"
                                "Record 1, column 2: \"7Ö\" is not a number\n"
                                "Record 3, column 3: \"Ope3\" is not a number\n"
                                "Record 3, column 4: \"neljä\" is not a number\n"
                                "\n"
                                "Import the records without these values?"));
    EXPECT_EQ(w->helppi()->text(), "Nothing was imported.");
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
    EXPECT_EQ(tallennettuna().aineet, alku.aineet);

    vastaus = true;
    w->BevBut(1)->click();
    EXPECT_EQ(kysymykset.size(), 2);
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 3");
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    const AppData luettu = tallennettuna();
    ASSERT_EQ(luettu.aineet.size(), alku.aineet.size() + 3);
    EXPECT_TRUE(std::equal(alku.aineet.begin(), alku.aineet.end(), luettu.aineet.begin()));
    const opetusaine &bio = luettu.aineet[3], &geo = luettu.aineet[4], &kem = luettu.aineet[5];
    EXPECT_EQ(bio.nimi, "Bio");
    EXPECT_TRUE(bio.ryhmanID.empty()); // "7Ö" is not taken as class 7
    EXPECT_EQ(bio.opettajanID, 3);
    EXPECT_EQ(bio.kokoTuntimaara, 2);
    EXPECT_EQ(geo.ryhmanID, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(geo.opettajanID, 0);
    EXPECT_EQ(geo.kokoTuntimaara, 0);
    EXPECT_EQ(kem.ryhmanID, std::vector<int32_t>{2});
    EXPECT_EQ(kem.opettajanID, 9);
    EXPECT_EQ(kem.kokoTuntimaara, 4);
    EXPECT_EQ(kem.idnro, 7);
    EXPECT_EQ(luettu.opet, alku.opet);
    EXPECT_EQ(luettu.ryh, alku.ryh);
}

TEST_F(ImportCheck, IdsThatNameNoRecordAreListedAndNewStillAsks)
{
    muokattavaApp().osut.resize(3);
    const AppData alku = tallennettuna();
    QStringList kysymykset;
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return false;
    });
    kirjoitaTiedosto(polku("aineet.txt"), "Fys\t2,12\t4\t7\rMus\t1\t5\t1\r");
    tuonti* w = avaa();
    avattava = polku("aineet.txt");
    w->BevBut(0)->click();
    w->uudeksi()->setChecked(true);
    valitseKohteet(w, lajiAine, {0, 4, 3, 2}); // name, classes, teacher, classroom
    w->BevBut(1)->click();
    ASSERT_EQ(kysymykset.size(), 1);
    EXPECT_TRUE(kysymykset[0].contains("Record 1, column 2: \"12\" names no class\n"
                                       "Record 1, column 3: \"4\" names no teacher\n"
                                       "Record 1, column 4: \"7\" names no classroom\n\n"));
    // Cancelled: "New" emptied neither the list nor the timetable.
    const AppData luettu = tallennettuna();
    EXPECT_EQ(luettu.aineet, alku.aineet);
    EXPECT_EQ(muokattavaApp().osut.size(), 3u);
    EXPECT_EQ(w->helppi()->text(), "Nothing was imported.");
}

namespace
{
// The texts a label shows as it is painted.
class Maalaukset : public QObject
{
  public:
    QStringList tekstit;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Paint)
            tekstit << static_cast<QLabel*>(kohde)->text();
        return false;
    }
};
} // namespace

TEST_F(ImportCheck, ALargeFileShowsItsProgressWhileItIsReadAndImported)
{
    std::string teksti;
    for (int i = 0; i < 200000; ++i)
        teksti += "Teacher " + std::to_string(i) + "\r\n\r\n";
    kirjoitaTiedosto(polku("suuri.txt"), teksti);
    tuonti* w = avaa();
    Maalaukset maalaukset;
    w->helppi()->installEventFilter(&maalaukset);
    avattava = polku("suuri.txt");
    w->BevBut(0)->click();
    valitseKohteet(w, 0, {0});
    w->BevBut(1)->click();

    // Each step counts up in whole percents, painted as it goes.
    for (const char* vaihe : {"Reading... ", "Importing... "}) {
        std::vector<int> prosentit;
        for (const QString& t : maalaukset.tekstit)
            if (t.startsWith(vaihe) && t.endsWith(" %"))
                prosentit.push_back(t.mid(int(strlen(vaihe))).chopped(2).toInt());
        ASSERT_GE(prosentit.size(), 3u) << vaihe;
        EXPECT_TRUE(std::is_sorted(prosentit.begin(), prosentit.end())) << vaihe;
        EXPECT_LE(prosentit.back(), 100) << vaihe;
    }
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 200000");
    EXPECT_EQ(muokattavaApp().opet.size(), 200003u);
}

TEST_F(ImportCheck, ATextOfTooManyRecordsIsNotImported)
{
    std::string teksti;
    for (size_t i = 0; i <= Tuontiera::suurinTuonti; ++i)
        teksti += "a\n";
    kirjoitaTiedosto(polku("lyhyet.txt"), teksti);
    tuonti* w = avaa();
    avattava = polku("lyhyet.txt");
    w->BevBut(0)->click();
    valitseKohteet(w, 0, {0});
    w->BevBut(1)->click();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0], "The text holds more than 4000000 records, more than any school's "
                          "list. Nothing was imported.");
    EXPECT_EQ(w->helppi()->text(), "Nothing was imported.");
    EXPECT_EQ(muokattavaApp().opet.size(), 3u);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
}

// Two records the Resources list shows alike, and courses left at 0 periods
// by a short line, are told after the import with the names and line
// numbers; what was imported is saved whole.
TEST_F(ImportCheck, NamesMoreThanOnceAndLinesWithoutTheirNumbersAreToldAfterTheImport)
{
    const AppData alku = tallennettuna(); // teachers Ann 3, Bo 9, Öz 5; classes 1, 2
    tuonti* w = avaa();
    kirjoitaTiedosto(polku("opet.txt"), "Ann\tAnn Berg\rCy\tCy Cole\rCy\tCy Cruz\rDi\tDi Dunn\r");
    avattava = polku("opet.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    valitseKohteet(w, lajiOpettaja, {0, 1});
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 4");
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0],
              "Done! Records added: 4\n\n2 names are now more than once in the list: Ann, Cy.");
    // A third Cy, and the Ann of the file before, are counted with the
    // file's own repeat: the message counts the list.
    kirjoitaTiedosto(polku("opet2.txt"), "Cy\tCy Dahl\rEve\tEve Eke\rEve\tEve Ek\r");
    avattava = polku("opet2.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    valitseKohteet(w, lajiOpettaja, {0, 1});
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    ASSERT_EQ(viestit.size(), 2);
    EXPECT_EQ(viestit[1], "Done! Records added: 3\n\n3 names are now more than once in the list: "
                          "Ann, Cy, Eve.");

    // The second line holds only name, class and teacher; the fourth an
    // empty periods column.
    kirjoitaTiedosto(polku("kurssit.txt"), "Geo\t1\t3\t4\t2\r"
                                           "Bio\t1,2\t9\r"
                                           "\r"
                                           "Art\t2\t5\t \t1\r");
    avattava = polku("kurssit.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    valitseKohteet(w, lajiAine, {0, 4, 3, 5, 7}); // name, classes, teacher, periods, blocks
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    ASSERT_EQ(viestit.size(), 3);
    EXPECT_EQ(viestit[2], "Done! Records added: 3\n\n2 lines had a number column empty or "
                          "missing, so their fields took their start values (0; weeks 1): "
                          "lines 2, 4.");

    const AppData luettu = tallennettuna();
    std::vector<resurssi> opet = alku.opet;
    opet.push_back(teeResurssi(lajiOpettaja, 10, "Ann").apunimella("Ann Berg"));
    opet.push_back(teeResurssi(lajiOpettaja, 11, "Cy").apunimella("Cy Cole"));
    opet.push_back(teeResurssi(lajiOpettaja, 12, "Cy").apunimella("Cy Cruz"));
    opet.push_back(teeResurssi(lajiOpettaja, 13, "Di").apunimella("Di Dunn"));
    opet.push_back(teeResurssi(lajiOpettaja, 14, "Cy").apunimella("Cy Dahl"));
    opet.push_back(teeResurssi(lajiOpettaja, 15, "Eve").apunimella("Eve Eke"));
    opet.push_back(teeResurssi(lajiOpettaja, 16, "Eve").apunimella("Eve Ek"));
    EXPECT_EQ(luettu.opet, opet);
    const auto kurssi = [](int32_t id, const char* nimi, std::vector<int32_t> ryhmat, int32_t ope,
                           int32_t tunnit, int32_t kerrat) {
        opetusaine a;
        a.idnro = id;
        a.nimi = nimi;
        a.ryhmanID = std::move(ryhmat);
        a.opettajanID = ope;
        a.kokoTuntimaara = tunnit;
        a.kerratKokoJaksoaKohti = kerrat;
        a.kurssinViikkomaara = 1;
        return a;
    };
    std::vector<opetusaine> aineet = alku.aineet;
    aineet.push_back(kurssi(5, "Geo", {1}, 3, 4, 2));
    aineet.push_back(kurssi(6, "Bio", {1, 2}, 9, 0, 0));
    aineet.push_back(kurssi(7, "Art", {2}, 5, 0, 1));
    EXPECT_EQ(luettu.aineet, aineet);
    EXPECT_EQ(luettu.ryh, alku.ryh);
    EXPECT_EQ(luettu.tuntiajat, alku.tuntiajat);
    EXPECT_EQ(luettu.tilat, alku.tilat);
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

// A list an editor saved in UTF-8 is read as UTF-8 with the box unticked,
// and the status line says so; a spreadsheet's "Unicode text" is named as
// UTF-16 with what to do.
TEST_F(ImportCheck, Utf8IsReadAsItselfWithTheBoxUntickedAndUtf16IsNamed)
{
    tuonti* w = avaa();
    ASSERT_FALSE(w->UTF8(0)->isChecked());
    kirjoitaTiedosto(polku("opet.txt"), "Ceglédi Emöke\r");
    avattava = polku("opet.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    EXPECT_EQ(w->kentta(0)->text(), QString::fromUtf8("Ceglédi Emöke"));
    EXPECT_EQ(w->helppi()->text(), "Read as UTF-8: the file is valid UTF-8 text.");
    EXPECT_FALSE(w->UTF8(0)->isChecked());
    valitseKohteet(w, lajiOpettaja, {0});
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(tallennettuna().opet.back().nimi, "Ceglédi Emöke");
    EXPECT_TRUE(viestit.isEmpty());

    // What a spreadsheet writes as "Unicode text": UTF-16 with its mark.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("Ann\tBo\r\n"))
        utf16 += std::string{c, '\0'};
    kirjoitaTiedosto(polku("unicode.txt"), utf16);
    avattava = polku("unicode.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].endsWith("unicode.txt: The file is UTF-16 text, as a spreadsheet saves "
                                    "\"Unicode text\". Save it as UTF-8 text and open it again. "
                                    "Nothing was read."))
        << viestit[0].toStdString();
    EXPECT_EQ(w->tuontiteksti(), "");
}

// A second file of the same columns is mapped as the first was; a file of
// other columns starts with no row chosen, and Import then says that it is
// the mapping that is empty.
TEST_F(ImportCheck, ASecondFileOfTheSameColumnsKeepsTheMappingAndAnEmptyOneIsNamed)
{
    const AppData alku = tallennettuna();
    tuonti* w = avaa();
    kirjoitaTiedosto(polku("a.txt"), "Cy\tCy Cole\tpart time\r");
    kirjoitaTiedosto(polku("b.txt"), "Di\tDi Dunn\tfull time\rEd\tEd Eng\tnights\r");
    kirjoitaTiedosto(polku("c.txt"), "Fay\tFay Fox\r");
    avattava = polku("a.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    valitseKohteet(w, lajiOpettaja, {0, 1, 3}); // name, full name, extra information
    avattava = polku("b.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    EXPECT_EQ(w->kartta(), (Kartta{0, 1, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 2");
    std::vector<resurssi> opet = alku.opet;
    opet.push_back(
        teeResurssi(lajiOpettaja, 10, "Di").apunimella("Di Dunn").kuvauksella("full time"));
    opet.push_back(teeResurssi(lajiOpettaja, 11, "Ed").apunimella("Ed Eng").kuvauksella("nights"));
    EXPECT_EQ(tallennettuna().opet, opet);

    avattava = polku("c.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    EXPECT_EQ(w->kartta(), tyhjaKartta());
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(w->helppi()->text(), "No records to import: no row has a field chosen. Choose in "
                                   "the menu beside a field what it fills.");
    EXPECT_EQ(tallennettuna().opet, opet);
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
    EXPECT_TRUE(viestit.isEmpty());
}

// Adding courses the project has, or the same course twice written with
// other blanks or letter case, would build them twice: the message after
// the import names those lines, and the saved project holds what was added.
TEST_F(ImportCheck, AddNamesTheCoursesTheProjectHasAndRepeatsInOtherCase)
{
    const AppData alku = tallennettuna(); // Maths 7A+7B Ann 6/4, Art Bo 3/3, Music 7B Öz 2/1
    tuonti* w = avaa();
    ASSERT_FALSE(w->uudeksi()->isChecked());
    kirjoitaTiedosto(polku("kurssit.txt"), "maths \t2,1\t3\t6\t4\r"
                                           "Geo  Field\t1\t3\t4\t2\r"
                                           "Music\t2\t5\t3\t1\r"
                                           "geo field\t1\t3\t4\t2\r");
    avattava = polku("kurssit.txt");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    // The kind and the field rows chosen from their pop-ups by hand:
    // name, classes, teacher, periods, blocks.
    valikot::avaaValikko(w->resurssivalinta(0));
    valikot::napsautaRivia(w->resurssivalinta(0), lajiAine);
    const int kohteet[] = {0, 4, 3, 5, 7};
    for (int rivi = 0; rivi < 5; ++rivi) {
        valikot::avaaValikko(w->valintapop(rivi));
        valikot::napsautaRivia(w->valintapop(rivi), kohteet[rivi]);
    }
    ASSERT_EQ(w->kartta(), (Kartta{0, 4, 3, 5, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 4");
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0].toStdString(),
              "Done! Records added: 4\n\n"
              "1 course is in the list more than once: lines 2 and 4.\n"
              "1 course of the list is in the project already: line 1.\n"
              "1 course has periods that its sessions do not divide: line 1. The "
              "builder leaves it out.");
    const AppData luettu = tallennettuna();
    ASSERT_EQ(luettu.aineet.size(), alku.aineet.size() + 4);
    EXPECT_EQ(luettu.aineet[3].nimi, "maths ");
    EXPECT_EQ(luettu.aineet[3].ryhmanID, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(luettu.aineet[5].kokoTuntimaara, 3);
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}
