#include "support/koulugeneraattori.h"

#include "builder/arpoja.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace
{

constexpr int32_t ennenLounasta = 4; // lunch after the fourth period
constexpr int32_t paivaaEnintaan = 7;
constexpr int32_t jaksojaEnintaan = 64; // one bit each in a Maski

const char* const paivat[paivaaEnintaan] = {"Ma", "Ti", "Ke", "To", "Pe", "La", "Su"};
const char* const aineet[] = {"Äidinkieli", "Matematiikka", "Englanti",   "Ruotsi",
                              "Historia",   "Biologia",     "Maantieto",  "Fysiikka",
                              "Kemia",      "Uskonto",      "Kuvataide",  "Musiikki",
                              "Liikunta",   "Käsityö",      "Kotitalous", "Terveystieto"};
constexpr int32_t aineita = 16;
const char* const valinnaiset[] = {"Saksa",      "Ranska",    "Espanja",   "Tietotekniikka",
                                   "Teknologia", "Draama",    "Kuvataide", "Musiikki",
                                   "Liikunta",   "Kotitalous"};
constexpr int32_t valinnaisia = 10;

// One bit per period of the week, bit 0 the first period of Monday.
using Maski = uint64_t;

Maski palikanMaski(int32_t alku, int32_t pituus)
{
    const Maski bitit = pituus >= jaksojaEnintaan ? ~Maski(0) : (Maski(1) << pituus) - 1;
    return bitit << alku;
}

// A block starting at period p (1-based) of a day stays on one side of lunch.
bool sopiiPaivaan(int32_t p, int32_t pituus, int32_t paivanTunnit)
{
    const int32_t loppu = p + pituus - 1;
    return loppu <= paivanTunnit && (p > ennenLounasta || loppu <= ennenLounasta);
}

std::string kaksiNumeroa(int32_t n)
{
    char p[16];
    std::snprintf(p, sizeof p, "%02d", n);
    return p;
}

std::string kello(int32_t minuutit)
{
    char p[16];
    std::snprintf(p, sizeof p, "%02d:%02d", minuutit / 60, minuutit % 60);
    return p;
}

resurssi uusiResurssi(int32_t laji, int32_t id, std::string nimi, std::string apunimi)
{
    resurssi r;
    r.resurssiID = laji;
    r.idnro = id;
    r.nimi = std::move(nimi);
    r.apunimi = std::move(apunimi);
    return r;
}

// "7A" to "9Z", then "7A2" and on, so names stay unique in big schools.
std::string luokanNimi(int32_t g)
{
    const int32_t jarjestys = (g - 1) / 3;
    std::string nimi = std::to_string(7 + (g - 1) % 3) + char('A' + jarjestys % 26);
    if (jarjestys >= 26)
        nimi += std::to_string(jarjestys / 26 + 1);
    return nimi;
}

struct Kurssi {
    std::vector<int32_t> luokat; // ascending
    int32_t pituus = 1;
    std::vector<int32_t> alut; // period indexes (0-based) where the blocks start
    std::string nimi;
    int32_t aine = 0; // teachers take courses of one subject together
    int32_t opettaja = 0;
    int32_t tila = 0;

    int32_t tunnit() const { return pituus * int32_t(alut.size()); }
    Maski maski() const
    {
        Maski m = 0;
        for (int32_t a : alut)
            m |= palikanMaski(a, pituus);
        return m;
    }
};

// Hands courses to teachers or rooms so that none is booked twice in the
// timetable drawn. New ones open as the ones at hand fill up.
struct Jakaja {
    std::vector<Maski> varaukset;
    std::vector<int32_t> kuorma, tavoite, ohituksia;
    std::vector<int32_t> avoimet; // indexes of those that still take courses

    template <class Tavoite> int32_t ota(Maski m, int32_t tunnit, Tavoite uusiTavoite)
    {
        // Looking at a few dozen is enough; a long look makes big schools slow.
        for (size_t i = 0; i < avoimet.size() && i < 48;) {
            const int32_t r = avoimet[i];
            if (kuorma[size_t(r)] + tunnit <= tavoite[size_t(r)] && !(varaukset[size_t(r)] & m)) {
                varaa(r, m, tunnit);
                if (kuorma[size_t(r)] >= tavoite[size_t(r)])
                    avoimet.erase(avoimet.begin() + std::ptrdiff_t(i));
                return r;
            }
            if (++ohituksia[size_t(r)] > 60)
                avoimet.erase(avoimet.begin() + std::ptrdiff_t(i));
            else
                ++i;
        }
        const int32_t r = int32_t(varaukset.size());
        varaukset.push_back(0);
        kuorma.push_back(0);
        tavoite.push_back(std::max(uusiTavoite(), tunnit));
        ohituksia.push_back(0);
        varaa(r, m, tunnit);
        if (kuorma.back() < tavoite.back())
            avoimet.push_back(r);
        return r;
    }

    void varaa(int32_t r, Maski m, int32_t tunnit)
    {
        varaukset[size_t(r)] |= m;
        kuorma[size_t(r)] += tunnit;
    }
};

class Generaattori
{
  public:
    explicit Generaattori(const KoulunAsetukset& a)
        : arpa_(a.siemen * 7919 + 17),
          luokkia_((a.luokkia > 0 ? a.luokkia : luokkiaKoolle(a.koko)) + std::max(0, a.kevyita)),
          kevyita_(std::max(0, a.kevyita)), tayttoaste_(a.tayttoaste), valinnaiset_(a.valinnaiset),
          laajoja_(a.laajoja), laajanLuokkia_(a.laajanLuokkia), alaryhmat_(a.alaryhmat),
          ryhmiaTunnilla_(a.ryhmiaTunnilla), epatasaisiaVuosia_(a.epatasaisiaVuosia),
          pitkiaPalikoita_(a.pitkiaPalikoita), ilmanOpettajaa_(a.ilmanOpettajaa),
          paivia_(std::clamp(a.paivia, 1, paivaaEnintaan)),
          paivanTunnit_(std::clamp(a.paivanTunnit, 1, jaksojaEnintaan / paivia_)),
          jaksoja_(paivia_ * paivanTunnit_)
    {
    }

    void tee(AppData& app, IstutettuLukujarjestys* istutettu);

  private:
    int32_t valilla(int32_t a, int32_t b) { return a + arpa_.valilta(b - a + 1) - 1; }
    // True with chance `osuus`; draws nothing when it is 0, so a shape
    // without the option stays the school it always was.
    bool osuu(double osuus) { return osuus > 0 && valilla(1, 1000) <= int32_t(osuus * 1000); }
    template <class T> void sekoita(std::vector<T>& v)
    {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[size_t(arpa_.valilta(int32_t(i)) - 1)]);
    }

    using Paivat = std::array<int32_t, paivaaEnintaan>;
    Paivat arvoPaivat(int32_t tunteja);
    std::vector<int32_t> paivaJarjestys() const;
    bool sopii(int32_t p, int32_t pituus) const { return sopiiPaivaan(p, pituus, paivanTunnit_); }
    std::vector<int32_t> seuraavaNauha(const std::vector<int32_t>& luokat, size_t& i,
                                       int32_t pienin, int32_t suurin);
    void teeAlaryhmat(const std::vector<int32_t>& luokat, int32_t vuosi);
    int32_t alaryhmienOsia(int32_t koko);
    void arvoAlaryhmanPituus(int32_t& pituus, int32_t& kerrat);
    bool varaaRinnakkaiset(const std::vector<int32_t>& nauha, int32_t osia);
    bool varaaOsalle(const std::vector<int32_t>& nauha);
    void teeRinnakkaiset(const std::vector<int32_t>& nauha, const std::vector<int32_t>& luokat,
                         int32_t osia, int32_t pituus, const std::vector<int32_t>& alut);
    bool varaaYhteinen(const std::vector<int32_t>& luokat, int32_t pituus, int32_t kerrat,
                       std::vector<int32_t>& alut);
    void arvoPituus(int32_t& pituus, int32_t& kerrat);
    void teeValinnaiset(const std::vector<int32_t>& luokat);
    void teeLaajat();
    void teeYhteiset(const std::vector<int32_t>& luokat);
    void teeOmat(int32_t g);
    void teeKevyt(int32_t g);
    std::vector<int32_t> vapaatAjat(Maski varattu, int32_t maara);
    void teeTuntiajat(AppData& app);
    void teeLuokat(AppData& app);
    void teeKurssit();
    Jakaja jaaOpettajat();
    Jakaja jaaTilat();
    void teeOpettajat(AppData& app, const std::vector<Maski>& varaukset);
    void teeTilat(AppData& app, const std::vector<Maski>& varaukset);
    void kirjaaAineet(AppData& app, IstutettuLukujarjestys* istutettu);

    Arpoja arpa_;
    int32_t luokkia_;
    int32_t kevyita_; // the last of luokkia_
    double tayttoaste_;
    bool valinnaiset_;
    int32_t laajoja_, laajanLuokkia_;
    bool alaryhmat_;
    int32_t ryhmiaTunnilla_, epatasaisiaVuosia_;
    double pitkiaPalikoita_, ilmanOpettajaa_;
    const int32_t paivia_, paivanTunnit_, jaksoja_;
    std::vector<Maski> luokanVaraukset_; // by class id - 1
    std::vector<Paivat> paivanPituus_;   // periods 1..n of each day are taught
    std::vector<Kurssi> kurssit_;
};

