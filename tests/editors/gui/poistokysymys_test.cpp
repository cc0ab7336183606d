// Deleting a teacher, class, classroom or course takes only what named it:
// a course's lessons leave the timetable, a teacher, class or classroom
// leaves its lessons, which keep their times. When lessons change the editor
// asks first, saying how many and that it cannot be undone; No keeps
// everything, and with no lesson changed nothing is asked. An open builder
// window lists and rescores what is left. What is left is saved and checked
// as a whole.
#include "ainesyottokiinnike.h"

#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/osumalistamalli.h"
#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"

#include <QTemporaryDir>

#include <QTest>
#include <algorithm>
#include <functional>

namespace
{

const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

struct Poistettava {
    QString nimi;
    int32_t id = 0;
};

class DeleteQuestion : public AineTesti
{
  protected:
    void SetUp() override
    {
        AineTesti::SetUp();
        ASSERT_TRUE(kansio.isValid());
        std::string virhe;
        muokattavaApp() = AppData{};
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkit + "small-school.ljpr", muokattavaApp(), virhe))
            << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkit + "small-school.ljlj", muokattavaApp(), virhe))
            << virhe;
        ASSERT_FALSE(muokattavaApp().osut.empty());
    }

    // The ids of the records of a kind, courses (4) included.
    static std::vector<int32_t> idt(int32_t laji)
    {
        std::vector<int32_t> t;
        if (laji == lajiAine) {
            for (const opetusaine& a : muokattavaApp().aineet)
                t.push_back(a.idnro);
        } else {
            for (const resurssi& r : *muokattavaApp().resurssitLajille(laji))
                t.push_back(r.idnro);
        }
        return t;
    }

    // The first row of the kind's list chosen and the minus button clicked,
    // in the resource editor or, for courses, the course editor; the
    // display name and id of the row.
    static Poistettava poistaEnsimmainen(int32_t laji)
    {
        QTreeWidget* lista = nullptr;
        QAbstractButton* miinus = nullptr;
        if (laji == lajiAine) {
            ainesyotto* w = avaaKurssit();
            valitseKurssi(w, 0);
            lista = w->kirjatut(0);
            miinus = w->BevBut(1);
        } else {
            syottoIkkuna* w = avaa();
            valitseLaji(w, laji);
            valitse(w, laji, 0);
            lista = w->kirjatut(laji);
            miinus = w->BevBut(1);
        }
        const Poistettava p{lista->topLevelItem(0)->text(0),
                            lista->topLevelItem(0)->text(3).toInt()};
        EXPECT_TRUE(miinus->isEnabled());
        QTest::mouseClick(miinus, Qt::LeftButton);
        return p;
    }

    // Whether the lesson names the record of the kind with the id.
    static bool nimeaa(const osuma& o, int32_t laji, int32_t id)
    {
        switch (laji) {
        case lajiOpettaja:
            return o.opettajanID == id;
        case lajiRyhma:
            return std::count(o.ryhmanID.begin(), o.ryhmanID.end(), id) > 0;
        case lajiTila:
            return o.paikanID == id;
        default:
            return o.aineenID == id;
        }
    }
    static size_t nimeavat(const std::vector<osuma>& osut, int32_t laji, int32_t id)
    {
        return size_t(std::count_if(osut.begin(), osut.end(),
                                    [&](const osuma& o) { return nimeaa(o, laji, id); }));
    }

    static QString kysymys(int32_t laji, const QString& nimi, size_t tunnit)
    {
        const QString alku = "Deleting \"" + nimi + "\" ";
        const QString loppu = QString::number(tunnit) + ". This cannot be undone.\n\nDelete it?";
        if (laji == lajiAine)
            return alku +
                   "also removes this course's lessons from the timetable. Lessons removed: " +
                   loppu;
        const char* mika = laji == lajiOpettaja ? "teacher"
                           : laji == lajiRyhma  ? "class"
                                                : "classroom";
        return alku + "leaves its lessons where they are, without this " + mika +
               ". Lessons changed: " + loppu;
    }

    // The project and timetable saved now pass the whole-project check (an
    // empty timetable is no file: the project is checked alone).
    void tarkistaTallennetut()
    {
        EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
                  std::vector<std::string>{});
    }

    // A fresh example school and no window open.
    void alusta()
    {
        TearDown();
        SetUp();
        kysymykset.clear();
        viestit.clear();
        vastaus = true;
    }

    QTemporaryDir kansio;
};

const int32_t lajit[] = {lajiOpettaja, lajiRyhma, lajiTila, lajiAine};

TEST_F(DeleteQuestion, NoKeepsTheRecordAndEveryLesson)
{
    for (int32_t laji : lajit) {
        SCOPED_TRACE(laji);
        alusta();
        vastaus = false;
        const std::vector<int32_t> ennen = idt(laji);
        const std::vector<osuma> osut = muokattavaApp().osut;
        const Poistettava p = poistaEnsimmainen(laji);
        const size_t tunnit = nimeavat(osut, laji, p.id);
        ASSERT_GT(tunnit, 0u);
        ASSERT_EQ(kysymykset.size(), 1);
        EXPECT_EQ(kysymykset[0], kysymys(laji, p.nimi, tunnit));
        EXPECT_EQ(idt(laji), ennen);
        EXPECT_EQ(muokattavaApp().osut, osut);
        EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
        tarkistaTallennetut();
    }
}

