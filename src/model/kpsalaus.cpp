#include "model/kpsalaus.h"

#include "model/base64.h"

#include <memory>

namespace
{
std::unique_ptr<Base64> b64;
}

void KPSalaus::rakennab64taulu()
{
    b64 = std::make_unique<Base64>();
}

std::string KPSalaus::KPSkoodaaTeksti(const std::string& teksti, bool koodaa)
{
    // Tools and tests that never ran the program's start-up still get a codec.
    if (!b64)
        rakennab64taulu();
    if (koodaa)
        return b64->Encode(teksti);
    return b64->Decode(b64->StripIllegalCharacters(teksti));
}

std::optional<std::string> KPSalaus::puraEhjana(std::string_view teksti)
{
    return koodekki().DecodeWhole(teksti);
}

const Base64& KPSalaus::koodekki()
{
    if (!b64)
        rakennab64taulu();
    return *b64;
}