// How a class's week spreads over the days: nearly even, with a longer and a
// shorter day now and then, as real weeks have.
Generaattori::Paivat Generaattori::arvoPaivat(int32_t tunteja)
{
    Paivat p{};
    const int32_t pohja = tunteja / paivia_;
    std::fill_n(p.begin(), paivia_, pohja);
    std::vector<int32_t> jarjestys = paivaJarjestys();
    sekoita(jarjestys);
    for (int32_t i = 0; i < tunteja % paivia_; ++i)
        ++p[size_t(jarjestys[size_t(i)])];
    for (int32_t k = 0; k < 2; ++k) {
        const size_t a = size_t(valilla(0, paivia_ - 1)), b = size_t(valilla(0, paivia_ - 1));
        if (a != b && p[a] < paivanTunnit_ && p[b] > 0 && p[a] <= pohja && p[b] >= pohja) {
            ++p[a];
            --p[b];
        }
    }
    return p;
}

std::vector<int32_t> Generaattori::paivaJarjestys() const
{
    std::vector<int32_t> jarjestys(static_cast<size_t>(paivia_));
    for (int32_t d = 0; d < paivia_; ++d)
        jarjestys[size_t(d)] = d;
    return jarjestys;
}

// Draws `kerrat` blocks on different days at which every class of `luokat` is
// free and within its school day, and books them. Books nothing when there
// are not enough such days.
bool Generaattori::varaaYhteinen(const std::vector<int32_t>& luokat, int32_t pituus, int32_t kerrat,
                                 std::vector<int32_t>& alut)
{
    std::vector<int32_t> jarjestys = paivaJarjestys();
    sekoita(jarjestys);
    alut.clear();
    std::vector<int32_t> ehdokkaat;
    for (int32_t d : jarjestys) {
        if (int32_t(alut.size()) == kerrat)
            break;
        int32_t raja = paivanTunnit_;
        for (int32_t g : luokat)
            raja = std::min(raja, paivanPituus_[size_t(g - 1)][size_t(d)]);
        ehdokkaat.clear();
        for (int32_t p = 1; p + pituus - 1 <= raja; ++p) {
            if (!sopii(p, pituus))
                continue;
            const Maski m = palikanMaski(d * paivanTunnit_ + p - 1, pituus);
            bool vapaa = true;
            for (int32_t g : luokat)
                vapaa = vapaa && !(luokanVaraukset_[size_t(g - 1)] & m);
            if (vapaa)
                ehdokkaat.push_back(d * paivanTunnit_ + p - 1);
        }
        if (!ehdokkaat.empty())
            alut.push_back(ehdokkaat[size_t(valilla(1, int32_t(ehdokkaat.size())) - 1)]);
    }
    if (int32_t(alut.size()) < kerrat)
        return false;
    std::sort(alut.begin(), alut.end());
    for (int32_t a : alut)
        for (int32_t g : luokat)
            luokanVaraukset_[size_t(g - 1)] |= palikanMaski(a, pituus);
    return true;
}

