// The style fragments of the older web pages, which write their colours,
// fonts and borders into the markup itself instead of a style sheet. The
// style settings go in as they are given: nothing escapes them.
#pragma once

#include <cstdint>
#include <string>

// An opening and a closing tag; both empty when there is nothing to wrap in.
struct TagiPari {
    std::string avaus, sulku;
};

// "<font face=\"F\" size=\"S\">" and "</font>"; either attribute is left out
// when its value is empty, and both tags are empty when both values are.
TagiPari teeFonttiTagit(const std::string& fontti, const std::string& koko);

// "<F>" and "</F>" for the element name F; both empty for no name.
TagiPari teeMuotoiluTagit(const std::string& formaatti);

// " border=\"W\"" for mode 0, " cellpadding=\"W\"" for mode 1, empty for any
// other mode.
std::string teeReunusmaare(int32_t kehystapa, int32_t kehysleveys);

// A cell tag without its brackets: "td bgcolor=\"#C\"", or "td" alone when
// the colour is empty.
std::string teeSolunAvaaja(const std::string& vari);
