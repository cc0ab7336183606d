// The import's note on courses whose periods their sessions do not divide:
// how many, and on which lines of the text.
#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "exchange/tuontiviestit.h"

#include <gtest/gtest.h>

#include <string>

TEST(ImportMessages, CoursesWhosePeriodsTheSessionsDoNotDivideAreCountedByLine)
{
    Kartta k = tyhjaKartta(); // name, periods, weeks, sessions
    k[0] = 0;
    k[1] = 5;
    k[2] = 6;
    k[3] = 7;
    std::string kaksitoista;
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
        for (bool uudeksi : {false, true}) {
            const Tuontiera era = teeTuontiera(lajiAine, listanTietueet(t.teksti), k, uudeksi);
            EXPECT_EQ(era.eiTasan, t.maara);
            EXPECT_EQ(tuonninHuomiot({}, era), t.huomio);
        }
    }
}
