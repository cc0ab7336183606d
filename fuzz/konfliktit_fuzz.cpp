// The conflict analysis fed a hostile project and timetable: the double
// bookings must be those of a walk over every pair, a bounded list the start
// of the whole one with the same count, every row must make its texts, the
// conflict table must split back into its rows, and a set stop flag must
// end the work marked stopped.
#include "conflicts/konfliktipaivitys.h"
#include "model/jaksonaika.h"
#include "vaatimus.h"
#include "vihamielinen.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// As a bound this is never reached, so the list holds every conflict and its size can be checked
// against the count.
constexpr size_t rajaton = std::numeric_limits<size_t>::max();

// One weekday and start is one time: each period id stands for the id of the
// first period with its weekday and start (the first period of an id giving
// its time).
std::map<int32_t, int32_t> ajanIdt(const AppData& app)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    std::map<AikaAvain, int32_t> ensimmaiset;
    std::map<int32_t, int32_t> idt;
    // Periods and their times run in parallel by index. With ids 4, 7, 4 at Monday 8, Monday 8,
    // Tuesday 9, both 4 and 7 map to 4, and the third period changes nothing because 4 already has
    // its time.
    for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
        const int32_t id = app.tuntiajat[k].idnro;
        const JaksonAika& a = ajat[k];
        const int32_t aika = ensimmaiset.try_emplace(aikaAvain(a), id).first->second;
        // An id of 0 or below is left out, both as a period's own and as the first of its time.
        if (id > 0 && aika > 0)
            idt.try_emplace(id, aika);
    }
    return idt;
}

std::vector<Konflikti> kaikkiParit(const AppData& app, bool h, bool o, bool r)
{
    const std::vector<osuma>& osut = app.osut;
    const std::map<int32_t, int32_t> idt = ajanIdt(app);
    // An id that names no mapped period stands for itself, so two placements sharing it still
    // count as simultaneous.
    auto aika = [&idt](int32_t id) {
        const auto it = idt.find(id);
        return it == idt.end() ? id : it->second;
    };
    std::vector<Konflikti> rivit;
    // Starting j after i takes each pair once, lower index first. 80 placements make 80 * 79 / 2 =
    // 3160 pairs.
    for (size_t i = 0; i < osut.size(); ++i)
        for (size_t j = i + 1; j < osut.size(); ++j) {
            const osuma &a = osut[i], &b = osut[j];
            if (a.aikatauluID <= 0 || b.aikatauluID <= 0 ||
                aika(a.aikatauluID) != aika(b.aikatauluID))
                continue;
            const auto ai = uint32_t(i), bj = uint32_t(j);
            if (h && a.paikanID > 0 && a.paikanID == b.paikanID)
                rivit.push_back({ai, bj, 0, KonfliktiLaji::huoneet});
            if (o && a.opettajanID > 0 && a.opettajanID == b.opettajanID)
                rivit.push_back({ai, bj, 0, KonfliktiLaji::opettajat});
            // One row per matching pair of entries, so a class listed twice in one placement and
            // once in the other gives two rows.
            if (r)
                for (int32_t ra : a.ryhmanID)
                    for (int32_t rb : b.ryhmanID)
                        if (ra > 0 && ra == rb)
                            rivit.push_back({ai, bj, ra, KonfliktiLaji::ryhmat});
        }
    return rivit;
}

bool onAlku(const std::vector<Konflikti>& osa, const std::vector<Konflikti>& koko)
{
    // The size test must come first: std::equal takes no end for the second list and would read
    // past it.
    return osa.size() <= koko.size() && std::equal(osa.begin(), osa.end(), koko.begin());
}

