// The course editor window: its form, the list and the fields, the pickers,
// the icon buttons, the undo, the editing lock, the splitter and the size.
#include "ainesyottokiinnike.h"

#include "model/appdata_omistaja.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komennot.h"
#include "shell/komentonimet.h"
#include "texts/tk_kielet.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace
{

// Maths: 6 periods in 3 blocks in one week for both classes in the Lab.
class Kurssit : public AineTesti
{
  protected:
    // Builds on the base class's school. Music gets id 7 although it stands in row 2, so a test
    // that mixes up rows and ids fails. The 6 periods in 3 blocks give 2 at a time, which
    // tuntiaKerrallaan also holds until a store resets it.
    void SetUp() override
    {
        AineTesti::SetUp();
        opetusaine& m = muokattavaApp().aineet[0];
        m.ryhmanID = {1, 2};
        m.kokoTuntimaara = 6;
        m.kurssinViikkomaara = 1;
        m.kerratKokoJaksoaKohti = 3;
        m.tuntiaKerrallaan = 2;
        muokattavaApp().aineet[1].apunimi = "Art history";
        muokattavaApp().aineet[2].idnro = 7;
    }
    // Reads the ten fields in index order, the hidden ones (4, 7 and 8) included, so a comparison
    // also covers values the user doesn't see.
    static QStringList kentat(const ainesyotto* w)
    {
        QStringList t;
        for (int i = 0; i < 10; ++i)
            t << w->askentta(i)->text();
        return t;
    }
};

} // namespace

using CourseEditorWindow = Kurssit;

TEST_F(CourseEditorWindow, OpensEmptyWithTheCoursesListedAndThePickersFilled)
{
    // An ampersand in a menu text normally marks a shortcut letter and isn't shown. The name must
    // come out of the pickers whole.
    muokattavaApp().opet[1].nimi = "R&D";
    ainesyotto* w = avaaKurssit();
    EXPECT_EQ(w->windowTitle(), "Edit Courses");
    EXPECT_EQ(w->GBox(0)->title(), "Course Information");
    EXPECT_EQ(w->kirjatut(0)->headerItem()->text(0), "Courses");
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Maths", "Art", "Music"}));
    // Column 2 holds each course's row and column 3 its id. They part at Music, with row 2 and id
    // 7.
    EXPECT_EQ(rivit(w->kirjatut(0), 2), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(rivit(w->kirjatut(0), 3), (QStringList{"1", "2", "7"}));
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);

    // The number of weeks is hidden but starts at 1, so a new course has a usable value without
    // the user entering one.
    EXPECT_EQ(kentat(w), (QStringList{"", "", "", "", "", "", "", "1", "", ""}));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w->idnumerot(i)->text(), QString("[%1]").arg(i));
        EXPECT_TRUE(w->idnumerot(i)->isHidden());
        const bool rivi = i != 4 && i != 7 && i != 8;
        EXPECT_EQ(w->askentta(i)->isHidden(), !rivi) << i;
        EXPECT_EQ(w->StaticTeksti(i)->isHidden(), !rivi) << i;
        EXPECT_EQ(w->PopVali(i)->isHidden(), i != 2 && i != 3 && i != 5 && i != 9) << i;
        EXPECT_EQ(w->askentta(i)->isReadOnly(), (i >= 2 && i <= 5) || i == 9) << i;
    }
    EXPECT_EQ(w->StaticTeksti(6)->text(), "How Many Periods in a Week:");
    // An empty name is marked in red and an empty classroom in blue, while the second name may be
    // left out and stays black.
    EXPECT_EQ(vari(w->StaticTeksti(0)), QColor(190, 0, 0));
    EXPECT_EQ(vari(w->StaticTeksti(5)), QColor(0, 0, 190));
    EXPECT_EQ(vari(w->StaticTeksti(1)), QColor(0, 0, 0));
    EXPECT_EQ(w->maaratieto()->text(), "0/0");
    EXPECT_FALSE(w->BevBut(0)->isEnabled());
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    EXPECT_TRUE(w->BevBut(2)->isEnabled());
    EXPECT_EQ(w->BevBut(1)->toolTip(), "Clear");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->Painike(i)->isHidden());

    // The list ends with a divider and the row that clears the field. Those two have no ids, so
    // the id store read below has three entries for five rows.
    const QStringList opettajat = {"Ann", "R&D", "Cy", "-", tyhjenna()};
    EXPECT_EQ(valikko(w, 3), opettajat);
    EXPECT_EQ(valikko(w, 4), opettajat);
    // The store runs in step with the picker's rows: row 2 is Cy, whose id is 5.
    EXPECT_EQ(w->pop3idVarasto(), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(valikko(w, 2), (QStringList{"7A", "7B", "-", tyhjenna()}));
    EXPECT_EQ(valikko(w, 9), (QStringList{"1", tyhjenna()}));
    EXPECT_TRUE(laskeKomentotila(w).onSallittu(komento::FileClose));
    EXPECT_FALSE(laskeKomentotila(w).onSallittu(komento::EditUndo));

    // No classroom in the project: its picker offers nothing at all.
    muokattavaApp().tilat.clear();
    // A second window is opened because the first has already filled its pickers with the
    // classroom that was there.
    ainesyotto* toinen = avaaKurssit();
    EXPECT_TRUE(valikko(toinen, 5).isEmpty());
    EXPECT_TRUE(toinen->pop5idVarasto().empty());

    rekisteroiAineIkkuna();
    EXPECT_TRUE(avaaIkkunatehtaalla(komento::ExtraAineSyotto));
    // The two windows opened above and the one from the factory make three; opening another
    // doesn't replace those there.
    EXPECT_EQ(ainesyotto::avoimet().size(), 3);
}

