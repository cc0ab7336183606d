/*
 * Checks how the settings in AppData become a text of tagged lines and come back.
 * keraaPreffiTiedot builds the text from a header, entries of opening tag, value and closing tag,
 * and an end line, each line ended by CR. sijoitaPreffiTiedot stores the values it finds and
 * leaves other settings as they were, so the defaults are loaded first. tallennaPreffit and
 * luepreffit do the same through a file. Values must not pass for tag lines when written, damaged
 * text must still give defined settings, and numbers out of range are kept on reading and limited
 * where they are used.
 */
#include "settings/preferenssit.h"

#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

namespace
{

// Passed as the language's own day list. While the settings hold this same list, no 1.1.1 entry is
// written.
const std::string englanniksi = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";

// Gives the defaults with a day list equal to englanniksi, so a test sees a 1.1.1 entry only after
// changing the list.
AppData oletukset()
{
    AppData app;
    asetaPreffienOletukset(app);
    app.g_paivalista_taysi = englanniksi;
    return app;
}

// An entry is three lines: tag, value, tag. The helper does no escaping, so a caller that wants
// the written form of an awkward value must pass it already escaped.
std::string entry(const std::string& tagi, const std::string& arvo)
{
    return tagi + "\r" + arvo + "\r" + tagi + "\r";
}

std::filesystem::path tyokansio(const std::string& nimi)
{
    // The process number keeps test runs going on at the same time out of each other's folders,
    // and the removal clears what an earlier run with the same number may have left.
    auto polku = std::filesystem::temp_directory_path() /
                 ("tk_preffit_" + nimi + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(polku);
    std::filesystem::create_directories(polku);
    return polku;
}

std::string lueTiedosto(const std::filesystem::path& polku)
{
    // Binary mode keeps every CR and LF as it is in the file, which the byte comparisons depend
    // on.
    std::ifstream sisaan(polku, std::ios::binary);
    std::ostringstream s;
    s << sisaan.rdbuf();
    return s.str();
}

} // namespace

TEST(TruthValue, OnlyExactlyOneIsTrue)
{
    EXPECT_EQ(palautaTotuusarvo(true), "1");
    EXPECT_EQ(palautaTotuusarvo(false), "0");
    // A character pointer converts to bool more readily than to std::string, so a literal could
    // end up in the overload for the other direction; both forms are therefore tried.
    EXPECT_TRUE(palautaTotuusarvo("1"));
    EXPECT_TRUE(palautaTotuusarvo(std::string("1")));
    // Nothing is trimmed or read as a number: "01" and "1 " are false, and so is a 1 with a line
    // end still attached.
    for (const char* arvo : {"0", "", "true", "01", " 1", "1 ", "1\r", "1\n"})
        EXPECT_FALSE(palautaTotuusarvo(arvo)) << '"' << arvo << '"';
}

// The file a fresh start writes at quit after only a flag was changed: the 24
// entries that are always there, 74 lines, each ended by CR.
TEST(PreferenceFile, DefaultsGiveTheShortFileByteForByte)
{
    AppData app = oletukset();
    app.preferenssejaOnMuutettu = true;
    const std::string odotettu =
        "KPlj_pref_file 1.0\r" + entry("<1.1.2>", "1") + entry("<1.1.3>", "1") +
        entry("<1.1.4>", "1") + entry("<1.1.5>", "0") + entry("<1.1.6>", "1") +
        entry("<1.2.1>", "1") + entry("<1.2.2>", "1") + entry("<1.2.3>", "1") +
        entry("<1.3.1>", "1") + entry("<2.2.0>", "SGVsdmV0aWNh") +
        entry("<2.2.1>", "SGVsdmV0aWNh") + entry("<2.3.0>", "12") + entry("<2.3.1>", "10") +
        entry("<2.4.0>", "1") + entry("<2.4.1>", "0") +
        entry("<3.0.1>", "QXJpYWwsIEhlbHZldGljYSwgc2Fucy1zZXJpZg1UaW1lcyBOZXcgUm9tYW4sIFRpbWVzLCBz"
                         "ZXJpZg1Db3VyaWVyIE5ldywgQ291cmllciwgbW9ub3NwYWNl") +
        entry("<3.1.1>", "FFFFFF") + entry("<3.1.2>", "000000") + entry("<3.1.6>", "-1") +
        entry("<3.1.7>", "0") + entry("<4.1.0>", "1") + entry("<4.1.1>", "1") +
        entry("<4.1.2>", "1") + entry("<4.1.3>", "1") + "End of Tuntikaari preferences\r";
    const std::string teksti = keraaPreffiTiedot(app, englanniksi);
    EXPECT_EQ(teksti, odotettu);
    // One header line, 24 entries of three lines and one end line: 1 + 72 + 1 = 74. A CR inside a
    // value would raise the count.
    EXPECT_EQ(std::count(teksti.begin(), teksti.end(), '\r'), 74);
    EXPECT_EQ(teksti.find('\n'), std::string::npos);
}

TEST(PreferenceFile, ConditionalEntriesFollowTheirSettings)
{
    AppData app = oletukset();
    app.nayttokirjasin[0] = "";
    app.htmltaustaopptunnit = " "; // a blank is not empty
    // Differs from the language's list only in its first letter, which is enough for the list to
    // be written: the comparison minds case.
    app.g_paivalista_taysi = "monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
    const std::string teksti = keraaPreffiTiedot(app, englanniksi);
    // The CR in front ties the match to the start of a line. The first font entry is written even
    // when empty, while the empty weekday colour and project folder below leave no entry at all.
    EXPECT_NE(teksti.find("\r" + entry("<2.2.0>", "")), std::string::npos);
    EXPECT_NE(teksti.find("\r" + entry("<3.1.5>", " ")), std::string::npos);
    EXPECT_NE(teksti.find("\r" + entry("<1.1.1>", app.g_paivalista_taysi)), std::string::npos);
    EXPECT_EQ(teksti.find("<3.1.3>"), std::string::npos);
    EXPECT_EQ(teksti.find("<5.1.0>"), std::string::npos);
}

// A text setting holding line ends must not be able to add entries of its own.
TEST(PreferenceFile, LineEndsInTextsCannotForgeEntries)
{
    AppData app = oletukset();
    // Written raw, this would close its own entry and add a 1.1.2 entry with the value 0. With the
    // line ends taken out it is one harmless-looking line, FF followed by the tags as plain text.
    app.htmltaustavari = "FF\r<1.1.2>\r0\r<1.1.2>\n";
    app.g_paivalista_taysi = "A\rB,C,D,E,F,G,H";
    const std::string teksti = keraaPreffiTiedot(app, englanniksi);
    EXPECT_NE(teksti.find("\r" + entry("<3.1.1>", "FF<1.1.2>0<1.1.2>")), std::string::npos);
    AppData luettu = oletukset();
    // Cleared so that the list checked below can only have come from the text.
    luettu.g_paivalista_taysi.clear();
    sijoitaPreffiTiedot(teksti, luettu);
    // The default is true, so a forged entry with 0 would show up here as false.
    EXPECT_TRUE(luettu.optimoiRyhHyppytunnit);
    EXPECT_EQ(luettu.g_paivalista_taysi, "AB,C,D,E,F,G,H");
}

// A text that reads as a tag line, or holds nothing but line breaks, comes
// back as it was and leaves the file the same at the next save; every other
// text keeps its plain line.
TEST(PreferenceFile, TextsThatLookLikeTagLinesOrLineBreaksRoundTrip)
{
    // A value that is exactly a tag, or consists only of line breaks, gets a written form starting
    // with a backslash. A value that already looks like such a form gets one more backslash in
    // front, and reading takes one away, so the two never mix. A lone backslash, or one before x,
    // resembles no such form and stays as it is, as does a tag with a two-digit last part.
    const struct {
        std::string arvo;
        std::string rivi; // as written under "<3.1.2>"
    } tapaukset[] = {
        {"<3.1.2>", "\\<3.1.2>"},
        {"<3.1.1>", "\\<3.1.1>"},
        {"<9.0.9>", "\\<9.0.9>"},
        {"\\<3.1.2>", "\\\\<3.1.2>"},
        {"\r", "\\r"},
        {"\n", "\\n"},
        {"\r\n\r", "\\r\\n\\r"},
        {"\\r", "\\\\r"},
        {"\\\\n\\r", "\\\\\\n\\r"},
        // Plain lines stay as they were.
        {"000000", "000000"},
        {"r", "r"},
        {"n\\r", "n\\r"},
        {"\\", "\\"},
        {"\\x", "\\x"},
        {"<3.1.2", "<3.1.2"},
        {"<3.1.22>", "<3.1.22>"},
        {" <3.1.2>", " <3.1.2>"},
        {"\\\\", "\\\\"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.rivi);
        AppData app = oletukset();
        app.htmltekstivari = t.arvo;
        // The same value goes into a second text field to show that the rule is not tied to one
        // entry.
        app.htmlformatkentta[1] = t.arvo;
        const std::string teksti = keraaPreffiTiedot(app, englanniksi);
        EXPECT_NE(teksti.find("\r" + entry("<3.1.2>", t.rivi)), std::string::npos);
        AppData luettu = oletukset();
        sijoitaPreffiTiedot(teksti, luettu, englanniksi);
        EXPECT_EQ(luettu.htmltekstivari, t.arvo);
        EXPECT_EQ(luettu.htmlformatkentta[1], t.arvo);
        // One row uses the tag of this very setting as its value; the neighbouring entry must
        // still be found in its own place.
        EXPECT_EQ(luettu.htmltaustavari, "FFFFFF");
        EXPECT_EQ(keraaPreffiTiedot(luettu, englanniksi), teksti);
    }
}

// Whatever a file held, the file written from it reads back to itself: the
// second save writes the same bytes as the first.
TEST(PreferenceFile, SavesSettleAfterTheFirst)
{
    // The explicit length in the third text is needed because it contains zero bytes, and a string
    // made from the bare literal would stop at the first of them.
    const std::string tiedostot[] = {
        // A tag line as a value.
        "x\r" + entry("<3.1.1>", "<3.1.2>") + entry("<3.1.2>", "FF0000"),
        // A day list of a line break alone, its closing line missing.
        std::string("KPlj_\x01\0\0\n\x1b_\0\0\0\0fiFFFFF\r<1.1.1>\r\r", 32),
        "x\r" + entry("<1.1.1>", "A\r,B\n") + entry("<3.3.0>", "\r\n"),
        "x\r" + entry("<1.1.1>", "\\r"),
    };
    for (const std::string& tiedosto : tiedostot) {
        SCOPED_TRACE(::testing::PrintToString(tiedosto));
        AppData luettu = oletukset();
        sijoitaPreffiTiedot(tiedosto, luettu, englanniksi);
        // The first save may differ from the damaged text, since it tidies what was read. From
        // then on reading and writing must cancel each other out, or the file would change at
        // every quit.
        const std::string ensin = keraaPreffiTiedot(luettu, englanniksi);
        AppData uudelleen = oletukset();
        sijoitaPreffiTiedot(ensin, uudelleen, englanniksi);
        EXPECT_EQ(keraaPreffiTiedot(uudelleen, englanniksi), ensin);
    }
}

// One damaged text and the check to run on the settings after it was read over the defaults.
struct VaurioTapaus {
    const char* nimi;
    std::string tiedosto;
    std::function<void(const AppData&)> tarkista;
};

TEST(PreferenceReading, DamagedFilesReadAsTheyShould)
{
    // A tag counts only as a whole line between CRs. With LF ends there is no CR at all, and with
    // CRLF the LF sticks to the front of the next tag, so both texts leave the default true
    // standing.
    const std::vector<VaurioTapaus> tapaukset = {
        {"empty file", "", [](const AppData& a) { EXPECT_TRUE(a.optimoiRyhHyppytunnit); }},
        {"no tags", "KPlj_pref_file 1.0\rhello\r",
         [](const AppData& a) { EXPECT_EQ(a.avaaPainikPaletti, 1); }},
        {"LF line ends", "KPlj_pref_file 1.0\n<1.1.2>\n0\n<1.1.2>\n",
         [](const AppData& a) { EXPECT_TRUE(a.optimoiRyhHyppytunnit); }},
        {"CRLF line ends", "KPlj_pref_file 1.0\r\n<1.1.2>\r\n0\r\n<1.1.2>\r\n",
         [](const AppData& a) { EXPECT_TRUE(a.optimoiRyhHyppytunnit); }},
        {"boolean true as word", "x\r" + entry("<1.1.2>", "true"),
         [](const AppData& a) { EXPECT_FALSE(a.optimoiRyhHyppytunnit); }},
        {"boolean with blank", "x\r" + entry("<1.2.1>", "1 ") + entry("<1.2.2>", "1"),
         [](const AppData& a) {
             // The blank after the 1 makes it false, and the entry that follows is still read
             // normally.
             EXPECT_FALSE(a.tutkiOpeVaraukset);
             EXPECT_TRUE(a.tutkiTilaVaraukset);
         }},
        // The tag line at the very start has no CR before it: only its closing
        // line counts, and the value runs to the end of the text.
        {"first line is a tag", entry("<1.1.2>", "1") + entry("<1.1.3>", "0"),
         [](const AppData& a) {
             // The value taken for 1.1.2 is everything after its closing line, that is the whole
             // 1.1.3 entry, and this is not "1".
             EXPECT_FALSE(a.optimoiRyhHyppytunnit);
             EXPECT_FALSE(a.optimoiRyhPaivanPituudet);
         }},
        {"reverse order and foreign lines",
         "x\r" + entry("<2.3.1>", "14") + "junk\r\r" + entry("<2.3.0>", "9"),
         [](const AppData& a) {
             // Each tag is looked up by itself, so neither the order of entries nor stray lines
             // between them matter.
             EXPECT_EQ(a.nayttokirjasinkoko[0], 9);
             EXPECT_EQ(a.nayttokirjasinkoko[1], 14);
         }},
        {"same tag twice", "x\r" + entry("<1.3.1>", "2") + entry("<1.3.1>", "0"),
         [](const AppData& a) { EXPECT_EQ(a.avaaPainikPaletti, 2); }},
        {"numbers out of form",
         "x\r" + entry("<1.3.1>", "5") + entry("<1.1.5>", "abc") + entry("<2.3.0>", "") +
             entry("<2.3.1>", "-99999999999") + entry("<3.1.7>", "12px"),
         [](const AppData& a) {
             // A number is read from its leading digits: "12px" gives 12, while "abc" and an empty
             // value give 0. One too large for 32 bits stops at the limit, and 5 is kept although
             // no palette state has that number.
             EXPECT_EQ(a.avaaPainikPaletti, 5);
             EXPECT_EQ(a.painota_aamua_tunti, 0);
             EXPECT_EQ(a.nayttokirjasinkoko[0], 0);
             EXPECT_EQ(a.nayttokirjasinkoko[1], INT32_MIN);
             EXPECT_EQ(a.htmlkehys[1], 12);
         }},
        {"closing tag missing", "x\r<3.1.1>\rABCDEF\rmore",
         [](const AppData& a) { EXPECT_EQ(a.htmltaustavari, "ABCDEF\rmore"); }},
        {"Base64 not in whole groups keeps the setting", "x\r" + entry("<2.2.0>", "SGVsb"),
         [](const AppData& a) { EXPECT_EQ(a.nayttokirjasin[0], "Helvetica"); }},
        {"Base64 with foreign characters", "x\r" + entry("<2.2.1>", "w4Vi by*B!TYW5z"),
         [](const AppData& a) {
             // The blank, the asterisk and the exclamation mark are skipped, and the twelve
             // characters left make whole groups of four. In the row before, five characters do
             // not, so the default font stays.
             EXPECT_EQ(a.nayttokirjasin[1], "\xC3\x85"
                                            "bo Sans");
         }},
        {"empty day list", "x\r" + entry("<1.1.1>", ""),
         [](const AppData& a) { EXPECT_EQ(a.g_paivalista_taysi, ""); }},
        {"folder that is gone", "x\r" + entry("<5.1.0>", "L25vL3N1Y2gvZm9sZGVy"),
         [](const AppData& a) { EXPECT_EQ(a.projektiKansio, ""); }},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app;
        asetaPreffienOletukset(app);
        sijoitaPreffiTiedot(t.tiedosto, app);
        t.tarkista(app);
        // Reading is not a user's change; a raised flag would have the file written again at quit
        // for nothing.
        EXPECT_FALSE(app.preferenssejaOnMuutettu);
    }
}

// Days left without a title show as empty fields: a short or gappy list is
// completed from the language's list as it is read.
TEST(PreferenceReading, ADayListWithMissingTitlesIsCompletedToSeven)
{
    // Differs from the titles in the rows, so the result shows which days were filled in. In
    // "A,,C,D,E,F," the second and seventh titles are empty and become Ti and Su.
    const std::string paikallinen = "Ma,Ti,Ke,To,Pe,La,Su";
    struct {
        const char* nimi;
        std::string luettu, odotettu;
    } const tapaukset[] = {
        {"three titles", "Mon,Tue,Wed", "Mon,Tue,Wed,To,Pe,La,Su"},
        {"one title", "Lundi", "Lundi,Ti,Ke,To,Pe,La,Su"},
        {"empty titles inside", "A,,C,D,E,F,", "A,Ti,C,D,E,F,Su"},
        {"seven titles stay", englanniksi, englanniksi},
        {"eight titles are cut to seven", "1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7"},
        {"empty list is left to start-up", "", ""},
    };
    for (const auto& t : tapaukset) {
        AppData app = oletukset();
        // The third argument is the list that gaps are filled from; an entirely empty list is not
        // filled here.
        sijoitaPreffiTiedot("x\r" + entry("<1.1.1>", t.luettu), app, paikallinen);
        EXPECT_EQ(app.g_paivalista_taysi, t.odotettu) << t.nimi;
    }

    // Through the file the program reads, with the language it runs in.
    const auto kansio = tyokansio("paivat");
    const auto polku = kansio / "TuntikaariPref";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before luepreffit opens it.
    std::ofstream(polku, std::ios::binary) << "x\r" + entry("<1.1.1>", "Lu,Ma");
    AppData app = oletukset();
    luepreffit(app, polku.string());
    // The expected text takes this list from its second comma on, and that comma joins Wednesday
    // to the two titles read.
    const std::string kieli = tk_kielet::Viikonpaivalista();
    // The two read titles, then the language's own from Wednesday on.
    EXPECT_EQ(app.g_paivalista_taysi, "Lu,Ma" + kieli.substr(kieli.find(',', kieli.find(',') + 1)));
    std::filesystem::remove_all(kansio);
}

TEST(PreferenceReading, EverySettingSurvivesTheRoundTrip)
{
    const auto kansio = tyokansio("kierros");
    const auto projektit = kansio / "Projektit \xC3\xA4\xC3\xB6";
    const auto sivut = kansio / "www";
    // Both folders must exist when the text is read, because a saved folder that is gone comes
    // back as an empty path.
    std::filesystem::create_directories(projektit);
    std::filesystem::create_directories(sivut);

    AppData a;
    // The literal is split after \xA4 because a hex escape runs on through every hex digit, and
    // the letter a is one.
    a.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,L\xC3\xA4"
                           "auantai,S\xC3\xB6ndag";
    a.optimoiRyhHyppytunnit = true;
    a.optimoiRyhPaivanPituudet = false;
    a.painota_aamua = true;
    a.painota_aamua_tunti = 3;
    a.vainPerakkaisTunnit = false;
    a.tutkiOpeVaraukset = true;
    a.tutkiTilaVaraukset = false;
    a.tutkiRyhmaVaraukset = true;
    a.avaaPainikPaletti = 2;
    // The length of nine keeps the zero byte and the byte after it; a plain literal would end at
    // the zero.
    a.sivuasetukset = std::string("setup\r\n\0\xFF", 9);
    a.nayttokirjasin = {"\xC3\x85"
                        "bo Sans",
                        "Noto Serif \xE6\xBC\xA2"};
    // The negative size must come back unchanged, since reading sets no lower limit.
    a.nayttokirjasinkoko = {18, -3};
    a.nayttokirjasinbold = {false, true};
    a.htmlfonttilista = "Verdana\rGeorgia, serif";
    a.htmltaustavari = "FFEEDD";
    a.htmltekstivari = "112233";
    a.htmltaustaviikonpaiva = "AAAAAA";
    a.htmltaustaaikaotsikot = "BBBBBB";
    a.htmltaustaopptunnit = "CCCCCC";
    a.htmlkehys = {-1, 3};
    a.htmlfonttikentta = {"F\xC3\xB6nt 1", "Font 2", "Font 3"};
    a.htmlformatkentta = {"b", "i", "bi"};
    a.htmlfonttikokokentta = {"10pt", "1em", "small"};
    a.konfliktisaatokruksit = {false, true, false, true};
    a.projektiKansio = projektit.string();
    a.htmlKansio = sivut.string();

    const std::string teksti = keraaPreffiTiedot(a, englanniksi);
    // 40 entries of three lines plus the header and end lines make 122, which also shows that the
    // CRs inside the page setup and font list are not written raw.
    EXPECT_EQ(std::count(teksti.begin(), teksti.end(), '\r'), 122); // every entry present
    // Starts from the defaults, not from a copy of a, so a setting that differs from its default
    // can match only by being read.
    AppData b = oletukset();
    sijoitaPreffiTiedot(teksti, b);

    EXPECT_EQ(b.g_paivalista_taysi, a.g_paivalista_taysi);
    EXPECT_EQ(b.optimoiRyhHyppytunnit, a.optimoiRyhHyppytunnit);
    EXPECT_EQ(b.optimoiRyhPaivanPituudet, a.optimoiRyhPaivanPituudet);
    EXPECT_EQ(b.painota_aamua, a.painota_aamua);
    EXPECT_EQ(b.painota_aamua_tunti, a.painota_aamua_tunti);
    EXPECT_EQ(b.vainPerakkaisTunnit, a.vainPerakkaisTunnit);
    EXPECT_EQ(b.tutkiOpeVaraukset, a.tutkiOpeVaraukset);
    EXPECT_EQ(b.tutkiTilaVaraukset, a.tutkiTilaVaraukset);
    EXPECT_EQ(b.tutkiRyhmaVaraukset, a.tutkiRyhmaVaraukset);
    EXPECT_EQ(b.avaaPainikPaletti, a.avaaPainikPaletti);
    EXPECT_EQ(b.sivuasetukset, a.sivuasetukset);
    EXPECT_EQ(b.nayttokirjasin, a.nayttokirjasin);
    EXPECT_EQ(b.nayttokirjasinkoko, a.nayttokirjasinkoko);
    EXPECT_EQ(b.nayttokirjasinbold, a.nayttokirjasinbold);
    EXPECT_EQ(b.htmlfonttilista, a.htmlfonttilista);
    EXPECT_EQ(b.htmltaustavari, a.htmltaustavari);
    EXPECT_EQ(b.htmltekstivari, a.htmltekstivari);
    EXPECT_EQ(b.htmltaustaviikonpaiva, a.htmltaustaviikonpaiva);
    EXPECT_EQ(b.htmltaustaaikaotsikot, a.htmltaustaaikaotsikot);
    EXPECT_EQ(b.htmltaustaopptunnit, a.htmltaustaopptunnit);
    EXPECT_EQ(b.htmlkehys, a.htmlkehys);
    EXPECT_EQ(b.htmlfonttikentta, a.htmlfonttikentta);
    EXPECT_EQ(b.htmlformatkentta, a.htmlformatkentta);
    EXPECT_EQ(b.htmlfonttikokokentta, a.htmlfonttikokokentta);
    EXPECT_EQ(b.konfliktisaatokruksit, a.konfliktisaatokruksit);
    EXPECT_EQ(b.projektiKansio, a.projektiKansio);
    EXPECT_EQ(b.htmlKansio, a.htmlKansio);
    // Collecting again also covers an entry whose field the comparisons above might miss.
    EXPECT_EQ(keraaPreffiTiedot(b, englanniksi), teksti);
    std::filesystem::remove_all(kansio);
}

TEST(PreferencesOnDisk, WritesReplacesAndReadsTheFile)
{
    const auto kansio = tyokansio("levy");
    const std::string polku = (kansio / "TuntikaariPref").string();
    AppData a = oletukset();
    a.htmltaustaviikonpaiva = "ABCDEF";
    a.avaaPainikPaletti = 0;
    std::string virhe;
    ASSERT_TRUE(tallennaPreffit(a, polku, englanniksi, virhe)) << virhe;
    EXPECT_NE(lueTiedosto(polku).find("<3.1.3>"), std::string::npos);

    // Written whole: a cleared colour is gone from the new file.
    a.htmltaustaviikonpaiva.clear();
    ASSERT_TRUE(tallennaPreffit(a, polku, englanniksi, virhe)) << virhe;
    // The text is compared whole, so nothing of the longer earlier file may remain at the end.
    EXPECT_EQ(lueTiedosto(polku), keraaPreffiTiedot(a, englanniksi));
    // A single directory entry shows that saving leaves no helper file beside the preferences.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kansio), {}), 1);

    AppData b;
    asetaPreffienOletukset(b);
    luepreffit(b, polku);
    // The default is 1, so a 0 proves that the file was really read.
    EXPECT_EQ(b.avaaPainikPaletti, 0);
    EXPECT_TRUE(b.htmltaustaviikonpaiva.empty());
    std::filesystem::remove_all(kansio);
}

TEST(PreferencesOnDisk, FailuresLeaveTheSettingsAndTellWhy)
{
    const auto kansio = tyokansio("virhe");
    AppData a = oletukset();
    a.avaaPainikPaletti = 2;
    std::string virhe;
    // The folder "no" is never created, and saving must fail rather than create it. The message is
    // the path followed by the system's reason.
    const std::string eiKansiota = (kansio / "no" / "TuntikaariPref").string();
    EXPECT_FALSE(tallennaPreffit(a, eiKansiota, englanniksi, virhe));
    EXPECT_EQ(virhe, eiKansiota + ": No such file or directory");

    // A missing file and one that cannot be read (a folder) give the defaults.
    AppData b;
    // Both failed reads go to the same object; neither reports an error, and the defaults set here
    // must outlast them.
    asetaPreffienOletukset(b);
    luepreffit(b, (kansio / "missing").string());
    luepreffit(b, kansio.string());
    EXPECT_EQ(b.avaaPainikPaletti, 1);
    EXPECT_TRUE(b.tutkiRyhmaVaraukset);
    std::filesystem::remove_all(kansio);
}

TEST(PreferenceValues, OutOfRangeValuesAreClampedWhereUsed)
{
    // The columns are the raw value and what each function makes of it. A palette state outside 0
    // to 2 becomes 1, a row outside the four available becomes 0, and a font size below 1 becomes
    // the given 12. So 4 gives palette 1, row 0 and size 4, and -1 gives 1, 0 and 12.
    struct {
        int32_t arvo, paletti, rivi, koko;
    } const tapaukset[] = {
        {0, 0, 0, 12}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 1, 3, 3}, {4, 1, 0, 4}, {-1, 1, 0, 12},
    };
    for (const auto& t : tapaukset) {
        EXPECT_EQ(kaytettavaPalettiasento(t.arvo), t.paletti) << t.arvo;
        EXPECT_EQ(kaytettavaRivi(t.arvo, 4), t.rivi) << t.arvo;
        EXPECT_EQ(kaytettavaKirjasinkoko(t.arvo, 12), t.koko) << t.arvo;
    }
}
