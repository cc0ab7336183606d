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

// What xdg-mime says opens the type; it reads the desktop's settings and
// answers at once, so it is waited for, briefly.
std::optional<QString> kysyXdgMime(const QString& tyyppi)
{
    if (QFileInfo(ohjelmaAsetus()).fileName() != QLatin1String("xdg-open"))
        return std::nullopt;
    QProcess kysely;
    kysely.start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), tyyppi});
    if (!kysely.waitForFinished(3000)) {
        kysely.kill();
        kysely.waitForFinished(1000);
        return std::nullopt;
    }
    if (kysely.exitStatus() != QProcess::NormalExit || kysely.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(kysely.readAllStandardOutput()).trimmed();
}

// Does the desktop have no program at all for the document's type?
bool eiOhjelmaa(const QString& polku)
{
    const QString tyyppi = QMimeDatabase().mimeTypeForFile(polku).name();
    const std::optional<QString> ohjelma =
        ohjelmanHaku() ? ohjelmanHaku()(tyyppi) : kysyXdgMime(tyyppi);
    return ohjelma && ohjelma->isEmpty();
}

// The busy cursor of a running opener: until it ends, but no longer than
// this, since xdg-open may wait until the viewer it started is closed.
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
void avaaOhjelmalla(const QString& polku)
{
    if (eiOhjelmaa(polku)) {
        kerroEiAvautunut(polku);
        return;
    }
    auto* prosessi = new QProcess;
    ++kesken();
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    auto kursori = std::make_shared<bool>(true);
    auto palautaKursori = [kursori] {
        if (*kursori) {
            *kursori = false;
            QGuiApplication::restoreOverrideCursor();
        }
    };
    QTimer::singleShot(kursorinEnimmaisaikaMs, prosessi, palautaKursori);
    auto valmis = [prosessi, polku, palautaKursori](bool avattu) {
        --kesken();
        palautaKursori();
        prosessi->deleteLater();
        if (!avattu)
            kerroEiAvautunut(polku);
    };
    QObject::connect(prosessi, &QProcess::finished, prosessi,
                     [valmis](int koodi, QProcess::ExitStatus tila) {
                         valmis(tila == QProcess::NormalExit && koodi == 0);
                     });
    QObject::connect(prosessi, &QProcess::errorOccurred, prosessi,
                     [valmis](QProcess::ProcessError virhe) {
                         // Only a failed start has no finished signal after it.
                         if (virhe == QProcess::FailedToStart)
                             valmis(false);
                     });
    prosessi->start(ohjelmaAsetus(), {polku});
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