// Classes, Teacher, Classroom and Times of teaching come from their pickers
// alone: keys typed into them change neither the field nor the course, and
// they stand on the window's ground where a field that takes typing is white.
TEST_F(CourseEditorWindow, FieldsChosenFromPickersTakeNoTypingAndLookSo)
{
    ainesyotto* w = avaaKurssit();
    w->show();
    valitseKurssi(w, 0);
    // A copy, not a reference: the record it is compared with at the end is the live one.
    const opetusaine ennen = muokattavaApp().aineet[0];
    // The ground a little inside the right end of the frame, past any text.
    auto pohja = [](QWidget* e) {
        return e->grab().toImage().pixelColor(e->width() - 4, e->height() / 2);
    };
    const std::pair<int, QString> kentat[] = {{2, "7A 7B"}, {3, "Ann"}, {5, "Lab"}, {9, "3"}};
    for (const auto& [i, teksti] : kentat) {
        SCOPED_TRACE(i);
        ASSERT_EQ(w->askentta(i)->text(), teksti);
        kirjoita(w->askentta(i), "2", false);
        // Leaving the field is what would store an edit, so Tab gives a wrongly accepted key its
        // chance to reach the course.
        QTest::keyClick(w->askentta(i), Qt::Key_Tab);
        // Going to another course and back fills the fields from the record again. Text changed
        // only on screen would vanish and a stored change would show, so the check below covers
        // the record as well.
        valitseKurssi(w, 1);
        valitseKurssi(w, 0);
        EXPECT_EQ(w->askentta(i)->text(), teksti);
        EXPECT_EQ(pohja(w->askentta(i)), w->palette().color(QPalette::Window));
        EXPECT_NE(pohja(w->askentta(i)), pohja(w->askentta(6)));
    }
    const opetusaine& nyt = muokattavaApp().aineet[0];
    EXPECT_EQ(nyt.ryhmanID, ennen.ryhmanID);
    EXPECT_EQ(nyt.opettajanID, ennen.opettajanID);
    EXPECT_EQ(nyt.erityistilaID, ennen.erityistilaID);
    EXPECT_EQ(nyt.kerratKokoJaksoaKohti, 3);
}

