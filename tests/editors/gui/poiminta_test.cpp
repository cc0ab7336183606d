// The course editor's pickers in a big school: the open list stays on the
// screen, scrolls to its last record, and finds a typed name; from the
// keyboard it opens at the field's record, drawn, and Return takes it.
#include "ainesyottokiinnike.h"

#include "tests/support/tallennustarkistus.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace
{

class BigSchoolPickers : public AineTesti
{
  protected:
    void SetUp() override
    {
        AineTesti::SetUp();
        // The search collects typed letters within this interval; a slow
        // machine must not split a name.
        QApplication::setKeyboardInputInterval(600000);
        AppData& app = muokattavaApp();
        app.opet.clear();
        app.ryh.clear();
        for (int32_t i = 1; i <= 2089; ++i)
            app.opet.push_back(teeResurssi(lajiOpettaja, i, "Ope " + std::to_string(i)));
        for (int32_t i = 1; i <= 1500; ++i)
            app.ryh.push_back(teeResurssi(lajiRyhma, i, "Luokka " + std::to_string(i)).koolla(20));
        app.osut.clear();
    }
    void TearDown() override
    {
        QApplication::setKeyboardInputInterval(-1);
        AineTesti::TearDown();
    }
    // The open list of picker p: its top on the screen, and its current row
    // shown in it, on the screen.
    static void tarkistaAuki(aine::PopVali* p)
    {
        QAbstractItemView* lista = p->view();
        ASSERT_TRUE(lista->isVisible());
        const QRect alue = p->screen()->availableGeometry();
        EXPECT_GE(lista->window()->y(), alue.top());
        const QRect rivi = lista->visualRect(lista->currentIndex());
        EXPECT_GE(rivi.top(), 0);
        EXPECT_LE(rivi.bottom(), lista->viewport()->height());
        const QRect ruudulla(lista->viewport()->mapToGlobal(rivi.topLeft()), rivi.size());
        EXPECT_TRUE(alue.contains(ruudulla.topLeft()) && alue.contains(ruudulla.bottomLeft()))
            << ruudulla.y();
    }
};

TEST_F(BigSchoolPickers, TheLastRecordIsReachedByScrollingAndByItsTypedName)
{
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    const int32_t kurssi = muokattavaApp().aineet[0].idnro;

    // The teacher by name: the list opens with a click, the name is typed.
    aine::PopVali* opettaja = w->PopVali(3);
    valikot::avaaValikko(opettaja);
    QTest::keyClicks(opettaja->view(), QStringLiteral("Ope 2089"));
    EXPECT_EQ(opettaja->view()->currentIndex().row(), 2088);
    tarkistaAuki(opettaja);
    QTest::keyClick(opettaja->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(opettaja->view()->isVisible());
    EXPECT_EQ(w->askentta(3)->text(), "Ope 2089");

    // The last class: End scrolls the list to its foot, where the class
    // stands above the separator and Clear; it is clicked there.
    aine::PopVali* luokka = w->PopVali(2);
    valikot::avaaValikko(luokka);
    QTest::keyClick(luokka->view(), Qt::Key_End);
    const int viimeinen = luokka->count() - 3;
    ASSERT_EQ(luokka->itemText(viimeinen), "Luokka 1500");
    for (int i = 0; i < 3 && luokka->view()->currentIndex().row() != viimeinen; ++i)
        QTest::keyClick(luokka->view(), Qt::Key_Up);
    EXPECT_EQ(luokka->view()->currentIndex().row(), viimeinen);
    tarkistaAuki(luokka);
    valikot::napsautaRivia(luokka, viimeinen);
    EXPECT_TRUE(w->askentta(2)->text().endsWith(", Luokka 1500"))
        << w->askentta(2)->text().toStdString();

    // A letter on the closed picker opens the list and finds the name.
    fokus(luokka);
    QTest::keyClick(luokka, Qt::Key_L, Qt::ShiftModifier);
    ASSERT_TRUE(luokka->view()->isVisible());
    QTest::keyClicks(luokka->view(), QStringLiteral("uokka 77"));
    EXPECT_EQ(luokka->itemText(luokka->view()->currentIndex().row()), "Luokka 77");
    QTest::keyClick(luokka->view(), Qt::Key_Escape);
    EXPECT_TRUE(w->askentta(2)->text().endsWith(", Luokka 1500")); // nothing chosen

    const opetusaine* a = nullptr;
    for (const opetusaine& x : muokattavaApp().aineet)
        if (x.idnro == kurssi)
            a = &x;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->opettajanID, 2089);
    ASSERT_FALSE(a->ryhmanID.empty());
    EXPECT_EQ(a->ryhmanID.back(), 1500);
    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

// The row Return would take is the current one, and it is drawn selected.
void tarkistaPiirretty(aine::PopVali* p, int rivi)
{
    QAbstractItemView* lista = p->view();
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->currentIndex().row(), rivi);
    EXPECT_TRUE(lista->selectionModel()->isSelected(lista->currentIndex()));
    EXPECT_EQ(lista->selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(BigSchoolPickers, SpaceOpensAtTheFieldsRecordAndReturnTakesTheDrawnRow)
{
    muokattavaApp().aineet[0].opettajanID = 1500;
    muokattavaApp().aineet[0].ryhmanID = {1200, 700};
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    const int32_t kurssi = muokattavaApp().aineet[0].idnro;
    auto avaaValilyonnilla = [](aine::PopVali* p) {
        fokus(p);
        QTest::keyClick(p, Qt::Key_Space);
        QApplication::processEvents();
    };
    auto aine = [&]() -> const opetusaine& {
        for (const opetusaine& x : muokattavaApp().aineet)
            if (x.idnro == kurssi)
                return x;
        throw std::runtime_error("the course is gone");
    };

    // The teacher's list opens at the course's teacher, not the first of 2,089.
    aine::PopVali* opettaja = w->PopVali(3);
    avaaValilyonnilla(opettaja);
    tarkistaPiirretty(opettaja, 1499);
    tarkistaAuki(opettaja);
    QTest::keyClick(opettaja->view(), Qt::Key_Down);
    tarkistaPiirretty(opettaja, 1500);
    QTest::keyClick(opettaja->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(opettaja->view()->isVisible());
    EXPECT_EQ(w->askentta(3)->text(), "Ope 1501");
    EXPECT_EQ(aine().opettajanID, 1501);

    // Emptied, it opens at its first row, drawn, and Return takes that one.
    avaaValilyonnilla(opettaja);
    QTest::keyClick(opettaja->view(), Qt::Key_End);
    QTest::keyClick(opettaja->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->askentta(3)->text(), "");
    avaaValilyonnilla(opettaja);
    tarkistaPiirretty(opettaja, 0);
    QTest::keyClick(opettaja->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(aine().opettajanID, 1);

    // The classes open at the one named last; taking it again names it once.
    aine::PopVali* luokat = w->PopVali(2);
    avaaValilyonnilla(luokat);
    tarkistaPiirretty(luokat, 699);
    QTest::keyClick(luokat->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->askentta(2)->text(), "Luokka 1200 Luokka 700");
    EXPECT_EQ(aine().ryhmanID, (std::vector<int32_t>{1200, 700}));
    avaaValilyonnilla(luokat);
    QTest::keyClick(luokat->view(), Qt::Key_Down);
    QTest::keyClick(luokat->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->askentta(2)->text(), "Luokka 1200 Luokka 700, Luokka 701");
    avaaValilyonnilla(luokat);
    tarkistaPiirretty(luokat, 700);
    QTest::keyClick(luokat->view(), Qt::Key_Escape);
    EXPECT_EQ(aine().ryhmanID, (std::vector<int32_t>{1200, 700, 701}));

    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

} // namespace
