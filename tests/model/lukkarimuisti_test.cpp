// The memory reading a timetable takes, counted by replacing the global
// allocator of this test program: a timetable of any shape reads into less
// than eight times its file, the file's own text included.
#include "model/lukkaritiedosto.h"

#include "tests/support/muistilaskuri.h"

#include <gtest/gtest.h>

namespace
{

struct Muoto {
    const char* nimi;
    size_t osumia;
    size_t luokkia;      // classes of each placement
    bool tavallinen;     // period, course, teacher, room and weekday set
    size_t paivanPituus; // bytes of the weekday text
};

std::string teeLukkari(const Muoto& m)
{
    static const char* const paivat[] = {"Ma", "Ti", "Ke", "To", "Pe"};
    AppData app;
    app.osut.resize(m.osumia);
    for (size_t i = 0; i < m.osumia; ++i) {
        osuma& o = app.osut[i];
        o.osumaID = int32_t(i);
        std::vector<int32_t> luokat(m.luokkia);
        for (size_t k = 0; k < m.luokkia; ++k)
            luokat[k] = int32_t((i + k) % 9 + 1);
        o.ryhmanID = luokat;
        if (m.tavallinen) {
            o.aikatauluID = int32_t(i % 40 + 1);
            o.aineenID = int32_t(i % 997 + 1);
            o.opettajanID = int32_t(i % 89 + 1);
            o.paikanID = int32_t(i % 31 + 1);
            o.terveys = -int32_t(i % 500);
            o.kertaaViikossa = 2;
            o.tuntiaKerrallaan = 1;
            o.viikonpaiva = paivat[i % 5];
        }
        if (m.paivanPituus > 0)
            o.viikonpaiva = std::string(m.paivanPituus, 'x');
    }
    app.projektiID = "1";
    return keraaLukkarivietavat(app);
}

TEST(TimetableReadMemory, EveryShapeReadsIntoLessThanEightTimesItsFile)
{
    const Muoto muodot[] = {
        {"bare placements, nothing but their numbers", 300000, 0, false, 0},
        {"placements as the builder leaves them", 200000, 1, true, 0},
        {"placements of four classes, each list on the heap", 150000, 4, true, 0},
        {"few placements with long class lists", 2000, 800, false, 0},
        {"one placement with a class list of millions", 1, 3000000, false, 0},
        {"weekday texts just too long to stand inside", 150000, 0, false, 15},
        {"one weekday text of megabytes", 1, 0, false, 5000000},
    };
    for (const Muoto& m : muodot) {
        const std::string teksti = teeLukkari(m);
        AppData app;
        app.projektiID = "1";
        LukkariLuku luku = LukkariLuku::eiValidi;
        const size_t lisa = lisamuisti([&] { luku = sijoitaLukkariTuodut(app, teksti, nullptr); });
        ASSERT_EQ(luku, LukkariLuku::korvattu) << m.nimi;
        ASSERT_EQ(app.osut.size(), m.osumia) << m.nimi;
        EXPECT_LT(double(teksti.size() + lisa), 8.0 * double(teksti.size()))
            << m.nimi << ": " << teksti.size() << " bytes of file, " << lisa << " more to read it";
    }
}

} // namespace
