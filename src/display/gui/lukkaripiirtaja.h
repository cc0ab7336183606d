// The one painter of timetables: it carries out a drawing of the core onto
// any QPainter, the canvas on screen and the printer page alike.
#pragma once

#include "display/lukkaripiirros.h"
#include "model/viikko.h"
#include "model/viikonsolut.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

class QPainter;
struct AppData;

// The two display fonts: index 0 the headings, 1 the cell texts.
struct NayttoFontit {
    std::array<QString, 2> nimi{QStringLiteral("Helvetica"), QStringLiteral("Helvetica")};
    std::array<int, 2> koko{12, 10};
    std::array<bool, 2> bold{true, false};

    static NayttoFontit sovelluksesta(const AppData& app);
    QFont fontti(Fontti f) const;
};

// Made once for a redraw of the screen or for a whole print job: the fonts,
// their measures, the footer and the names of the app's records, which every
// timetable drawn with it shares; for a print of many pages (monta) also
// every timetable's lessons, found in one pass. The app must not change
// while it is used.
class LukkariPiirtaja
{
  public:
    LukkariPiirtaja(const NayttoFontit& fontit, const AppData& app, bool monta = false);

    // Draws the timetable of kind laji and id and returns what was drawn.
    // Paint code never throws: a failure gives nullopt and leaves the rest
    // of the page as far as it got.
    std::optional<Piirros> piirra(QPainter& g, int32_t laji, int32_t id, int32_t rullaus,
                                  bool tulostus) const;

  private:
    const AppData& app_;
    std::array<QFont, 4> kirjasimet_;
    std::array<QFontMetricsF, 4> mitat_;
    std::string alaviite_;
    Nimisto nimet_;
    std::optional<LukkarienOsumat> osumat_;
    // Measured widths by font: the same names come back on page after page.
    mutable std::array<std::unordered_map<std::string, double>, 4> leveydet_;
};
