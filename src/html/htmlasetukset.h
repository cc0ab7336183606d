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

// What a colour field holds. A colour is six digits whose pairs are 00, 33,
// 66, 99, CC or FF; the field takes nothing else as a colour and never
// changes a typed one into another.
enum class VarikentanTila {
    tyhja,    // no colour
    kesken,   // fewer than six digits, every whole pair one of the six
    valmis,   // a colour the field keeps
    vaaraPari // a whole pair that is none of the six
};
// Reads a typed or pasted text into a colour field's form: one leading "#"
// and blanks around it dropped, lower-case digits made upper-case. False
// when anything else than hex digits is left or more than six of them; the
// text is then refused whole.
bool muotoileVariteksti(std::string& teksti);
// The state of a text already in the field's form.
VarikentanTila varitekstinTila(const std::string& teksti);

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
