// A file of the other kind, chosen in File > Open Project File (Ctrl+0) or
// File > Open Timetable, or handed over under the other kind's extension, is
// refused with its name and what it is: the open project and timetable stay
// as they were, and saving them afterwards writes them whole.
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komennot.h"
#include "shell/komentonimet.h"
#include "shell/tkikkuna.h"
#include "support/eheystarkistus.h"
#include "tests/support/sovelluskiinnike.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

const QString esimerkit = QStringLiteral(TK_TEST_DATA_DIR "/../../examples/");

QByteArray lueTiedosto(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OtherKindOfFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ohjelma.kaynnista();
        // The small school as the planner has it open: copies in the test's
        // folder, the project and its timetable read through the document.
        for (const char* nimi : {"small-school.ljpr", "small-school.ljlj"})
            ASSERT_TRUE(QFile::copy(esimerkit + nimi, ohjelma.polku(nimi)));
        ASSERT_TRUE(QFile::copy(esimerkit + "small-school.ljlj",
                                ohjelma.polku("timetable-named-project.ljpr")));
        ohjelma.sovellus->Event_OpenDocument(ohjelma.polku("small-school.ljpr"));
        ohjelma.sovellus->Event_OpenDocument(ohjelma.polku("small-school.ljlj"));
        ASSERT_TRUE(ohjelma.sovellus->odottavatDokumentit().isEmpty());
        ASSERT_FALSE(App().aineet.empty());
        ASSERT_EQ(App().osut.size(), 272u);
        ASSERT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('\n').toStdString();
        ennen = App();
        // A timetable window on the project: a refused file leaves it open.
        ASSERT_TRUE(avaaIkkunatehtaalla(QLatin1String(komento::ExtraLukuj)));
        ikkunoita = IkkunaJarjestys::instanssi().ikkunat().size();
        dialogit::asetaTiedostoKoukku([this](bool, const QString&) { return valittu; });
    }
    void TearDown() override { ohjelma.lopeta(); }

    // Ctrl+0 pressed on the palette, the file dialog answering with polku.
    void painaPaletilla(const QString& polku)
    {
        valittu = polku;
        painikeikkuna* paletti = painikeikkuna::avoin();
        ASSERT_TRUE(paletti);
        QApplication::setActiveWindow(paletti);
        QTest::keyClick(paletti, Qt::Key_0, Qt::ControlModifier);
        QApplication::processEvents();
    }

    void odotaEnnallaan(const char* kuvaus)
    {
        EXPECT_EQ(App().opet, ennen.opet) << kuvaus;
        EXPECT_EQ(App().ryh, ennen.ryh) << kuvaus;
        EXPECT_EQ(App().aineet, ennen.aineet) << kuvaus;
        EXPECT_EQ(App().tuntiajat, ennen.tuntiajat) << kuvaus;
        EXPECT_EQ(App().tilat, ennen.tilat) << kuvaus;
        EXPECT_EQ(App().osut, ennen.osut) << kuvaus;
        EXPECT_EQ(App().projektiID, ennen.projektiID) << kuvaus;
        EXPECT_EQ(App().tiedostonimi, ennen.tiedostonimi) << kuvaus;
        EXPECT_EQ(App().tiedostolukkarinimi, ennen.tiedostolukkarinimi) << kuvaus;
        EXPECT_EQ(IkkunaJarjestys::instanssi().ikkunat().size(), ikkunoita) << kuvaus;
    }

    // Save Project and Save Timetable write the files the planner had, byte
    // for byte, and they pass the whole-file check.
    void tallennaJaTarkista()
    {
        ASSERT_TRUE(suoritaKomento(komento::FileSave));
        ASSERT_TRUE(suoritaKomento(komento::FileExport));
        EXPECT_EQ(lueTiedosto(ohjelma.polku("small-school.ljpr")),
                  lueTiedosto(esimerkit + "small-school.ljpr"));
        EXPECT_EQ(lueTiedosto(ohjelma.polku("small-school.ljlj")),
                  lueTiedosto(esimerkit + "small-school.ljlj"));
        EXPECT_EQ(tarkistaTiedostot(ohjelma.polku("small-school.ljpr").toStdString(),
                                    ohjelma.polku("small-school.ljlj").toStdString()),
                  std::vector<std::string>{});
    }

    Sovelluskiinnike ohjelma;
    AppData ennen;
    qsizetype ikkunoita = 0;
    QString valittu;
};

TEST_F(OtherKindOfFile, ATimetableChosenAsAProjectIsRefusedAndSaveKeepsBothFiles)
{
    const QString lukkari = ohjelma.polku("small-school.ljlj");
    painaPaletilla(lukkari);
    ASSERT_EQ(ohjelma.viestit.size(), 1);
    EXPECT_EQ(ohjelma.viestit[0],
              lukkari + ": " +
                  QString::fromStdString(tk_kielet::dialogiteksti_lukkari_ei_projekti()));
    odotaEnnallaan("File > Open Project File");
    tallennaJaTarkista();
}

TEST_F(OtherKindOfFile, AProjectChosenAsATimetableIsRefusedWithItsName)
{
    const QString projekti = ohjelma.polku("small-school.ljpr");
    valittu = projekti;
    ASSERT_TRUE(suoritaKomento(komento::FileImport)); // the menu item has no key
    ASSERT_EQ(ohjelma.viestit.size(), 1);
    EXPECT_EQ(ohjelma.viestit[0],
              projekti + ": " +
                  QString::fromStdString(tk_kielet::dialogiteksti_projekti_ei_lukkari()));
    odotaEnnallaan("File > Open Timetable");
    tallennaJaTarkista();
}

TEST_F(OtherKindOfFile, ATimetableHandedOverAsAProjectIsRefused)
{
    const QString nimetty = ohjelma.polku("timetable-named-project.ljpr");
    ohjelma.sovellus->Event_OpenDocument(nimetty);
    ASSERT_EQ(ohjelma.viestit.size(), 1);
    EXPECT_EQ(ohjelma.viestit[0],
              nimetty + ": " +
                  QString::fromStdString(tk_kielet::dialogiteksti_lukkari_ei_projekti()));
    odotaEnnallaan("hand-over");
    tallennaJaTarkista();
}

} // namespace
