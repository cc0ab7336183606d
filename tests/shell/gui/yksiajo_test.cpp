// One program per user: a second start hands its documents over, to this
// same user's program only.
#include "app/yksiajo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr uid_t toinenKayttaja = 65534;

// Runs the events of this thread until the future is ready: the listener
// answers from this thread's event loop.
template <typename T> T odotaKasitellen(std::future<T>& tulos)
{
    while (tulos.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return tulos.get();
}

sockaddr_un osoite(const QString& polku)
{
    sockaddr_un o{};
    o.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(polku);
    std::memcpy(o.sun_path, p.constData(), std::min<size_t>(p.size(), sizeof o.sun_path - 1));
    return o;
}

// The exit code of a child that talks to the other side as another user: 0
// when the other side hung up without a word, 4 when it answered.
int lopetusKoodi(int pistoke)
{
    const timeval raja{30, 0};
    ::setsockopt(pistoke, SOL_SOCKET, SO_RCVTIMEO, &raja, sizeof raja);
    char tavu;
    const ssize_t n = ::read(pistoke, &tavu, 1);
    return n > 0 ? 4 : (n == 0 || errno == ECONNRESET) ? 0 : 6;
}

// Environment of the program under test: its own folders, offscreen, and
// English, the language of the messages the tests read.
QProcessEnvironment ohjelmanYmparisto(const QString& juuri)
{
    QProcessEnvironment y = QProcessEnvironment::systemEnvironment();
    y.insert("LC_ALL", "C.UTF-8");
    y.insert("QT_QPA_PLATFORM", "offscreen");
    y.insert("XDG_CONFIG_HOME", juuri + "/config");
    y.insert("TMPDIR", juuri + "/tmp");
    y.insert("TUNTIKAARI_SMOKE_QUIT", "1");
    y.remove("WAYLAND_DISPLAY");
    y.insert("DISPLAY", ":97");
    return y;
}

// Starts the real program with the example project and waits for it to end;
// what it said on standard error into virheetUlos.
void odotaAvaavanItse(const QProcessEnvironment& ymparisto, const char* kuvaus,
                      QString* virheetUlos = nullptr)
{
    QProcess ohjelma;
    ohjelma.setProcessEnvironment(ymparisto);
    ohjelma.start(TK_PROGRAM_PATH, {TK_TEST_DATA_DIR "/example.ljpr"});
    ASSERT_TRUE(ohjelma.waitForStarted(10000)) << kuvaus;
    ASSERT_TRUE(ohjelma.waitForFinished(60000)) << kuvaus << ": the program did not quit";
    EXPECT_EQ(ohjelma.exitCode(), 0) << kuvaus;
    const QString tuloste = QString::fromLocal8Bit(ohjelma.readAllStandardOutput());
    EXPECT_TRUE(tuloste.contains("project: example")) << kuvaus << ": " << tuloste.toStdString();
    const QString virheet = QString::fromLocal8Bit(ohjelma.readAllStandardError());
    EXPECT_FALSE(virheet.contains("already running")) << kuvaus << ": " << virheet.toStdString();
    if (virheetUlos)
        *virheetUlos = virheet;
}

TEST(SingleInstance, ASecondStartHandsItsDocumentsToTheRunningOne)
{
    const QString nimi = QStringLiteral("tuntikaari-testi-%1").arg(getpid());
    EXPECT_FALSE(annaAjossaOlevalle(nimi, {QStringLiteral("a.ljpr")}, 200)); // nobody listens

    Dokumenttikuuntelija kuuntelija;
    ASSERT_TRUE(kuuntelija.kuuntele(nimi));
    QStringList saadut;
    QList<QStringList> viestit;
    QObject::connect(&kuuntelija, &Dokumenttikuuntelija::dokumentitSaapuivat,
                     [&](const QStringList& p) {
                         saadut << p;
                         viestit << p;
                     });
    std::future<bool> annettu = std::async(std::launch::async, [&] {
        return annaAjossaOlevalle(
            nimi, {QStringLiteral("koulu.ljpr"), QStringLiteral("/tmp/nimi jossa väli\n%.ljlj")});
    });
    ASSERT_TRUE(odotaKasitellen(annettu));
    // Waits for the queued documents; the bound only ends a broken run.
    QElapsedTimer kello;
    kello.start();
    while (saadut.size() < 2 && kello.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Relative paths arrive as absolute ones: the running program has a
    // folder of its own.
    EXPECT_EQ(saadut, (QStringList{QDir::current().absoluteFilePath(QStringLiteral("koulu.ljpr")),
                                   QStringLiteral("/tmp/nimi jossa väli\n%.ljlj")}));

    EXPECT_EQ(viestit.size(), 1); // one message, delivered whole

    // A start with no documents is told too: it brings the running one forward.
    std::future<bool> tyhja =
        std::async(std::launch::async, [&] { return annaAjossaOlevalle(nimi, {}); });
    EXPECT_TRUE(odotaKasitellen(tyhja));
    kello.restart();
    while (viestit.size() < 2 && kello.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(viestit.size(), 2);
    EXPECT_TRUE(viestit[1].isEmpty());
}

TEST(SingleInstance, AProgramThatDoesNotAnswerTakesNothing)
{
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QString nimi = kansio.path() + "/s";
    // Listens, but never accepts: the connection stands, no answer comes.
    const int kuuntelija = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un o = osoite(nimi);
    ASSERT_EQ(::bind(kuuntelija, reinterpret_cast<const sockaddr*>(&o), sizeof o), 0);
    ASSERT_EQ(::listen(kuuntelija, 4), 0);
    EXPECT_FALSE(annaAjossaOlevalle(nimi, {QStringLiteral("/tmp/a.ljpr")}));
    ::close(kuuntelija);
}

TEST(SingleInstance, TheSocketIsThisUsersOwnOnThisDisplay)
{
    QTemporaryDir juuri;
    ASSERT_TRUE(juuri.isValid());
    const QString hyva = juuri.path() + "/runtime";
    ASSERT_EQ(::mkdir(QFile::encodeName(hyva).constData(), 0700), 0);
    struct Tapaus {
        const char* nimi;
        mode_t tila;
        uid_t omistaja;
        bool linkki;
        bool yksityinen;
    };
    const Tapaus tapaukset[] = {
        {"own, 0700", 0700, ::getuid(), false, true},
        {"others may enter", 0711, ::getuid(), false, false},
        {"others may write", 0777, ::getuid(), false, false},
        {"another user's", 0700, toinenKayttaja, false, false},
        {"a link to a private folder", 0700, ::getuid(), true, false},
    };
    int n = 0;
    for (const Tapaus& t : tapaukset) {
        const QString polku = juuri.path() + QStringLiteral("/k%1").arg(n++);
        if (t.linkki) {
            ASSERT_EQ(::symlink(QFile::encodeName(hyva).constData(),
                                QFile::encodeName(polku).constData()),
                      0);
        } else {
            ASSERT_EQ(::mkdir(QFile::encodeName(polku).constData(), 0700), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(polku).constData(), t.tila), 0);
            if (t.omistaja != ::getuid() &&
                ::chown(QFile::encodeName(polku).constData(), t.omistaja, t.omistaja) != 0)
                continue; // only root can give a folder away
        }
        EXPECT_EQ(onYksityinenKansio(polku, ::getuid()), t.yksityinen) << t.nimi;
    }
    EXPECT_FALSE(onYksityinenKansio(juuri.path() + "/missing", ::getuid()));

    // The runtime folder when it is private; else a folder of our own in the
    // temporary folder, made private; else none at all.
    const QByteArray vanhaRuntime = qgetenv("XDG_RUNTIME_DIR"), vanhaTmp = qgetenv("TMPDIR");
    const QByteArray vanhaWayland = qgetenv("WAYLAND_DISPLAY"), vanhaDisplay = qgetenv("DISPLAY");
    qputenv("TMPDIR", QFile::encodeName(juuri.path() + "/tmp"));
    ASSERT_TRUE(QDir().mkpath(juuri.path() + "/tmp"));
    const QString oma = juuri.path() + QStringLiteral("/tmp/tuntikaari-%1").arg(::getuid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(hyva));
    EXPECT_EQ(ajonKansio(), hyva);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(juuri.path() + "/k1"));
    EXPECT_EQ(ajonKansio(), oma);
    EXPECT_TRUE(onYksityinenKansio(oma, ::getuid()));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ajonKansio(), oma);
    ASSERT_EQ(::chmod(QFile::encodeName(oma).constData(), 0755), 0);
    EXPECT_EQ(ajonKansio(), QString()); // not put right: someone may be inside already
    EXPECT_EQ(ajonNimi(), QString());

    // Two displays of one user keep to their own programs.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(hyva));
    const struct {
        const char* wayland;
        const char* x;
        const char* nimi;
    } naytot[] = {
        {"wayland-1", ":0", "/tuntikaari-wayland-1"},
        {"", ":0", "/tuntikaari-_0"},
        // One display, whatever screen or spelling: one program.
        {"", ":54", "/tuntikaari-_54"},
        {"", ":54.0", "/tuntikaari-_54"},
        {"", ":54.1", "/tuntikaari-_54"},
        {"", "unix:54.0", "/tuntikaari-_54"},
        {"", "host.example:1.0", "/tuntikaari-host.example_1"},
        {"/run/x/../wayland-0", "", "/tuntikaari-_run_x_.._wayland-0"},
        {"", "", "/tuntikaari"},
    };
    for (const auto& t : naytot) {
        qputenv("WAYLAND_DISPLAY", t.wayland);
        qputenv("DISPLAY", t.x);
        EXPECT_EQ(ajonNimi(), hyva + t.nimi) << t.nimi;
    }
    const auto palauta = [](const char* muuttuja, const QByteArray& arvo) {
        if (arvo.isNull())
            qunsetenv(muuttuja);
        else
            qputenv(muuttuja, arvo);
    };
    palauta("XDG_RUNTIME_DIR", vanhaRuntime);
    palauta("TMPDIR", vanhaTmp);
    palauta("WAYLAND_DISPLAY", vanhaWayland);
    palauta("DISPLAY", vanhaDisplay);
}

