// The language and number format every test asserts unless it sets its own:
// the built-in English texts and the C locale's numbers, whatever locale
// the machine running the tests is set to. A test that sets another
// language goes back with englanniksi().
#pragma once

#include "texts/tekstihaku.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>
#include <system_error>

namespace testikieli
{

inline void englanniksi()
{
    tekstihaku::kaytaKielta("C");
}

// The system's reason for errno `numero` through the call the program makes,
// so in the words of the locale the test runs in.
inline std::string jarjestelmanSyy(int numero)
{
    return std::generic_category().message(numero);
}

// Installed by the test programs' mains before the first test runs.
class Ymparisto : public testing::Environment
{
  public:
    void SetUp() override
    {
        std::setlocale(LC_NUMERIC, "C");
        englanniksi();
    }
};

} // namespace testikieli