TEST_F(CourseEditorWindow, ChoosingACourseShowsItAndLeavingAnEditedFieldStoresIt)
{
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    EXPECT_EQ(kentat(w), (QStringList{"Maths", "", "7A 7B", "Ann", "", "Lab", "6", "1", "0", "3"}));
    EXPECT_EQ(w->idnumerot(0)->text(), "1");
    // The ids behind a field are joined with a bar, in the same order as the names in the field.
    EXPECT_EQ(w->idnumerot(2)->text(), "1|2");
    // The two notes are 6 periods / 3 blocks = 2 periods at a time, and 3 blocks / 1 week = 3
    // times a week.
    EXPECT_EQ(w->pituustieto(0)->text(), "2");
    EXPECT_EQ(w->pituustieto(1)->text(), "3");
    // Both classes together have 38 pupils and the Lab seats 30. More pupils than seats turns the
    // note red.
    EXPECT_EQ(w->maaratieto()->text(), "38/30");
    EXPECT_EQ(vari(w->maaratieto()), QColor(180, 0, 0));
    EXPECT_EQ(vari(w->StaticTeksti(5)), QColor(0, 0, 0));
    // The picker offers a block for each period or one block a week. The 3 blocks this course has
    // now are shown in the field but aren't among the choices.
    EXPECT_EQ(valikko(w, 9), (QStringList{"6", "1", tyhjenna()}));
    EXPECT_TRUE(w->BevBut(0)->isEnabled());
    EXPECT_TRUE(w->BevBut(1)->isEnabled());

    // Passing through the fields changes nothing.
    muokattavaApp().tietojamuutettuPR = false;
    fokus(w->askentta(1));
    fokus(w->askentta(6));
    fokus(w->kirjatut(0));
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
    // This also shows that no store took place, since a store would have set the value to 0.
    EXPECT_EQ(muokattavaApp().aineet[0].tuntiaKerrallaan, 2);

    kirjoita(w->askentta(1), "Mathematics");
    fokus(w->kirjatut(0));
    EXPECT_EQ(muokattavaApp().aineet[0].apunimi, "Mathematics");
    EXPECT_EQ(muokattavaApp().aineet[0].tuntiaKerrallaan, 0); // a store rebuilds the whole record
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);

    kirjoita(w->askentta(6), "4x"); // a number field takes digits only
    EXPECT_EQ(w->askentta(6)->text(), "4");
    // The choices follow the typed number at once, before the field is left and the course has
    // changed.
    EXPECT_EQ(valikko(w, 9), (QStringList{"4", "1", tyhjenna()}));
    kirjoita(w->askentta(0), "Algebra");
    // Moving on to the text box stores the name. The 4 was stored earlier, when typing in the name
    // field took the focus from the periods.
    fokus(w->askenttaA());
    EXPECT_EQ(muokattavaApp().aineet[0].kokoTuntimaara, 4);
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Algebra", "Art", "Music"}));
    EXPECT_EQ(valittu(w->kirjatut(0)), 0);
    EXPECT_EQ(w->askentta(6)->text(), "4");
    // 4 periods in the course's 3 blocks come to 1.33 each; the note shows the uneven share
    // instead of rounding it to a whole period.
    EXPECT_EQ(w->pituustieto(0)->text(), "1.33");

    // An edit left by clicking another course belongs to the one it was
    // typed for.
    kirjoita(w->askenttaA(), "MA1");
    // The store has to come before the window switches to the new course. The other way round, MA1
    // would land in Music.
    valitseKurssi(w, 2);
    EXPECT_EQ(muokattavaApp().aineet[0].opsTieto, "MA1");
    EXPECT_EQ(muokattavaApp().aineet[2].opsTieto, "");
    EXPECT_EQ(w->askentta(0)->text(), "Music");
    EXPECT_TRUE(w->askenttaA()->toPlainText().isEmpty());
    EXPECT_EQ(w->idnumerot(0)->text(), "7");
}

