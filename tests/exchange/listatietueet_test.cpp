// The records of a list text held as the text with a sparse index, and the
// memory reading and importing a large text takes, counted by replacing the
// global allocator of this test program.
#include "exchange/listateksti.h"
#include "exchange/listatietueet.h"
#include "exchange/listatuonti.h"

#include "tests/support/muistilaskuri.h"

#include <gtest/gtest.h>

TEST(ListRecords, RecordsAreTheSameAsTheFullCutAtEveryIndex)
{
    // Mixed line ends and empty lines, past several index steps.
    std::string teksti;
    for (int i = 0; i < 1000; ++i) {
        teksti += i % 7 == 0 ? "" : "r" + std::to_string(i) + "\tx";
        teksti += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n";
    }
    const std::string tapaukset[] = {"", "a", "a\r", "\r\r", "a\r\n\r\nb", "x\n\r\n", teksti};
    for (const std::string& t : tapaukset) {
        const std::vector<std::string> odotettu = listanTietueet(t);
        const Listatietueet tietueet(t);
        ASSERT_EQ(tietueet.koko(), odotettu.size());
        for (size_t i = 0; i < odotettu.size(); ++i)
            ASSERT_EQ(tietueet.tietue(i), odotettu[i]) << i;
        EXPECT_EQ(tietueet.tietue(odotettu.size()), "");
        size_t i = 0;
        tietueet.kayLapi([&](std::string_view r) { EXPECT_EQ(r, odotettu[i++]); });
        EXPECT_EQ(i, odotettu.size());
    }
}

TEST(ListRecords, ProgressRunsUpToTheWholeText)
{
    const std::string teksti(300000, '\n');
    size_t viimeinen = 0, kertoja = 0;
    const Listatietueet tietueet(teksti, [&](size_t tehty, size_t kaikki) {
        EXPECT_EQ(kaikki, teksti.size());
        EXPECT_GE(tehty, viimeinen);
        viimeinen = tehty;
        ++kertoja;
    });
    EXPECT_EQ(tietueet.koko(), teksti.size());
    EXPECT_GT(kertoja, 1u);
    EXPECT_LE(viimeinen, teksti.size());
}

// Reading and importing a text takes memory in proportion to the text: blank
// lines and long lines hold no records, and ordinary ones no more than the
// records they become.
TEST(ListRecords, ReadingAndImportingALargeTextTakesASmallMultipleOfItsSize)
{
    constexpr size_t koko = 4 << 20;
    std::string tavalliset;
    size_t riveja = 0;
    for (int i = 0; tavalliset.size() < koko; ++i, ++riveja)
        tavalliset += "Teacher " + std::to_string(i) + "\tT" + std::to_string(i) +
                      "\tteaches maths and art\t" + std::to_string(i % 40) + "\r\n";
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        size_t tietueita;
        double kerroin; // the most extra memory, times the text's size
    };
    Tapaus tapaukset[] = {
        {"blank lines", std::string(koko, '\n'), 0, 0.5},
        {"blank lines CR LF",
         [] {
             std::string t;
             for (size_t i = 0; i < koko / 2; ++i)
                 t += "\r\n";
             return t;
         }(),
         0, 0.5},
        {"one line of tabs", "x" + std::string(koko, '\t'), 1, 0.5},
        {"one long line", std::string(koko, 'x'), 1, 1.5},
        {"ordinary records", tavalliset, riveja, 6},
    };
    Kartta kartta = tyhjaKartta();
    kartta[0] = 0;
    kartta[1] = 1;
    kartta[2] = 3;
    kartta[3] = 2;
    for (Tapaus& t : tapaukset) {
        const size_t tavuja = t.teksti.size();
        Tuontiera era;
        const size_t lisaa = lisamuisti([&] {
            const Listatietueet tietueet(std::move(t.teksti));
            era = teeTuontiera(0, tietueet, kartta, false, nullptr);
        });
        EXPECT_EQ(era.koko(), t.tietueita) << t.nimi;
        EXPECT_EQ(era.vikoja, 0u) << t.nimi;
        EXPECT_LE(double(lisaa), t.kerroin * double(tavuja))
            << t.nimi << ": " << lisaa << " bytes for a text of " << tavuja;
    }
}

// Short lines would make records many times their size: past the most
// records an import takes, none are made.
TEST(ListRecords, ATextOfMoreRecordsThanAnImportTakesMakesNone)
{
    std::string teksti;
    for (size_t i = 0; i <= Tuontiera::suurinTuonti; ++i)
        teksti += "a\r\r";
    const Listatietueet tietueet(std::move(teksti));
    Kartta kartta = tyhjaKartta();
    kartta[0] = 0;
    Tuontiera era;
    const size_t lisaa =
        lisamuisti([&] { era = teeTuontiera(0, tietueet, kartta, false, nullptr); });
    EXPECT_TRUE(era.liianMonta);
    EXPECT_EQ(era.koko(), 0u);
    EXPECT_LT(lisaa, tietueet.teksti().size() / 10);
}
