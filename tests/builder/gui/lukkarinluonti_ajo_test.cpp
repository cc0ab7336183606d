// The builder window's run: steps that follow one another without waiting
// for the timer, the best timetable a run keeps, and the reasons a school
// cannot be finished.
#include "lukkarinluonti_kiinnike.h"
#include "model/appdata_omistaja.h"

#include "bench/jaksovaihdot.h"
#include "model/jaksonaika.h"
#include "model/tiedostot.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <set>
#include <string>
#include <tuple>

namespace
{

// The builder's notes under its list, while they show.
QPlainTextEdit* huomiot(const QWidget* ikkuna)
{
    auto* t = ikkuna->findChild<QPlainTextEdit*>(QStringLiteral("laadintaHuomiot"));
    return t && t->isVisible() ? t : nullptr;
}

// The medium school takes tens of generations to reach the limit; paced by
// the 500 ms timer that would take up to a minute.
TEST_F(BuilderWindow, GenerationsFollowEachOtherWithoutWaitingForATick)
{
    sulje();
    muokattavaApp() = AppData();
    std::string virhe;
    ASSERT_TRUE(
        lataaProjektiTiedosto(std::string(TK_TEST_DATA_DIR) + "/../../examples/medium-school.ljpr",
                              muokattavaApp(), virhe))
        << virhe;
    // The builder's options as a new installation has them.
    muokattavaApp().optimoiRyhHyppytunnit = muokattavaApp().optimoiRyhPaivanPituudet =
        muokattavaApp().painota_aamua = true;
    muokattavaApp().tutkiOpeVaraukset = muokattavaApp().tutkiRyhmaVaraukset =
        muokattavaApp().tutkiTilaVaraukset = true;
    muokattavaApp().vainPerakkaisTunnit = true;
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    ASSERT_DOUBLE_EQ(ikkuna->terveysraja(), 10.0);

    // Without its timer the window can only go on from each applied step.
    ikkuna->lukkarilooppi()->stop();
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }, 120000, false))
        << "generations so far: " << ikkuna->laskurikierros();
    EXPECT_TRUE(paattynyt()) << tila().toStdString();
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_TRUE(ikkuna->BevBut(1)->isEnabled());
    EXPECT_GE(keskiarvo(), 10.0);
    tarkistaEhea();
    tarkistaAjoitettu();
    tarkistaNakyma();
}

// Start goes on from the timetable as it stands; whenever it is stopped, the
// timetable is at least as good as the one it started from.
TEST_F(BuilderWindow, StartAndStopDoNotWorsenTheTimetable)
{
    kirjoitaRaja(QStringLiteral("0"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    tarkistaAjoitettu();
    kirjoitaRaja(QStringLiteral("400")); // out of reach: only Stop ends the run

    for (int kierros = 0; kierros < 3; ++kierros) {
        SCOPED_TRACE(kierros);
        const double ennen = keskiarvo();
        ikkuna->BevBut_Action(0);
        ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 3 && ikkuna->tyoKaynnissa(); }));
        ikkuna->BevBut_Action(0);
        EXPECT_GE(keskiarvo(), ennen - 1e-9);
        tarkistaEhea();
        tarkistaAjoitettu();
        tarkistaNakyma();

        ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 120000, false));
        EXPECT_TRUE(paattynyt()) << tila().toStdString();
        EXPECT_GE(keskiarvo(), ennen - 1e-9);
        tarkistaNakyma();
    }
}

// What keeps a school from being finished is told by name when the build
// starts, and the build goes on.
TEST_F(BuilderWindow, ObstaclesToFinishingAreShown)
{
    auto kaikkiJaksot = [] {
        std::vector<int32_t> ajat;
        for (const resurssi& r : muokattavaApp().tuntiajat)
            ajat.push_back(r.idnro);
        return ajat;
    };
    // Books the resource for the whole week; returns its name.
    auto varaaKokoViikko = [&](std::vector<resurssi>& resurssit, int32_t id) {
        for (resurssi& r : resurssit)
            if (r.idnro == id) {
                r.varatutAjat = kaikkiJaksot();
                return r.nimi;
            }
        return std::string("?");
    };
    // A course of the first course's teacher and class, with `tunnit` periods
    // in `kerrat` lesson blocks a week.
    auto lisaaKurssi = [](int32_t tunnit, int32_t kerrat) {
        opetusaine a = muokattavaApp().aineet.front();
        a.nimi = "Ylimaarainen";
        a.idnro = opetusaine::suurinID(muokattavaApp()) + 1;
        a.erityistilaID = 0;
        a.kokoTuntimaara = tunnit;
        a.kerratKokoJaksoaKohti = kerrat;
        a.kurssinViikkomaara = 1;
        muokattavaApp().aineet.push_back(a);
        return a.nimi;
    };
    auto erityistila = [] {
        for (const opetusaine& a : muokattavaApp().aineet)
            if (a.erityistilaID > 0)
                return a.erityistilaID;
        return 0;
    };
    struct Tapaus {
        const char* nimi;
        std::function<std::string()> valmistele; // gives the name the note must carry
        std::string (*syy)();
    };
    const Tapaus tapaukset[] = {
        {"opettaja",
         [&] {
             return varaaKokoViikko(muokattavaApp().opet,
                                    muokattavaApp().aineet.front().opettajanID);
         },
         tk_kielet::laadinta_este_opettaja},
        {"ryhma",
         [&] {
             return varaaKokoViikko(muokattavaApp().ryh,
                                    muokattavaApp().aineet.front().ryhmanID.at(0));
         },
         tk_kielet::laadinta_este_ryhma},
        {"tila", [&] { return varaaKokoViikko(muokattavaApp().tilat, erityistila()); },
         tk_kielet::laadinta_este_tila},
        {"kerrat", [&] { return lisaaKurssi(6, 6); }, tk_kielet::laadinta_este_kerrat},
        {"jakso", [&] { return lisaaKurssi(10, 1); }, tk_kielet::laadinta_este_jakso},
        {"viikko", [&] { return lisaaKurssi(INT32_MAX, INT32_MAX); },
         tk_kielet::laadinta_ohitus_viikko},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        sulje();
        muokattavaApp() = AppData();
        teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
        const QString odotettu = QString::fromStdString(t.valmistele() + ": " + t.syy());
        ikkuna = new lukkarinLuonti;
        ikkuna->show();
        kirjoitaRaja(QStringLiteral("400"));

        ikkuna->BevBut_Action(1);
        auto ilmoitettu = [&] {
            const QPlainTextEdit* m = huomiot(ikkuna);
            return m && m->toPlainText().split(QLatin1Char('\n')).contains(odotettu);
        };
        // The notes come with the first step; a second one has it behind it.
        ASSERT_TRUE(odota([&] { return ilmoitettu() || ikkuna->laskurikierros() >= 2; }));
        EXPECT_TRUE(ilmoitettu()) << odotettu.toStdString();
        EXPECT_TRUE(ikkuna->lukkarilooppikaynnissa());
        ikkuna->BevBut_Action(0);
        ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 120000, false));
    }
}

