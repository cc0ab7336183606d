// The builder window's notes under its list and the count of what a run
// left: courses left out are named in the window, never in a box, the
// status line counts their periods with the lessons left without a time and
// never says "Done!" over them, and a change of the project counts afresh.
#include "lukkarinluonti_kiinnike.h"

#include "builder/jaaneet.h"
#include "support/yhdenpaivanopettaja.h"
#include "tests/builder/apu.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/testikieli.h"

#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "texts/tekstihaku.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

size_t ajattomat()
{
    size_t n = 0;
    for (const osuma& o : App().osut)
        n += o.aikatauluID < 1;
    return n;
}

// The periods a week of the course, whether or not a build makes lessons of
// them.
int32_t jaksojaViikossa(const opetusaine& a)
{
    return a.kokoTuntimaara / a.kurssinViikkomaara;
}

// The first courses of single lessons in two or more blocks, up to `maara`.
std::vector<opetusaine*> yksittaistenKurssit(size_t maara)
{
    std::vector<opetusaine*> kurssit;
    for (opetusaine& a : muokattavaApp().aineet)
        if (a.montaTuntiaKerralla() == 1.0 && a.kerratKokoJaksoaKohti >= 2 && !a.ryhmanID.empty() &&
            kurssit.size() < maara)
            kurssit.push_back(&a);
    return kurssit;
}

class BuilderNotes : public BuilderWindow
{
  protected:
    void SetUp() override
    {
        BuilderWindow::SetUp();
        // A box of any kind would be a message; the question before a new
        // build throws the last one away is answered yes.
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    }
    void TearDown() override
    {
        BuilderWindow::TearDown();
        dialogit::poistaKoukut();
        testikieli::englanniksi();
    }
    // The window made anew on the project as the test has changed it.
    void avaa()
    {
        sulje();
        ikkuna = new lukkarinLuonti;
        ikkuna->show();
    }
    QString huomiot() const
    {
        const auto* t = ikkuna->findChild<QPlainTextEdit*>(QStringLiteral("laadintaHuomiot"));
        return t && t->isVisible() ? t->toPlainText() : QString();
    }
    static QStringList nakyvatIkkunat()
    {
        QStringList n;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<const QDialog*>(w) || w->isModal()))
                n << w->objectName() + QStringLiteral(" ") + w->metaObject()->className();
        return n;
    }
    // New Timetable clicked and its run waited for, every state it shows
    // watched: no box comes up and "Done!" never shows.
    void rakenna()
    {
        QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton);
        ASSERT_TRUE(ikkuna->lukkarilooppikaynnissa());
        QStringList nahdyt;
        bool valmisNakyi = false;
        ASSERT_TRUE(odota([&] {
            nahdyt << nakyvatIkkunat();
            valmisNakyi = valmisNakyi || paattynyt();
            return !ikkuna->lukkarilooppikaynnissa();
        }));
        QApplication::processEvents();
        nahdyt << nakyvatIkkunat();
        EXPECT_TRUE(nahdyt.isEmpty()) << nahdyt.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(valmisNakyi || paattynyt()) << tila().toStdString();
    }
    QStringList viestit;
};

