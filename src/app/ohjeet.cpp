#include "app/ohjeet.h"

#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace
{
QString& kansioAsetus()
{
    static QString kansio;
    return kansio;
}

std::function<bool(const QString&)>& avaaja()
{
    static std::function<bool(const QString&)> a;
    return a;
}

int& kesken()
{
    static int n = 0;
    return n;
}

QString& ohjelmaAsetus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    static QString ohjelma = QStringLiteral("xdg-open");
#else
    static QString ohjelma;
#endif
    return ohjelma;
}

OhjelmanHaku& ohjelmanHaku()
{
    static OhjelmanHaku haku;
    return haku;
}

// What xdg-mime says opens the type, asked in the background: on a busy
// desktop the answer can take seconds, and the window must not wait for it.
// vastaus gets the program's name, "" when the desktop has none, or nullopt
// when it cannot tell (no answer within 3 s, a failure, another opener).
void kysyXdgMime(const QString& tyyppi, std::function<void(std::optional<QString>)> vastaus)
{
    if (QFileInfo(ohjelmaAsetus()).fileName() != QLatin1String("xdg-open")) {
        vastaus(std::nullopt);
        return;
    }
    auto* kysely = new QProcess;
    auto vastattu = std::make_shared<bool>(false);
    auto anna = [kysely, vastattu, vastaus](std::optional<QString> ohjelma) {
        if (*vastattu)
            return;
        *vastattu = true;
        kysely->deleteLater();
        vastaus(std::move(ohjelma));
    };
    QObject::connect(
        kysely, &QProcess::finished, kysely, [kysely, anna](int koodi, QProcess::ExitStatus tila) {
            if (tila != QProcess::NormalExit || koodi != 0)
                anna(std::nullopt);
            else
                anna(QString::fromLocal8Bit(kysely->readAllStandardOutput()).trimmed());
        });
    QObject::connect(kysely, &QProcess::errorOccurred, kysely, [anna](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            anna(std::nullopt);
    });
    QTimer::singleShot(3000, kysely, [kysely, anna] {
        kysely->kill();
        anna(std::nullopt);
    });
    kysely->start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), tyyppi});
}

// The busy cursor of a document being opened: until the opener ends, but no
// longer than this, since xdg-open may wait until the viewer it started is
// closed.
constexpr int kursorinEnimmaisaikaMs = 10000;

// The desktop may have nothing to open the document with; then the user
// learns which file it was and where to find it, to open it by hand.
void kerroEiAvautunut(const QString& polku)
{
    const QFileInfo tiedosto(polku);
    dialogit::naytaViesti(teksti(tk_kielet::ohjeet_ei_avautunut()) + tiedosto.fileName() +
                          QStringLiteral("\n") + teksti(tk_kielet::ohjeet_kansiossa()) +
                          QDir::toNativeSeparators(tiedosto.absolutePath()));
}

// Qt's own opener on X11 and Wayland counts a started xdg-open as success,
// so a failure inside it would go unseen: the opener runs here instead and
// its exit status decides. It runs in the background, since it may wait for
// the viewer, and the window must not freeze meanwhile. Not parented: the
// program may quit with it still running, and the viewer stays open then.
void kaynnistaAvaaja(const QString& polku, const std::function<void(bool)>& valmis)
{
    auto* prosessi = new QProcess;
    auto loppu = [prosessi, valmis](bool avattu) {
        prosessi->deleteLater();
        valmis(avattu);
    };
    QObject::connect(prosessi, &QProcess::finished, prosessi,
                     [loppu](int koodi, QProcess::ExitStatus tila) {
                         loppu(tila == QProcess::NormalExit && koodi == 0);
                     });
    QObject::connect(prosessi, &QProcess::errorOccurred, prosessi,
                     [loppu](QProcess::ProcessError virhe) {
                         // Only a failed start has no finished signal after it.
                         if (virhe == QProcess::FailedToStart)
                             loppu(false);
                     });
    prosessi->start(ohjelmaAsetus(), {polku});
}

