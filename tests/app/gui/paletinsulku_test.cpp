// File > Close in the button palette's own menu bar, chosen by the mouse:
// grey with the palette alone, and with other windows open it closes the
// one in front of them, never the palette.
#include "app/painikeikkuna.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "tests/support/sovelluskiinnike.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class PaletteClose : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ohjelma.kaynnista();
        paletti = painikeikkuna::avoin();
        ASSERT_NE(paletti, nullptr);
    }

    // The File menu of the palette opened by a click; whether its Close is
    // enabled there, and, when it is, a click on it.
    bool suljeValikosta()
    {
        auto* rivi = qobject_cast<QMenuBar*>(paletti->menuWidget());
        EXPECT_NE(rivi, nullptr);
        QAction* tiedosto = rivi ? rivi->actions().value(0) : nullptr;
        EXPECT_NE(tiedosto, nullptr);
        if (!tiedosto)
            return false;
        QTest::mouseClick(rivi, Qt::LeftButton, {}, rivi->actionGeometry(tiedosto).center());
        QMenu* valikko = tiedosto->menu();
        EXPECT_TRUE(valikko && valikko->isVisible());
        QAction* sulje = paletti->valikkoKohta(QLatin1String(komento::FileClose));
        if (!valikko || !sulje)
            return false;
        const bool paalla = sulje->isEnabled();
        if (paalla)
            QTest::mouseClick(valikko, Qt::LeftButton, {}, valikko->actionGeometry(sulje).center());
        else
            valikko->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return paalla;
    }

    Sovelluskiinnike ohjelma;
    painikeikkuna* paletti = nullptr;
};

} // namespace

TEST_F(PaletteClose, ClosesTheWindowInFrontOfTheOthersUntilThePaletteIsAlone)
{
    EXPECT_FALSE(suljeValikosta());

    QList<QPointer<QWidget>> avatut;
    for (const char* k : {komento::ExtraSyotto, komento::ExtraAineSyotto, komento::ToolsAikaGene,
                          komento::ToolsTuonti, komento::ExtraOptiot}) {
        ASSERT_TRUE(avaaIkkunatehtaalla(QLatin1String(k))) << k;
        QApplication::processEvents();
        avatut << IkkunaJarjestys::instanssi().etuikkuna();
    }
    ASSERT_EQ(IkkunaJarjestys::instanssi().maara(), 6);
    // The course editor, opened second, brought to the front again.
    IkkunaJarjestys::instanssi().tuoEteen(avatut[1]);
    ASSERT_TRUE(suljeValikosta());
    EXPECT_TRUE(avatut[1].isNull());
    EXPECT_EQ(IkkunaJarjestys::instanssi().maara(), 5);
    // Then the others, the last opened first; the palette stays open.
    for (const int i : {4, 3, 2, 0}) {
        ASSERT_TRUE(suljeValikosta()) << i;
        EXPECT_TRUE(avatut[i].isNull()) << i;
    }
    EXPECT_EQ(IkkunaJarjestys::instanssi().ikkunat(), QList<QWidget*>{paletti});
    EXPECT_TRUE(paletti->isVisible());
    EXPECT_FALSE(suljeValikosta());
    EXPECT_TRUE(ohjelma.viestit.isEmpty());
}
