// A period without a day word on the Periods page, in the whole program: the
// small example without Wednesday, Friday's last period renamed 07:05-07:50
// (a morning club), opened from its files. A Saturday period added after it
// with the + button re-sorts the week: the club takes Friday's word, the
// planner is told so in the program's own box, answered by a click, and no
// lesson changes its weekday or start. The pair is saved through the File
// menu's commands, read back and checked as a whole. A change that asks
// first says it in its question, and no other box opens.
#include "syottokiinnike.h"

#include "app/painikeikkuna.h"
#include "model/jaksonaika.h"
#include "model/tiedostot.h"
#include "shell/komennot.h"
#include "shell/komentonimet.h"
#include "support/eheystarkistus.h"
#include "tests/support/esimerkkiviikko.h"
#include "tests/support/sovelluskiinnike.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace
{

// Answers every box the program opens with a click on its OK button, as the
// planner does, and keeps what each said: its text, and under it the
// explanation when it has one.
class Vastaaja
{
  public:
    Vastaaja()
    {
        ajastin_.setInterval(0);
        QObject::connect(&ajastin_, &QTimer::timeout, [this] { vastaa(); });
        ajastin_.start();
    }
    Vastaaja(const Vastaaja&) = delete;
    Vastaaja& operator=(const Vastaaja&) = delete;

    QStringList sanotut;

  private:
    void vastaa()
    {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible() || vastatut_.contains(m))
            return;
        vastatut_ << m;
        sanotut << (m->informativeText().isEmpty() ? m->text()
                                                   : m->text() + '\n' + m->informativeText());
        // From a timer of its own, so the box runs its loop when clicked.
        QTimer::singleShot(0, m, [m] {
            for (QAbstractButton* b : m->buttons())
                if (m->buttonRole(b) == QMessageBox::AcceptRole) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            QTest::keyClick(m, Qt::Key_Escape);
        });
    }

    QTimer ajastin_;
    QList<QPointer<QMessageBox>> vastatut_;
};

// Each lesson's weekday and start by the program's own reading of the week;
// none for a lesson without a period.
std::vector<JaksonAika> tuntienAjat(const AppData& app)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    std::map<int32_t, JaksonAika> idlla;
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        idlla.emplace(app.tuntiajat[k].idnro, ajat[k]);
    std::vector<JaksonAika> t;
    for (const osuma& o : app.osut) {
        const auto a = idlla.find(o.aikatauluID);
        t.push_back(a == idlla.end() ? JaksonAika{} : a->second);
    }
    return t;
}

// The lessons whose weekday or start differs, one a line: "lesson 7: 5
// 425 -> 4 425" (weekday, start in minutes).
std::vector<std::string> erot(const std::vector<JaksonAika>& ennen,
                              const std::vector<JaksonAika>& nyt)
{
    if (ennen.size() != nyt.size())
        return {"lessons: " + std::to_string(ennen.size()) + " -> " + std::to_string(nyt.size())};
    std::vector<std::string> e;
    for (size_t i = 0; i < ennen.size(); ++i)
        if (ennen[i].paiva != nyt[i].paiva || ennen[i].alku != nyt[i].alku)
            e.push_back("lesson " + std::to_string(i) + ": " + std::to_string(ennen[i].paiva) +
                        " " + std::to_string(ennen[i].alku) + " -> " +
                        std::to_string(nyt[i].paiva) + " " + std::to_string(nyt[i].alku));
    return e;
}

