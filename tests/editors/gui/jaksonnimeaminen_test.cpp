// A period renamed on the Periods page of the example without Wednesday, as
// the planner does it: Mo01's full name typed over with a Wednesday time,
// then a click on Mo02. The question about the lessons that lose their time
// opens in the program's own box, which takes the focus as it does on a
// desktop, and is answered by a key or a click. It is asked once; Cancel and
// Escape leave the field and the project as they were, OK makes the new week
// once with the counts asked. What is saved is read back, checked as a whole
// and compared lesson by lesson with the week before.
#include "syottokiinnike.h"

#include "model/tiedostot.h"
#include "shell/komennot.h"
#include "tests/support/esimerkkiviikko.h"
#include "tests/support/muutoskuuntelija.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/tuntienajat.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace
{

enum class Tapa { escape, peruuta, ok };

// Answers each question box of the program once, the way tapa says, and
// keeps its text. From the raja'th question on no box opens (the hook says
// Cancel), so a question that keeps coming back ends and the count shows it.
class Vastaaja
{
  public:
    Vastaaja(Tapa tapa, int raja) : tapa_(tapa), raja_(raja)
    {
        ajastin_.setInterval(0);
        QObject::connect(&ajastin_, &QTimer::timeout, [this] { vastaa(); });
        ajastin_.start();
    }
    ~Vastaaja() { dialogit::asetaKysymysKoukku(nullptr); }
    Vastaaja(const Vastaaja&) = delete;
    Vastaaja& operator=(const Vastaaja&) = delete;

    QStringList kysymykset;
    QStringList selitykset; // each box's informative text

  private:
    void vastaa()
    {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible())
            return;
        const bool vastattu = std::any_of(vastatut_.begin(), vastatut_.end(),
                                          [m](const QPointer<QMessageBox>& v) { return v == m; });
        if (vastattu) {
            QTest::keyClick(m, Qt::Key_Escape); // a box left behind is closed
            return;
        }
        vastatut_ << m;
        kysymykset << m->text();
        selitykset << m->informativeText();
        if (kysymykset.size() >= raja_)
            dialogit::asetaKysymysKoukku([this](const QString& t) {
                kysymykset << t;
                return false;
            });
        // Answered from a timer of its own: what the answer opens is then
        // answered by this one, which never waits for its own handler.
        QTimer::singleShot(0, m, [m, tapa = tapa_] {
            QAbstractButton* nappi = nullptr;
            for (QAbstractButton* b : m->buttons())
                if (m->buttonRole(b) ==
                    (tapa == Tapa::ok ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    nappi = b;
            if (tapa == Tapa::escape || !nappi)
                QTest::keyClick(m, Qt::Key_Escape);
            else
                QTest::mouseClick(nappi, Qt::LeftButton);
        });
    }

    Tapa tapa_;
    int raja_;
    QTimer ajastin_;
    QList<QPointer<QMessageBox>> vastatut_;
};

class PeriodRename : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        SyottoTesti::SetUp();
        ASSERT_TRUE(kansio.isValid());
        dialogit::asetaKysymysKoukku(nullptr); // the program's own box
        // As in the program: a press or a key in one window first has the
        // others hand over their edits.
        qApp->installEventFilter(&vahti);
        AppData& app = muokattavaApp();
        app = AppData{};
        std::string virhe;
        ASSERT_TRUE(esimerkkiviikko::lueIlmanKeskiviikkoa(app, virhe)) << virhe;
        ASSERT_EQ(app.tuntiajat.front().nimi, "Mo01");
        app.tietojamuutettuPR = app.tietojamuutettuLJ = false;
    }

    // Saves the pair, checks it as a whole and reads it back.
    AppData tallennaJaLue()
    {
        const std::string polku = kansio.path().toStdString();
        EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), polku), std::vector<std::string>{});
        AppData luettu;
        EXPECT_TRUE(lueKouluTakaisin(polku, luettu));
        return luettu;
    }

    // A click on a row of the Periods list as the mouse makes it: the press
    // itself takes the focus from the field.
    static void napsautaRivia(syottoIkkuna* w, int rivi)
    {
        QTreeWidget* l = w->kirjatut(lajiTuntiaika);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->topLevelItem(rivi)).center());
    }

    static int avoimiaLaatikoita()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<QMessageBox*>(w) && w->isVisible();
        return n;
    }

    QTemporaryDir kansio;
    MuokkaustenVahti vahti;
};

} // namespace