void Generaattori::arvoPituus(int32_t& pituus, int32_t& kerrat)
{
    pituus = valilla(1, 10) <= 4 ? 2 : 1;
    kerrat = pituus == 2 ? valilla(1, 2) : valilla(1, 3);
}

// The band of classes from position i on: pienin-suurin classes, all that
// are left when they are no more than suurin, and never fewer than pienin
// left behind.
std::vector<int32_t> Generaattori::seuraavaNauha(const std::vector<int32_t>& luokat, size_t& i,
                                                 int32_t pienin, int32_t suurin)
{
    const int32_t jaljella = int32_t(luokat.size() - i);
    const int32_t koko =
        jaljella <= suurin ? jaljella : std::min(valilla(pienin, suurin), jaljella - pienin);
    std::vector<int32_t> nauha(luokat.begin() + std::ptrdiff_t(i),
                               luokat.begin() + std::ptrdiff_t(i) + koko);
    i += size_t(koko);
    return nauha;
}

// Option blocks: the classes of a year, in bands of 8-20, meet at the same
// times, the whole band in one course or split over parallel ones.
void Generaattori::teeValinnaiset(const std::vector<int32_t>& luokat)
{
    for (size_t i = 0; i < luokat.size();) {
        const std::vector<int32_t> nauha = seuraavaNauha(luokat, i, 8, 20);
        const int32_t koko = int32_t(nauha.size());
        if (koko < 2)
            continue;
        bool kokonainen = true; // a band's first block is one course for them all
        for (int32_t k = valilla(1, 2); k > 0; --k) {
            int32_t pituus = 2, kerrat = valilla(1, 2);
            if (valilla(1, 3) == 1) {
                pituus = 1;
                kerrat = valilla(2, 3);
            }
            std::vector<int32_t> alut;
            if (!varaaYhteinen(nauha, pituus, kerrat, alut))
                continue;
            const int32_t osia = !kokonainen && koko >= 8 && valilla(1, 2) == 1 ? valilla(2, 3) : 1;
            kokonainen = false;
            const int32_t aine = valilla(0, valinnaisia - 1);
            for (int32_t o = 0; o < osia; ++o) {
                Kurssi c;
                c.luokat.assign(nauha.begin() + koko * o / osia,
                                nauha.begin() + koko * (o + 1) / osia);
                c.pituus = pituus;
                c.alut = alut;
                c.aine = aineita + (aine + o) % valinnaisia;
                c.nimi = std::string("Valinnainen ") + valinnaiset[(aine + o) % valinnaisia] + " " +
                         luokanNimi(c.luokat.front()) + "-" + luokanNimi(c.luokat.back());
                kurssit_.push_back(std::move(c));
            }
        }
    }
}

