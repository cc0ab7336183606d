// The project document's course changes, and what the other windows make of
// them: a second course editor, the resource editor and a builder window.
#include "ainesyottokiinnike.h"
#include "tests/support/muutoskuuntelija.h"

#include "builder/gui/lukkarinluonti.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "support/koulugeneraattori.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

namespace
{

// Changes courses in the one shared project, either by direct calls to the document or by clicks
// in an editor window, then checks what is announced and what the other open windows show. The
// first three tests start from the fixture's courses Maths, Art and Music; the last swaps in a
// generated school and builds its timetable first. Windows write a typed field when the focus
// leaves it, so the tests move the focus before they read the project. The helper here reduces the
// course list to names in project order, so one comparison checks both content and order.
std::vector<std::string> kurssinimet(const std::vector<opetusaine>& l)
{
    std::vector<std::string> n;
    for (const opetusaine& a : l)
        n.push_back(a.nimi);
    return n;
}

} // namespace

using CourseEditorDocument = AineTesti;

TEST_F(CourseEditorDocument, EachCourseChangeMarksTheProjectAndIsAnnouncedOnceByItsId)
{
    auto& d = Projektidokumentti::instanssi();
    opetusaine uusi;
    uusi.nimi = "Drama";
    // A full copy of Art, so that storing it under id 2 changes the name and nothing else.
    opetusaine muutettu = muokattavaApp().aineet[1];
    muutettu.nimi = "Painting";
    struct T {
        const char* nimi;
        std::function<bool()> tee;
        int32_t tietue;
        bool korvattu;
    } tapaukset[] = {
        {"add", [&] { return d.lisaaAine(uusi, nullptr) == 4; }, 4, false},
        {"store", [&] { return d.paivitaAine(2, 0, muutettu, nullptr); }, 2, false},
        {"delete", [&] { return d.poistaAine(1, 3, nullptr); }, 1, true},
    };
    for (const T& t : tapaukset) {
        muokattavaApp().tietojamuutettuPR = false;
        muokattavaApp().tietojamuutettuLJ = false;
        // A new listener for each case, made after the flags are reset, so that the count of one
        // covers that case's change alone.
        Muutoskuuntelija k;
        ASSERT_TRUE(t.tee()) << t.nimi;
        EXPECT_TRUE(muokattavaApp().tietojamuutettuPR) << t.nimi;
        EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ) << t.nimi;
        ASSERT_EQ(k.kuultu.size(), 1u) << t.nimi;
        EXPECT_EQ(k.kuultu[0].laji, MuutosLaji::aineet) << t.nimi;
        EXPECT_EQ(k.kuultu[0].tietuelaji, lajiAine) << t.nimi;
        EXPECT_EQ(k.kuultu[0].tietue, t.tietue) << t.nimi;
        EXPECT_EQ(k.kuultu[0].korvattu, t.korvattu) << t.nimi;
    }
    EXPECT_EQ(kurssinimet(muokattavaApp().aineet),
              (std::vector<std::string>{"Painting", "Music", "Drama"}));
    EXPECT_EQ(muokattavaApp().osut.size(), 3u); // none was the deleted course's

    // Gone, or stored as it already is: nothing written, nothing announced.
    muokattavaApp().tietojamuutettuPR = false;
    Muutoskuuntelija k;
    // Id 1 went with Maths and is not handed on to the course that now stands first, so both calls
    // find nothing and return false.
    EXPECT_FALSE(d.paivitaAine(1, 0, muutettu, nullptr));
    EXPECT_FALSE(d.poistaAine(1, 0, nullptr));
    // Painting, id 2, is now at index 0. Storing it unchanged succeeds, so true means the course
    // is there, not that something was written.
    EXPECT_TRUE(d.paivitaAine(2, 0, muokattavaApp().aineet[0], nullptr));
    EXPECT_TRUE(k.kuultu.empty());
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
}

TEST_F(CourseEditorDocument, TwoEditorsWriteEveryChangeToItsOwnCourse)
{
    ainesyotto* a = avaaKurssit();
    ainesyotto* b = avaaKurssit();
    valitseKurssi(b, 2); // B shows Music, listed third
    valitseKurssi(a, 0);
    a->BevBut(1)->click(); // A deletes Maths: Music is now second
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Art", "Music"}));
    EXPECT_EQ(valittu(b->kirjatut(0)), 1);
    // Column 2 must follow the course's new place in the project. A stale 2 would be past the end
    // of a list that now has two courses.
    EXPECT_EQ(b->kirjatut(0)->topLevelItem(1)->text(2), "1");
    EXPECT_EQ(b->askentta(0)->text(), "Music");

    kirjoita(b->askentta(1), "Piano");
    poimi(b, 5, 0);
    // Moving the focus to the list ends the editing in B before the project is read. Art at index
    // 0 is checked as well, to show that the edits did not land on a neighbour.
    fokus(b->kirjatut(0));
    EXPECT_EQ(muokattavaApp().aineet[1].nimi, "Music");
    EXPECT_EQ(muokattavaApp().aineet[1].apunimi, "Piano");
    EXPECT_EQ(muokattavaApp().aineet[1].erityistilaID, 1);
    EXPECT_EQ(muokattavaApp().aineet[0].apunimi, "");
    EXPECT_EQ(muokattavaApp().aineet[0].erityistilaID, 0);

    // An add in A appears in B without moving B's course.
    a->BevBut(2)->click();
    kirjoita(a->askentta(0), "Drama");
    a->BevBut(0)->click();
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Art", "Music", "Drama"}));
    EXPECT_EQ(valittu(b->kirjatut(0)), 1);

    // A changes the course B shows: B shows it as it now is.
    valitseKurssi(a, 1);
    kirjoita(a->askentta(0), "Choir");
    fokus(a->kirjatut(0));
    EXPECT_EQ(b->askentta(0)->text(), "Choir");
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Art", "Choir", "Drama"}));

    // A deletes it: B shows nothing and can write nowhere.
    a->BevBut(1)->click();
    EXPECT_EQ(valittu(b->kirjatut(0)), -1);
    EXPECT_EQ(b->askentta(0)->text(), "");
    // B's fields still take typing with no course chosen. Losing the focus would normally store
    // the text, so both the names and the second names of the remaining courses are checked.
    kirjoita(b->askentta(1), "Lost");
    fokus(b->kirjatut(0));
    EXPECT_EQ(kurssinimet(muokattavaApp().aineet), (std::vector<std::string>{"Art", "Drama"}));
    for (const opetusaine& k : muokattavaApp().aineet)
        EXPECT_NE(k.apunimi, "Lost");
}