// With no XDG_RUNTIME_DIR, the folder in a shared temporary folder may have
// been made first by someone else: the program runs on its own and says so
// once, naming the folder.
TEST(SingleInstance, AFolderSomeoneElseMadeFirstIsToldOnceAndTheProgramRunsAlone)
{
    QTemporaryDir juuri;
    ASSERT_TRUE(juuri.isValid());
    for (const char* k : {"/config", "/tmp"})
        ASSERT_TRUE(QDir().mkpath(juuri.path() + k));
    QProcessEnvironment ymparisto = ohjelmanYmparisto(juuri.path());
    ymparisto.remove("XDG_RUNTIME_DIR");
    const QString oma = juuri.path() + QStringLiteral("/tmp/tuntikaari-%1").arg(::getuid());
    const QByteArray omaNimi = QFile::encodeName(oma);
    ASSERT_EQ(::mkdir(omaNimi.constData(), 0700), 0);
    // Root gives it to another user; anyone else leaves it open to all,
    // which the program takes the same way.
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(omaNimi.constData(), toinenKayttaja, toinenKayttaja), 0);
    else
        ASSERT_EQ(::chmod(omaNimi.constData(), 0755), 0);

    QString virheet;
    odotaAvaavanItse(ymparisto, "folder made first by someone else", &virheet);
    const QString viesti = QStringLiteral("Tuntikaari runs on its own: %1 is not a folder of this "
                                          "user's alone")
                               .arg(oma);
    EXPECT_EQ(virheet.count(viesti), 1) << virheet.toStdString();
    EXPECT_TRUE(QDir(oma).isEmpty());

    // A folder of its own says nothing of the kind.
    QTemporaryDir toinen;
    ASSERT_TRUE(toinen.isValid());
    for (const char* k : {"/config", "/tmp"})
        ASSERT_TRUE(QDir().mkpath(toinen.path() + k));
    QProcessEnvironment hyva = ohjelmanYmparisto(toinen.path());
    hyva.remove("XDG_RUNTIME_DIR");
    odotaAvaavanItse(hyva, "a folder of its own", &virheet);
    EXPECT_FALSE(virheet.contains("runs on its own")) << virheet.toStdString();
}

