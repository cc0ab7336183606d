// A school made from nothing as a new planner would, in the program alone:
// teachers, classes and a classroom in the resource editor, a week of
// periods from the time generator, six courses of double periods in the
// course editor, all opened from the palette and the menus; then built,
// shown, saved, and opened again.
#include "ainesyottokiinnike.h"

#include "app/ikkunarekisteri.h"
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "builder/gui/lukkarinluonti.h"
#include "conflicts/konfliktianalyysi.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "editors/gui/aikageneraattori.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/komentonimet.h"
#include "shell/tallevaroitus.h"
#include "tests/support/sovelluskiinnike.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

namespace
{

// Runs the whole program on top of the course editor's fixture and takes one school through it,
// from an empty project to a saved and reopened timetable. Resources and periods come first, since
// courses refer to them; then the courses, the build, the display and the files. The helpers fill
// in the editors as a user would, emptying the fields, typing and then adding. The windows work on
// the same project, which the test reads between steps to check each one before the next builds on
// it.
class AineKaytto : public AineTesti
{
  protected:
    void SetUp() override
    {
        AineTesti::SetUp();
        lukkarinluonti_ajatosumillevalmis = false;
        lukkarinluonti_listausvalmis = false;
        lukkarinluonti_terveysraja = 0.0;
        // Answers the file dialogs from the filter alone and ignores whether the dialog opens or
        // saves. Saving and opening thus get the same path, one for the project and one for the
        // timetable.
        dialogit::asetaTiedostoKoukku([this](bool, const QString& suodatin) {
            return ohjelma.polku(suodatin.contains("ljpr") ? "koulu.ljpr" : "koulu.ljlj");
        });
        ohjelma.kaynnista();
    }
    void TearDown() override
    {
        // The program ends first, the reverse of the setup, while the base fixture is still in
        // place.
        ohjelma.lopeta();
        AineTesti::TearDown();
    }
    static void lisaaResurssi(syottoIkkuna* r, const QString& nimi, const QString& koko)
    {
        // The page now shown decides which fields are filled, so one helper serves teachers,
        // classes and rooms. The caller must choose the page beforehand.
        const int k = r->sivu();
        r->BevBut(2)->click();
        kirjoita(r->nimiketta(k), nimi);
        kirjoita(r->maarakentta(k), koko);
        r->BevBut(0)->click();
    }
    // A course of one double period a week: two periods, as many blocks as
    // weeks (the second row of the blocks' picker).
    static void lisaaKurssi(ainesyotto* w, const QString& nimi, std::vector<int> luokat,
                            int opettaja, bool tila)
    {
        w->BevBut(2)->click();
        kirjoita(w->askentta(0), nimi);
        // Picks in the class picker add up: rows 0 and 1 give a course for both 7A and 7B.
        for (int luokka : luokat)
            poimi(w, 2, luokka);
        poimi(w, 3, opettaja);
        if (tila)
            poimi(w, 5, 0);
        kirjoita(w->askentta(6), "2");
        poimi(w, 9, 1);
        w->BevBut(0)->click();
    }
    static bool odotaLaadintaa(lukkarinLuonti* l)
    {
        QElapsedTimer kello;
        kello.start();
        while (l->lukkarilooppikaynnissa()) {
            // A build that does not end within a minute returns false, so the test fails instead
            // of hanging.
            if (kello.elapsed() > 60000)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!l->tyoKaynnissa())
                l->lukkarilooppi_Action();
            // A short rest keeps this wait from spinning while the work goes on.
            QThread::msleep(2);
        }
        return true;
    }

    // The editors' own fixture takes the messages, into `viestit`.
    Sovelluskiinnike ohjelma{Sovelluskiinnike::Viestit::testinOmat};
};

} // namespace

using CourseEditorUse = AineKaytto;

