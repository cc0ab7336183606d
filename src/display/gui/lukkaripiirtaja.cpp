/*
 * Paints one timetable at a time from a drawing that the core computes. The constructor turns the
 * font settings into four ready fonts with their measures, indexed by the value of Fontti. piirra
 * lends the core a function that measures text, gets back boxes and texts with their places, and
 * only carries these out. Measured widths stay in the painter between calls, even though piirra is
 * const.
 */
#include "display/gui/lukkaripiirtaja.h"

#include "model/appdata.h"
#include "texts/tk_kielet.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>

NayttoFontit NayttoFontit::sovelluksesta(const AppData& app)
{
    NayttoFontit f;
    for (size_t i = 0; i < 2; ++i) {
        f.nimi[i] = QString::fromStdString(app.nayttokirjasin[i]);
        f.koko[i] = app.nayttokirjasinkoko[i];
        f.bold[i] = app.nayttokirjasinbold[i];
    }
    return f;
}

QFont NayttoFontit::fontti(Fontti f) const
{
    // Sizes are pixels of the grid, so a page and the screen share one
    // geometry whatever the device's resolution.
    QString kasvo = nimi[0];
    int koko_ = koko[0];
    bool lihava = bold[0];
    switch (f) {
    case Fontti::otsikko:
        break;
    case Fontti::alaviite:
        // The footer keeps the face and weight of the headings but follows the cell text's size:
        // 10 gives 8.
        koko_ = koko[1] - 2;
        break;
    case Fontti::teksti:
        kasvo = nimi[1];
        koko_ = koko[1];
        lihava = bold[1];
        break;
    case Fontti::nimiotsikko:
        // A fixed size in the headings' face, with the weight of the cell texts; the chosen sizes
        // do not affect it.
        koko_ = 30;
        lihava = bold[1];
        break;
    }
    QFont fontti;
    if (!kasvo.isEmpty())
        fontti.setFamily(kasvo);
    // Qt refuses a pixel size of zero or less. A cell text size of 2 makes the footer 0 here,
    // which is raised to 1.
    fontti.setPixelSize(std::max(koko_, 1));
    fontti.setBold(lihava);
    return fontti;
}

namespace
{

std::array<QFont, 4> kirjasimet(const NayttoFontit& fontit)
{
    std::array<QFont, 4> k;
    for (Fontti f : {Fontti::otsikko, Fontti::alaviite, Fontti::teksti, Fontti::nimiotsikko})
        k[static_cast<size_t>(f)] = fontit.fontti(f);
    return k;
}

} // namespace

// The measures are built from kirjasimet_, so that member must stay declared before mitat_. The
// date is read once here, so every page of a job carries the same one.
LukkariPiirtaja::LukkariPiirtaja(const NayttoFontit& fontit, const AppData& app, bool monta)
    : app_(app), kirjasimet_(kirjasimet(fontit)), mitat_{QFontMetricsF(kirjasimet_[0]),
                                                         QFontMetricsF(kirjasimet_[1]),
                                                         QFontMetricsF(kirjasimet_[2]),
                                                         QFontMetricsF(kirjasimet_[3])},
      alaviite_(tk_kielet::lukkarinaytto_tulostettu_teksti() + " " +
                QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()),
      nimet_(app)
{
    if (monta)
        osumat_.emplace(app);
}

std::optional<Piirros> LukkariPiirtaja::piirra(QPainter& g, int32_t laji, int32_t id,
                                               int32_t rullaus, bool tulostus) const
{
    try {
        auto leveys = [this](const std::string& t, Fontti f) {
            const auto k = static_cast<size_t>(f);
            // One lookup both finds and inserts; only a text new to this font is measured.
            const auto [paikka, uusi] = leveydet_[k].try_emplace(t, 0.0);
            if (uusi)
                paikka->second = mitat_[k].horizontalAdvance(QString::fromStdString(t));
            return paikka->second;
        };
        PiirtoAsetukset a;
        a.toinenrivi = app_.lukkari_toinenrivi;
        a.kolmasrivi = app_.lukkari_kolmasrivi;
        a.tulostus = tulostus;
        a.rullaus = tulostus ? 0 : rullaus;
        a.alaviite = alaviite_;
        Piirros p =
            teeLukkariPiirros(app_, nimet_, laji, id, a, leveys, osumat_ ? &*osumat_ : nullptr);

        g.save();
        for (const PiirtoLaatikko& l : p.laatikot)
            g.fillRect(QRect(l.x, l.y, l.leveys, l.korkeus), Qt::black);
        g.setPen(Qt::black);
        // Must name the font set on the next line, since the loop sets a font only when it
        // changes.
        Fontti nykyinen = Fontti::otsikko;
        g.setFont(kirjasimet_[0]);
        for (const PiirtoTeksti& t : p.tekstit) {
            if (t.fontti != nykyinen) {
                nykyinen = t.fontti;
                g.setFont(kirjasimet_[static_cast<size_t>(nykyinen)]);
            }
            if (t.mittakaava == 1.0) {
                g.drawText(QPointF(t.x, t.y), QString::fromStdString(t.teksti));
                continue;
            }
            g.save();
            // The origin moves to the text's own point before scaling, so only the glyphs change
            // size: at x 100 and scale 0.8 the text still starts at 100, not 80.
            g.translate(t.x, t.y);
            g.scale(t.mittakaava, t.mittakaava);
            g.drawText(QPointF(0, 0), QString::fromStdString(t.teksti));
            g.restore();
        }
        g.restore();
        return p;
    } catch (...) {
        return std::nullopt;
    }
}