TEST_F(CourseEditorWindow, PicksAreStoredAtOnceAndTheLastRowClearsByItsPlace)
{
    muokattavaApp().opet[2].nimi = "Clear the Field"; // Cy, id 5
    // The new classroom stands in row 1 of its picker but has id 4, so the pick below must go
    // through the id store.
    muokattavaApp().tilat.push_back(teeResurssi(lajiTila, 4, "Hall"));
    muokattavaApp().tilat.back().maaraResurssi = 60;
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 1); // Art: 7B, Ann, no classroom
    EXPECT_EQ(vari(w->StaticTeksti(5)), QColor(0, 0, 190));
    poimi(w, 2, 0);
    // A class picked is added after those already chosen, so 7B keeps its place and the ids are
    // stored as 2, 1.
    EXPECT_EQ(w->askentta(2)->text(), "7B, 7A");
    EXPECT_EQ(w->idnumerot(2)->text(), "2|1");
    EXPECT_EQ(muokattavaApp().aineet[1].ryhmanID, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(w->maaratieto()->text(), "38/0");
    poimi(w, 5, 1);
    EXPECT_EQ(muokattavaApp().aineet[1].erityistilaID, 4);
    // The Hall has room for 60, so the same 38 pupils now fit and the note is black.
    EXPECT_EQ(w->maaratieto()->text(), "38/60");
    EXPECT_EQ(vari(w->maaratieto()), QColor(0, 0, 0));

    poimi(w, 3, 2); // the teacher named like the last row is a teacher
    EXPECT_EQ(muokattavaApp().aineet[1].opettajanID, 5);
    EXPECT_EQ(w->askentta(3)->text(), "Clear the Field");
    // Rows 0 to 2 are the teachers and row 3 the divider, so row 4 clears. It is known by its
    // place, since a teacher here bears the very same text.
    poimi(w, 3, 4);
    EXPECT_EQ(muokattavaApp().aineet[1].opettajanID, 0);
    EXPECT_EQ(w->idnumerot(3)->text(), "[3]");
    EXPECT_EQ(vari(w->StaticTeksti(3)), QColor(190, 0, 0));
    // With two classes the divider is row 2 and the clearing row is 3. It takes away both classes
    // at once.
    poimi(w, 2, 3);
    EXPECT_TRUE(muokattavaApp().aineet[1].ryhmanID.empty());
    EXPECT_TRUE(w->askentta(2)->text().isEmpty());

    kirjoita(w->askentta(6), "4");
    EXPECT_EQ(valikko(w, 9), (QStringList{"4", "2", tyhjenna()}));
    poimi(w, 9, 1); // as many blocks as weeks: double periods
    // The 4 was typed but not stored by a check of its own. The pick must store it with the
    // blocks, not save the course with its old number of periods.
    EXPECT_EQ(muokattavaApp().aineet[1].kokoTuntimaara, 4);
    EXPECT_EQ(muokattavaApp().aineet[1].kerratKokoJaksoaKohti, 2);
    EXPECT_EQ(w->askentta(9)->text(), "2");
    EXPECT_EQ(w->pituustieto(0)->text(), "2");
    EXPECT_EQ(w->pituustieto(1)->text(), "1");
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Maths", "Art", "Music"}));

    // With no course shown a pick only fills the fields.
    w->BevBut(2)->click();
    // The fields now belong to no course. Comparing the whole list shows that the pick doesn't
    // slip into Art, which was on view just before.
    const std::vector<opetusaine> ennen = muokattavaApp().aineet;
    poimi(w, 3, 0);
    EXPECT_EQ(w->askentta(3)->text(), "Ann");
    EXPECT_EQ(w->idnumerot(3)->text(), "1");
    EXPECT_EQ(muokattavaApp().aineet, ennen);
}