// Lessons of many classes at once, booked before anything else so that a
// period free for all of them is still found.
void Generaattori::teeLaajat()
{
    std::vector<int32_t> kaikki(static_cast<size_t>(luokkia_));
    for (int32_t g = 1; g <= luokkia_; ++g)
        kaikki[size_t(g - 1)] = g;
    for (int32_t k = 0; k < laajoja_; ++k) {
        sekoita(kaikki);
        std::vector<int32_t> luokat(kaikki.begin(),
                                    kaikki.begin() + std::clamp(laajanLuokkia_, 1, luokkia_));
        std::sort(luokat.begin(), luokat.end());
        Kurssi c;
        if (!varaaYhteinen(luokat, 1, 1, c.alut))
            continue;
        c.aine = valilla(0, aineita - 1);
        c.nimi = "Yhteinen " + std::to_string(k + 1);
        c.luokat = std::move(luokat);
        kurssit_.push_back(std::move(c));
    }
}

// A year split into subgroups, as in schools where a class is a set of
// pupils who choose the same courses: bands of 10-139 subgroups with one
// week share nearly every lesson, each lesson taken by the whole band or by
// one of a few parts of it that meet at the same time. In a year of unequal
// weeks each subgroup's days differ a little from the band's, and the band's
// lesson times past the shortest of them are taken by those still at school.
void Generaattori::teeAlaryhmat(const std::vector<int32_t>& luokat, int32_t vuosi)
{
    const bool epatasainen = vuosi < epatasaisiaVuosia_;
    for (size_t i = 0; i < luokat.size();) {
        const std::vector<int32_t> nauha = seuraavaNauha(luokat, i, 10, 139);
        const int32_t koko = int32_t(nauha.size());
        for (int32_t g : nauha) {
            Paivat& p = paivanPituus_[size_t(g - 1)];
            p = paivanPituus_[size_t(nauha.front() - 1)];
            if (epatasainen && g != nauha.front())
                for (int32_t d = 0; d < paivia_; ++d)
                    p[size_t(d)] = std::clamp(p[size_t(d)] + valilla(-2, 1), 0, paivanTunnit_);
        }
        for (int32_t epaonnistui = 0; epaonnistui < 20;)
            if (!varaaRinnakkaiset(nauha, alaryhmienOsia(koko)))
                ++epaonnistui;
        for (int32_t epaonnistui = 0; epatasainen && epaonnistui < 60;)
            if (!varaaOsalle(nauha))
                ++epaonnistui;
    }
}

// The parts a band of `koko` subgroups is cut into for one lesson time.
int32_t Generaattori::alaryhmienOsia(int32_t koko)
{
    if (ryhmiaTunnilla_ <= 0)
        return std::min(koko, valilla(1, 3) == 1 ? 1 : valilla(2, 6));
    // About the asked number of subgroups in each part, give or take a third.
    const double osia = double(koko) / double(ryhmiaTunnilla_) * double(valilla(7, 13)) / 10.0;
    return std::clamp(int32_t(std::lround(osia)), 1, koko);
}