class ClubPeriod : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        SyottoTesti::SetUp();
        ASSERT_TRUE(kansio.isValid());
        // The program's own boxes, answered by clicks.
        dialogit::asetaViestiKoukku(nullptr);
        dialogit::asetaKysymysKoukku(nullptr);
        dialogit::asetaTiedostoKoukku([this](bool tallennus, const QString& suodatin) {
            const QString paate = suodatin.contains(QLatin1String("ljpr")) ? ".ljpr" : ".ljlj";
            return polku(QLatin1String(tallennus ? "tallennettu" : "kerho") + paate);
        });
        teeKoulu();
        if (HasFatalFailure())
            return;
        ohjelma.kaynnista();
    }
    void TearDown() override
    {
        ohjelma.lopeta();
        SyottoTesti::TearDown();
    }

    QString polku(const QString& nimi) const { return kansio.filePath(nimi); }

    // The example's school day in English without Wednesday, as the time
    // generator makes it, its last period a club without a day word; written
    // as kerho.ljpr and kerho.ljlj.
    void teeKoulu()
    {
        AppData app;
        std::string virhe;
        ASSERT_TRUE(esimerkkiviikko::lueIlmanKeskiviikkoa(app, virhe)) << virhe;
        ASSERT_EQ(app.tuntiajat.back().apunimi.substr(0, 3), "Fr ");
        app.tuntiajat.back().apunimi = "07:05-07:50";
        ASSERT_TRUE(tallennaProjektiTiedostoon(polku("kerho.ljpr").toStdString(), app, virhe))
            << virhe;
        ASSERT_TRUE(tallennaLukkariTiedostoon(polku("kerho.ljlj").toStdString(), app, virhe))
            << virhe;
    }

    // The pair opened with File > Open and Open Timetable, then the
    // resource editor from the palette and its Periods page by the keys.
    syottoIkkuna* avaaJaksot()
    {
        EXPECT_TRUE(suoritaKomento(komento::FileOpen));
        EXPECT_TRUE(suoritaKomento(komento::FileImport));
        EXPECT_EQ(App().tuntiajat.back().apunimi, "07:05-07:50");
        painikeikkuna* paletti = painikeikkuna::avoin();
        if (!paletti)
            return nullptr;
        QTest::mouseClick(paletti->BBpainike(8), Qt::LeftButton);
        if (syottoIkkuna::avoimet().size() != 1)
            return nullptr;
        syottoIkkuna* w = syottoIkkuna::avoimet().front();
        fokus(w->PopupMenu1());
        for (int i = 0; i < lajiTuntiaika && w->PopupMenu1()->currentIndex() < lajiTuntiaika; ++i)
            QTest::keyClick(w->PopupMenu1(), Qt::Key_Down);
        EXPECT_EQ(w->sivu(), lajiTuntiaika);
        return w;
    }
    // A click on a row of the Periods list, scrolled to first.
    static void napsautaRivia(syottoIkkuna* w, int rivi)
    {
        QTreeWidget* lista = w->kirjatut(lajiTuntiaika);
        lista->scrollToItem(lista->topLevelItem(rivi));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(rivi)).center());
    }
    // A click into the field, its text selected with the keys and typed over.
    static void kirjoitaYli(QLineEdit* kentta, const QString& teksti)
    {
        QTest::mouseClick(kentta, Qt::LeftButton);
        ASSERT_TRUE(kentta->hasFocus());
        QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(kentta, teksti);
    }

    const std::string kerhonSana = "1 period without a day word was given its day's word: "
                                   "07:05-07:50 \u2192 Fr 07:05-07:50.";
    QTemporaryDir kansio;
    // The editors' fixture answered the messages; here the boxes open.
    Sovelluskiinnike ohjelma{Sovelluskiinnike::Viestit::testinOmat};
};

} // namespace

