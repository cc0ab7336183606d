// Start on a school with lessons left, Start again after a fix, and the
// notes after every change: each names exactly the courses left, with their
// true counts, as the project and its timetable stand.
#include "lukkarinluonti_kiinnike.h"

#include "builder/jaaneet.h"
#include "builder/laadintahuomiot.h"
#include "editors/gui/ainesyotto.h"
#include "editors/gui/syottoikkuna.h"
#include "model/tiedostot.h"
#include "support/opetetutvaratuiksi.h"
#include "support/yhdenpaivanopettaja.h"
#include "tests/builder/apu.h"

#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "texts/taytto.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

int32_t ajattomat()
{
    int32_t n = 0;
    for (const osuma& o : App().osut)
        n += o.aikatauluID < 1;
    return n;
}

// The teacher rajaaOpettajaYhteenPaivaan kept to one day: the one whose
// unavailable times it set.
int32_t rajattuOpettaja(const AppData& ennen, const AppData& jalkeen)
{
    for (size_t i = 0; i < jalkeen.opet.size() && i < ennen.opet.size(); ++i)
        if (jalkeen.opet[i].varatutAjat != ennen.opet[i].varatutAjat)
            return jalkeen.opet[i].idnro;
    return 0;
}

// A click where a person clicks: the window made active and the widget
// given focus first, as a real press does.
void napsauta(QWidget* kohde, QPoint p)
{
    QApplication::processEvents();
    QApplication::setActiveWindow(kohde->window());
    kohde->parentWidget()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(kohde, Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

// In Resources, by clicks: the teacher's row, every marked cell of the
// day's column cleared, and another teacher's row, which writes the marks.
void vapautaPaiva(const std::string& ope, int sarake)
{
    auto* w = new syottoIkkuna;
    w->show();
    QApplication::processEvents();
    QTreeWidget* lista = w->kirjatut(lajiOpettaja);
    int rivi = -1, toinen = -1;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        (lista->topLevelItem(i)->text(0).toStdString() == ope ? rivi : toinen) = i;
    ASSERT_GE(rivi, 0);
    ASSERT_GE(toinen, 0);
    lista->scrollToItem(lista->topLevelItem(rivi));
    napsauta(lista->viewport(), lista->visualItemRect(lista->topLevelItem(rivi)).center());
    QTableWidget* t = w->aikaTaulukko();
    int vapautettu = 0;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, sarake)->text() == QLatin1String("X")) {
            napsauta(t->viewport(), t->visualItemRect(t->item(r, sarake)).center());
            EXPECT_EQ(t->item(r, sarake)->text(), QString());
            ++vapautettu;
        }
    EXPECT_GT(vapautettu, 0);
    lista->scrollToItem(lista->topLevelItem(toinen));
    napsauta(lista->viewport(), lista->visualItemRect(lista->topLevelItem(toinen)).center());
    {
        OhjelmanSulku sulku;
        w->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In Edit Courses, by clicks: the course's row and the minus button; the
// question it asks is answered yes by the fixture.
void poistaKurssi(int32_t id)
{
    auto* w = new ainesyotto;
    w->show();
    QApplication::processEvents();
    QTreeWidget* lista = w->kirjatut(0);
    int rivi = -1;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(3).toInt() == id)
            rivi = i;
    ASSERT_GE(rivi, 0);
    lista->scrollToItem(lista->topLevelItem(rivi));
    napsauta(lista->viewport(), lista->visualItemRect(lista->topLevelItem(rivi)).center());
    ASSERT_TRUE(w->BevBut(1)->isEnabled());
    QTest::mouseClick(w->BevBut(1), Qt::LeftButton);
    QApplication::processEvents();
    {
        OhjelmanSulku sulku;
        w->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class BuilderContinues : public BuilderWindow
{
  protected:
    void SetUp() override
    {
        BuilderWindow::SetUp();
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    }
    void TearDown() override
    {
        BuilderWindow::TearDown();
        dialogit::poistaKoukut();
    }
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
    // A button clicked and the run it starts waited for to its end.
    void aja(int painike)
    {
        QTest::mouseClick(ikkuna->BevBut(painike), Qt::LeftButton);
        ASSERT_TRUE(ikkuna->lukkarilooppikaynnissa());
        ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }, 240000));
        QApplication::processEvents();
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join(QLatin1Char('\n')).toStdString();
    }
    // The notes name the courses with lessons left as the project and the
    // timetable stand, each once under the heading, and nothing else as
    // left; the status line counts them.
    void tarkistaJaaneet()
    {
        const QString otsikko = QString::fromStdString(tk_kielet::laadinta_jaaneet_otsikko());
        const QStringList rivit = huomiot().split(QLatin1Char('\n'));
        const std::vector<JaanytAine> jaaneet = jaaneetAineet(App());
        int32_t tunteja = 0;
        for (const JaanytAine& a : jaaneet)
            tunteja += a.tunteja;
        EXPECT_EQ(tunteja, ajattomat());
        QStringList odotetut;
        for (const std::string& rivi : jaaneetRiveina(App(), jaaneet))
            odotetut << QStringLiteral("    ") + QString::fromStdString(rivi);
        const qsizetype kohta = rivit.indexOf(otsikko);
        ASSERT_EQ(kohta >= 0, !odotetut.isEmpty()) << huomiot().toStdString();
        if (kohta >= 0) {
            EXPECT_EQ(rivit.mid(kohta + 1).join(QLatin1Char('\n')).toStdString(),
                      odotetut.join(QLatin1Char('\n')).toStdString());
        }
        if (ajattomat() > 1) {
            EXPECT_EQ(tila().toStdString(), QStringLiteral("%1 lessons are left without a time")
                                                .arg(ajattomat())
                                                .toStdString());
        }
    }
    QStringList viestit;
};

