/*
 * Turns style settings into pieces of HTML that callers join without checks, since an empty
 * setting gives an empty or shorter piece.
 */
#include "html/vanhatyyli.h"

namespace
{

const char lainaus = '"';

std::string lainattu(const std::string& arvo)
{
    return lainaus + arvo + lainaus;
}

} // namespace

TagiPari teeFonttiTagit(const std::string& fontti, const std::string& koko)
{
    if (fontti.empty() && koko.empty())
        return {};
    std::string avaus = "<font";
    if (!fontti.empty())
        avaus += " face=" + lainattu(fontti);
    if (!koko.empty())
        avaus += " size=" + lainattu(koko);
    return {avaus + ">", "</font>"};
}

TagiPari teeMuotoiluTagit(const std::string& formaatti)
{
    if (formaatti.empty())
        return {};
    return {"<" + formaatti + ">", "</" + formaatti + ">"};
}

std::string teeReunusmaare(int32_t kehystapa, int32_t kehysleveys)
{
    switch (kehystapa) {
    case 0:
        // The leading space lets the attribute directly follow another one in the tag.
        return " border=" + lainattu(std::to_string(kehysleveys));
    case 1:
        return " cellpadding=" + lainattu(std::to_string(kehysleveys));
    default:
        return {};
    }
}

std::string teeSolunAvaaja(const std::string& vari)
{
    if (vari.empty())
        return "td";
    // The brackets are left out so that teeSolu can add the alignment before closing the tag.
    return "td bgcolor=" + lainattu("#" + vari);
}