// The busy cursor shows at once and stays while the desktop is asked which
// program opens the document and while the opener runs; a desktop with no
// program at all for the type is reported without running the opener.
void avaaOhjelmalla(const QString& polku)
{
    ++kesken();
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    auto kursori = std::make_shared<bool>(true);
    auto palautaKursori = [kursori] {
        if (*kursori) {
            *kursori = false;
            QGuiApplication::restoreOverrideCursor();
        }
    };
    auto* kello = new QTimer;
    kello->setSingleShot(true);
    QObject::connect(kello, &QTimer::timeout, kello, palautaKursori);
    kello->start(kursorinEnimmaisaikaMs);
    auto valmis = [polku, palautaKursori, kello](bool avattu) {
        --kesken();
        palautaKursori();
        kello->deleteLater();
        if (!avattu)
            kerroEiAvautunut(polku);
    };
    auto jatka = [polku, valmis](std::optional<QString> ohjelma) {
        if (ohjelma && ohjelma->isEmpty())
            valmis(false);
        else
            kaynnistaAvaaja(polku, valmis);
    };
    const QString tyyppi = QMimeDatabase().mimeTypeForFile(polku).name();
    if (ohjelmanHaku())
        jatka(ohjelmanHaku()(tyyppi));
    else
        kysyXdgMime(tyyppi, jatka);
}

void avaa(const QString& polku)
{
    if (avaaja()) {
        if (!avaaja()(polku))
            kerroEiAvautunut(polku);
    } else if (!ohjelmaAsetus().isEmpty()) {
        avaaOhjelmalla(polku);
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(polku))) {
        kerroEiAvautunut(polku);
    }
}

// One document: the Finnish branch (suomeksi non-empty) reports in Finnish
// and never falls back to the English document.
void avaaDokumentti(const QString& englanniksi, const QString& suomeksi)
{
    const QString kansio = resurssikansio();
    if (kansio.isEmpty() || !QFileInfo(kansio).isDir()) {
        dialogit::naytaViesti(QStringLiteral("The help file is not available. [1]"));
        return;
    }
    const QString paikallinen = QString::fromStdString(tk_kielet::LocalResurssiKansio());
    if (!suomeksi.isEmpty() && paikallinen == QLatin1String("fi.lproj")) {
        const QString alakansio = QDir(kansio).filePath(paikallinen);
        if (!QFileInfo(alakansio).isDir()) {
            dialogit::naytaViesti(QStringLiteral("Tiedosto ei löytynyt. [2]"));
            return;
        }
        const QString polku = QDir(alakansio).filePath(suomeksi);
        if (!QFileInfo::exists(polku)) {
            dialogit::naytaViesti(QStringLiteral("Tiedosto ei löytynyt. [3]"));
            return;
        }
        avaa(polku);
        return;
    }
    const QString polku = QDir(kansio).filePath(englanniksi);
    if (!QFileInfo::exists(polku)) {
        dialogit::naytaViesti(QStringLiteral("The help file is not available. [3]"));
        return;
    }
    avaa(polku);
}
} // namespace

QString etsiResurssikansio(const QString& ohjelmanKansio)
{
    // The build tree keeps share/ beside the program, an installed program
    // one level up (bin/ and share/); the text tables are found the same way.
    const QDir ohjelma(ohjelmanKansio);
    for (const QString& ehdokas :
         {QStringLiteral("share/tuntikaari"), QStringLiteral("../share/tuntikaari")}) {
        const QString kansio = QDir::cleanPath(ohjelma.filePath(ehdokas));
        if (QFileInfo(kansio).isDir())
            return kansio;
    }
    return QStringLiteral(TK_BUILD_SHARE_DIR);
}

QString resurssikansio()
{
    if (!kansioAsetus().isEmpty())
        return kansioAsetus();
    return etsiResurssikansio(QCoreApplication::applicationDirPath());
}

void asetaResurssikansio(const QString& kansio)
{
    kansioAsetus() = kansio;
}

void asetaDokumentinAvaaja(std::function<bool(const QString&)> a)
{
    avaaja() = std::move(a);
}

void asetaAvausOhjelma(const QString& ohjelma)
{
    ohjelmaAsetus() = ohjelma;
}

QString avausOhjelma()
{
    return ohjelmaAsetus();
}

int avauksiaKesken()
{
    return kesken();
}

void asetaOhjelmanHaku(OhjelmanHaku haku)
{
    ohjelmanHaku() = std::move(haku);
}

void avaaOhjeTiedosto()
{
    avaaDokumentti(QStringLiteral("Manual.pdf"), QStringLiteral("Manual_fi.pdf"));
}

void avaaTutorialTiedosto()
{
    avaaDokumentti(QStringLiteral("tutorial.pdf"), QStringLiteral("tutorial_fi.pdf"));
}

void avaaReadMeTiedosto()
{
    avaaDokumentti(QStringLiteral("Read Me.rtf"), QString());
}

void avaaLisenssiTiedosto()
{
    avaaDokumentti(QStringLiteral("License Agreement.txt"), QString());
}
