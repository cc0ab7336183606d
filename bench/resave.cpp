// tuntikaari-bench resave IN.ljpr OUT.ljpr: reads a project file through the
// program's reader and writes it back through its writer; what reading had to
// mend is said on stderr.
#include "komennot.h"

#include "model/appdata.h"
#include "model/tiedostot.h"

#include <cstdio>

static BenchKomento rekisteroi("resave", "IN.ljpr OUT.ljpr", [](const std::vector<std::string>& a) {
    if (a.size() != 2) {
        std::fprintf(stderr, "usage: tuntikaari-bench resave IN.ljpr OUT.ljpr\n");
        return 1;
    }
    AppData app;
    std::string virhe, ilmoitus;
    if (!lataaProjektiTiedosto(a[0], app, virhe, &ilmoitus) ||
        !tallennaProjektiTiedostoon(a[1], app, virhe)) {
        std::fprintf(stderr, "resave: %s\n", virhe.c_str());
        return 1;
    }
    // What reading mended is said, as the program says it.
    if (!ilmoitus.empty())
        std::fprintf(stderr, "resave: %s\n", ilmoitus.c_str());
    return 0;
});
