// The Optimizing Tools window offscreen, with the displays it works on given
// by the test: its form and lists, the lock, Book Rooms and Compress to the
// Morning through the project document, and its life beside the others.
#include "../tyokaluapu.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/projektidokumentti.h"
#include "tests/support/tietueet.h"
#include "tools/gui/optitools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace
{

// Drives the window by clicks and list choices on a small project of two days with four periods
// each, so period ids run 1 to 4 on Monday and 5 to 8 on Tuesday. SetUp fills the program's one
// shared project and puts in hooks, so that messages, refusal reasons and change notices land in
// the fixture's lists, where the tests read them. The displays come from naytot, which a test may
// change while the window is open, as it is copied at each request. TearDown closes the windows
// before it empties the project.
class OptimisingToolsWindow : public testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = tyokaluViikko(2, 4);
        muokattavaApp().opet = {teeResurssi(lajiOpettaja, 1, "Ann"),
                                teeResurssi(lajiOpettaja, 2, "Bo")};
        muokattavaApp().ryh = {teeResurssi(lajiRyhma, 1, "7A"), teeResurssi(lajiRyhma, 2, "7B")};
        muokattavaApp().tilat = {teeResurssi(lajiTila, 1, "Lab"), teeResurssi(lajiTila, 2, "Gym")};
        muokattavaApp().painota_aamua_tunti = 2;
        lisaaLohko(muokattavaApp(), 2, 1, {1}, 0, 2); // Ann and 7A: Monday 2-3
        lisaaLohko(muokattavaApp(), 7, 2, {2}, 0, 1); // Bo and 7B: Tuesday 3

        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        optitools::asetaNaytot([this] { return naytot; });
        // The document is a single instance that outlives this fixture, and the lambda holds this,
        // so the connection is kept to be cut in TearDown.
        yhteys = QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui,
                                  [this](const Muutos& m) { muutokset.push_back(m.laji); });
    }
    void TearDown() override
    {
        QObject::disconnect(yhteys);
        {
            OhjelmanSulku sulku;
            for (optitools* w : optitools::avoimet())
                w->close();
        }
        // A window that deletes itself on closing does so by a deferred delete, which waits for an
        // event loop. None runs here, so those events are sent by hand while the project is still
        // filled.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogit::poistaKoukut();
        optitools::asetaNaytot(nullptr);
        muokattavaApp() = AppData{};
    }
    static optitools* avaa()
    {
        auto* w = new optitools;
        w->show();
        return w;
    }
    static QStringList rivit(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // The third member is called with the reason for a refusal, which ends up in syyt.
    NaytettyLukkari naytto(int32_t laji, int32_t id)
    {
        return {laji, id, [this](const QString& s) { syyt << s; }};
    }

    std::vector<NaytettyLukkari> naytot;
    QStringList viestit, syyt;
    std::vector<MuutosLaji> muutokset;
    QMetaObject::Connection yhteys;
};

} // namespace

TEST_F(OptimisingToolsWindow, OpensCaptionedAndFilledWithOnlyOneGroupInSight)
{
    optitools* w = avaa();
    EXPECT_EQ(w->windowTitle(), "Optimizing Tools");
    EXPECT_EQ(w->centralWidget()->size(), QSize(257, 270));
    EXPECT_EQ(w->OtsiTeksti(4)->text(), "Classroom");
    EXPECT_EQ(w->PushButton1()->text(), "Book Rooms");
    EXPECT_EQ(w->PBsiirraAamuun()->text(), "Compress to the Morning");
    EXPECT_EQ(w->CBtiloitus(1)->text(), "Unoccupied ones only");
    EXPECT_EQ(rivit(w->PopupHaku0()), (QStringList{"Teachers", "Classes"}));
    EXPECT_EQ(w->PopupHaku0()->currentIndex(), -1);
    EXPECT_FALSE(w->listataanIkkunavalikkoon());

    EXPECT_EQ(rivit(w->Poppi(1)), (QStringList{"Monday", "Tuesday"}));
    EXPECT_EQ(rivit(w->Poppi(4)), (QStringList{"Lab", "Gym"}));
    // The record's id travels as item data: row 1 is Gym, id 2.
    EXPECT_EQ(w->Poppi(4)->itemData(1).toInt(), 2);
    EXPECT_EQ(rivit(w->Poppi(0)), (QStringList{"7A", "7B"}));
    EXPECT_EQ(rivit(w->Poppi(2)).size(), 8);
    EXPECT_EQ(w->Poppi(3)->currentText(), "3");
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(w->Poppi(i)->currentIndex(), -1) << i;
    EXPECT_EQ(w->paivat, (std::vector<int32_t>{1, 2}));

    // The visible group lies inside the content area, the rest beyond it.
    const QRect alue = w->centralWidget()->rect();
    EXPECT_TRUE(alue.contains(w->GrBox(3)->geometry()));
    for (int i : {0, 1, 2})
        EXPECT_GE(w->GrBox(i)->x(), alue.width()) << i;
    EXPECT_FALSE(w->PopupHaku0()->isVisibleTo(w));
    EXPECT_FALSE(w->StaticText1()->isVisibleTo(w));
}

