// One program per user and display: a second start hands the documents it
// was given to the program already running, which opens them as documents
// from the desktop, and ends. The socket lives in a folder only the user can
// reach, and each side checks that the other is the same user before
// anything is handed over; when no safe folder exists, or the running program
// does not answer, the start goes on as a normal one.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <sys/types.h>

class QLocalServer;
class QThread;

// True when polku is a folder (not a symbolic link to one) owned by omistaja
// that no one else may read, write or enter.
bool onYksityinenKansio(const QString& polku, uid_t omistaja);

// The folder of this user's sockets: $XDG_RUNTIME_DIR when it is private,
// else tuntikaari-<uid> in the temporary folder, made with mode 0700. Empty
// when neither is private, and then eiOma, when given, is the latter, which
// someone else made first or left open to others.
QString ajonKansio(QString* eiOma = nullptr);

// The socket of this user's program on this display ($WAYLAND_DISPLAY, else
// $DISPLAY without its screen number, made safe as part of a file name);
// empty when there is no safe folder for it, eiOma as for ajonKansio.
QString ajonNimi(QString* eiOma = nullptr);

// Says on standard error that this program runs on its own, since the folder
// eiOma is not the user's alone.
void kerroYksinAjosta(const QString& eiOma);

// Says on standard error that this program runs on its own, since it could
// not listen under nimi for the reason syy.
void kerroEttaEiKuunnella(const QString& nimi, const QString& syy);

// The message of a start: each absolute path percent-encoded on a line of
// its own, then an empty line.
QByteArray teeSiirtoviesti(const QStringList& polut);
enum class Siirtoviesti { kesken, valmis, virheellinen };
// Reads the message received so far. Only a whole message counts, and one
// longer than siirtoviestinEnimmaiskoko, with bytes after its end, or with a
// path that is not absolute is refused.
Siirtoviesti lueSiirtoviesti(const QByteArray& tavut, QStringList& polut);
inline constexpr qsizetype siirtoviestinEnimmaiskoko = 1 << 20;

// True when the other end of a connected local socket is the user uid.
bool onSamaKayttaja(qintptr pistoke, uid_t uid);

// Hands the documents to a program of this user listening under `nimi` and
// says so on standard error; true when it took them within odotusMs. Paths
// go over as absolute ones.
bool annaAjossaOlevalle(const QString& nimi, const QStringList& dokumentit, int odotusMs = 1000);

// The running program's end of the socket. It listens and answers on a
// thread of its own, so a start that hands documents over has its answer as
// soon as the list has arrived, however long the main thread is busy opening
// documents; the list then comes to the main thread.
class Dokumenttikuuntelija : public QObject
{
    Q_OBJECT
  public:
    explicit Dokumenttikuuntelija(QObject* parent = nullptr);
    ~Dokumenttikuuntelija() override;
    // Listens under `nimi`, replacing a socket left by a program that ended
    // without closing it. False when it could not listen (or nimi is empty),
    // and then syy, when given, says why.
    bool kuuntele(const QString& nimi, QString* syy = nullptr);

  signals:
    // The documents of one message, together; none when a start had none.
    // Emitted on the main thread, after the start has had its answer.
    void dokumentitSaapuivat(const QStringList& polut);

  private:
    void uusiYhteys();
    QThread* saie_ = nullptr;
    QObject* saikeessa_ = nullptr;     // lives in saie_; owns the server
    QLocalServer* palvelin_ = nullptr; // lives in saie_
};
