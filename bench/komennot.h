// Registry of tuntikaari-bench subcommands. A subcommand file defines
//   static BenchKomento rek("name", "ARGS...", [](const std::vector<std::string>& a) { ... });
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// Option values are read whole: "12x" or "" is no number, so a typo never
// passes as a default. A whole number: decimal digits only.
inline bool lueKokonaisluku(const std::string& s, uint64_t& luku)
{
    if (s.empty() || s[0] < '0' || s[0] > '9')
        return false;
    char* loppu = nullptr;
    errno = 0;
    luku = std::strtoull(s.c_str(), &loppu, 10);
    return errno == 0 && loppu == s.c_str() + s.size();
}

// A finite decimal number.
inline bool lueLuku(const std::string& s, double& luku)
{
    if (s.empty())
        return false;
    char* loppu = nullptr;
    luku = std::strtod(s.c_str(), &loppu);
    return loppu == s.c_str() + s.size() && std::isfinite(luku);
}
