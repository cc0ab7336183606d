// The heading and table of one timetable on a web page: days as columns,
// periods as rows, up to three lines of names in each lesson cell.
#pragma once

#include "html/resurssinosumat.h"
#include "model/viikko.h"

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

// What every page of one export shares, worked out once from the project:
// the week with its headings converted, the names by id converted, and each
// resource's lessons. The project must stay as it is while this lives.
class HtmlLukkarit
{
  public:
    explicit HtmlLukkarit(const AppData& app);

    // Kind 0 teacher, 1 class, 3 classroom (an h1 heading), 4 course (a
    // centred h2 heading and a full-width table); any other kind gives the
    // week with empty lessons. One line, no line end. Empty when the project
    // has no periods or no placements. Every text from the project is
    // escaped and converted to character references; the result is pure
    // ASCII.
    std::string taulukko(int32_t laji, int32_t id) const;

  private:
    const AppData& app_;
    Viikko viikko_;
    std::vector<int32_t> haltijat_;          // Viikko::haltijat, made once for every page
    std::vector<std::string> ajat_, paivat_; // converted row and column headings
    Nimisto nimet_;                          // converted
    OsumaHakemisto osumat_;
};

// One table on its own: HtmlLukkarit(app).taulukko(laji, id).
std::string palautaHTMLlukkari(const AppData& app, int32_t laji, int32_t id);
