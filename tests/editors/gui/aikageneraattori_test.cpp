// The time generator window: its form and first state, the option and day
// boxes, the fields' keys and tidying, the button, the lock and the place.
#include "aikakiinnike.h"
#include "tests/support/muutoskuuntelija.h"

#include "model/appdata_omistaja.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komennot.h"
#include "shell/komentonimet.h"
#include "shell/ruudulle.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QTest>

namespace
{

// Drives the time generator window through its own fields, boxes and button, then checks what it
// shows and what it writes to the project. A test opens its window through the fixture and types
// or ticks in it. It then reads the periods in muokattavaApp(), the texts gathered in viestit and
// kysymykset, or the notices heard by a Muutoskuuntelija. The listener is made after the typing,
// so what it holds comes from the button alone. The helper here gathers the window's controls into
// one list, which the first test uses to count them.
QList<QWidget*> ohjaimet(const aikageneraattori* w)
{
    QList<QWidget*> o{w->GroupBox1(), w->Painike(0)};
    for (int i = 0; i < 3; ++i)
        o << w->CBajoitus(i);
    for (int i = 0; i < 7; ++i)
        o << w->PaivanAlku(i) << w->PaivanLoppu(i) << w->CBoxPaiva(i);
    for (int i = 0; i < 5; ++i)
        o << w->GBox(i);
    for (int i = 0; i < 4; ++i)
        o << w->radiob(i);
    for (int i = 0; i < 6; ++i)
        o << w->StaticTeksti(i) << w->kestoAika(i);
    return o;
}

} // namespace

using TimeGeneratorWindow = AikaTesti;

TEST_F(TimeGeneratorWindow, OpensWithItsFormTickedForTheWeekdaysOnTheTwentyFourHourClock)
{
    aikageneraattori* w = avaaGeneraattori();
    EXPECT_EQ(w->windowTitle(), "Time Generator");
    EXPECT_EQ(w->centralWidget()->size(), QSize(699, 340));
    // Equal limits pin the size, so the fixed layout checked by coordinates below can't be
    // stretched by the user.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);

    const QList<QWidget*> o = ohjaimet(w);
    // The helper adds 2 + 3 + 21 + 5 + 4 + 12 controls, which makes 47. A control added to the
    // form must be added there too, or it escapes this count.
    EXPECT_EQ(o.size(), 47);
    // isHidden tells of a widget hidden in its own right, not of one that is unseen because its
    // parent is hidden. The contents of GroupBox1 are therefore tested with isVisible instead,
    // which takes the parent into account.
    EXPECT_EQ(std::count_if(o.begin(), o.end(), [](QWidget* c) { return c->isHidden(); }), 18);
    for (QWidget* c : w->GroupBox1()->findChildren<QWidget*>())
        EXPECT_FALSE(c->isVisible());
    // Window coordinates inside frames: the start field lies at 172, 128.
    EXPECT_EQ(w->PaivanAlku(0)->mapTo(w->centralWidget(), QPoint(0, 0)), QPoint(172, 128));
    EXPECT_EQ(w->kestoAika(5)->mapTo(w->centralWidget(), QPoint(0, 0)), QPoint(609, 234));
    EXPECT_EQ(w->StaticTeksti(3)->text(), "Lunch Hour Starts at the Earliest:");
    EXPECT_EQ(w->Painike(0)->text(), "Make Period Durations");
    EXPECT_EQ(w->GBox(4)->title(), "End");

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w->CBajoitus(i)->isChecked()) << i;
    for (int d = 0; d < 7; ++d) {
        // Days count from Monday as 0, so d < 5 is Monday to Friday, and Saturday (5) and Sunday
        // (6) start unticked.
        EXPECT_EQ(w->CBoxPaiva(d)->isChecked(), d < 5) << d;
        EXPECT_EQ(w->CBoxPaiva(d)->text(),
                  QString::fromStdString(muokattavaApp().g_paivalista_taysi).split(',')[d]);
    }
    EXPECT_EQ(w->CBoxPaiva(6)->text(), "Sunday");
    // While the weekdays option is ticked the frame with the day boxes is closed, so the ticks
    // can't drift from Monday to Friday by hand.
    EXPECT_FALSE(w->GBox(1)->isEnabled());
    for (int d = 1; d < 7; ++d)
        EXPECT_FALSE(w->PaivanAlku(d)->isEnabled() || w->PaivanLoppu(d)->isEnabled()) << d;
    EXPECT_TRUE(w->PaivanAlku(0)->isEnabled() && w->PaivanLoppu(0)->isEnabled());
    // Buttons 0 and 1 are the start's am and pm, 2 and 3 the end's. The form starts with a morning
    // start and an afternoon end, which the 12-hour test relies on when it types just 8 and 3.
    EXPECT_TRUE(w->radiob(0)->isChecked() && w->radiob(3)->isChecked());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(w->kestoAika(i)->text().isEmpty()) << i;
    EXPECT_TRUE(w->GBox(0)->isEnabled() && w->GBox(3)->isEnabled() && w->Painike(0)->isEnabled());
    EXPECT_TRUE(laskeKomentotila(w).onSallittu(komento::FileClose));

    // Tab goes down the durations in their order, then to the button.
    fokus(w->kestoAika(0));
    QList<QWidget*> kaydyt;
    for (int i = 0; i < 6; ++i) {
        // The event is built afresh in each round, so an accepted flag from the last one can't
        // carry over. It goes to whichever widget has the focus now, and sendEvent returns only
        // after delivery, so the new focus can be read at once.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        kaydyt << QApplication::focusWidget();
    }
    EXPECT_EQ(kaydyt, (QList<QWidget*>{w->kestoAika(1), w->kestoAika(2), w->kestoAika(3),
                                       w->kestoAika(4), w->kestoAika(5), w->Painike(0)}));
}

