// The Help menu's four documents are built into the share folder and found
// there by the Help items, in English and in Finnish, from the build tree and
// from an installed tree.
#include "app/ohjeet.h"
#include "shell/dialogit.h"
#include "tests/support/testikieli.h"
#include "texts/tekstihaku.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// What one run of a Help item left behind: the paths handed to the opener and the messages shown,
// each in the order they came.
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
    // Both hooks hold references to locals of this call, so neither may stay installed once it
    // returns.
    asetaDokumentinAvaaja(nullptr);
    dialogit::poistaKoukut();
    return tulos;
}

// A file that does not open reads as empty, so a missing document fails the check of its first
// bytes, and two missing ones compare equal.
QByteArray lue(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Tapaus {
    const char* kieli;
    void (*avaaja)();
    const char* polku; // under the resources folder
    // The bytes the document has to begin with; "%PDF-" also turns on the checks of pages and
    // pictures.
    const char* alku;
};

// The PDF documents have a Finnish copy under fi.lproj, while the Read Me and the licence are one
// file for both languages. The order matters: the test of the failing opener picks its rows by
// index, so a row added anywhere but at the end changes what it covers.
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
        // ASSERT and not EXPECT, since the lines below read the first path.
        ASSERT_EQ(a.polut.size(), 1);
        EXPECT_EQ(QDir::cleanPath(a.polut[0]), QDir(kansio).filePath(t.polku));
        const QByteArray sisalto = lue(a.polut[0]);
        EXPECT_TRUE(sisalto.startsWith(t.alku));
        // The counts look at the raw bytes. The newline or space after the word keeps "/Type
        // /Pages", the node of the page tree, from being counted as a page; more than 2 means at
        // least three pages.
        if (QByteArray(t.alku) == "%PDF-") {
            // Several pages, with the screenshots in them.
            EXPECT_GT(sisalto.count("/Type /Page\n") + sisalto.count("/Type /Page "), 2);
            EXPECT_TRUE(sisalto.contains("/Subtype /Image"));
        }
    }
    testikieli::englanniksi();
    // The Finnish manual has to be a document of its own, not the English one under another name.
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
    // Rows 0 and 1 are the English manual and tutorial, row 4 the Finnish manual in fi.lproj, and
    // row 6 the Read Me opened in Finnish: a Finnish message about a file in the common folder.
    for (size_t i : {size_t(0), size_t(1), size_t(4), size_t(6)}) {
        const Tapaus& t = tapaukset[i];
        SCOPED_TRACE(std::string(t.kieli) + " " + t.polku);
        tekstihaku::kaytaKielta(t.kieli);
        const Odotus& o = std::string(t.kieli) == "fi" ? suomeksi : englanniksi;
        const Avattu a = avaaKaikki([&] { t.avaaja(); }, false);
        ASSERT_EQ(a.polut.size(), 1);
        const QFileInfo tiedosto(QDir(kansio).filePath(t.polku));
        // The name and the folder stand on lines of their own. For row 4 the first line ends in
        // Manual_fi.pdf and the second in fi.lproj, without the file name.
        EXPECT_EQ(a.viestit, QStringList{QString::fromUtf8(o.alku) + tiedosto.fileName() + "\n" +
                                         QString::fromUtf8(o.kansiossa) +
                                         QDir::toNativeSeparators(tiedosto.absolutePath())});
    }
    testikieli::englanniksi();
}

