// Save Project and Save Timetable As from the palette's menus, chosen with
// the keys and the mouse as a planner does, with the file dialog opened for
// real or answered by its hook.
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "tests/support/sovelluskiinnike.h"
#include "tests/support/tietueet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{

class SaveCommands : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ohjelma.vastaus = TallennusVastaus::alaTallenna;
        ohjelma.kaynnista();
        paletti = painikeikkuna::avoin();
        ASSERT_NE(paletti, nullptr);
        QApplication::setActiveWindow(paletti);
    }
    void TearDown() override { ohjelma.lopeta(); }

    // The example school, as if its project had been read from `nimi` and
    // its timetable not saved yet.
    void lataaEsimerkki(const QString& nimi)
    {
        const std::string esimerkki = TK_TEST_DATA_DIR "/../../examples/small-school";
        std::string virhe;
        AppData& app = muokattavaApp();
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkki + ".ljpr", app, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkki + ".ljlj", app, virhe)) << virhe;
        app.tiedostonimi = ohjelma.polku(nimi).toStdString();
        app.tiedostolukkarinimi.clear();
    }

    // The File menu opened with a click on its title, then a click on the
    // item of command `komento`; `kunAuki` gets the modal dialog it opens.
    void valitseTiedostoValikosta(const char* komento,
                                  const std::function<void(QDialog&)>& kunAuki = {})
    {
        paletti->paivitaValikot();
        QAction* kohta = paletti->valikkoKohta(komento);
        ASSERT_NE(kohta, nullptr);
        ASSERT_TRUE(kohta->isEnabled()) << komento;
        auto* rivi = qobject_cast<QMenuBar*>(paletti->menuWidget());
        ASSERT_NE(rivi, nullptr);
        QAction* tiedosto = rivi->actions().value(0);
        ASSERT_NE(tiedosto, nullptr);
        QTest::mouseClick(rivi, Qt::LeftButton, {}, rivi->actionGeometry(tiedosto).center());
        QMenu* valikko = tiedosto->menu();
        ASSERT_TRUE(valikko && valikko->isVisible());
        bool nahty = false;
        QTimer vahti;
        QObject::connect(&vahti, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || nahty)
                return;
            nahty = true;
            if (kunAuki)
                kunAuki(*d);
            if (d->isVisible())
                d->reject();
        });
        vahti.start(10);
        QTest::mouseClick(valikko, Qt::LeftButton, {}, valikko->actionGeometry(kohta).center());
        vahti.stop();
        EXPECT_EQ(nahty, bool(kunAuki)) << komento;
    }

    Sovelluskiinnike ohjelma;
    painikeikkuna* paletti = nullptr;
};

} // namespace

TEST_F(SaveCommands, SaveProjectOnAProjectWithoutAFileAsksForOneAndWritesIt)
{
    lataaEsimerkki("x.ljpr");
    muokattavaApp().tiedostonimi.clear();
    const AppData ennen = App();
    QStringList kysytyt;
    const QString polku = ohjelma.polku("koulu.ljpr");
    dialogit::asetaTiedostoKoukku([&](bool tallennus, const QString& suodatin) {
        kysytyt << QString("%1 %2").arg(tallennus ? "save" : "open", suodatin);
        return polku;
    });
    paletti->paivitaValikot();
    EXPECT_TRUE(paletti->valikkoKohta("FileSave")->isEnabled());
    QTest::keyClick(paletti, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(kysytyt, QStringList{"save Tuntikaari project (*.ljpr)"});
    EXPECT_EQ(App().tiedostonimi, polku.toStdString());
    EXPECT_FALSE(App().tietojamuutettuPR);

    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(polku.toStdString(), luettu, virhe)) << virhe;
    EXPECT_EQ(luettu.opet, ennen.opet);
    EXPECT_EQ(luettu.ryh, ennen.ryh);
    EXPECT_EQ(luettu.tilat, ennen.tilat);
    EXPECT_EQ(luettu.tuntiajat, ennen.tuntiajat);
    EXPECT_EQ(luettu.aineet, ennen.aineet);
}