TEST_F(CourseEditorWindow, AddDeleteAndEmptyTheFields)
{
    ainesyotto* w = avaaKurssit();
    kirjoita(w->askentta(0), "Drama");
    // A name is enough to open Add; classes, teacher and periods may still be missing.
    EXPECT_TRUE(w->BevBut(0)->isEnabled());
    EXPECT_EQ(vari(w->StaticTeksti(0)), QColor(0, 0, 0));
    poimi(w, 2, 0);
    kirjoita(w->askentta(6), "2");
    muokattavaApp().tietojamuutettuPR = false;
    w->BevBut(0)->click();
    ASSERT_EQ(muokattavaApp().aineet.size(), 4u);
    const opetusaine& uusi = muokattavaApp().aineet.back();
    EXPECT_EQ(uusi.nimi, "Drama");
    // The new id is one above the highest in use, 7, not the number of courses.
    EXPECT_EQ(uusi.idnro, 8);
    EXPECT_EQ(uusi.ryhmanID, (std::vector<int32_t>{1}));
    EXPECT_EQ(uusi.kokoTuntimaara, 2);
    EXPECT_EQ(uusi.kurssinViikkomaara, 1);
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    // Adding a course makes no lesson parts, so the three from the test school are still all there
    // are.
    EXPECT_EQ(muokattavaApp().osut.size(), 3u);
    // Empty for the next course.
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);
    EXPECT_EQ(w->askentta(0)->text(), "");
    EXPECT_EQ(w->askentta(7)->text(), "1");
    // The brackets are back, so no class id from Drama is left behind for the next course.
    EXPECT_EQ(w->idnumerot(2)->text(), "[2]");
    EXPECT_FALSE(w->BevBut(0)->isEnabled());

    // With a course shown, Add makes a copy with an id of its own and shows it.
    valitseKurssi(w, 3);
    w->BevBut(0)->click();
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Maths", "Art", "Music", "Drama", "Drama"}));
    EXPECT_EQ(valittu(w->kirjatut(0)), 4);
    // The copy gets the next id, 9, and is selected in place of the original, so edits that follow
    // go to the copy.
    EXPECT_EQ(w->idnumerot(0)->text(), "9");
    EXPECT_TRUE(w->BevBut(1)->isEnabled());

    valitseKurssi(w, 1);
    w->BevBut(1)->click();
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Maths", "Music", "Drama", "Drama"}));
    EXPECT_EQ(muokattavaApp().osut.size(), 3u); // none was Art's
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);
    EXPECT_EQ(w->askentta(0)->text(), "");
    EXPECT_FALSE(w->BevBut(1)->isEnabled());

    // Empty Fields: the course keeps its data, and an edit in progress
    // reaches it first.
    valitseKurssi(w, 0);
    kirjoita(w->askentta(1), "Algebra I");
    // A click from code needn't move the focus first, so the button has to store the edit itself
    // before it empties the fields.
    w->BevBut(2)->click();
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);
    EXPECT_EQ(w->askentta(0)->text(), "");
    EXPECT_EQ(muokattavaApp().aineet[0].nimi, "Maths");
    EXPECT_EQ(muokattavaApp().aineet[0].apunimi, "Algebra I");
}

