#include "app/yksiajo.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

#include <unistd.h>

QString ajonNimi()
{
    return QStringLiteral("tuntikaari-%1").arg(getuid());
}

bool annaAjossaOlevalle(const QString& nimi, const QStringList& dokumentit, int odotusMs)
{
    QLocalSocket pistoke;
    pistoke.connectToServer(nimi);
    if (!pistoke.waitForConnected(odotusMs))
        return false;
    QByteArray viesti;
    for (const QString& polku : dokumentit)
        viesti += QFileInfo(polku).absoluteFilePath().toUtf8() + '\n';
    pistoke.write(viesti);
    if (!viesti.isEmpty() && !pistoke.waitForBytesWritten(odotusMs))
        return false;
    pistoke.disconnectFromServer();
    if (pistoke.state() != QLocalSocket::UnconnectedState)
        pistoke.waitForDisconnected(odotusMs);
    return true;
}

Dokumenttikuuntelija::Dokumenttikuuntelija(QObject* parent)
    : QObject(parent), palvelin_(new QLocalServer(this))
{
    palvelin_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(palvelin_, &QLocalServer::newConnection, this, &Dokumenttikuuntelija::uusiYhteys);
}

bool Dokumenttikuuntelija::kuuntele(const QString& nimi)
{
    if (palvelin_->listen(nimi))
        return true;
    // Nobody answered before we got here, so the socket is a stale one.
    QLocalServer::removeServer(nimi);
    return palvelin_->listen(nimi);
}

void Dokumenttikuuntelija::uusiYhteys()
{
    while (QLocalSocket* pistoke = palvelin_->nextPendingConnection()) {
        auto puskuri = std::make_shared<QByteArray>();
        auto valmis = [this, pistoke, puskuri] {
            *puskuri += pistoke->readAll();
            // Only whole lines count: a sender that broke off mid-path
            // hands over nothing half.
            const QList<QByteArray> rivit = puskuri->split('\n');
            puskuri->clear();
            for (qsizetype i = 0; i + 1 < rivit.size(); ++i)
                if (!rivit[i].isEmpty())
                    emit dokumenttiSaapui(QString::fromUtf8(rivit[i]));
            pistoke->deleteLater();
        };
        connect(pistoke, &QLocalSocket::readyRead, pistoke,
                [pistoke, puskuri] { *puskuri += pistoke->readAll(); });
        if (pistoke->state() == QLocalSocket::UnconnectedState)
            valmis();
        else
            connect(pistoke, &QLocalSocket::disconnected, this, valmis);
    }
}
