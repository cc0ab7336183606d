/*
 * Checks the timetable text in both directions: keraaLukkarivietavat writes placements,
 * sijoitaLukkariTuodut reads them back into an AppData and answers with a LukkariLuku. Bodies are
 * either produced by the writer or typed as plain text and wrapped by a helper into the same
 * sections, so a case can carry damage the writer would not make. Besides the answer, the tests
 * look at the target's placements, which change only when the answer is korvattu. The large cases
 * share one generator, whose row numbers and values the damage cases rely on.
 */
#include "tiedostoapu.h"

#include "model/kpsalaus.h"
#include "model/lukkaritiedosto.h"

#include <gtest/gtest.h>

namespace
{

// Subject 5, teacher 3 and room 7 are the same for each placement made here; fields not set, such
// as terveys and viikonpaiva, keep their defaults.
osuma teeOsuma(int32_t id, int32_t aika, std::vector<int32_t> ryhmat, int32_t seuraava,
               int32_t edellinen)
{
    osuma o;
    o.aikatauluID = aika;
    o.aineenID = 5;
    o.opettajanID = 3;
    o.osumaID = id;
    o.paikanID = 7;
    o.ryhmanID = std::move(ryhmat);
    o.kertaaViikossa = 1;
    o.tuntiaKerrallaan = 2;
    o.yhteistunnitSeuraava = seuraava;
    o.yhteistunnitEdellinen = edellinen;
    return o;
}

// Takes the body decoded, rows split by CR and columns by tab, and encodes it here. Each section
// stands between two copies of the same marker, and the id goes in unencoded, so an empty id
// leaves an empty line.
std::string lukkariTeksti(const std::string& runko, const std::string& id)
{
    return "ljljfile 1.0\r<1.0.0.0>\r" + KPSalaus::KPSkoodaaTeksti(runko, true) +
           "\r<1.0.0.0>\r\r<1.0.0.1>\r" + id + "\r<1.0.0.1>\r";
}

TEST(TimetableFile, WritesTheGoldenFile)
{
    AppData app;
    app.projektiID = "1234567890";
    app.osut = {teeOsuma(0, 12, {1, 2}, 1, 0), teeOsuma(1, 13, {1, 2}, 0, 0)};
    // The third placement carries what the first two lack: fractions (1.5 and 2.5), a negative
    // terveys and a single class.
    osuma kolmas;
    kolmas.aineenID = 6;
    kolmas.kertaaViikossa = 1.5;
    kolmas.opettajanID = 2;
    kolmas.osumaID = 2;
    kolmas.ryhmanID = {2};
    kolmas.tuntiaKerrallaan = 2.5;
    kolmas.terveys = -3;
    kolmas.manualSiirto = true; // not stored
    kolmas.aputieto = "x";
    app.osut.push_back(kolmas);
    const std::string teksti = keraaLukkarivietavat(app);
    EXPECT_EQ(teksti, lueTestiTiedosto("example.ljlj"));

    AppData luettu;
    luettu.projektiID = "1234567890";
    ASSERT_EQ(sijoitaLukkariTuodut(luettu, teksti, nullptr), LukkariLuku::korvattu);
    // The file holds neither manualSiirto nor aputieto, so both go back to their defaults before
    // the comparison with what was read.
    kolmas.manualSiirto = false;
    kolmas.aputieto.clear();
    app.osut[2] = kolmas;
    EXPECT_EQ(luettu.osut, app.osut);
    EXPECT_TRUE(keraaLukkarivietavat(AppData{}).empty());
}

TEST(TimetableFile, ProjectWithoutIdWritesAnEmptyIdLine)
{
    AppData app;
    app.osut = {teeOsuma(0, 1, {1}, 0, 0)};
    const std::string teksti = keraaLukkarivietavat(app);
    // The tail is 22 bytes: two markers of 9 and four CRs, with nothing between the two middle
    // ones where the id would stand.
    EXPECT_EQ(teksti.substr(teksti.size() - 22), "\r<1.0.0.1>\r\r<1.0.0.1>\r");
    EXPECT_TRUE(app.projektiID.empty());
    AppData luettu; // no id either: same project, no question
    // The callback refuses, so korvattu can only come out if it was not asked; a refusal that
    // counted would give hylatty.
    EXPECT_EQ(sijoitaLukkariTuodut(luettu, teksti, [] { return false; }), LukkariLuku::korvattu);
}

TEST(TimetableFile, ReadsColumnsLeniently)
{
    AppData app;
    // Twelve columns make a row. This one has a thirteenth, a number with a letter after it, an
    // empty class and a word where a number belongs; the second row stops after two columns, and
    // empty lines stand around them.
    const std::string runko = "\r12x\t5\t1.5\t3\t0\t7\t4||9\t-2\tabc\tMa\t0\t0\textra\r\r"
                              "13\t5\r";
    app.osut = lueOsumat(runko);
    ASSERT_EQ(app.osut.size(), 2u);
    EXPECT_EQ(app.osut[0].aikatauluID, 12);
    EXPECT_EQ(app.osut[0].kertaaViikossa, 1.5);
    EXPECT_EQ(app.osut[0].ryhmanID, (std::vector<int32_t>{4, 0, 9}));
    EXPECT_EQ(app.osut[0].terveys, -2);
    EXPECT_EQ(app.osut[0].tuntiaKerrallaan, 0);
    EXPECT_EQ(app.osut[0].viikonpaiva, "Ma");
    EXPECT_EQ(app.osut[1].aikatauluID, 13);
    EXPECT_TRUE(app.osut[1].ryhmanID.empty());
    // The second row has no number column, so its number is its place in the list, counted from 0.
    EXPECT_EQ(app.osut[1].osumaID, 1);
    // No writer writes such lines: in a file they are damage.
    EXPECT_EQ(sijoitaLukkariTuodut(app, lukkariTeksti(runko, ""), nullptr),
              LukkariLuku::vioittunut);
    // The two placements from the lenient reading above are still there: a damaged file leaves the
    // old ones alone.
    EXPECT_EQ(app.osut.size(), 2u);
}

TEST(TimetableFile, DecidesWhatToDoWithAFile)
{
    // One placement numbered 0 and the project id 77, which differs from the id 1 of the target
    // below, so reading it raises the question.
    const std::string hyva = lukkariTeksti("1\t1\t1\t1\t0\t0\t1\t0\t1\t\t0\t0", "77");
    // The +1 keeps the CR that ends the placement section's closing marker, so the text stops
    // exactly between the two sections.
    std::string ilmanIdta = hyva.substr(0, hyva.find("\r\r<1.0.0.1>") + 1);
    std::string lf = hyva;
    for (char& c : lf)
        if (c == '\r')
            c = '\n';
    std::string rikki = hyva;
    // Two CRs follow only the closing marker, so the search passes the opening one and the extra
    // letter lands at the end of the encoded body.
    rikki.insert(rikki.find("\r<1.0.0.0>\r\r"), "A"); // no longer whole groups
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        bool vastaus;
        LukkariLuku tulos;
        bool kysyttiin;
    };
    const Tapaus tapaukset[] = {
        {"other project, open after all", hyva, true, LukkariLuku::korvattu, true},
        {"other project, don't open", hyva, false, LukkariLuku::hylatty, true},
        {"no id section after the placements", ilmanIdta, true, LukkariLuku::katkennut, false},
        {"no id section", "x\r<1.0.0.2>\r\r<1.0.0.2>\r", true, LukkariLuku::eiValidi, false},
        {"line feeds", lf, true, LukkariLuku::eiValidi, false},
        {"empty file", "", true, LukkariLuku::eiValidi, false},
        {"project file", lueTestiTiedosto("example.ljpr"), true, LukkariLuku::projekti, false},
        {"undecodable placements", rikki, true, LukkariLuku::vioittunut, false},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app;
        app.projektiID = "1";
        app.osut = {teeOsuma(0, 1, {1}, 0, 0), teeOsuma(1, 2, {1}, 0, 0)};
        bool kysyttiin = false;
        const LukkariLuku tulos = sijoitaLukkariTuodut(app, t.teksti, [&] {
            kysyttiin = true;
            return t.vastaus;
        });
        EXPECT_EQ(tulos, t.tulos) << t.nimi;
        EXPECT_EQ(kysyttiin, t.kysyttiin) << t.nimi;
        // The file has one placement and the target two, so the count tells whether they were
        // replaced.
        EXPECT_EQ(app.osut.size(), tulos == LukkariLuku::korvattu ? 1u : 2u) << t.nimi;
        // Holds for the accepted file of project 77 too: placements are taken over, the project's
        // own id stays.
        EXPECT_EQ(app.projektiID, "1") << t.nimi;
    }
}

