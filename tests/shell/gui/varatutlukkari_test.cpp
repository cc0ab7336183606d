// A timetable opened whose lessons stand at times marked unavailable since
// it was built: the planner is told how many, once.
#include "builder/jaaneet.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qtiedostoymparisto.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Opens the small school's timetable through the project document twice, first with the project as
// read, then with times of two lessons marked unavailable for its first class, and collects the
// messages shown. The number in the message must equal what osutVarattuinaAikoina finds in the
// opened data; the unmarked round must find none and show nothing. Both rounds share the
// program-wide AppData, emptied before each and after the last.
const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

TEST(OpenedTimetable, LessonsAtTimesMarkedUnavailableAreCounted)
{
    for (const bool merkitty : {false, true}) {
        SCOPED_TRACE(merkitty);
        std::string virhe;
        muokattavaApp() = AppData{};
        AppData& app = muokattavaApp();
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkit + "small-school.ljpr", app, virhe)) << virhe;
        app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
        if (merkitty) {
            // The first class away at the times of its first two lessons.
            AppData lukkari = app;
            // Read into a copy to learn the lesson times, so that app itself gains only the marks
            // before the document opens the timetable.
            ASSERT_TRUE(lataaLukkariTiedosto(esimerkit + "small-school.ljlj", lukkari, virhe));
            int merkittyja = 0;
            for (const osuma& o : lukkari.osut)
                if (merkittyja < 2 && o.aikatauluID >= 1 &&
                    std::count(o.ryhmanID.begin(), o.ryhmanID.end(), app.ryh[0].idnro) > 0) {
                    app.ryh[0].varatutAjat.push_back(o.aikatauluID);
                    ++merkittyja;
                }
            ASSERT_EQ(merkittyja, 2);
        }
        QStringList viestit;
        dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
        QtTiedostoYmparisto ymp;
        ASSERT_TRUE(Projektidokumentti::instanssi().avaaLukkariPolusta(
            esimerkit + "small-school.ljlj", ymp));
        // Comes before the early continue, since the hook refers to this round's viestit.
        dialogit::poistaKoukut();
        const size_t n = osutVarattuinaAikoina(App()).size();
        if (!merkitty) {
            EXPECT_EQ(n, 0u);
            EXPECT_TRUE(viestit.isEmpty()) << viestit.join("|").toStdString();
            continue;
        }
        // Not exactly two: any further lesson of the class at a marked time would count as well.
        ASSERT_GE(n, 2u);
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_EQ(viestit[0].toStdString(),
                  std::to_string(n) +
                      " lessons of the timetable stand at a time marked unavailable for their "
                      "teacher, a class or their classroom. Start or New Timetable in Tools > "
                      "Construction gives them another time.");
    }
    muokattavaApp() = AppData{};
}

} // namespace
