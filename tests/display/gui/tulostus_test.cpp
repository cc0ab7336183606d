#include "../naytto_fixture.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/ryhmaprinttiwindow.h"
#include "display/gui/tulostus.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace naytto_testi;

namespace
{

class Tulostus : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(hakemisto.isValid());
        pdf = hakemisto.filePath("lukkarit.pdf");
        tulostus::asetaTulostinKoukku([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return vastaus;
        });
        tallessa = muokattavaApp();
        muokattavaApp() = koulu();
        muokattavaApp().lukkari_toinenrivi = muokattavaApp().lukkari_kolmasrivi = true;
        muokattavaApp().nayttokirjasin = {"Helvetica", "Helvetica"};
        muokattavaApp().nayttokirjasinkoko = {12, 10};
        lisaaOsuma(muokattavaApp(), 1, 1, 1, {1, 2}, 1);
        lisaaOsuma(muokattavaApp(), 10, 2, 2, {3}, 2);
        kangas.avaa(muokattavaApp());
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
    }
    void TearDown() override
    {
        dialogit::poistaKoukut();
        tulostus::asetaTulostinKoukku({});
        muokattavaApp() = tallessa;
    }

    // The text of each page of the PDF.
    QStringList sivut()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            return {};
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        QStringList s = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
        if (!s.isEmpty() && s.last().trimmed().isEmpty())
            s.removeLast();
        return s;
    }

    // Presses Print in a print-all dialog with the kinds ticked.
    int tulostaKaikki(std::array<bool, 4> lajit)
    {
        ryhmaprinttiwindow d([this] { return &kangas; });
        for (int i = 0; i < 4; ++i)
            d.ChBoxValinta(i)->setChecked(lajit[static_cast<size_t>(i)]);
        d.Painike(0)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        return d.tulostetutSivut();
    }

    // The bytes of the PDF file, and every file of its folder.
    QByteArray pdfTavut() const
    {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList kansionTiedostot() const
    {
        return QDir(hakemisto.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir hakemisto;
    QStringList viestit;
    QString pdf;
    bool vastaus = true;
    AppData tallessa;
    lukkarikangas kangas;
};

} // namespace

using Printing = Tulostus;

TEST_F(Printing, PrintAllGivesOnePagePerTimetableInOrder)
{
    EXPECT_EQ(tulostaKaikki({true, false, true, true}), 6);
    const QStringList s = sivut();
    if (s.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList nimet{"Virtanen", "Laine", "B12", "Sali", "Maths", "Music"};
    ASSERT_EQ(s.size(), nimet.size());
    for (int i = 0; i < nimet.size(); ++i) {
        // The name heading is the first line of its page.
        EXPECT_EQ(s[i].trimmed().section('\n', 0, 0).trimmed(), nimet[i]) << i;
        EXPECT_TRUE(s[i].contains("Printed in")) << i;
    }
    EXPECT_TRUE(s[0].contains("7A & 7B"));
}

TEST_F(Printing, PrintingLeavesTheScreenResultsAlone)
{
    kangas.kenenlukkari = "Screen";
    kangas.gridix = {100, 200};
    kangas.paikkojenOsumaIDt = {-1, 5};
    EXPECT_EQ(kangas.tulostalukkari(muokattavaApp(), lajiRyhma, 3), 1);
    EXPECT_EQ(kangas.kenenlukkari, "Screen");
    EXPECT_EQ(kangas.gridix, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(kangas.paikkojenOsumaIDt, (std::vector<int32_t>{-1, 5}));
    const QStringList s = sivut();
    if (!s.isEmpty()) {
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(s[0].contains("7C"));
        EXPECT_TRUE(s[0].contains("Music"));
    }
}

TEST_F(Printing, CancelledOrEmptyJobPrintsNothing)
{
    vastaus = false;
    EXPECT_EQ(tulostaKaikki({true, true, true, true}), 0);
    EXPECT_FALSE(QFile::exists(pdf));
    vastaus = true;
    EXPECT_EQ(tulostaKaikki({false, false, false, false}), 0);

    ryhmaprinttiwindow d([this] { return &kangas; });
    d.ChBoxValinta(0)->setChecked(true);
    d.Painike(1)->click();
    EXPECT_EQ(d.tulostetutSivut(), 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Printing, PrintButtonFollowsTheBuildLock)
{
    muokattavaApp().laadintaOnMenossa = true;
    ryhmaprinttiwindow d([this] { return &kangas; });
    EXPECT_FALSE(d.Painike(0)->isEnabled());
    EXPECT_TRUE(d.Painike(1)->isEnabled());
    EXPECT_TRUE(d.ChBoxValinta(3)->isEnabled());
    muokattavaApp().laadintaOnMenossa = false;
    d.paivitaKayttoRajoitus();
    EXPECT_TRUE(d.Painike(0)->isEnabled());
}

TEST_F(Printing, StoredPageSetupReachesThePrinter)
{
    QPageLayout::Orientation suunta = QPageLayout::Portrait;
    tulostus::asetaTulostinKoukku([&](QPrinter& p) {
        suunta = p.pageLayout().orientation();
        return false;
    });
    muokattavaApp().sivuasetukset = "tkpage1;w=210;h=297;o=1;m=20,20,20,20";
    EXPECT_EQ(tulostaKaikki({true, false, false, false}), 0);
    EXPECT_EQ(suunta, QPageLayout::Landscape);
}

TEST_F(Printing, CancelOnTheProgressStopsBetweenPagesAndKeepsTheOlderFile)
{
    {
        QFile vanha(pdf);
        ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
        vanha.write("an older print");
    }
    const int kaikki =
        static_cast<int>(tulostettavat(muokattavaApp(), true, true, true, true).size());
    ASSERT_GT(kaikki, tulostus::edistyminenNakyyYli);

    // Cancel is clicked when the dialog first runs its events.
    int nahtySivu = -1, nahtyKaikki = -1;
    QString nahtyTeksti;
    QTimer ajastin;
    ajastin.setSingleShot(true);
    QObject::connect(&ajastin, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        nahtySivu = d->value();
        nahtyKaikki = d->maximum();
        nahtyTeksti = d->labelText();
        auto* peruuta = d->findChild<QPushButton*>();
        ASSERT_NE(peruuta, nullptr);
        QTest::mouseClick(peruuta, Qt::LeftButton);
    });
    ajastin.start(0);
    EXPECT_EQ(tulostaKaikki({true, true, true, true}), 0);
    EXPECT_GE(nahtySivu, 1);
    EXPECT_LT(nahtySivu, kaikki);
    EXPECT_EQ(nahtyKaikki, kaikki);
    EXPECT_EQ(nahtyTeksti, QString("Printing page %1 of %2...").arg(nahtySivu + 1).arg(kaikki));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pdfTavut(), QByteArray("an older print"));
    EXPECT_EQ(kansionTiedostot(), QStringList{"lukkarit.pdf"});

    // Printed to the end, the new file takes the old one's place.
    EXPECT_EQ(tulostaKaikki({true, true, true, true}), kaikki);
    EXPECT_TRUE(pdfTavut().startsWith("%PDF-"));
    EXPECT_EQ(kansionTiedostot(), QStringList{"lukkarit.pdf"});
    const QStringList s = sivut();
    if (!s.isEmpty()) {
        EXPECT_EQ(s.size(), kaikki);
    }
}

namespace
{

// Opens the pipe for reading after a long while and empties it until it is
// told to stop, so that a print that waits on the pipe goes on and its test
// fails instead of hanging.
class Vahti
{
  public:
    explicit Vahti(const QString& putki)
        : putki_(QFile::encodeName(putki).toStdString()), saie_([this] { vartioi(); })
    {
    }
    ~Vahti()
    {
        {
            std::lock_guard lukko(m_);
            loppu_ = true;
        }
        cv_.notify_all();
        saie_.join();
    }
    bool laukesi() const { return laukesi_; }

  private:
    void vartioi()
    {
        std::unique_lock lukko(m_);
        if (cv_.wait_for(lukko, std::chrono::seconds(20), [this] { return loppu_; }))
            return;
        laukesi_ = true;
        const int fd = ::open(putki_.c_str(), O_RDONLY | O_NONBLOCK);
        while (!cv_.wait_for(lukko, std::chrono::milliseconds(10), [this] { return loppu_; })) {
            char roska[65536];
            while (fd >= 0 && ::read(fd, roska, sizeof roska) > 0) {
            }
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::string putki_;
    std::mutex m_;
    std::condition_variable cv_;
    bool loppu_ = false;
    std::atomic<bool> laukesi_ = false;
    std::thread saie_;
};

} // namespace

// Whatever the file layer refuses as a target ends the print before a page,
// with the file and the reason in one message, as a save does, and the thing
// at the name stays as it was. Both the Print command of the window (one
// page) and Print All (with its progress) take this road.
TEST_F(Printing, ATargetTheFileLayerRefusesEndsThePrintAtOnceWithItsReason)
{
    const QString vanhaSisalto = QStringLiteral("an older print");
    struct Tapaus {
        const char* nimi;
        std::function<void(const QString&)> tee;
        std::string syy;
    };
    const Tapaus tapaukset[] = {
        {"pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); },
         tk_kielet::dialogiteksti_ei_tavallinen_tiedosto()},
        {"link to a device",
         [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
         tk_kielet::dialogiteksti_ei_tavallinen_tiedosto()},
        {"read-only file, refused even for root",
         [&](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(vanhaSisalto.toUtf8());
             f.close();
             ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther));
         },
         "Permission denied"},
        {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, "Is a directory"},
    };
    int n = 0;
    for (const Tapaus& t : tapaukset) {
        for (const bool kaikki : {false, true}) {
            SCOPED_TRACE(std::string(t.nimi) + (kaikki ? ", Print All" : ", Print"));
            pdf = hakemisto.filePath(QStringLiteral("kohde%1.pdf").arg(n++));
            t.tee(pdf);
            const QFileInfo ennen(pdf);
            viestit.clear();
            int sivuja = -1;
            {
                Vahti vahti(pdf);
                sivuja = kaikki ? tulostaKaikki({true, true, true, true})
                                : kangas.tulostalukkari(muokattavaApp(), lajiOpettaja, 1);
                EXPECT_FALSE(vahti.laukesi()) << "the print waited on the pipe";
            }
            EXPECT_EQ(sivuja, 0);
            EXPECT_EQ(viestit.join('\n').toStdString(), (pdf + ": ").toStdString() + t.syy);
            const QFileInfo jalkeen(pdf);
            EXPECT_EQ(jalkeen.isSymLink(), ennen.isSymLink());
            EXPECT_EQ(jalkeen.isDir(), ennen.isDir());
            EXPECT_EQ(jalkeen.size(), ennen.size());
            if (jalkeen.isFile() && !jalkeen.isSymLink()) {
                EXPECT_EQ(pdfTavut(), vanhaSisalto.toUtf8());
            }
        }
    }
    // Nothing else was made beside them.
    EXPECT_EQ(QDir(hakemisto.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              n);
}

namespace
{

// A folder where writing fails for want of room. Where the test may mount
// (root with CAP_SYS_ADMIN) it is a small tmpfs, mounted in a mount namespace
// of this thread's own, filled all but a few kilobytes; elsewhere the file
// size limit (ulimit -f) stands in, with SIGXFSZ ignored, so that a write past
// it fails with EFBIG. The file `vanha` is put there first.
class TaysiLevy
{
  public:
    TaysiLevy(const QString& kansio, const QByteArray& vanha, const QString& vanhanNimi)
        : kansio_(QFile::encodeName(kansio).toStdString())
    {
        QDir().mkpath(kansio);
        tmpfs_ = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 ::mount("tmpfs", kansio_.c_str(), "tmpfs", 0, "size=80k") == 0;
        QFile f(kansio + "/" + vanhanNimi);
        if (!f.open(QIODevice::WriteOnly) || f.write(vanha) != vanha.size())
            ADD_FAILURE() << "could not write the old file";
        f.close();
        if (tmpfs_) {
            // Full but for a few kilobytes, less than any PDF of ours.
            const std::string taytto = kansio_ + "/taytto";
            const int fd = ::open(taytto.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string pala(4096, 'x');
            off_t koko = 0;
            while (fd >= 0 && ::write(fd, pala.data(), pala.size()) == ssize_t(pala.size()))
                koko += off_t(pala.size());
            if (fd < 0 || ::ftruncate(fd, std::max<off_t>(0, koko - 2 * 4096)) != 0)
                ADD_FAILURE() << "could not fill the tmpfs";
            if (fd >= 0)
                ::close(fd);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &vanhaRaja_);
        rlimit raja = vanhaRaja_;
        raja.rlim_cur = std::min<rlim_t>(4096, vanhaRaja_.rlim_max);
        vanhaKasittelija_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &raja);
    }
    ~TaysiLevy()
    {
        if (tmpfs_) {
            ::umount2(kansio_.c_str(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &vanhaRaja_);
        std::signal(SIGXFSZ, vanhaKasittelija_);
    }
    TaysiLevy(const TaysiLevy&) = delete;
    TaysiLevy& operator=(const TaysiLevy&) = delete;

    bool tmpfs() const { return tmpfs_; }
    // What the system says when a write does not fit.
    QString syy() const
    {
        return QString::fromStdString(std::generic_category().message(tmpfs_ ? ENOSPC : EFBIG));
    }
    // The files the folder held before the print.
    QStringList tiedostot(const QString& vanhanNimi) const
    {
        return tmpfs_ ? QStringList{vanhanNimi, QStringLiteral("taytto")} : QStringList{vanhanNimi};
    }

  private:
    std::string kansio_;
    bool tmpfs_ = false;
    rlimit vanhaRaja_{};
    void (*vanhaKasittelija_)(int) = nullptr;
};

} // namespace

// A print whose writing fails says so, as a save does, and leaves the older
// file as it was and no temporary file.
TEST_F(Printing, APrintThatDoesNotFitOnTheDiskSaysSoAndKeepsTheOlderFile)
{
    QByteArray vanha(30 * 1024, '\0');
    for (int i = 0; i < vanha.size(); ++i)
        vanha[i] = char('a' + i % 26);
    const QString kansio = hakemisto.filePath(QStringLiteral("taysi"));
    pdf = kansio + "/lukkarit.pdf";
    for (const bool kaikki : {false, true}) {
        SCOPED_TRACE(kaikki ? "Print All" : "Print");
        viestit.clear();
        int sivuja = -1;
        QString syy;
        QStringList tiedostot, odotetut;
        {
            TaysiLevy levy(kansio, vanha, QStringLiteral("lukkarit.pdf"));
            RecordProperty("full_disk", levy.tmpfs() ? "tmpfs" : "RLIMIT_FSIZE");
            sivuja = kaikki ? tulostaKaikki({true, true, true, true})
                            : kangas.tulostalukkari(muokattavaApp(), lajiOpettaja, 1);
            syy = levy.syy();
            odotetut = levy.tiedostot(QStringLiteral("lukkarit.pdf"));
            tiedostot =
                QDir(kansio).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            EXPECT_EQ(pdfTavut(), vanha);
        }
        EXPECT_EQ(sivuja, 0);
        EXPECT_EQ(viestit.join('\n').toStdString(), (pdf + ": " + syy).toStdString());
        odotetut.sort();
        EXPECT_EQ(tiedostot, odotetut);
    }
    // With room again the same print goes through.
    viestit.clear();
    EXPECT_EQ(kangas.tulostalukkari(muokattavaApp(), lajiOpettaja, 1), 1);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    EXPECT_TRUE(pdfTavut().startsWith("%PDF-"));
    EXPECT_TRUE(pdfTavut().trimmed().endsWith("%%EOF"));
}