// The form a cell must have after the conflict table is joined and split: tabs and carriage
// returns become spaces, while a line feed has to survive.
std::string siisti(std::string s)
{
    std::replace(s.begin(), s.end(), '\t', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider d(data, size);
    VihamielisetRajat rajat;
    rajat.osumia = 80;
    auto app = std::make_shared<AppData>();
    teeVihamielinenProjekti(d, *app, rajat);
    teeVihamielisetOsumat(d, *app, rajat);
    // Braced initialisers are evaluated left to right, so the flags use up the input in a fixed
    // order. Reordering any draws changes what saved inputs mean.
    const KonfliktiKruksit kruksit = {d.ConsumeBool(), d.ConsumeBool(), d.ConsumeBool(),
                                      d.ConsumeBool()};
    // Zero is included: the list is then empty but the count must still be whole.
    const size_t raja = d.ConsumeIntegralInRange<size_t>(0, 40);

    const KonfliktiHaku varaukset =
        haeVarausKonfliktit(*app, kruksit[0], kruksit[1], kruksit[2], rajaton);
    // The comparison covers order too, so the walk must push room, teacher and class rows in the
    // same sequence as the search.
    TK_VAADI(varaukset.konfliktit == kaikkiParit(*app, kruksit[0], kruksit[1], kruksit[2]));
    TK_VAADI(varaukset.kaikkiaan == varaukset.konfliktit.size());
    const KonfliktiHaku osa = haeVarausKonfliktit(*app, kruksit[0], kruksit[1], kruksit[2], raja);
    TK_VAADI(osa.kaikkiaan == varaukset.kaikkiaan);
    TK_VAADI(osa.konfliktit.size() == std::min<uint64_t>(raja, varaukset.kaikkiaan));
    TK_VAADI(onAlku(osa.konfliktit, varaukset.konfliktit));

    const KonfliktiHaku aineet = haeAineKonfliktit(*app, rajaton);
    TK_VAADI(aineet.kaikkiaan == aineet.konfliktit.size());
    const KonfliktiHaku aineetOsa = haeAineKonfliktit(*app, raja);
    TK_VAADI(aineetOsa.kaikkiaan == aineet.kaikkiaan);
    TK_VAADI(onAlku(aineetOsa.konfliktit, aineet.konfliktit));

    const KonfliktiTulos tulos = laskeKonfliktit(app, kruksit, raja);
    TK_VAADI(!tulos.keskeytetty);
    // One bound covers both kinds together: 7 bookings and 6 subject conflicts under a bound of 10
    // give a count of 13, 10 rows and 3 others.
    TK_VAADI(tulos.kaikkiaan == varaukset.kaikkiaan + (kruksit[3] ? aineet.kaikkiaan : 0));
    TK_VAADI(tulos.rivit.size() == std::min<uint64_t>(raja, tulos.kaikkiaan));
    TK_VAADI(tulos.muita() == tulos.kaikkiaan - tulos.rivit.size());
    int32_t ilmanAikaa = 0;
    // Only an id of exactly 0 counts as having no time; negative ids don't, though the pair walk
    // skips both.
    for (const osuma& o : app->osut)
        ilmanAikaa += o.aikatauluID == 0;
    TK_VAADI(tulos.ilmanAikaa == ilmanAikaa);

    std::vector<KonfliktiRivi> rivit;
    for (const KonfliktiRivi& r : tulos.rivit) {
        rivit.push_back(r);
        // The texts are discarded; making them for all five columns without a crash is the test.
        for (int sarake = 0; sarake < 5; ++sarake)
            tulos.rivit.kentta(rivit.size() - 1, sarake);
    }
    const std::vector<KonfliktiRivi> luettu = jaaKonfliktiRivit(liitaKonfliktiRivit(rivit));
    TK_VAADI(luettu.size() == rivit.size());
    for (size_t k = 0; k < rivit.size(); ++k) {
        const KonfliktiRivi& r = rivit[k];
        TK_VAADI(luettu[k] == (KonfliktiRivi{siisti(r.aika), siisti(r.nimi), siisti(r.tyyppi),
                                             siisti(r.osa1), siisti(r.osa2)}));
    }

    // Set before the call, so the work must notice the flag however little there is to do.
    std::atomic<bool> lopeta{true};
    TK_VAADI(laskeKonfliktit(app, kruksit, raja, &lopeta).keskeytetty);
    return 0;
}
