// Documents handed to the running program over the one-program socket, as a
// second start hands them: they wait for a dialog, a menu or a build, and
// they never leave the program without a window.
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "app/yksiajo.h"
#include "editors/gui/syottoikkuna.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/projektidokumentti.h"
#include "shell/tallevaroitus.h"
#include "shell/tkikkuna.h"
#include "support/eheystarkistus.h"
#include "tests/support/sovelluskiinnike.h"
#include "tests/support/testikieli.h"
#include "tests/support/tietueet.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <list>

#include <unistd.h>

namespace
{

const QString esimerkkiProjekti = QStringLiteral(TK_TEST_DATA_DIR "/example.ljpr");
const QString esimerkkiLukkari = QStringLiteral(TK_TEST_DATA_DIR "/example.ljlj");

// A window that File > Open closes, as a display window is.
struct Tyoikkuna : tkIkkuna {
    bool suljetaanProjektinVaihtuessa() const override { return true; }
};

class HandedDocuments : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ohjelma.vastaus = TallennusVastaus::alaTallenna;
        ohjelma.luo();
        dialogit::asetaKysymysKoukku([](const QString&) { return true; });
        ASSERT_TRUE(kuuntelija.kuuntele(pistoke()));
        // Counted before the program hears of them: it may open a dialog.
        QObject::connect(&kuuntelija, &Dokumenttikuuntelija::dokumentitSaapuivat,
                         [this] { ++saapuneita; });
        kytkeDokumentit(kuuntelija, *ohjelma.sovellus);
        ohjelma.sovellus->Event_Open();
    }
    void TearDown() override
    {
        for (auto& f : annot)
            f.wait();
        ohjelma.lopeta();
    }
    QString pistoke() const { return ohjelma.polku(QStringLiteral("s")); }
    QString polku(const QString& nimi) const { return ohjelma.polku(nimi); }

    // Hands the documents over from another thread, as a second start does;
    // the answer comes from this thread's event loop.
    void anna(const QStringList& polut)
    {
        annot.push_back(std::async(
            std::launch::async, [n = pistoke(), polut] { return annaAjossaOlevalle(n, polut); }));
    }
    // Runs events until ehto holds; the bound only ends a broken run.
    static bool odota(const std::function<bool()>& ehto)
    {
        QElapsedTimer kello;
        kello.start();
        while (!ehto() && kello.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return ehto();
    }

    Sovelluskiinnike ohjelma;
    Dokumenttikuuntelija kuuntelija;
    std::list<std::future<bool>> annot;
    int saapuneita = 0;
};

