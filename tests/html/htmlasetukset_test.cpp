/*
 * Checks how text and key presses become export settings, with no window involved: colours typed
 * or dragged, mixer steps, border width and font lists. Most tests walk a table of inputs with the
 * expected result beside each. The key filters are pure functions from a field's state and a key
 * to a new state, and a shared helper runs their tables. The font editor does keep state: its
 * changes go to the selected row, so a test selects a row before it adds, reorders or removes.
 */
#include "html/htmlasetukset.h"
#include "html/htmlasetukset_fontit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(HtmlColours, AColourFieldKeepsSixWebSafeDigitsAsTyped)
{
    struct Tapaus {
        std::string sisaan;
        bool kelpaa;       // taken into the field at all
        std::string muoto; // as the field holds it
        VarikentanTila tila;
    };
    using enum VarikentanTila;
    // Blanks around the text and one leading # are dropped and letters become upper case. A lone F
    // is still unfinished, since FF may follow, while F3 is a full pair outside the six allowed
    // ones and counts as wrong at once, even in a short text.
    const std::vector<Tapaus> tapaukset{
        {"99ccff", true, "99CCFF", valmis},
        {"#336699", true, "336699", valmis},
        {" FFCC00 ", true, "FFCC00", valmis},
        {"FFCC", true, "FFCC", kesken},
        {"F", true, "F", kesken},
        {"99CCFE", true, "99CCFE", vaaraPari},
        {"F3", true, "F3", vaaraPari},
        {"", true, "", tyhja},
        {"CCFFCC00", false, "", tyhja},
        {"33G", false, "", tyhja},
        {"##33", false, "", tyhja},
    };
    for (const Tapaus& t : tapaukset) {
        std::string teksti = t.sisaan;
        EXPECT_EQ(muotoileVariteksti(teksti), t.kelpaa) << t.sisaan;
        // A refused text has no agreed form or state, so the last two columns of those rows are
        // fillers.
        if (!t.kelpaa)
            continue;
        EXPECT_EQ(teksti, t.muoto) << t.sisaan;
        EXPECT_EQ(varitekstinTila(teksti), t.tila) << t.sisaan;
    }
    // Set from a hand-edited preferences file, without the field's form.
    EXPECT_EQ(varitekstinTila("ff0000"), valmis);
    // All four pairs are allowed ones, FF, CC, 00 and 33, yet eight digits are too many, and the
    // state says so with the same value as for a wrong pair.
    EXPECT_EQ(varitekstinTila("FFCC0033"), vaaraPari);
    EXPECT_EQ(tyhjanVarinKorvaus(0), "FFFFFF");
    EXPECT_EQ(tyhjanVarinKorvaus(1), "000000");
    EXPECT_EQ(tyhjanVarinKorvaus(3), "");
}

