// The older table builder: the week of one teacher, class or classroom as a
// centred heading and an HTML table whose colours, fonts and borders stand in
// the markup itself. Nothing in the program calls it; it stays beside the
// current table builder as the earlier form of the same page.
#pragma once

#include "html/sivusto.h"
#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

struct VanhaLukkari {
    // The heading and the table; empty when the project has no periods or no
    // placements, and after a failure.
    std::string teksti;
    // When an index ran out of bounds: "error oob in  i " and "    j " with
    // the builder's two loop counters at that moment; else empty.
    std::string virhe;
};

// The kind of the table is that of the first record of lista (0 teacher,
// 1 class, 3 classroom; any other kind gathers nothing and names no one); id
// is the resource's idnro. Of the settings only the three cell colours, the
// border, the three fonts and sizes and the first two heading formats are
// read. Reads app.tuntiajat, app.osut, the record lists, the weekday names
// and the two text-line switches; changes nothing.
VanhaLukkari palautaHTMLlukkariVanha(const AppData& app, const std::vector<resurssi>& lista,
                                     int32_t id, const HtmlVientiAsetukset& tyyli);
