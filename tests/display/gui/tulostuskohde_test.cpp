#include "display/gui/lukkarinaytto.h"
#include "tests/support/testikieli.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"
#include "tulostusapu.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace naytto_testi;

using Printing = Tulostus;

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
         testikieli::jarjestelmanSyy(EACCES)},
        {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
         testikieli::jarjestelmanSyy(EISDIR)},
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

// A folder where writing fails for want of room, with room for `vara` bytes
// at most. Where the test may mount (root with CAP_SYS_ADMIN) it is a small
// tmpfs, mounted in a mount namespace of this thread's own and filled but for
// `vara` rounded down to its pages; elsewhere the file size limit (ulimit -f)
// of `vara` stands in, with SIGXFSZ ignored, so that a write past it fails
// with EFBIG. The file `vanha` is put there first.
class TaysiLevy
{
  public:
    TaysiLevy(const QString& kansio, const QByteArray& vanha, const QString& vanhanNimi,
              qint64 vara)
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
            const std::string taytto = kansio_ + "/taytto";
            const int fd = ::open(taytto.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string pala(4096, 'x');
            off_t koko = 0;
            while (fd >= 0 && ::write(fd, pala.data(), pala.size()) == ssize_t(pala.size()))
                koko += off_t(pala.size());
            const off_t vapaaksi = off_t(vara) / 4096 * 4096;
            if (fd < 0 || ::ftruncate(fd, std::max<off_t>(0, koko - vapaaksi)) != 0)
                ADD_FAILURE() << "could not fill the tmpfs";
            if (fd >= 0)
                ::close(fd);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &vanhaRaja_);
        rlimit raja = vanhaRaja_;
        raja.rlim_cur = std::min<rlim_t>(rlim_t(vara), vanhaRaja_.rlim_max);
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
// file as it was and no temporary file. The disk has room for half the print,
// measured first with the fonts of this machine, so the print fails part way
// whatever those fonts make of it.
TEST_F(Printing, APrintThatDoesNotFitOnTheDiskSaysSoAndKeepsTheOlderFile)
{
    QByteArray vanha(30 * 1024, '\0');
    for (int i = 0; i < vanha.size(); ++i)
        vanha[i] = char('a' + i % 26);
    const QString kansio = hakemisto.filePath(QStringLiteral("taysi"));
    for (const bool kaikki : {false, true}) {
        SCOPED_TRACE(kaikki ? "Print All" : "Print");
        const auto tulosta = [&] {
            return kaikki ? tulostaKaikki({true, true, true, true})
                          : kangas.tulostalukkari(muokattavaApp(), lajiOpettaja, 1);
        };
        pdf = hakemisto.filePath(QStringLiteral("mitta.pdf"));
        ASSERT_GT(tulosta(), 0);
        const qint64 koko = QFileInfo(pdf).size();
        ASSERT_GT(koko, 0);
        RecordProperty(kaikki ? "pdf_bytes_print_all" : "pdf_bytes_print", int(koko));
        pdf = kansio + "/lukkarit.pdf";
        viestit.clear();
        int sivuja = -1;
        QString syy;
        QStringList tiedostot, odotetut;
        {
            TaysiLevy levy(kansio, vanha, QStringLiteral("lukkarit.pdf"), koko / 2);
            RecordProperty("full_disk", levy.tmpfs() ? "tmpfs" : "RLIMIT_FSIZE");
            sivuja = tulosta();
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

// Without /proc the pipe the PDF goes through has no path Qt could open: the
// print says so with the file's name and the reason, and the older file
// stays.
TEST_F(Printing, WithoutProcThePrintNamesTheFileAndTheReason)
{
    {
        QFile vanha(pdf);
        ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
        vanha.write("an older print");
    }
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "/proc cannot be hidden here (this needs CAP_SYS_ADMIN)";
    const int sivuja = kangas.tulostalukkari(muokattavaApp(), lajiOpettaja, 1);
    ::umount2("/proc", MNT_DETACH);
    EXPECT_EQ(sivuja, 0);
    const QString odotettu = pdf + QStringLiteral(": ") +
                             QString::fromStdString(taytaTeksti(
                                 tk_kielet::tulostus_putki_puuttuu(),
                                 {"/proc/self/fd/N", testikieli::jarjestelmanSyy(ENOENT)}));
    EXPECT_EQ(
        viestit.join('\n')
            .replace(QRegularExpression("/proc/self/fd/[0-9]+"), QStringLiteral("/proc/self/fd/N"))
            .toStdString(),
        odotettu.toStdString());
    EXPECT_EQ(pdfTavut(), QByteArray("an older print"));
    EXPECT_EQ(kansionTiedostot(), QStringList{"lukkarit.pdf"});
}

// File > Print as a planner uses it: in the print dialog "Print to File
// (PDF)" with a pipe as the file. Qt's dialog would open the pipe itself on
// Print and wait there for good; the file layer refuses it first, the dialog
// stays open with the reason told, and a file chosen next prints.
TEST_F(Printing, APipeChosenInThePrintDialogIsRefusedThereAndAnotherFilePrints)
{
    tulostus::asetaTulostinKoukku({});
    muokattavaApp().sivuasetukset = "tkpage1;w=210;h=297;o=0;m=20,20,20,20";
    const QString putki = hakemisto.filePath(QStringLiteral("putki.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(putki), 0600), 0);
    lukkarinaytto ikkuna;
    ikkuna.show();
    ikkuna.PopupHaku0()->setCurrentIndex(0);
    ikkuna.PopupHaku1()->setCurrentIndex(0);

    // Qt's own questions (whether to overwrite the pipe, once it got through)
    // are answered No.
    QStringList qtKysyi;
    QTimer vastaaja;
    QObject::connect(&vastaaja, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            qtKysyi << m->text();
            QTest::keyClick(m, Qt::Key_Escape);
        }
    });
    vastaaja.start(20);

    bool odotti = false, jaiAuki = false;
    QStringList viestitPutkesta;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* kirjoittimet = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* tiedosto = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* painikkeet = d->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(kirjoittimet && tiedosto && painikkeet);
        // The PDF file is the last of the printers.
        kirjoittimet->setFocus();
        QTest::keyClick(kirjoittimet, Qt::Key_End);
        ASSERT_TRUE(tiedosto->isEnabled());
        const auto valitseJaTulosta = [&](const QString& polku) {
            tiedosto->setFocus();
            QTest::keyClick(tiedosto, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(tiedosto, polku);
            if (QWidget* ehdotukset = QApplication::activePopupWidget())
                QTest::keyClick(ehdotukset, Qt::Key_Escape);
            QTest::mouseClick(painikkeet->button(QDialogButtonBox::Ok), Qt::LeftButton);
        };
        {
            Vahti vahti(putki, std::chrono::seconds(5));
            valitseJaTulosta(putki);
            odotti = vahti.laukesi();
        }
        jaiAuki = d->isVisible();
        viestitPutkesta = viestit;
        viestit.clear();
        valitseJaTulosta(pdf);
    });
    EXPECT_TRUE(ikkuna.kasitteleKomento(QStringLiteral("FilePrint")));
    EXPECT_FALSE(odotti) << "the print dialog waited on the pipe";
    EXPECT_TRUE(jaiAuki);
    EXPECT_EQ(viestitPutkesta.join('\n').toStdString(),
              (putki + ": ").toStdString() + tk_kielet::dialogiteksti_ei_tavallinen_tiedosto());
    EXPECT_TRUE(qtKysyi.isEmpty()) << qtKysyi.join('\n').toStdString();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    EXPECT_TRUE(pdfTavut().startsWith("%PDF-"));
    EXPECT_EQ(kansionTiedostot(), (QStringList{"lukkarit.pdf", "putki.pdf"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
