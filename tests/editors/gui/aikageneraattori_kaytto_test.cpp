// The time generator tried as a new planner would: a school with teachers,
// classes and courses but no periods yet; the resource editor open on its
// periods page; a week generated from the menu; the builder run on it.
#include "aikakiinnike.h"

#include "app/ikkunarekisteri.h"
#include "builder/gui/lukkarinluonti.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "support/koulugeneraattori.h"
#include "texts/tk_kielet.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include <functional>

namespace
{

class AikaKaytto : public AikaTesti
{
  protected:
    void SetUp() override
    {
        AikaTesti::SetUp();
        teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
        muokattavaApp().tuntiajat.clear();
        muokattavaApp().g_paivalista_taysi =
            "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
        lukkarinluonti_ajatosumillevalmis = false;
        lukkarinluonti_listausvalmis = false;
        lukkarinluonti_terveysraja = 0.0;
        rekisteroiAlueidenIkkunat();
    }
    void TearDown() override
    {
        {
            OhjelmanSulku sulku;
            for (lukkarinLuonti* w : lukkarinLuonti::avoimet())
                w->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        muokattavaApp().laadintaOnMenossa = false;
        AikaTesti::TearDown();
    }
    // Runs the event loop until the build has ended, helping the builder's
    // timer along as its own tests do.
    static bool odotaLaadintaa(lukkarinLuonti* w)
    {
        QElapsedTimer kello;
        kello.start();
        while (w->lukkarilooppikaynnissa()) {
            if (kello.elapsed() > 60000)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!w->tyoKaynnissa())
                w->lukkarilooppi_Action();
            QThread::msleep(2);
        }
        return true;
    }
};

} // namespace

using TimeGeneratorUse = AikaKaytto;

TEST_F(TimeGeneratorUse, AGeneratedWeekIsListedInTheEditorAndTheBuilderFillsIt)
{
    ASSERT_TRUE(avaaIkkunatehtaalla(komento::ExtraSyotto));
    syottoIkkuna* editori = syottoIkkuna::avoimet().back();
    valitseLaji(editori, lajiTuntiaika);
    EXPECT_EQ(editori->kirjatut(lajiTuntiaika)->topLevelItemCount(), 0);

    // Monday to Friday as the window offers them, 8 to 16, periods of 45,
    // breaks of 10 and lunch of 30 from 11.
    ASSERT_TRUE(avaaIkkunatehtaalla(komento::ToolsAikaGene));
    aikageneraattori* g = aikageneraattori::avoimet().back();
    kirjoitaPaiva(g, "8", "1600", {"45", "10", "30", "11"});
    EXPECT_EQ(g->PaivanLoppu(0)->text(), "16:00");
    paina(g);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aikageneraattori::avoimet().isEmpty());
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);

    QStringList nimet;
    for (const char* paiva : {"Mo", "Tu", "We", "Th", "Fr"})
        for (int n = 1; n <= 9; ++n)
            nimet << QString("%1%2").arg(paiva).arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(rivit(editori->kirjatut(lajiTuntiaika)), nimet);
    valitse(editori, lajiTuntiaika, 4); // the first period after lunch
    EXPECT_EQ(editori->apunimi(lajiTuntiaika)->text(), "Mo 12:00—12:45");
    QTreeWidget* lista = editori->kirjatut(lajiTuntiaika);
    lista->scrollToItem(lista->topLevelItem(44));
    valitse(editori, lajiTuntiaika, 44);
    EXPECT_EQ(editori->apunimi(lajiTuntiaika)->text(), "Fr 15:40—16:25");
    valitseLaji(editori, lajiOpettaja);
    valitse(editori, lajiOpettaja, 0);
    EXPECT_EQ(editori->aikaTaulukko()->rowCount(), 9);
    EXPECT_EQ(editori->aikaTaulukko()->horizontalHeaderItem(5)->text(), "Fr");

    ASSERT_TRUE(avaaIkkunatehtaalla(komento::ExtraLuonti));
    ASSERT_EQ(lukkarinLuonti::avoimet().size(), 1);
    lukkarinLuonti* luonti = lukkarinLuonti::avoimet().front();
    luonti->BevBut_Action(1); // New Timetable
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    ASSERT_TRUE(odotaLaadintaa(luonti));
    // A run ends on "Done!" or says it put its best timetable back.
    const QString tila = luonti->menossa()->text();
    EXPECT_TRUE(tila == QString::fromStdString(tk_kielet::yleinen_valmis_done()) ||
                tila == QString::fromStdString(tk_kielet::lukkarinLuonti_tiedote_paras()))
        << tila.toStdString();
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    ASSERT_FALSE(muokattavaApp().osut.empty());
    for (const osuma& o : muokattavaApp().osut) {
        ASSERT_GE(o.aikatauluID, 1) << o.osumaID;
        ASSERT_LE(o.aikatauluID, 45) << o.osumaID;
    }
    EXPECT_EQ(muokattavaApp().tuntiajat.size(), 45u);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
}
