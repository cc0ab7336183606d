// The localized texts of the user interface: one accessor per key, named
// exactly as the key. Each returns UTF-8: the translation of the user's
// language when its table has the key, else the built-in English text.
#pragma once

#include <string>

namespace tk_kielet
{

#define TK_TEKSTI(avain, englanniksi) std::string avain();
#include "texts/tk_kielet_taulu.inc"
#undef TK_TEKSTI

} // namespace tk_kielet
