// Small projects and a scratch folder for the web-page tests.
#pragma once

#include "model/appdata.h"
#include "tests/support/testikieli.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"
#include "texts/tekstihaku.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace html_testi
{

inline opetusaine aine(int32_t id, const std::string& nimi)
{
    opetusaine a;
    a.idnro = id;
    a.nimi = nimi;
    return a;
}

// The row gets its position in app.osut as its osumaID, so ids run 0, 1, 2 in the order of adding.
// Nothing is checked here: tests pass periods such as 99 or -2, and ids the project lacks, on
// purpose.
inline void lisaaOsuma(AppData& app, int32_t aika, int32_t aineID, int32_t ope,
                       std::vector<int32_t> ryhmat, int32_t tila)
{
    osuma o;
    o.aikatauluID = aika;
    o.aineenID = aineID;
    o.opettajanID = ope;
    o.ryhmanID = std::move(ryhmat);
    o.paikanID = tila;
    o.osumaID = int32_t(app.osut.size());
    app.osut.push_back(o);
}

// Periods "Mo 8.15—9.00" style: day prefix, a blank, the times joined by an
// em dash; ids 1 up, day by day.
inline void lisaaJaksot(AppData& app, const std::vector<std::string>& paivat,
                        const std::vector<std::string>& ajat)
{
    // j.tunti counts from 1, hence the step back into ajat. With days Mo and Tu and two times a
    // day, Tuesday's first period gets id 3, nimi "Tu3" and the first time in its apunimi.
    testiviikko::lisaa(app, paivat, testiviikko::tasan(int(paivat.size()), int(ajat.size())),
                       [&](resurssi& r, const testiviikko::Jakso& j) {
                           r.nimi = j.etuliite + std::to_string(j.id);
                           r.apunimi = j.etuliite + " " + ajat[size_t(j.tunti - 1)];
                       });
}

inline const char* englanniksi = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
// Split in two because a hex escape takes in all the hex digits that follow it: in one piece, \x94
// would swallow the 9 of 9.00.
inline const char* aamu1 = "8.15\xE2\x80\x94"
                           "9.00";
inline const char* aamu2 = "9.10\xE2\x80\x94"
                           "9.55";

// Binary mode keeps the bytes, CRs included, as they are on disk. A file that cannot be opened
// reads as an empty string, so the comparison in the test reports it.
inline std::string lue(const std::filesystem::path& polku)
{
    std::ifstream virta(polku, std::ios::binary);
    return {std::istreambuf_iterator<char>(virta), {}};
}

// Lines as written: CR between them, none after the last.
inline std::string rivit(const std::vector<std::string>& r)
{
    std::string t;
    for (size_t i = 0; i < r.size(); ++i)
        t += (i ? "\r" : "") + r[i];
    return t;
}

class HtmlTesti : public ::testing::Test
{
  protected:
    std::filesystem::path kansio;

    void SetUp() override
    {
        tekstihaku::kaytaKielta("C");
        const auto* tieto = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep test programs that run side by side out of each
        // other's folders.
        kansio = std::filesystem::temp_directory_path() /
                 ("tk_html_" + std::string(tieto->test_suite_name()) + "_" + tieto->name() + "_" +
                  std::to_string(::getpid()));
        // Tests look at what the folder holds, so leftovers under the same name must go first; a
        // missing folder is no error here.
        std::filesystem::remove_all(kansio);
        std::filesystem::create_directories(kansio);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(kansio);
        testikieli::englanniksi();
    }
};

} // namespace html_testi
