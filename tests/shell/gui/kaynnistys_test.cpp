// Starts the real program offscreen with a project document and leaves it
// through File > Quit.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(StartupTest, ProgramOpensAProjectDocumentAndQuits)
{
    QTemporaryDir asetukset;
    ASSERT_TRUE(asetukset.isValid());
    QProcess ohjelma;
    QProcessEnvironment ymparisto = QProcessEnvironment::systemEnvironment();
    ymparisto.insert("QT_QPA_PLATFORM", "offscreen");
    ymparisto.insert("XDG_CONFIG_HOME", asetukset.path());
    ymparisto.insert("TUNTIKAARI_SMOKE_QUIT", "1");
    ohjelma.setProcessEnvironment(ymparisto);
    ohjelma.start(TK_PROGRAM_PATH, {TK_TEST_DATA_DIR "/example.ljpr"});
    ASSERT_TRUE(ohjelma.waitForStarted(10000));
    // A question left open (a dialog) would keep it running past this.
    ASSERT_TRUE(ohjelma.waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ohjelma.exitCode(), 0);
    const QString tuloste = QString::fromLocal8Bit(ohjelma.readAllStandardOutput());
    EXPECT_TRUE(tuloste.contains("project: example")) << tuloste.toStdString();
    const QString virheet = QString::fromLocal8Bit(ohjelma.readAllStandardError());
    EXPECT_FALSE(virheet.contains("Error")) << virheet.toStdString();
}
