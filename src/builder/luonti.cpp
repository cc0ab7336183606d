// Placement creation, the clearing steps and the placement list's sums.
#include "builder/laadinta.h"

#include "builder/sisainen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

AineenPalikat aineenPalikat(const opetusaine& a, int32_t viikonJaksot)
{
    AineenPalikat p;
    const double pituus = a.montaTuntiaKerralla(), kerrat = a.montaKertaaViikossa();
    if (a.ryhmanID.empty()) {
        p.ohitus = AineenOhitus::eiRyhmaa;
        return p;
    }
    if (pituus < 1.0 || pituus != std::trunc(pituus)) {
        p.ohitus = AineenOhitus::tuntimaaraEiTasan;
        return p;
    }
    if (kerrat < 1.0) {
        p.ohitus = AineenOhitus::alleKerranViikossa;
        return p;
    }
    // Both are at most the largest Int32, so their product fits.
    int64_t palikka = int64_t(pituus), maara = int64_t(kerrat);
    // A week without periods holds nothing; one placement a course still
    // lets the time assignment say so, as it always has.
    const int64_t viikko = std::max(viikonJaksot, 1);
    if (maara * palikka > viikko) {
        palikka = std::min(palikka, viikko);
        maara = std::min(maara, viikko / palikka);
        if (viikonJaksot > 0)
            p.ohitus = AineenOhitus::viikkoaPidempi;
    } else if (kerrat != std::trunc(kerrat)) {
        p.ohitus = AineenOhitus::kerratKatkaistu;
    }
    p.kerrat = int32_t(maara);
    p.pituus = int32_t(palikka);
    return p;
}

int32_t viikonJaksot(const std::vector<JaksonTiedot>& jaksot)
{
    return int32_t(std::count_if(jaksot.begin(), jaksot.end(),
                                 [](const JaksonTiedot& j) { return j.kaytettava; }));
}

namespace
{

std::string lukuTekstiksi(double d)
{
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return std::to_string(int64_t(d));
    char puskuri[64];
    auto tulos = std::to_chars(puskuri, puskuri + sizeof puskuri, d);
    return std::string(puskuri, tulos.ptr);
}

// The placements of one course, block by block, numbered on from
// `juokseva`; the periods of a block are linked both ways.
void lisaaAineenOsumat(std::vector<osuma>& osut, const opetusaine& a, const AineenPalikat& p,
                       int32_t& juokseva)
{
    // A course cut to the week says so in its placements' counts.
    const bool viikkoonKatkaistu = p.ohitus == AineenOhitus::viikkoaPidempi;
    const double kertaa = viikkoonKatkaistu ? double(p.kerrat) : a.montaKertaaViikossa();
    for (int32_t b = 1; b <= p.kerrat; ++b) {
        for (int32_t t = 1; t <= p.pituus; ++t) {
            osuma o;
            o.osumaID = juokseva;
            o.aineenID = a.idnro;
            o.kertaaViikossa = kertaa;
            o.tuntiaKerrallaan = double(p.pituus);
            o.ryhmanID = a.ryhmanID;
            o.paikanID = a.erityistilaID;
            o.opettajanID = aineenOpettaja(a);
            if (p.pituus > 1) {
                if (t > 1)
                    o.yhteistunnitEdellinen = juokseva - 1;
                if (t < p.pituus)
                    o.yhteistunnitSeuraava = juokseva + 1;
            }
            osut.push_back(std::move(o));
            ++juokseva;
        }
    }
}

} // namespace

