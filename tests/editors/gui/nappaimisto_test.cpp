// The editors from the keyboard: Tab stops once on every field, list and
// button of a window, the focus shows wherever it stands, the
// unavailable-times grid is one stop whose cells the arrow keys walk and
// Space marks, and after the eraser the next record's name is typed.
#include "editorikiinnike.h"

#include "model/tiedostot.h"
#include "tests/support/fokuskuva.h"
#include "tests/support/tallennustarkistus.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

class EditorKeyboard : public EditoriTesti
{
  protected:
    // Presses Tab from `alku`, as the user does, until the focus is back on
    // it (or has stood on more controls than the window has): every
    // control it stood on, in order.
    static QList<QWidget*> sarkainKierros(QWidget* alku)
    {
        fokus(alku);
        QList<QWidget*> kaydyt{alku};
        const int enintaan = int(alku->window()->findChildren<QWidget*>().size());
        for (int i = 0; i < enintaan; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* nyt = QApplication::focusWidget();
            if (nyt == alku || !nyt)
                break;
            kaydyt << nyt;
        }
        return kaydyt;
    }
    static void tarkistaKierros(QWidget* alku, const QList<QWidget*>& odotetut);
};

// The names the failures speak of.
QStringList saatimienNimet(const QList<QWidget*>& saatimet)
{
    QStringList t;
    for (const QWidget* w : saatimet) {
        QString nimi = QString::fromLatin1(w->metaObject()->className());
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            nimi += QStringLiteral(" at %1,%2").arg(e->x()).arg(e->y());
        t << nimi;
    }
    return t;
}

// Tab stands once on each control, and on every control of the window that
// Tab can reach (shown, enabled, taking the focus by Tab); with `odotetut`,
// on those in that order.
void EditorKeyboard::tarkistaKierros(QWidget* alku, const QList<QWidget*>& odotetut)
{
    const QList<QWidget*> kaydyt = sarkainKierros(alku);
    const std::string kierros = saatimienNimet(kaydyt).join(", ").toStdString();
    if (!odotetut.isEmpty()) {
        EXPECT_EQ(kaydyt, odotetut) << kierros;
    }
    QList<QWidget*> toistetut, ohitetut;
    for (QWidget* w : kaydyt)
        if (kaydyt.count(w) > 1 && !toistetut.contains(w))
            toistetut << w;
    for (QWidget* w : alku->window()->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !kaydyt.contains(w))
            ohitetut << w;
    EXPECT_TRUE(toistetut.isEmpty())
        << "more than once: " << saatimienNimet(toistetut).join(", ").toStdString();
    EXPECT_TRUE(ohitetut.isEmpty())
        << "never: " << saatimienNimet(ohitetut).join(", ").toStdString()
        << "; the walk: " << kierros;
}

TEST_F(EditorKeyboard, TabStopsOnceOnEveryControlOfTheResourceEditor)
{
    syottoIkkuna* w = avaa();
    for (int k : {lajiOpettaja, lajiRyhma}) {
        SCOPED_TRACE(k);
        valitseLaji(w, k);
        valitse(w, k, 0);
        ASSERT_TRUE(w->aikaTaulukko()->isEnabled());
        tarkistaKierros(w->BevBut(0),
                        {w->BevBut(0), w->BevBut(1), w->BevBut(2), w->PopupMenu1(), w->kirjatut(k),
                         w->nimiketta(k), w->apunimi(k), w->maarakentta(k), w->kuvauskentta(k),
                         w->idnumero(k), w->aikaTaulukko(), w->ainevalikoima()});
    }
}

TEST_F(EditorKeyboard, TabStopsOnceOnEveryControlOfTheCourseEditor)
{
    ainesyotto* w = avaaKurssit();
    QTreeWidget* kurssit = w->kirjatut(0);
    napsauta(kurssit->viewport(), kurssit->visualItemRect(kurssit->topLevelItem(0)).center());
    QList<QWidget*> odotetut = {w->BevBut(0), w->BevBut(1), w->BevBut(2), w->kirjatut(0)};
    for (int i : {0, 1, 2, 3, 5, 6, 9}) {
        odotetut << w->askentta(i);
        if (!w->PopVali(i)->isHidden())
            odotetut << w->PopVali(i);
    }
    odotetut << w->askenttaA();
    tarkistaKierros(w->BevBut(0), odotetut);
}

// Tab walks into the grid; the arrows and Space mark two cells and take a
// third mark back; Tab leaves, and the marks are the teacher's, saved.
TEST_F(EditorKeyboard, ArrowsAndSpaceMarkTheGridCells)
{
    // A school the whole-file check passes: no stray period, no timetable.
    muokattavaApp().opet[1].varatutAjat = {2, 6};
    muokattavaApp().osut.clear();
    syottoIkkuna* w = avaa();
    valitse(w, lajiOpettaja, 0); // Ann, available all week
    QTableWidget* ruudukko = w->aikaTaulukko();
    fokus(w->idnumero(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ruudukko);
    EXPECT_EQ(ruudukko->currentRow(), 0);
    EXPECT_EQ(ruudukko->currentColumn(), 1);

    // Two days of three periods: cell (row, day) is period 3 (day - 1) + row + 1.
    for (Qt::Key n : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Up,
                      Qt::Key_Up, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space, Qt::Key_Space})
        QTest::keyClick(ruudukko, n);
    EXPECT_EQ(ruudukko->currentRow(), 0);
    EXPECT_EQ(ruudukko->currentColumn(), 1);
    EXPECT_EQ(ruudukko->item(1, 2)->text(), "X");
    EXPECT_EQ(ruudukko->item(0, 2)->text(), "X");
    EXPECT_EQ(ruudukko->item(0, 1)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), ruudukko);

    QTest::keyClick(ruudukko, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->ainevalikoima());
    EXPECT_EQ(muokattavaApp().opet[0].varatutAjat, (std::vector<int32_t>{4, 5}));

    QTemporaryDir kansio;
    const std::string polku = kansio.path().toStdString();
    ASSERT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), polku), std::vector<std::string>{});
    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(polku + "/koulu.ljpr", luettu, virhe)) << virhe;
    EXPECT_EQ(luettu.opet.at(0).nimi, "Ann");
    EXPECT_EQ(luettu.opet.at(0).varatutAjat, (std::vector<int32_t>{4, 5}));
}

