// What a build makes follows the project as it is when New Timetable is
// pressed, and the window says when lessons are left without a time.
#include "lukkarinluonti_kiinnike.h"

#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"

#include <QTest>
#include <QToolButton>

#include <cmath>

namespace
{

// The placements a build makes of the courses: every course whose periods
// divide into whole lessons, none of the others.
size_t odotetutOsumat(const AppData& app)
{
    size_t n = 0;
    for (const opetusaine& a : app.aineet) {
        const double pituus = a.montaTuntiaKerralla(), kerrat = a.montaKertaaViikossa();
        if (!a.ryhmanID.empty() && pituus >= 1.0 && pituus == std::trunc(pituus) && kerrat >= 1.0)
            n += size_t(std::trunc(kerrat)) * size_t(pituus);
    }
    return n;
}

size_t ajattomat(const AppData& app)
{
    size_t n = 0;
    for (const osuma& o : app.osut)
        n += o.aikatauluID < 1;
    return n;
}

} // namespace

// Courses left out for periods that do not divide, then mended one by one as
// the course editor does: each New Timetable places what the courses ask now.
TEST_F(BuilderWindow, NewTimetableFollowsTheCoursesAsTheyAreNow)
{
    dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    std::vector<opetusaine> rikotut;
    for (opetusaine& a : muokattavaApp().aineet)
        if (a.montaTuntiaKerralla() == 1.0 && a.kerratKokoJaksoaKohti >= 2 && rikotut.size() < 3) {
            rikotut.push_back(a);
            a.kokoTuntimaara = 2 * a.kerratKokoJaksoaKohti + 1; // 2.5 periods a lesson
        }
    ASSERT_EQ(rikotut.size(), 3u);
    sulje();
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    QToolButton* uusi = ikkuna->BevBut(1);
    for (size_t korjattu = 0; korjattu <= rikotut.size(); ++korjattu) {
        SCOPED_TRACE(korjattu);
        if (korjattu > 0) {
            const opetusaine& a = rikotut[korjattu - 1];
            ASSERT_TRUE(Projektidokumentti::instanssi().paivitaAine(a.idnro, -1, a, nullptr));
        }
        QTest::mouseClick(uusi, Qt::LeftButton);
        ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
        EXPECT_EQ(App().osut.size(), odotetutOsumat(App()));
        EXPECT_EQ(ajattomat(App()), 0u);
        EXPECT_EQ(ikkuna->menossa()->text(), QStringLiteral("Done!"));
    }
    dialogit::asetaKysymysKoukku(nullptr);
}

// A course of five single lessons on a week of four days, one a day
// permitted: its fifth has no time, and the window says so with the count
// in place of "Done!". New Timetable pressed by Space keeps the focus once
// its run is over.
TEST_F(BuilderWindow, LessonsWithoutATimeAreNotReportedAsDone)
{
    KoulunAsetukset k;
    k.koko = KoulunKoko::pieni;
    k.siemen = 11;
    k.paivia = 4;
    muokattavaApp() = AppData();
    teeKoulu(muokattavaApp(), k);
    muokattavaApp().vainPerakkaisTunnit = true;
    for (opetusaine& a : muokattavaApp().aineet)
        if (a.montaTuntiaKerralla() == 1.0 && !a.ryhmanID.empty()) {
            a.kokoTuntimaara = a.kerratKokoJaksoaKohti = 5 * a.kurssinViikkomaara;
            break;
        }
    sulje();
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    ikkuna->activateWindow();
    QToolButton* uusi = ikkuna->BevBut(1);
    uusi->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ikkuna->focusWidget(), uusi);
    QTest::keyClick(uusi, Qt::Key_Space);
    ASSERT_TRUE(ikkuna->lukkarilooppikaynnissa());
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(App().osut.size(), odotetutOsumat(App()));
    EXPECT_EQ(ajattomat(App()), 1u);
    EXPECT_EQ(ikkuna->menossa()->text(), QStringLiteral("1 lesson is left without a time"));
    EXPECT_EQ(ikkuna->focusWidget(), uusi);
}
