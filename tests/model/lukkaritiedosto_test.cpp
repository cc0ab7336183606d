#include "tiedostoapu.h"

#include "model/kpsalaus.h"
#include "model/lukkaritiedosto.h"

#include <gtest/gtest.h>

namespace
{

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
    EXPECT_EQ(teksti.substr(teksti.size() - 22), "\r<1.0.0.1>\r\r<1.0.0.1>\r");
    EXPECT_TRUE(app.projektiID.empty());
    AppData luettu; // no id either: same project, no question
    EXPECT_EQ(sijoitaLukkariTuodut(luettu, teksti, [] { return false; }), LukkariLuku::korvattu);
}

TEST(TimetableFile, ReadsColumnsLeniently)
{
    AppData app;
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
    EXPECT_EQ(app.osut[1].osumaID, 1);
    // No writer writes such lines: in a file they are damage.
    EXPECT_EQ(sijoitaLukkariTuodut(app, lukkariTeksti(runko, ""), nullptr),
              LukkariLuku::vioittunut);
    EXPECT_EQ(app.osut.size(), 2u);
}

TEST(TimetableFile, DecidesWhatToDoWithAFile)
{
    const std::string hyva = lukkariTeksti("1\t1\t1\t1\t0\t0\t1\t0\t1\t\t0\t0", "77");
    std::string ilmanIdta = hyva.substr(0, hyva.find("\r\r<1.0.0.1>") + 1);
    std::string lf = hyva;
    for (char& c : lf)
        if (c == '\r')
            c = '\n';
    std::string rikki = hyva;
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
        EXPECT_EQ(app.osut.size(), tulos == LukkariLuku::korvattu ? 1u : 2u) << t.nimi;
        EXPECT_EQ(app.projektiID, "1") << t.nimi;
    }
}

} // namespace
