#include "app/yksiajo.h"

#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cctype>
#include <cstdio>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A sender that has not finished its message by then is dropped.
constexpr int viestinAikarajaMs = 5000;

QString naytonNimi()
{
    QByteArray naytto = qgetenv("WAYLAND_DISPLAY");
    if (naytto.isEmpty()) {
        // An X display is [host]:number[.screen]; the screens of one number
        // are one display, and ":0" is "unix:0".
        naytto = qgetenv("DISPLAY");
        const qsizetype kaksoispiste = naytto.lastIndexOf(':');
        const qsizetype piste = naytto.indexOf('.', kaksoispiste + 1);
        if (kaksoispiste >= 0 && piste > kaksoispiste)
            naytto.truncate(piste);
        if (naytto.startsWith("unix:"))
            naytto.remove(0, 4);
    }
    // A display name may be a path (Wayland) or hold ':'; only a plain part of
    // a file name goes into the socket's name.
    QString nimi;
    for (char c : naytto.left(64))
        nimi += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')
                    ? QLatin1Char(c)
                    : QLatin1Char('_');
    return nimi;
}

} // namespace

bool onYksityinenKansio(const QString& polku, uid_t omistaja)
{
    struct stat tila;
    if (polku.isEmpty() || ::lstat(QFile::encodeName(polku).constData(), &tila) != 0)
        return false;
    return S_ISDIR(tila.st_mode) && tila.st_uid == omistaja && (tila.st_mode & 077) == 0;
}

QString ajonKansio(QString* eiOma)
{
    const uid_t kayttaja = ::getuid();
    const QString ajonaikainen = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(ajonaikainen) && onYksityinenKansio(ajonaikainen, kayttaja))
        return ajonaikainen;
    // In the shared temporary folder anyone may have made the name first: one
    // that is not ours alone is never used, nor put right.
    const QString oma = QDir::tempPath() + QStringLiteral("/tuntikaari-%1").arg(kayttaja);
    ::mkdir(QFile::encodeName(oma).constData(), 0700);
    if (onYksityinenKansio(oma, kayttaja))
        return oma;
    if (eiOma)
        *eiOma = oma;
    return {};
}

QString ajonNimi(QString* eiOma)
{
    const QString kansio = ajonKansio(eiOma);
    if (kansio.isEmpty())
        return {};
    const QString naytto = naytonNimi();
    return kansio + QStringLiteral("/tuntikaari") +
           (naytto.isEmpty() ? QString() : QStringLiteral("-") + naytto);
}

void kerroYksinAjosta(const QString& eiOma)
{
    std::fprintf(
        stderr, "%s\n",
        taytaTeksti(tk_kielet::yksiajo_ajetaan_yksin(), {QFile::encodeName(eiOma).toStdString()})
            .c_str());
}

QByteArray teeSiirtoviesti(const QStringList& polut)
{
    QByteArray viesti;
    for (const QString& polku : polut)
        viesti += QFileInfo(polku).absoluteFilePath().toUtf8().toPercentEncoding("/") + '\n';
    return viesti + '\n';
}

Siirtoviesti lueSiirtoviesti(const QByteArray& tavut, QStringList& polut)
{
    polut.clear();
    qsizetype alku = 0;
    while (true) {
        const qsizetype loppu = tavut.indexOf('\n', alku);
        if (loppu < 0)
            return tavut.size() > siirtoviestinEnimmaiskoko ? Siirtoviesti::virheellinen
                                                            : Siirtoviesti::kesken;
        if (loppu > siirtoviestinEnimmaiskoko)
            return Siirtoviesti::virheellinen;
        if (loppu == alku)
            break;
        const QByteArray tavutPolku =
            QByteArray::fromPercentEncoding(tavut.mid(alku, loppu - alku));
        const QString polku = QString::fromUtf8(tavutPolku);
        if (!polku.startsWith(QLatin1Char('/')) || tavutPolku.contains('\0'))
            return Siirtoviesti::virheellinen;
        polut << polku;
        alku = loppu + 1;
    }
    if (alku + 1 != tavut.size())
        return Siirtoviesti::virheellinen;
    return Siirtoviesti::valmis;
}

bool onSamaKayttaja(qintptr pistoke, uid_t uid)
{
    ucred tunnus{};
    socklen_t koko = sizeof tunnus;
    return ::getsockopt(int(pistoke), SOL_SOCKET, SO_PEERCRED, &tunnus, &koko) == 0 &&
           koko == sizeof tunnus && tunnus.uid == uid;
}