// A folder where the socket goes is never taken away: the program runs on
// its own and says so once, naming it and why.
TEST(SingleInstance, AFolderAtTheSocketsNameIsToldOnceAndTheProgramRunsAlone)
{
    QTemporaryDir juuri;
    ASSERT_TRUE(juuri.isValid());
    for (const char* k : {"/config", "/tmp", "/runtime"})
        ASSERT_TRUE(QDir().mkpath(juuri.path() + k));
    const QString runtime = juuri.path() + "/runtime";
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    const QString pistoke = runtime + "/tuntikaari-_97";
    ASSERT_TRUE(QDir().mkpath(pistoke + "/inside"));
    QProcessEnvironment ymparisto = ohjelmanYmparisto(juuri.path());
    ymparisto.insert("XDG_RUNTIME_DIR", runtime);

    QString virheet;
    odotaAvaavanItse(ymparisto, "a folder at the socket's name", &virheet);
    const QString viesti = QStringLiteral("Tuntikaari runs on its own: it cannot listen at %1 (a "
                                          "folder or file that is not its socket stands there)")
                               .arg(pistoke);
    EXPECT_EQ(virheet.count(viesti), 1) << virheet.toStdString();
    EXPECT_TRUE(QFileInfo(pistoke + "/inside").isDir());
}