// Lists, the grid and the text areas show nothing of their own focus until
// a row is current or a cursor stands in them: a ring shows it, reached by Tab.
TEST_F(EditorKeyboard, TheFocusShowsOnEveryListGridAndTextArea)
{
    syottoIkkuna* r = avaa();
    valitse(r, lajiOpettaja, 0); // the grid is enabled with a teacher shown
    ainesyotto* a = avaaKurssit();
    struct Tapaus {
        const char* nimi;
        QWidget* edella; // the stop before it
        QWidget* saadin;
    };
    const Tapaus tapaukset[] = {
        {"resources", r->PopupMenu1(), r->kirjatut(0)},
        {"extra information", r->maarakentta(0), r->kuvauskentta(0)},
        {"grid", r->idnumero(0), r->aikaTaulukko()},
        {"courses of the resource", r->aikaTaulukko(), r->ainevalikoima()},
        {"courses", a->BevBut(2), a->kirjatut(0)},
        {"curriculum", a->PopVali(9), a->askenttaA()},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        fokus(t.edella);
        const double ennen = fokuskuva::reunanKorostus(t.saadin);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), t.saadin);
        EXPECT_LT(ennen, 0.5);
        EXPECT_GT(fokuskuva::reunanKorostus(t.saadin), 0.9);
        QTest::keyClick(t.saadin, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_LT(fokuskuva::reunanKorostus(t.saadin), 0.5); // and goes with it
    }
}

// The eraser empties the fields for the next record and puts the focus in
// its name; a size takes digits only, typed or pasted.
TEST_F(EditorKeyboard, AfterTheEraserTheNameIsTypedAndASizeTakesDigitsOnly)
{
    muokattavaApp().opet[1].varatutAjat = {2, 6};
    muokattavaApp().osut.clear();
    syottoIkkuna* w = avaa();
    valitseLaji(w, lajiRyhma);
    valitse(w, lajiRyhma, 0); // 7A, 20 students
    QLineEdit* nimi = w->nimiketta(lajiRyhma);
    QLineEdit* koko = w->maarakentta(lajiRyhma);
    fokus(koko);
    QTest::keyClick(koko, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(koko, QStringLiteral("2x4 h"));
    EXPECT_EQ(koko->text(), "24");
    QApplication::clipboard()->setText(QStringLiteral("30 pupils"));
    QTest::keyClick(koko, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(koko, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(koko->text(), "24");

    QTest::mouseClick(w->BevBut(2), Qt::LeftButton);
    EXPECT_EQ(muokattavaApp().ryh[0].maaraResurssi, 24); // the edit reached 7A first
    EXPECT_EQ(QApplication::focusWidget(), nimi);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cy"));
    EXPECT_EQ(nimi->text(), "Cy");
    EXPECT_EQ(koko->text(), "");
    QTest::keyClick(nimi, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), koko);
    QTest::keyClicks(koko, QStringLiteral("Cy25"));
    EXPECT_EQ(koko->text(), "25");
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    ASSERT_EQ(muokattavaApp().ryh.size(), 3u);
    EXPECT_EQ(muokattavaApp().ryh[2].nimi, "Cy");
    EXPECT_EQ(muokattavaApp().ryh[2].maaraResurssi, 25);

    // The course editor's eraser alike.
    ainesyotto* a = avaaKurssit();
    fokus(a->askentta(6));
    QTest::keyClick(a->askentta(6), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(a->askentta(6), QStringLiteral("Cy"));
    EXPECT_EQ(a->askentta(6)->text(), "");
    QTest::mouseClick(a->BevBut(2), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), a->askentta(0));

    QTemporaryDir kansio;
    const std::string polku = kansio.path().toStdString();
    ASSERT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), polku), std::vector<std::string>{});
    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(polku + "/koulu.ljpr", luettu, virhe)) << virhe;
    ASSERT_EQ(luettu.ryh.size(), 3u);
    EXPECT_EQ(luettu.ryh[0].maaraResurssi, 24);
    EXPECT_EQ(luettu.ryh[2].nimi, "Cy");
    EXPECT_EQ(luettu.ryh[2].maaraResurssi, 25);
}

TEST_F(EditorKeyboard, TabStopsOnceOnEveryControlOfTheTimeGenerator)
{
    aikageneraattori* w = avaaGeneraattori();
    tarkistaKierros(w->Painike(0), {});
}

} // namespace
