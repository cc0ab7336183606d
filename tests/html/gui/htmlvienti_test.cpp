// Make, Cancel and Discontinue: the export runs on its worker while the sheet
// answers, the folder is remembered, a stop is clean and the sheet object
// outlives the run it started.
#include "htmlkiinnike.h"
#include "model/appdata_omistaja.h"
#include "shell/qtiedostoymparisto.h"
#include "tests/support/tietueet.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{

class HtmlVientiTesti : public HtmlSheetTest
{
  protected:
    void SetUp() override
    {
        HtmlSheetTest::SetUp();
        ASSERT_TRUE(kansio.isValid());
        htmlteko::asetaKansioKoukku([this](const QString& alku) {
            alut << alku;
            return vastaus;
        });
        vastaus = kansio.path();
    }
    void opettajat(int n)
    {
        for (int i = 1; i <= n; ++i)
            muokattavaApp().opet.push_back(teeResurssi(lajiOpettaja, i, "T" + std::to_string(i)));
    }
    int sivuja() const
    {
        return int(QDir(kansio.path()).entryList({"*.html"}, QDir::Files).size()) - 1;
    }
    QString lue(const QString& nimi) const
    {
        QFile f(kansio.filePath(nimi));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir kansio;
    QString vastaus;
    QStringList alut;
};

using HtmlExportWindow = HtmlVientiTesti;

TEST_F(HtmlExportWindow, MakeWritesTheSiteAndClosesTheSheet)
{
    opettajat(3);
    muokattavaApp().htmlkehys = {1, 4};
    // The first export starts in the project's own folder.
    QTemporaryDir projektinKansio;
    ASSERT_TRUE(projektinKansio.isValid());
    muokattavaApp().tiedostonimi = projektinKansio.filePath("koulu.ljpr").toStdString();
    QPointer<htmlteko> w = avaa();
    w->ChBoxValinta(0)->click();
    w->varikentta(2)->setText("336699"); // read from the field, not the setting
    w->Painike(0)->click();
    EXPECT_TRUE(w->Painike(0)->isHidden());
    EXPECT_FALSE(w->Painike(2)->isHidden());
    ASSERT_TRUE(odotaLoppua(w));

    EXPECT_EQ(alut, QStringList{projektinKansio.path()});
    EXPECT_EQ(muokattavaApp().htmlKansio, QDir::toNativeSeparators(kansio.path()).toStdString());
    EXPECT_FALSE(
        muokattavaApp().preferenssejaOnMuutettu); // the folder alone is no preference change
    EXPECT_FALSE(muokattavaApp().htmltekoikkunaOnAuki);
    EXPECT_EQ(sivuja(), 3);
    const QString tyyli = lue("tkstyle.css");
    EXPECT_TRUE(tyyli.contains("background-color: #336699")) << tyyli.toStdString();
    EXPECT_TRUE(tyyli.contains("padding: 4 4 4 4")) << tyyli.toStdString();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join("|").toStdString();

    // The next export starts from the folder chosen now.
    w = avaa();
    w->ChBoxValinta(4)->click(); // no style sheet this time
    QFile::remove(kansio.filePath("tkstyle.css"));
    w->Painike(0)->click();
    ASSERT_TRUE(odotaLoppua(w));
    EXPECT_EQ(alut.value(1), kansio.path());
    EXPECT_FALSE(QFile::exists(kansio.filePath("tkstyle.css")));
    EXPECT_TRUE(QFile::exists(kansio.filePath("index.html")));
}

TEST_F(HtmlExportWindow, CancellingTheFolderClosesWithoutWriting)
{
    opettajat(2);
    muokattavaApp().htmlKansio = "/muistettu";
    vastaus.clear();
    QPointer<htmlteko> w = avaa();
    w->ChBoxValinta(0)->click();
    w->Painike(0)->click();
    EXPECT_EQ(htmlteko::avoin(), nullptr);
    ASSERT_TRUE(odotaLoppua(w));
    // Neither the folder remembered nor a project's folder exists: the
    // question starts in the documents folder, one that exists.
    QtTiedostoYmparisto ymp;
    EXPECT_EQ(alut, QStringList{QString::fromStdString(ymp.dokumenttikansio())});
    EXPECT_TRUE(QDir(alut.value(0)).exists());
    EXPECT_EQ(muokattavaApp().htmlKansio, "/muistettu");
    EXPECT_TRUE(QDir(kansio.path()).isEmpty());
}

TEST_F(HtmlExportWindow, InterruptingStopsThePagesButWritesTheIndex)
{
    opettajat(3000);
    QPointer<htmlteko> w = avaa();
    w->ChBoxValinta(0)->click();
    w->Painike(0)->click();
    ASSERT_TRUE(w->vientiKaynnissa());
    w->Painike(2)->click();
    // Gone for the user at once; the object waits for its worker.
    EXPECT_EQ(htmlteko::avoin(), nullptr);
    EXPECT_FALSE(muokattavaApp().htmltekoikkunaOnAuki);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(w);
    ASSERT_TRUE(odotaLoppua(w));
    EXPECT_LT(sivuja(), 3000);
    EXPECT_TRUE(QFile::exists(kansio.filePath("index.html")));
    EXPECT_EQ(htmlteko::avoin(), nullptr); // no sheet came back
}

TEST_F(HtmlExportWindow, AClosedSheetWaitsForTheExportInProgress)
{
    opettajat(3000);
    QPointer<htmlteko> w = avaa();
    w->ChBoxValinta(0)->click();
    w->Painike(0)->click();
    delete w.data(); // the display window it stood over went: waits, then goes
    EXPECT_LT(sivuja(), 3000);
}

TEST_F(HtmlExportWindow, AWriteErrorIsReported)
{
    opettajat(1);
    vastaus = kansio.filePath("ei/ole");
    QPointer<htmlteko> w = avaa();
    w->Painike(0)->click();
    ASSERT_TRUE(odotaLoppua(w));
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.front().contains("tkstyle.css")) << viestit.front().toStdString();
}

} // namespace