// A project handed over while a dialog stands on a window that opening it
// closes: it waits until the dialog is answered, and then opens.
TEST_F(HandedDocuments, ADocumentHandedOverDuringADialogWaitsForIt)
{
    const QString rikki = polku("broken.ljlj");
    {
        QFile f(rikki);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ljljfile 1\nnothing a timetable holds\n");
    }
    struct Tapaus {
        const char* nimi;
        QString ensin; // the document whose dialog is up
        bool muutettu; // an unsaved timetable edit: the save question
    };
    const Tapaus tapaukset[] = {
        {"the message of a damaged timetable", rikki, false},
        {"the save question", esimerkkiProjekti, true},
    };
    for (const Tapaus& t : tapaukset) {
        muokattavaApp() = AppData{};
        muokattavaApp().tietojamuutettuLJ = t.muutettu;
        dialogit::asetaViestiKoukku(nullptr);
        tallevaroitus::asetaVastausKoukku(nullptr);
        QPointer<tkIkkuna> tyo = new Tyoikkuna;
        tyo->show();
        QApplication::setActiveWindow(tyo);
        saapuneita = 0;

        // Answers the dialogs as a person would: the first once the project
        // has been handed over behind it. A dialog after that one would be
        // the project's own, opened inside the first.
        QStringList nahdyt, tekstit;
        bool vastattu = false;
        int myohempia = 0;
        QTimer vastaaja;
        vastaaja.setInterval(10);
        QObject::connect(&vastaaja, &QTimer::timeout, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d)
                return;
            if (nahdyt.isEmpty()) {
                nahdyt << d->metaObject()->className();
                EXPECT_EQ(d->parentWidget(), tyo.data()) << t.nimi;
                anna({esimerkkiProjekti});
                return;
            }
            if (!vastattu && saapuneita < 2)
                return;
            myohempia += vastattu;
            vastattu = true;
            if (auto* kysymys = qobject_cast<tallevaroitus*>(d)) {
                QTest::mouseClick(kysymys->painike(2), Qt::LeftButton); // Don't Save
            } else if (auto* laatikko = qobject_cast<QMessageBox*>(d)) {
                tekstit << laatikko->text();
                QTest::mouseClick(laatikko->button(QMessageBox::Ok), Qt::LeftButton);
            } else if (auto* muu = qobject_cast<QDialog*>(d)) {
                muu->reject();
            }
        });
        vastaaja.start();
        anna({t.ensin});
        EXPECT_TRUE(odota([&] {
            return saapuneita == 2 && !QApplication::activeModalWidget() &&
                   ohjelma.sovellus->odottavatDokumentit().isEmpty() && !App().aineet.empty();
        })) << t.nimi;
        vastaaja.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(nahdyt, QStringList{t.muutettu ? "tallevaroitus" : "QMessageBox"}) << t.nimi;
        EXPECT_TRUE(vastattu) << t.nimi;
        EXPECT_EQ(myohempia, 0) << t.nimi;
        if (!t.muutettu) {
            ASSERT_EQ(tekstit.size(), 1) << t.nimi;
            EXPECT_TRUE(tekstit[0].endsWith(": Not a valid timetable file!")) << t.nimi;
        }
        EXPECT_TRUE(tyo.isNull()) << t.nimi;
        EXPECT_EQ(App().nauttonimi, "example") << t.nimi;
        EXPECT_FALSE(App().tietojamuutettuPR || App().tietojamuutettuLJ) << t.nimi;
        EXPECT_TRUE(painikeikkuna::avoin()->isVisible()) << t.nimi;
    }
}

// Opening a large document keeps the main thread busy for a while: the
// start that handed it over has its answer all the same, and so does a start
// handing over another one meanwhile, instead of running as a second program.
TEST_F(HandedDocuments, AHandOverIsAnsweredWhileItsDocumentIsStillOpening)
{
    const QString nimi = pistoke();
    const QString esimerkit = QDir::cleanPath(TK_TEST_DATA_DIR "/../../examples") + "/";
    const QString projekti = esimerkit + "small-school.ljpr",
                  lukkari = esimerkit + "small-school.ljlj";
    auto annaToisesta = [nimi](const QString& polku) {
        return std::async(std::launch::async,
                          [nimi, polku] { return annaAjossaOlevalle(nimi, {polku}); });
    };
    std::future<bool> ensimmainen, toinen;
    bool ensimmainenAnnettu = false, toinenAnnettu = false;
    QStringList avatut;
    // The first opening stands still until both starts have had their answer
    // or given up waiting (a second each): nothing of the main thread can
    // answer them meanwhile.
    ohjelma.sovellus->asetaAvauksenKoukku([&](const QString& polku) {
        avatut << polku;
        if (avatut.size() > 1)
            return;
        ensimmainenAnnettu = ensimmainen.get();
        toinen = annaToisesta(lukkari);
        toinenAnnettu = toinen.get();
    });
    ensimmainen = annaToisesta(projekti);
    ASSERT_TRUE(odota([&] { return avatut.size() == 2 && !App().osut.empty(); }))
        << ohjelma.viestit.join('|').toStdString();
    EXPECT_TRUE(ensimmainenAnnettu);
    EXPECT_TRUE(toinenAnnettu);
    EXPECT_EQ(avatut, (QStringList{projekti, lukkari}));
    EXPECT_EQ(saapuneita, 2);
    EXPECT_EQ(App().nauttonimi, "small-school");
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('|').toStdString();
    ohjelma.sovellus->asetaAvauksenKoukku(nullptr);
}

