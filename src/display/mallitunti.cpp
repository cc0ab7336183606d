#include "display/mallitunti.h"

#include "display/ruudukko.h"
#include "display/solutekstit.h"
#include "model/appdata.h"
#include "model/viikko.h"
#include "model/viikonsolut.h"

namespace
{

// Above the first row line of a scrolled grid: the rows scrolled under the
// heading band, by the text lines of a cell.
int32_t rullattuYlarivi(int32_t c, int32_t L)
{
    if (L == 1)
        return c > 25 ? 25 : 5;
    if (L == 2)
        return c >= 15 ? 15 : -17;
    return 5;
}

} // namespace

int32_t mallikankaanpaikka(const std::vector<int32_t>& viivat, bool isX, int32_t c, int32_t rullaus,
                           int32_t L)
{
    if (viivat.size() >= 2 && !isX && rullaus >= 1 && c < 45)
        return rullattuYlarivi(c, L);
    return solunAlku(viivat, c);
}

std::string sovitaMalliRivi(const std::string& rivi,
                            const std::function<double(const std::string&)>& leveys)
{
    constexpr double tila = 96;
    const double w = leveys(rivi);
    if (!(w > tila))
        return rivi;
    const double n = static_cast<double>(merkkeja(rivi));
    const auto m = static_cast<int64_t>(n - ((w - tila) / 100.0) * n);
    if (m <= 0)
        return {};
    return rivi.substr(0, merkkienPituus(rivi, static_cast<size_t>(m)));
}

std::vector<MalliRivi> malliTunninRivit(const AppData& app, int32_t laji, int32_t id,
                                        int32_t xkohta, int32_t ykohta, int32_t rullaus,
                                        const std::function<double(const std::string&)>& leveys)
{
    std::vector<MalliRivi> rivit;
    if (laji != lajiOpettaja && laji != lajiRyhma && laji != lajiTila)
        return rivit;
    const bool toinen = app.lukkari_toinenrivi;
    const bool kolmas = app.lukkari_kolmasrivi;
    const RuudukonMitat m = laskeRuudukko(app, toinen, kolmas, false);
    if (!m.onJaksoja() || app.osut.empty())
        return rivit;
    const int32_t N = m.N + 1;
    const int32_t L = m.L;
    const int32_t h = m.h;

    int32_t valittu = 0;
    for (int32_t d = 0; d < m.vikaPaiva; ++d) {
        for (int32_t s = 0; s < m.S; ++s) {
            const int32_t k = m.jaksoPaikassa(d, s);
            const int32_t x = 100 * d + 150;
            const int32_t y1 = 60 + s * h - rullaus;
            if (x - 50 < xkohta && xkohta < x + 50 && y1 - 13 - L < ykohta &&
                ykohta < y1 + 10 * (L - 1) + 5)
                valittu = k;
        }
    }
    if (valittu < 1 || valittu > N)
        return rivit;

    std::vector<SolunTunti> taulu = kokoaJaksoittain(app, laji, id, N);
    yhdistaSamatAjat(taulu, m.haltijat);
    if (static_cast<size_t>(valittu) >= taulu.size())
        return rivit;
    const SolunTunti& tunti = taulu[static_cast<size_t>(valittu)];
    std::array<std::string, 3> t = solunRivit(Nimisto(app), laji, tunti.aineenID, tunti.opettajanID,
                                              tunti.paikanID, tunti.ryhmanID);
    for (std::string& r : t)
        r = sovitaMalliRivi(r, leveys);
    const int32_t ylos = t[0].empty() ? 12 : 0;
    auto lisaa = [&](const std::string& r, int32_t y) {
        const auto W = static_cast<int32_t>(leveys(r));
        rivit.push_back({49 - W / 2, y, r});
    };
    lisaa(t[0], 14);
    if (toinen)
        lisaa(t[1], 26 - ylos);
    if (kolmas)
        lisaa(t[2], 16 + 10 * (L - 1) - ylos);
    return rivit;
}