// Courses left out for periods that do not divide and for no class, on
// their own and beside a lesson the week cannot hold: both builds name them
// in the notes, which the window opens to, and the status line counts them.
TEST_F(BuilderNotes, LeftOutCoursesAreCountedAndNamedAtEveryBuildWithoutABox)
{
    struct Tapaus {
        const char* nimi;
        size_t eiTasan;   // courses whose periods the sessions do not divide
        bool ilmanRyhmaa; // and one course that no class takes
        bool neljaPaivaa; // a week of four days, where a course of five singles keeps one
        const char* tila; // %1: the periods left out
        bool suomeksi = false;
    };
    const Tapaus tapaukset[] = {
        {"one period of one course", 0, true, false,
         "1 period of a left-out course is left without a time"},
        {"several courses", 3, true, false,
         "%1 periods of left-out courses are left without a time"},
        {"and a lesson", 1, false, true,
         "%1 periods of left-out courses and 1 lesson are left without a time"},
        {"in Finnish", 1, false, true,
         "%1 pois jätettyjen kurssien tuntia ja 1 oppitunti jäivät ilman aikaa", true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        if (t.suomeksi)
            tekstihaku::kaytaKielta("fi", std::string(TK_TEST_DATA_DIR) + "/../../resources/texts");
        KoulunAsetukset k;
        k.koko = KoulunKoko::pieni;
        k.siemen = 11;
        if (t.neljaPaivaa)
            k.paivia = 4;
        muokattavaApp() = AppData();
        teeKoulu(muokattavaApp(), k);
        std::vector<opetusaine*> kurssit = yksittaistenKurssit(t.eiTasan + 2);
        ASSERT_EQ(kurssit.size(), t.eiTasan + 2);
        QStringList nimet;
        int32_t jaksoja = 0;
        for (size_t i = 0; i < t.eiTasan; ++i) {
            opetusaine& a = *kurssit[i];
            a.kokoTuntimaara = 2 * a.kerratKokoJaksoaKohti + 1; // 2.5 periods a lesson
            nimet << QString::fromStdString(a.nimi);
            jaksoja += jaksojaViikossa(a);
        }
        if (t.ilmanRyhmaa) {
            opetusaine& a = *kurssit[t.eiTasan];
            a.ryhmanID.clear();
            if (t.eiTasan == 0) // a single period a week
                a.kokoTuntimaara = a.kerratKokoJaksoaKohti = a.kurssinViikkomaara;
            nimet << QString::fromStdString(a.nimi);
            jaksoja += jaksojaViikossa(a);
        }
        if (t.neljaPaivaa) {
            opetusaine& a = *kurssit[t.eiTasan + 1];
            a.kokoTuntimaara = a.kerratKokoJaksoaKohti = 5 * a.kurssinViikkomaara;
        }
        avaa();
        ASSERT_FALSE(ikkuna->kokokolmio()->isChecked());

        for (int kerta = 1; kerta <= 2; ++kerta) {
            SCOPED_TRACE(kerta);
            rakenna();
            EXPECT_EQ(ajattomat(), t.neljaPaivaa ? 1u : 0u);
            EXPECT_EQ(tila().toStdString(), QString::fromUtf8(t.tila).arg(jaksoja).toStdString());
            const QStringList rivit = huomiot().split(QLatin1Char('\n'));
            for (const QString& nimi : nimet)
                EXPECT_TRUE(rivit.contains(QStringLiteral("    ") + nimi)) << nimi.toStdString();
            // The notes stand whole inside the window, unfolded to them.
            const QPlainTextEdit* ruutu = ikkuna->huomiot();
            EXPECT_TRUE(ikkuna->kokokolmio()->isChecked());
            EXPECT_TRUE(ikkuna->centralWidget()->rect().contains(ruutu->geometry()));
            EXPECT_FALSE(ruutu->geometry().intersects(ikkuna->ListBox1()->geometry()));
            // Folded by the planner; the next build opens it again.
            QTest::mouseClick(ikkuna->kokokolmio(), Qt::LeftButton);
            ASSERT_FALSE(ikkuna->kokokolmio()->isChecked());
        }

        // A course mended elsewhere leaves the notes at once.
        opetusaine korjattava;
        for (const opetusaine& a : App().aineet)
            if (a.nimi == nimet.front().toStdString())
                korjattava = a;
        korjattava.ryhmanID = {App().ryh.front().idnro};
        korjattava.kokoTuntimaara = korjattava.kerratKokoJaksoaKohti;
        ASSERT_TRUE(
            Projektidokumentti::instanssi().paivitaAine(korjattava.idnro, -1, korjattava, nullptr));
        EXPECT_FALSE(
            huomiot().split(QLatin1Char('\n')).contains(QStringLiteral("    ") + nimet.front()));
    }
}

// Three lessons of one class whose teachers are free at the same two
// periods only: one is left without a time and named with its course. The
// week then made anew, as the lesson time generator does, takes times from
// many more, and the status line counts them afresh and the notes name
// their courses.
TEST_F(BuilderNotes, AWeekMadeAnewIsCountedAfresh)
{
    AppData& app = muokattavaApp();
    const std::vector<int32_t> vapaat = {app.tuntiajat.at(3).idnro, app.tuntiajat.at(12).idnro};
    resurssi ryhma;
    ryhma.nimi = "Uusi ryhma";
    ryhma.idnro = resurssi::suurinID(app, lajiRyhma) + 1;
    ryhma.resurssiID = lajiRyhma;
    app.ryh.push_back(ryhma);
    for (int i = 1; i <= 3; ++i) {
        resurssi ope;
        ope.nimi = "Uusi opettaja " + std::to_string(i);
        ope.idnro = resurssi::suurinID(app, lajiOpettaja) + 1;
        ope.resurssiID = lajiOpettaja;
        for (const resurssi& j : app.tuntiajat)
            if (std::find(vapaat.begin(), vapaat.end(), j.idnro) == vapaat.end())
                ope.varatutAjat.push_back(j.idnro);
        app.opet.push_back(ope);
        opetusaine a;
        a.nimi = "Kolmas" + std::to_string(i);
        a.idnro = opetusaine::suurinID(app) + 1;
        a.ryhmanID = {ryhma.idnro};
        a.opettajanID = ope.idnro;
        a.kokoTuntimaara = a.kerratKokoJaksoaKohti = a.kurssinViikkomaara = 1;
        a.resurssiID = lajiAine;
        app.aineet.push_back(a);
    }
    avaa();
    kirjoitaRaja(QStringLiteral("400")); // out of reach: Stop ends the run

    QTest::mouseClick(ikkuna->BevBut(1), Qt::LeftButton);
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 2; }));
    QTest::mouseClick(ikkuna->BevBut(0), Qt::LeftButton);
    ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 120000, false));
    ASSERT_EQ(ajattomat(), 1u);
    EXPECT_EQ(tila().toStdString(), "1 lesson is left without a time");
    const QString otsikko = QString::fromStdString(tk_kielet::laadinta_jaaneet_otsikko());
    QStringList rivit = huomiot().split(QLatin1Char('\n'));
    ASSERT_TRUE(rivit.contains(otsikko)) << huomiot().toStdString();
    EXPECT_TRUE(rivit.filter(QRegularExpression(QStringLiteral("^    Kolmas[123] \\("))).size() ==
                1)
        << huomiot().toStdString();

    // The week cut to its first half; the question it asks is answered OK.
    std::vector<resurssi> puolet(App().tuntiajat.begin(),
                                 App().tuntiajat.begin() + App().tuntiajat.size() / 2);
    ASSERT_TRUE(Projektidokumentti::instanssi().korvaaTuntiajat(std::move(puolet), nullptr));
    ASSERT_GT(ajattomat(), 1u);
    EXPECT_EQ(tila().toStdString(),
              QStringLiteral("%1 lessons are left without a time").arg(ajattomat()).toStdString());
    rivit = huomiot().split(QLatin1Char('\n'));
    const qsizetype kohta = rivit.indexOf(otsikko);
    ASSERT_GE(kohta, 0) << huomiot().toStdString();
    QStringList odotetut;
    for (const std::string& rivi : jaaneetRiveina(App(), jaaneetAineet(App())))
        odotetut << QStringLiteral("    ") + QString::fromStdString(rivi);
    EXPECT_EQ(rivit.mid(kohta + 1), odotetut) << huomiot().toStdString();
}