// Nothing is replaced under a running build: the document opens when it ends.
TEST_F(HandedDocuments, ADocumentHandedOverDuringABuildOpensWhenItEnds)
{
    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    anna({esimerkkiProjekti});
    ASSERT_TRUE(odota([&] { return saapuneita == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(App().aineet.empty());
    EXPECT_EQ(ohjelma.sovellus->odottavatDokumentit(), QStringList{esimerkkiProjekti});

    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(odota([] { return !App().aineet.empty(); }));
    EXPECT_EQ(App().nauttonimi, "example");
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('|').toStdString();
}

// A timetable replaces the placements alone: an edited project keeps its
// changes counted, so Quit still asks, and Save writes the edit whole.
TEST_F(HandedDocuments, OpeningATimetableKeepsTheProjectsChangesCounted)
{
    // A copy: Save writes the project back to its own file.
    const QString esimerkit = QStringLiteral(TK_TEST_DATA_DIR "/../../examples/");
    const QString tallennettu = polku("koulu.ljpr");
    ASSERT_TRUE(QFile::copy(esimerkit + "small-school.ljpr", tallennettu));
    ohjelma.sovellus->Event_OpenDocument(tallennettu);
    ASSERT_FALSE(App().aineet.empty());
    const int32_t id = Projektidokumentti::instanssi().lisaaResurssi(
        lajiOpettaja, teeResurssi(0, 0, "Uusi Opettaja").apunimella("UO"), nullptr);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(App().tietojamuutettuPR);

    anna({esimerkit + "small-school.ljlj"});
    ASSERT_TRUE(odota([] { return !App().osut.empty(); }));
    EXPECT_TRUE(ohjelma.tallennuskysymykset.isEmpty())
        << ohjelma.tallennuskysymykset.join(' ').toStdString();
    EXPECT_TRUE(App().tietojamuutettuPR);

    ohjelma.vastaus = TallennusVastaus::tallenna;
    EXPECT_FALSE(ohjelma.sovellus->_FileQuit_Action());
    EXPECT_EQ(ohjelma.tallennuskysymykset, QStringList{"projekti"});
    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(tallennettu.toStdString(), luettu, virhe)) << virhe;
    bool loytyi = false;
    for (const resurssi& r : luettu.opet)
        loytyi = loytyi || (r.idnro == id && r.nimi == "Uusi Opettaja");
    EXPECT_TRUE(loytyi);
    const std::vector<std::string> viat = tarkistaTiedostot(tallennettu.toStdString(), "");
    EXPECT_TRUE(viat.empty()) << viat.front();
}

// Many documents in one message: the failures are told in one window that
// lists the first few and counts the rest, and one Don't Save holds for all.
TEST_F(HandedDocuments, FailuresOfOneHandOverAreToldInOneWindow)
{
    muokattavaApp().tietojamuutettuPR = true;
    QStringList polut;
    for (int i = 0; i < 25; ++i)
        polut << QStringLiteral("/nowhere/%1.ljpr").arg(i);
    anna(polut);
    ASSERT_TRUE(odota([&] { return saapuneita == 1 && !ohjelma.viestit.isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(ohjelma.viestit.size(), 1) << ohjelma.viestit.join('|').toStdString();
    const QStringList rivit = ohjelma.viestit[0].split('\n');
    ASSERT_EQ(rivit.size(), 12) << ohjelma.viestit[0].toStdString();
    EXPECT_EQ(rivit[0], "25 documents could not be opened:");
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(rivit[1 + i].startsWith(QStringLiteral("/nowhere/%1.ljpr: ").arg(i)))
            << rivit[1 + i].toStdString();
    EXPECT_EQ(rivit[11], "... and 15 more.");
    EXPECT_EQ(ohjelma.tallennuskysymykset, QStringList{"projekti"});
    EXPECT_TRUE(App().tietojamuutettuPR);

    // One failure alone is told as it stands.
    ohjelma.viestit.clear();
    anna({QStringLiteral("/nowhere/picture.png")});
    ASSERT_TRUE(odota([&] { return !ohjelma.viestit.isEmpty(); }));
    EXPECT_EQ(ohjelma.viestit,
              QStringList{"/nowhere/picture.png: " +
                          QString::fromStdString(testikieli::jarjestelmanSyy(ENOENT))});
}

// Whatever arrives, a window is shown afterwards: a minimised one does not
// count, so a program whose windows are all minimised or closed comes back.
TEST_F(HandedDocuments, AHandOverAlwaysLeavesAWindowShown)
{
    struct Tapaus {
        const char* nimi;
        bool palettiPienena; // else closed, with another window minimised
        QStringList polut;
    };
    const Tapaus tapaukset[] = {
        {"a project, the other window minimised", false, {esimerkkiProjekti}},
        {"no document, the other window minimised", false, {}},
        {"a file that is no document, the palette minimised", true, {"/nowhere/picture.png"}},
        {"a timetable, the palette minimised", true, {esimerkkiLukkari}},
    };
    for (const Tapaus& t : tapaukset) {
        QPointer<tkIkkuna> muu = new tkIkkuna;
        muu->show();
        painikeikkuna* paletti = painikeikkuna::instanssi();
        paletti->show();
        if (t.palettiPienena) {
            muu->close();
            paletti->showMinimized();
        } else {
            paletti->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(painikeikkuna::avoin(), nullptr) << t.nimi;
            muu->showMinimized();
        }
        const int ennen = saapuneita;
        anna(t.polut);
        ASSERT_TRUE(odota([&] { return saapuneita > ennen; })) << t.nimi;
        QCoreApplication::processEvents();
        ASSERT_NE(painikeikkuna::avoin(), nullptr) << t.nimi;
        EXPECT_TRUE(painikeikkuna::avoin()->isVisible()) << t.nimi;
        EXPECT_FALSE(painikeikkuna::avoin()->isMinimized()) << t.nimi;
        if (muu) {
            OhjelmanSulku sulku;
            muu->close();
        }
    }
}

} // namespace

// A project and its timetable handed over together, the project's save
// question answered Cancel with a click: neither opens, and the timetable is
// not offered to the project on screen either.
TEST_F(HandedDocuments, CancelAtTheSaveQuestionDropsTheWholeHandOver)
{
    const QString esimerkit = QStringLiteral(TK_TEST_DATA_DIR "/../../examples/");
    const QString oma = polku("koulu.ljpr");
    ASSERT_TRUE(QFile::copy(esimerkit + "small-school.ljpr", oma));
    ohjelma.sovellus->Event_OpenDocument(oma);
    ASSERT_FALSE(App().aineet.empty());
    ASSERT_GT(Projektidokumentti::instanssi().lisaaResurssi(
                  lajiOpettaja, teeResurssi(0, 0, "Uusi Opettaja").apunimella("UO"), nullptr),
              0);
    const AppData ennen = App();
    QStringList kysymykset;
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return true;
    });
    tallevaroitus::asetaVastausKoukku(nullptr);
    QStringList nahdyt;
    QTimer vastaaja;
    vastaaja.setInterval(10);
    QObject::connect(&vastaaja, &QTimer::timeout, [&] {
        if (auto* kysymys = qobject_cast<tallevaroitus*>(QApplication::activeModalWidget())) {
            nahdyt << kysymys->kysymys();
            QTest::mouseClick(kysymys->painike(1), Qt::LeftButton); // Cancel
        }
    });
    vastaaja.start();
    anna({esimerkit + "medium-school.ljpr", esimerkit + "medium-school.ljlj"});
    EXPECT_TRUE(odota([&] {
        return saapuneita == 1 && !QApplication::activeModalWidget() &&
               ohjelma.sovellus->odottavatDokumentit().isEmpty() && !nahdyt.isEmpty();
    }));
    vastaaja.stop();
    QCoreApplication::processEvents();

    EXPECT_EQ(nahdyt.size(), 1) << nahdyt.join('|').toStdString();
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('|').toStdString();
    EXPECT_EQ(App().nauttonimi, ennen.nauttonimi);
    EXPECT_EQ(App().aineet, ennen.aineet);
    EXPECT_EQ(App().opet, ennen.opet);
    EXPECT_EQ(App().osut, ennen.osut);
    EXPECT_TRUE(App().tietojamuutettuPR);
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('|').toStdString();
}

namespace
{

// A copy of the small example's pair in a folder of the test's own.
struct Pari {
    QString projekti, lukkari;
};
Pari kopioiPari(const QString& kansio)
{
    const QString esimerkit = QStringLiteral(TK_TEST_DATA_DIR "/../../examples/");
    EXPECT_TRUE(QDir(kansio).mkpath(QStringLiteral("pari")));
    Pari p{QDir(kansio).filePath("pari/small-school.ljpr"),
           QDir(kansio).filePath("pari/small-school.ljlj")};
    EXPECT_TRUE(QFile::copy(esimerkit + "small-school.ljpr", p.projekti));
    EXPECT_TRUE(QFile::copy(esimerkit + "small-school.ljlj", p.lukkari));
    return p;
}

} // namespace

// A project and its timetable handed over together, in either order, with
// or without unsaved changes in the project on screen: the project opens
// first and the timetable is read as its own. The save question, when
// changes wait, is the one question asked.
TEST_F(HandedDocuments, APairOpensItsProjectFirstWhateverTheOrder)
{
    const Pari pari = kopioiPari(ohjelma.kansio.path());
    AppData odotettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(pari.projekti.toStdString(), odotettu, virhe) &&
                lataaLukkariTiedosto(pari.lukkari.toStdString(), odotettu, virhe))
        << virhe;
    const QString muu = polku("koulu.ljpr");
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/../../examples/medium-school.ljpr", muu));
    QStringList kysymykset;
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return true;
    });
    const struct {
        const char* nimi;
        bool lukkariEnsin, muutettu;
        bool komentorivi; // named at a start, else handed to the running program
    } tapaukset[] = {
        {"project first", false, false, false},
        {"timetable first", true, false, false},
        {"project first, unsaved changes", false, true, false},
        {"timetable first, unsaved changes", true, true, false},
        {"timetable first, at a start", true, false, true},
        {"timetable first, unsaved changes, at a start", true, true, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ohjelma.sovellus->Event_OpenDocument(muu);
        ASSERT_EQ(App().nauttonimi, "koulu");
        if (t.muutettu) {
            ASSERT_GT(
                Projektidokumentti::instanssi().lisaaResurssi(
                    lajiOpettaja, teeResurssi(0, 0, "Uusi Opettaja").apunimella("UO"), nullptr),
                0);
        }
        ohjelma.tallennuskysymykset.clear();
        ohjelma.viestit.clear();
        kysymykset.clear();
        const int ennen = saapuneita;
        const QStringList polut = t.lukkariEnsin ? QStringList{pari.lukkari, pari.projekti}
                                                 : QStringList{pari.projekti, pari.lukkari};
        if (t.komentorivi) {
            ohjelma.sovellus->avaaDokumentit(komentorivinDokumentit(polut));
        } else {
            anna(polut);
            ASSERT_TRUE(odota([&] { return saapuneita > ennen; }));
        }
        ASSERT_TRUE(odota([&] { return ohjelma.sovellus->odottavatDokumentit().isEmpty(); }));
        EXPECT_EQ(ohjelma.tallennuskysymykset,
                  t.muutettu ? QStringList{"projekti"} : QStringList{});
        EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('|').toStdString();
        EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('|').toStdString();
        EXPECT_EQ(App().nauttonimi, "small-school");
        EXPECT_EQ(App().tiedostolukkarinimi, pari.lukkari.toStdString());
        EXPECT_EQ(App().osut, odotettu.osut);
        EXPECT_FALSE(App().tietojamuutettuPR || App().tietojamuutettuLJ);
    }
}