// The over-full school opened alone: Start builds it as New Timetable does,
// leaves at most 2 % of its lessons, names every course left and ends at
// its limit.
TEST_F(BuilderContinues, StartOnAProjectWithoutATimetableReachesWhatNewTimetableReaches)
{
    KoulunAsetukset k;
    k.koko = KoulunKoko::keski;
    k.siemen = 2;
    k.tayttoaste = 1;
    k.alaryhmat = true;
    muokattavaApp() = AppData();
    teeKoulu(muokattavaApp(), k);
    kaikkiValinnat(muokattavaApp());
    avaa();
    ASSERT_TRUE(App().osut.empty());

    aja(0);
    ASSERT_FALSE(App().osut.empty());
    EXPECT_GT(ikkuna->sukupolvi()->text().toInt(), 1);
    EXPECT_LE(ajattomat() * 50, int32_t(App().osut.size()));
    EXPECT_GE(ikkuna->tila().hyvyyslukema, ikkuna->terveysraja());
    EXPECT_EQ(kaksoisvaraukset(App()), 0);
    tarkistaEhea();
    tarkistaJaaneet();
}

// The busiest teacher kept to one day, built: lessons are left and named.
// Another teacher's unavailable times changed leave them named; the teacher
// freed names none, and Start then places every one of them.
TEST_F(BuilderContinues, StartAfterAFixPlacesWhatTheFixFrees)
{
    const AppData ennen = App();
    ASSERT_GT(rajaaOpettajaYhteenPaivaan(muokattavaApp()), 0);
    const int32_t ope = rajattuOpettaja(ennen, App());
    ASSERT_GT(ope, 0);
    avaa();
    aja(1);
    ASSERT_GT(ajattomat(), 0);
    tarkistaJaaneet();

    // The teacher's Tuesday freed in Resources: the lessons left stay
    // named, and Start goes on to place what Tuesday can hold.
    const resurssi* rajattu = nullptr;
    for (const resurssi& r : App().opet)
        if (r.idnro == ope)
            rajattu = &r;
    ASSERT_TRUE(rajattu);
    const std::string nimi = rajattu->nimi;
    const size_t varattuja = rajattu->varatutAjat.size();
    const int32_t ennenTiistaita = ajattomat();
    vapautaPaiva(nimi, 2);
    for (const resurssi& r : App().opet) {
        if (r.idnro == ope) {
            EXPECT_LT(r.varatutAjat.size(), varattuja);
        }
    }
    EXPECT_EQ(ajattomat(), ennenTiistaita);
    tarkistaJaaneet();
    aja(0);
    EXPECT_GT(ikkuna->sukupolvi()->text().toInt(), 0);
    EXPECT_LT(ajattomat(), ennenTiistaita);
    EXPECT_GE(ikkuna->tila().hyvyyslukema, ikkuna->terveysraja());
    for (const osuma& o : App().osut)
        EXPECT_TRUE(o.aikatauluID >= 1 || o.opettajanID == ope) << o.osumaID;
    EXPECT_EQ(kaksoisvaraukset(App()), 0);
    tarkistaJaaneet();
    const int32_t jaljella = ajattomat();

    // Another teacher marked away where one of their lessons stands: that
    // lesson is named as standing there, and those left stay named.
    const auto tunti = std::find_if(App().osut.begin(), App().osut.end(), [&](const osuma& o) {
        return o.aikatauluID >= 1 && o.opettajanID > 0 && o.opettajanID != ope;
    });
    ASSERT_NE(tunti, App().osut.end());
    const int32_t toinen = tunti->opettajanID;
    std::vector<int32_t> ajat =
        std::find_if(App().opet.begin(), App().opet.end(), [&](const resurssi& r) {
            return r.idnro == toinen;
        })->varatutAjat;
    ajat.push_back(tunti->aikatauluID);
    ASSERT_TRUE(
        Projektidokumentti::instanssi().asetaVaratutAjat(lajiOpettaja, toinen, -1, ajat, nullptr));
    EXPECT_EQ(ajattomat(), jaljella);
    ASSERT_FALSE(osutVarattuinaAikoina(App()).empty());
    for (const std::string& rivi : varatuillaRiveina(App(), osutVarattuinaAikoina(App())))
        EXPECT_TRUE(huomiot().contains(QString::fromStdString(rivi))) << rivi;
    tarkistaJaaneet();

    // The teacher free again: nothing holds the lessons left but the
    // timetable, which Start goes on to fill.
    ASSERT_TRUE(
        Projektidokumentti::instanssi().asetaVaratutAjat(lajiOpettaja, ope, -1, {}, nullptr));
    tarkistaJaaneet();
    aja(0);
    EXPECT_GT(ikkuna->sukupolvi()->text().toInt(), 0);
    EXPECT_EQ(ajattomat(), 0);
    EXPECT_EQ(osutVarattuinaAikoina(App()), std::vector<int32_t>{});
    EXPECT_TRUE(paattynyt()) << tila().toStdString();
    EXPECT_EQ(kaksoisvaraukset(App()), 0);
    tarkistaEhea();
    tarkistaJaaneet();
}

