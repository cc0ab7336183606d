// The style sheet "tkstyle.css" that every exported page links.
#pragma once

#include <cstdint>
#include <string>

struct HtmlVientiAsetukset;

// The td rule of a border mode: 0 border, 1 padding, any other none (the
// empty text). Ends with its empty line.
std::string teeSolusaanto(int32_t kehystapa, int32_t kehysleveys);

// The whole style sheet, lines ended by CR, no line end after the last. The
// settings go in as typed; a character outside ASCII becomes a CSS escape,
// so the file is pure ASCII too. A setting left empty writes no declaration,
// and a font without a size is written as its family alone.
std::string teeTyylitiedosto(const HtmlVientiAsetukset& asetukset);
