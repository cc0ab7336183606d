// The export text of each kind and the field lists behind it and the preview.
#include "exchange/kenttakartta.h"
#include "listafixture.h"

#include <gtest/gtest.h>

namespace
{

// Sets up the tick boxes that select which fields keraaVietavatTiedot writes, and the tests
// compare its whole output for the school from listaKoulu. Kinds run from 0 to 4: teachers,
// classes, times, rooms, courses. The last test checks vientiKentat, which gives the rows of a
// kind, and kentanArvo, which gives one value of one record. Row numbers passed in must be below
// kenttarivit, since the array is indexed without a check.
std::array<bool, kenttarivit> ruksit(std::initializer_list<int> rivit)
{
    std::array<bool, kenttarivit> r{};
    for (int i : rivit)
        r[size_t(i)] = true;
    return r;
}

} // namespace

TEST(Export, EveryKindWritesItsColumnsInOrderOneLineARecordEndedByCr)
{
    const AppData app = listaKoulu();
    // Ticks 15 boxes although the longest kind has 9 rows; the surplus must add no columns.
    const auto kaikki = ruksit({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    struct Tapaus {
        int32_t laji;
        std::string odotettu;
    };
    // An empty last field still gets its tab, as after Bo's courses' neighbour Öz, so the column
    // count stays the same for each record of a kind.
    const Tapaus tapaukset[] = {
        // Ids are never written; a text loses its tabs and line ends.
        {0, "Ann\tAnn Ash\tpart time\rBo\t\troom A  B\rÖz\tÖzil Çelik\t\r"},
        {1, "7A\tClass 7A\t\t20\r7B\t\t\t-4\r"},
        {2, "Ma1\tMa 8:00—8:45\t\rMa2\tMa 9:00—9:45\t\r"},
        {3, "Lab\tScience lab\t\t30\r"},
        // A course without classes keeps its empty class column.
        {4, "Maths\tMaths course\t1\t3\t1, 2\t6\t2\t4\tM1\r"
            "Art\tArt course\t0\t9\t\t3\t1\t3\t\r"
            "Music\tMusic course\t0\t5\t2\t2\t1\t1\t\r"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(keraaVietavatTiedot(app, t.laji, kaikki, true), "\xEF\xBB\xBF" + t.odotettu)
            << t.laji;
}

TEST(Export, OnlyTheTickedFieldsOfTheKindAreWritten)
{
    const AppData app = listaKoulu();
    // The literal is split after the mark because the A of Ann is a hex digit and would be read
    // into the escape. Bo has no full name, so his record is a bare CR.
    EXPECT_EQ(keraaVietavatTiedot(app, 0, ruksit({1}), true), "\xEF\xBB\xBF"
                                                              "Ann Ash\r\rÖzil Çelik\r");
    // With false there is no mark at the start, and Ö is written as the single byte 0x85.
    EXPECT_EQ(keraaVietavatTiedot(app, 0, ruksit({0, 2}), false),
              "Ann\tpart time\rBo\troom A  B\r\x85z\t\r");
    // Boxes past the kind's rows count for nothing; no box gives a lone CR a record.
    EXPECT_EQ(keraaVietavatTiedot(app, 0, ruksit({3, 4, 14}), false), "\r\r\r");
    // Art has no classes, so its record is empty but still ends in CR, which keeps the records in
    // step with the courses.
    EXPECT_EQ(keraaVietavatTiedot(app, 4, ruksit({4}), false), "1, 2\r\r2\r");
    EXPECT_EQ(keraaVietavatTiedot(app, 4, ruksit({0, 4, 5}), false),
              "Maths\t1, 2\t6\rArt\t\t3\rMusic\t2\t2\r");
}

TEST(Export, NoKindWritesNothingAndAnEmptyListOnlyTheMark)
{
    AppData app = listaKoulu();
    // Without rooms, kind 3 is valid but has no records, unlike kinds -1 and 5, which do not
    // exist.
    app.tilat.clear();
    const auto kaikki = ruksit({0, 1, 2, 3});
    for (bool utf8 : {false, true}) {
        // An unknown kind gives an empty text even in UTF-8, so the mark alone always means a
        // valid kind with nothing in it.
        EXPECT_EQ(keraaVietavatTiedot(app, -1, kaikki, utf8), "");
        EXPECT_EQ(keraaVietavatTiedot(app, 5, kaikki, utf8), "");
    }
    EXPECT_EQ(keraaVietavatTiedot(app, 3, kaikki, true), "\xEF\xBB\xBF");
    EXPECT_EQ(keraaVietavatTiedot(app, 3, kaikki, false), "");
}

TEST(Export, FieldListsGiveThreeFourOrNineRowsWithTheirCaptions)
{
    // Indexed by kind: teachers 3, classes 4, times 3, rooms 4, courses 9.
    const size_t rivit[] = {3, 4, 3, 4, 9};
    for (int32_t laji = 0; laji < 5; ++laji)
        EXPECT_EQ(vientiKentat(laji).size(), rivit[laji]) << laji;
    EXPECT_TRUE(vientiKentat(-1).empty());
    EXPECT_EQ(vientiKentat(1)[3].teksti(), "Size:");
    EXPECT_EQ(vientiKentat(4)[2].teksti(), "Classrooms:");
    EXPECT_EQ(vientiKentat(4)[6].teksti(), "Duration of the Course (weeks):");
    const AppData app = listaKoulu();
    // The record index counts from 0 and is not an id: course 0 is Maths with classes 1 and 2,
    // course 1 is Art with none.
    EXPECT_EQ(kentanArvo(app, 4, 0, Kohde::ryhmat), "1, 2");
    EXPECT_EQ(kentanArvo(app, 4, 1, Kohde::ryhmat), "");
    EXPECT_EQ(kentanArvo(app, 1, 1, Kohde::maara), "-4");
    // The school has one room, so index 1 is just past the end and must throw rather than return
    // an empty text.
    EXPECT_THROW(kentanArvo(app, 3, 1, Kohde::nimi), std::out_of_range);
}
