/*
 * Turns a candidate list of periods into an ordered week without repeats and puts it in place of
 * the project's own. jarjestaViikko does the ordering on the list alone; vaihdaViikko hands its
 * result to vaihdaTuntiajat and carries the counts and source positions over into ViikonVaihto.
 * koeViikonVaihto runs the same path on a copy, so its result can feed viikonVaihdonKysymys before
 * anything is changed. The two text functions read only that result.
 */
#include "model/viikonjarjestys.h"

#include "model/appdata.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace
{

// The singular text is used as it stands, with no number filled in; any other count, 0 too, goes
// into the plural.
std::string kappaleet(int32_t n, const std::string& yksi, const std::string& monta)
{
    return n == 1 ? yksi : taytaTeksti(monta, {std::to_string(n)});
}

} // namespace

namespace
{

// A period without a day word stands on the day of the period listed
// before it, which the sort may change: it takes its day's word first, so
// it keeps its weekday wherever it goes. Returns how many took one; the
// first few of them are kept in annetut.
int32_t annaPaivasanat(std::vector<resurssi>& jaksot, const std::vector<JaksonAika>& ajat,
                       std::vector<AnnettuPaivasana>& annetut)
{
    std::map<int32_t, std::string> sanat; // by weekday: the first day word listed
    // Every word is gathered before any name changes, so a period can take the word of one listed
    // after it.
    for (size_t i = 0; i < jaksot.size(); ++i)
        if (std::string s = paivaSana(jaksot[i].apunimi); !s.empty())
            sanat.try_emplace(ajat[i].paiva, std::move(s));
    int32_t annettuja = 0;
    for (size_t i = 0; i < jaksot.size(); ++i) {
        resurssi& j = jaksot[i];
        const auto sana = sanat.find(ajat[i].paiva);
        // An empty name stays empty, and a weekday on which no period has a word leaves its
        // periods as they were.
        if (j.apunimi.empty() || !paivaSana(j.apunimi).empty() || sana == sanat.end())
            continue;
        std::string uusi = sana->second + " " + j.apunimi;
        // Only the kept examples are capped; the count goes on, and paivasanojenRivi tells the
        // difference.
        if (annetut.size() < JarjestettyViikko::naytettavatSanat)
            annetut.push_back({j.apunimi, uusi});
        j.apunimi = std::move(uusi);
        ++annettuja;
    }
    return annettuja;
}

} // namespace

JarjestettyViikko jarjestaViikko(std::vector<resurssi> jaksot,
                                 const std::vector<std::string>& paivalistat)
{
    // Read while the list still has its given order, since a period without a day word gets its
    // weekday from the one before it.
    const std::vector<JaksonAika> luetut = jaksojenAjat(jaksot, paivalistat);
    JarjestettyViikko tulos;
    const int32_t paivasanat = annaPaivasanat(jaksot, luetut, tulos.annetutSanat);
    // Read again only when a name changed: the same weekdays and starts.
    const std::vector<JaksonAika> ajat =
        paivasanat > 0 ? jaksojenAjat(jaksot, paivalistat) : luetut;
    const std::vector<int32_t> jarjestys = aikajarjestys(ajat);

    tulos.paivasanat = paivasanat;
    tulos.jaksot.reserve(jaksot.size());
    // The first of a weekday and start in the given order stays, wherever
    // the sort put it: the project's own period before an imported one.
    std::set<AikaAvain> nahdyt;
    std::vector<bool> pois(jaksot.size(), false);
    // This walks the given order, not the sorted one, so position decides which of two equal
    // periods stays.
    for (size_t i = 0; i < jaksot.size(); ++i)
        if (!nahdyt.insert(aikaAvain(ajat[i])).second) {
            pois[i] = true;
            ++tulos.pois;
        }
    // Each kept period is moved out together with its old position, so lahteet runs parallel to
    // the new list. Given Tuesday 8:00, Monday 8:00 and Monday 8:00 again, position 2 is dropped
    // and lahteet becomes {1, 0}.
    for (const int32_t k : jarjestys)
        if (const auto i = size_t(k); !pois[i]) {
            tulos.jaksot.push_back(std::move(jaksot[i]));
            tulos.lahteet.push_back(i);
        }
    return tulos;
}

