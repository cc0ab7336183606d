/*
 * Checks the model behind the placement list with handmade rows and no view: the number read from
 * a cell's text, sorting, replacing a row and the widest text of a column. The rows come from
 * rivi, which varies the id (column 0), the classes (2) and the goodness (10) and keeps the rest
 * fixed. Sorting moves rows, so tunnukset reads the ids back in row order to show where each one
 * went.
 */
#include "builder/gui/osumalistamalli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

ListaRivi rivi(int id, const std::string& luokat, int terveys)
{
    return teeListaRivi({std::to_string(id), "0", luokat, "1", "1", "0", "1", "1", "-1", "-1",
                         std::to_string(terveys)});
}

std::vector<int> tunnukset(const OsumaListaMalli& m)
{
    std::vector<int> t;
    for (int r = 0; r < m.rowCount(); ++r)
        t.push_back(m.rivi(r).osumaID());
    return t;
}

TEST(PlacementListModel, InitialValue)
{
    struct Tapaus {
        const char* teksti;
        double arvo;
    };
    // The number at the start counts: leading blanks are skipped, "3|5" stops at the bar and gives
    // 3, and a text without a number gives 0.
    const Tapaus tapaukset[] = {{"10", 10}, {"-2000", -2000}, {"3|5", 3}, {"1.5", 1.5},
                                {"", 0},    {"abc", 0},       {" 7", 7},  {"12 | Mo 8:00", 12}};
    for (const Tapaus& t : tapaukset)
        EXPECT_DOUBLE_EQ(alkuarvo(QString::fromUtf8(t.teksti)), t.arvo) << t.teksti;
}

TEST(PlacementListModel, SortsAsNumbers)
{
    OsumaListaMalli m;
    m.asetaRivit({rivi(0, "10", -20), rivi(1, "9", 5), rivi(2, "3|5", -2000), rivi(3, "4", 5)});
    m.sort(2, Qt::AscendingOrder);
    // The cells begin with 10, 9, 3 and 4, which puts ids 2, 3, 1, 0 in order. Compared as text,
    // "10" would come first.
    EXPECT_EQ(tunnukset(m), (std::vector<int>{2, 3, 1, 0}));
    m.sort(10, Qt::AscendingOrder);
    // Equal goodness keeps the order the rows had.
    EXPECT_EQ(tunnukset(m), (std::vector<int>{2, 0, 3, 1}));
    m.sort(10, Qt::DescendingOrder);
    // Descending keeps ties in place too: ids 3 and 1 share goodness 5 and stay in the order the
    // previous sort left them.
    EXPECT_EQ(tunnukset(m), (std::vector<int>{3, 1, 0, 2}));
    // Id 0 is now on row 2, and an id that no row has gives -1.
    EXPECT_EQ(m.riviTunnukselle(0), 2);
    EXPECT_EQ(m.riviTunnukselle(9), -1);
}

TEST(PlacementListModel, OneRowAndHeadings)
{
    OsumaListaMalli m;
    m.asetaRivit({rivi(0, "1", 1), rivi(1, "2", 2)});
    EXPECT_TRUE(m.asetaRivi(1, rivi(1, "7", 99)));
    EXPECT_EQ(m.data(m.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("7"));
    // Two rows make 0 and 1 the valid positions. One past the end is refused, not appended.
    EXPECT_FALSE(m.asetaRivi(2, rivi(5, "1", 1)));
    EXPECT_FALSE(m.asetaRivi(-1, rivi(5, "1", 1)));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ID"));
    EXPECT_EQ(m.columnCount(), 11);
}

TEST(PlacementListModel, WidestTextByColumn)
{
    OsumaListaMalli m;
    m.asetaRivit({rivi(0, "10", -20), rivi(1, "3|5", 5), rivi(2, "4|1", -2000), rivi(3, "1|2", 5)});
    EXPECT_EQ(m.levein(2), QStringLiteral("3|5")); // the longest; the first of equals
    EXPECT_EQ(m.levein(10), QStringLiteral("-2000"));
    // Of equal lengths, the one with more digits.
    m.asetaRivit({rivi(0, "1|2", 1), rivi(1, "123", 2)});
    EXPECT_EQ(m.levein(2), QStringLiteral("123"));
    // A rewritten row only ever widens a column.
    EXPECT_TRUE(m.asetaRivi(0, rivi(0, "1|2|3|4", 1)));
    EXPECT_EQ(m.levein(2), QStringLiteral("1|2|3|4"));
    EXPECT_TRUE(m.asetaRivi(0, rivi(0, "1", 1)));
    // No row holds the long text any more, but the column keeps it until tyhjenna empties the
    // model.
    EXPECT_EQ(m.levein(2), QStringLiteral("1|2|3|4"));
    m.tyhjenna();
    EXPECT_TRUE(m.levein(2).isEmpty());
}

TEST(PlacementListModel, ALargeSortStaysInOrder)
{
    std::vector<ListaRivi> rivit;
    for (int i = 0; i < 6000; ++i)
        rivit.push_back(rivi(i, std::to_string(i % 40), (i * 37) % 101 - 50));
    // The 6000 rows share 101 goodness values from -50 to 50, so ties are many, and the factor 37
    // scatters them: the first rows get -50, -13, 24 and -40.
    OsumaListaMalli m;
    m.asetaRivit(std::move(rivit));
    m.sort(10, Qt::AscendingOrder);
    for (int r = 1; r < m.rowCount(); ++r)
        ASSERT_LE(m.rivi(r - 1).arvot[10], m.rivi(r).arvot[10]);
}

} // namespace
