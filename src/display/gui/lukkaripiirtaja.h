// The one painter of timetables: it carries out a drawing of the core onto
// any QPainter, the canvas on screen and the printer page alike.
#pragma once

#include "display/lukkaripiirros.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>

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

namespace LukkariPiirtaja
{

// Draws the timetable of kind laji and id and returns what was drawn.
// Paint code never throws: a failure gives nullopt and leaves the rest
// of the page as far as it got.
std::optional<Piirros> piirra(QPainter& g, const NayttoFontit& fontit, const AppData& app,
                              int32_t laji, int32_t id, int32_t rullaus, bool tulostus);

} // namespace LukkariPiirtaja
