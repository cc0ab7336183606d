// Placements changed outside the builder (a hand move, an optimising tool)
// are rescored by an open builder window as it hears of the change, once,
// after every listener has heard of the change itself; with none open the
// rescore waits for the next builder window.
#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/osumalistamalli.h"

#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "shell/projektidokumentti.h"
#include "shell/tkikkuna.h"
#include "tests/support/testiviikko.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int32_t eiPisteita = -999;

class BuilderRescoring : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = AppData{};
        kuultu.clear();
        lukkarinluonti_ajatosumillevalmis = false;
        lukkarinluonti_listausvalmis = false;
        lukkarinluonti_terveysraja = 0.0;
        muokattavaApp().g_paivalista_taysi = "Monday,Tuesday,Wednesday,Thursday,Friday";
        testiviikko::lisaa(muokattavaApp(), {"Mo", "Tu"}, testiviikko::tasan(2, 4));
        muokattavaApp().tutkiOpeVaraukset = muokattavaApp().tutkiRyhmaVaraukset = true;
        lisaa(1, 1, 1);
        lisaa(3, 2, 2); // class 2 is free at Mo 9:00: a compression moves it up
        lisaa(6, 1, 1);
    }
    void TearDown() override
    {
        QObject::disconnect(yhteys_);
        {
            OhjelmanSulku sulku;
            for (lukkarinLuonti* w : lukkarinLuonti::avoimet())
                w->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        muokattavaApp() = AppData{};
    }
    static void lisaa(int32_t aika, int32_t ope, int32_t ryhma)
    {
        osuma o;
        o.osumaID = int32_t(muokattavaApp().osut.size());
        o.aikatauluID = aika;
        o.aineenID = 1;
        o.opettajanID = ope;
        o.ryhmanID = {ryhma};
        o.kertaaViikossa = 1.0;
        o.tuntiaKerrallaan = 1.0;
        muokattavaApp().osut.push_back(o);
    }
    static lukkarinLuonti* avaa()
    {
        auto* w = new lukkarinLuonti;
        w->show();
        return w;
    }
    // Listens from now on, after every window already open.
    void kuuntele()
    {
        yhteys_ = QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui,
                                   [this](const Muutos& m) { kuultu.push_back(m.lahettaja); });
    }
    int pisteytyksia() const
    {
        int n = 0;
        for (const QObject* l : kuultu)
            n += qobject_cast<const lukkarinLuonti*>(l) != nullptr;
        return n;
    }
    static void unohdaPisteet()
    {
        for (osuma& o : muokattavaApp().osut)
            o.terveys = eiPisteita;
    }

    std::vector<const QObject*> kuultu;
    QObject naytto; // stands for the display window or the tools window

  private:
    QMetaObject::Connection yhteys_;
};

struct Muutostapa {
    const char* nimi;
    int32_t siirretty; // the placement the change moves
    std::function<bool(const QObject*)> tee;
};

std::vector<Muutostapa> muutostavat()
{
    auto& d = Projektidokumentti::instanssi();
    return {
        {"hand move", 0,
         [&d](const QObject* l) {
             unsigned esteet = 0;
             return d.siirraOsuma(0, 4, esteet, l);
         }},
        {"compression", 1,
         [&d](const QObject* l) {
             unsigned esteet = 0;
             return d.tiivistaAamuun(lajiRyhma, 2, 1, esteet, l) > 0; // Monday
         }},
    };
}

} // namespace

TEST_F(BuilderRescoring, OpenBuildersRescoreOnceAfterTheChangeIsHeard)
{
    for (const Muutostapa& tapa : muutostavat()) {
        SCOPED_TRACE(tapa.nimi);
        SetUp();
        lukkarinLuonti* eka = avaa();
        avaa();
        kuuntele();
        unohdaPisteet();
        muokattavaApp().osut[size_t(tapa.siirretty)].manualSiirto = true;

        ASSERT_TRUE(tapa.tee(&naytto));
        // The change first, then one rescore, which clears what was pending.
        ASSERT_EQ(kuultu.size(), 2u);
        EXPECT_EQ(kuultu[0], &naytto);
        EXPECT_EQ(pisteytyksia(), 1);
        EXPECT_FALSE(muokattavaApp().lasketerveysluvutOnJonossa);
        for (const osuma& o : muokattavaApp().osut)
            EXPECT_NE(o.terveys, eiPisteita) << o.osumaID;
        EXPECT_FALSE(muokattavaApp().osut[size_t(tapa.siirretty)].manualSiirto);

        // The lists show the new scores.
        const OsumaListaMalli* malli = eka->listaMalli();
        const int rivi = malli->riviTunnukselle(tapa.siirretty);
        ASSERT_GE(rivi, 0);
        EXPECT_EQ(malli->rivi(rivi).arvot[10],
                  double(muokattavaApp().osut[size_t(tapa.siirretty)].terveys));
        TearDown();
    }
}

TEST_F(BuilderRescoring, WithNoBuilderOpenTheNextOneToOpenRescores)
{
    kuuntele();
    unohdaPisteet();
    unsigned esteet = 0;
    ASSERT_TRUE(Projektidokumentti::instanssi().siirraOsuma(0, 4, esteet, &naytto));
    EXPECT_TRUE(muokattavaApp().lasketerveysluvutOnJonossa);
    EXPECT_EQ(kuultu, std::vector<const QObject*>{&naytto});
    EXPECT_EQ(muokattavaApp().osut[0].terveys, eiPisteita);
    EXPECT_TRUE(muokattavaApp().osut[0].manualSiirto);

    avaa();
    EXPECT_FALSE(muokattavaApp().lasketerveysluvutOnJonossa);
    EXPECT_EQ(pisteytyksia(), 1);
    EXPECT_NE(muokattavaApp().osut[0].terveys, eiPisteita);
    EXPECT_FALSE(muokattavaApp().osut[0].manualSiirto);

    // Taken up once: a second window opening leaves the scores alone.
    unohdaPisteet();
    avaa();
    EXPECT_EQ(pisteytyksia(), 1);
    EXPECT_EQ(muokattavaApp().osut[0].terveys, eiPisteita);
}
