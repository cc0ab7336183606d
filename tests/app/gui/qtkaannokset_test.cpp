// Qt's own words (standard buttons here) follow the program's language.
#include "app/qtkaannokset.h"
#include "tests/support/testikieli.h"
#include "texts/tekstihaku.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(QtTranslationsTest, StandardButtonsSpeakTheProgramsLanguage)
{
    const QString kansio = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(kansio + QStringLiteral("/qtbase_fi.qm")))
        GTEST_SKIP() << "Qt's Finnish translations are not installed in " << kansio.toStdString()
                     << " (Debian: qt6-translations-l10n)";
    const struct {
        const char* kieli;
        bool loytyy;
        const char* peruuta;
        const char* sulje;
    } tapaukset[] = {
        {"fi_FI.UTF-8", true, "Peru", "Sulje"},
        // Back to English: the Finnish one is taken away, not left behind.
        {"C", false, "Cancel", "Close"},
        {"fi", true, "Peru", "Sulje"},
        // A language Qt has no words for leaves them English.
        {"xx", false, "Cancel", "Close"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kieli);
        tekstihaku::kaytaKielta(t.kieli);
        EXPECT_EQ(asennaQtKaannokset(), t.loytyy);
        QDialogButtonBox painikkeet(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
        EXPECT_EQ(painikkeet.button(QDialogButtonBox::Cancel)->text().remove('&'),
                  QString::fromUtf8(t.peruuta));
        EXPECT_EQ(painikkeet.button(QDialogButtonBox::Close)->text().remove('&'),
                  QString::fromUtf8(t.sulje));
    }
    testikieli::englanniksi();
    asennaQtKaannokset();
}