// Yes: the record goes, with the lessons of a course; every other lesson
// keeps its course and time, and its teacher, classes and classroom unless
// they were the record. A builder window open meanwhile lists the lessons
// left and rescores them.
TEST_F(DeleteQuestion, YesTakesOnlyWhatNamedTheRecord)
{
    constexpr double merkki = -12345.0; // a score no scoring gives
    for (int32_t laji : lajit) {
        SCOPED_TRACE(laji);
        alusta();
        auto* luonti = new lukkarinLuonti;
        luonti->show();
        QApplication::processEvents();
        // Scoring looks at the teachers' and classes' bookings.
        muokattavaApp().tutkiOpeVaraukset = true;
        muokattavaApp().tutkiRyhmaVaraukset = true;
        for (osuma& o : muokattavaApp().osut)
            o.terveys = merkki;
        muokattavaApp().tietojamuutettuLJ = false;
        const std::vector<int32_t> ennen = idt(laji);
        const std::vector<osuma> osut = muokattavaApp().osut;

        const Poistettava p = poistaEnsimmainen(laji);
        EXPECT_EQ(kysymykset.size(), 1);
        std::vector<int32_t> jaljella = ennen;
        std::erase(jaljella, p.id);
        EXPECT_EQ(idt(laji), jaljella);

        // Where each lesson kept went: -1 for a lesson that left.
        std::vector<int32_t> uusi(osut.size(), -1);
        int32_t n = 0;
        for (size_t i = 0; i < osut.size(); ++i)
            if (laji != lajiAine || osut[i].aineenID != p.id)
                uusi[i] = n++;
        const std::vector<osuma>& nyt = muokattavaApp().osut;
        ASSERT_EQ(nyt.size(), size_t(n));
        EXPECT_EQ(osut.size() - nyt.size(), laji == lajiAine ? nimeavat(osut, laji, p.id) : 0u);
        const auto linkki = [&](int32_t vanha) { return vanha > 0 ? uusi[size_t(vanha)] : 0; };
        for (size_t i = 0; i < osut.size(); ++i) {
            if (uusi[i] < 0)
                continue;
            const osuma& o = nyt[size_t(uusi[i])];
            const osuma& v = osut[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(o.osumaID, uusi[i]);
            EXPECT_EQ(o.aineenID, v.aineenID);
            EXPECT_EQ(o.aikatauluID, v.aikatauluID);
            EXPECT_EQ(o.viikonpaiva, v.viikonpaiva);
            EXPECT_EQ(o.yhteistunnitSeuraava, linkki(v.yhteistunnitSeuraava));
            EXPECT_EQ(o.yhteistunnitEdellinen, linkki(v.yhteistunnitEdellinen));
            EXPECT_FALSE(nimeaa(o, laji, p.id));
            if (!nimeaa(v, laji, p.id)) {
                EXPECT_EQ(o.opettajanID, v.opettajanID);
                EXPECT_EQ(o.ryhmanID, v.ryhmanID);
                EXPECT_EQ(o.paikanID, v.paikanID);
            }
        }
        EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);

        EXPECT_EQ(luonti->listaMalli()->rowCount(), int(nyt.size()));
        EXPECT_FALSE(muokattavaApp().lasketerveysluvutOnJonossa);
        EXPECT_TRUE(std::none_of(nyt.begin(), nyt.end(), [&](const osuma& o) {
            return o.aikatauluID > 0 && o.terveys == merkki;
        })) << "rescored";
        {
            OhjelmanSulku sulku;
            luonti->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tarkistaTallennetut();
    }
}

// Yes given after a build began, or after the editor was closed, while the
// question was open: nothing is deleted.
TEST_F(DeleteQuestion, AYesThatComesTooLateDeletesNothing)
{
    struct Tapaus {
        const char* nimi;
        std::function<void()> kysyttaessa;
    };
    const Tapaus tapaukset[] = {
        {"build began", [] { Projektidokumentti::instanssi().asetaLaadinta(true, nullptr); }},
        {"editor closed",
         [] {
             OhjelmanSulku sulku; // as a project that arrives closes the editors
             for (syottoIkkuna* w : syottoIkkuna::avoimet())
                 w->close();
             for (ainesyotto* w : ainesyotto::avoimet())
                 w->close();
             QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
    };
    for (const Tapaus& t : tapaukset) {
        for (int32_t laji : {lajiOpettaja, lajiAine}) {
            SCOPED_TRACE(std::string(t.nimi) + " " + std::to_string(laji));
            alusta();
            dialogit::asetaKysymysKoukku([&](const QString&) {
                t.kysyttaessa();
                return true;
            });
            const std::vector<int32_t> ennen = idt(laji);
            const size_t osuja = muokattavaApp().osut.size();
            poistaEnsimmainen(laji);
            EXPECT_EQ(idt(laji), ennen);
            EXPECT_EQ(muokattavaApp().osut.size(), osuja);
            Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
        }
    }
}

TEST_F(DeleteQuestion, WithNoLessonsNothingIsAsked)
{
    for (int32_t laji : lajit) {
        SCOPED_TRACE(laji);
        alusta();
        muokattavaApp().osut.clear();
        const std::vector<int32_t> ennen = idt(laji);
        poistaEnsimmainen(laji);
        EXPECT_EQ(idt(laji), std::vector<int32_t>(ennen.begin() + 1, ennen.end()));
        EXPECT_TRUE(kysymykset.isEmpty());
        tarkistaTallennetut();
    }
}

} // namespace
