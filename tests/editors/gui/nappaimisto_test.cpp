// The editors from the keyboard: Tab stops once on every field, list and
// button of a window, and the unavailable-times grid is one stop whose
// cells the arrow keys walk and Space marks.
#include "editorikiinnike.h"

#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"

#include <QCheckBox>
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

TEST_F(EditorKeyboard, TabStopsOnceOnEveryControlOfTheTimeGenerator)
{
    aikageneraattori* w = avaaGeneraattori();
    tarkistaKierros(w->Painike(0), {});
}

} // namespace