// Placements of every shape the reader must take apart across the pieces it
// decodes at a time: many short lines, lines longer than a piece, class lists
// on both sides of the compact list's inside/heap boundary, weekday texts on
// both sides of the compact text's.
std::vector<osuma> monenmuotoisetOsumat()
{
    std::vector<osuma> osut;
    for (int32_t i = 0; i < 20000; ++i) {
        osuma o = teeOsuma(i, i % 40 + 1, {}, 0, 0);
        // Zero to five classes a row, and below weekday texts of 0 to 16 bytes, in steady
        // rotation.
        for (int32_t k = 0; k < i % 6; ++k)
            o.ryhmanID.push_back(k * 1000 + i);
        o.viikonpaiva = std::string(size_t(i % 17), char('a' + i % 26));
        o.terveys = -i;
        osut.push_back(std::move(o));
    }
    std::vector<int32_t> pitka(100000);
    for (size_t k = 0; k < pitka.size(); ++k)
        pitka[k] = int32_t(k * 7);
    // Values run in sevens up to 699993, so 70000 is among them, while the short lists stay below
    // 24000. The damage test searches for that value.
    osut[777].ryhmanID = pitka;
    osut[19999].ryhmanID = pitka;
    osut[5000].viikonpaiva = std::string(200000, 'x');
    return osut;
}

