// The optimising tools tried as a new planner would, in the program alone:
// the example school opened, a class's timetable shown, the tools opened
// from the palette, rooms booked for the class and a day compressed; the
// display follows, the conflict window stays empty and Quit asks to save.
#include "app/ikkunarekisteri.h"
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "conflicts/konfliktianalyysi.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "model/siirto.h"
#include "model/viikko.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/komennot.h"
#include "shell/komentonimet.h"
#include "shell/tallevaroitus.h"
#include "tests/support/oudotviikot.h"
#include "tests/support/sovelluskiinnike.h"
#include "tests/support/tallennustarkistus.h"
#include "tools/gui/optitools.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class TyokaluKaytto : public testing::Test
{
  protected:
    void SetUp() override { ohjelma.kaynnista(); }
    void TearDown() override { ohjelma.lopeta(); }
    static QString esimerkki(const char* nimi)
    {
        return QStringLiteral(TK_TEST_DATA_DIR "/../../examples/") + QLatin1String(nimi);
    }
    // The conflict list once its refresh (in the background for a school
    // of this size) has ended.
    static int konflikteja(konfliktiikkuna* k)
    {
        QElapsedTimer kello;
        kello.start();
        while ((k->paivitysthreadiOnKaynnissa() || k->onPaivitysTarve()) &&
               kello.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return k->ListBox1()->model()->rowCount();
    }
    static std::vector<int32_t> kentta(const std::vector<osuma>& osut, int32_t osuma::*k)
    {
        std::vector<int32_t> v;
        for (const osuma& o : osut)
            v.push_back(o.*k);
        return v;
    }

    Sovelluskiinnike ohjelma;
};

} // namespace

using ToolsUse = TyokaluKaytto;

TEST_F(ToolsUse, BookRoomsAndCompressADayOnTheExampleSchool)
{
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljpr"));
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljlj"));
    AppData& app = muokattavaApp();
    ASSERT_EQ(app.osut.size(), 272u);
    ASSERT_FALSE(app.tietojamuutettuLJ);
    app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = true;

    ASSERT_TRUE(suoritaKomento(QLatin1String(komento::konfliktitauki)));
    ASSERT_EQ(konfliktiikkuna::avoimet().size(), 1);
    konfliktiikkuna* konfliktit = konfliktiikkuna::avoimet().front();
    for (int i = 0; i < 4; ++i)
        if (!konfliktit->CBsaato(i)->isChecked())
            konfliktit->CBsaato(i)->click();
    konfliktit->paivitakonfliktit();
    ASSERT_EQ(konflikteja(konfliktit), 0);

    painikeikkuna* paletti = painikeikkuna::avoin();
    ASSERT_TRUE(paletti);
    paletti->BBpainike(5)->click();
    ASSERT_EQ(lukkarinaytto::avoimet().size(), 1);
    lukkarinaytto* naytto = lukkarinaytto::avoimet().front();
    naytto->PopupHaku0()->setCurrentIndex(1); // classes
    naytto->PopupHaku1()->setCurrentIndex(0);
    naytto->Canvas1()->grab();
    const int32_t luokka = app.ryh[0].idnro;

    ASSERT_TRUE(paletti->BBpainike(7)->isEnabled());
    paletti->BBpainike(7)->click();
    ASSERT_EQ(optitools::avoimet().size(), 1);
    optitools* tyokalut = optitools::avoimet().front();

    // Rooms: the class's Monday in the first classroom. The weekday names are
    // English, the periods' day prefixes Finnish ("Ma").
    tyokalut->Poppi(4)->setCurrentIndex(0);
    tyokalut->Poppi(1)->setCurrentIndex(0);
    const int32_t tila = app.tilat[0].idnro;
    const std::vector<int32_t> ennen = kentta(app.osut, &osuma::paikanID);
    tyokalut->PushButton1()->click();
    int varattuja = 0;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.paikanID == ennen[i])
            continue;
        ++varattuja;
        EXPECT_EQ(o.paikanID, tila);
        EXPECT_NE(std::find(o.ryhmanID.begin(), o.ryhmanID.end(), luokka), o.ryhmanID.end());
        EXPECT_EQ(paivaEtuliite(palautaApuNimi(app.tuntiajat, o.aikatauluID)),
                  paivaEtuliite(app.tuntiajat.front().apunimi));
    }
    EXPECT_GT(varattuja, 0);
    EXPECT_TRUE(app.tietojamuutettuLJ);
    EXPECT_EQ(konflikteja(konfliktit), 0);

    // Compress: the first of the class's days that has room at the top.
    const std::vector<int32_t> ajat = kentta(app.osut, &osuma::aikatauluID);
    bool siirtyi = false;
    for (int paiva = 0; paiva < tyokalut->Poppi(1)->count() && !siirtyi; ++paiva) {
        tyokalut->Poppi(1)->setCurrentIndex(paiva);
        tyokalut->PBsiirraAamuun()->click();
        siirtyi = kentta(app.osut, &osuma::aikatauluID) != ajat;
    }
    ASSERT_TRUE(siirtyi);
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.aikatauluID == ajat[i])
            continue;
        EXPECT_EQ(o.aikatauluID, ajat[i] - 1) << "one period up, no more";
    }
    // The display draws the lessons at their new periods.
    naytto->Canvas1()->grab();
    const std::vector<int32_t>& solut = naytto->Canvas1()->paikkojenOsumaIDt;
    for (size_t i = 0; i < app.osut.size(); ++i)
        if (app.osut[i].aikatauluID != ajat[i] &&
            std::find(app.osut[i].ryhmanID.begin(), app.osut[i].ryhmanID.end(), luokka) !=
                app.osut[i].ryhmanID.end()) {
            EXPECT_EQ(solut.at(size_t(app.osut[i].aikatauluID)), int32_t(i));
        }
    EXPECT_TRUE(etsiTuntiKonfliktit(app).empty());
    EXPECT_TRUE(etsiKaksoisvaraukset(app, true, true, true).empty());
    EXPECT_EQ(konflikteja(konfliktit), 0);
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('\n').toStdString();

    // Quit asks whether to save the changed timetable; cancelling keeps the program.
    EXPECT_TRUE(ohjelma.sovellus->_FileQuit_Action());
    EXPECT_GE(ohjelma.tallennuskysymykset.size(), 1);
}

