// Deleting a teacher, class, classroom or course empties the timetable: with
// lessons in it the editor asks first, saying how many go and that it cannot
// be undone; No keeps everything, Yes deletes, and with no lessons nothing is
// asked. What is left is saved and checked as a whole.
#include "ainesyottokiinnike.h"

#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"

#include <QTemporaryDir>

#include <QTest>
#include <functional>

namespace
{

const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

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
    // display name of the row.
    static QString poistaEnsimmainen(int32_t laji)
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
        const QString nimi = lista->topLevelItem(0)->text(0);
        EXPECT_TRUE(miinus->isEnabled());
        QTest::mouseClick(miinus, Qt::LeftButton);
        return nimi;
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
        const QString nimi = poistaEnsimmainen(laji);
        ASSERT_EQ(kysymykset.size(), 1);
        EXPECT_EQ(kysymykset[0], "Deleting \"" + nimi + "\" also removes all " +
                                     QString::number(osut.size()) +
                                     " lessons of the timetable. This cannot be undone.\n\n"
                                     "Delete it?");
        EXPECT_EQ(idt(laji), ennen);
        EXPECT_EQ(muokattavaApp().osut, osut);
        EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
        tarkistaTallennetut();
    }
}

TEST_F(DeleteQuestion, YesDeletesTheRecordAndTheTimetable)
{
    for (int32_t laji : lajit) {
        SCOPED_TRACE(laji);
        alusta();
        const std::vector<int32_t> ennen = idt(laji);
        poistaEnsimmainen(laji);
        EXPECT_EQ(kysymykset.size(), 1);
        EXPECT_EQ(idt(laji), std::vector<int32_t>(ennen.begin() + 1, ennen.end()));
        EXPECT_TRUE(muokattavaApp().osut.empty());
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
