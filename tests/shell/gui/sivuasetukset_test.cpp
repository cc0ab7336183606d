// File > Page Setup on a machine with no printer: Qt's page setup dialog
// cannot serve a PDF printer, so the user is told instead of shown nothing.
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/sivuasetukset.h"
#include "texts/tekstihaku.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

TEST(PageSetupTest, WithoutAPrinterPageSetupSaysSoAndKeepsTheSetup)
{
    if (QPrinter().outputFormat() == QPrinter::NativeFormat)
        GTEST_SKIP() << "a printer is installed here: the page setup dialog would open";
    const struct {
        const char* kieli;
        const char* viesti;
    } tapaukset[] = {
        {"C", "No printer is installed on this computer, so there is no page setup to show."},
        {"fi", "T\u00e4h\u00e4n tietokoneeseen ei ole asennettu tulostinta, joten sivun "
               "asetuksia ei ole n\u00e4ytett\u00e4v\u00e4n\u00e4."},
    };
    const std::string vanha = "tkpage1;w=210.00;h=297.00;o=1;m=10.00,12.00,14.00,16.00";
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kieli);
        tekstihaku::kaytaKielta(t.kieli);
        muokattavaApp() = AppData{};
        muokattavaApp().sivuasetukset = vanha;
        QStringList viestit;
        dialogit::asetaViestiKoukku([&](const QString& v) { viestit << v; });
        // A dialog that opens anyway (Qt's, empty) is noted and closed.
        bool dialogi = false;
        QTimer vahti;
        QObject::connect(&vahti, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                dialogi = true;
                w->close();
            }
        });
        vahti.start(10);
        pagesetuppi();
        vahti.stop();
        dialogit::poistaKoukut();
        EXPECT_FALSE(dialogi);
        EXPECT_EQ(viestit.join(QLatin1Char('|')).toStdString(), t.viesti);
        EXPECT_EQ(App().sivuasetukset, vanha);
        EXPECT_FALSE(App().preferenssejaOnMuutettu);
    }
    tekstihaku::kaytaYmparistonKielta();
    muokattavaApp() = AppData{};
}
