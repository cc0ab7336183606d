// The order in which the documents of one hand-over open: paths only, the
// kinds told by their extensions.
#include "app/luovutusjarjestys.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(HandOverOrder, EachProjectComesBeforeItsTimetables)
{
    const struct {
        const char* nimi;
        QStringList annettu, odotettu;
    } tapaukset[] = {
        {"shell order of a pair", {"/k/a.ljlj", "/k/a.ljpr"}, {"/k/a.ljpr", "/k/a.ljlj"}},
        {"already in order", {"/k/a.ljpr", "/k/a.ljlj"}, {"/k/a.ljpr", "/k/a.ljlj"}},
        {"two pairs, timetables first",
         {"/k/a.ljlj", "/k/b.ljlj", "/k/a.ljpr", "/k/b.ljpr"},
         {"/k/a.ljpr", "/k/a.ljlj", "/k/b.ljpr", "/k/b.ljlj"}},
        // Another folder or name is no pair: it waits for every project.
        {"timetable of another name",
         {"/k/x.ljlj", "/m/a.ljlj", "/k/a.ljpr"},
         {"/k/a.ljpr", "/k/x.ljlj", "/m/a.ljlj"}},
        {"extensions in capitals", {"/k/A.LJLJ", "/k/A.LJPR"}, {"/k/A.LJPR", "/k/A.LJLJ"}},
        {"a list to import comes last",
         {"/k/lista.txt", "/k/a.ljlj", "/k/a.ljpr"},
         {"/k/a.ljpr", "/k/a.ljlj", "/k/lista.txt"}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(jarjestaLuovutus(t.annettu), t.odotettu) << t.nimi;
}