TEST_F(PeriodRename, TheQuestionIsAskedOnceAndCancelKeepsTheFieldAndTheWeek)
{
    const struct {
        const char* nimi;
        Tapa tapa;
    } tapaukset[] = {{"Escape", Tapa::escape}, {"Cancel", Tapa::peruuta}, {"OK", Tapa::ok}};
    const AppData alku = muokattavaApp();
    const QString uusiNimi = QStringLiteral("We 15:50-16:35");
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData& app = muokattavaApp();
        app = alku;
        const AppData vanha = app;
        syottoIkkuna* w = avaa();
        valitseLaji(w, lajiTuntiaika);
        valitse(w, lajiTuntiaika, 0);
        ASSERT_EQ(w->nimiketta(lajiTuntiaika)->text().toStdString(), "Mo01");
        const QString vanhaNimi = w->apunimi(lajiTuntiaika)->text();

        // What the rename takes: Monday 08:00's lessons with their blocks,
        // and the unavailable times there.
        resurssi nimetty = vanha.tuntiajat.front();
        nimetty.apunimi = uusiNimi.toStdString();
        std::vector<resurssi> uudet = vanha.tuntiajat;
        uudet.front() = nimetty;
        const std::vector<tuntienajat::Aika> ennen = tuntienajat::osujenAjat(vanha);
        const std::vector<tuntienajat::Aika> odotetut = tuntienajat::odotetut(vanha, uudet);
        int ajattomat = 0;
        for (size_t i = 0; i < ennen.size(); ++i)
            ajattomat += ennen[i] != odotetut[i];
        ASSERT_GT(ajattomat, 0);
        const tuntienajat::Aika mo01 = tuntienajat::jaksonAika(vanha.tuntiajat.front());
        int pudotetut = 0;
        for (const auto& [nimi, ajat] : tuntienajat::varatutAjat(vanha))
            pudotetut += int(std::count(ajat.begin(), ajat.end(), mo01));
        const QString kysymys =
            pudotetut > 0
                ? QStringLiteral("%1 lessons lose their time and %2 unavailable times "
                                 "are dropped. Make the new week?")
                      .arg(ajattomat)
                      .arg(pudotetut)
                : QStringLiteral("%1 lessons lose their time. Make the new week?").arg(ajattomat);

        kirjoita(w->apunimi(lajiTuntiaika), uusiNimi);
        QStringList kysytyt;
        Muutoskuuntelija kuuntelija;
        {
            Vastaaja vastaaja(t.tapa, 4);
            napsautaRivia(w, 1);
            kysytyt = vastaaja.kysymykset;
        }
        // The week changed once on OK, never on Cancel.
        EXPECT_EQ(std::count_if(kuuntelija.kuultu.begin(), kuuntelija.kuultu.end(),
                                [](const Muutos& m) { return m.laji == MuutosLaji::tuntiajat; }),
                  t.tapa == Tapa::ok ? 1 : 0);
        EXPECT_EQ(avoimiaLaatikoita(), 0);
        // From here on a question is only counted.
        dialogit::asetaKysymysKoukku([&](const QString& q) {
            kysytyt << q;
            return false;
        });
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();

        std::vector<tuntienajat::Aika> jaljella = ennen;
        if (t.tapa == Tapa::ok) {
            jaljella = odotetut;
            EXPECT_TRUE(app.tietojamuutettuPR);
            EXPECT_TRUE(app.tietojamuutettuLJ);
            ASSERT_EQ(app.tuntiajat.size(), vanha.tuntiajat.size());
            EXPECT_EQ(
                std::count_if(app.tuntiajat.begin(), app.tuntiajat.end(),
                              [&](const resurssi& r) { return r.apunimi == nimetty.apunimi; }),
                1);
            EXPECT_EQ(tuntienajat::osujenAjat(app), odotetut);
            // The renamed period is chosen at its new place, not the row
            // that moved under the mouse meanwhile.
            EXPECT_EQ(w->apunimi(lajiTuntiaika)->text().toStdString(), uusiNimi.toStdString());
            EXPECT_EQ(w->nimiketta(lajiTuntiaika)->text().toStdString(), "Mo01");
        } else {
            // The click chose the row it was aimed at.
            EXPECT_EQ(w->nimiketta(lajiTuntiaika)->text().toStdString(), "Mo02");
            EXPECT_EQ(app.tuntiajat, vanha.tuntiajat);
            EXPECT_EQ(app.osut, vanha.osut);
            EXPECT_FALSE(app.tietojamuutettuPR);
            EXPECT_FALSE(app.tietojamuutettuLJ);
            // Mo01 chosen again shows its old full name, and nothing is asked.
            valitse(w, lajiTuntiaika, 0);
            EXPECT_EQ(w->nimiketta(lajiTuntiaika)->text().toStdString(), "Mo01");
            EXPECT_EQ(w->apunimi(lajiTuntiaika)->text().toStdString(), vanhaNimi.toStdString());
            fokus(w->apunimi(lajiTuntiaika));
            valitse(w, lajiTuntiaika, 1);
            EXPECT_EQ(w->nimiketta(lajiTuntiaika)->text().toStdString(), "Mo02");
            EXPECT_EQ(app.tuntiajat, vanha.tuntiajat);
        }
        EXPECT_EQ(kysytyt.join('\n').toStdString(), kysymys.toStdString());
        const AppData luettu = tallennaJaLue();
        EXPECT_EQ(tuntienajat::osujenAjat(luettu), jaljella);
        auto varatut = tuntienajat::varatutAjat(vanha);
        if (t.tapa == Tapa::ok) {
            for (auto& [nimi, ajat] : varatut)
                std::erase(ajat, mo01);
            std::erase_if(varatut, [](const auto& r) { return r.second.empty(); });
        }
        EXPECT_EQ(tuntienajat::varatutAjat(luettu), varatut);
        dialogit::asetaKysymysKoukku(nullptr);
        {
            OhjelmanSulku sulku;
            w->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A period whose start cannot be read is named once, in the program's own
// box, when it comes into the week: after the change when nothing is asked,
// under the question when one is. A later change does not name it again.
TEST_F(PeriodRename, AStartThatCannotBeReadIsNamedOnceAsThePeriodComesIn)
{
    AppData& app = muokattavaApp();
    const AppData vanha = app;
    dialogit::asetaViestiKoukku(nullptr); // the program's own box
    syottoIkkuna* w = avaa();
    valitseLaji(w, lajiTuntiaika);
    const auto lisaa = [&](const QString& nimi, const QString& kokonimi) {
        QTest::mouseClick(w->BevBut(2), Qt::LeftButton);
        kirjoita(w->nimiketta(lajiTuntiaika), nimi);
        kirjoita(w->apunimi(lajiTuntiaika), kokonimi);
        QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    };
    {
        Vastaaja vastaaja(Tapa::ok, 4);
        lisaa(QStringLiteral("Mo10"), QStringLiteral("Mo club"));
        EXPECT_EQ(vastaaja.kysymykset,
                  QStringList{QStringLiteral("period Mo10: its start cannot be read")});
        ASSERT_EQ(app.tuntiajat.size(), vanha.tuntiajat.size() + 1);
        EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::osujenAjat(vanha));

        // A readable period after it: nothing to name, no box.
        lisaa(QStringLiteral("Mo11"), QStringLiteral("Mo 17:00-17:45"));
        EXPECT_EQ(vastaaja.kysymykset.size(), 1);
        ASSERT_EQ(app.tuntiajat.size(), vanha.tuntiajat.size() + 2);
    }
    EXPECT_EQ(avoimiaLaatikoita(), 0);

    // Mo01 renamed so: Monday 08:00's lessons lose their time, and the one
    // question names the period under its counts.
    const AppData ennen = app;
    std::vector<resurssi> uudet = ennen.tuntiajat;
    uudet.front().apunimi = "Mo early";
    const std::vector<tuntienajat::Aika> odotetut = tuntienajat::odotetut(ennen, uudet);
    ASSERT_NE(odotetut, tuntienajat::osujenAjat(ennen));
    valitse(w, lajiTuntiaika, 0);
    ASSERT_EQ(w->nimiketta(lajiTuntiaika)->text().toStdString(), "Mo01");
    kirjoita(w->apunimi(lajiTuntiaika), QStringLiteral("Mo early"));
    {
        Vastaaja vastaaja(Tapa::ok, 4);
        napsautaRivia(w, 1);
        ASSERT_EQ(vastaaja.kysymykset.size(), 1);
        EXPECT_TRUE(vastaaja.kysymykset[0].endsWith(QStringLiteral("Make the new week?")))
            << vastaaja.kysymykset[0].toStdString();
        EXPECT_TRUE(vastaaja.selitykset[0].endsWith(
            QStringLiteral("\nperiod Mo01: its start cannot be read")))
            << vastaaja.selitykset[0].toStdString();
    }
    EXPECT_EQ(avoimiaLaatikoita(), 0);
    EXPECT_EQ(tuntienajat::osujenAjat(app), odotetut);
    const AppData luettu = tallennaJaLue();
    EXPECT_EQ(tuntienajat::osujenAjat(luettu), odotetut);
    EXPECT_EQ(luettu.tuntiajat.size(), vanha.tuntiajat.size() + 2);
    {
        OhjelmanSulku sulku;
        w->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
