// tuntikaari-screenshots STEPS [DOCUMENT...]: the program as it is, with the
// steps of the file STEPS carried out once it has started (see kuvausajo.h).
// It stays out of the program itself; scripts/screenshots runs it.
#include "app/sovellus.h"
#include "kuvausajo.h"
#include "shell/virheraportit.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tuntikaari-screenshots STEPS [DOCUMENT...]\n");
        return 2;
    }
    const QString askeleet = QString::fromLocal8Bit(argv[1]);
    // The program sees the documents only, as if started with them.
    std::vector<char*> ohjelmalle{argv[0]};
    ohjelmalle.insert(ohjelmalle.end(), argv + 2, argv + argc);
    ohjelmalle.push_back(nullptr);
    return ajaSovellus(argc - 1, ohjelmalle.data(), [askeleet](Sovellus& sovellus) {
        aloitaKuvausajo(askeleet, [&sovellus](const QString& polku) {
            suojaa("mmn", [&] { sovellus.Event_OpenDocument(polku); });
        });
    });
}