TEST_F(CourseEditorWindow, UndoTakesBackTheLastFieldEditAndBringsItAgain)
{
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    kirjoita(w->askentta(0), "Algebra");
    fokus(w->kirjatut(0));
    ASSERT_EQ(muokattavaApp().aineet[0].nimi, "Algebra");
    EXPECT_TRUE(laskeKomentotila(w).onSallittu(komento::EditUndo));
    // A single step is remembered and the undo swaps it: the first call brings back Maths, the
    // second Algebra. Record, field and list row must change together.
    for (const char* nimi : {"Maths", "Algebra"}) {
        EXPECT_TRUE(suoritaKomento(komento::EditUndo, w));
        EXPECT_EQ(muokattavaApp().aineet[0].nimi, nimi);
        EXPECT_EQ(w->askentta(0)->text(), nimi);
        EXPECT_EQ(rivit(w->kirjatut(0)).front(), nimi);
    }

    // A teacher chosen, taken back and chosen again.
    poimi(w, 3, 1);
    ASSERT_EQ(muokattavaApp().aineet[0].opettajanID, 2);
    // A pick is one step as well. The undo takes the id from 2 back to 1, and the next one returns
    // it to 2.
    for (int32_t id : {1, 2}) {
        w->_EditUndo_Action();
        EXPECT_EQ(muokattavaApp().aineet[0].opettajanID, id);
        EXPECT_EQ(w->askentta(3)->text(), id == 1 ? "Ann" : "Bo");
    }

    // Typed in one field then another: only the last is taken back.
    kirjoita(w->askentta(1), "x");
    kirjoita(w->askentta(6), "9");
    fokus(w->kirjatut(0));
    w->_EditUndo_Action();
    // Starting on the periods field stored the x and then became the latest edit. The undo returns
    // 9 to 6 and leaves the x alone.
    EXPECT_EQ(muokattavaApp().aineet[0].kokoTuntimaara, 6);
    EXPECT_EQ(muokattavaApp().aineet[0].apunimi, "x");
    EXPECT_EQ(valikko(w, 9), (QStringList{"6", "1", tyhjenna()}));

    // The record names its course, not its row: a delete elsewhere moves
    // Music up, and the undo still reaches Music.
    valitseKurssi(w, 2);
    kirjoita(w->askentta(1), "Choir");
    fokus(w->kirjatut(0));
    // The arguments are the course's id and its row: id 1 in row 0 is Maths. Art moves to row 0
    // and Music from 2 to 1, so an undo that went by the old row would miss Music.
    ASSERT_TRUE(Projektidokumentti::instanssi().poistaAine(1, 0, nullptr));
    w->_EditUndo_Action();
    EXPECT_EQ(muokattavaApp().aineet[1].nimi, "Music");
    EXPECT_EQ(muokattavaApp().aineet[1].apunimi, "");
    EXPECT_EQ(muokattavaApp().aineet[0].apunimi, "Art history");
    EXPECT_EQ(valittu(w->kirjatut(0)), 1);
}

TEST_F(CourseEditorWindow, WhileABuildRunsTheFieldsListAddAndDeleteWait)
{
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    auto& d = Projektidokumentti::instanssi();
    d.asetaLaadinta(true, nullptr);
    EXPECT_FALSE(w->GBox(0)->isEnabled());
    EXPECT_FALSE(w->kirjatut(0)->isEnabled());
    EXPECT_FALSE(w->BevBut(0)->isEnabled());
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    // Emptying the fields stays open during a build.
    EXPECT_TRUE(w->BevBut(2)->isEnabled());
    const std::vector<opetusaine> ennen = muokattavaApp().aineet;
    // The action is called directly, past the greyed-out buttons. It has to refuse by itself, and
    // with Maths on view there is a course both to copy and to delete.
    w->BevBut_Action(w->BevBut(0));
    w->BevBut_Action(w->BevBut(1));
    EXPECT_EQ(muokattavaApp().aineet, ennen);
    EXPECT_EQ(muokattavaApp().osut.size(), 3u);

    d.asetaLaadinta(false, nullptr);
    EXPECT_TRUE(w->GBox(0)->isEnabled());
    EXPECT_TRUE(w->kirjatut(0)->isEnabled());
    EXPECT_TRUE(w->BevBut(0)->isEnabled());
    EXPECT_TRUE(w->BevBut(1)->isEnabled());
}

