// File > Page Setup shows Qt's page setup whether or not a printer is
// installed (with none, Qt's printer writes PDF): paper, orientation and
// margins, driven here as a person does, and what is confirmed is stored.
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/sivuasetukset.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Runs File > Page Setup and hands its dialog, once open, to kayta.
void sivuasetuksetAuki(const std::function<void(QDialog&)>& kayta)
{
    bool nahty = false;
    QTimer vahti;
    QObject::connect(&vahti, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || nahty)
            return;
        nahty = true;
        kayta(*d);
        if (d->isVisible()) // a step that failed leaves it open
            d->reject();
    });
    vahti.start(10);
    pagesetuppi();
    vahti.stop();
    EXPECT_TRUE(nahty) << "no page setup dialog opened";
}

} // namespace

TEST(PageSetupTest, PageSetupShowsPaperOrientationAndMarginsAndStoresWhatIsConfirmed)
{
    muokattavaApp() = AppData{};
    const std::string vanha = "tkpage1;w=210.00;h=297.00;o=0;m=10.00,12.00,14.00,16.00";
    muokattavaApp().sivuasetukset = vanha;

    // Escape leaves the stored setup as it was.
    QString paperi, ylareuna;
    sivuasetuksetAuki([&](QDialog& d) {
        if (auto* koko = d.findChild<QComboBox*>("pageSizeCombo"))
            paperi = koko->currentText();
        if (auto* reuna = d.findChild<QDoubleSpinBox*>("topMargin"))
            ylareuna = reuna->text();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(paperi, "A4");
    EXPECT_EQ(ylareuna, "12.00mm");
    EXPECT_EQ(App().sivuasetukset, vanha);
    EXPECT_FALSE(App().preferenssejaOnMuutettu);

    // Landscape clicked and OK pressed with Enter: stored, margins kept.
    sivuasetuksetAuki([&](QDialog& d) {
        auto* vaaka = d.findChild<QRadioButton*>("landscape");
        ASSERT_NE(vaaka, nullptr);
        // On its round mark: a radio button takes clicks on its mark and text only.
        QTest::mouseClick(vaaka, Qt::LeftButton, {}, QPoint(6, vaaka->height() / 2));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(App().sivuasetukset, "tkpage1;w=210.00;h=297.00;o=1;m=10.00,12.00,14.00,16.00");
    EXPECT_TRUE(App().preferenssejaOnMuutettu);
    muokattavaApp() = AppData{};
}

namespace
{
QStringList qtViestit;
void keraa(QtMsgType, const QMessageLogContext&, const QString& viesti)
{
    qtViestit << viesti;
}
} // namespace

// Without a print system Qt's printer writes PDF, and Qt's page setup warns
// that such a printer is not native at every opening: not a word of it on
// stderr, while the program's other messages still come through.
TEST(PageSetupTest, PageSetupSaysNothingOnStderr)
{
    muokattavaApp() = AppData{};
    qtViestit.clear();
    const QtMessageHandler edellinen = qInstallMessageHandler(keraa);
    sivuasetuksetAuki([](QDialog& d) {
        qWarning("a message of our own");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    qInstallMessageHandler(edellinen);
    EXPECT_TRUE(qtViestit.contains("a message of our own"));
    EXPECT_EQ(qtViestit.filter("QPageSetupDialog"), QStringList{});
    muokattavaApp() = AppData{};
}