// A name typed into the resource editor and not left, then a pair handed
// over: the typing is taken into the project on screen first, as at Quit,
// so the save question comes and Save writes it to that project's file.
TEST_F(HandedDocuments, ATypedFieldIsTakenInBeforeAHandOver)
{
    const Pari pari = kopioiPari(ohjelma.kansio.path());
    const QString oma = polku("koulu.ljpr");
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/../../examples/medium-school.ljpr", oma));
    ohjelma.sovellus->Event_OpenDocument(oma);
    ASSERT_FALSE(App().opet.empty());
    const int32_t id = App().opet.front().idnro;

    auto* editori = new syottoIkkuna;
    editori->show();
    QApplication::setActiveWindow(editori);
    QApplication::processEvents();
    QTreeWidget* lista = editori->kirjatut(lajiOpettaja);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lista->visualItemRect(lista->topLevelItem(0)).center());
    QLineEdit* nimi = editori->nimiketta(lajiOpettaja);
    QTest::mouseClick(nimi, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(nimi, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nimi, "Kirjoitettu");
    QApplication::processEvents();
    ASSERT_TRUE(nimi->hasFocus());
    ASSERT_FALSE(App().tietojamuutettuPR);

    ohjelma.vastaus = TallennusVastaus::tallenna;
    // A save dialog would mean a question about the wrong file: Cancel.
    int dialogeja = 0;
    dialogit::asetaTiedostoKoukku([&](bool, const QString&) {
        ++dialogeja;
        return QString();
    });
    anna({pari.projekti, pari.lukkari});
    ASSERT_TRUE(odota(
        [&] { return saapuneita == 1 && ohjelma.sovellus->odottavatDokumentit().isEmpty(); }));
    EXPECT_EQ(ohjelma.tallennuskysymykset, QStringList{"projekti"});
    EXPECT_EQ(dialogeja, 0);
    EXPECT_EQ(App().nauttonimi, "small-school");
    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(oma.toStdString(), luettu, virhe)) << virhe;
    ASSERT_FALSE(luettu.opet.empty());
    EXPECT_EQ(luettu.opet.front().idnro, id);
    EXPECT_EQ(luettu.opet.front().nimi, "Kirjoitettu");
    const std::vector<std::string> viat = tarkistaTiedostot(oma.toStdString(), "");
    EXPECT_TRUE(viat.empty()) << viat.front();
}