void Laadinta::osumanluontiLooppi()
{
    app_.osut.clear();
    rivit_.reset();
    korjaaja_.reset();
    tila_.ilmanAlkua.clear();
    tila_.tyoKaynnissa = true;
    tila_.listausvalmis = false;
    tilaksi(TilaSana::luon, " ...");
    const auto& aineet = app_.aineet;
    if (!aineet.empty()) {
        if (tarkkailija_)
            tarkkailija_->edistyminen(0, 300);
        // The longest blocks first, the courses of one length in their order.
        const int32_t viikko = viikonJaksot(jaksot_);
        std::vector<std::pair<const opetusaine*, AineenPalikat>> tehtavat;
        for (const opetusaine& a : aineet) {
            AineenPalikat p = aineenPalikat(a, viikko);
            if (p.kerrat > 0)
                tehtavat.emplace_back(&a, p);
        }
        std::stable_sort(tehtavat.begin(), tehtavat.end(), [](const auto& x, const auto& y) {
            return x.second.pituus > y.second.pituus;
        });
        int32_t juokseva = 0;
        for (const auto& [a, p] : tehtavat) {
            if (pysaytetty()) {
                // Half the placements are no timetable: the stop leaves none.
                app_.osut.clear();
                if (tarkkailija_)
                    tarkkailija_->edistyminen(0, 0);
                tila_.listausvalmis = true;
                tila_.tyoKaynnissa = false;
                return;
            }
            lisaaAineenOsumat(app_.osut, *a, p, juokseva);
        }
        if (tarkkailija_)
            tarkkailija_->edistyminen(0, 0);
    }
    ajatosumilleLooppi();
}

void Laadinta::nollaaKaikkiTerveysTiedot()
{
    for (osuma& o : app_.osut)
        o.terveys = 0;
}

// A lesson block loses its time as a whole: when any of its periods is at or
// below the limit, every period of it is cleared, so a block is never left
// half placed.
void Laadinta::nollaaEpaTerveet(int32_t raja)
{
    auto& osut = app_.osut;
    const size_t n = osut.size();
    size_t i = 0;
    while (i < n) {
        size_t loppu = i; // the block is i..loppu, by position
        while (loppu + 1 < n && osut[loppu].yhteistunnitSeuraava > 0)
            ++loppu;
        bool heikko = false;
        for (size_t k = i; k <= loppu; ++k)
            heikko = heikko || osut[k].terveys <= raja;
        if (heikko) {
            for (size_t k = i; k <= loppu; ++k) {
                osut[k].aikatauluID = 0;
                osut[k].terveys = 0;
                osut[k].viikonpaiva.clear();
            }
        }
        i = loppu + 1;
    }
}

ListausSummat laskeListaus(const std::vector<osuma>& osut, double raja)
{
    ListausSummat s;
    size_t ajallisia = 0;
    for (const osuma& o : osut) {
        // A lesson without a time has no score to count; the mean is that
        // of the timetable there is.
        if (o.aikatauluID >= 1) {
            s.summa += double(o.terveys);
            ++ajallisia;
        }
        if (double(o.terveys) < raja)
            ++s.alleRajan;
    }
    if (ajallisia > 0)
        s.keskiarvo = s.summa / double(ajallisia);
    return s;
}

std::vector<std::string> listausRivi(const osuma& o)
{
    std::string ryhmat;
    for (size_t j = 0; j < o.ryhmanID.size(); ++j) {
        if (j > 0)
            ryhmat += '|';
        ryhmat += std::to_string(o.ryhmanID[j]);
    }
    return {std::to_string(o.osumaID),
            std::to_string(o.aikatauluID),
            ryhmat,
            std::to_string(o.opettajanID),
            std::to_string(o.aineenID),
            std::to_string(o.paikanID),
            lukuTekstiksi(o.kertaaViikossa),
            lukuTekstiksi(o.tuntiaKerrallaan),
            std::to_string(o.yhteistunnitEdellinen),
            std::to_string(o.yhteistunnitSeuraava),
            std::to_string(o.terveys)};
}

ListausSummat Laadinta::listaa()
{
    tila_.tyoKaynnissa = true;
    ListausSummat s = laskeListaus(app_.osut, tila_.terveysraja);
    if (!app_.osut.empty())
        tila_.hyvyyslukema = s.keskiarvo;
    tila_.listattu = true;
    tila_.jaaneita = jaaneita(app_.osut, tila_);
    if (tila_.jaaneita < tila_.vahitenJaaneita) {
        tila_.vahitenJaaneita = tila_.jaaneita;
        tila_.listauksiaIlmanVahempia = 0;
    } else {
        ++tila_.listauksiaIlmanVahempia;
    }
    muistaParas(app_.osut, tila_);
    tila_.listausvalmis = true;
    tila_.tyoKaynnissa = false;
    return s;
}
