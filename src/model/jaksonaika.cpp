#include "model/jaksonaika.h"

#include "model/appdata.h"
#include "model/jaksonaika_sanat.h"
#include "model/tekstiapu.h"
#include "texts/taytto.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <climits>
#include <map>
#include <unordered_map>
#include <utility>

namespace
{

bool numero(char c)
{
    return c >= '0' && c <= '9';
}

char pieni(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool kirjain(char c)
{
    return pieni(c) >= 'a' && pieni(c) <= 'z';
}

// Does teksti begin with alku, as day words are compared?
bool alkaa(std::string_view teksti, std::string_view alku)
{
    const std::string a = taitettuSana(alku);
    return !a.empty() && taitettuSana(teksti).starts_with(a);
}

// The day word of a full name and where its time text begins.
struct Nimenosat {
    std::string sana;
    size_t aika = 0;
};

Nimenosat osat(const std::string& apunimi)
{
    size_t i = 0;
    while (i < apunimi.size() && apunimi[i] == ' ')
        ++i;
    const size_t tyhja = apunimi.find(' ', i);
    if (i >= apunimi.size() || numero(apunimi[i]) || tyhja == std::string::npos)
        return {{}, i};
    Nimenosat o{apunimi.substr(i, tyhja - i), tyhja};
    while (o.aika < apunimi.size() && apunimi[o.aika] == ' ')
        ++o.aika;
    return o;
}

// Each of the week's words `eri` as each list of two or more names reads it:
// by list, then word.
std::vector<std::vector<int32_t>> listojenLuvut(const std::vector<std::string>& eri,
                                                const std::vector<std::string>& paivalistat)
{
    std::vector<std::vector<int32_t>> luvut;
    for (const std::string& l : paivalistat) {
        const std::vector<std::string> nimet = pilko(l, ',');
        if (nimet.size() < 2)
            continue;
        const Paivalista lista = paivalistaksi(nimet);
        std::vector<int32_t> sanoittain;
        for (const std::string& sana : eri)
            sanoittain.push_back(paivaListalla(lista, sana));
        luvut.push_back(std::move(sanoittain));
    }
    return luvut;
}

// The one weekday every list that knows word k names it, 0 when none knows
// it, -1 when they differ or one names it twice over.
int32_t yhteinenLuku(const std::vector<std::vector<int32_t>>& luvut, size_t k)
{
    int32_t luku = 0;
    for (const std::vector<int32_t>& lista : luvut) {
        if (lista[k] == 0)
            continue;
        if (lista[k] < 0 || (luku != 0 && luku != lista[k]))
            return -1;
        luku = lista[k];
    }
    return luku;
}

// The weekday of each of `sanoja` words by the week's own list: the first
// that names most of its words. A word it names twice over leaves the week
// as it is listed: read by another language, "T" would make one day of
// Tuesday and Thursday. A word it lacks, typed in another language ("Mo" in
// a Finnish week), is read only when every list that knows it names the same
// one weekday. Empty when the week is to be read as listed.
std::vector<int32_t> omanListanLuvut(const std::vector<std::vector<int32_t>>& luvut, size_t sanoja)
{
    const auto nimeaa = [&](size_t l) {
        return std::count_if(luvut[l].begin(), luvut[l].end(), [](int32_t p) { return p > 0; });
    };
    if (luvut.empty() || sanoja == 0)
        return {};
    size_t oma = 0;
    for (size_t l = 1; l < luvut.size(); ++l)
        if (nimeaa(l) > nimeaa(oma))
            oma = l;
    if (nimeaa(oma) == 0)
        return {};
    std::vector<int32_t> numerot(sanoja, 0);
    for (size_t k = 0; k < sanoja; ++k) {
        numerot[k] = luvut[oma][k] != 0 ? luvut[oma][k] : yhteinenLuku(luvut, k);
        if (numerot[k] <= 0)
            return {};
    }
    return numerot;
}

// The weekday of each period by position; see jaksojenAjat.
std::vector<int32_t> paivat(const std::vector<std::string>& sanat,
                            const std::vector<std::string>& paivalistat)
{
    std::vector<std::string> eri;
    std::unordered_map<std::string, size_t> kohdat;
    for (const std::string& s : sanat)
        if (std::string avain = paivanAvain(s);
            !s.empty() && kohdat.try_emplace(avain, eri.size()).second)
            eri.push_back(std::move(avain));
    const std::vector<int32_t> numerot =
        omanListanLuvut(listojenLuvut(eri, paivalistat), eri.size());
    const bool luettu = !numerot.empty();

    std::vector<int32_t> tulos(sanat.size(), 0);
    int32_t edellinen = 0;
    std::string edellinenSana;
    for (size_t k = 0; k < sanat.size(); ++k) {
        if (!sanat[k].empty()) {
            if (luettu)
                edellinen = numerot[kohdat.at(paivanAvain(sanat[k]))];
            else if (edellinen == 0 || !samaPaivasana(sanat[k], edellinenSana))
                ++edellinen;
            edellinenSana = sanat[k];
        }
        tulos[k] = edellinen;
    }
    // Periods before the first day word stand on its day.
    const auto eka = std::find_if(tulos.begin(), tulos.end(), [](int32_t p) { return p > 0; });
    std::fill(tulos.begin(), eka, eka == tulos.end() ? 1 : *eka);
    return tulos;
}

// A clock time at the head of a time text, as it was written.
struct Kello {
    bool luettu = false;
    int32_t tunnit = 0;
    int32_t minuutit = 0;
    bool etunolla = false; // "08:00": written for the 24-hour clock
    char puoli = 0;        // 'a' or 'p' when marked am or pm
};

// Is position i of s the end of a start: the text's end, a blank, a dash or
// a tilde ("08:00~08:45")?
bool alunLoppu(const std::string& s, size_t i)
{
    if (i >= s.size() || s[i] == ' ' || s[i] == '-' || s[i] == '~')
        return true;
    // U+2010 to U+2015 (hyphens, en and em dash) and U+2212 (minus).
    const auto u = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    return i + 2 < s.size() &&
           ((u(i) == 0xE2 && u(i + 1) == 0x80 && u(i + 2) >= 0x90 && u(i + 2) <= 0x95) ||
            (u(i) == 0xE2 && u(i + 1) == 0x88 && u(i + 2) == 0x92));
}

// "8:00-8:45", "08.00—08.45", "8h00", "8h", "8:00h", "1:05 pm—1:50 pm",
// "8 am".
Kello luekello(const std::string& s, size_t i)
{
    Kello k;
    const size_t alku = i;
    while (i < s.size() && i - alku < 2 && numero(s[i]))
        k.tunnit = k.tunnit * 10 + (s[i++] - '0');
    if (i == alku || i >= s.size())
        return k;
    k.etunolla = i - alku == 2 && s[alku] == '0';
    const char erotin = pieni(s[i]);
    // An hour alone is a start only with its am or pm: "8 am", "8pm".
    bool vainTunti = false;
    if (erotin == ':' || erotin == '.' || (erotin == 'h' && i + 2 < s.size() && numero(s[i + 1]))) {
        ++i;
        if (i + 1 >= s.size() || !numero(s[i]) || !numero(s[i + 1]))
            return k;
        k.minuutit = (s[i] - '0') * 10 + (s[i + 1] - '0');
        i += 2;
        // "8:00h": the hour's mark after the minutes.
        if (i < s.size() && pieni(s[i]) == 'h' && erotin != 'h' && alunLoppu(s, i + 1))
            ++i;
    } else if (erotin == 'h') {
        ++i;
    } else {
        vainTunti = true;
    }
    if (k.minuutit > 59)
        return k;
    // An am or pm mark may follow after blanks: "am", "a.m.", "PM".
    size_t j = i;
    while (j < s.size() && s[j] == ' ')
        ++j;
    if (j + 1 < s.size() && (pieni(s[j]) == 'a' || pieni(s[j]) == 'p')) {
        size_t m = j + 1;
        if (s[m] == '.' && m + 1 < s.size())
            ++m;
        if (pieni(s[m]) == 'm' && !(m + 1 < s.size() && kirjain(s[m + 1]))) {
            k.puoli = pieni(s[j]);
            i = m + 1 < s.size() && s[m + 1] == '.' ? m + 2 : m + 1;
        }
    }
    k.luettu = alunLoppu(s, i) && (!vainTunti || k.puoli != 0);
    return k;
}

// Minutes after midnight of a time written on the 12-hour clock. Unmarked,
// it is a school day's: afternoon from 1 to 6 o'clock, morning from 7 to
// 11, noon at 12, wherever the period stands in the list.
int32_t kahdentoistaMinuutit(const Kello& k)
{
    const int32_t aamu = (k.tunnit % 12) * 60 + k.minuutit;
    if (k.puoli == 'a')
        return aamu;
    if (k.puoli == 'p')
        return aamu + 720;
    const int32_t kirjoitettu = k.tunnit * 60 + k.minuutit; // 12:15 is noon
    if (k.tunnit >= 12 || k.tunnit == 0)
        return kirjoitettu;
    return k.tunnit <= 6 ? kirjoitettu + 720 : kirjoitettu;
}

// One day of a 12-hour week read as it runs in the list, from its first
// start read at `eka`: each unmarked start the nearest time, a.m. or p.m.,
// not before the start listed before it. False where a start falls before
// 6 am or past 10 pm, or before the one listed before it, or where reading
// it so takes it more than six hours past that one: a day runs on into its
// evening, while a morning period listed after a later one is a list out of
// order.
bool luePaivaJarjestyksessa(const std::vector<Kello>& kellot, const std::vector<size_t>& omat,
                            int32_t eka, std::vector<int32_t>& alut)
{
    int32_t edellinen = -1;
    for (size_t k : omat) {
        const Kello& kello = kellot[k];
        const int32_t kiintea = kahdentoistaMinuutit(kello);
        int32_t t = edellinen < 0 ? eka : kiintea;
        if (kello.puoli == 0 && edellinen >= 0) {
            const int32_t aamu = (kello.tunnit % 12) * 60 + kello.minuutit;
            t = aamu >= edellinen ? aamu : aamu + 720;
        }
        if (t < edellinen || t < 6 * 60 || t > 22 * 60 ||
            (edellinen >= 0 && t != kiintea && t - edellinen > 6 * 60))
            return false;
        alut[k] = edellinen = t;
    }
    return true;
}

// The starts read on each day, to ask what the days other than one hold.
class Alut
{
  public:
    void lisaa(int32_t alku, int32_t paiva) { alut_.push_back({alku, paiva}); }
    void jarjesta() { std::sort(alut_.begin(), alut_.end()); }
    // The earliest and latest start of the other days; {0, -1} for none.
    std::pair<int32_t, int32_t> muidenVali(int32_t paiva) const
    {
        const auto muu = [&](const std::pair<int32_t, int32_t>& a) { return a.second != paiva; };
        const auto eka = std::find_if(alut_.begin(), alut_.end(), muu);
        const auto vika = std::find_if(alut_.rbegin(), alut_.rend(), muu);
        return eka == alut_.end() ? std::pair{0, -1} : std::pair{eka->first, vika->first};
    }
    bool muilla(int32_t alku, int32_t paiva) const
    {
        for (auto a = std::lower_bound(alut_.begin(), alut_.end(), std::pair{alku, INT32_MIN});
             a != alut_.end() && a->first == alku; ++a)
            if (a->second != paiva)
                return true;
        return false;
    }

  private:
    std::vector<std::pair<int32_t, int32_t>> alut_; // start, weekday
};

// Is the day of `omat`, read as it runs in the list, better read by the
// fixed rule, as the other days' starts tell? So it is when every start
// the two readings disagree on falls, read by the rule, within the span of
// the other days' starts and, read in order, outside it, more of them are
// starts of other days read by the rule than in order, and the rule gives
// the day no start twice: a short morning listed after its afternoon
// ("1:00 1:45 2:30 8:00 8:45 9:30") where the other days have 8:00 in the
// morning, not an evening club that other days hold too.
bool muidenMukaan(const std::vector<Kello>& kellot, const std::vector<size_t>& omat, int32_t paiva,
                  const std::vector<int32_t>& alut, const Alut& kaikki)
{
    const std::pair<int32_t, int32_t> vali = kaikki.muidenVali(paiva);
    const auto valilla = [&vali](int32_t t) { return t >= vali.first && t <= vali.second; };
    std::vector<int32_t> kiinteat;
    int32_t saannolla = 0, jarjestyksessa = 0;
    for (size_t k : omat) {
        const int32_t kiintea = kahdentoistaMinuutit(kellot[k]);
        if (kiintea != alut[k]) {
            if (!valilla(kiintea) || valilla(alut[k]))
                return false;
            saannolla += kaikki.muilla(kiintea, paiva);
            jarjestyksessa += kaikki.muilla(alut[k], paiva);
        }
        kiinteat.push_back(kiintea);
    }
    std::sort(kiinteat.begin(), kiinteat.end());
    return saannolla > jarjestyksessa &&
           std::adjacent_find(kiinteat.begin(), kiinteat.end()) == kiinteat.end();
}

// The starts of a 12-hour week, by position (-1 where none was read). A day
// is read as it runs in the list (above), its first start by the fixed rule
// of kahdentoistaMinuutit or, unmarked, else the other half of the day, so
// a day of evening periods runs on past noon as written and one from 6 am
// starts in the morning. A day neither keeps between 6 am and 10 pm (a
// morning listed after its afternoon would run into the night) is read by
// the fixed rule throughout, and so is one that the other days' starts
// read so (muidenMukaan).
std::vector<int32_t> kahdentoistaAlut(const std::vector<Kello>& kellot,
                                      const std::vector<int32_t>& paivaNrot)
{
    std::vector<int32_t> alut(kellot.size(), -1);
    std::map<int32_t, std::vector<size_t>> paivittain;
    for (size_t k = 0; k < kellot.size(); ++k)
        if (kellot[k].luettu)
            paivittain[paivaNrot[k]].push_back(k);
    std::vector<int32_t> jarjestyksessa; // the days read as they run
    for (const auto& [paiva, omat] : paivittain) {
        const Kello& eka = kellot[omat.front()];
        const int32_t kiintea = kahdentoistaMinuutit(eka);
        const int32_t toinen = kiintea >= 720 ? kiintea - 720 : kiintea + 720;
        if (luePaivaJarjestyksessa(kellot, omat, kiintea, alut) ||
            (eka.puoli == 0 && luePaivaJarjestyksessa(kellot, omat, toinen, alut))) {
            jarjestyksessa.push_back(paiva);
            continue;
        }
        for (size_t k : omat)
            alut[k] = kahdentoistaMinuutit(kellot[k]);
    }
    // Each day against the others as read above, before any is read again.
    Alut kaikki;
    for (size_t k = 0; k < kellot.size(); ++k)
        if (alut[k] >= 0)
            kaikki.lisaa(alut[k], paivaNrot[k]);
    kaikki.jarjesta();
    std::vector<int32_t> muutettavat;
    for (int32_t paiva : jarjestyksessa)
        if (muidenMukaan(kellot, paivittain.at(paiva), paiva, alut, kaikki))
            muutettavat.push_back(paiva);
    for (int32_t paiva : muutettavat)
        for (size_t k : paivittain.at(paiva))
            alut[k] = kahdentoistaMinuutit(kellot[k]);
    return alut;
}

} // namespace

std::string paivanAvain(std::string_view sana)
{
    return taitettuSana(sana);
}

bool samaPaivasana(std::string_view a, std::string_view b)
{
    return taitettuSana(a) == taitettuSana(b);
}

std::string paivaEtuliite(const std::string& nimi)
{
    size_t i = 0;
    for (int merkit = 0; merkit < 2 && i < nimi.size(); ++merkit) {
        ++i;
        // Skip the continuation bytes of a multi-byte character.
        while (i < nimi.size() && (static_cast<unsigned char>(nimi[i]) & 0xC0) == 0x80)
            ++i;
    }
    return nimi.substr(0, i);
}

std::vector<std::string> tunnetutPaivalistat(const AppData& app)
{
    std::vector<std::string> listat{app.g_paivalista_taysi, tk_kielet::Viikonpaivalista()};
    for (std::string& lista : tekstihaku::kaikkiPaivalistat())
        listat.push_back(std::move(lista));
    for (const std::string& lista : kieltenPaivalistat())
        listat.push_back(lista);
    return listat;
}

std::vector<JaksonAika> jaksojenAjat(const std::vector<resurssi>& jaksot,
                                     const std::vector<std::string>& paivalistat)
{
    std::vector<std::string> sanat;
    std::vector<Kello> kellot;
    sanat.reserve(jaksot.size());
    kellot.reserve(jaksot.size());
    bool merkitty = false, vuorokausi = false;
    for (const resurssi& jakso : jaksot) {
        Nimenosat o = osat(jakso.apunimi);
        kellot.push_back(luekello(jakso.apunimi, o.aika));
        sanat.push_back(std::move(o.sana));
        const Kello& k = kellot.back();
        if (!k.luettu)
            continue;
        merkitty = merkitty || k.puoli != 0;
        vuorokausi = vuorokausi || k.etunolla || k.tunnit > 12;
    }
    // Marks make a 12-hour week; without them, only hours 1 to 12 written
    // without a leading zero may be one.
    const bool puolipaivat = merkitty || !vuorokausi;
    const std::vector<int32_t> paivaNrot = paivat(sanat, paivalistat);
    const std::vector<int32_t> kahdentoista =
        puolipaivat ? kahdentoistaAlut(kellot, paivaNrot) : std::vector<int32_t>();

    std::vector<JaksonAika> ajat(jaksot.size());
    std::unordered_map<int32_t, int32_t> viimeisin; // start of the period listed last, by weekday
    std::map<std::pair<int32_t, int32_t>, int32_t> arvattuja; // by weekday and start
    for (size_t k = 0; k < jaksot.size(); ++k) {
        JaksonAika& a = ajat[k];
        a.paiva = paivaNrot[k];
        const Kello& kello = kellot[k];
        if (!kello.luettu) {
            const auto v = viimeisin.find(a.paiva);
            a.alku = v == viimeisin.end() ? -1 : v->second;
            a.arvattu = ++arvattuja[{a.paiva, a.alku}];
            continue;
        }
        a.alku = puolipaivat ? kahdentoista[k] : kello.tunnit * 60 + kello.minuutit;
        viimeisin[a.paiva] = a.alku;
    }
    return ajat;
}

std::vector<JaksonAika> jaksojenAjat(const AppData& app)
{
    return jaksojenAjat(app.tuntiajat, tunnetutPaivalistat(app));
}

namespace
{

// The periods of a week whose start cannot be read, in list order.
std::vector<const resurssi*> lukemattomat(const std::vector<resurssi>& jaksot)
{
    // The day words play no part in whether a start can be read.
    const std::vector<JaksonAika> ajat = jaksojenAjat(jaksot, {});
    std::vector<const resurssi*> t;
    for (size_t k = 0; k < jaksot.size(); ++k)
        if (!ajat[k].kello())
            t.push_back(&jaksot[k]);
    return t;
}

} // namespace

std::string lukemattomatAlut(const std::vector<resurssi>& jaksot,
                             const std::vector<resurssi>& ennen)
{
    std::map<std::pair<std::string, std::string>, int32_t> tutut;
    for (const resurssi* j : lukemattomat(ennen))
        ++tutut[{j->nimi, j->apunimi.str()}];
    // A file damaged throughout could name thousands; the first few tell it.
    constexpr size_t naytetaan = 10;
    std::string rivit;
    size_t nimettyja = 0, muita = 0;
    for (const resurssi* j : lukemattomat(jaksot)) {
        if (const auto t = tutut.find({j->nimi, j->apunimi.str()});
            t != tutut.end() && t->second > 0) {
            --t->second;
            continue;
        }
        if (nimettyja == naytetaan) {
            ++muita;
            continue;
        }
        rivit += (nimettyja++ > 0 ? "\n" : "") +
                 taytaTeksti(tk_kielet::jakso_alku_lukematon(),
                             {j->nimi.empty() ? j->apunimi.str() : j->nimi});
    }
    if (muita > 0)
        rivit += '\n' + (muita == 1 ? tk_kielet::jakso_alkuja_lukematta_yksi()
                                    : taytaTeksti(tk_kielet::jakso_alkuja_lukematta(),
                                                  {std::to_string(muita)}));
    return rivit;
}

std::string lukemattomatAlut(const AppData& app)
{
    return lukemattomatAlut(app.tuntiajat);
}

std::vector<int32_t> aikajarjestys(const std::vector<JaksonAika>& ajat)
{
    std::vector<int32_t> jarjestys(ajat.size());
    for (size_t k = 0; k < ajat.size(); ++k)
        jarjestys[k] = int32_t(k);
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [&](int32_t x, int32_t y) {
        return aikaAvain(ajat[size_t(x)]) < aikaAvain(ajat[size_t(y)]);
    });
    return jarjestys;
}

std::string paivaSana(const std::string& apunimi)
{
    return osat(apunimi).sana;
}

std::string aikaTeksti(const std::string& apunimi)
{
    std::string t = apunimi.substr(std::min(osat(apunimi).aika, apunimi.size()));
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

std::vector<std::string> paivienLyhenteet(const std::vector<std::string>& nimet)
{
    std::vector<std::string> lyhenteet;
    for (size_t d = 0; d < nimet.size(); ++d) {
        std::string l = paivaEtuliite(nimet[d]);
        const auto jaettu = [&] {
            for (size_t e = 0; e < nimet.size(); ++e)
                if (e != d && alkaa(nimet[e], l))
                    return true;
            return false;
        };
        while (l.size() < nimet[d].size() && jaettu()) {
            size_t i = l.size() + 1;
            while (i < nimet[d].size() && (static_cast<unsigned char>(nimet[d][i]) & 0xC0) == 0x80)
                ++i;
            l = nimet[d].substr(0, i);
        }
        lyhenteet.push_back(std::move(l));
    }
    return lyhenteet;
}