// A course with lessons left deleted in Edit Courses is named no more and the count drops
// by its lessons; a timetable with lessons left opened in a new window, and
// one put in place of the shown one, are counted and named at once.
TEST_F(BuilderContinues, DeletedCoursesGoAndAnOpenedTimetableIsNamed)
{
    ASSERT_GT(rajaaOpettajaYhteenPaivaan(muokattavaApp()), 0);
    avaa();
    aja(1);
    ASSERT_GT(ajattomat(), 0);

    const std::vector<JaanytAine> jaaneet = jaaneetAineet(App());
    ASSERT_FALSE(jaaneet.empty());
    const JaanytAine poistettava = jaaneet.front();
    const int32_t ennen = ajattomat();
    poistaKurssi(poistettava.aineenID);
    ASSERT_TRUE(std::none_of(App().aineet.begin(), App().aineet.end(),
                             [&](const opetusaine& a) { return a.idnro == poistettava.aineenID; }));
    EXPECT_EQ(ajattomat(), ennen - poistettava.tunteja);
    EXPECT_FALSE(huomiot().contains(QString::fromStdString(poistettava.nimi + " (")))
        << huomiot().toStdString();
    tarkistaJaaneet();

    // The window opened on the timetable as it stands.
    avaa();
    ASSERT_GT(ajattomat(), 0);
    EXPECT_FALSE(ikkuna->hyvyysluku(1)->text().isEmpty());
    tarkistaJaaneet();

    // A timetable with everything placed, then the one with lessons left
    // put back in its place, as opening a file does.
    const std::vector<osuma> vajaa = App().osut;
    std::vector<osuma> taysi = App().osut;
    for (osuma& o : taysi)
        o.aikatauluID = std::max(o.aikatauluID, 1);
    Projektidokumentti::instanssi().korvaaOsut(taysi, nullptr);
    EXPECT_EQ(ajattomat(), 0);
    EXPECT_FALSE(huomiot().contains(QString::fromStdString(tk_kielet::laadinta_jaaneet_otsikko())));
    Projektidokumentti::instanssi().korvaaOsut(vajaa, nullptr);
    ASSERT_GT(ajattomat(), 0);
    tarkistaJaaneet();
}

// The small example's timetable with three classes and two teachers
// marked unavailable where they have a lesson: the window names those
// lessons before it runs, and Start gives each another time.
TEST_F(BuilderContinues, LessonsAtTimesMarkedUnavailableAreNamedAndPlacedAgain)
{
    AppData& app = muokattavaApp();
    app = AppData();
    std::string virhe;
    const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/small-school";
    ASSERT_TRUE(lataaProjektiTiedosto(polku + ".ljpr", app, virhe)) << virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(polku + ".ljlj", app, virhe)) << virhe;
    kaikkiValinnat(app);
    merkitseOpetetutVaratuiksi(app, 3, 2);
    const size_t merkityilla = osutVarattuinaAikoina(app).size();
    ASSERT_GE(merkityilla, 3u);
    avaa();

    // Counted and named before the run.
    const QStringList rivit = huomiot().split(QLatin1Char('\n'));
    const QString otsikko = QString::fromStdString(
        taytaTeksti(tk_kielet::laadinta_varatulla_otsikko(), {std::to_string(merkityilla)}));
    ASSERT_TRUE(rivit.contains(otsikko)) << huomiot().toStdString();
    for (const std::string& rivi : varatuillaRiveina(App(), osutVarattuinaAikoina(App())))
        EXPECT_TRUE(rivit.contains(QStringLiteral("    ") + QString::fromStdString(rivi))) << rivi;

    aja(0);
    EXPECT_GT(ikkuna->sukupolvi()->text().toInt(), 0);
    EXPECT_EQ(osutVarattuinaAikoina(App()), std::vector<int32_t>{});
    EXPECT_EQ(ajattomat(), 0);
    EXPECT_TRUE(paattynyt()) << tila().toStdString();
    EXPECT_EQ(kaksoisvaraukset(App()), 0);
    EXPECT_FALSE(huomiot().contains(otsikko)) << huomiot().toStdString();
    tarkistaEhea();
}

} // namespace
