// Registry of tuntikaari-bench subcommands. A subcommand file defines
//   static BenchKomento rek("name", "ARGS...", [](const std::vector<std::string>& a) { ... });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct BenchKomentoTieto {
    std::string ohje;
    std::function<int(const std::vector<std::string>&)> aja;
};

inline std::map<std::string, BenchKomentoTieto>& benchKomennot()
{
    static std::map<std::string, BenchKomentoTieto> komennot;
    return komennot;
}

struct BenchKomento {
    BenchKomento(const std::string& nimi, const std::string& ohje,
                 std::function<int(const std::vector<std::string>&)> aja)
    {
        benchKomennot()[nimi] = {ohje, std::move(aja)};
    }
};