TEST(SingleInstance, ReadsOnlyWholeMessagesOfAbsolutePaths)
{
    struct Tapaus {
        const char* nimi;
        QByteArray tavut;
        Siirtoviesti tulos;
        QStringList polut;
    };
    const Tapaus tapaukset[] = {
        {"two paths",
         "/a/b.ljpr\n/c%20d%0A.ljlj\n\n",
         Siirtoviesti::valmis,
         {"/a/b.ljpr", "/c d\n.ljlj"}},
        {"no paths", "\n", Siirtoviesti::valmis, {}},
        {"nothing yet", "", Siirtoviesti::kesken, {}},
        {"broken off in a path", "/a/b.lj", Siirtoviesti::kesken, {}},
        {"end line not yet there", "/a/b.ljpr\n", Siirtoviesti::kesken, {}},
        {"relative path", "a.ljpr\n\n", Siirtoviesti::virheellinen, {}},
        {"NUL in a path", "/a%00b\n\n", Siirtoviesti::virheellinen, {}},
        {"bytes after the end", "/a\n\nx", Siirtoviesti::virheellinen, {}},
        {"too long",
         QByteArray(siirtoviestinEnimmaiskoko + 1, '/'),
         Siirtoviesti::virheellinen,
         {}},
    };
    for (const Tapaus& t : tapaukset) {
        QStringList polut;
        EXPECT_EQ(lueSiirtoviesti(t.tavut, polut), t.tulos) << t.nimi;
        if (t.tulos == Siirtoviesti::valmis) {
            EXPECT_EQ(polut, t.polut) << t.nimi;
        }
    }
    const QStringList polut = {"/x/ä ö%.ljpr", "/y/\n\r\t.ljlj"};
    QStringList luetut;
    ASSERT_EQ(lueSiirtoviesti(teeSiirtoviesti(polut), luetut), Siirtoviesti::valmis);
    EXPECT_EQ(luetut, polut);
}

// Needs root: processes of another user are made by setting a child's uid.
class AnotherUser : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to act as another user";
        ASSERT_TRUE(juuri.isValid());
        for (const char* k : {"/config", "/tmp", "/runtime"})
            ASSERT_TRUE(QDir().mkpath(juuri.path() + k));
        ASSERT_EQ(::chmod(QFile::encodeName(juuri.path() + "/runtime").constData(), 0700), 0);
    }
    QTemporaryDir juuri;
};

