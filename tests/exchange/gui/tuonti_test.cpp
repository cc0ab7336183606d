// The import and export window: its form, the preview and stepping, the
// target menus, the export rows, the icon buttons, files and the lock.
#include "tuontikiinnike.h"

#include "model/appdata_omistaja.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komennot.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

using ImportWindow = TuontiTesti;

// Drives the window through its own widgets and compares what they then show or write. A test
// opens the window on page 0 (import) or page 1 (export), loads text or picks a kind, sets targets
// or boxes, and presses BevBut buttons. The fixture's avattava and tallennettava supply the paths
// the file dialogs answer, with an empty path meaning cancel, and viestit collects the messages.
// Order matters on the import page: opening a file or choosing a kind resets the row targets, so
// targets are chosen last.
TEST_F(ImportWindow, OpensOnTheImportPageWithNoKindChosenAndNoRowShown)
{
    tuonti* w = avaa();
    EXPECT_EQ(w->windowTitle(), "Import");
    EXPECT_EQ(w->sivu(), 0);
    EXPECT_EQ(w->PagePanel2()->currentIndex(), 0);
    // The content height is 75 plus 30 for each row in use, so no rows give 75, six give 75 + 180
    // = 255 and fifteen give 525. The later tests rely on the same sum.
    EXPECT_EQ(w->sisallonKorkeus(), 75);
    EXPECT_EQ(w->centralWidget()->height(), 75);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(kohteet(w->resurssivalinta(s)),
                  (QStringList{"Teachers", "Classes", "Periods", "Classrooms", "Courses"}));
        EXPECT_EQ(w->resurssivalinta(s)->currentIndex(), -1);
        EXPECT_EQ(w->UTF8(s)->text(), "UTF8");
        EXPECT_FALSE(w->UTF8(s)->isChecked());
    }
    EXPECT_EQ(w->uudeksi()->text(), "New");
    EXPECT_EQ(w->BevBut(0)->toolTip(), "Open");
    EXPECT_EQ(w->BevBut(2)->toolTip(), "Export");
    // Row indexes run from 0 to 14 and an index past the end gives a null pointer, so a caller
    // must stay below kenttarivit or check the result.
    EXPECT_EQ(w->valintapop(15), nullptr);
    EXPECT_EQ(w->BevBut(5), nullptr);
    EXPECT_EQ(w->valintapop(0)->count(), 0);
    EXPECT_EQ(w->vientikruksi(14)->text(), "Export This Item");
    EXPECT_EQ(w->kentta(14)->y(), 470);
    EXPECT_TRUE(nakyvat(w).isEmpty());
    for (QPushButton* b : {w->Bavaa(), w->Btuo(), w->Bvie(), w->BekaTietue(), w->suunta(0)})
        EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(w->BevBut(0)->isVisible());
    EXPECT_FALSE(w->BevBut(2)->isVisible());
    EXPECT_TRUE(laskeKomentotila(w).onSallittu("FileClose"));
}

// The factory can open the window by command name only after the registration call. Each command
// adds another window to avoimet(), newest at the back, which is how the test finds the one it
// just opened.
TEST_F(ImportWindow, ToolsImportAndExportOpenNewWindowsOnTheirPagesAtTheLastPlace)
{
    rekisteroiTuontiIkkuna();
    ASSERT_TRUE(avaaIkkunatehtaalla("ToolsTuonti"));
    ASSERT_TRUE(avaaIkkunatehtaalla("ToolsVienti"));
    ASSERT_EQ(tuonti::avoimet().size(), 2);
    tuonti* vienti = tuonti::avoimet().back();
    EXPECT_EQ(vienti->sivu(), 1);
    EXPECT_EQ(vienti->PagePanel2()->currentIndex(), 1);
    EXPECT_EQ(vienti->windowTitle(), "Export");
    EXPECT_TRUE(vienti->BevBut(2)->isVisible());
    EXPECT_FALSE(vienti->BevBut(0)->isVisible());

    vienti->move(140, 160);
    const QPoint paikka = vienti->pos();
    vienti->close();
    QApplication::processEvents();
    // Closing stores the position in row 5 of the saved window places, with y at index 0. The next
    // window opened takes its place from there, even though it opens on the other page.
    EXPECT_EQ(muokattavaApp().ikkunoidenpaikat[5][0], paikka.y());
    ASSERT_TRUE(avaaIkkunatehtaalla("ToolsTuonti"));
    EXPECT_EQ(tuonti::avoimet().back()->pos(), paikka);
}

