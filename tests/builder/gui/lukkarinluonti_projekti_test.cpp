// What a build makes follows the project as it is when New Timetable is
// pressed, and the window says when lessons are left without a time.
#include "lukkarinluonti_kiinnike.h"

#include "editors/gui/ainesyotto.h"
#include "editors/gui/ainesyottojasenet.h"
#include "exchange/gui/tuonti.h"
#include "exchange/kenttakartta.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/valikot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <QTest>
#include <QToolButton>

#include <array>
#include <cmath>
#include <fstream>
#include <map>

namespace
{

// The placements a build makes of each course: every course whose periods
// divide into whole lessons, none of the others.
std::map<int32_t, size_t> odotetutAineittain(const AppData& app)
{
    std::map<int32_t, size_t> n;
    for (const opetusaine& a : app.aineet) {
        const double pituus = a.montaTuntiaKerralla(), kerrat = a.montaKertaaViikossa();
        if (!a.ryhmanID.empty() && pituus >= 1.0 && pituus == std::trunc(pituus) && kerrat >= 1.0)
            n[a.idnro] += size_t(std::trunc(kerrat)) * size_t(pituus);
    }
    return n;
}

size_t odotetutOsumat(const AppData& app)
{
    size_t n = 0;
    for (const auto& [id, tunteja] : odotetutAineittain(app))
        n += tunteja;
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

// A pop-up menu opened by a press and its row clicked.
void valitseValikosta(QComboBox* valikko, int rivi)
{
    valikot::avaaValikko(valikko);
    valikot::napsautaRivia(valikko, rivi);
}

// A click on a check box's own box.
void ruksaa(QCheckBox* ruutu)
{
    QTest::mouseClick(ruutu, Qt::LeftButton, {}, QPoint(6, ruutu->height() / 2));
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
    ASSERT_TRUE(lueKouluTakaisin(kansio.path().toStdString(), luettu));
    EXPECT_EQ(luettu.osut.size(), odotetutOsumat(luettu));
    EXPECT_EQ(tunnitAineittain(luettu), tunnitAineittain(App()));
    dialogit::asetaKysymysKoukku(nullptr);
}

// Courses left out for periods that do not divide, mended by a course list
// read in through Tools > Import as "New" while the builder window stays
// open: New Timetable places what every course asks now, and the saved
// timetable read back holds it.
TEST_F(BuilderWindow, CoursesMendedByACourseListImportedAsNewArePlacedByTheNextNewTimetable)
{
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QString listapolku = kansio.filePath(QStringLiteral("kurssit.txt"));
    QStringList viestit, kysymykset;
    QPointer<tuonti> tuontiIkkuna;
    // The hooks name this test's locals, and a failed check must not leave
    // the window to the next test.
    struct Siivous {
        QPointer<tuonti>& w;
        ~Siivous()
        {
            dialogit::poistaKoukut();
            OhjelmanSulku sulku;
            if (w)
                w->close();
        }
    } siivous{tuontiIkkuna};
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return true;
    });
    dialogit::asetaTiedostoKoukku([&](bool, const QString&) { return listapolku; });

    const AppData korjattu = App(); // the courses as the list read in below gives them
    std::vector<int32_t> rikotut;
    for (opetusaine& a : muokattavaApp().aineet)
        if (a.montaTuntiaKerralla() == 1.0 && a.kerratKokoJaksoaKohti >= 2 && rikotut.size() < 3) {
            rikotut.push_back(a.idnro);
            a.kokoTuntimaara = 2 * a.kerratKokoJaksoaKohti + 1; // 2.5 periods a lesson
        }
    ASSERT_EQ(rikotut.size(), 3u);
    sulje();
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton); // New Timetable
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(tunnitAineittain(App()), odotetutAineittain(App()));
    for (int32_t id : rikotut)
        EXPECT_EQ(tunnitAineittain(App()).count(id), 0u) << id;

    // The course list as the program exports it, with the periods of the
    // courses left out as they were before.
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    {
        std::ofstream f(listapolku.toStdString(), std::ios::binary);
        f << keraaVietavatTiedot(korjattu, lajiAine, kaikki, true);
        ASSERT_TRUE(f.good());
    }

    // Tools > Import: UTF8 and New ticked, the file opened, Courses and the
    // export's columns chosen in their menus, Import pressed.
    rekisteroiTuontiIkkuna();
    ASSERT_TRUE(avaaIkkunatehtaalla(QLatin1String(komento::ToolsTuonti)));
    QApplication::processEvents();
    ASSERT_FALSE(tuonti::avoimet().isEmpty());
    tuontiIkkuna = tuonti::avoimet().back();
    tuonti* w = tuontiIkkuna;
    ruksaa(w->UTF8(0));
    ruksaa(w->uudeksi());
    ASSERT_TRUE(w->UTF8(0)->isChecked());
    ASSERT_TRUE(w->uudeksi()->isChecked());
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    ASSERT_EQ(w->tuontitietueita(), korjattu.aineet.size());
    valitseValikosta(w->resurssivalinta(0), lajiAine);
    const int sarakkeita = int(vientiKentat(lajiAine).size());
    for (int i = 0; i < sarakkeita; ++i)
        valitseValikosta(w->valintapop(i), i);
    ASSERT_EQ(w->kartta(), vientitekstinKartta(lajiAine));
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(w->helppi()->text(),
              QStringLiteral("Done! List replaced: %1 records").arg(korjattu.aineet.size()));
    // Every name kept, so nothing lost its course; and no note of courses
    // whose periods do not divide.
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    EXPECT_EQ(App().aineet, korjattu.aineet);

    QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(tunnitAineittain(App()), odotetutAineittain(App()));
    for (int32_t id : rikotut)
        EXPECT_GT(tunnitAineittain(App()).count(id), 0u) << id;
    EXPECT_EQ(ajattomat(App()), 0u);
    EXPECT_EQ(ikkuna->menossa()->text(), QStringLiteral("Done!"));

    // Saved and read back whole: the placements are what the courses ask.
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
    AppData luettu;
    ASSERT_TRUE(lueKouluTakaisin(kansio.path().toStdString(), luettu));
    EXPECT_EQ(luettu.aineet, korjattu.aineet);
    EXPECT_EQ(tunnitAineittain(luettu), odotetutAineittain(luettu));
    EXPECT_EQ(tunnitAineittain(luettu), tunnitAineittain(App()));
}

// Courses left out for periods that do not divide, then mended one by one as
// the course editor does: each New Timetable places what the courses ask now,
// and says "Done!" only once none is left out.
TEST_F(BuilderWindow, NewTimetableFollowsTheCoursesAsTheyAreNow)
{
    dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    std::vector<opetusaine> rikotut;
    std::vector<int32_t> poisJaksoja; // the periods a week still left out
    for (opetusaine& a : muokattavaApp().aineet)
        if (a.montaTuntiaKerralla() == 1.0 && a.kerratKokoJaksoaKohti >= 2 && rikotut.size() < 3) {
            rikotut.push_back(a);
            a.kokoTuntimaara = 2 * a.kerratKokoJaksoaKohti + 1; // 2.5 periods a lesson
            poisJaksoja.push_back(a.kokoTuntimaara / a.kurssinViikkomaara);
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
        int32_t jaksoja = 0;
        for (size_t i = korjattu; i < rikotut.size(); ++i)
            jaksoja += poisJaksoja[i];
        EXPECT_EQ(ikkuna->menossa()->text().toStdString(),
                  jaksoja == 0 ? std::string("Done!")
                               : std::to_string(jaksoja) +
                                     " periods of left-out courses are left without a time");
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
