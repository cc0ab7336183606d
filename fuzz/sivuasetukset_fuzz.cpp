// The page-setup text kept in the preferences: a text that reads gives a
// setup whose own text reads back to the same setup and the same text.
#include "shell/sivuasetukset.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString teksti =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto asettelu = lueSivuasetukset(teksti);
    if (!asettelu)
        return 0;
    TK_VAADI(asettelu->isValid());
    const QString kirjoitettu = sivuasetusTeksti(*asettelu);
    const auto uudelleen = lueSivuasetukset(kirjoitettu);
    TK_VAADI(uudelleen.has_value());
    const QString toinen = sivuasetusTeksti(*uudelleen);
    TK_VAADI(toinen == kirjoitettu);
    TK_VAADI(lueSivuasetukset(toinen).has_value());
    return 0;
}