TEST_F(ClubPeriod, APeriodAddedAfterItKeepsEveryLessonsWeekdayAndStartAndTheClubTakesFriday)
{
    Vastaaja vastaaja;
    syottoIkkuna* w = avaaJaksot();
    ASSERT_TRUE(w);
    const AppData ennen = App();
    ASSERT_EQ(jaksojenAjat(ennen).back(), (JaksonAika{5, 7 * 60 + 5})); // Friday 07:05
    const int32_t kerho = ennen.tuntiajat.back().idnro;
    const auto kerhossa = [](const AppData& app, int32_t id) {
        return std::count_if(app.osut.begin(), app.osut.end(),
                             [id](const osuma& o) { return o.aikatauluID == id; });
    };
    ASSERT_GT(kerhossa(ennen, kerho), 0);
    const std::vector<JaksonAika> ajat = tuntienAjat(ennen);

    // The club chosen, the fields emptied, the Saturday period typed and added.
    napsautaRivia(w, int(ennen.tuntiajat.size()) - 1);
    ASSERT_EQ(w->apunimi(lajiTuntiaika)->text(), "07:05-07:50");
    QTest::mouseClick(w->BevBut(2), Qt::LeftButton);
    kirjoitaYli(w->nimiketta(lajiTuntiaika), QStringLiteral("Sa01"));
    kirjoitaYli(w->apunimi(lajiTuntiaika), QStringLiteral("Sa 08:00-08:45"));
    QTest::mouseClick(w->BevBut(0), Qt::LeftButton);

    // Told once, in the box the change opens; nothing was asked.
    EXPECT_EQ(vastaaja.sanotut.join('\n').toStdString(), kerhonSana);
    ASSERT_EQ(App().tuntiajat.size(), ennen.tuntiajat.size() + 1);
    EXPECT_EQ(App().tuntiajat.back().apunimi, "Sa 08:00-08:45");

    ASSERT_TRUE(suoritaKomento(komento::FileSaveAs));
    ASSERT_TRUE(suoritaKomento(komento::FileExportAs));
    EXPECT_FALSE(App().tietojamuutettuPR);
    EXPECT_FALSE(App().tietojamuutettuLJ);
    const std::string projekti = polku("tallennettu.ljpr").toStdString();
    const std::string lukkari = polku("tallennettu.ljlj").toStdString();
    EXPECT_EQ(tarkistaTiedostot(projekti, lukkari), std::vector<std::string>{});
    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(projekti, luettu, virhe)) << virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(lukkari, luettu, virhe)) << virhe;

    // Every lesson where it stood; the club is Friday's first, by its word.
    EXPECT_EQ(erot(ajat, tuntienAjat(luettu)), std::vector<std::string>{});
    const auto kerhoNyt =
        std::find_if(luettu.tuntiajat.begin(), luettu.tuntiajat.end(),
                     [](const resurssi& r) { return r.apunimi == "Fr 07:05-07:50"; });
    ASSERT_NE(kerhoNyt, luettu.tuntiajat.end());
    EXPECT_EQ(kerhossa(luettu, kerhoNyt->idnro), kerhossa(ennen, kerho));
    const std::vector<JaksonAika> jaksot = jaksojenAjat(luettu);
    const size_t k = size_t(kerhoNyt - luettu.tuntiajat.begin());
    ASSERT_TRUE(k > 0 && k + 1 < jaksot.size());
    EXPECT_EQ(jaksot[k], (JaksonAika{5, 7 * 60 + 5}));
    EXPECT_EQ(jaksot[k + 1].paiva, 5);
    EXPECT_EQ(jaksot[k - 1].paiva, 4);
    EXPECT_EQ(vastaaja.sanotut.size(), 1); // the saves opened no box
}

TEST_F(ClubPeriod, AChangeThatAsksFirstSaysItInTheQuestionAndOpensNoOtherBox)
{
    Vastaaja vastaaja;
    syottoIkkuna* w = avaaJaksot();
    ASSERT_TRUE(w);
    // Monday's first period made Wednesday's: its lessons lose their time.
    napsautaRivia(w, 0);
    kirjoitaYli(w->apunimi(lajiTuntiaika), QStringLiteral("We 08:00-08:45"));
    napsautaRivia(w, 1);
    ASSERT_EQ(vastaaja.sanotut.size(), 1);
    const std::string kysytty = vastaaja.sanotut[0].toStdString();
    EXPECT_NE(kysytty.find(" lose their time"), std::string::npos) << kysytty;
    EXPECT_TRUE(kysytty.ends_with("\n\n" + kerhonSana)) << kysytty;
    const auto kerho =
        std::find_if(App().tuntiajat.begin(), App().tuntiajat.end(),
                     [](const resurssi& r) { return r.apunimi == "Fr 07:05-07:50"; });
    EXPECT_NE(kerho, App().tuntiajat.end());
}