TEST_F(TimeGeneratorWindow, TabGoesThroughTheDayFrameInReadingOrder)
{
    aikageneraattori* w = avaaGeneraattori();
    fokus(w->CBajoitus(0));
    QTest::keyClick(w->CBajoitus(0), Qt::Key_Space); // Weekdays unticked: the days open
    // With the option still ticked the day boxes would be disabled and Tab would skip them, so the
    // walk below would fail for the wrong reason.
    ASSERT_FALSE(w->CBajoitus(0)->isChecked());
    // Box 1 is left out on purpose: Tab is expected to go from box 0 straight to box 2.
    QList<QWidget*> kaydyt, odotetut{w->CBajoitus(2)};
    for (int d = 0; d < 7; ++d)
        odotetut << w->CBoxPaiva(d);
    // Of the seven pairs of day fields only the first is a stop, so the walk has 1 + 7 + 2 + 1 =
    // 11 stops before it is done.
    odotetut << w->PaivanAlku(0) << w->PaivanLoppu(0) << w->kestoAika(0);
    for (int i = 0; i < odotetut.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        kaydyt << QApplication::focusWidget();
    }
    EXPECT_EQ(kaydyt, odotetut);
}

TEST_F(TimeGeneratorWindow, TheOptionBoxesLockTheDaysAndShowTheAmPmButtons)
{
    aikageneraattori* w = avaaGeneraattori();
    w->CBajoitus(0)->setChecked(false);
    EXPECT_TRUE(w->GBox(1)->isEnabled());
    // One day too many and one too few are set up here, so that ticking the option again has to
    // correct both kinds of difference.
    w->CBoxPaiva(5)->setChecked(true);
    w->CBoxPaiva(1)->setChecked(false);
    w->CBajoitus(0)->setChecked(true); // Saturday unticked, Tuesday ticked again
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(w->CBoxPaiva(d)->isChecked(), d < 5) << d;
    EXPECT_FALSE(w->GBox(1)->isEnabled());
    w->CBoxPaiva(4)->setChecked(false); // from code: unticking keeps the other ticks
    w->CBajoitus(0)->setChecked(false);
    // Unticking the option only opens the frame. The reset to Monday to Friday belongs to ticking
    // it, so Friday, cleared just before, stays cleared.
    EXPECT_FALSE(w->CBoxPaiva(4)->isChecked());
    EXPECT_TRUE(w->CBoxPaiva(3)->isChecked());

    kirjoita(w->PaivanAlku(0), "8:15");
    w->CBajoitus(2)->setChecked(false);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w->radiob(i)->isHidden()) << i;
    // The four buttons must form two separate pairs. In a single exclusive group, choosing the
    // start's pm would clear the end's.
    w->radiob(1)->setChecked(true); // the end's pair keeps its pm
    EXPECT_TRUE(w->radiob(3)->isChecked());
    w->CBajoitus(2)->setChecked(true);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->radiob(i)->isHidden()) << i;
    // Neither switch of the clock may rewrite a time already typed, there or back.
    EXPECT_EQ(w->PaivanAlku(0)->text(), "8:15");
    EXPECT_TRUE(w->GroupBox1()->isHidden());
}

