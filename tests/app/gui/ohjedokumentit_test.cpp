// The Help menu's four documents are built into the share folder and found
// there by the Help items, in English and in Finnish, from the build tree and
// from an installed tree.
#include "app/ohjeet.h"
#include "shell/dialogit.h"
#include "texts/tekstihaku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct Avattu {
    QStringList polut;
    QStringList viestit;
};

// The Help item run with the opener answering onnistuu.
Avattu avaaKaikki(const std::function<void()>& avaaja, bool onnistuu = true)
{
    Avattu tulos;
    dialogit::asetaViestiKoukku([&](const QString& t) { tulos.viestit << t; });
    asetaDokumentinAvaaja([&](const QString& p) {
        tulos.polut << p;
        return onnistuu;
    });
    avaaja();
    asetaDokumentinAvaaja(nullptr);
    dialogit::poistaKoukut();
    return tulos;
}

QByteArray lue(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Tapaus {
    const char* kieli;
    void (*avaaja)();
    const char* polku; // under the resources folder
    const char* alku;
};

const Tapaus tapaukset[] = {
    {"C", avaaOhjeTiedosto, "Manual.pdf", "%PDF-"},
    {"C", avaaTutorialTiedosto, "tutorial.pdf", "%PDF-"},
    {"C", avaaReadMeTiedosto, "Read Me.rtf", "{\\rtf1"},
    {"C", avaaLisenssiTiedosto, "License Agreement.txt",
     "                    GNU GENERAL PUBLIC LICENSE"},
    {"fi", avaaOhjeTiedosto, "fi.lproj/Manual_fi.pdf", "%PDF-"},
    {"fi", avaaTutorialTiedosto, "fi.lproj/tutorial_fi.pdf", "%PDF-"},
    {"fi", avaaReadMeTiedosto, "Read Me.rtf", "{\\rtf1"},
    {"fi", avaaLisenssiTiedosto, "License Agreement.txt",
     "                    GNU GENERAL PUBLIC LICENSE"},
};
} // namespace

TEST(HelpDocumentsTest, EveryHelpItemOpensItsBuiltDocument)
{
    const QString kansio = resurssikansio();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.kieli) + " " + t.polku);
        tekstihaku::kaytaKielta(t.kieli);
        const Avattu a = avaaKaikki([&] { t.avaaja(); });
        EXPECT_TRUE(a.viestit.isEmpty()) << a.viestit.join('|').toStdString();
        ASSERT_EQ(a.polut.size(), 1);
        EXPECT_EQ(QDir::cleanPath(a.polut[0]), QDir(kansio).filePath(t.polku));
        const QByteArray sisalto = lue(a.polut[0]);
        EXPECT_TRUE(sisalto.startsWith(t.alku));
        if (QByteArray(t.alku) == "%PDF-") {
            // Several pages, with the screenshots in them.
            EXPECT_GT(sisalto.count("/Type /Page\n") + sisalto.count("/Type /Page "), 2);
            EXPECT_TRUE(sisalto.contains("/Subtype /Image"));
        }
    }
    tekstihaku::kaytaYmparistonKielta();
    EXPECT_NE(lue(QDir(kansio).filePath("Manual.pdf")),
              lue(QDir(kansio).filePath("fi.lproj/Manual_fi.pdf")));
    EXPECT_TRUE(
        lue(QDir(kansio).filePath("License Agreement.txt")).contains("Version 3, 29 June 2007"));
}

TEST(HelpDocumentsTest, ADocumentTheSystemCannotOpenIsNamedWithItsFolder)
{
    const QString kansio = resurssikansio();
    struct Odotus {
        const char* alku;
        const char* kansiossa;
    };
    const Odotus englanniksi{"The system could not open the document: ", "It is in the folder: "};
    const Odotus suomeksi{"J\u00e4rjestelm\u00e4 ei voinut avata dokumenttia: ",
                          "Se on kansiossa: "};
    for (size_t i : {size_t(0), size_t(1), size_t(4), size_t(6)}) {
        const Tapaus& t = tapaukset[i];
        SCOPED_TRACE(std::string(t.kieli) + " " + t.polku);
        tekstihaku::kaytaKielta(t.kieli);
        const Odotus& o = std::string(t.kieli) == "fi" ? suomeksi : englanniksi;
        const Avattu a = avaaKaikki([&] { t.avaaja(); }, false);
        ASSERT_EQ(a.polut.size(), 1);
        const QFileInfo tiedosto(QDir(kansio).filePath(t.polku));
        EXPECT_EQ(a.viestit, QStringList{QString::fromUtf8(o.alku) + tiedosto.fileName() + "\n" +
                                         QString::fromUtf8(o.kansiossa) +
                                         QDir::toNativeSeparators(tiedosto.absolutePath())});
    }
    tekstihaku::kaytaYmparistonKielta();
}

TEST(HelpDocumentsTest, ShareFolderIsFoundBesideOrAboveTheProgram)
{
    QTemporaryDir juuri;
    const QDir d(juuri.path());
    EXPECT_EQ(etsiResurssikansio(d.filePath("bin")), QStringLiteral(TK_BUILD_SHARE_DIR));
    ASSERT_TRUE(d.mkpath("bin") && d.mkpath("share/tuntikaari"));
    EXPECT_EQ(etsiResurssikansio(d.filePath("bin")), d.filePath("share/tuntikaari"));
    // A build tree keeps share/ beside the program, and that one wins.
    ASSERT_TRUE(d.mkpath("bin/share/tuntikaari"));
    EXPECT_EQ(etsiResurssikansio(d.filePath("bin")), d.filePath("bin/share/tuntikaari"));
}

TEST(HelpDocumentsTest, InstallPutsTheDocumentsWhereTheHelpMenuLooks)
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (cmake.isEmpty())
        GTEST_SKIP() << "no cmake on PATH";
    // TK_BUILD_SHARE_DIR is <build>/share/tuntikaari.
    const QString rakennus = QDir::cleanPath(QStringLiteral(TK_BUILD_SHARE_DIR "/../.."));
    QTemporaryDir etuliite;
    QProcess asennus;
    asennus.start(cmake, {"--install", rakennus, "--prefix", etuliite.path()});
    ASSERT_TRUE(asennus.waitForFinished(120000));
    ASSERT_EQ(asennus.exitCode(), 0) << asennus.readAllStandardError().toStdString();

    const QString kansio = etsiResurssikansio(QDir(etuliite.path()).filePath("bin"));
    EXPECT_EQ(kansio, QDir(etuliite.path()).filePath("share/tuntikaari"));
    asetaResurssikansio(kansio);
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.kieli) + " " + t.polku);
        tekstihaku::kaytaKielta(t.kieli);
        const Avattu a = avaaKaikki([&] { t.avaaja(); });
        EXPECT_TRUE(a.viestit.isEmpty()) << a.viestit.join('|').toStdString();
        ASSERT_EQ(a.polut.size(), 1);
        EXPECT_EQ(QDir::cleanPath(a.polut[0]), QDir(kansio).filePath(t.polku));
    }
    tekstihaku::kaytaYmparistonKielta();
    asetaResurssikansio({});
}
