// The Base64 codec: any bytes encode and decode back to themselves, any text
// is either decoded or refused with std::out_of_range, and a text the strict
// decoder takes is, less its blanks and line ends, the encoding of its bytes.
#include "model/base64.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Base64 koodi;
    const std::string tavut(reinterpret_cast<const char*>(data), size);

    const std::string koodattu = koodi.Encode(tavut);
    TK_VAADI(koodattu.size() % 4 == 0);
    TK_VAADI(koodi.IsValidBase64(koodattu));
    TK_VAADI(koodi.StripIllegalCharacters(koodattu) == koodattu);
    TK_VAADI(koodi.Decode(koodattu) == tavut);
    TK_VAADI(koodi.DecodeWhole(koodattu) == tavut);

    if (const std::optional<std::string> ehja = koodi.DecodeWhole(tavut)) {
        std::string ilmanValeja;
        for (char c : tavut)
            if (c != '\r' && c != '\n' && c != '\t' && c != ' ')
                ilmanValeja += c;
        TK_VAADI(koodi.Encode(*ehja) == ilmanValeja);
    }

    const std::string siivottu = koodi.StripIllegalCharacters(tavut);
    TK_VAADI(koodi.StripIllegalCharacters(siivottu) == siivottu);
    std::string purettu;
    try {
        purettu = koodi.Decode(siivottu);
    } catch (const std::out_of_range&) {
        return 0;
    }
    // Three bytes a group, less one or two for the pad.
    TK_VAADI(purettu.size() <= siivottu.size() / 4 * 3);
    TK_VAADI(purettu.size() + 2 >= siivottu.size() / 4 * 3);
    (void)koodi.IsValidBase64(tavut);
    return 0;
}