TEST_F(SaveCommands, SaveTimetableAsOffersTheProjectsName)
{
    lataaEsimerkki("kbschool.ljpr");
    QString ehdotus;
    valitseTiedostoValikosta("FileExportAs", [&](QDialog& d) {
        auto* nimi = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nimi, nullptr);
        ehdotus = nimi->text();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(ehdotus, "kbschool.ljlj");
    EXPECT_TRUE(App().tiedostolukkarinimi.empty()); // cancelled: nothing saved
}

// A project named bare on the command line, in its own folder, is saved back
// to its file by Ctrl+S, with no dialog, even once the folder the program
// runs in is another.
TEST_F(SaveCommands, AProjectStartedByItsBareNameIsSavedInPlace)
{
    const QString polku = ohjelma.polku("koulu.ljpr");
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/../../examples/small-school.ljpr", polku));
    const QString alku = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ohjelma.kansio.path()));
    ohjelma.sovellus->avaaDokumentit(komentorivinDokumentit({QStringLiteral("koulu.ljpr")}));
    ASSERT_TRUE(QDir::setCurrent(alku));
    ASSERT_FALSE(App().aineet.empty()) << ohjelma.viestit.join('|').toStdString();
    const int32_t id = Projektidokumentti::instanssi().lisaaResurssi(
        lajiOpettaja, teeResurssi(0, 0, "Uusi Opettaja").apunimella("UO"), nullptr);
    ASSERT_GT(id, 0);
    const AppData ennen = App();
    int kysytty = 0;
    dialogit::asetaTiedostoKoukku([&](bool, const QString&) {
        ++kysytty;
        return QString();
    });
    paletti = painikeikkuna::avoin();
    QApplication::setActiveWindow(paletti);
    QTest::keyClick(paletti, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(kysytty, 0);
    EXPECT_FALSE(App().tietojamuutettuPR);
    EXPECT_EQ(App().tiedostonimi, polku.toStdString());

    AppData luettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(polku.toStdString(), luettu, virhe)) << virhe;
    EXPECT_EQ(luettu.opet, ennen.opet);
    EXPECT_EQ(luettu.aineet, ennen.aineet);
}

// `./xl/../koulu.ljpr` with xl a link to another folder names, for the
// system, the koulu.ljpr above the link's target, not the one beside the
// link: that file opens, and Ctrl+S writes it and leaves the other as it was.
TEST_F(SaveCommands, AProjectStartedThroughALinkedFolderIsTheOneTheSystemOpens)
{
    const QDir kansio(ohjelma.kansio.path());
    ASSERT_TRUE(kansio.mkpath("oikea/kohde") && kansio.mkpath("linkit"));
    const QString oikea = kansio.filePath("oikea/koulu.ljpr");
    const QString vieras = kansio.filePath("linkit/koulu.ljpr");
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/../../examples/small-school.ljpr", oikea));
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/../../examples/medium-school.ljpr", vieras));
    ASSERT_TRUE(QFile::link("../oikea/kohde", kansio.filePath("linkit/xl")));
    QFile vierasTiedosto(vieras);
    ASSERT_TRUE(vierasTiedosto.open(QIODevice::ReadOnly));
    const QByteArray vierasEnnen = vierasTiedosto.readAll();
    vierasTiedosto.close();
    AppData odotettu;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(oikea.toStdString(), odotettu, virhe)) << virhe;

    const QString alku = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(kansio.filePath("linkit")));
    ohjelma.sovellus->avaaDokumentit(
        komentorivinDokumentit({QStringLiteral("./xl/../koulu.ljpr")}));
    ASSERT_TRUE(QDir::setCurrent(alku));
    EXPECT_EQ(App().tiedostonimi, QFileInfo(oikea).canonicalFilePath().toStdString());
    EXPECT_TRUE(App().aineet == odotettu.aineet);
    ASSERT_GT(Projektidokumentti::instanssi().lisaaResurssi(
                  lajiOpettaja, teeResurssi(0, 0, "Uusi Opettaja").apunimella("UO"), nullptr),
              0);
    const AppData ennen = App();
    QApplication::setActiveWindow(paletti);
    QTest::keyClick(paletti, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(App().tietojamuutettuPR);

    AppData luettu;
    ASSERT_TRUE(lataaProjektiTiedosto(oikea.toStdString(), luettu, virhe)) << virhe;
    EXPECT_TRUE(luettu.opet == ennen.opet);
    ASSERT_TRUE(vierasTiedosto.open(QIODevice::ReadOnly));
    EXPECT_TRUE(vierasTiedosto.readAll() == vierasEnnen);
}
