/*
 * Runs print jobs from the Print All dialog and straight from the canvas, then checks the page
 * count, the text and what is left in the folder. The fixture's printer hook points each job at
 * the file `pdf`, and its return value decides whether the job goes on. Page text comes back
 * through sivut, which is empty without pdftotext, so checks on text are skipped there while the
 * others still count.
 */
#include "texts/tk_kielet.h"
#include "tulostusapu.h"

#include <QApplication>
#include <QPageLayout>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace naytto_testi;

using Printing = Tulostus;

TEST_F(Printing, PrintAllGivesOnePagePerTimetableInOrder)
{
    EXPECT_EQ(tulostaKaikki({true, false, true, true}), 6);
    const QStringList s = sivut();
    if (s.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList nimet{"Virtanen", "Laine", "B12", "Sali", "Maths", "Music"};
    ASSERT_EQ(s.size(), nimet.size());
    for (int i = 0; i < nimet.size(); ++i) {
        // The name heading is the first line of its page.
        EXPECT_EQ(s[i].trimmed().section('\n', 0, 0).trimmed(), nimet[i]) << i;
        EXPECT_TRUE(s[i].contains("Printed in")) << i;
    }
    EXPECT_TRUE(s[0].contains("7A & 7B"));
}

TEST_F(Printing, PrintingLeavesTheScreenResultsAlone)
{
    // Made-up values stand in for the screen's results, so a print that left its own layout in the
    // shared canvas would show.
    kangas.kenenlukkari = "Screen";
    kangas.gridix = {100, 200};
    kangas.paikkojenOsumaIDt = {-1, 5};
    EXPECT_EQ(kangas.tulostalukkari(muokattavaApp(), lajiRyhma, 3), 1);
    EXPECT_EQ(kangas.kenenlukkari, "Screen");
    EXPECT_EQ(kangas.gridix, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(kangas.paikkojenOsumaIDt, (std::vector<int32_t>{-1, 5}));
    const QStringList s = sivut();
    if (!s.isEmpty()) {
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(s[0].contains("7C"));
        EXPECT_TRUE(s[0].contains("Music"));
    }
}

TEST_F(Printing, CancelledOrEmptyJobPrintsNothing)
{
    // The hook has already set the file name when it returns this, so a missing file means that
    // nothing was written.
    vastaus = false;
    EXPECT_EQ(tulostaKaikki({true, true, true, true}), 0);
    EXPECT_FALSE(QFile::exists(pdf));
    vastaus = true;
    EXPECT_EQ(tulostaKaikki({false, false, false, false}), 0);

    ryhmaprinttiwindow d([this] { return &kangas; });
    d.ChBoxValinta(0)->setChecked(true);
    d.Painike(1)->click();
    EXPECT_EQ(d.tulostetutSivut(), 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Printing, PrintButtonFollowsTheBuildLock)
{
    muokattavaApp().laadintaOnMenossa = true;
    ryhmaprinttiwindow d([this] { return &kangas; });
    EXPECT_FALSE(d.Painike(0)->isEnabled());
    EXPECT_TRUE(d.Painike(1)->isEnabled());
    EXPECT_TRUE(d.ChBoxValinta(3)->isEnabled());
    muokattavaApp().laadintaOnMenossa = false;
    // The flag alone is not relied on to reach an open dialog; this call makes it read the lock
    // again.
    d.paivitaKayttoRajoitus();
    EXPECT_TRUE(d.Painike(0)->isEnabled());
}

TEST_F(Printing, StoredPageSetupReachesThePrinter)
{
    QPageLayout::Orientation suunta = QPageLayout::Portrait;
    // Replaces the fixture's hook and returns false, so 0 pages are expected. It holds a reference
    // to a local, so nothing may print between the end of this body and TearDown, which clears it.
    tulostus::asetaTulostinKoukku([&](QPrinter& p) {
        suunta = p.pageLayout().orientation();
        return false;
    });
    muokattavaApp().sivuasetukset = "tkpage1;w=210;h=297;o=1;m=20,20,20,20";
    EXPECT_EQ(tulostaKaikki({true, false, false, false}), 0);
    EXPECT_EQ(suunta, QPageLayout::Landscape);
}

TEST_F(Printing, CancelOnTheProgressStopsBetweenPagesAndKeepsTheOlderFile)
{
    {
        QFile vanha(pdf);
        ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
        vanha.write("an older print");
    }
    const int kaikki =
        static_cast<int>(tulostettavat(muokattavaApp(), true, true, true, true).size());
    ASSERT_GT(kaikki, tulostus::edistyminenNakyyYli);

    // Cancel is clicked when the dialog first runs its events.
    int nahtySivu = -1, nahtyKaikki = -1;
    QString nahtyTeksti;
    QTimer ajastin;
    // One shot only, or the second print below would be cancelled too.
    ajastin.setSingleShot(true);
    QObject::connect(&ajastin, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        nahtySivu = d->value();
        nahtyKaikki = d->maximum();
        nahtyTeksti = d->labelText();
        auto* peruuta = d->findChild<QPushButton*>();
        ASSERT_NE(peruuta, nullptr);
        QTest::mouseClick(peruuta, Qt::LeftButton);
    });
    // Nothing fires yet: the click waits until the print runs events, when the progress dialog
    // must be the active modal widget.
    ajastin.start(0);
    EXPECT_EQ(tulostaKaikki({true, true, true, true}), 0);
    EXPECT_GE(nahtySivu, 1);
    EXPECT_LT(nahtySivu, kaikki);
    EXPECT_EQ(nahtyKaikki, kaikki);
    // The value counts finished pages and the label names the next: at value 1 it reads "Printing
    // page 2 of" the total.
    EXPECT_EQ(nahtyTeksti, QString("Printing page %1 of %2...").arg(nahtySivu + 1).arg(kaikki));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pdfTavut(), QByteArray("an older print"));
    // Hidden files are listed too, so a leftover temporary file would fail this.
    EXPECT_EQ(kansionTiedostot(), QStringList{"lukkarit.pdf"});

    // Printed to the end, the new file takes the old one's place.
    EXPECT_EQ(tulostaKaikki({true, true, true, true}), kaikki);
    EXPECT_TRUE(pdfTavut().startsWith("%PDF-"));
    EXPECT_EQ(kansionTiedostot(), QStringList{"lukkarit.pdf"});
    const QStringList s = sivut();
    if (!s.isEmpty()) {
        EXPECT_EQ(s.size(), kaikki);
    }
}