TEST(HtmlColours, TextColourStaysWithinChannelLimits)
{
    struct Tapaus {
        std::string teksti;
        HtmlRgb vari;
    };
    // Each pair is read as two hex digits: 336699 gives 3*16+3 = 51, then 102 and 153. The lone C
    // is read as CC, 12*16+12 = 204.
    const std::vector<Tapaus> tapaukset{
        {"FFCC00", {255, 204, 0}}, {"336699", {51, 102, 153}},
        {"ff0000", {255, 0, 0}}, // hand-edited lower case reads as upper case
        {"C", {204, 0, 0}},      // a lone digit counts twice, missing pairs give 0
        {"GGZZ..", {0, 0, 0}},   // no digit at all: clamped, never negative
        {"0G", {0, 0, 0}},         {"", {0, 0, 0}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(variTekstista(t.teksti), t.vari) << t.teksti;
}

TEST(HtmlColours, ADraggedColourIsReadFromThreeNumbers)
{
    struct Tapaus {
        std::string teksti;
        HtmlRgb vari;
    };
    // Missing or unreadable numbers count as 0, a fourth is ignored, and each is clamped to
    // 0..255: 300 becomes 255 and -5 becomes 0. The twenty-digit number exceeds 64 bits and must
    // still end at 255 instead of wrapping.
    const std::vector<Tapaus> tapaukset{
        {"51,102,153", {51, 102, 153}},
        {"255", {255, 0, 0}},
        {"0,0,0", {0, 0, 0}},
        {"1,2,3,4", {1, 2, 3}},
        {"300,-5,x", {255, 0, 0}},
        {"", {0, 0, 0}},
        {"99999999999999999999,1,1", {255, 1, 1}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(vetoVari(t.teksti), t.vari) << t.teksti;
    // A mixer step is worth 51, so steps 1, 4 and 5 give 51, 204 and 255.
    EXPECT_EQ(vetoTeksti(liukuVari(1, 4, 5)), "51,204,255");
    EXPECT_EQ(vetoTeksti(liukuVari(0, 0, 0)), "0,0,0");
}

TEST(HtmlColours, MixerSteps)
{
    const std::vector<std::string> parit{"00", "33", "66", "99", "CC", "FF"};
    // The two functions are each other's inverse over steps 0 to 5. The way back wants the exact
    // pair: lower case, one digit or three give -1.
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(liukuPari(v), parit[size_t(v)]);
        EXPECT_EQ(pariLiukuun(parit[size_t(v)]), v);
    }
    for (const char* ei : {"", "C", "333", "cc", "12"})
        EXPECT_EQ(pariLiukuun(ei), -1) << ei;
}

// One key press: the field's text and selection before it, the key, and what the filter must
// return. A false kasitelty leaves the key for the field itself to carry out, so tulos is the text
// before that happens.
struct NappainTapaus {
    std::string teksti;
    int alku, pituus;
    Erikoisnappain erikois;
    char merkki;
    bool kasitelty;
    std::string tulos;
    int tulosAlku;
};

void tarkista(NappainTulos (*suodin)(const KenttaTila&, Erikoisnappain, char),
              const std::vector<NappainTapaus>& tapaukset)
{
    for (const auto& t : tapaukset) {
        const NappainTulos r = suodin({t.teksti, t.alku, t.pituus}, t.erikois, t.merkki);
        const std::string nimi = t.teksti + " @" + std::to_string(t.alku) + "+" +
                                 std::to_string(t.pituus) + " '" + t.merkki + "'";
        EXPECT_EQ(r.kasitelty, t.kasitelty) << nimi;
        EXPECT_EQ(r.tila.teksti, t.tulos) << nimi;
        EXPECT_EQ(r.tila.alku, t.tulosAlku) << nimi;
        // Whatever was selected before, the filter hands back a bare caret.
        EXPECT_EQ(r.tila.pituus, 0) << nimi;
    }
}

constexpr auto ei = Erikoisnappain::ei;
constexpr auto bs = Erikoisnappain::askelpalautin;
constexpr auto del = Erikoisnappain::poisto;

TEST(HtmlFields, NumberFieldTakesOnlyDigits)
{
    // Refused characters come back as handled with the text unchanged; that is what stops the
    // field from inserting them. With a special key the character does not matter: the arrow
    // passes although 'a' comes with it.
    tarkista(suodataNumerokentta,
             {
                 {"1", 1, 0, ei, '2', false, "1", 1},
                 {"1456", 1, 2, ei, '3', false, "16", 1}, // the field then inserts 3: 136
                 {"12", 2, 0, ei, '-', true, "12", 2},
                 {"12", 2, 0, ei, '.', true, "12", 2},
                 {"12", 2, 0, ei, 'a', true, "12", 2},
                 {"12", 1, 0, ei, ' ', true, "12", 1},
                 {"12", 2, 0, bs, 0, false, "12", 2},
                 {"12", 2, 0, Erikoisnappain::nuoli, 'a', false, "12", 2},
             });
}

TEST(HtmlFields, MixerFieldTakesOnePair)
{
    // Here the filter does the typing itself and doubles the digit, so c gives CC. Backspace and
    // delete clear the whole pair wherever the caret is. A full pair takes nothing more unless it
    // is selected, but beside a lone C the 3 still goes in doubled, giving C33.
    tarkista(suodataLiukukentta, {
                                     {"", 0, 0, ei, 'c', true, "CC", 2},
                                     {"CC", 2, 0, ei, '9', true, "CC", 2},
                                     {"CC", 0, 2, ei, '3', true, "33", 2},
                                     {"99", 1, 0, bs, 0, true, "", 0},
                                     {"99", 1, 0, del, 0, true, "", 0},
                                     {"C", 1, 0, ei, '3', true, "C33", 3},
                                     {"00", 2, 0, ei, 'a', true, "00", 2},
                                     {"00", 2, 0, ei, '5', true, "00", 2},
                                     {"00", 1, 0, Erikoisnappain::sarkain, 0, false, "00", 1},
                                 });
}

TEST(HtmlFields, BorderWidth)
{
    // Reading stops at the first character that is not a digit, and a value too large stays at the
    // highest 32-bit int.
    EXPECT_EQ(luePaksuus(""), 0);
    EXPECT_EQ(luePaksuus("007"), 7);
    EXPECT_EQ(luePaksuus("15"), 15);
    EXPECT_EQ(luePaksuus("99999999999999"), 2147483647);
    EXPECT_EQ(luePaksuus("12x"), 12);
}

TEST(HtmlFonts, ListRowsAndFamilies)
{
    // CR separates rows, so a trailing one makes an empty last row, but an empty text has no rows
    // at all. Families split at comma plus blank, not at a bare comma.
    EXPECT_TRUE(fonttilistanRivit("").empty());
    EXPECT_EQ(fonttilistanRivit("Georgia, serif"), (std::vector<std::string>{"Georgia, serif"}));
    EXPECT_EQ(fonttilistanRivit("a\r\rb\r"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(fonttiperheet("Arial, Helvetica, sans-serif"),
              (std::vector<std::string>{"Arial", "Helvetica", "sans-serif"}));
    EXPECT_EQ(fonttiperheet("Arial,Helvetica"), (std::vector<std::string>{"Arial,Helvetica"}));
    EXPECT_EQ(fonttiperheet("Arial, "), (std::vector<std::string>{"Arial", ""}));
    EXPECT_EQ(liitaFonttilista({"a", "", "b"}), "a\r\rb");
    EXPECT_EQ(yleisetFonttiperheet().back(), "serif");
}

TEST(HtmlFonts, EditingWritesTheChosenOnesIntoTheRow)
{
    FonttilistanMuokkaus m("Arial, Helvetica, sans-serif\rTimes New Roman, Times, serif");
    m.valitseRivi(0);
    EXPECT_EQ(m.valitut(), (std::vector<std::string>{"Arial", "Helvetica", "sans-serif"}));
    m.lisaaPerhe("serif");
    m.lisaaPerhe("serif"); // no test for a family already chosen
    EXPECT_EQ(m.rivit()[0], "Arial, Helvetica, sans-serif, serif, serif");
    // The new order replaces the whole row, so the families it leaves out, Helvetica and the
    // second serif, are gone.
    m.jarjestaPerheet({"serif", "Arial"});
    EXPECT_EQ(m.rivit()[0], "serif, Arial");

    // Nothing selected: "<<" starts a new entry at the end and selects it.
    m.valitseRivi(-1);
    // The list had rows 0 and 1, so the new entry becomes row 2 and the next family joins it.
    m.lisaaPerhe("Verdana");
    EXPECT_EQ(m.valittuRivi(), 2);
    m.lisaaPerhe("serif");
    EXPECT_EQ(m.rivit()[2], "Verdana, serif");

    // Taking out the only family removes the entry itself.
    m.valitseRivi(1);
    m.jarjestaPerheet({"Times"});
    m.poistaPerhe(0);
    EXPECT_EQ(m.rivit().size(), 2u);
    EXPECT_EQ(m.valittuRivi(), -1);

    // A bare comma does not split; adding keeps it.
    FonttilistanMuokkaus pilkku("Arial,Helvetica");
    pilkku.valitseRivi(0);
    pilkku.lisaaPerhe("serif");
    EXPECT_EQ(pilkku.rivit()[0], "Arial,Helvetica, serif");
}

TEST(HtmlFonts, AnEmptyListIsNotStored)
{
    std::string lista = "ennallaan";
    FonttilistanMuokkaus tyhja("");
    EXPECT_FALSE(tyhja.tallennettava(lista));

    // After the first removal "b" moves up to row 0, so selecting row 0 again reaches it. With no
    // rows left, tallennettava returns false and leaves lista untouched.
    FonttilistanMuokkaus m("a\rb");
    m.valitseRivi(0);
    m.poistaRivi();
    m.valitseRivi(0);
    m.poistaRivi();
    EXPECT_FALSE(m.tallennettava(lista));
    EXPECT_EQ(lista, "ennallaan");

    FonttilistanMuokkaus tyhjaRivi("a\r\rb");
    tyhjaRivi.valitseRivi(1);
    EXPECT_TRUE(tyhjaRivi.valitut().empty());
    // Row 0 is taken out and put in at 2, turning "a", "", "b" into "", "b", "a". The selection
    // follows its row, the empty one, from 1 to 0.
    tyhjaRivi.siirraRivi(0, 2);
    EXPECT_EQ(tyhjaRivi.valittuRivi(), 0);
    ASSERT_TRUE(tyhjaRivi.tallennettava(lista));
    EXPECT_EQ(lista, "\rb\ra");
}

} // namespace
