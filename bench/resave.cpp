// tuntikaari-bench resave IN.ljpr OUT.ljpr: reads a project file through the
// program's reader and writes it back through its writer.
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
    std::string virhe;
    if (!lataaProjektiTiedosto(a[0], app, virhe) || !tallennaProjektiTiedostoon(a[1], app, virhe)) {
        std::fprintf(stderr, "resave: %s\n", virhe.c_str());
        return 1;
    }
    return 0;
});
