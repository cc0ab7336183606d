// One program per user: a second start hands its documents over.
#include "app/yksiajo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(YksiAjo, ASecondStartHandsItsDocumentsToTheRunningOne)
{
    const QString nimi = QStringLiteral("tuntikaari-testi-%1").arg(getpid());
    EXPECT_FALSE(annaAjossaOlevalle(nimi, {QStringLiteral("a.ljpr")}, 200)); // nobody listens

    Dokumenttikuuntelija kuuntelija;
    ASSERT_TRUE(kuuntelija.kuuntele(nimi));
    QStringList saadut;
    QObject::connect(&kuuntelija, &Dokumenttikuuntelija::dokumenttiSaapui,
                     [&](const QString& p) { saadut << p; });
    ASSERT_TRUE(annaAjossaOlevalle(
        nimi, {QStringLiteral("koulu.ljpr"), QStringLiteral("/tmp/nimi jossa väli.ljlj")}));
    QElapsedTimer kello;
    kello.start();
    while (saadut.size() < 2 && kello.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Relative paths arrive as absolute ones: the running program has a
    // folder of its own.
    EXPECT_EQ(saadut, (QStringList{QDir::current().absoluteFilePath(QStringLiteral("koulu.ljpr")),
                                   QStringLiteral("/tmp/nimi jossa väli.ljlj")}));

    // A start with no documents only brings the running one forward.
    EXPECT_TRUE(annaAjossaOlevalle(nimi, {}));
}