void Generaattori::arvoAlaryhmanPituus(int32_t& pituus, int32_t& kerrat)
{
    arvoPituus(pituus, kerrat);
    if (osuu(pitkiaPalikoita_)) {
        pituus = valilla(3, 5);
        kerrat = 1;
    }
}

// One block of lesson times for the whole band, the band cut into `osia`
// parts drawn afresh, each part a course at those times.
bool Generaattori::varaaRinnakkaiset(const std::vector<int32_t>& nauha, int32_t osia)
{
    int32_t pituus = 1, kerrat = 1;
    arvoAlaryhmanPituus(pituus, kerrat);
    std::vector<int32_t> alut;
    if (!varaaYhteinen(nauha, pituus, kerrat, alut))
        return false;
    teeRinnakkaiset(nauha, nauha, osia, pituus, alut);
    return true;
}

// One block of a lesson time for the subgroups of the band whose day
// reaches it and who are free then, at least two of them.
bool Generaattori::varaaOsalle(const std::vector<int32_t>& nauha)
{
    int32_t pituus = 1, kerrat = 1;
    arvoAlaryhmanPituus(pituus, kerrat);
    const int32_t d = valilla(0, paivia_ - 1);
    int32_t pisin = 1;
    for (int32_t g : nauha)
        pisin = std::max(pisin, paivanPituus_[size_t(g - 1)][size_t(d)]);
    const int32_t p = valilla(1, pisin);
    if (!sopii(p, pituus))
        return false;
    const Maski m = palikanMaski(d * paivanTunnit_ + p - 1, pituus);
    std::vector<int32_t> luokat;
    for (int32_t g : nauha)
        if (paivanPituus_[size_t(g - 1)][size_t(d)] >= p + pituus - 1 &&
            !(luokanVaraukset_[size_t(g - 1)] & m))
            luokat.push_back(g);
    if (luokat.size() < 2)
        return false;
    for (int32_t g : luokat)
        luokanVaraukset_[size_t(g - 1)] |= m;
    teeRinnakkaiset(nauha, luokat, alaryhmienOsia(int32_t(luokat.size())), pituus,
                    {d * paivanTunnit_ + p - 1});
    return true;
}

// The courses of one lesson time: `luokat` of the band cut into `osia`
// parts drawn afresh, each part a course at `alut`.
void Generaattori::teeRinnakkaiset(const std::vector<int32_t>& nauha,
                                   const std::vector<int32_t>& luokat, int32_t osia, int32_t pituus,
                                   const std::vector<int32_t>& alut)
{
    std::vector<int32_t> sekoitettu = luokat;
    sekoita(sekoitettu);
    const int32_t koko = int32_t(luokat.size());
    const int32_t aine = valilla(0, aineita - 1);
    for (int32_t o = 0; o < osia; ++o) {
        Kurssi c;
        c.luokat.assign(sekoitettu.begin() + koko * o / osia,
                        sekoitettu.begin() + koko * (o + 1) / osia);
        std::sort(c.luokat.begin(), c.luokat.end());
        c.pituus = pituus;
        c.alut = alut;
        c.aine = (aine + o) % aineita;
        c.nimi = std::string(aineet[c.aine]) + " " + luokanNimi(nauha.front()) + "-" +
                 luokanNimi(nauha.back()) + " " + std::to_string(o + 1);
        kurssit_.push_back(std::move(c));
    }
}

// Courses that two or three neighbouring classes of a year take together.
void Generaattori::teeYhteiset(const std::vector<int32_t>& luokat)
{
    for (size_t i = 0; i + 1 < luokat.size(); i += 3) {
        const size_t loppu = std::min(i + 3, luokat.size());
        for (int32_t k = valilla(1, 3); k > 0; --k) {
            std::vector<int32_t> ryhma(luokat.begin() + std::ptrdiff_t(i),
                                       luokat.begin() + std::ptrdiff_t(loppu));
            if (ryhma.size() == 3 && valilla(1, 2) == 1)
                ryhma.erase(ryhma.begin() + valilla(0, 2));
            Kurssi c;
            int32_t kerrat = 1;
            arvoPituus(c.pituus, kerrat);
            if (!varaaYhteinen(ryhma, c.pituus, kerrat, c.alut))
                continue;
            c.aine = valilla(0, aineita - 1);
            c.nimi = std::string(aineet[c.aine]) + " " + luokanNimi(ryhma.front()) + " yht.";
            c.luokat = std::move(ryhma);
            kurssit_.push_back(std::move(c));
        }
    }
}

