// The builder window from the keyboard alone: Tab reaches every control in
// the order the window reads, the focus shows on each, and Space or Return
// presses New Timetable, Start and the control that unfolds the list.
#include "lukkarinluonti_kiinnike.h"

#include <QImage>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace
{

class BuilderKeyboard : public BuilderWindow
{
  protected:
    void SetUp() override
    {
        BuilderWindow::SetUp();
        QApplication::setActiveWindow(ikkuna);
        QApplication::processEvents();
    }
    static QWidget* fokus() { return QApplication::focusWidget(); }
    void tab(Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(fokus(), Qt::Key_Tab, m);
        QApplication::processEvents();
    }
    // The window's drawing of a control and a little around it.
    QImage kuva(QWidget* w) const
    {
        QWidget* pohja = ikkuna->centralWidget();
        const QRect alue(w->mapTo(pohja, QPoint(0, 0)), w->size());
        return pohja->grab(alue.adjusted(-2, -2, 2, 2)).toImage();
    }
};

TEST_F(BuilderKeyboard, TabReachesEveryControlAndTheFocusShows)
{
    QToolButton* aloita = ikkuna->BevBut(0);
    QToolButton* uusi = ikkuna->BevBut(1);
    QToolButton* kolmio = ikkuna->kokokolmio();
    ASSERT_EQ(fokus(), aloita);

    // Folded, the list stands below the window's edge and Tab passes it by.
    const QList<QWidget*> kierros{uusi, ikkuna->Slider1(), ikkuna->EditField1(), kolmio, aloita};
    QList<QWidget*> kaydyt;
    for (int i = 0; i < kierros.size(); ++i) {
        tab();
        kaydyt << fokus();
    }
    EXPECT_EQ(kaydyt, kierros);

    // Unfolded, the list is one more stop, and Shift+Tab walks back.
    QTest::keyClick(kolmio, Qt::Key_Space);
    ASSERT_EQ(fokus(), aloita);
    for (int i = 0; i < 4; ++i)
        tab();
    ASSERT_EQ(fokus(), kolmio);
    tab();
    EXPECT_EQ(fokus(), ikkuna->ListBox1());
    tab(Qt::ShiftModifier);
    EXPECT_EQ(fokus(), kolmio);

    // Each control looks other with the focus than without it.
    QList<QWidget*> saatimet = kierros;
    saatimet << ikkuna->ListBox1();
    for (QWidget* w : saatimet) {
        SCOPED_TRACE(w->metaObject()->className());
        QWidget* muu = w == aloita ? uusi : aloita;
        muu->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage ilman = kuva(w);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w->hasFocus());
        EXPECT_NE(kuva(w), ilman);
    }
}

TEST_F(BuilderKeyboard, SpaceAndReturnPressTheButtons)
{
    QToolButton* kolmio = ikkuna->kokokolmio();
    const int matala = ikkuna->height();

    struct Tapaus {
        Qt::Key avain;
        bool auki;
    };
    for (const Tapaus& t : {Tapaus{Qt::Key_Space, true}, Tapaus{Qt::Key_Space, false},
                            Tapaus{Qt::Key_Return, true}, Tapaus{Qt::Key_Enter, false}}) {
        SCOPED_TRACE(t.avain);
        kolmio->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kolmio, t.avain);
        EXPECT_EQ(kolmio->isChecked(), t.auki);
        EXPECT_EQ(ikkuna->height() > matala, t.auki);
    }
    // Folding with the focus in the list leaves it on the control that folds.
    QTest::keyClick(kolmio, Qt::Key_Space);
    ikkuna->ListBox1()->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(kolmio, Qt::LeftButton);
    EXPECT_FALSE(kolmio->isChecked());
    EXPECT_EQ(fokus(), kolmio);

    // New Timetable by Return, then Start stops it by Space and, pressed
    // again by Return, continues the timetable.
    kirjoitaRaja(QStringLiteral("400")); // out of reach: the run goes on until stopped
    QToolButton* aloita = ikkuna->BevBut(0);
    QToolButton* uusi = ikkuna->BevBut(1);
    uusi->setFocus(Qt::TabFocusReason);
    QTest::keyClick(uusi, Qt::Key_Return);
    EXPECT_TRUE(ikkuna->lukkarilooppikaynnissa());
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    EXPECT_FALSE(uusi->isEnabled());
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 1; }));

    aloita->setFocus(Qt::TabFocusReason);
    QTest::keyClick(aloita, Qt::Key_Space);
    EXPECT_FALSE(ikkuna->lukkarilooppikaynnissa());
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }));
    ASSERT_FALSE(muokattavaApp().osut.empty());

    QTest::keyClick(aloita, Qt::Key_Return);
    EXPECT_TRUE(ikkuna->lukkarilooppikaynnissa());
    QTest::keyClick(aloita, Qt::Key_Space);
    EXPECT_FALSE(ikkuna->lukkarilooppikaynnissa());
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
}

} // namespace