// Notes of one line show whole, without scrolling; those of hundreds of
// courses left out scroll. Either way they stand inside the window, which
// stays within the screen, and no box comes up.
TEST_F(BuilderWindow, TheNotesFitTheirTextAndTheScreen)
{
    const QRect alue = ikkuna->screen()->availableGeometry();
    for (const int kursseja : {1, 300}) {
        SCOPED_TRACE(kursseja);
        sulje();
        muokattavaApp() = AppData();
        teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
        for (int i = 0; i < kursseja; ++i) {
            opetusaine a = muokattavaApp().aineet.front();
            a.nimi = "Ilman ryhmaa " + std::to_string(i);
            a.idnro = opetusaine::suurinID(muokattavaApp()) + 1;
            a.ryhmanID.clear();
            muokattavaApp().aineet.push_back(a);
        }
        ikkuna = new lukkarinLuonti;
        ikkuna->show();
        kirjoitaRaja(QStringLiteral("400"));
        QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton);
        ASSERT_TRUE(odota([&] { return huomiot(ikkuna) != nullptr; }));
        QTest::mouseClick(ikkuna->BevBut(0), Qt::LeftButton);
        ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 120000, false));

        // A heading that says what is wrong and what to do, then the courses.
        QPlainTextEdit* teksti = huomiot(ikkuna);
        ASSERT_TRUE(teksti);
        ASSERT_EQ(teksti->toPlainText().count(QLatin1Char('\n')), kursseja);
        EXPECT_TRUE(teksti->toPlainText().startsWith(
            kursseja == 1
                ? QStringLiteral("1 course was left out: no class takes it. Give it a class")
                : QStringLiteral("300 courses were left out: no class takes them. Give "
                                 "each course a class")))
            << teksti->toPlainText().left(200).toStdString();
        EXPECT_TRUE(ikkuna->centralWidget()->rect().contains(teksti->geometry()));
        EXPECT_LE(ikkuna->frameGeometry().height(), alue.height());
        for (const QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && qobject_cast<const QDialog*>(w))
                << w->objectName().toStdString();
        QScrollBar* vieritys = teksti->verticalScrollBar();
        EXPECT_EQ(teksti->horizontalScrollBar()->maximum(), 0);
        if (kursseja == 1)
            EXPECT_EQ(vieritys->maximum(), 0);
        else
            EXPECT_GT(vieritys->maximum(), 0);
    }
}

// A week listed out of order is built as the week it reads: every lesson
// placed, and no teacher, class or classroom twice at one weekday and start.
TEST_F(BuilderWindow, AShuffledWeekIsBuiltWhole)
{
    sulje();
    muokattavaApp() = AppData();
    teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
    sekoitaViikko(muokattavaApp(), 20, 11);
    ikkuna = new lukkarinLuonti;
    ikkuna->show();

    QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_TRUE(paattynyt()) << tila().toStdString();
    tarkistaEhea();
    tarkistaAjoitettu();
    tarkistaNakyma();
    const std::vector<JaksonAika> ajat = jaksojenAjat(muokattavaApp());
    std::set<std::tuple<int, int32_t, AikaAvain>> varatut;
    int kahdesti = 0;
    for (const osuma& o : muokattavaApp().osut) {
        if (o.aikatauluID < 1)
            continue;
        const AikaAvain a = aikaAvain(ajat[size_t(o.aikatauluID - 1)]);
        kahdesti += o.opettajanID > 0 && !varatut.insert({0, o.opettajanID, a}).second;
        kahdesti += o.paikanID > 0 && !varatut.insert({3, o.paikanID, a}).second;
        for (int32_t g : o.ryhmanID)
            kahdesti += g > 0 && !varatut.insert({1, g, a}).second;
    }
    EXPECT_EQ(kahdesti, 0);
}

} // namespace
