// The import's notes on courses: those whose periods their sessions do not
// divide, and those it would make twice, named by the lines of the text.
#include "exchange/kenttakartta.h"
#include "exchange/kurssitoistot.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "exchange/tuontiviestit.h"
#include "listafixture.h"

#include <gtest/gtest.h>

#include <string>

// Turns short lists, tab between columns and CR after each record, into a Tuontiera through a
// hand-filled Kartta, then checks what is reported about its courses. Uneven periods are counted
// in the era itself, while kahdestiKurssit and projektinKurssit work out repeats from it
// afterwards. tuonninHuomiot words either result as a sentence. Lines are numbered from 1 in the
// text as given, so blank lines count too.
TEST(ImportMessages, CoursesWhosePeriodsTheSessionsDoNotDivideAreCountedByLine)
{
    Kartta k = tyhjaKartta(); // name, periods, weeks, sessions
    // The index is the column in the text and the value is the course's field row, numbered as in
    // vientiKentat(4): 5 is periods, 6 weeks, 7 sessions.
    k[0] = 0;
    k[1] = 5;
    k[2] = 6;
    k[3] = 7;
    std::string kaksitoista;
    // Twelve courses of 4 periods in 3 sessions, remainder 1, go past the ten lines that a note
    // names.
    for (int i = 0; i < 12; ++i)
        kaksitoista += "K" + std::to_string(i) + "\t4\t1\t3\r";
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        size_t maara;
        std::string huomio;
    };
    const Tapaus tapaukset[] = {
        {"all divide", "A\t4\t1\t2\rB\t3\t1\t3\rC\t0\t1\t2\rD\t2\t1\t0\r", 0, ""},
        {"one, after a blank line", "A\t4\t1\t2\r\rB\t4\t1\t3\r", 1,
         "1 course has periods that its sessions do not divide: line 3. The builder leaves it "
         "out."},
        {"several", "A\t4\t1\t3\rB\t6\t2\t3\rC\t2\t1\t4\rD\t5\t1\t2\r", 3,
         "3 courses have periods that their sessions do not divide: lines 1, 3, 4. The builder "
         "leaves them out."},
        {"more than are named", kaksitoista, 12,
         "12 courses have periods that their sessions do not divide: lines 1, 2, 3, 4, 5, 6, 7, "
         "8, 9, 10 and 2 more. The builder leaves them out."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The count and the note must be the same whether the list is added to the project or
        // replaces it.
        for (bool uudeksi : {false, true}) {
            const Tuontiera era = teeTuontiera(lajiAine, listanTietueet(t.teksti), k, uudeksi);
            EXPECT_EQ(era.eiTasan, t.maara);
            EXPECT_EQ(tuonninHuomiot({}, era), t.huomio);
        }
    }
}

TEST(ImportMessages, ANameIsComparedWithoutItsBlanksAndLetterCase)
{
    // Blanks at the ends go, and a run of them inside becomes one space. Ÿ and × need care: the
    // lower case of Ÿ lies far from it in Unicode, and × sits among the Latin-1 capitals without
    // being a letter. The Geo literal is split because a hex escape would otherwise take the A as
    // another digit.
    const std::pair<const char*, const char*> tapaukset[] = {
        {"  Äidinkieli \t 9C ", "äidinkieli 9c"},
        {"ÅSA ÖBERG ÜBER", "åsa öberg über"},
        {"ŠAKKI ŽANR ĽUBO", "šakki žanr ľubo"},
        {"Ÿ ×", "ÿ ×"}, // × has no lower case
        {"Geo\xC2\xA0\xC2\xA0"
         "A",
         "geo a"}, // no-break spaces
        {"", ""},
        {" \t ", ""},
    };
    for (const auto& [nimi, odotettu] : tapaukset)
        EXPECT_EQ(vertailunimi(nimi), odotettu) << nimi;
}

// Courses equal in name, classes, teacher, periods and blocks, inside the
// list and against the project's (Maths 7A+7B Ann 6/4, Art Bo 3/3, Music 7B
// Öz 2/1).
TEST(ImportMessages, CoursesTheListRepeatsOrTheProjectHasAreNamedByLine)
{
    const AppData app = listaKoulu();
    Kartta k = tyhjaKartta(); // name, classes, teacher, periods, blocks
    // Weeks have no column here, as they play no part in the comparison.
    k[0] = 0;
    k[1] = 4;
    k[2] = 3;
    k[3] = 5;
    k[4] = 7;
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        std::vector<std::vector<size_t>> listassa;
        std::vector<size_t> projektissa;
    };
    const Tapaus tapaukset[] = {
        {"blanks and case inside the list",
         "Geo\t1\t3\t4\t2\r geo \t1\t3\t4\t2\r\rGEO\t1\t3\t4\t2\r",
         {{1, 2, 4}},
         {}},
        {"the project's courses, classes in any order",
         "maths\t2,1\t3\t6\t4\rArt \t\t9\t3\t3\rGeo\t1\t3\t4\t2\r",
         {},
         {1, 2}},
        {"one field apart is another course",
         "Maths\t1,"
         "2\t9\t6\t4\rMaths\t1\t3\t6\t4\rArt\t\t9\t4\t3\rMusic\t2\t5\t2\t2\rArts\t\t9\t3\t3\r",
         {},
         {}},
        {"both at once",
         "Music\t2\t5\t2\t1\rGeo\t1\t3\t4\t2\rMUSIC\t2\t5\t2\t1\r",
         {{1, 3}},
         {1, 3}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const Tuontiera lisays = teeTuontiera(lajiAine, Listatietueet(t.teksti), k, false, &app);
        EXPECT_EQ(kahdestiKurssit(lisays), t.listassa);
        EXPECT_EQ(projektinKurssit(app, lisays), t.projektissa);
        // "New" puts the list in the project's place: nothing stands twice.
        const Tuontiera uusi = teeTuontiera(lajiAine, Listatietueet(t.teksti), k, true, &app);
        EXPECT_EQ(projektinKurssit(app, uusi), std::vector<size_t>{});
    }
    // Ann is already a teacher in the project, yet the result is empty because only course imports
    // are compared.
    const Tuontiera ope = teeTuontiera(lajiOpettaja, Listatietueet("Ann\r"), k, false, &app);
    EXPECT_EQ(projektinKurssit(app, ope), std::vector<size_t>{});
}

TEST(ImportMessages, TheNoteNamesTheLinesOfCoursesTheProjectHas)
{
    const Tuontiera era;
    EXPECT_EQ(tuonninHuomiot({}, era, 0, {4}), "1 course of the list is in the project already: "
                                               "line 4.");
    // The list jumps from 10 to 12, so the total of 12 comes from the number of entries, not from
    // the last line number.
    EXPECT_EQ(tuonninHuomiot({}, era, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}),
              "12 courses of the list are in the project already: lines 1, 2, 3, 4, 5, 6, 7, 8, "
              "9, 10 and 2 more.");
}