TEST_F(CourseEditorWindow, PickersAndFieldsFollowTheResources)
{
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    auto& d = Projektidokumentti::instanssi();
    // The highest teacher id is 5, so the new teacher gets 6. The open window has to take her into
    // the picker and the id store without being opened again.
    ASSERT_EQ(d.lisaaResurssi(lajiOpettaja, teeResurssi(0, 0, "Dee"), nullptr), 6);
    EXPECT_EQ(valikko(w, 3), (QStringList{"Ann", "Bo", "Cy", "Dee", "-", tyhjenna()}));
    EXPECT_EQ(w->pop3idVarasto(), (std::vector<int32_t>{1, 2, 5, 6}));
    ASSERT_TRUE(d.paivitaResurssi(lajiRyhma, 1, 0, teeResurssi(0, 0, "7Z").koolla(20), nullptr));
    EXPECT_EQ(w->askentta(2)->text(), "7Z 7B");
    ASSERT_TRUE(d.poistaResurssi(lajiOpettaja, 1, 0, nullptr));
    EXPECT_EQ(valikko(w, 3), (QStringList{"Bo", "Cy", "Dee", "-", tyhjenna()}));
    // Deleting Ann also takes her from the course on view, so its teacher field empties while the
    // course itself stays selected.
    EXPECT_EQ(w->askentta(3)->text(), "");
    EXPECT_EQ(w->idnumerot(0)->text(), "1");

    // A new course being put together loses a classroom deleted meanwhile.
    w->BevBut(2)->click();
    kirjoita(w->askentta(0), "Drama");
    poimi(w, 5, 0);
    poimi(w, 2, 1);
    ASSERT_TRUE(d.poistaResurssi(lajiTila, 1, 0, nullptr));
    // The Lab was the only classroom, so the picker is left with nothing, not even the clearing
    // row.
    EXPECT_TRUE(valikko(w, 5).isEmpty());
    EXPECT_EQ(w->askentta(5)->text(), "");
    // Only the deleted classroom is dropped from the unfinished course. Reloading all the fields
    // would lose the name and the class, which exist nowhere else yet.
    EXPECT_EQ(w->askentta(0)->text(), "Drama");
    EXPECT_EQ(w->askentta(2)->text(), "7B");
    w->BevBut(0)->click();
    EXPECT_EQ(muokattavaApp().aineet.back().erityistilaID, 0);
    EXPECT_EQ(muokattavaApp().aineet.back().ryhmanID, (std::vector<int32_t>{2}));
}

