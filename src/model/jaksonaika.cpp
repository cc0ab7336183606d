#include "model/jaksonaika.h"

#include "model/appdata.h"
#include "model/tekstiapu.h"
#include "model/viikko.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace
{

// The number of the one weekday of the list whose prefix is sana; 0 when
// none or several are.
int32_t paivaListalla(const std::string& lista, const std::string& sana)
{
    const std::vector<std::string> nimet = pilko(lista, ',');
    if (nimet.size() < 2)
        return 0;
    int32_t loydetty = 0;
    for (size_t k = 0; k < nimet.size() && k < size_t(viikonpaivia); ++k) {
        if (!samaPaivasana(paivaEtuliite(nimet[k]), sana))
            continue;
        if (loydetty > 0)
            return 0;
        loydetty = int32_t(k) + 1;
    }
    return loydetty;
}

// The day word of a full name: its first two characters before a blank;
// none without a blank.
std::string paivanSana(const std::string& apunimi)
{
    const size_t tyhja = apunimi.find(' ');
    return tyhja == std::string::npos ? std::string() : paivaEtuliite(apunimi.substr(0, tyhja));
}

bool numero(char c)
{
    return c >= '0' && c <= '9';
}

char pieni(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// A clock time at the head of a time text, as it was written.
struct Kello {
    bool luettu = false;
    int32_t tunnit = 0;
    int32_t minuutit = 0;
    bool etunolla = false; // "08:00": written for the 24-hour clock
    char puoli = 0;        // 'a' or 'p' when marked am or pm
    std::string teksti;    // the time text up to its first dash or blank
};

// "8:00-8:45", "08.00—08.45", "1:05 pm—1:50 pm".
Kello luekello(const std::string& apunimi)
{
    Kello k;
    const size_t tyhja = apunimi.find(' ');
    if (tyhja == std::string::npos)
        return k;
    const std::string loppu = apunimi.substr(tyhja + 1);
    const size_t raja = loppu.find_first_of(" -\xE2"); // \xE2 opens an en or em dash
    k.teksti = loppu.substr(0, raja);
    const std::string& aika = k.teksti;
    size_t i = 0;
    while (i < aika.size() && i < 2 && numero(aika[i]))
        k.tunnit = k.tunnit * 10 + (aika[i++] - '0');
    if (i == 0 || i + 3 != aika.size() || (aika[i] != ':' && aika[i] != '.') ||
        !numero(aika[i + 1]) || !numero(aika[i + 2]))
        return k;
    k.luettu = true;
    k.etunolla = i == 2 && aika[0] == '0';
    k.minuutit = (aika[i + 1] - '0') * 10 + (aika[i + 2] - '0');
    // An am or pm mark may follow after blanks: "am", "a.m.", "PM".
    size_t j = raja == std::string::npos ? loppu.size() : raja;
    while (j < loppu.size() && loppu[j] == ' ')
        ++j;
    if (j + 1 < loppu.size() && (pieni(loppu[j]) == 'a' || pieni(loppu[j]) == 'p')) {
        size_t m = j + 1;
        if (loppu[m] == '.' && m + 1 < loppu.size())
            ++m;
        const bool loppuu =
            m + 1 >= loppu.size() || !((pieni(loppu[m + 1]) >= 'a' && pieni(loppu[m + 1]) <= 'z'));
        if (pieni(loppu[m]) == 'm' && loppuu)
            k.puoli = pieni(loppu[j]);
    }
    return k;
}

std::string kellonaika(int32_t minuutit)
{
    const auto kaksi = [](int32_t n) {
        return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
    };
    return kaksi(minuutit / 60 % 100) + ":" + kaksi(minuutit % 60);
}

// Minutes after midnight of a time written on the 12-hour clock. Unmarked,
// it takes the half of the day that puts it nearest `edellinen`, the latest
// start before it on its day (-1 for none: the morning).
int32_t kahdentoistaMinuutit(const Kello& k, int32_t edellinen)
{
    const int32_t aamu = (k.tunnit % 12) * 60 + k.minuutit;
    if (k.puoli == 'a')
        return aamu;
    if (k.puoli == 'p')
        return aamu + 720;
    const int32_t kirjoitettu = k.tunnit * 60 + k.minuutit; // 12:15 is noon
    if (edellinen < 0 || k.tunnit >= 12)
        return kirjoitettu;
    const int32_t iltapaiva = kirjoitettu + 720;
    return std::abs(iltapaiva - edellinen) < std::abs(kirjoitettu - edellinen) ? iltapaiva
                                                                               : kirjoitettu;
}

// The weekday of each period, by position.
std::vector<int32_t> paivat(const std::vector<resurssi>& jaksot,
                            const std::vector<std::string>& paivalistat)
{
    std::vector<int32_t> tulos;
    tulos.reserve(jaksot.size());
    std::unordered_map<std::string, int32_t> tunnetut;
    int32_t edellinen = 0;
    for (const resurssi& jakso : jaksot) {
        const std::string sana = paivanSana(jakso.apunimi);
        if (sana.empty()) {
            tulos.push_back(0);
            continue;
        }
        auto [paiva, uusi] = tunnetut.try_emplace(paivanAvain(sana), 0);
        for (size_t l = 0; uusi && paiva->second == 0 && l < paivalistat.size(); ++l)
            paiva->second = paivaListalla(paivalistat[l], sana);
        if (paiva->second == 0)
            paiva->second = edellinen + 1;
        tulos.push_back(edellinen = paiva->second);
    }
    return tulos;
}

} // namespace

int32_t alunMinuutit(const JaksonAika& aika)
{
    const std::string& a = aika.alku;
    if (a.size() != 5 || a[2] != ':' || !numero(a[0]) || !numero(a[1]) || !numero(a[3]) ||
        !numero(a[4]))
        return -1;
    return ((a[0] - '0') * 10 + (a[1] - '0')) * 60 + (a[3] - '0') * 10 + (a[4] - '0');
}

std::vector<std::string> tunnetutPaivalistat(const AppData& app)
{
    std::vector<std::string> listat{tk_kielet::Viikonpaivalista()};
    for (std::string& lista : tekstihaku::kaikkiPaivalistat())
        listat.push_back(std::move(lista));
    listat.push_back(app.g_paivalista_taysi);
    return listat;
}

std::vector<JaksonAika> jaksojenAjat(const std::vector<resurssi>& jaksot,
                                     const std::vector<std::string>& paivalistat)
{
    const std::vector<int32_t> paivaNrot = paivat(jaksot, paivalistat);
    std::vector<Kello> kellot;
    kellot.reserve(jaksot.size());
    bool merkitty = false, vuorokausi = false;
    for (const resurssi& jakso : jaksot) {
        kellot.push_back(luekello(jakso.apunimi));
        const Kello& k = kellot.back();
        if (!k.luettu)
            continue;
        merkitty = merkitty || k.puoli != 0;
        vuorokausi = vuorokausi || k.etunolla || k.tunnit > 12;
    }
    // Marks make a 12-hour week; without them, only hours 1 to 12 written
    // without a leading zero may be one.
    const bool puolipaivat = merkitty || !vuorokausi;

    std::vector<JaksonAika> ajat;
    ajat.reserve(jaksot.size());
    std::unordered_map<int32_t, int32_t> myohaisin; // latest start so far, by weekday
    for (size_t k = 0; k < jaksot.size(); ++k) {
        JaksonAika a;
        a.paiva = paivaNrot[k];
        const Kello& kello = kellot[k];
        if (!kello.luettu) {
            a.alku = kello.teksti;
        } else if (!puolipaivat) {
            a.alku = kellonaika(kello.tunnit * 60 + kello.minuutit);
        } else {
            const auto m = myohaisin.try_emplace(a.paiva, -1).first;
            const int32_t minuutit = kahdentoistaMinuutit(kello, m->second);
            m->second = std::max(m->second, minuutit);
            a.alku = kellonaika(minuutit);
        }
        ajat.push_back(std::move(a));
    }
    return ajat;
}

std::vector<JaksonAika> jaksojenAjat(const AppData& app)
{
    return jaksojenAjat(app.tuntiajat, tunnetutPaivalistat(app));
}