TEST(HelpDocumentsTest, TheOpenerProgramsOutcomeDecidesWhetherTheUserIsTold)
{
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QDir d(kansio.path());
    // An opener that notes the document it was given, then ends as told.
    auto avaaja = [&](const char* nimi, const char* loppu) {
        const QString polku = d.filePath(nimi);
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // $0 is the script's own path, so the script "avaa" notes its document in "avaa.sai" and
        // the cases do not mix. printf adds no newline, which lets the note be compared with the
        // path as it is.
        f.write(QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.sai\"\n") + loppu + "\n");
        // Closed before it is run, as Linux refuses to execute a file still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return polku;
    };
    // Within this test, this type and the table below hide the ones of the same names at the top.
    struct Tapaus {
        QString ohjelma;
        bool ilmoitus;
    };
    // The four ways an opener can end: success, an exit code other than 0, death by a signal, and
    // a program that cannot start because the file was never made. The user is told in all but the
    // first.
    const Tapaus tapaukset[] = {
        {avaaja("avaa", "exit 0"), false},
        {avaaja("ei-katselijaa", "exit 3"), true},
        {avaaja("kaatuu", "kill -KILL $$"), true},
        {d.filePath("puuttuu"), true},
    };
    const QString manuaali = QDir(resurssikansio()).filePath(QStringLiteral("Manual.pdf"));
    const QString oletus = avausOhjelma();
    tekstihaku::kaytaKielta("C");
    // The desktop cannot tell which program opens PDF: the opener decides.
    asetaOhjelmanHaku([](const QString&) { return std::nullopt; });
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.ohjelma.toStdString());
        QStringList viestit;
        dialogit::asetaViestiKoukku([&](const QString& v) { viestit << v; });
        asetaAvausOhjelma(t.ohjelma);
        avaaOhjeTiedosto();
        // Nothing is known before the opener ends: the window goes on.
        if (QFileInfo::exists(t.ohjelma)) {
            // Not asked of the missing program, whose failed start may be known at once.
            EXPECT_TRUE(viestit.isEmpty());
        }
        // The wait runs the event loop, through which the end of the process reaches the program;
        // a plain sleep here would never see the count fall.
        EXPECT_TRUE(QTest::qWaitFor([] { return avauksiaKesken() == 0; }, 20000));
        const QFileInfo tiedosto(manuaali);
        const QStringList odotettu{QStringLiteral("The system could not open the document: "
                                                  "Manual.pdf\nIt is in the folder: ") +
                                   QDir::toNativeSeparators(tiedosto.absolutePath())};
        EXPECT_EQ(viestit, t.ilmoitus ? odotettu : QStringList());
        // An opener that fails must still have been given the right document; the missing one
        // leaves no note to read.
        if (QFileInfo::exists(t.ohjelma)) {
            QFile sai(t.ohjelma + ".sai");
            ASSERT_TRUE(sai.open(QIODevice::ReadOnly));
            EXPECT_EQ(QDir::cleanPath(QString::fromLocal8Bit(sai.readAll())), manuaali);
        }
        // The message hook refers to this round's list, so it has to go before the round ends.
        dialogit::poistaKoukut();
    }
    asetaAvausOhjelma(oletus);
    asetaOhjelmanHaku(nullptr);
    testikieli::englanniksi();
}