TEST_F(CourseEditorWindow, KeepsItsSplitterAndSizeForTheNextEditorOfTheRun)
{
    ainesyotto* w = avaaKurssit();
    EXPECT_EQ(w->centralWidget()->size(), QSize(650, 460));
    EXPECT_EQ(w->jakaja()->x(), 202);
    // The user drags the splitter by dx and lets go where the pointer is.
    auto veda = [&](int dx) {
        windowSplitter* j = w->jakaja();
        // A release names the left button as the one that changed but lists none as still held, as
        // a real mouse does. Local and screen positions are worked out for the same point.
        auto hiiri = [&](QEvent::Type t, QPoint p) {
            QMouseEvent e(t, QPointF(p), j->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(j, &e);
        };
        // The point is fixed in screen coordinates before the drag, because the splitter moves
        // under the pointer and a local point would move with it. The release then turns it back
        // into a local one.
        const QPoint kohta = j->mapToGlobal(QPoint(6 + dx, 100));
        hiiri(QEvent::MouseButtonPress, QPoint(6, 100));
        hiiri(QEvent::MouseMove, QPoint(6 + dx, 100));
        hiiri(QEvent::MouseButtonRelease, j->mapFromGlobal(kohta));
    };
    veda(30);
    // The splitter goes from 202 to 232 and the list ends 22 short of it, so it is 210 wide. The
    // frame starts 14 to the right of the splitter and ends 18 before the window's edge: 246 + 386
    // = 632 of 650.
    EXPECT_EQ(w->kirjatut(0)->width(), 210);
    EXPECT_EQ(w->GBox(0)->geometry(), QRect(246, 53, 386, 390));
    EXPECT_EQ(w->askentta(0)->width(), 133);
    EXPECT_EQ(w->PopVali(2)->mapTo(w->centralWidget(), QPoint()).x(), 607);
    EXPECT_EQ(muokattavaApp().ainejakaja, 232);
    veda(-300);
    // The list side has a lower limit: a drag that would end far off to the left stops at 130.
    EXPECT_EQ(w->jakaja()->x(), 130);
    EXPECT_EQ(w->kirjatut(0)->width(), 108);
    veda(300);
    // The fields keep at least 404 to the right of the splitter, so in a window of 650 it stops at
    // 246.
    EXPECT_EQ(w->jakaja()->x(), 246);

    // The height is raised by a difference because the window's own height may hold more than the
    // central area. That area grows from 460 to 600, and it is its size that is stored, width
    // first.
    w->resize(800, w->height() + 140);
    QApplication::processEvents();
    EXPECT_EQ(muokattavaApp().ikkunoidenkoot[1], (std::array<int32_t, 2>{800, 600}));
    EXPECT_EQ(w->GBox(0)->geometry(), QRect(260, 53, 522, 530));
    EXPECT_EQ(w->PopVali(2)->mapTo(w->centralWidget(), QPoint()).x(), 757);
    veda(54);
    EXPECT_EQ(w->jakaja()->x(), 300);

    // File > Close keeps the place for the next editor too (another window
    // stays open, so closing is no quit).
    avaaKurssit();
    w->move(150, 120);
    // The place is read back from the window, not repeated from the move, and put top first, which
    // is the stored order. The next editor's position swaps the two again.
    const std::array<int32_t, 2> paikka = {w->y(), w->x()};
    EXPECT_TRUE(suoritaKomento(komento::FileClose, w));
    EXPECT_EQ(muokattavaApp().ikkunoidenpaikat[2], paikka);
    EXPECT_EQ(ainesyotto::avoimet().size(), 1);

    ainesyotto* seuraava = avaaKurssit();
    EXPECT_EQ(seuraava->pos(), QPoint(paikka[1], paikka[0]));
    EXPECT_EQ(seuraava->centralWidget()->size(), QSize(800, 600));
    EXPECT_EQ(seuraava->jakaja()->x(), 300);
    EXPECT_EQ(seuraava->kirjatut(0)->width(), 278);
    EXPECT_EQ(seuraava->GBox(0)->width(), 468);

    // Narrowed to 626 the splitter makes room: 222.
    seuraava->resize(626, seuraava->height());
    QApplication::processEvents();
    EXPECT_EQ(seuraava->jakaja()->x(), 222);
    EXPECT_EQ(seuraava->kirjatut(0)->width(), 200);
    // A position forced by narrowing is stored like a dragged one: 626 less the 404 kept for the
    // fields is 222, which takes the place of 300.
    EXPECT_EQ(muokattavaApp().ainejakaja, 222);
}

// Periods that do not divide into the lesson blocks are marked as they are
// typed and when such a course is shown, in red with the reason.
TEST_F(CourseEditorWindow, PeriodsThatDoNotDivideIntoTheBlocksAreMarkedAtOnce)
{
    const QString syy = QString::fromStdString(tk_kielet::ainesyotto_jako_ei_tasan());
    // Music gets 4 periods in 3 blocks, which can't be shared evenly. It is set before the window
    // opens, so the mark must come from showing the course, not from typing.
    muokattavaApp().aineet[2].kokoTuntimaara = 4;
    muokattavaApp().aineet[2].kerratKokoJaksoaKohti = 3;
    ainesyotto* w = avaaKurssit();
    EXPECT_TRUE(w->jakotieto()->text().isEmpty());

    valitseKurssi(w, 2);
    EXPECT_EQ(w->jakotieto()->text(), syy);
    EXPECT_EQ(vari(w->jakotieto()), QColor(180, 0, 0));
    EXPECT_TRUE(w->jakotieto()->isVisible());
    valitseKurssi(w, 0); // 6 in 3
    EXPECT_TRUE(w->jakotieto()->text().isEmpty());

    // The field isn't left here, so the mark has to follow the typing itself: 4 in 3 blocks is
    // uneven, and 9 gives 3 in each and clears it.
    kirjoita(w->askentta(6), "4");
    EXPECT_EQ(w->jakotieto()->text(), syy);
    kirjoita(w->askentta(6), "9");
    EXPECT_TRUE(w->jakotieto()->text().isEmpty());
    kirjoita(w->askentta(6), "8");
    w->BevBut(2)->click(); // the next course starts unmarked
    // The mark is a notice, not a bar: 8 in 3 blocks is uneven, yet emptying the fields stores it
    // in Maths first.
    EXPECT_EQ(muokattavaApp().aineet[0].kokoTuntimaara, 8);
    EXPECT_TRUE(w->jakotieto()->text().isEmpty());
}