// The window after a hand-over counts what happened: the documents that did
// not open under their count, the notes of those that did under their own
// heading, never as failures.
TEST_F(HandedDocuments, TheWindowAfterAHandOverCountsOnlyTheFailures)
{
    // Two projects that open with a note: a period whose start cannot be read.
    AppData outo;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(esimerkkiProjekti.toStdString(), outo, virhe)) << virhe;
    outo.tuntiajat.push_back(
        teeResurssi(lajiTuntiaika, int32_t(outo.tuntiajat.size()) + 1, "Lounas")
            .apunimella("lunch"));
    const QString outo1 = polku("outo1.ljpr"), outo2 = polku("outo2.ljpr");
    for (const QString& p : {outo1, outo2})
        ASSERT_TRUE(tallennaProjektiTiedostoon(p.toStdString(), outo, virhe)) << virhe;
    const struct {
        const char* nimi;
        QStringList polut;
        QStringList otsikot; // the lines that head the window's parts
    } tapaukset[] = {
        {"both opened", {outo1, outo2}, {"Notes on the documents opened:"}},
        {"one failed",
         {"/nowhere/a.ljpr", outo1},
         {"One document could not be opened:", "Notes on the documents opened:"}},
        {"two failed",
         {"/nowhere/a.ljpr", "/nowhere/b.ljlj", outo2},
         {"2 documents could not be opened:", "Notes on the documents opened:"}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ohjelma.viestit.clear();
        const int ennen = saapuneita;
        anna(t.polut);
        ASSERT_TRUE(odota([&] { return saapuneita > ennen && !ohjelma.viestit.isEmpty(); }));
        ASSERT_EQ(ohjelma.viestit.size(), 1) << ohjelma.viestit.join('|').toStdString();
        QStringList otsikot;
        for (const QString& osa : ohjelma.viestit[0].split("\n\n"))
            otsikot << osa.section('\n', 0, 0);
        EXPECT_EQ(otsikot, t.otsikot) << ohjelma.viestit[0].toStdString();
    }
}
