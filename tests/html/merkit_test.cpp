/*
 * Checks the table that pairs characters with HTML references and the functions that put it to
 * use. Two steps are kept apart: escaping changes just the markup characters, and the reference
 * step changes just what lies outside ASCII. Because of that split, the second step can run over
 * text that already has tags or references in it. Names from a project need both, escaping first.
 */
#include "html/merkit.h"
#include "model/tekstiapu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CharacterReferences, TableRowsKeepTheirOrderAndForms)
{
    const auto& t = merkkitaulu();
    struct Rivi {
        size_t rivi;
        char32_t merkki;
        const char* viite;
    };
    // The rows checked up to 94 stand at the character's code less 161: 208 is in row 47. Further
    // on the order is not by code, as 8472 comes before 8465 and 338 after both, so a search that
    // expects sorted rows would miss some.
    for (const Rivi& r : std::initializer_list<Rivi>{{0, 161, "&#161;"},
                                                     {30, 191, "&#191;"},
                                                     {31, 192, "&Agrave;"},
                                                     {47, 208, "&#208;"},
                                                     {54, 215, "&#215;"},
                                                     {62, 223, "&szlig;"},
                                                     {94, 255, "&yuml;"},
                                                     {95, 402, "&#402;"},
                                                     {113, 931, "&#931;"},
                                                     {154, 8472, "&#8472;"},
                                                     {155, 8465, "&#8465;"},
                                                     {219, 338, "&#338;"},
                                                     {227, 8212, "&#8212;"},
                                                     {239, 8364, "&#8364;"}}) {
        EXPECT_EQ(t[r.rivi].merkki, r.merkki) << r.rivi;
        EXPECT_EQ(t[r.rivi].viite, r.viite) << r.rivi;
    }
    // Two rows sharing a character or a reference would leave the sets smaller than 240.
    std::set<char32_t> merkit;
    std::set<std::string> viitteet;
    int nimettyja = 0;
    for (const auto& r : t) {
        merkit.insert(r.merkki);
        viitteet.insert(r.viite);
        // The character after & tells a numeric reference from a named one; the comparison adds 1
        // for each name.
        nimettyja += r.viite[1] != '#';
        // Each reference denotes its own key: decimal ones by number.
        if (r.viite[1] == '#') {
            EXPECT_EQ(r.viite, "&#" + std::to_string(r.merkki) + ";");
        }
    }
    EXPECT_EQ(merkit.size(), 240u);
    EXPECT_EQ(viitteet.size(), 240u);
    EXPECT_EQ(nimettyja, 56);
    // 34, 38, 60 and 62 are the markup characters. They must stay out of the table, or the
    // reference step would rewrite the tags in a finished piece of page.
    for (char32_t puuttuva : {34, 38, 60, 62, 160, 8194, 8195, 8201, 8204, 8205, 8206, 8207})
        EXPECT_FALSE(merkit.count(puuttuva)) << uint32_t(puuttuva);
}

TEST(CharacterReferences, ConversionCases)
{
    struct Tapaus {
        const char* sisaan;
        const char* ulos;
    };
    // The euro sign shows the decoding: E2 82 AC is 2*4096 + 2*64 + 44 = 8364. Nothing is
    // composed, so e with a combining accent keeps its two characters. Faulty input gives one
    // replacement character per byte in these cases: two for the overlong form, three for the
    // surrogate.
    for (const Tapaus& c : std::initializer_list<Tapaus>{
             {"", ""},
             {"a & b < c > \"d\"", "a & b < c > \"d\""},
             {"K\xC3\xA4sity\xC3\xB6", "K&auml;sity&ouml;"},
             {"\xC3\x84idinkieli", "&Auml;idinkieli"},
             {"\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x94 \xC3\x97", "&#8364; &#8211; &#8212; &#215;"},
             {"e\xCC\x81 \xC3\xA9", "e&#769; &eacute;"},
             // Outside the table: numeric references, so the page stays ASCII.
             {"a\xC2\xA0"
              "b \xC4\x81",
              "a&#160;b &#257;"},
             {"\xF0\x9F\x98\x80", "&#128512;"},
             // Bytes that are not UTF-8: a lone MacRoman byte, a cut sequence,
             // an overlong form and a surrogate.
             {"\x8A", "&#65533;"},
             {"x\xC3", "x&#65533;"},
             {"\xC0\xAF", "&#65533;&#65533;"},
             {"\xED\xA0\x80", "&#65533;&#65533;&#65533;"},
             // Square root and a MacRoman a-umlaut happen to be the UTF-8 of E-circumflex.
             {"\xC3\x8A", "&Ecirc;"},
         }) {
        const std::string tulos = koodaaErikoismerkeiksi(c.sisaan);
        EXPECT_EQ(tulos, c.ulos) << c.sisaan;
        // The result is plain ASCII and & is left alone, so a second pass finds nothing to change.
        EXPECT_EQ(koodaaErikoismerkeiksi(tulos), tulos) << "twice: " << c.sisaan;
    }
}

TEST(CharacterReferences, EveryTableCharacterBecomesItsReference)
{
    for (const auto& r : merkkitaulu()) {
        std::string utf8;
        lisaaUtf8(utf8, r.merkki);
        // The brackets on both sides show that the neighbours of a replaced character pass through
        // as they were.
        EXPECT_EQ(koodaaErikoismerkeiksi("<" + utf8 + ">"), "<" + r.viite + ">");
    }
}

TEST(CharacterReferences, EscapingComesBeforeTheReferences)
{
    EXPECT_EQ(suojaaMerkit("7A<7B & \"x\" \xC3\xA4"), "7A&lt;7B &amp; &quot;x&quot; \xC3\xA4");
    // In the reverse order the & of &auml; would itself be escaped and the page would show the
    // reference as text.
    EXPECT_EQ(koodaaHtmlTekstiksi("7A<7B & \"x\" \xC3\xA4>"),
              "7A&lt;7B &amp; &quot;x&quot; &auml;&gt;");
    // Both functions append and leave what is already in kohde alone. The first escapes its text
    // as a name; the second expects markup and keeps its <br>.
    std::string kohde = "<b>";
    lisaaHtmlTekstina(kohde, "M\xC3\xBCller & Co");
    lisaaErikoismerkkeina(kohde, "<br>\xC3\xB6");
    EXPECT_EQ(kohde, "<b>M&uuml;ller &amp; Co<br>&ouml;");
}