// The rest of a class's day, cut into single and double lessons and those
// grouped into courses with their blocks on different days.
void Generaattori::teeOmat(int32_t g)
{
    const Maski varattu = luokanVaraukset_[size_t(g - 1)];
    std::array<std::array<std::vector<int32_t>, paivaaEnintaan>, 2> palikat; // by length - 1, day
    for (int32_t d = 0; d < paivia_; ++d) {
        const int32_t pituus = paivanPituus_[size_t(g - 1)][size_t(d)];
        for (int32_t p = 1; p <= pituus; ++p) {
            const int32_t i = d * paivanTunnit_ + p - 1;
            if (varattu & palikanMaski(i, 1))
                continue;
            const int32_t pari = p + 1 <= pituus && sopii(p, 2) &&
                                         !(varattu & palikanMaski(i + 1, 1)) && valilla(1, 10) <= 4
                                     ? 2
                                     : 1;
            palikat[size_t(pari - 1)][size_t(d)].push_back(i);
            p += pari - 1;
        }
    }
    for (int32_t d = 0; d < paivia_; ++d)
        luokanVaraukset_[size_t(g - 1)] |=
            palikanMaski(d * paivanTunnit_, paivanPituus_[size_t(g - 1)][size_t(d)]);

    int32_t aine = 0;
    for (int32_t pituus = 1; pituus <= 2; ++pituus) {
        auto& paivittain = palikat[size_t(pituus - 1)];
        for (;;) {
            std::vector<int32_t> paivat;
            for (int32_t d = 0; d < paivia_; ++d)
                if (!paivittain[size_t(d)].empty())
                    paivat.push_back(d);
            if (paivat.empty())
                break;
            // The fullest days first, so the last courses still find
            // blocks on different days.
            sekoita(paivat);
            std::stable_sort(paivat.begin(), paivat.end(), [&](int32_t a, int32_t b) {
                return paivittain[size_t(a)].size() > paivittain[size_t(b)].size();
            });
            int32_t kerrat = pituus == 2 ? valilla(1, 2) : valilla(1, 3);
            kerrat = std::min(kerrat, int32_t(paivat.size()));
            Kurssi c;
            c.luokat = {g};
            c.pituus = pituus;
            for (int32_t k = 0; k < kerrat; ++k) {
                auto& v = paivittain[size_t(paivat[size_t(k)])];
                // Any block of the day, or one subject would gather at the
                // ends of the days and its teachers would clash.
                std::swap(v[size_t(valilla(0, int32_t(v.size()) - 1))], v.back());
                c.alut.push_back(v.back());
                v.pop_back();
            }
            std::sort(c.alut.begin(), c.alut.end());
            c.aine = aine % aineita;
            c.nimi = std::string(aineet[c.aine]) + " " + luokanNimi(g);
            ++aine;
            kurssit_.push_back(std::move(c));
        }
    }
}

// A class of few lessons: 5-10 a week in blocks of 2-3 periods, each block
// a course of its own at a time drawn anywhere in the week.
void Generaattori::teeKevyt(int32_t g)
{
    paivanPituus_[size_t(g - 1)].fill(paivanTunnit_);
    int32_t aine = 0;
    for (int32_t jaljella = valilla(5, 10); jaljella >= 2;) {
        const int32_t pituus = jaljella <= 3 ? jaljella : jaljella == 4 ? 2 : valilla(2, 3);
        jaljella -= pituus;
        Kurssi c;
        c.luokat = {g};
        c.pituus = pituus;
        if (!varaaYhteinen(c.luokat, pituus, 1, c.alut))
            continue;
        c.aine = aine++ % aineita;
        c.nimi = std::string(aineet[c.aine]) + " " + luokanNimi(g);
        kurssit_.push_back(std::move(c));
    }
}

// `maara` different periods (0-based) outside `varattu`, ascending; fewer
// when the week has no more.
std::vector<int32_t> Generaattori::vapaatAjat(Maski varattu, int32_t maara)
{
    std::vector<int32_t> vapaat;
    for (int32_t i = 0; i < jaksoja_; ++i)
        if (!(varattu & palikanMaski(i, 1)))
            vapaat.push_back(i);
    sekoita(vapaat);
    vapaat.resize(std::min(vapaat.size(), size_t(std::max(maara, 0))));
    std::sort(vapaat.begin(), vapaat.end());
    return vapaat;
}