// The most loaded teacher kept to one day: the lessons that cannot be placed
// anywhere are left, the rest of the school is placed without a clash, the
// run ends at its limit without "Done!", the status counts what is left and
// the notes name each course of it with what holds it.
TEST_F(BuilderNotes, BlocksThatCannotAllFitAreNamedAndTheRestPlaced)
{
    const int32_t eiMahdu = rajaaOpettajaYhteenPaivaan(muokattavaApp());
    ASSERT_GT(eiMahdu, 0);
    avaa();
    rakenna();
    const size_t ajatta = ajattomat();
    EXPECT_GE(ajatta, size_t(eiMahdu));
    EXPECT_LE(ajatta, size_t(eiMahdu) + App().osut.size() / 50);
    EXPECT_EQ(kaksoisvaraukset(App()), 0);
    EXPECT_GE(ikkuna->tila().hyvyyslukema, ikkuna->terveysraja());
    EXPECT_EQ(tila().toStdString(),
              QStringLiteral("%1 lessons are left without a time").arg(ajatta).toStdString());

    const QStringList rivit = huomiot().split(QLatin1Char('\n'));
    ASSERT_TRUE(rivit.contains(QString::fromStdString(tk_kielet::laadinta_jaaneet_otsikko())))
        << huomiot().toStdString();
    const std::vector<JaanytAine> jaaneet = jaaneetAineet(App());
    ASSERT_FALSE(jaaneet.empty());
    size_t nimettyja = 0;
    for (const std::string& rivi : jaaneetRiveina(App(), jaaneet)) {
        EXPECT_TRUE(rivit.contains(QStringLiteral("    ") + QString::fromStdString(rivi))) << rivi;
        nimettyja += rivi.find("without a time") != std::string::npos;
    }
    EXPECT_EQ(nimettyja, jaaneet.size());

    // Saved and read back whole.
    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
    AppData luettu;
    ASSERT_TRUE(lueKouluTakaisin(kansio.path().toStdString(), luettu));
    size_t luettujaAjatta = 0;
    for (const osuma& o : luettu.osut)
        luettujaAjatta += o.aikatauluID < 1;
    EXPECT_EQ(luettujaAjatta, ajatta);
}

} // namespace
