// One program per user: a second start hands the documents it was given to
// the program already running, which opens them as documents from the
// desktop, and ends. The socket is the user's own, so no one else can hand
// documents over.
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// The socket name of this user's program.
QString ajonNimi();

// Hands the documents to a program listening under `nimi`; true when one
// took them. Paths go over as absolute ones.
bool annaAjossaOlevalle(const QString& nimi, const QStringList& dokumentit, int odotusMs = 1000);

class Dokumenttikuuntelija : public QObject
{
    Q_OBJECT
  public:
    explicit Dokumenttikuuntelija(QObject* parent = nullptr);
    // Listens under `nimi`, replacing a socket left by a program that ended
    // without closing it. False when it could not listen.
    bool kuuntele(const QString& nimi);

  signals:
    void dokumenttiSaapui(const QString& polku);

  private:
    void uusiYhteys();
    QLocalServer* palvelin_;
};
