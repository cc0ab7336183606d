/*
 * Expands one list of texts twice under different definitions of TK_TEKSTI, into an array and into
 * accessor functions, so both cover the same keys.
 */
#include "texts/tk_kielet.h"

#include "texts/tekstihaku.h"

#include <array>

namespace
{

constexpr std::array tekstit{
#define TK_TEKSTI(avain, englanniksi) tekstihaku::Teksti{#avain, englanniksi},
#include "texts/tk_kielet_taulu.inc"
#undef TK_TEKSTI
};

} // namespace

std::span<const tekstihaku::Teksti> tekstihaku::tunnetutTekstit()
{
    // The span points at an array that lives as long as the program.
    return tekstit;
}

namespace tk_kielet
{

// Adjacent literals join, so the accessor of key X looks up "tk_kielet.X".
#define TK_TEKSTI(avain, englanniksi)                                                              \
    std::string avain()                                                                            \
    {                                                                                              \
        return tekstihaku::haeTeksti("tk_kielet." #avain, englanniksi);                            \
    }
#include "texts/tk_kielet_taulu.inc"
#undef TK_TEKSTI

} // namespace tk_kielet
