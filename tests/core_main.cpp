// Entry point of the logic's test programs: English texts and C numbers,
// whatever the locale of the machine.
#include "tests/support/testikieli.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new testikieli::Ymparisto);
    return RUN_ALL_TESTS();
}
