// What a build makes follows the project as it is when New Timetable is
// pressed, and the window says when lessons are left without a time.
#include "lukkarinluonti_kiinnike.h"

#include "editors/gui/ainesyotto.h"
#include "editors/gui/ainesyottojasenet.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "tests/support/tallennustarkistus.h"

#include <QTemporaryDir>
#include <QTreeWidget>

#include <QTest>
#include <QToolButton>

#include <cmath>
#include <map>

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

// A real click on a widget, given the focus a real click gives.
void napsauta(QWidget* kohde, QPoint p)
{
    QApplication::setActiveWindow(kohde->window());
    kohde->parentWidget()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(kohde, Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

// A click on the course named nimi in the course editor's list.
void valitseKurssi(ainesyotto* w, const std::string& nimi)
{
    QTreeWidget* l = w->kirjatut(0);
    const QList<QTreeWidgetItem*> rivit =
        l->findItems(QString::fromStdString(nimi), Qt::MatchExactly, 0);
    ASSERT_EQ(rivit.size(), 1) << nimi;
    napsauta(l->viewport(), l->visualItemRect(rivit.front()).center());
}

// The lessons of each course in the timetable.
std::map<int32_t, size_t> tunnitAineittain(const AppData& app)
{
    std::map<int32_t, size_t> n;
    for (const osuma& o : app.osut)
        ++n[o.aineenID];
    return n;
}

} // namespace

// A course left out for periods that its sessions do not divide, mended in
// Edit Courses by typing its periods: New Timetable places it, and the saved
// timetable holds what every course asks, read back whole.
TEST_F(BuilderWindow, ACourseMendedInEditCoursesIsPlacedByTheNextNewTimetable)
{
    dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    opetusaine rikottu;
    for (opetusaine& a : muokattavaApp().aineet)
        if (a.montaTuntiaKerralla() == 1.0 && a.kerratKokoJaksoaKohti >= 2) {
            rikottu = a;
            a.kokoTuntimaara = 2 * a.kerratKokoJaksoaKohti + 1; // 2.5 periods a lesson
            break;
        }
    ASSERT_GT(rikottu.idnro, 0);
    sulje();
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton); // New Timetable
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(App().osut.size(), odotetutOsumat(App()));
    EXPECT_EQ(tunnitAineittain(App()).count(rikottu.idnro), 0u);

    // Edit Courses: the course chosen, its periods typed, another course
    // clicked to leave the field.
    auto* kurssit = new ainesyotto;
    kurssit->show();
    QApplication::processEvents();
    valitseKurssi(kurssit, rikottu.nimi);
    QWidget* jaksot = kurssit->askentta(6);
    napsauta(jaksot, jaksot->rect().center());
    QTest::keyClick(jaksot, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(jaksot, Qt::Key_Delete);
    QTest::keyClicks(jaksot, QString::number(rikottu.kokoTuntimaara));
    const opetusaine& toinen =
        App().aineet.front().idnro == rikottu.idnro ? App().aineet.back() : App().aineet.front();
    valitseKurssi(kurssit, toinen.nimi);
    const opetusaine* korjattu = nullptr;
    for (const opetusaine& a : App().aineet)
        if (a.idnro == rikottu.idnro)
            korjattu = &a;
    ASSERT_TRUE(korjattu);
    EXPECT_EQ(korjattu->kokoTuntimaara, rikottu.kokoTuntimaara);

    QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(App().osut.size(), odotetutOsumat(App()));
    EXPECT_EQ(ajattomat(App()), 0u);
    EXPECT_EQ(tunnitAineittain(App())[rikottu.idnro],
              size_t(std::trunc(korjattu->montaKertaaViikossa())) *
                  size_t(korjattu->montaTuntiaKerralla()));
    EXPECT_EQ(ikkuna->menossa()->text(), QStringLiteral("Done!"));
    {
        OhjelmanSulku sulku;
        kurssit->close();
    }

    // Saved and read back whole: the placements are what the courses ask.
    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
    AppData luettu;
    std::string virhe;
    const std::string polku = kansio.path().toStdString() + "/koulu";
    ASSERT_TRUE(lataaProjektiTiedosto(polku + ".ljpr", luettu, virhe)) << virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(polku + ".ljlj", luettu, virhe)) << virhe;
    EXPECT_EQ(luettu.osut.size(), odotetutOsumat(luettu));
    EXPECT_EQ(tunnitAineittain(luettu), tunnitAineittain(App()));
    dialogit::asetaKysymysKoukku(nullptr);
}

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
