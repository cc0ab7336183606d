// Two resource editors on the Periods page, with a full name typed into B
// and not yet written: a question the program asks meanwhile, answered by a
// real key or click, writes nothing of B's; a period renamed in A so that
// the week is put in a new order leaves B on its period under the id it has
// now, with what was typed still in the field, and the typing, written at
// last, goes to that period. What is saved is read back and checked whole.
#include "syottokiinnike.h"

#include "model/viikonjarjestys.h"
#include "shell/komennot.h"
#include "tests/support/tallennustarkistus.h"

#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace
{

enum class Vastaus { escape, ok };

const QString kirjoitettu = QStringLiteral("Ti 9:00-9:50");

class HalfTypedPeriod : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        SyottoTesti::SetUp();
        ASSERT_TRUE(kansio.isValid());
        AppData& app = muokattavaApp();
        app.opet[1].varatutAjat = {2, 6}; // Ma2 and Ti6, both in the week
        // Art's one lesson stands on Ma1 (Ma 8:00).
        osuma o;
        o.ryhmanID = std::vector<int32_t>{2};
        o.kertaaViikossa = 1;
        o.tuntiaKerrallaan = 1;
        o.aikatauluID = 1;
        o.opettajanID = 1;
        o.aineenID = 2;
        app.osut = {o};
        alku = app;
    }

    // Opens A and B on the Periods page of the school as it was set up, and
    // types into B. The question boxes are the program's own.
    void avaaJaKirjoitaB()
    {
        dialogit::asetaKysymysKoukku(nullptr);
        muokattavaApp() = alku;
        a = avaa();
        b = avaa();
        valitseLaji(b, lajiTuntiaika);
        valitseLaji(a, lajiTuntiaika);
        // B stands behind A: the press chooses Ti5 (Ti 9:00) and the keys
        // type over its full name, and nothing moves the focus out of it.
        ASSERT_TRUE(a->isActiveWindow());
        QTreeWidget* l = b->kirjatut(lajiTuntiaika);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->topLevelItem(4)).center());
        ASSERT_EQ(b->nimiketta(lajiTuntiaika)->text(), QStringLiteral("Ti5"));
        QTest::mouseClick(b->apunimi(lajiTuntiaika), Qt::LeftButton);
        QTest::keyClick(b->apunimi(lajiTuntiaika), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b->apunimi(lajiTuntiaika), kirjoitettu);
        ASSERT_FALSE(b->isActiveWindow());
        ASSERT_EQ(App().tuntiajat[4].apunimi, "Ti 9:00—9:45");
    }

    static void suljeIkkunat()
    {
        {
            OhjelmanSulku sulku;
            for (syottoIkkuna* w : syottoIkkuna::avoimet())
                w->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the first modal box that opens from here on, by a real key
    // or click, and keeps its text.
    void vastaaKysymykseen(Vastaus v)
    {
        vastaaja.setInterval(1);
        QObject::disconnect(&vastaaja, nullptr, nullptr, nullptr);
        QObject::connect(&vastaaja, &QTimer::timeout, [this, v] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible())
                return;
            vastaaja.stop();
            kysytyt << m->text();
            if (v == Vastaus::escape) {
                QTest::keyClick(m->focusWidget() ? m->focusWidget() : m, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* n : m->buttons())
                if (m->buttonRole(n) == QMessageBox::AcceptRole)
                    QTest::mouseClick(n, Qt::LeftButton);
        });
        vastaaja.start();
    }

    // B shows Ti5 at id, chosen, with the typing in the field; the project
    // has it only when kirjattu.
    void tarkistaB(int32_t id, bool kirjattu = false)
    {
        EXPECT_EQ(b->apunimi(lajiTuntiaika)->text(), kirjoitettu);
        EXPECT_EQ(b->nimiketta(lajiTuntiaika)->text(), QStringLiteral("Ti5"));
        EXPECT_EQ(b->idnumero(lajiTuntiaika)->text(), QString::number(id));
        const QTreeWidget* l = b->kirjatut(lajiTuntiaika);
        ASSERT_EQ(valittu(l), id - 1);
        EXPECT_EQ(l->topLevelItem(id - 1)->text(0), QStringLiteral("Ti5"));
        ASSERT_GT(App().tuntiajat.size(), size_t(id - 1));
        EXPECT_EQ(App().tuntiajat[size_t(id - 1)].nimi, "Ti5");
        EXPECT_EQ(App().tuntiajat[size_t(id - 1)].apunimi,
                  kirjattu ? kirjoitettu.toStdString() : "Ti 9:00—9:45");
    }

    // Saves the pair, checks it whole and reads it back.
    void tallennaJaTarkista()
    {
        const std::string polku = kansio.path().toStdString();
        EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), polku), std::vector<std::string>{});
        AppData luettu;
        ASSERT_TRUE(lueKouluTakaisin(polku, luettu));
        EXPECT_EQ(luettu.tuntiajat, App().tuntiajat);
        EXPECT_EQ(luettu.osut, App().osut);
        EXPECT_EQ(luettu.opet, App().opet);
    }

    QTemporaryDir kansio;
    AppData alku;
    syottoIkkuna* a = nullptr;
    syottoIkkuna* b = nullptr;
    QTimer vastaaja;
    QStringList kysytyt;
};

} // namespace