TEST(HelpDocumentsTest, NoProgramForPdfIsToldAtOnceAndARunningOpenerShowsABusyCursor)
{
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    // An opener that notes the document, then waits for the test's word.
    const QString ohjelma = QDir(kansio.path()).filePath("avaa");
    {
        QFile f(ohjelma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script notes its document first and then looks every 0.05 s for a file ending in
        // ".jatka". The test thus decides how long the opener runs and can look at the cursor
        // meanwhile.
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.sai\"\n"
                "while [ ! -e \"$0.jatka\" ]; do sleep 0.05; done\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString oletus = avausOhjelma();
    asetaAvausOhjelma(ohjelma);
    tekstihaku::kaytaKielta("C");
    QStringList viestit, kysytyt;
    dialogit::asetaViestiKoukku([&](const QString& v) { viestit << v; });
    QString ohjelmaPdf;
    // The answer is read from ohjelmaPdf at each call, so the test changes it between its two
    // halves. Left unset it means that no program opens PDF; nullopt, as in the test before, means
    // that the desktop cannot tell, and then the opener is run to find out.
    asetaOhjelmanHaku([&](const QString& tyyppi) -> std::optional<QString> {
        kysytyt << tyyppi;
        return ohjelmaPdf;
    });
    const QFileInfo tutorial(QDir(resurssikansio()).filePath(QStringLiteral("tutorial.pdf")));

    // No program for PDF: told before Help > Tutorial returns, no opener run.
    avaaTutorialTiedosto();
    EXPECT_EQ(kysytyt, QStringList{"application/pdf"});
    EXPECT_EQ(viestit, QStringList{"The system could not open the document: tutorial.pdf\n"
                                   "It is in the folder: " +
                                   QDir::toNativeSeparators(tutorial.absolutePath())});
    // Nothing was started: no opening is pending, the cursor is untouched and the script left no
    // note.
    EXPECT_EQ(avauksiaKesken(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(ohjelma + ".sai"));

    // A program for PDF: the opener runs, and the cursor says so until it ends.
    viestit.clear();
    ohjelmaPdf = "org.gnome.Evince.desktop";
    avaaTutorialTiedosto();
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_EQ(avauksiaKesken(), 1);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The note proves that the script itself is running, not merely asked for, and the cursor is
    // then looked at once more while the script waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(ohjelma + ".sai"); }, 20000));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // Making the file is enough to let the script end; its content is not read.
    QFile(ohjelma + ".jatka").open(QIODevice::WriteOnly);
    EXPECT_TRUE(QTest::qWaitFor([] { return avauksiaKesken() == 0; }, 20000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(viestit.isEmpty());

    dialogit::poistaKoukut();
    asetaOhjelmanHaku(nullptr);
    asetaAvausOhjelma(oletus);
    testikieli::englanniksi();
}

// The desktop is asked in the background: a slow xdg-mime on the path keeps
// its answer until the test gives the word, and Help has returned by then,
// with the busy cursor on. Its answer still decides: no program for PDF is
// told without running the opener, a program lets the opener run.
TEST(HelpDocumentsTest, TheDesktopIsAskedInTheBackgroundUnderABusyCursor)
{
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QDir d(kansio.path());
    // Writes the file anew, replacing what an earlier round left, and makes it executable whether
    // it is a script or not. ASSERT_TRUE leaves only the lambda, not the test, and needs it to
    // return nothing.
    auto kirjoita = [&](const char* nimi, const QByteArray& sisalto) {
        QFile f(d.filePath(nimi));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // Stands in for the desktop's own query: it notes its arguments, waits for the word, and
    // prints the prepared answer. It removes the word before answering, so that the second round
    // has to wait for its own.
    kirjoita("xdg-mime", "#!/bin/sh\necho \"$@\" > \"$0.kysytty\"\n"
                         "while [ ! -e \"$0.jatka\" ]; do sleep 0.05; done\n"
                         "rm \"$0.jatka\"\ncat \"$0.vastaus\"\n");
    kirjoita("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.sai\"\nexit 0\n");
    const QByteArray polku = qgetenv("PATH");
    // The folder goes first on the path, so this xdg-mime is found before an installed one. The
    // old path is kept and put back at the end, as the environment is shared by the whole process.
    qputenv("PATH", QFile::encodeName(d.path()) + ":" + polku);
    const QString oletus = avausOhjelma();
    asetaAvausOhjelma(d.filePath("xdg-open"));
    // With no lookup of the test's own, the program asks xdg-mime itself.
    asetaOhjelmanHaku(nullptr);
    tekstihaku::kaytaKielta("C");
    QStringList viestit;
    dialogit::asetaViestiKoukku([&](const QString& v) { viestit << v; });
    const QFileInfo tutorial(QDir(resurssikansio()).filePath(QStringLiteral("tutorial.pdf")));

    struct Tapaus {
        const char* vastaus;
        bool avataan;
    };
    for (const Tapaus& t : {Tapaus{"", false}, Tapaus{"org.gnome.Evince.desktop\n", true}}) {
        SCOPED_TRACE(t.vastaus);
        viestit.clear();
        // Notes of the round before would let the wait below pass at once and make the opener seem
        // to have run.
        QFile::remove(d.filePath("xdg-open.sai"));
        QFile::remove(d.filePath("xdg-mime.kysytty"));
        kirjoita("xdg-mime.vastaus", t.vastaus);
        avaaTutorialTiedosto();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        EXPECT_EQ(avauksiaKesken(), 1);
        EXPECT_TRUE(viestit.isEmpty());
        // The size is waited for and not mere existence: the shell creates the file before echo
        // has written into it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFileInfo(d.filePath("xdg-mime.kysytty")).size() > 0; }, 20000));
        QFile kysytty(d.filePath("xdg-mime.kysytty"));
        ASSERT_TRUE(kysytty.open(QIODevice::ReadOnly));
        EXPECT_EQ(kysytty.readAll(), "query default application/pdf\n");
        // The question has been put but not answered, and it counts as a pending opening just as a
        // running opener does.
        EXPECT_EQ(avauksiaKesken(), 1);
        EXPECT_NE(QApplication::overrideCursor(), nullptr);

        kirjoita("xdg-mime.jatka", "");
        EXPECT_TRUE(QTest::qWaitFor([] { return avauksiaKesken() == 0; }, 20000));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The note of xdg-open exists only where the answer named a program.
        EXPECT_EQ(QFileInfo::exists(d.filePath("xdg-open.sai")), t.avataan);
        const QStringList eiAvautunut{"The system could not open the document: tutorial.pdf\n"
                                      "It is in the folder: " +
                                      QDir::toNativeSeparators(tutorial.absolutePath())};
        EXPECT_EQ(viestit, t.avataan ? QStringList() : eiAvautunut);
    }

    dialogit::poistaKoukut();
    asetaAvausOhjelma(oletus);
    qputenv("PATH", polku);
    testikieli::englanniksi();
}

// Where poppler's pdftohtml finds the words and the pictures of each page,
// in points, and the pixel size of each picture.
struct Sivu {
    QSizeF koko;
    std::vector<QRectF> sanat;
    std::vector<std::pair<QRectF, QSize>> kuvat;
};

std::vector<Sivu> lueSivut(const QString& pdftohtml, const QString& pdf, const QDir& kansio)
{
    QProcess ajo;
    // Zoom 1 makes one unit of the output one point. The pictures are written to files in the
    // folder, which must therefore last until their sizes have been read below.
    ajo.start(pdftohtml, {"-xml", "-zoom", "1", "-q", "-stdout", pdf, kansio.filePath("k")});
    EXPECT_TRUE(ajo.waitForFinished(120000));
    EXPECT_EQ(ajo.exitCode(), 0) << ajo.readAllStandardError().toStdString();
    std::vector<Sivu> sivut;
    QXmlStreamReader xml(ajo.readAllStandardOutput());
    auto luku = [&](const char* nimi) { return xml.attributes().value(nimi).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Worked out for every element, also those without a box: a missing attribute reads as 0.
        // Words and pictures go to the page opened last.
        const QRectF laatikko(luku("left"), luku("top"), luku("width"), luku("height"));
        if (xml.name() == QLatin1String("page"))
            sivut.push_back({{luku("width"), luku("height")}, {}, {}});
        else if (xml.name() == QLatin1String("text") && !sivut.empty())
            sivut.back().sanat.push_back(laatikko);
        else if (xml.name() == QLatin1String("image") && !sivut.empty())
            sivut.back().kuvat.push_back(
                {laatikko, QImageReader(xml.attributes().value("src").toString()).size()});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sivut;
}

// Every picture lies inside the text frame, the pages' margins being
// those of the text: left and top as the text's own, right and bottom the
// same. A picture is never drawn larger than its pixels at 96 dpi and
// keeps its shape.
TEST(HelpDocumentsTest, EveryPictureFitsTheTextFrameOfItsPage)
{
    const QString pdftohtml = QStandardPaths::findExecutable(QStringLiteral("pdftohtml"));
    if (pdftohtml.isEmpty())
        GTEST_SKIP() << "pdftohtml (poppler-utils) is not installed";
    const QDir juuri(resurssikansio());
    for (const char* nimi :
         {"Manual.pdf", "tutorial.pdf", "fi.lproj/Manual_fi.pdf", "fi.lproj/tutorial_fi.pdf"}) {
        SCOPED_TRACE(nimi);
        QTemporaryDir kuvat;
        const std::vector<Sivu> sivut = lueSivut(pdftohtml, juuri.filePath(nimi), kuvat.path());
        ASSERT_FALSE(sivut.empty());
        // The margins are taken from the words of the whole document, the leftmost and the
        // topmost. Both start beyond any page, so a document without words fails at its first
        // picture.
        double vasen = 1e9, yla = 1e9;
        for (const Sivu& s : sivut)
            for (const QRectF& r : s.sanat) {
                vasen = std::min(vasen, r.left());
                yla = std::min(yla, r.top());
            }
        int kuvia = 0;
        for (size_t n = 0; n < sivut.size(); ++n)
            for (const auto& [r, pikselit] : sivut[n].kuvat) {
                SCOPED_TRACE("page " + std::to_string(n + 1));
                const QSizeF sivu = sivut[n].koko;
                ++kuvia;
                EXPECT_GE(r.left(), vasen - 1);
                // The right margin is taken to equal the left, with a point of slack. With words
                // from 72 on a page 595 wide, a picture may reach from 71 to 524.
                EXPECT_LE(r.right(), sivu.width() - vasen + 1);
                EXPECT_GE(r.top(), yla - 1);
                EXPECT_LE(r.bottom(), sivu.height() - yla + 1);
                // The size is invalid when the picture's file could not be read.
                ASSERT_TRUE(pikselit.isValid());
                // At 96 dpi a pixel is 0.75 points, so a picture 800 pixels wide may take 600
                // points, and one more for rounding.
                EXPECT_LE(r.width(), pikselit.width() * 72.0 / 96.0 + 1);
                // The shape may differ by 2 % of the drawn ratio.
                EXPECT_NEAR(r.width() / r.height(), double(pikselit.width()) / pikselit.height(),
                            0.02 * r.width() / r.height());
            }
        // Without this a document that lost its pictures would pass, as the loop would check
        // nothing.
        EXPECT_GT(kuvia, 5);
    }
}

TEST(HelpDocumentsTest, ShareFolderIsFoundBesideOrAboveTheProgram)
{
    QTemporaryDir juuri;
    const QDir d(juuri.path());
    // The temporary folder is still empty, so the search falls back on the build's own folder.
    // Each step below adds a folder that wins over the one found before, so the order of the steps
    // matters.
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
    // Installs the build tree under a temporary prefix, leaving the system's own folders alone.
    asennus.start(cmake, {"--install", rakennus, "--prefix", etuliite.path()});
    ASSERT_TRUE(asennus.waitForFinished(120000));
    ASSERT_EQ(asennus.exitCode(), 0) << asennus.readAllStandardError().toStdString();

    const QString kansio = etsiResurssikansio(QDir(etuliite.path()).filePath("bin"));
    EXPECT_EQ(kansio, QDir(etuliite.path()).filePath("share/tuntikaari"));
    // From here on the Help items look in the installed tree, so the paths below are compared with
    // that one.
    asetaResurssikansio(kansio);
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.kieli) + " " + t.polku);
        tekstihaku::kaytaKielta(t.kieli);
        const Avattu a = avaaKaikki([&] { t.avaaja(); });
        EXPECT_TRUE(a.viestit.isEmpty()) << a.viestit.join('|').toStdString();
        ASSERT_EQ(a.polut.size(), 1);
        EXPECT_EQ(QDir::cleanPath(a.polut[0]), QDir(kansio).filePath(t.polku));
    }
    testikieli::englanniksi();
    // The installed tree is deleted when the test ends, so later tests must not be left looking
    // there.
    asetaResurssikansio({});
}
