// The project document's announcements: a change a listener makes while it
// hears of another reaches every listener after that one, and the changes
// that leave the scores stale mark them pending.
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/projektidokumentti.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Gives each test a small timetable in the shared application data and a way to listen to the
// document's change signal.
class ChangeNotices : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = AppData{};
        muokattavaApp().g_paivalista_taysi = "Monday,Tuesday";
        // Periods 1 to 4 fall on Monday and 5 to 8 on Tuesday, four a day from 7:00. Period 6, for
        // example, gets (6 - 1) % 4 = 1, hence "Tu 8:00" and the name "Tu02".
        for (int32_t t = 1; t <= 8; ++t) {
            resurssi r;
            r.idnro = t;
            r.resurssiID = lajiTuntiaika;
            r.apunimi = (t <= 4 ? "Mo " : "Tu ") + std::to_string(7 + (t - 1) % 4) + ":00";
            r.nimi = r.apunimi.substr(0, 2) + "0" + std::to_string((t - 1) % 4 + 1);
            muokattavaApp().tuntiajat.push_back(r);
        }
        // Teacher i + 1 and class i + 1 at period i + 1 on Monday.
        for (int32_t i = 0; i < 3; ++i) {
            osuma o;
            // Lesson ids start from 0 but periods, teachers and classes from 1: lesson 1 is
            // teacher 2 with class 2 at period 2. No two lessons share a period, and all of
            // Tuesday is free.
            o.osumaID = i;
            o.aikatauluID = i + 1;
            o.opettajanID = i + 1;
            o.ryhmanID = {i + 1};
            o.aineenID = 1;
            o.kertaaViikossa = o.tuntiaKerrallaan = 1.0;
            muokattavaApp().osut.push_back(o);
        }
    }
    void TearDown() override
    {
        // The listeners capture locals of the test by reference, while the document outlives the
        // test. A connection left behind would call into dead variables at the next change.
        for (const auto& y : yhteydet_)
            QObject::disconnect(y);
        muokattavaApp() = AppData{};
    }
    void kuuntele(std::function<void(const Muutos&)> kuulija)
    {
        // Connected without a receiver object, so the listener is called directly in the sender's
        // thread. Listeners are called in the order they were connected, which the order test
        // relies on.
        yhteydet_.push_back(QObject::connect(&Projektidokumentti::instanssi(),
                                             &Projektidokumentti::muuttui, std::move(kuulija)));
    }

    // Used just for their addresses, to tell who made a change.
    QObject naytto, rakentaja;

  private:
    std::vector<QMetaObject::Connection> yhteydet_;
};

} // namespace

TEST_F(ChangeNotices, AListenersOwnChangeIsHeardAfterTheOneItAnswers)
{
    auto& d = Projektidokumentti::instanssi();
    std::vector<std::vector<const QObject*>> kuulijat(3);
    // The middle listener answers the display's change with one of its own.
    kuuntele([&](const Muutos& m) { kuulijat[0].push_back(m.lahettaja); });
    // If the answer were announced at once, inside this call, the third listener would hear
    // rakentaja before naytto. The test on the sender also keeps the listener from answering its
    // own change without end.
    kuuntele([&](const Muutos& m) {
        kuulijat[1].push_back(m.lahettaja);
        if (m.lahettaja == &naytto)
            d.asetaOsumanAika(1, 7, &rakentaja);
    });
    kuuntele([&](const Muutos& m) {
        kuulijat[2].push_back(m.lahettaja);
        // The answer's data is there already when the first change is heard.
        if (m.lahettaja == &naytto) {
            EXPECT_EQ(muokattavaApp().osut[1].aikatauluID, 7);
        }
    });

    // By the time this returns, both announcements must have been delivered: all three lists are
    // to hold naytto, then rakentaja.
    ASSERT_TRUE(d.asetaOsumanAika(0, 5, &naytto));
    const std::vector<const QObject*> jarjestys{&naytto, &rakentaja};
    for (size_t k = 0; k < kuulijat.size(); ++k)
        EXPECT_EQ(kuulijat[k], jarjestys) << "listener " << k;
}

TEST_F(ChangeNotices, AThrowingListenerLeavesLaterChangesHeard)
{
    auto& d = Projektidokumentti::instanssi();
    int kuultu = 0;
    bool heita = true;
    kuuntele([&](const Muutos&) {
        ++kuultu;
        if (heita)
            throw std::runtime_error("listener");
    });
    // The exception comes out through the call that made the change. Were the document left
    // believing it is still announcing, the next change would go unheard and the count would stay
    // at 1.
    EXPECT_THROW(d.asetaOsumanAika(0, 5, &naytto), std::runtime_error);
    heita = false;
    ASSERT_TRUE(d.asetaOsumanAika(0, 6, &naytto));
    EXPECT_EQ(kuultu, 2);
}

TEST_F(ChangeNotices, MovesAndToolChangesLeaveTheScoresPending)
{
    auto& d = Projektidokumentti::instanssi();
    muokattavaApp().tutkiOpeVaraukset = muokattavaApp().tutkiRyhmaVaraukset = true;
    // A case's function returns true when the operation went as the case needs, and odottaa is the
    // pending mark expected after it.
    const struct {
        const char* nimi;
        std::function<bool()> tee;
        bool odottaa;
    } tapaukset[] = {
        {"hand move",
         [&] {
             unsigned esteet = 0;
             return d.siirraOsuma(0, 5, esteet, &naytto);
         },
         true},
        {"refused move",
         [&] {
             // Period 1 is where lesson 0 already stands. The case holds if the move is refused
             // with a reason in esteet, and a refusal must not mark the scores.
             unsigned esteet = 0;
             return !d.siirraOsuma(0, 1, esteet, &naytto) && esteet != 0;
         },
         false},
        {"compression",
         [&] {
             // Teacher 3 has one lesson, at period 3, with nothing for that teacher or class 3
             // earlier on Monday, so there is room to move it.
             unsigned esteet = 0;
             return d.tiivistaAamuun(lajiOpettaja, 3, -1, esteet, &naytto) > 0;
         },
         true},
        {"time from the builder's list", [&] { return d.asetaOsumanAika(1, 6, &rakentaja); },
         false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Every case needs the original timetable and a cleared pending mark, or the refused move
        // would inherit the mark of the hand move. This also wipes the two flags, so they are set
        // again.
        SetUp();
        muokattavaApp().tutkiOpeVaraukset = muokattavaApp().tutkiRyhmaVaraukset = true;
        ASSERT_TRUE(t.tee());
        EXPECT_EQ(muokattavaApp().lasketerveysluvutOnJonossa, t.odottaa);
    }
}
