// The rules behind the web-page export settings window that need no window:
// colour texts and swatch colours, the key filters of its small fields, the
// colour mixer's steps and the cell border width.
#pragma once

#include <cstdint>
#include <string>

// A colour as the swatches show it, each channel 0 to 255.
struct HtmlRgb {
    int punainen = 255, vihrea = 255, sininen = 255;
    bool operator==(const HtmlRgb&) const = default;
};

// The colour of a colour text RRGGBB: each pair through hex2desi, a pair cut
// by the end counting its one character twice. Lower-case digits count as
// upper-case ones and every channel is clamped to 0-255, so a text from a
// hand-edited preferences file never gives a colour outside the range.
HtmlRgb variTekstista(const std::string& teksti);

// A colour field's text when the field is left: completed with zeros to six
// characters, every uneven pair turned into its first digit twice (F3 gives
// FF), anything after the sixth character dropped. Empty stays empty.
std::string taydennaVari(const std::string& teksti);

// The text a colour field shows when left empty: white for the page
// background (0), black for the text (1), nothing for the cell colours.
std::string tyhjanVarinKorvaus(int rivi);

// A dragged colour "r,g,b": a missing or unreadable field counts as 0, every
// channel is clamped to 0-255, anything after the third field is ignored.
HtmlRgb vetoVari(const std::string& teksti);
std::string vetoTeksti(const HtmlRgb& vari);

// --- the colour mixer: six steps per channel --------------------------------
// The pair of slider value v (0 to 5): "00", "33", ... "FF".
std::string liukuPari(int arvo);
// The slider value of a field's text, -1 when the text is none of the pairs.
int pariLiukuun(const std::string& teksti);
// RRGGBB and the colour of three slider values.
HtmlRgb liukuVari(int punainen, int vihrea, int sininen);

// --- key filters -------------------------------------------------------------
// One line of text with its selection, as a field holds it. A key filter
// either passes the key on to the field (kasitelty false: the field edits as
// usual) or consumes it and leaves the field as given here.
struct KenttaTila {
    std::string teksti;
    int alku = 0;   // selection start, the insertion point
    int pituus = 0; // selection length
};
struct NappainTulos {
    bool kasitelty = false;
    KenttaTila tila;
};
// Keys as the filters know them: a printable character, or one of these.
enum class Erikoisnappain { ei, askelpalautin, poisto, sarkain, nuoli };

// The colour field: Backspace and Delete remove the selection or one pair,
// Tab and the arrows pass, 0 3 6 9 C F enter a doubled upper-case pair while
// the text has room, every other key is swallowed.
NappainTulos suodataVarikentta(const KenttaTila& tila, Erikoisnappain erikois, char merkki);
// The digits-only field: editing keys and arrows pass, a digit first takes
// out the selection and then passes, everything else is swallowed.
NappainTulos suodataNumerokentta(const KenttaTila& tila, Erikoisnappain erikois, char merkki);
// A mixer field beside a slider: Backspace and Delete empty it, a pair goes
// in only while the text is shorter than two characters.
NappainTulos suodataLiukukentta(const KenttaTila& tila, Erikoisnappain erikois, char merkki);

// --- the cell border -----------------------------------------------------------
// The width field's text as a number: empty gives 0, digits beyond Int32
// stop at its largest value, anything after the leading digits is ignored.
int32_t luePaksuus(const std::string& teksti);
