// The builder window as the planner types into its limit field, and as it
// looks after its timetable was emptied elsewhere.
#include "lukkarinluonti_kiinnike.h"
#include "model/appdata_omistaja.h"

#include "shell/projektidokumentti.h"

#include <QProgressBar>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace
{

// One key of the keyboard: a character typed, or a key with modifiers.
struct Nappi {
    char merkki = 0;
    Qt::Key avain = Qt::Key_unknown;
    Qt::KeyboardModifiers muuntimet = Qt::NoModifier;
};
Nappi merkki(char c)
{
    return {c, Qt::Key_unknown, Qt::NoModifier};
}
Nappi avain(Qt::Key a, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    return {0, a, m};
}

TEST_F(BuilderWindow, LimitFieldEditingKeysWork)
{
    struct Tapaus {
        const char* nimi;
        const char* alku;
        std::vector<Nappi> napit;
        const char* tulos;
    };
    const Tapaus tapaukset[] = {
        {"backspace",
         "10",
         {avain(Qt::Key_Backspace), avain(Qt::Key_Backspace), merkki('2'), merkki('5')},
         "25"},
        {"select all",
         "10",
         {avain(Qt::Key_A, Qt::ControlModifier), merkki('2'), merkki('5')},
         "25"},
        {"home and delete", "10", {avain(Qt::Key_Home), avain(Qt::Key_Delete), merkki('2')}, "20"},
        {"left", "10", {avain(Qt::Key_Left), merkki('5')}, "150"},
        {"end after left", "10", {avain(Qt::Key_Left), avain(Qt::Key_End), merkki('5')}, "105"},
        {"selection to home",
         "12.5",
         {avain(Qt::Key_Home, Qt::ShiftModifier), avain(Qt::Key_Delete)},
         ""},
        {"selection from end",
         "12.5",
         {avain(Qt::Key_Left, Qt::ShiftModifier), avain(Qt::Key_Backspace)},
         "12."},
        {"only digits and separators",
         "10",
         {merkki('a'), merkki('-'), merkki(' '), merkki(','), merkki('5')},
         "10,5"},
        {"one separator", "12.5", {merkki(','), merkki('.'), merkki('5')}, "12.55"},
        {"separator over the selected one",
         "12.5",
         {avain(Qt::Key_Left), avain(Qt::Key_Left, Qt::ShiftModifier), merkki(',')},
         "12,5"},
    };
    QLineEdit* kentta = ikkuna->EditField1();
    QApplication::setActiveWindow(ikkuna);
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kentta->setFocus();
        kentta->setText(QString::fromLatin1(t.alku)); // the cursor at the end
        for (const Nappi& n : t.napit) {
            if (n.merkki)
                QTest::keyClick(kentta, n.merkki);
            else
                QTest::keyClick(kentta, n.avain, n.muuntimet);
        }
        EXPECT_EQ(kentta->text(), QString::fromLatin1(t.tulos));
    }

    // The mended text is the limit on Return; Tab leaves the field.
    kentta->setText(QStringLiteral("10"));
    QTest::keyClick(kentta, Qt::Key_Backspace);
    QTest::keyClicks(kentta, QStringLiteral("5"));
    QTest::keyClick(kentta, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 15.0);
    kentta->setFocus(); // a committed limit lets the focus go
    ASSERT_EQ(QApplication::focusWidget(), kentta);
    QTest::keyClick(kentta, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), kentta);
}

// Typed over an earlier limit, the field is left without Return: the limit
// the window works with, and remembers, is the one shown, and the slider
// follows.
TEST_F(BuilderWindow, TheLimitShownIsTheLimitUsedHoweverTheFieldIsLeft)
{
    struct Tapaus {
        const char* nimi;
        std::function<void()> jata;
    };
    const Tapaus tapaukset[] = {
        {"Tab", [this] { QTest::keyClick(ikkuna->EditField1(), Qt::Key_Tab); }},
        {"click on the list",
         [this] { QTest::mouseClick(ikkuna->ListBox1()->viewport(), Qt::LeftButton); }},
        {"Start", [this] { QTest::mouseClick(ikkuna->BevBut(0), Qt::LeftButton); }},
        {"closing", [this] { sulje(); }},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        if (!ikkuna) {
            ikkuna = new lukkarinLuonti;
            ikkuna->show();
        }
        QApplication::setActiveWindow(ikkuna);
        QLineEdit* kentta = ikkuna->EditField1();
        kentta->setFocus();
        kirjoitaRaja(QStringLiteral("30"));
        ASSERT_DOUBLE_EQ(ikkuna->terveysraja(), 30.0);
        kentta->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), kentta);
        QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(kentta, QStringLiteral("6,5"));
        const bool suljetaan = QLatin1String(t.nimi) == QLatin1String("closing");
        t.jata();
        if (suljetaan) {
            EXPECT_DOUBLE_EQ(lukkarinluonti_terveysraja, 6.5);
            continue;
        }
        EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 6.5);
        EXPECT_EQ(kentta->text(), QStringLiteral("6,5"));
        EXPECT_EQ(ikkuna->Slider1()->value(), 65);
        if (ikkuna->lukkarilooppikaynnissa())
            sulje(); // Start began a run with the limit shown
    }
}

// A finished build, then a course deleted in an editor: the window shows
// what it showed before its first build, not "Done!" and the old count.
TEST_F(BuilderWindow, AnEmptiedTimetableResetsTheWindow)
{
    const auto nakyma = [this] {
        QStringList t{tila(),
                      ikkuna->sukupolvi()->text(),
                      ikkuna->aika()->text(),
                      ikkuna->hyvyysluku(0)->text(),
                      ikkuna->hyvyysluku(1)->text(),
                      ikkuna->BevBut(0)->toolTip()};
        for (int i = 0; i < 10; ++i)
            t << ikkuna->naytto(i)->text();
        t << QString::number(ikkuna->ProgressBar1()->isVisible());
        return t;
    };
    const QStringList alussa = nakyma();

    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    ASSERT_TRUE(paattynyt()) << tila().toStdString();
    ASSERT_FALSE(ikkuna->sukupolvi()->text().isEmpty());
    ASSERT_NE(nakyma(), alussa);

    // Another window replaces the placements with none.
    Projektidokumentti::instanssi().korvaaOsut({}, nullptr);
    ASSERT_TRUE(muokattavaApp().osut.empty());
    EXPECT_EQ(nakyma(), alussa);
    EXPECT_EQ(ikkuna->laskurikierros(), 0);
    EXPECT_EQ(ikkuna->listaMalli()->rowCount(), 0);
}

} // namespace