// A week without Wednesday: the day list offers the four weekdays the week
// has, and Book Rooms and Compress act on the weekday chosen, Thursday here,
// chosen from the keyboard.
TEST_F(ToolsUse, TheDayCommandsActOnTheChosenWeekday)
{
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljpr"));
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljlj"));
    AppData& app = muokattavaApp();
    ASSERT_EQ(app.osut.size(), 272u);
    // The example's Finnish day words, the weekday names in English.
    app.g_paivalista_taysi = oudotviikot::suomeksi;
    const std::vector<oudotviikot::Aika> ajat =
        oudotviikot::muotoile(app, {oudotviikot::Siirto::ilmanKeskiviikkoa});
    app.g_paivalista_taysi = oudotviikot::englanniksi;
    app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = true;

    painikeikkuna* paletti = painikeikkuna::avoin();
    ASSERT_TRUE(paletti);
    paletti->BBpainike(5)->click();
    ASSERT_EQ(lukkarinaytto::avoimet().size(), 1);
    lukkarinaytto* naytto = lukkarinaytto::avoimet().front();
    naytto->PopupHaku0()->setCurrentIndex(1); // classes
    naytto->PopupHaku1()->setCurrentIndex(0);
    naytto->Canvas1()->grab();
    const int32_t luokka = app.ryh[0].idnro;
    paletti->BBpainike(7)->click();
    ASSERT_EQ(optitools::avoimet().size(), 1);
    optitools* tyokalut = optitools::avoimet().front();

    QComboBox* paivat = tyokalut->Poppi(1);
    QStringList nimet;
    for (int i = 0; i < paivat->count(); ++i)
        nimet << paivat->itemText(i);
    // The example's third to fifth days move a day later.
    EXPECT_EQ(nimet.join(','), QStringLiteral("Monday,Tuesday,Thursday,Friday,Saturday"))
        << nimet.join(',').toStdString();
    // Typed as a planner picks a day from the keyboard.
    tyokalut->show();
    paivat->setFocus();
    QTest::keyClicks(paivat, QStringLiteral("Th"));
    ASSERT_EQ(paivat->currentText(), QStringLiteral("Thursday"));

    // Rooms, conflicts ignored: the class's Thursday lessons, and no other
    // day's.
    tyokalut->Poppi(4)->setCurrentIndex(0);
    QTest::mouseClick(tyokalut->CBtiloitus(2), Qt::LeftButton);
    ASSERT_TRUE(tyokalut->CBtiloitus(2)->isChecked());
    std::vector<int32_t> ennen = kentta(app.osut, &osuma::paikanID);
    int torstaina = 0;
    for (const osuma& o : app.osut)
        torstaina += o.aikatauluID > 0 && ajat[size_t(o.aikatauluID)].paiva == 4 &&
                     std::find(o.ryhmanID.begin(), o.ryhmanID.end(), luokka) != o.ryhmanID.end();
    ASSERT_GT(torstaina, 0);
    QTest::mouseClick(tyokalut->PushButton1(), Qt::LeftButton);
    int varattuja = 0;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.paikanID == ennen[i])
            continue;
        ++varattuja;
        EXPECT_EQ(ajat[size_t(o.aikatauluID)].paiva, 4) << "lesson " << i;
    }
    EXPECT_EQ(varattuja, torstaina);

    // Compress: only Thursday's lessons move, each one period up.
    const std::vector<int32_t> ennenAjat = kentta(app.osut, &osuma::aikatauluID);
    QTest::mouseClick(tyokalut->PBsiirraAamuun(), Qt::LeftButton);
    for (size_t i = 0; i < app.osut.size(); ++i)
        if (app.osut[i].aikatauluID != ennenAjat[i]) {
            EXPECT_EQ(ajat[size_t(ennenAjat[i])].paiva, 4) << "lesson " << i;
            EXPECT_EQ(app.osut[i].aikatauluID, ennenAjat[i] - 1);
        }

    // The last day of the list is Friday, and choosing it throws nothing.
    QTest::qWait(1100); // past the combo box's type-ahead
    QTest::keyClicks(paivat, QStringLiteral("F"));
    ASSERT_EQ(paivat->currentText(), QStringLiteral("Friday"));
    ennen = kentta(app.osut, &osuma::paikanID);
    QTest::mouseClick(tyokalut->PushButton1(), Qt::LeftButton);
    for (size_t i = 0; i < app.osut.size(); ++i) {
        if (app.osut[i].paikanID != ennen[i]) {
            EXPECT_EQ(ajat[size_t(app.osut[i].aikatauluID)].paiva, 5) << "lesson " << i;
        }
    }
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('\n').toStdString();
}