void Generaattori::tee(AppData& app, IstutettuLukujarjestys* istutettu)
{
    app.nollaaAikaisemmat();
    app.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = true;
    app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = true;
    app.vainPerakkaisTunnit = app.painota_aamua = true;
    teeTuntiajat(app);

    // First the timetable: each class's school days, then the lessons that
    // bind several classes, then each class's own.
    teeLuokat(app);
    teeKurssit();
    const Jakaja opettajat = jaaOpettajat();
    const Jakaja tilat = jaaTilat();

    // Reserved times fall only on periods the drawn timetable leaves free.
    teeOpettajat(app, opettajat.varaukset);
    teeTilat(app, tilat.varaukset);
    for (resurssi& r : app.ryh)
        if (valilla(1, 20) == 1)
            for (int32_t a : vapaatAjat(luokanVaraukset_[size_t(r.idnro - 1)], 1))
                r.varatutAjat.push_back(a + 1);

    kirjaaAineet(app, istutettu);
}

// Periods as the lesson time generator writes them: lunch after the fourth
// period, a coffee break after the second. A long day has shorter periods,
// so that it still ends on the same day.
void Generaattori::teeTuntiajat(AppData& app)
{
    const int32_t vali = paivanTunnit_ <= 12 ? 55 : 25;
    int32_t id = 0;
    for (int32_t d = 0; d < paivia_; ++d) {
        const char* p = paivat[d];
        for (int32_t n = 1; n <= paivanTunnit_; ++n) {
            int32_t alku = 8 * 60 + (n - 1) * vali + (n > ennenLounasta ? 30 : 0);
            resurssi r =
                uusiResurssi(lajiTuntiaika, ++id, std::string(p) + kaksiNumeroa(n),
                             std::string(p) + " " + kello(alku) + "-" + kello(alku + vali - 10));
            r.kuvaus =
                kaksiNumeroa(ennenLounasta) + "-" + kaksiNumeroa(ennenLounasta + 1) + "\v02-03";
            app.tuntiajat.push_back(std::move(r));
        }
    }
}

// The classes, each with the periods of its week spread over the days.
void Generaattori::teeLuokat(AppData& app)
{
    luokanVaraukset_.assign(size_t(luokkia_), 0);
    for (int32_t g = 1; g <= luokkia_; ++g) {
        resurssi r = uusiResurssi(lajiRyhma, g, luokanNimi(g), "Luokka " + std::to_string(g));
        r.maaraResurssi = valilla(18, 28);
        app.ryh.push_back(std::move(r));
        // By default 25-35 of 45 periods, and the same share of another week.
        const int32_t tunteja =
            tayttoaste_ > 0
                ? std::clamp(int32_t(std::lround(tayttoaste_ * jaksoja_)), 1, jaksoja_)
                : valilla(std::max(1, (25 * jaksoja_ + 22) / 45), (35 * jaksoja_ + 22) / 45);
        paivanPituus_.push_back(arvoPaivat(tunteja));
    }
}

// The courses and the timetable around them, year by year.
void Generaattori::teeKurssit()
{
    std::array<std::vector<int32_t>, 3> vuodet;
    const int32_t tavallisia = luokkia_ - kevyita_;
    for (int32_t g = 1; g <= tavallisia; ++g)
        vuodet[size_t((g - 1) % 3)].push_back(g);
    teeLaajat();
    for (size_t y = 0; y < vuodet.size(); ++y)
        if (alaryhmat_)
            teeAlaryhmat(vuodet[y], int32_t(y));
        else if (valinnaiset_)
            teeValinnaiset(vuodet[y]);
    for (const auto& v : vuodet)
        if (!alaryhmat_)
            teeYhteiset(v);
    for (int32_t g = 1; g <= tavallisia; ++g)
        teeOmat(g);
    for (int32_t g = tavallisia + 1; g <= luokkia_; ++g)
        teeKevyt(g);
    // A course is listed with the first class it teaches.
    std::stable_sort(kurssit_.begin(), kurssit_.end(), [](const Kurssi& a, const Kurssi& b) {
        return a.luokat.front() < b.luokat.front();
    });
}

// Teachers take courses of one subject until their week is full.
Jakaja Generaattori::jaaOpettajat()
{
    std::vector<size_t> jarjestys(kurssit_.size());
    for (size_t i = 0; i < jarjestys.size(); ++i)
        jarjestys[i] = i;
    sekoita(jarjestys);
    std::stable_sort(jarjestys.begin(), jarjestys.end(),
                     [&](size_t a, size_t b) { return kurssit_[a].aine < kurssit_[b].aine; });
    Jakaja opettajat;
    for (size_t i : jarjestys)
        if (osuu(ilmanOpettajaa_))
            kurssit_[i].opettaja = 0;
        else
            kurssit_[i].opettaja = 1 + opettajat.ota(kurssit_[i].maski(), kurssit_[i].tunnit(),
                                                     [&] { return valilla(15, 25); });
    return opettajat;
}

