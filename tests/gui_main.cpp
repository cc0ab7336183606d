// Entry point of the GUI test programs: one QApplication for all tests,
// always offscreen so the tests never need a display, with English texts
// and C numbers, in Qt's controls too, whatever the locale of the machine.
#include "tests/support/testikieli.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // QApplication took the machine's locale; the tests assert English.
    QLocale::setDefault(QLocale::c());
    testing::AddGlobalTestEnvironment(new testikieli::Ymparisto);
    return RUN_ALL_TESTS();
}