TEST_F(TimeGeneratorWindow, FieldsTakeFittingKeysAndTidyATimeWhenLeft)
{
    aikageneraattori* w = avaaGeneraattori();
    struct {
        QLineEdit* kentta;
        const char* kirjoitettu;
        const char* naytetty; // once the field is left
    } tapaukset[] = {
        {w->PaivanAlku(0), "815", "8:15"},
        {w->PaivanLoppu(0), "15:3a0\r", "15:30"}, // letters and Return are swallowed
        {w->PaivanAlku(0), "8.:15", "8:15"},      // one separator only
        {w->kestoAika(0), "4.5", "45"},           // none in a length
        {w->kestoAika(1), "045", "045"},          // lengths stay as typed
        {w->kestoAika(3), "11", "11:00"},
        {w->kestoAika(5), "1415", "14:15"},
        {w->kestoAika(2), "123456", "12345"}, // five characters at most
        {w->kestoAika(4), "", ""},
    };
    // Moving the focus to an option box leaves the field and so sets off the tidying. Bare hours
    // gain their minutes (11 becomes 11:00), and a run of digits is split before its last two (815
    // becomes 8:15, 1415 becomes 14:15).
    for (const auto& t : tapaukset) {
        kirjoita(t.kentta, t.kirjoitettu);
        fokus(w->CBajoitus(0));
        EXPECT_EQ(t.kentta->text(), t.naytetty) << t.kirjoitettu;
    }

    // A full field takes no more characters, but editing keys, and a key
    // over a selection.
    kirjoita(w->PaivanAlku(0), "12:30");
    // With false the keys go to the text already there instead of replacing it. The field holds
    // its five characters, so both keys must be refused.
    kirjoita(w->PaivanAlku(0), "9:", false);
    EXPECT_EQ(w->PaivanAlku(0)->text(), "12:30");
    // Select All has to get past the key filter even in a full field. The 9 typed next then
    // replaces the whole selection, which makes room for it.
    QKeyEvent kaikki(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(w->PaivanAlku(0), &kaikki);
    kirjoita(w->PaivanAlku(0), "9", false);
    EXPECT_EQ(w->PaivanAlku(0)->text(), "9");
    // Backspace carries a control character as its text, so a filter that looks only at the text
    // would swallow it. It must still delete the last character, leaving 12:3.
    QKeyEvent pois(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    kirjoita(w->PaivanAlku(0), "12:30");
    QApplication::sendEvent(w->PaivanAlku(0), &pois);
    EXPECT_EQ(w->PaivanAlku(0)->text(), "12:3");

    // On the 12-hour clock a separated day time folds; the earliest starts
    // keep the 24-hour form they are read in.
    w->CBajoitus(2)->setChecked(false);
    kirjoita(w->PaivanLoppu(0), "15.30");
    kirjoita(w->kestoAika(3), "15.30");
    fokus(w->CBajoitus(0));
    // Folding takes 12 from the hour: 15.30 becomes 3:30. The same keys in the earliest lunch
    // start only get their dot turned into a colon.
    EXPECT_EQ(w->PaivanLoppu(0)->text(), "3:30");
    EXPECT_EQ(w->kestoAika(3)->text(), "15:30");
}

TEST_F(TimeGeneratorWindow, TheFirstTickedDaysTimesGoToTheOtherDaysAndTheVisiblePairStaysOpen)
{
    aikageneraattori* w = avaaGeneraattori();
    w->CBajoitus(0)->setChecked(false);
    // Clearing Tuesday, Thursday and Friday leaves Monday and Wednesday, so the copy below has one
    // ticked day to reach (2) and one unticked day to pass over (1).
    for (int d : {1, 3, 4})
        w->CBoxPaiva(d)->setChecked(false);
    kirjoita(w->PaivanAlku(0), "8:00");
    EXPECT_EQ(w->PaivanAlku(2)->text(), "8:00");
    EXPECT_TRUE(w->PaivanAlku(1)->text().isEmpty());

    w->CBoxPaiva(0)->setChecked(false); // Wednesday is now the first day
    kirjoita(w->PaivanLoppu(0), "15:00");
    EXPECT_TRUE(w->PaivanLoppu(2)->text().isEmpty());
    EXPECT_TRUE(w->PaivanAlku(0)->isEnabled());
    EXPECT_TRUE(w->PaivanLoppu(0)->isEnabled());
    // Pair 0 is the one on view, so it stays open even with Monday unticked, while the pair of an
    // unticked day such as Tuesday is closed.
    EXPECT_FALSE(w->PaivanAlku(1)->isEnabled());
    EXPECT_TRUE(w->PaivanAlku(2)->isEnabled());

    // The fields still serve Wednesday: its periods are made from them.
    kirjoitaPaiva(w, "8", "9", {"45", "15"});
    w->Painike(0)->click();
    // From 8:00, 45 minutes and a break of 15 lead to 9:00. That is the end time itself, and a
    // period that starts on it is still made, so there are two.
    EXPECT_EQ(kokonimet(), (QStringList{"We 08:00—08:45", "We 09:00—09:45"}));
}

TEST_F(TimeGeneratorWindow, TheButtonReplacesThePeriodsAndClosesItsOwnWindowOnly)
{
    muokattavaApp().osut[0].aikatauluID = 7;
    aikageneraattori* muu = avaaGeneraattori();
    aikageneraattori* w = avaaGeneraattori();
    kirjoitaKoulupaiva(w);
    kirjoita(w->PaivanLoppu(0), "15"); // left untidied: the button tidies it
    Muutoskuuntelija k;
    w->Painike(0)->click();
    // Work the click left in the event queue is carried out before the open windows are counted.
    QApplication::processEvents();

    // A day runs 8:00, 9:00, 10:00, 11:00, then 12:15 after the lunch of 30, 13:15 and 14:15. The
    // next start, 15:15, is past the end, so five days of seven periods make 35.
    ASSERT_EQ(muokattavaApp().tuntiajat.size(), 35u);
    EXPECT_EQ(muokattavaApp().tuntiajat[6].nimi, "Mo07");
    EXPECT_EQ(muokattavaApp().tuntiajat[6].apunimi, "Mo 14:15—15:00");
    // Ids run on from 1 across the days, one ahead of the index, so Friday's seventh period at
    // index 34 has id 35.
    EXPECT_EQ(muokattavaApp().tuntiajat[34].idnro, 35);
    EXPECT_EQ(muokattavaApp().tuntiajat[0].kuvaus, std::string("04-05\x0b"));
    // Making a new week must not take a placed lesson off its period.
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 7);
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    // The whole week is announced in one notice, with the window as its sender, however many
    // periods were replaced.
    ASSERT_EQ(k.kuultu.size(), 1u);
    EXPECT_EQ(k.kuultu[0].laji, MuutosLaji::tuntiajat);
    EXPECT_FALSE(k.kuultu[0].korvattu);
    EXPECT_EQ(k.kuultu[0].lahettaja, w);
    EXPECT_EQ(aikageneraattori::avoimet(), (QList<aikageneraattori*>{muu}));
    // Bo's Monday 9:00 stays, Tuesday 10:00 is period 10 now; period 50 is
    EXPECT_EQ(muokattavaApp().opet[1].varatutAjat, (std::vector<int32_t>{2, 10}));
    // in neither week: it goes, and the planner was asked first.
    EXPECT_EQ(kysymykset,
              QStringList{QStringLiteral("1 unavailable time is dropped. Make the new week?")});
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
}

TEST_F(TimeGeneratorWindow, ValuesThatGiveNoPeriodChangeNothingAndSayWhy)
{
    const auto ennen = muokattavaApp().tuntiajat;
    aikageneraattori* w = avaaGeneraattori();
    struct {
        const char* nimi;
        QString alku;
        QStringList kestot;
    } tapaukset[] = {
        {"no lengths", "8", {"", "", "30", "11"}},
        {"lengths of 0", "8", {"0", "0"}},
        {"no start", "", {"45", "15"}},
    };
    // The rows share one window, and a row types only as many lengths as it lists. The 30 and 11
    // of the first row therefore still stand in the lunch fields during the next two.
    for (const auto& t : tapaukset) {
        viestit.clear();
        kirjoitaPaiva(w, t.alku, "15", t.kestot);
        Muutoskuuntelija k;
        paina(w);
        EXPECT_EQ(muokattavaApp().tuntiajat, ennen) << t.nimi;
        EXPECT_FALSE(muokattavaApp().tietojamuutettuPR) << t.nimi;
        EXPECT_TRUE(k.kuultu.empty()) << t.nimi;
        EXPECT_EQ(viestit,
                  QStringList{QString::fromStdString(tk_kielet::aikageneraattori_ei_jaksoja())})
            << t.nimi;
        // After a refusal the window has to stay open with its values, both for the user to
        // correct them and because the next row goes on using it.
        ASSERT_EQ(aikageneraattori::avoimet(), QList<aikageneraattori*>{w}) << t.nimi;
    }
    EXPECT_TRUE(viestit.front().startsWith("No periods were made"));

    w->CBajoitus(0)->setChecked(false);
    for (int d = 0; d < 5; ++d)
        w->CBoxPaiva(d)->setChecked(false); // no day
    // These times and lengths would do for a school day, so the missing day is the only reason
    // left for the refusal.
    kirjoitaPaiva(w, "8", "15", {"45", "15"});
    viestit.clear();
    paina(w);
    EXPECT_EQ(muokattavaApp().tuntiajat, ennen);
    EXPECT_EQ(viestit.size(), 1);

    // A failure on the way (an end set from code, never tidied, would make
    // far too many periods) is reported and leaves the periods too.
    w->CBoxPaiva(0)->setChecked(true);
    // One-minute periods without a break, up to hour 99999, would come to about six million for
    // Monday alone.
    kirjoitaPaiva(w, "0", "", {"1", "0"});
    w->PaivanLoppu(0)->setText(QStringLiteral("99999:00"));
    viestit.clear();
    Muutoskuuntelija k;
    w->Painike(0)->click();
    EXPECT_EQ(muokattavaApp().tuntiajat, ennen);
    EXPECT_TRUE(k.kuultu.empty());
    EXPECT_EQ(viestit.size(), 1);
    EXPECT_EQ(aikageneraattori::avoimet(), QList<aikageneraattori*>{w});
}

TEST_F(TimeGeneratorWindow, TwelveHourTimesAreReadWithTheirAmAndPm)
{
    aikageneraattori* w = avaaGeneraattori();
    w->CBajoitus(2)->setChecked(false);
    kirjoitaPaiva(w, "8", "3", {"45", "15", "30", "11"}); // lunch from 11:00, 24-hour
    paina(w);
    ASSERT_EQ(muokattavaApp().tuntiajat.size(), 35u);
    // Times are worked out on the 24-hour clock and folded only in the names: the end typed as 3
    // is read as 15:00, and the period after lunch runs from 12:15 to 1:00. Unlike 24-hour names,
    // these have no leading zero.
    EXPECT_EQ(kokonimet().mid(0, 7),
              (QStringList{"Mo 8:00—8:45", "Mo 9:00—9:45", "Mo 10:00—10:45", "Mo 11:00—11:45",
                           "Mo 12:15—1:00", "Mo 1:15—2:00", "Mo 2:15—3:00"}));
}

TEST_F(TimeGeneratorWindow, WhileABuildRunsTheFramesAndTheButtonWait)
{
    aikageneraattori* w = avaaGeneraattori();
    auto& dokumentti = Projektidokumentti::instanssi();
    dokumentti.asetaLaadinta(true, nullptr);
    // One window is open when the build starts and one is opened during it: the first has to hear
    // of the change, the second has to find the lock already set.
    aikageneraattori* uusi = avaaGeneraattori();
    for (aikageneraattori* g : {w, uusi}) {
        EXPECT_FALSE(g->GBox(0)->isEnabled());
        EXPECT_FALSE(g->GBox(3)->isEnabled());
        EXPECT_FALSE(g->Painike(0)->isEnabled());
    }
    dokumentti.asetaLaadinta(false, nullptr);
    EXPECT_TRUE(w->GBox(0)->isEnabled() && w->GBox(3)->isEnabled() && w->Painike(0)->isEnabled());
    // Unlocking brings back what the option boxes ask for rather than enabling everything, so the
    // days stay closed beneath the ticked weekdays option.
    EXPECT_TRUE(w->CBajoitus(0)->isEnabled());
    EXPECT_FALSE(w->GBox(1)->isEnabled()); // still the weekdays
    EXPECT_TRUE(w->PaivanAlku(0)->isEnabled());
}

TEST_F(TimeGeneratorWindow, OpensBesideThePaletteThenWhereTheLastOneClosed)
{
    rekisteroiAikageneraattori();
    EXPECT_TRUE(onIkkunatehdas(komento::ToolsAikaGene));
    ASSERT_TRUE(avaaIkkunatehtaalla(komento::ToolsAikaGene));
    ASSERT_TRUE(avaaIkkunatehtaalla(komento::ToolsAikaGene));
    ASSERT_EQ(aikageneraattori::avoimet().size(), 2);
    aikageneraattori* w = aikageneraattori::avoimet().front();
    EXPECT_EQ(w->pos(), avausPaikka({0, 0}, w->size()));

    w->move(40, 60);
    EXPECT_TRUE(w->kasitteleKomento(komento::FileClose));
    QApplication::processEvents();
    EXPECT_EQ(aikageneraattori::avoimet().size(), 1);
    // The place is stored top first, then left, so the window moved to x 40, y 60 leaves {60, 40}.
    EXPECT_EQ(muokattavaApp().ikkunoidenpaikat[1], (std::array<int32_t, 2>{60, 40}));
    EXPECT_EQ(avaaGeneraattori()->pos(), QPoint(40, 60));

    muokattavaApp().ikkunoidenpaikat[1] = {0, 300}; // no top: the left alone counts for nothing
    aikageneraattori* oletus = avaaGeneraattori();
    EXPECT_EQ(oletus->pos(), avausPaikka({0, 0}, oletus->size()));
}

TEST_F(TimeGeneratorWindow, DayNamesFollowTheOptions)
{
    aikageneraattori* w = avaaGeneraattori();
    // A short list as a preferences file may hold, heard of with the next
    // change of settings.
    muokattavaApp().g_paivalista_taysi = "Ma,Ti";
    // The current value is handed back unchanged. The call serves only to send a settings notice,
    // on which the open window reads the day names again.
    Projektidokumentti::instanssi().naytaLukkarinRivi(0, App().lukkari_toinenrivi, nullptr);
    EXPECT_EQ(w->CBoxPaiva(1)->text(), "Ti");
    // The list has two names for seven boxes. The missing ones must give empty captions, not a
    // read past the end of the list.
    for (int d = 2; d < 7; ++d)
        EXPECT_TRUE(w->CBoxPaiva(d)->text().isEmpty()) << d;
    // The period names keep the localized prefixes.
    kirjoitaKoulupaiva(w);
    paina(w);
    ASSERT_FALSE(muokattavaApp().tuntiajat.empty());
    EXPECT_EQ(muokattavaApp().tuntiajat.front().nimi, "Mo01");
}
