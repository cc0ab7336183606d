// The web-page export tried as a new planner would: the example school
// opened, a timetable shown, File > Save Timetables as HTML Files... from
// the display window, colours typed and mixed, fonts and sizes chosen from
// the popups, the pages written into a new folder; the style sheet carries
// the choices and the settings are kept for the next run.
#include "htmlkiinnike.h"

#include "app/ikkunarekisteri.h"
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "display/gui/lukkarinaytto.h"
#include "model/appdata_omistaja.h"
#include "shell/ikkunajarjestys.h"
#include "shell/komentonimet.h"
#include "shell/tallevaroitus.h"
#include "tests/support/sovelluskiinnike.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace
{

class HtmlKaytto : public HtmlSheetTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(kohde.isValid());
        HtmlSheetTest::SetUp();
        ohjelma.kaynnista();
    }
    void TearDown() override
    {
        HtmlSheetTest::TearDown();
        ohjelma.lopeta();
    }
    static QString esimerkki(const char* nimi)
    {
        return QStringLiteral(TK_TEST_DATA_DIR "/../../examples/") + QLatin1String(nimi);
    }

    // The sheet's own fixture takes the messages, into `viestit`.
    Sovelluskiinnike ohjelma{Sovelluskiinnike::Viestit::testinOmat};
    QTemporaryDir kohde;
};

using HtmlUse = HtmlKaytto;

TEST_F(HtmlUse, ExportTheExampleSchoolWithChosenColoursAndFonts)
{
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljpr"));
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljlj"));
    ASSERT_FALSE(muokattavaApp().osut.empty());
    painikeikkuna::avoin()->BBpainike(5)->click();
    ASSERT_EQ(lukkarinaytto::avoimet().size(), 1);
    lukkarinaytto* naytto = lukkarinaytto::avoimet().front();
    QApplication::setActiveWindow(naytto);
    QApplication::processEvents();

    // File > Save Timetables as HTML Files... in the display window.
    ASSERT_TRUE(naytto->kasitteleKomento(QLatin1String(komento::TalleHTML)));
    QPointer<htmlteko> w = htmlteko::avoin();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), naytto);

    // Colours: a page background typed key by key, the lesson cells mixed.
    fokus(w->varikentta(0));
    QTest::keyClick(w->varikentta(0), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->varikentta(0), QStringLiteral("99ccff"));
    fokus(w->varikentta(2));
    QTest::keyClicks(w->varikentta(2), QStringLiteral("336699"));
    // Five digits are no colour: the row keeps the one it had, none.
    fokus(w->varikentta(3));
    QTest::keyClicks(w->varikentta(3), QStringLiteral("33669"));
    htmlteko::asetaVetoKoukku([](const QString&) {});
    w->variliuku(0)->setValue(4);
    w->variliuku(1)->setValue(5);
    w->variliuku(2)->setValue(4);
    const QPoint rivi4 = w->variliukukangas()->mapFrom(w, QPoint(465, 226));
    emit w->variliukukangas()->MouseDrag(3, 3);
    emit w->variliukukangas()->MouseUp(rivi4.x(), rivi4.y());
    EXPECT_EQ(w->varikentta(4)->text(), "CCFFCC");
    fokus(w->varikentta(4));

    // Fonts and sizes from the popups, into the row with the focus.
    fokus(w->fonttikentta(0));
    valitse(w->fonttilista(), "Times New Roman, Times, serif");
    valitse(w->PopupMenu2(), "x-large");
    fokus(w->teksikokokentta(2));
    valitse(w->fonttilista(), "Courier New, Courier, monospace");
    valitse(w->PopupMenu2(), "small");
    fokus(w->fonttikentta(2));
    valitse(w->solurajapop(), "Cell Border");
    kirjoita(w->kehyspaksuus(), "2");
    fokus(w->ChBoxValinta(0));
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join("|").toStdString();

    w->ChBoxValinta(0)->click();
    w->ChBoxValinta(1)->click();
    const QString uusi = kohde.filePath("sivut");
    ASSERT_TRUE(QDir().mkpath(uusi));
    htmlteko::asetaKansioKoukku([&](const QString&) { return uusi; });
    w->Painike(0)->click();
    ASSERT_TRUE(odotaLoppua(w));
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join("|").toStdString();

    QFile css(uusi + "/tkstyle.css");
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString tyyli = QString::fromLatin1(css.readAll());
    for (const char* osa :
         {"background-color: #99CCFF", "background-color: #336699", "background-color: #CCFFCC",
          "font-family: Times New Roman, Times, serif",
          "font: bold x-large Times New Roman, Times, serif",
          "font: small Courier New, Courier, monospace", "border-top: 2px"})
        EXPECT_TRUE(tyyli.contains(QLatin1String(osa))) << osa << "\n" << tyyli.toStdString();
    const QStringList sivut = QDir(uusi).entryList({"*.html"}, QDir::Files);
    EXPECT_EQ(sivut.size(),
              qsizetype(muokattavaApp().opet.size() + muokattavaApp().ryh.size() + 1));
    EXPECT_TRUE(sivut.contains("index.html"));

    // Kept for the next run (and the preferences file at quit).
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    EXPECT_EQ(muokattavaApp().htmltaustavari, "99CCFF");
    EXPECT_EQ(muokattavaApp().htmltaustaaikaotsikot, "");
    EXPECT_FALSE(tyyli.contains(QLatin1String("#33669;"))) << tyyli.toStdString();
    EXPECT_EQ(muokattavaApp().htmltaustaviikonpaiva, "336699");
    EXPECT_EQ(muokattavaApp().htmltaustaopptunnit, "CCFFCC");
    EXPECT_EQ(muokattavaApp().htmlfonttikentta[2], "Courier New, Courier, monospace");
    EXPECT_EQ(muokattavaApp().htmlfonttikokokentta[0], "x-large");
    EXPECT_EQ(muokattavaApp().htmlkehys, (std::array<int32_t, 2>{0, 2}));
    w = htmlteko::avaa();
    EXPECT_EQ(w->varikentta(4)->text(), "CCFFCC");
    EXPECT_EQ(w->teksikokokentta(2)->text(), "small");
    EXPECT_EQ(w->kehyspaksuus()->text(), "2");
}

} // namespace