TEST_F(CourseEditorUse, ASchoolFromNothingIsBuiltShownSavedAndOpenedAgain)
{
    painikeikkuna* paletti = painikeikkuna::avoin();
    ASSERT_TRUE(paletti);
    ASSERT_TRUE(paletti->BBpainike(9)->isEnabled());

    paletti->BBpainike(8)->click();
    ASSERT_EQ(syottoIkkuna::avoimet().size(), 1);
    syottoIkkuna* r = syottoIkkuna::avoimet().front();
    // No page is chosen first, because the editor opens on the teachers. The counts below would
    // show it if the names had gone elsewhere.
    for (const char* nimi : {"Ann", "Bo", "Cy"})
        lisaaResurssi(r, nimi, "");
    valitseLaji(r, lajiRyhma);
    lisaaResurssi(r, "7A", "20");
    lisaaResurssi(r, "7B", "22");
    valitseLaji(r, lajiTila);
    lisaaResurssi(r, "Lab", "45");
    ASSERT_EQ(muokattavaApp().opet.size(), 3u);
    ASSERT_EQ(muokattavaApp().ryh.size(), 2u);
    ASSERT_EQ(muokattavaApp().tilat.size(), 1u);

    // Monday to Friday, 8 to 15, periods of 45, breaks of 15, lunch of 30 from 11.
    ASSERT_TRUE(suoritaKomento(komento::ToolsAikaGene));
    ASSERT_EQ(aikageneraattori::avoimet().size(), 1);
    aikageneraattori* g = aikageneraattori::avoimet().front();
    kirjoita(g->PaivanAlku(0), "8");
    kirjoita(g->PaivanLoppu(0), "15");
    const QStringList kestot = {"45", "15", "30", "11"};
    for (int i = 0; i < kestot.size(); ++i)
        kirjoita(g->kestoAika(i), kestot[i]);
    napsauta(g->Painike(0), g->Painike(0)->rect().center());
    // The test runs no event loop of its own here, so windows left to deleteLater() are deleted by
    // sending the events now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const size_t jaksoja = muokattavaApp().tuntiajat.size();
    // 25 is five periods a day for five days, and the remainder of zero goes with equally long
    // days. The exact count is left open.
    ASSERT_GE(jaksoja, 25u);
    ASSERT_EQ(jaksoja % 5, 0u);

    paletti->BBpainike(9)->click();
    ASSERT_EQ(ainesyotto::avoimet().size(), 1);
    ainesyotto* w = ainesyotto::avoimet().front();
    // The courses compete for the same people: Ann, Bo and Cy each teach four periods, 7A has six
    // and 7B eight, and Science needs both classes, Cy and the room at once. A clash is therefore
    // possible if the builder places them badly.
    lisaaKurssi(w, "Maths 7A", {0}, 0, false);
    lisaaKurssi(w, "Maths 7B", {1}, 0, false);
    lisaaKurssi(w, "English 7A", {0}, 1, false);
    lisaaKurssi(w, "English 7B", {1}, 1, false);
    lisaaKurssi(w, "Science", {0, 1}, 2, true);
    lisaaKurssi(w, "Art 7B", {1}, 2, false);
    ASSERT_EQ(muokattavaApp().aineet.size(), 6u);
    for (const opetusaine& a : muokattavaApp().aineet) {
        EXPECT_EQ(a.kokoTuntimaara, 2) << a.nimi;
        EXPECT_EQ(a.kerratKokoJaksoaKohti, 1) << a.nimi;
        // Two periods in one block a week give 2 / 1 = 2.0 periods at a time.
        EXPECT_EQ(a.montaTuntiaKerralla(), 2.0) << a.nimi;
        EXPECT_GT(a.opettajanID, 0) << a.nimi;
    }
    valitseKurssi(w, 4);
    EXPECT_EQ(w->askentta(2)->text(), "7A 7B");
    // Science has 20 + 22 = 42 students against the room's 45 seats. They fit, so the text stays
    // black.
    EXPECT_EQ(w->maaratieto()->text(), "42/45");
    EXPECT_EQ(vari(w->maaratieto()), QColor(0, 0, 0));

    paletti->BBpainike(6)->click();
    ASSERT_EQ(lukkarinLuonti::avoimet().size(), 1);
    lukkarinLuonti* luonti = lukkarinLuonti::avoimet().front();
    luonti->BevBut(1)->click(); // New Timetable
    EXPECT_FALSE(w->GBox(0)->isEnabled());
    ASSERT_TRUE(odotaLaadintaa(luonti));
    ASSERT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_TRUE(w->GBox(0)->isEnabled());
    // Six courses of two periods each make 12 lessons.
    ASSERT_EQ(muokattavaApp().osut.size(), 12u);
    for (const osuma& o : muokattavaApp().osut) {
        // Period ids start at 1, so a lower value would be a lesson left without a time.
        ASSERT_GE(o.aikatauluID, 1) << o.osumaID;
        if (o.yhteistunnitSeuraava > 0) { // the second half of the double period
            // The link is used as an index into the lesson list, and at() throws if it points
            // outside.
            const osuma& toinen = muokattavaApp().osut.at(size_t(o.yhteistunnitSeuraava));
            EXPECT_EQ(toinen.aikatauluID, o.aikatauluID + 1) << o.osumaID;
            // Consecutive ids are not enough, since they run on through the week: with six periods
            // a day, 6 and 7 would follow each other across two days.
            EXPECT_TRUE(g_onkoSamapaiva(muokattavaApp(), o.aikatauluID, toinen.aikatauluID))
                << o.osumaID;
        }
    }
    EXPECT_TRUE(etsiKaksoisvaraukset(muokattavaApp(), true, true, true).empty());

    paletti->BBpainike(5)->click();
    ASSERT_FALSE(lukkarinaytto::avoimet().isEmpty());
    lukkarinaytto* naytto = lukkarinaytto::avoimet().front();
    naytto->PopupHaku0()->setCurrentIndex(1); // classes
    naytto->PopupHaku1()->setCurrentIndex(0); // 7A: Maths, English and Science
    naytto->Canvas1()->grab();
    const std::vector<int32_t>& solut = naytto->Canvas1()->paikkojenOsumaIDt;
    // Three courses of two periods each fill six cells of 7A's week.
    EXPECT_EQ(std::count_if(solut.begin(), solut.end(), [](int32_t o) { return o >= 0; }), 6);

    ASSERT_TRUE(suoritaKomento(komento::FileSaveAs));
    ASSERT_TRUE(suoritaKomento(komento::FileExportAs));
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
    // Copied by value after both saves, so it keeps what the files hold when the project is
    // emptied next.
    const AppData tallessa = muokattavaApp();

    ASSERT_TRUE(suoritaKomento(komento::FileUusiProje));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The project must be seen empty first, or the comparisons below could pass without anything
    // having been loaded.
    EXPECT_TRUE(muokattavaApp().aineet.empty());
    EXPECT_TRUE(ainesyotto::avoimet().isEmpty());
    // The project is opened before the timetable, whose lessons refer to its courses and periods
    // by id.
    ASSERT_TRUE(suoritaKomento(komento::FileOpen));
    ASSERT_TRUE(suoritaKomento(komento::FileImport));
    EXPECT_EQ(muokattavaApp().opet, tallessa.opet);
    EXPECT_EQ(muokattavaApp().ryh, tallessa.ryh);
    EXPECT_EQ(muokattavaApp().tilat, tallessa.tilat);
    EXPECT_EQ(muokattavaApp().tuntiajat, tallessa.tuntiajat);
    EXPECT_EQ(muokattavaApp().aineet, tallessa.aineet);
    EXPECT_EQ(muokattavaApp().osut, tallessa.osut);

    paletti->BBpainike(9)->click();
    ASSERT_EQ(ainesyotto::avoimet().size(), 1);
    // The earlier course window closed with the old project, so the pointer must be fetched again
    // before it is used.
    w = ainesyotto::avoimet().front();
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Maths 7A", "Maths 7B", "English 7A",
                                                  "English 7B", "Science", "Art 7B"}));
    valitseKurssi(w, 4);
    // The course stores ids, so the names Cy and Lab show that the reopened course still finds its
    // teacher and room.
    EXPECT_EQ(w->askentta(3)->text(), "Cy");
    EXPECT_EQ(w->askentta(5)->text(), "Lab");
    EXPECT_EQ(w->pituustieto(0)->text(), "2");
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
}