TEST_F(ImportWindow, PreviewShowsOneFieldARowAndKeepsRowsTheRecordDoesNotUse)
{
    tuonti* w = avaa();
    std::string pitka;
    for (int i = 1; i <= 20; ++i)
        pitka += (i > 1 ? "\t" : "") + std::to_string(i);
    // Records end at a carriage return and fields at a tab. This text holds five: six fields,
    // three fields, one field with a space inside, an empty record, and one of twenty fields,
    // which is more than the rows can show.
    w->asetaTuontiteksti("a\tb\tc\td\te\tf\r1\t2\t3\rx y\r\r" + pitka + "\r");
    w->naytaTietue(1);
    EXPECT_EQ(nakyvat(w), (QStringList{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(w->sisallonKorkeus(), 255);
    EXPECT_EQ(w->viimeinenIndeksi(), 5);
    valitse(w->resurssivalinta(0), 0);
    // Sets a target on the last row of the six-field record, so that stepping to a shorter record
    // can show that the choice survives.
    valitse(w->valintapop(5), 1);

    // Three fields after six: rows 3 to 5 keep their text, every target stays.
    w->BevBut(4)->click();
    EXPECT_EQ(nakyvat(w), (QStringList{"1", "2", "3", "d", "e", "f"}));
    EXPECT_EQ(w->sisallonKorkeus(), 165);
    // The last index follows the record on show, not the rows still visible: three fields give 2,
    // although six texts are listed above.
    EXPECT_EQ(w->viimeinenIndeksi(), 2);
    EXPECT_EQ(w->valintapop(5)->currentIndex(), 1);
    w->BevBut(4)->click();
    EXPECT_EQ(w->kentta(0)->text(), "x y");
    EXPECT_EQ(w->sisallonKorkeus(), 105);
    EXPECT_EQ(w->viimeinenIndeksi(), 0);
    w->naytaTietue(5);
    EXPECT_EQ(nakyvat(w).size(), 15);
    EXPECT_EQ(nakyvat(w).back(), "15");
    EXPECT_EQ(w->sisallonKorkeus(), 525);
    // Twenty fields are cut to the fifteen rows, so the last index stops at 14 and fields 16 to 20
    // are not shown.
    EXPECT_EQ(w->viimeinenIndeksi(), 14);

    // Back to record 0 (the empty one), then no further; forward goes on counting.
    for (int i = 0; i < 6; ++i)
        w->BevBut(3)->click();
    EXPECT_EQ(w->menossa(), 0);
    EXPECT_EQ(w->kentta(0)->text(), "");
    // Going forward has no such stop: the text has five records, yet stepping from 40 gives 41.
    w->naytaTietue(40);
    w->BevBut(4)->click();
    EXPECT_EQ(w->menossa(), 41);
}

// A target may belong to one row of the record on show. When a second row picks it, the newcomer
// falls back to no choice (-1) and the first row keeps it.
TEST_F(ImportWindow, TargetMenusHoldTheKindsListAndARepeatedTargetGivesWay)
{
    tuonti* w = avaa();
    w->asetaTuontiteksti("a\tb\tc\r");
    w->naytaTietue(1);
    valitse(w->resurssivalinta(0), 4);
    for (int i = 0; i < kenttarivit; ++i) {
        // Courses have nine targets, and the entry that deselects a row comes last, at index 9.
        // Picking that entry leaves the menu at -1, not at 9.
        ASSERT_EQ(w->valintapop(i)->count(), 10) << i;
        EXPECT_EQ(w->valintapop(i)->currentIndex(), -1) << i;
    }
    EXPECT_EQ(w->valintapop(14)->itemText(2), "Classroom ID #:");
    valitse(w->valintapop(0), 0);
    valitse(w->valintapop(2), 0);
    EXPECT_EQ(w->valintapop(2)->currentIndex(), -1);
    EXPECT_EQ(w->valintapop(0)->currentIndex(), 0);
    valitse(w->valintapop(1), 9); // "Item will not be selected"
    EXPECT_EQ(w->valintapop(1)->currentIndex(), -1);
    // A row past the record on show is no other row: row 1 may take its target.
    valitse(w->valintapop(9), 1);
    valitse(w->valintapop(1), 1);
    EXPECT_EQ(w->valintapop(1)->currentIndex(), 1);
    EXPECT_EQ(w->valintapop(9)->currentIndex(), 1);

    w->helppi()->setText("Done!");
    // Changing the kind refills every menu, drops the targets, even on row 9 beyond the record,
    // and clears the help text. The loaded record itself stays on show.
    valitse(w->resurssivalinta(0), 1);
    EXPECT_EQ(w->valintapop(3)->count(), 5);
    EXPECT_EQ(w->valintapop(0)->currentIndex(), -1);
    EXPECT_EQ(w->valintapop(9)->currentIndex(), -1);
    EXPECT_TRUE(w->helppi()->text().isEmpty());
    EXPECT_EQ(nakyvat(w), (QStringList{"a", "b", "c"}));
}

TEST_F(ImportWindow, ExportPageShowsEachObjectWithItsCaptionsAndStepsRound)
{
    // Emptied so that the Periods kind, chosen at the end, has no object to show.
    muokattavaApp().tuntiajat.clear();
    tuonti* w = avaa(1);
    valitse(w->resurssivalinta(1), 4);
    EXPECT_EQ(nakyvat(w).size(), 9);
    EXPECT_EQ(w->kentta(0)->text(), "Maths [Display Name:]");
    EXPECT_EQ(w->kentta(4)->text(), "1, 2 [Classes or Groups:]");
    EXPECT_EQ(w->sisallonKorkeus(), 345);
    w->vientikruksi(0)->setChecked(true);
    w->BevBut(4)->click();
    // A field without a value still gets its row: the text is an empty value, a space and the
    // caption in brackets.
    EXPECT_EQ(w->kentta(4)->text(), " [Classes or Groups:]");
    EXPECT_FALSE(w->vientikruksi(0)->isChecked()); // every step clears the boxes
    w->BevBut(4)->click();
    // The third step from object 0 passes the last of the three courses and lands on 0 again.
    // Stepping back does not wrap: at 0 it stays at 0.
    w->BevBut(4)->click();
    EXPECT_EQ(w->menossa(), 0); // past the last object: the first
    w->BevBut(3)->click();
    EXPECT_EQ(w->menossa(), 0);

    valitse(w->resurssivalinta(1), 1);
    EXPECT_EQ(nakyvat(w), (QStringList{"7A [Display Name:]", "Class 7A [Full Name:]",
                                       " [Extra information:]", "20 [Size:]"}));
    valitse(w->resurssivalinta(1), 2); // no periods: nothing shown, height kept
    EXPECT_TRUE(nakyvat(w).isEmpty());
    // 195 is 75 + 4 * 30, the height left by the four class rows chosen just before.
    EXPECT_EQ(w->sisallonKorkeus(), 195);
}

TEST_F(ImportWindow, SavingWritesTheTickedFieldsAndOnlyAWrittenFileSaysDone)
{
    tuonti* w = avaa(1);
    tallennettava = polku("opet.txt");
    w->BevBut(2)->click(); // no kind: no dialog, no file
    EXPECT_EQ(dialogeja, 0);
    EXPECT_FALSE(QFile::exists(tallennettava));
    EXPECT_TRUE(w->helppi()->text().isEmpty());

    valitse(w->resurssivalinta(1), 0);
    w->vientikruksi(0)->setChecked(true);
    w->vientikruksi(2)->setChecked(true);
    w->UTF8(1)->setChecked(true);
    w->BevBut(2)->click();
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows, and the A of Ann would become part of \xBF. Only fields 0 and 2 are ticked, so
    // each record has one tab, which is written even when the second field is empty, as in the
    // last record.
    EXPECT_EQ(lueTiedosto(tallennettava), "\xEF\xBB\xBF"
                                          "Ann\tpart time\rBo\troom A  B\rÖz\t\r");
    EXPECT_EQ(w->helppi()->text(), "Done!");

    tallennettava.clear(); // cancelled
    w->BevBut(2)->click();
    EXPECT_TRUE(w->helppi()->text().isEmpty());
    tallennettava = polku("puuttuu/opet.txt");
    w->BevBut(2)->click();
    // One message in all, so the cancelled dialog before it reported nothing. The failed write
    // names its path first and leaves no "Done!" behind.
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].startsWith(tallennettava + ": ")) << viestit[0].toStdString();
    EXPECT_TRUE(w->helppi()->text().isEmpty());
}

TEST_F(ImportWindow, OpeningReadsWithTheChosenEncodingAndAFailedReadEmptiesThePreview)
{
    tuonti* w = avaa();
    // The first three bytes are the UTF-8 byte order mark, and 0x85 is Ö in MacRoman but cannot
    // start a character in UTF-8. One file therefore tests both settings of the box.
    kirjoitaTiedosto(polku("a.txt"), "\xEF\xBB\xBF\x85z\tx\r\n");
    avattava = polku("a.txt");
    w->BevBut(0)->click(); // MacRoman: the mark's bytes are characters
    EXPECT_EQ(w->kentta(0)->text(), QString::fromUtf8("ÔªøÖz"));
    w->UTF8(0)->setChecked(true);
    valitse(w->resurssivalinta(0), 0);
    valitse(w->valintapop(1), 0);
    w->BevBut(0)->click(); // 0x85 is no UTF-8: refused, the text read before goes
    ASSERT_EQ(viestit.size(), 1);
    // The byte position counts from 1 and includes the mark: EF, BB and BF are bytes 1 to 3, so
    // 0x85 is byte 4.
    EXPECT_TRUE(viestit[0].endsWith("a.txt: The file is not valid UTF-8 (byte 4). Untick UTF8 to "
                                    "read it as MacRoman. Nothing was read."))
        << viestit[0].toStdString();
    EXPECT_EQ(w->tuontiteksti(), "");
    EXPECT_EQ(nakyvat(w), QStringList{""});
    EXPECT_EQ(w->valintapop(1)->currentIndex(), -1);

    kirjoitaTiedosto(polku("a.txt"), "\xEF\xBB\xBF\xC3\x96z\tx\r\n");
    w->BevBut(0)->click();
    // Read as UTF-8, the mark is dropped from the text, while the line end is kept as it stood in
    // the file.
    EXPECT_EQ(w->tuontiteksti(), "\xC3\x96z\tx\r\n");
    EXPECT_EQ(w->valintapop(1)->currentIndex(), -1); // opening clears the targets
    EXPECT_TRUE(w->valintapop(1)->isVisible());

    avattava = polku("puuttuu.txt"); // a file that cannot be read: the text goes
    w->BevBut(0)->click();
    EXPECT_EQ(viestit.size(), 2);
    EXPECT_EQ(w->tuontiteksti(), "");
    EXPECT_EQ(nakyvat(w), QStringList{""});

    avattava = polku("a.txt");
    w->BevBut(0)->click();
    ASSERT_EQ(w->tuontiteksti(), "\xC3\x96z\tx\r\n");
    avattava.clear(); // cancelled: the text goes
    w->BevBut(0)->click();
    EXPECT_EQ(w->tuontiteksti(), "");
    EXPECT_EQ(nakyvat(w), QStringList{""});
}

TEST_F(ImportWindow, ADesktopTextDocumentGoesToAnOpenWindowsImportPage)
{
    rekisteroiTuontiIkkuna();
    tuonti* w = avaa(1);
    // Sets the title explicitly, so that the check for "Import" below can pass only if taking the
    // document changes it.
    w->setWindowTitle("Export");
    kirjoitaTiedosto(polku("lista.txt"), "R\x9Am\tx\r"); // MacRoman, as the box starts
    EXPECT_TRUE(avaaTekstiDokumentti(polku("lista.txt")));
    EXPECT_EQ(tuonti::avoimet().size(), 1);
    EXPECT_EQ(w->sivu(), 0);
    EXPECT_EQ(w->windowTitle(), "Import");
    EXPECT_EQ(nakyvat(w), (QStringList{QString::fromUtf8("Röm"), "x"}));
}

namespace
{
// Qt hands a drop only to the target of a running drag; the test hands it
// straight to the window's handler.
class Pudotettava : public tuonti
{
  public:
    // dropEvent is a protected handler, which the subclass can call. The mime data and the event
    // live on the stack, so the handler must be done with them before this returns.
    void pudota(const QStringList& polut)
    {
        QMimeData data;
        QList<QUrl> urlit;
        for (const QString& p : polut)
            urlit << QUrl::fromLocalFile(p);
        data.setUrls(urlit);
        QDropEvent e(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&e);
    }
};
} // namespace

TEST_F(ImportWindow, ADroppedTextFileIsReadOnTheImportPageOnly)
{
    kirjoitaTiedosto(polku("a.txt"), "eka\rtoka\r");
    kirjoitaTiedosto(polku("b.txt"), "b\r");
    auto* w = new Pudotettava;
    w->show();
    w->asetaSivu(1);
    // On the export page a drop must leave the import text alone.
    w->pudota({polku("a.txt")});
    EXPECT_EQ(w->tuontiteksti(), "");
    w->asetaSivu(0);
    w->pudota({polku("a.ljpr")}); // not a text file
    EXPECT_EQ(w->tuontiteksti(), "");
    w->pudota({polku("a.txt"), polku("b.txt")}); // only the first file of a drag
    EXPECT_EQ(w->tuontiteksti(), "eka\rtoka\r");
    EXPECT_EQ(nakyvat(w), QStringList{"eka"});
}

TEST_F(ImportWindow, APanelsLockWhileABuildRunsButStepsStay)
{
    tuonti* w = avaa();
    // The build state belongs to the shared document instance, not to the window, so the test must
    // switch it off again before it ends.
    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    EXPECT_FALSE(w->PagePanel1()->isEnabled());
    EXPECT_FALSE(w->PagePanel2()->isEnabled());
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    EXPECT_TRUE(w->BevBut(4)->isEnabled());
    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(w->BevBut(1)->isEnabled());
}