// About a third of the courses need a special classroom.
Jakaja Generaattori::jaaTilat()
{
    Jakaja tilat;
    std::vector<size_t> tilaa;
    for (size_t i = 0; i < kurssit_.size(); ++i)
        if (valilla(1, 3) == 1)
            tilaa.push_back(i);
    std::stable_sort(tilaa.begin(), tilaa.end(),
                     [&](size_t a, size_t b) { return kurssit_[a].aine < kurssit_[b].aine; });
    for (size_t i : tilaa)
        kurssit_[i].tila =
            1 + tilat.ota(kurssit_[i].maski(), kurssit_[i].tunnit(), [] { return 24; });
    return tilat;
}

// The teachers the courses were handed to, some with a few reserved times.
void Generaattori::teeOpettajat(AppData& app, const std::vector<Maski>& varaukset)
{
    for (size_t t = 0; t < varaukset.size(); ++t) {
        const int32_t n = int32_t(t) + 1;
        resurssi r = uusiResurssi(lajiOpettaja, n, "Ope" + std::to_string(n),
                                  "Opettaja " + std::to_string(n));
        if (valilla(1, 10) == 1)
            for (int32_t a : vapaatAjat(varaukset[t], valilla(2, 3)))
                r.varatutAjat.push_back(a + 1);
        app.opet.push_back(std::move(r));
    }
}

// The special classrooms the courses were handed to, some with a reserved time.
void Generaattori::teeTilat(AppData& app, const std::vector<Maski>& varaukset)
{
    for (size_t t = 0; t < varaukset.size(); ++t) {
        const int32_t n = int32_t(t) + 1;
        resurssi r = uusiResurssi(lajiTila, n, "Tila" + std::to_string(n),
                                  "Erikoistila " + std::to_string(n));
        r.maaraResurssi = 30;
        if (valilla(1, 8) == 1)
            for (int32_t a : vapaatAjat(varaukset[t], 1))
                r.varatutAjat.push_back(a + 1);
        app.tilat.push_back(std::move(r));
    }
}

// The courses as the project's courses, and the timetable drawn as periods
// (1-based) when asked for.
void Generaattori::kirjaaAineet(AppData& app, IstutettuLukujarjestys* istutettu)
{
    if (istutettu)
        istutettu->palikoidenAlut.clear();
    int32_t aineId = 0;
    for (Kurssi& c : kurssit_) {
        opetusaine a;
        a.idnro = ++aineId;
        a.ryhmanID = c.luokat;
        a.opettajanID = c.opettaja;
        a.erityistilaID = c.tila;
        a.kokoTuntimaara = c.tunnit();
        a.kerratKokoJaksoaKohti = int32_t(c.alut.size());
        a.tuntiaKerrallaan = c.pituus;
        a.kurssinViikkomaara = 1;
        a.nimi = std::move(c.nimi);
        a.apunimi = a.nimi;
        app.aineet.push_back(std::move(a));
        if (istutettu) {
            std::vector<int32_t> alut;
            for (int32_t i : c.alut)
                alut.push_back(i + 1);
            istutettu->palikoidenAlut.push_back(std::move(alut));
        }
    }
}

} // namespace

int32_t luokkiaKoolle(KoulunKoko koko)
{
    return koko == KoulunKoko::pieni ? 10 : koko == KoulunKoko::keski ? 50 : 150;
}

bool koulunKokoTekstista(const std::string& teksti, KoulunKoko& koko)
{
    if (teksti == "small")
        koko = KoulunKoko::pieni;
    else if (teksti == "medium")
        koko = KoulunKoko::keski;
    else if (teksti == "large")
        koko = KoulunKoko::suuri;
    else
        return false;
    return true;
}

void teeKoulu(AppData& app, const KoulunAsetukset& asetukset, IstutettuLukujarjestys* istutettu)
{
    Generaattori(asetukset).tee(app, istutettu);
}

void teeKoulu(AppData& app, KoulunKoko koko, uint64_t siemen)
{
    KoulunAsetukset a;
    a.koko = koko;
    a.siemen = siemen;
    a.valinnaiset = false;
    teeKoulu(app, a);
}