// A question of the week put while B's typing waits, and a list dropped
// down in a modal dialog: a key or a click inside them writes nothing of
// B's. (Here the program puts the question itself: a press or key in A
// first would have written B's typing already.) A press in A afterwards
// hands B's edit over, as before.
TEST_F(HalfTypedPeriod, APressInsideAModalQuestionWritesNoOtherWindowsEdit)
{
    MuokkaustenVahti vahti;
    qApp->installEventFilter(&vahti);
    std::vector<resurssi> ehdokkaat = alku.tuntiajat;
    ehdokkaat[0].apunimi = "Ti 11:00—11:45";
    const ViikonVaihto vaihto = koeViikonVaihto(alku, ehdokkaat);
    const QString kysymys = QStringLiteral("1 lesson loses its time. Make the new week?");
    const struct {
        const char* nimi;
        std::function<void()> kysy;
    } tapaukset[] = {
        {"Escape in the question",
         [&] {
             vastaaKysymykseen(Vastaus::escape);
             EXPECT_FALSE(Projektidokumentti::instanssi().kysyViikonVaihto(vaihto));
             EXPECT_EQ(kysytyt, QStringList{kysymys});
         }},
        {"a click on OK",
         [&] {
             vastaaKysymykseen(Vastaus::ok);
             EXPECT_TRUE(Projektidokumentti::instanssi().kysyViikonVaihto(vaihto));
             EXPECT_EQ(kysytyt, QStringList{kysymys});
         }},
        {"keys in a list dropped down in a modal dialog",
         [] {
             QDialog d(QApplication::activeWindow());
             auto* valinta = new QComboBox(&d);
             valinta->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
             (new QVBoxLayout(&d))->addWidget(valinta);
             QTimer::singleShot(0, &d, [&] {
                 valinta->showPopup();
                 QAbstractItemView* n = valinta->view();
                 ASSERT_TRUE(n->isVisible());
                 QTest::keyClick(n, Qt::Key_Down);
                 QTest::keyClick(n, Qt::Key_Return);
                 QTest::keyClick(&d, Qt::Key_Escape);
             });
             d.exec();
             EXPECT_EQ(valinta->currentIndex(), 1);
         }},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(avaaJaKirjoitaB());
        kysytyt.clear();
        t.kysy();
        tarkistaB(5);
        EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);

        QTreeWidget* l = a->kirjatut(lajiTuntiaika);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->topLevelItem(0)).center());
        EXPECT_EQ(App().tuntiajat[4].apunimi, kirjoitettu.toStdString());
        tallennaJaTarkista();
        suljeIkkunat();
    }
}

// In A, Ma1 (Ma 8:00, Art's lesson) renamed to Ti 11:00 and left by Tab:
// the question is answered by a real Escape, or by a click on OK, which
// puts Ma1 last and every later period one id down. B keeps Ti5 chosen, at
// id 5 or 4, with the typed full name in its field and not in the project;
// Tab in B then writes it into Ti5. With the program's watch on, the first
// press in A has written B's typing already, and OK leaves B on Ti5 all
// the same.
TEST_F(HalfTypedPeriod, AWeekPutInANewOrderElsewhereKeepsThePeriodAndTheTyping)
{
    const struct {
        const char* nimi;
        Vastaus vastaus;
        bool vahdittu;
    } tapaukset[] = {{"Escape", Vastaus::escape, false},
                     {"OK", Vastaus::ok, false},
                     {"OK with the watch on", Vastaus::ok, true}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        MuokkaustenVahti vahti;
        if (t.vahdittu)
            qApp->installEventFilter(&vahti);
        kysytyt.clear();
        ASSERT_NO_FATAL_FAILURE(avaaJaKirjoitaB());
        valitse(a, lajiTuntiaika, 0);
        ASSERT_EQ(a->nimiketta(lajiTuntiaika)->text(), QStringLiteral("Ma1"));
        kirjoita(a->apunimi(lajiTuntiaika), QStringLiteral("Ti 11:00—11:45"));
        vastaaKysymykseen(t.vastaus);
        QTest::keyClick(a->apunimi(lajiTuntiaika), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(kysytyt,
                  QStringList{QStringLiteral("1 lesson loses its time. Make the new week?")});
        // From here on a question is only counted.
        dialogit::asetaKysymysKoukku([this](const QString& q) {
            kysytyt << q;
            return false;
        });
        const bool ok = t.vastaus == Vastaus::ok;
        const int32_t id = ok ? 4 : 5;
        tarkistaB(id, t.vahdittu);

        fokus(b->apunimi(lajiTuntiaika));
        QTest::keyClick(b->apunimi(lajiTuntiaika), Qt::Key_Tab);
        EXPECT_EQ(kysytyt.size(), 1);
        std::vector<resurssi> odotetut = alku.tuntiajat;
        odotetut[4].apunimi = kirjoitettu.toStdString();
        if (ok) {
            resurssi ma1 = odotetut.front();
            ma1.apunimi = "Ti 11:00—11:45";
            odotetut.erase(odotetut.begin());
            odotetut.push_back(ma1);
            for (size_t i = 0; i < odotetut.size(); ++i)
                odotetut[i].idnro = int32_t(i) + 1;
        }
        EXPECT_EQ(App().tuntiajat, odotetut);
        EXPECT_EQ(App().osut.front().aikatauluID, ok ? 0 : 1);
        EXPECT_EQ(b->idnumero(lajiTuntiaika)->text(), QString::number(id));
        EXPECT_EQ(b->apunimi(lajiTuntiaika)->text(), kirjoitettu);
        tallennaJaTarkista();
        suljeIkkunat();
    }
}