TEST_F(OptimisingToolsWindow, OpensWhereTheLastOneClosed)
{
    optitools* a = avaa();
    EXPECT_EQ(a->y(), 50 + a->screen()->availableGeometry().y());
    a->move(40, 70);
    {
        OhjelmanSulku sulku;
        a->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The place is stored as y before x: the window moved to (40, 70) leaves {70, 40}.
    EXPECT_EQ(muokattavaApp().ikkunoidenpaikat[6], (std::array<int32_t, 2>{70, 40}));
    optitools* b = avaa();
    EXPECT_EQ(b->pos(), QPoint(40, 70));
}

TEST_F(OptimisingToolsWindow, LockedWhileABuildRuns)
{
    optitools* w = avaa();
    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    EXPECT_FALSE(w->PushButton1()->isEnabled());
    EXPECT_FALSE(w->Poppi(1)->isEnabled());
    EXPECT_TRUE(w->BOptimoi(0)->isEnabled());
    // A window opened in the middle of a build was not there when the lock was set, so it must
    // find the state for itself; the end of the build then frees both.
    optitools* toinen = avaa();
    EXPECT_FALSE(toinen->PBsiirraAamuun()->isEnabled());
    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(w->PushButton1()->isEnabled());
    EXPECT_TRUE(toinen->PBsiirraAamuun()->isEnabled());
}

TEST_F(OptimisingToolsWindow, WholeWeekTakesAwayTheDay)
{
    optitools* w = avaa();
    w->Poppi(1)->setCurrentIndex(1);
    w->CBtiloitus(0)->click();
    // Ticking drops the chosen day, and unticking below gives back the list but not the choice.
    EXPECT_EQ(w->Poppi(1)->currentIndex(), -1);
    EXPECT_FALSE(w->Poppi(1)->isEnabled());
    EXPECT_FALSE(w->Poppi(2)->isEnabled());
    w->alustus();
    EXPECT_FALSE(w->Poppi(1)->isEnabled()) << "a refill keeps the tick's state";
    w->CBtiloitus(0)->click();
    EXPECT_TRUE(w->Poppi(1)->isEnabled());
    EXPECT_EQ(w->Poppi(1)->currentIndex(), -1);
}

// Book Rooms books only with a classroom, a display of a teacher or class
// and a day (or the whole week); a booking marks the timetable changed.
TEST_F(OptimisingToolsWindow, BookRoomsNeedsAClassroomADisplayAndADay)
{
    // tila and paiva are rows of Poppi(4) and Poppi(1), -1 for no choice; tilat holds the expected
    // classroom of each of the three lessons. In the fifth case row 0 is Lab, id 1, on Monday:
    // Ann's two lessons get 1, while 7B's, on Tuesday, keeps 0. In the last case the whole week
    // lets 7B's lesson take Gym, id 2, and the display of kind 3 is passed over.
    const struct {
        int tila, paiva;
        bool viikko;
        std::vector<std::pair<int32_t, int32_t>> naytot;
        std::vector<int32_t> tilat;
        int viesteja;
    } tapaukset[] = {
        {-1, 0, false, {{0, 1}}, {0, 0, 0}, 0},
        {0, 0, false, {}, {0, 0, 0}, 0},
        {0, 0, false, {{3, 1}, {4, 1}, {-1, 0}}, {0, 0, 0}, 0},
        {0, -1, false, {{0, 1}}, {0, 0, 0}, 1},
        {0, 0, false, {{0, 1}, {1, 2}}, {1, 1, 0}, 0},
        {1, -1, true, {{3, 1}, {1, 2}}, {0, 0, 2}, 0},
    };
    for (const auto& c : tapaukset) {
        // The cases share one project, so rooms, flags, displays and messages are set back before
        // each.
        for (osuma& o : muokattavaApp().osut)
            o.paikanID = 0;
        muokattavaApp().tietojamuutettuLJ = false;
        naytot.clear();
        for (const auto& [laji, id] : c.naytot)
            naytot.push_back(naytto(laji, id));
        viestit.clear();
        muokattavaApp().lasketerveysluvutOnJonossa = false;
        optitools* w = avaa();
        w->Poppi(4)->setCurrentIndex(c.tila);
        // The tick drops the day, so it comes before the day is set.
        if (c.viikko)
            w->CBtiloitus(0)->click();
        w->Poppi(1)->setCurrentIndex(c.paiva);
        w->PushButton1()->click();
        std::vector<int32_t> tilat;
        for (const osuma& o : muokattavaApp().osut)
            tilat.push_back(o.paikanID);
        EXPECT_EQ(tilat, c.tilat) << c.tila << " " << c.naytot.size();
        EXPECT_EQ(viestit.size(), c.viesteja);
        if (!viestit.isEmpty()) {
            EXPECT_EQ(viestit.front(), "Choose the day first!");
        }
        // Both flags must rise with a booking and stay down without one, also when the click only
        // gave a message.
        const bool varattu = tilat != std::vector<int32_t>{0, 0, 0};
        EXPECT_EQ(muokattavaApp().tietojamuutettuLJ, varattu);
        EXPECT_EQ(muokattavaApp().lasketerveysluvutOnJonossa, varattu);
        OhjelmanSulku sulku;
        w->close();
    }
}

TEST_F(OptimisingToolsWindow, CompressesTheFrontDisplayAndTellsWhyNot)
{
    optitools* w = avaa();
    naytot = {naytto(lajiRyhma, 1), naytto(lajiRyhma, 2)};
    w->CBtiloitus(0)->click();
    // Notices from before the click are dropped, since the check below wants exactly one, though
    // the block has two lessons.
    muutokset.clear();
    w->PBsiirraAamuun()->click();
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
    EXPECT_EQ(muokattavaApp().osut[1].aikatauluID, 2);
    EXPECT_EQ(muokattavaApp().osut[2].aikatauluID, 7) << "only the front display is compressed";
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(muokattavaApp().lasketerveysluvutOnJonossa);
    EXPECT_EQ(muutokset, std::vector<MuutosLaji>{MuutosLaji::osut});
    EXPECT_FALSE(w->StaticText1()->text().isEmpty());

    // Bo at Tuesday 2 with another class: 7B's lesson cannot rise.
    lisaaLohko(muokattavaApp(), 6, 2, {1}, 0, 1, 2);
    naytot = {naytto(lajiRyhma, 2)};
    w->CBtiloitus(0)->click();
    w->Poppi(1)->setCurrentIndex(1);
    w->PBsiirraAamuun()->click();
    EXPECT_EQ(muokattavaApp().osut[2].aikatauluID, 7);
    EXPECT_EQ(syyt, QStringList{"Teacher is occupied. "});

    // No day chosen, or no display: nothing.
    w->Poppi(1)->setCurrentIndex(-1);
    naytot = {naytto(lajiOpettaja, 2)};
    // Bo's other lesson leaves period 6 for 8, so the cell above period 7 is free and only the
    // missing day holds 7B's lesson back.
    muokattavaApp().osut[3].aikatauluID = 8;
    w->PBsiirraAamuun()->click();
    naytot.clear();
    // With the week ticked no day is needed, so now only the missing display stops the move.
    w->CBtiloitus(0)->click();
    w->PBsiirraAamuun()->click();
    EXPECT_EQ(muokattavaApp().osut[2].aikatauluID, 7);
    EXPECT_EQ(muokattavaApp().osut[3].aikatauluID, 8);
}

TEST_F(OptimisingToolsWindow, ListsFollowDeletedRecordsAndCloseWithTheProject)
{
    optitools* w = avaa();
    w->Poppi(4)->setCurrentIndex(0);
    ASSERT_TRUE(Projektidokumentti::instanssi().poistaResurssi(lajiTila, 1, 0, nullptr));
    EXPECT_EQ(rivit(w->Poppi(4)), QStringList{"Gym"});
    // The choice is dropped with its record; it does not pass to Gym, which has moved up to row 0.
    EXPECT_EQ(w->Poppi(4)->currentIndex(), -1);
    EXPECT_TRUE(w->suljetaanProjektinVaihtuessa());
}

// The builder passes beside the window run on the project; a day not chosen
// for the specific compression is reported and changes nothing.
TEST_F(OptimisingToolsWindow, BuilderPassesOnDemand)
{
    optitools* w = avaa();
    muokattavaApp().tutkiRyhmaVaraukset = true;
    // Ann's block moves down to periods 3 and 4, which leaves room above it for the pass to use.
    muokattavaApp().osut[0].aikatauluID = 3;
    muokattavaApp().osut[1].aikatauluID = 4;
    w->BOptimoi(2)->click();
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);

    // The first pass raised the flag; it is lowered so that the check below speaks for the second
    // button alone.
    muokattavaApp().tietojamuutettuLJ = false;
    w->Poppi(0)->setCurrentIndex(0);
    w->Poppi(2)->setCurrentIndex(0);
    w->BOptimoi(3)->click();
    EXPECT_EQ(viestit, QStringList{"Choose the day first!"});
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);

    w->PopupHaku0()->setCurrentIndex(0);
    w->PopupHaku0_Change();
    EXPECT_EQ(rivit(w->Poppi(0)), (QStringList{"Ann", "Bo"}));
    // Rows of Poppi(0) carry no id as item data here, unlike those of Poppi(4).
    EXPECT_FALSE(w->Poppi(0)->itemData(0).isValid());
}