TEST_F(AnotherUser, AListenerOfAnotherUserGetsNothingAndTheProgramOpensItsDocument)
{
    QProcessEnvironment ymparisto = ohjelmanYmparisto(juuri.path());
    ymparisto.insert("XDG_RUNTIME_DIR", juuri.path() + "/runtime");
    const QString pistokePolku = juuri.path() + "/runtime/tuntikaari-_97";
    const sockaddr_un o = osoite(pistokePolku);
    int putki[2];
    ASSERT_EQ(::pipe(putki), 0);
    const pid_t lapsi = ::fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        // Bound where the program looks, listening as another user: the
        // socket's credentials are those of listen().
        ::close(putki[0]);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(s, reinterpret_cast<const sockaddr*>(&o), sizeof o) != 0 ||
            ::setgid(toinenKayttaja) != 0 || ::setuid(toinenKayttaja) != 0 || ::listen(s, 4) != 0)
            ::_exit(2);
        if (::write(putki[1], "L", 1) != 1)
            ::_exit(5);
        const timeval raja{30, 0};
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &raja, sizeof raja);
        const int yhteys = ::accept(s, nullptr, nullptr);
        if (yhteys < 0)
            ::_exit(3);
        ::_exit(lopetusKoodi(yhteys)); // the program hung up without a word
    }
    ::close(putki[1]);
    char valmis = 0;
    ASSERT_EQ(::read(putki[0], &valmis, 1), 1);
    ::close(putki[0]);
    odotaAvaavanItse(ymparisto, "another user listening");
    int tila = 0;
    ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
    EXPECT_TRUE(WIFEXITED(tila)) << "ended by signal " << WTERMSIG(tila);
    EXPECT_EQ(WEXITSTATUS(tila), 0) << "the listener of another user received something";
}

TEST_F(AnotherUser, AFolderThatIsNotTheUsersAloneIsNotUsed)
{
    // The runtime folder is another user's, and the fallback in the temporary
    // folder is open to all: no socket at all, a normal start.
    QProcessEnvironment ymparisto = ohjelmanYmparisto(juuri.path());
    const QString runtime = juuri.path() + "/runtime";
    ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), toinenKayttaja, toinenKayttaja), 0);
    ymparisto.insert("XDG_RUNTIME_DIR", runtime);
    const QString oma = juuri.path() + QStringLiteral("/tmp/tuntikaari-%1").arg(::getuid());
    ASSERT_EQ(::mkdir(QFile::encodeName(oma).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(oma).constData(), 0777), 0);
    odotaAvaavanItse(ymparisto, "unsafe folders");
    EXPECT_TRUE(QDir(runtime).isEmpty());
    EXPECT_TRUE(QDir(oma).isEmpty());
}

TEST_F(AnotherUser, TheListenerTakesNothingFromAnotherUser)
{
    // A folder others may reach, so that the other user's start gets as far
    // as the listener's own check.
    ASSERT_EQ(::chmod(QFile::encodeName(juuri.path()).constData(), 0755), 0);
    const QString nimi = juuri.path() + "/tmp/s";
    ASSERT_EQ(::chmod(QFile::encodeName(juuri.path() + "/tmp").constData(), 0777), 0);
    Dokumenttikuuntelija kuuntelija;
    ASSERT_TRUE(kuuntelija.kuuntele(nimi));
    ASSERT_EQ(::chmod(QFile::encodeName(nimi).constData(), 0777), 0);
    QStringList saadut;
    QObject::connect(&kuuntelija, &Dokumenttikuuntelija::dokumentitSaapuivat,
                     [&](const QStringList& p) { saadut << p; });
    const sockaddr_un o = osoite(nimi);
    const pid_t lapsi = ::fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgid(toinenKayttaja) != 0 || ::setuid(toinenKayttaja) != 0 ||
            ::connect(s, reinterpret_cast<const sockaddr*>(&o), sizeof o) != 0)
            ::_exit(2);
        // The listener may have hung up before this is sent.
        const char viesti[] = "/tmp/stolen.ljpr\n\n";
        if (::send(s, viesti, sizeof viesti - 1, MSG_NOSIGNAL) < 0 && errno != EPIPE)
            ::_exit(5);
        ::_exit(lopetusKoodi(s)); // hung up on, no answer
    }
    int tila = 0;
    while (::waitpid(lapsi, &tila, WNOHANG) == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WIFEXITED(tila)) << "ended by signal " << WTERMSIG(tila);
    EXPECT_EQ(WEXITSTATUS(tila), 0);
    EXPECT_TRUE(saadut.isEmpty()) << saadut.join(' ').toStdString();
}

} // namespace
