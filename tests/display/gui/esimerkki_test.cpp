// A planner's round in a generated school with a built timetable: move a
// lesson to a free period, try a busy one, give a lesson another classroom,
// undo both.
#include "builder/laadinta.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "conflicts/konfliktianalyysi.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "model/appdata_omistaja.h"
#include "model/siirto.h"
#include "support/koulugeneraattori.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The application data is one object shared by the whole program, so the fixture sets it aside,
// fills it with a generated school and puts it back afterwards. Both windows stay null until the
// test makes them.
class Esimerkki : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        tallessa = muokattavaApp();
        muokattavaApp() = AppData{};
        teeKoulu(muokattavaApp(), KoulunKoko::pieni, 7);
        LaadinnanTila tila;
        Laadinta(muokattavaApp(), tila).osumanluontiLooppi();
        muokattavaApp().tutkiTilaVaraukset = muokattavaApp().tutkiOpeVaraukset =
            muokattavaApp().tutkiRyhmaVaraukset = true;
    }
    void TearDown() override
    {
        // The windows go before the data is swapped back, so neither is alive while its records
        // are replaced.
        ikkuna.reset();
        konfliktit.reset();
        muokattavaApp() = tallessa;
    }
    // Middle of the cell of period k on the grid last drawn.
    QPoint solu(int32_t k) const
    {
        // Reads the grid lines the canvas stored when it painted, so a grab must come first. There
        // is one horizontal line more than periods in a day: with 9 lines S is 8, and period 11
        // gives d = 10 / 8 = 1 and s = 10 % 8 = 2, the third row of the second day.
        const lukkarikangas* c = ikkuna->Canvas1();
        const int S = static_cast<int>(c->gridiy.size()) - 1;
        const int d = (k - 1) / S, s = (k - 1) % S;
        return {c->gridix[size_t(d)] + 50, c->gridiy[size_t(s)] + 10};
    }
    void hiiri(QEvent::Type tyyppi, QPoint p, Qt::MouseButton nappi = Qt::LeftButton)
    {
        // As in Qt's own events, a move names no button but lists it as held, while a release
        // names the button and holds none.
        QMouseEvent e(tyyppi, QPointF(p), ikkuna->Canvas1()->mapToGlobal(QPointF(p)),
                      tyyppi == QEvent::MouseMove ? Qt::NoButton : nappi,
                      tyyppi == QEvent::MouseButtonRelease ? Qt::NoButton : nappi, Qt::NoModifier);
        QApplication::sendEvent(ikkuna->Canvas1(), &e);
    }
    void raahaa(QPoint mista, QPoint minne)
    {
        hiiri(QEvent::MouseButtonPress, mista);
        hiiri(QEvent::MouseMove, minne);
        hiiri(QEvent::MouseButtonRelease, minne);
    }

    AppData tallessa;
    std::unique_ptr<lukkarinaytto> ikkuna;
    std::unique_ptr<konfliktiikkuna> konfliktit;
};

} // namespace

using ExampleSchool = Esimerkki;

TEST_F(ExampleSchool, MoveRefuseSetClassroomAndUndo)
{
    AppData& app = muokattavaApp();
    ASSERT_FALSE(app.osut.empty());
    // Later counts are compared with this one, so the built timetable need not be free of double
    // bookings.
    const size_t varauksia = etsiKaksoisvaraukset(app, true, true, true).size();
    const int32_t jaksoja = static_cast<int32_t>(app.tuntiajat.size());

    // The first teacher's first placed lesson, a free and a busy period.
    const osuma& p = app.osut[size_t(std::find_if(app.osut.begin(), app.osut.end(),
                                                  [&](const osuma& o) {
                                                      return o.opettajanID == app.opet[0].idnro &&
                                                             o.aikatauluID > 0;
                                                  }) -
                                     app.osut.begin())];
    // Copied, because p refers to the live record, whose period changes with the drag. The id i
    // also serves as the index into osut.
    const int32_t i = p.osumaID, alku = p.aikatauluID;
    int32_t vapaa = 0, varattu = 0;
    for (int32_t t = 1; t <= jaksoja; ++t) {
        if (t == alku)
            continue;
        const bool este = siirronEsteet(app, i, t) != 0;
        // Periods start at 1, so 0 means none found yet, and the first period of each sort is
        // kept.
        if (!este && !vapaa)
            vapaa = t;
        if (este && !varattu)
            varattu = t;
    }
    ASSERT_GT(vapaa, 0);
    ASSERT_GT(varattu, 0);

    konfliktit = std::make_unique<konfliktiikkuna>();
    ikkuna = std::make_unique<lukkarinaytto>();
    ikkuna->PopupHaku0()->setCurrentIndex(0);
    ikkuna->PopupHaku1()->setCurrentIndex(0);
    // Painting fills the grid lines that solu reads, even though the window is not shown.
    ikkuna->Canvas1()->grab();

    raahaa(solu(alku), solu(vapaa));
    EXPECT_EQ(app.osut[size_t(i)].aikatauluID, vapaa);
    EXPECT_TRUE(ikkuna->syyteksti()->isHidden());
    EXPECT_TRUE(konfliktit->onPaivitysTarve());
    EXPECT_EQ(etsiKaksoisvaraukset(app, true, true, true).size(), varauksia);

    // Drawn again so that the press finds the lesson in its new cell.
    ikkuna->Canvas1()->grab();
    raahaa(solu(vapaa), solu(varattu));
    EXPECT_EQ(app.osut[size_t(i)].aikatauluID, vapaa);
    EXPECT_FALSE(ikkuna->syyteksti()->isHidden());
    EXPECT_FALSE(ikkuna->syyteksti()->toPlainText().isEmpty());

    // A classroom from the lesson's contextual menu.
    const int32_t vanhaTila = app.osut[size_t(i)].paikanID;
    hiiri(QEvent::MouseButtonPress, solu(vapaa), Qt::RightButton);
    hiiri(QEvent::MouseButtonRelease, solu(vapaa), Qt::RightButton);
    ikkuna->ContextualMenu1()->hide();
    const auto& v = ikkuna->tilavalikko();
    ASSERT_EQ(v.sopivatTilatOsumaIDt, i);
    ASSERT_FALSE(v.sopivatTilatIDnrot.empty());
    ikkuna->ContextualMenu1()->actions().front()->trigger();
    EXPECT_EQ(app.osut[size_t(i)].paikanID, v.sopivatTilatIDnrot.front());
    EXPECT_EQ(etsiKaksoisvaraukset(app, true, true, true).size(), varauksia);

    // Steps come back newest first: the classroom, then the period. The refused drop left no step,
    // so two undos empty the history.
    ikkuna->kasitteleKomento("EditUndo");
    EXPECT_EQ(app.osut[size_t(i)].paikanID, vanhaTila);
    ikkuna->kasitteleKomento("EditUndo");
    EXPECT_EQ(app.osut[size_t(i)].aikatauluID, alku);
    EXPECT_TRUE(ikkuna->poistettu().tyhja());
}