ViikonVaihto vaihdaViikko(AppData& app, std::vector<resurssi> ehdokkaat)
{
    const std::vector<std::string> paivalistat = tunnetutPaivalistat(app);
    JarjestettyViikko viikko = jarjestaViikko(std::move(ehdokkaat), paivalistat);
    ViikonVaihto v;
    v.pois = viikko.pois;
    v.paivasanat = viikko.paivasanat;
    v.annetutSanat = std::move(viikko.annetutSanat);
    v.lahteet = std::move(viikko.lahteet);
    // Returns with muuttui false and the project untouched.
    if (viikko.jaksot.empty())
        return v;
    v.vaihto = vaihdaTuntiajat(app, std::move(viikko.jaksot), paivalistat);
    v.muuttui = true;
    return v;
}

// With lahteet {1, 0}, position 0 gives id 2, position 1 gives id 1 and the dropped position 2
// gives 0.
int32_t ViikonVaihto::uusiId(size_t i) const
{
    const auto paikka = std::find(lahteet.begin(), lahteet.end(), i);
    return paikka == lahteet.end() ? 0 : int32_t(paikka - lahteet.begin()) + 1;
}

// Copies the whole project for each call.
ViikonVaihto koeViikonVaihto(const AppData& app, std::vector<resurssi> ehdokkaat)
{
    AppData kopio = app;
    return vaihdaViikko(kopio, std::move(ehdokkaat));
}

std::string viikonVaihdonKysymys(const ViikonVaihto& v)
{
    const int32_t tunnit = v.vaihto.korjaus.osumat;
    const int32_t varatut = v.vaihto.korjaus.varatutAjat;
    std::string menetys;
    if (tunnit > 0)
        menetys = kappaleet(tunnit, tk_kielet::viikonvaihto_tunnit_yksi(),
                            tk_kielet::viikonvaihto_tunnit());
    if (varatut > 0) {
        const std::string pudotetut = kappaleet(varatut, tk_kielet::viikonvaihto_varatut_yksi(),
                                                tk_kielet::viikonvaihto_varatut());
        // A single kind of loss stands alone; the joining text is used only when both occur.
        menetys = menetys.empty() ? pudotetut
                                  : taytaTeksti(tk_kielet::viikonvaihto_ja(), {menetys, pudotetut});
    }
    if (menetys.empty())
        return {};
    return taytaTeksti(tk_kielet::viikonvaihto_kysymys(), {menetys});
}

std::string paivasanojenRivi(const ViikonVaihto& v)
{
    if (v.paivasanat <= 0)
        return {};
    std::string nimet;
    for (size_t i = 0; i < v.annetutSanat.size(); ++i)
        nimet +=
            (i > 0 ? ", " : "") + taytaTeksti(tk_kielet::viikonvaihto_paivasana(),
                                              {v.annetutSanat[i].ennen, v.annetutSanat[i].jalkeen});
    // With five periods renamed and three kept as examples, the text gets the three and the number
    // 2.
    if (size_t(v.paivasanat) > v.annetutSanat.size())
        nimet = taytaTeksti(tk_kielet::tuonti_ja_lisaa(),
                            {nimet, std::to_string(size_t(v.paivasanat) - v.annetutSanat.size())});
    // The singular text takes only the names, the plural one the count first and then the names.
    if (v.paivasanat == 1)
        return taytaTeksti(tk_kielet::viikonvaihto_paivasanat_yksi(), {nimet});
    return taytaTeksti(tk_kielet::viikonvaihto_paivasanat(), {std::to_string(v.paivasanat), nimet});
}