TEST(TimetableFile, ReadsLargeTimetablesOfEveryShapeAsWritten)
{
    AppData app;
    app.projektiID = "1";
    app.osut = monenmuotoisetOsumat();
    const std::string teksti = keraaLukkarivietavat(app);
    AppData luettu;
    luettu.projektiID = "1";
    ASSERT_EQ(sijoitaLukkariTuodut(luettu, teksti, nullptr), LukkariLuku::korvattu);
    ASSERT_EQ(luettu.osut.size(), app.osut.size());
    for (size_t i = 0; i < app.osut.size(); ++i)
        ASSERT_EQ(luettu.osut[i], app.osut[i]) << i;
    // Writing what was read must give the same bytes again.
    EXPECT_EQ(keraaLukkarivietavat(luettu), teksti);
}

// Damage far into a large body, in a line that runs over pieces or at the
// very end, is found as surely as in a small one; a bad line anywhere wins
// over a number out of place.
TEST(TimetableFile, DamageAnywhereInALargeBodyIsFound)
{
    AppData app;
    app.osut = monenmuotoisetOsumat();
    // With the last row short, row 777 is the only one left with the long class list.
    app.osut[19999].ryhmanID = {1};
    const std::string runko = [&] { // the writer's body, decoded
        const std::string teksti = keraaLukkarivietavat(app);
        // The opening marker and its CR are 10 bytes, so alku is the first byte of the encoded
        // body, which runs to the next CR.
        const size_t alku = teksti.find("<1.0.0.0>\r") + 10;
        return KPSalaus::KPSkoodaaTeksti(teksti.substr(alku, teksti.find('\r', alku) - alku),
                                         false);
    }();
    // Offset of the row numbered 15000, counting from 0: the byte after the 15000th CR.
    const size_t rivi15000 = [&] {
        size_t kohta = 0;
        for (int i = 0; i < 15000; ++i)
            kohta = runko.find('\r', kohta) + 1;
        return kohta;
    }();
    // Line 15000 numbered 15001: its number is its fifth column.
    std::string vaaraNumero = runko;
    const size_t numero = [&] {
        size_t kohta = rivi15000;
        for (int i = 0; i < 4; ++i)
            kohta = vaaraNumero.find('\t', kohta) + 1;
        return kohta;
    }();
    // Five digits replace five, so the rest of the body keeps its offsets. Number 15001 now stands
    // on two rows in succession.
    vaaraNumero.replace(numero, 5, "15001");
    // The long class list of line 777 with a field that is no number.
    std::string pitkaRikki = runko;
    // Turns 69993|70000 into 69993|x|70000, deep inside the list.
    pitkaRikki.insert(pitkaRikki.find("|70000|"), "|x");
    struct Tapaus {
        const char* nimi;
        std::string runko;
        LukkariLuku tulos;
    };
    // The whole body comes first: it shows that unpacking and wrapping again gives a readable
    // file, so the other answers come from the damage alone.
    const Tapaus tapaukset[] = {
        {"whole", runko, LukkariLuku::korvattu},
        {"a CR after the last line", runko + "\r", LukkariLuku::vioittunut},
        {"the last line short of a column", runko.substr(0, runko.rfind('\t')),
         LukkariLuku::vioittunut},
        {"a number out of place", vaaraNumero, LukkariLuku::numeroVaarin},
        {"a number out of place, then a short last line",
         vaaraNumero.substr(0, vaaraNumero.rfind('\t')), LukkariLuku::vioittunut},
        {"a long class list broken", pitkaRikki, LukkariLuku::vioittunut},
        {"an empty line inside", std::string(runko).insert(rivi15000, "\r"),
         LukkariLuku::vioittunut},
    };
    for (const Tapaus& t : tapaukset) {
        AppData luettu;
        luettu.osut.resize(3);
        // Both ids are empty, which counts as the same project, so no callback is needed.
        EXPECT_EQ(sijoitaLukkariTuodut(luettu, lukkariTeksti(t.runko, ""), nullptr), t.tulos)
            << t.nimi;
        EXPECT_EQ(luettu.osut.size(), t.tulos == LukkariLuku::korvattu ? 20000u : 3u) << t.nimi;
    }
}

} // namespace
