// tuntikaari-bench: developer tool for benchmarks and file checks.
// Each subcommand lives in a file of its own and registers itself here.
#include "komennot.h"

#include "model/levy.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    ohitaTiedostokokosignaali();
    if (argc < 2) {
        std::fprintf(stderr, "usage: tuntikaari-bench COMMAND [ARGS...]\ncommands:\n");
        for (const auto& [nimi, k] : benchKomennot())
            std::fprintf(stderr, "  %s %s\n", nimi.c_str(), k.ohje.c_str());
        return 1;
    }
    auto it = benchKomennot().find(argv[1]);
    if (it == benchKomennot().end()) {
        std::fprintf(stderr, "unknown command: %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    return it->second.aja(args);
}