TEST_F(CourseEditorDocument, TheResourceEditorListsTheCoursesOfItsResourceAsTheyChange)
{
    syottoIkkuna* r = avaa();
    valitse(r, lajiOpettaja, 1); // Bo teaches Music
    EXPECT_EQ(rivit(r->ainevalikoima()), (QStringList{"Music"}));
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 1); // Art: Ann
    poimi(w, 3, 1);      // now Bo
    // The list follows the project's course order, not the order in which Bo got the courses: Art
    // comes before Music though it was added later.
    EXPECT_EQ(rivit(r->ainevalikoima()), (QStringList{"Art", "Music"}));
    kirjoita(w->askentta(0), "Painting");
    fokus(w->kirjatut(0));
    EXPECT_EQ(rivit(r->ainevalikoima()), (QStringList{"Painting", "Music"}));
    w->BevBut(1)->click();
    EXPECT_EQ(rivit(r->ainevalikoima()), (QStringList{"Music"}));
    EXPECT_EQ(r->nimiketta(lajiOpettaja)->text(), "Bo");
}

TEST_F(CourseEditorDocument, DeletingACourseTakesItsLessonsFromTheBuilderAndTheDisplays)
{
    // The project is replaced directly, without an announcement, so this is done before the test
    // opens its windows.
    muokattavaApp() = AppData();
    teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
    // These are globals that outlive a window, so they are set to known values before the builder
    // is made.
    lukkarinluonti_ajatosumillevalmis = false;
    lukkarinluonti_listausvalmis = false;
    lukkarinluonti_terveysraja = 0.0;
    QPointer<lukkarinLuonti> rakentaja = new lukkarinLuonti;
    rakentaja->show();
    ainesyotto* w = avaaKurssit();
    rakentaja->BevBut_Action(1); // New Timetable
    ASSERT_TRUE(muokattavaApp().laadintaOnMenossa);
    // While a build runs, the course editor can neither delete a course nor choose another, so the
    // courses stay put under the builder.
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    EXPECT_FALSE(w->kirjatut(0)->isEnabled());
    QElapsedTimer kello;
    kello.start();
    // Drives the build by hand: events are handled for up to 20 ms, then the next step is started
    // if no work is under way. After 60 seconds the loop gives up, and the check below it reports
    // an unfinished build.
    while (rakentaja->lukkarilooppikaynnissa() && kello.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!rakentaja->tyoKaynnissa())
            rakentaja->lukkarilooppi_Action();
    }
    ASSERT_FALSE(muokattavaApp().laadintaOnMenossa);
    ASSERT_FALSE(muokattavaApp().osut.empty());
    auto* naytto = new lukkarinaytto;
    naytto->show();
    naytto->PopupHaku0()->setCurrentIndex(1); // the first class's week
    naytto->PopupHaku1()->setCurrentIndex(0);
    // Grabbing paints the canvas at once, without waiting for the event loop, so the cells can be
    // read straight after. Lesson ids start at 0, hence the test for zero or more.
    naytto->Canvas1()->grab();
    ASSERT_TRUE(std::any_of(naytto->Canvas1()->paikkojenOsumaIDt.begin(),
                            naytto->Canvas1()->paikkojenOsumaIDt.end(),
                            [](int32_t o) { return o >= 0; }));

    const size_t ennen = muokattavaApp().aineet.size();
    // A copy, because the delete changes the project's own list and the course's lessons must be
    // counted from the earlier one.
    const std::vector<osuma> osut = muokattavaApp().osut;
    valitseKurssi(w, 0);
    // Column 3 holds the course id. It is read before the click, since the row goes with the
    // course.
    const int32_t id = w->kirjatut(0)->topLevelItem(0)->text(3).toInt();
    w->BevBut(1)->click();
    EXPECT_EQ(muokattavaApp().aineet.size(), ennen - 1);
    const auto omat =
        std::count_if(osut.begin(), osut.end(), [id](const osuma& o) { return o.aineenID == id; });
    // Without lessons of its own the course would prove nothing: the size check below would hold
    // even if the delete left lessons behind.
    ASSERT_GT(omat, 0);
    EXPECT_EQ(muokattavaApp().osut.size(), osut.size() - size_t(omat));
    EXPECT_EQ(rakentaja->listaMalli()->rowCount(), int(muokattavaApp().osut.size()));
    naytto->Canvas1()->grab(); // the display draws the week without them
    EXPECT_TRUE(naytto->poistettu().tyhja());
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();

    OhjelmanSulku sulku;
    rakentaja->close();
    naytto->close();
    // Deletions put off with deleteLater() are carried out here, while the guard above is still in
    // scope and before the fixture's own teardown.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