bool annaAjossaOlevalle(const QString& nimi, const QStringList& dokumentit, int odotusMs)
{
    if (nimi.isEmpty())
        return false;
    QElapsedTimer kello;
    kello.start();
    QLocalSocket pistoke;
    pistoke.connectToServer(nimi);
    if (!pistoke.waitForConnected(odotusMs))
        return false;
    // Whoever listens gets nothing unless it is this same user.
    if (!onSamaKayttaja(pistoke.socketDescriptor(), ::getuid())) {
        pistoke.abort();
        return false;
    }
    pistoke.write(teeSiirtoviesti(dokumentit));
    pistoke.flush();
    // A program that took the documents answers; one that hangs or is not
    // ours leaves this start to go on as a normal one.
    QByteArray vastaus;
    while (!vastaus.contains('\n')) {
        const qint64 jaljella = odotusMs - kello.elapsed();
        if (jaljella <= 0 || !pistoke.waitForReadyRead(int(jaljella))) {
            pistoke.abort();
            return false;
        }
        vastaus += pistoke.readAll();
    }
    pistoke.abort();
    if (vastaus != "ok\n")
        return false;
    std::fprintf(stderr, "%s\n", tk_kielet::yksiajo_dokumentit_annettu().c_str());
    return true;
}

Dokumenttikuuntelija::Dokumenttikuuntelija(QObject* parent) : QObject(parent) {}

Dokumenttikuuntelija::~Dokumenttikuuntelija()
{
    if (!saie_)
        return;
    // The server and its connections go on their own thread, then the thread.
    QMetaObject::invokeMethod(
        saikeessa_, [this] { delete saikeessa_; }, Qt::BlockingQueuedConnection);
    saie_->quit();
    saie_->wait();
    delete saie_;
}

bool Dokumenttikuuntelija::kuuntele(const QString& nimi, QString* syy)
{
    if (nimi.isEmpty())
        return false;
    if (!saie_) {
        saie_ = new QThread;
        saie_->setObjectName(QStringLiteral("tuntikaari-yksiajo"));
        saikeessa_ = new QObject;
        saikeessa_->moveToThread(saie_);
        saie_->start();
        QMetaObject::invokeMethod(
            saikeessa_,
            [this] {
                palvelin_ = new QLocalServer(saikeessa_);
                palvelin_->setSocketOptions(QLocalServer::UserAccessOption);
                connect(palvelin_, &QLocalServer::newConnection, saikeessa_,
                        [this] { uusiYhteys(); });
            },
            Qt::BlockingQueuedConnection);
    }
    bool kuuntelee = false;
    QString virhe;
    QMetaObject::invokeMethod(
        saikeessa_,
        [this, &nimi, &kuuntelee, &virhe] {
            palvelin_->close();
            kuuntelee = palvelin_->listen(nimi);
            if (!kuuntelee) {
                // Nobody of ours answered before we got here, so the socket
                // is a stale one (the folder is the user's own).
                QLocalServer::removeServer(nimi);
                kuuntelee = palvelin_->listen(nimi);
            }
            if (!kuuntelee)
                virhe = palvelin_->errorString();
        },
        Qt::BlockingQueuedConnection);
    if (!kuuntelee && syy) {
        // A folder or file there is never taken away: it is someone's.
        struct stat tila;
        const bool jokinMuu =
            ::lstat(QFile::encodeName(nimi).constData(), &tila) == 0 && !S_ISSOCK(tila.st_mode);
        *syy = jokinMuu ? QString::fromStdString(tk_kielet::yksiajo_nimi_varattu()) : virhe;
    }
    return kuuntelee;
}

void kerroEttaEiKuunnella(const QString& nimi, const QString& syy)
{
    std::fprintf(stderr, "%s\n",
                 taytaTeksti(tk_kielet::yksiajo_ei_kuunnella(),
                             {QFile::encodeName(nimi).toStdString(), syy.toStdString()})
                     .c_str());
}

// On the listening thread.
void Dokumenttikuuntelija::uusiYhteys()
{
    while (QLocalSocket* pistoke = palvelin_->nextPendingConnection()) {
        connect(pistoke, &QLocalSocket::disconnected, pistoke, &QObject::deleteLater);
        if (!onSamaKayttaja(pistoke->socketDescriptor(), ::getuid())) {
            pistoke->abort();
            pistoke->deleteLater();
            continue;
        }
        QTimer::singleShot(viestinAikarajaMs, pistoke, [pistoke] {
            pistoke->abort();
            pistoke->deleteLater();
        });
        auto puskuri = std::make_shared<QByteArray>();
        auto lue = [this, pistoke, puskuri] {
            *puskuri += pistoke->readAll();
            QStringList polut;
            switch (lueSiirtoviesti(*puskuri, polut)) {
            case Siirtoviesti::kesken:
                return;
            case Siirtoviesti::virheellinen:
                pistoke->abort();
                pistoke->deleteLater();
                return;
            case Siirtoviesti::valmis:
                break;
            }
            puskuri->clear();
            // The answer leaves now, before the documents are handed on:
            // opening them may take long or first ask the user something,
            // and the sender waits only a second.
            pistoke->write("ok\n");
            pistoke->flush();
            pistoke->disconnectFromServer();
            QMetaObject::invokeMethod(
                this, [this, polut] { emit dokumentitSaapuivat(polut); }, Qt::QueuedConnection);
        };
        connect(pistoke, &QLocalSocket::readyRead, pistoke, lue);
        if (pistoke->bytesAvailable() > 0)
            lue();
    }
}