// A lesson dragged, then rooms booked, which has no undo: Ctrl+Z then takes
// back nothing, as the drag lies under the booking, and Undo greys. The pair
// saved holds the timetable the planner saw, lesson by lesson.
TEST_F(ToolsUse, UndoDoesNotReachPastABooking)
{
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljpr"));
    ohjelma.sovellus->Event_OpenDocument(esimerkki("small-school.ljlj"));
    AppData& app = muokattavaApp();
    ASSERT_FALSE(app.osut.empty());
    painikeikkuna* paletti = painikeikkuna::avoin();
    paletti->BBpainike(5)->click();
    ASSERT_EQ(lukkarinaytto::avoimet().size(), 1);
    lukkarinaytto* naytto = lukkarinaytto::avoimet().front();
    naytto->PopupHaku0()->setCurrentIndex(1); // classes
    naytto->PopupHaku1()->setCurrentIndex(0);
    lukkarikangas* kangas = naytto->Canvas1();
    kangas->grab();

    // A lesson of the class shown and a period it may move to.
    const int32_t luokka = app.ryh[0].idnro;
    int32_t indeksi = -1, kohde = 0;
    for (size_t i = 0; i < app.osut.size() && kohde == 0; ++i) {
        const osuma& o = app.osut[i];
        if (o.aikatauluID <= 0 ||
            std::find(o.ryhmanID.begin(), o.ryhmanID.end(), luokka) == o.ryhmanID.end())
            continue;
        for (int32_t t = 1; t <= int32_t(app.tuntiajat.size()) && kohde == 0; ++t)
            if (t != o.aikatauluID && siirronEsteet(app, int32_t(i), t) == 0)
                indeksi = int32_t(i), kohde = t;
    }
    ASSERT_GT(kohde, 0);
    const auto solu = [&](int32_t k) {
        const int S = static_cast<int>(kangas->gridiy.size()) - 1;
        const int d = (k - 1) / S, r = (k - 1) % S;
        return QPoint(kangas->gridix[size_t(d)] + 50, kangas->gridiy[size_t(r)] + 10);
    };
    const auto hiiri = [&](QEvent::Type tyyppi, QPoint p) {
        QMouseEvent e(tyyppi, QPointF(p), kangas->mapToGlobal(QPointF(p)),
                      tyyppi == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      tyyppi == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(kangas, &e);
    };
    const QPoint mista = solu(app.osut[size_t(indeksi)].aikatauluID), minne = solu(kohde);
    hiiri(QEvent::MouseButtonPress, mista);
    hiiri(QEvent::MouseMove, minne);
    hiiri(QEvent::MouseButtonRelease, minne);
    ASSERT_EQ(app.osut[size_t(indeksi)].aikatauluID, kohde);
    ASSERT_TRUE(laskeKomentotila(naytto).onSallittu(QLatin1String(komento::EditUndo)));

    paletti->BBpainike(7)->click();
    ASSERT_EQ(optitools::avoimet().size(), 1);
    optitools* tyokalut = optitools::avoimet().front();
    tyokalut->Poppi(4)->setCurrentIndex(0);
    tyokalut->Poppi(1)->setCurrentIndex(0);
    const std::vector<int32_t> tilatEnnen = kentta(app.osut, &osuma::paikanID);
    tyokalut->PushButton1()->click();
    ASSERT_NE(kentta(app.osut, &osuma::paikanID), tilatEnnen);
    const std::vector<osuma> varattu = app.osut;

    naytto->activateWindow();
    QApplication::setActiveWindow(naytto);
    EXPECT_FALSE(laskeKomentotila(naytto).onSallittu(QLatin1String(komento::EditUndo)));
    QTest::keyClick(kangas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.osut, varattu);

    const std::vector<std::string> viat =
        tallennaJaTarkistaKoulu(app, ohjelma.kansio.path().toStdString());
    EXPECT_TRUE(viat.empty()) << viat.front();
    AppData luettu;
    ASSERT_TRUE(lueKouluTakaisin(ohjelma.kansio.path().toStdString(), luettu));
    ASSERT_EQ(luettu.osut.size(), varattu.size());
    for (size_t i = 0; i < varattu.size(); ++i) {
        EXPECT_EQ(luettu.osut[i].aikatauluID, varattu[i].aikatauluID) << i;
        EXPECT_EQ(luettu.osut[i].paikanID, varattu[i].paikanID) << i;
    }
}
