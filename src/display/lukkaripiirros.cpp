#include "display/lukkaripiirros.h"

#include "display/solutekstit.h"
#include "model/appdata.h"
#include "model/globaalit.h"
#include "model/viikko.h"
#include "model/viikonsolut.h"

namespace
{

// The frame's left line, two pixels wide; the time labels stand between it
// and the first day's line.
constexpr int32_t vasenReuna = 5;

struct Piirtaja {
    Piirros& p;
    const TekstinLeveys& leveys;
    int32_t rullaus;

    int32_t mittaa(const std::string& t, Fontti f) const
    {
        return t.empty() ? 0 : static_cast<int32_t>(leveys(t, f));
    }
    void teksti(int32_t x, int32_t y, const std::string& t, Fontti f, double mittakaava = 1.0)
    {
        if (!t.empty())
            p.tekstit.push_back({x, y - rullaus, t, f, mittakaava});
    }
    void keskitetty(int32_t keskusta, int32_t y, const std::string& t, Fontti f)
    {
        teksti(keskusta - mittaa(t, f) / 2, y, t, f);
    }
    // A time label stands centred in its column as long as it keeps between
    // the frame's line and the first day's line; a wider one, as a 12-hour
    // clock's "8:00 AM—8:45 AM", is drawn smaller to fill that room instead
    // of running into the first day.
    void aikaSarakkeeseen(int32_t y, const std::string& t)
    {
        const int32_t c = p.mitat.c;
        const int32_t x = c / 2 + 2 - mittaa(t, Fontti::otsikko) / 2;
        const double w = t.empty() ? 0.0 : leveys(t, Fontti::otsikko);
        if (x >= vasenReuna && x + w <= c) {
            teksti(x, y, t, Fontti::otsikko);
            return;
        }
        const int32_t alku = vasenReuna + 3, loppu = c - 2;
        teksti(alku, y, t, Fontti::otsikko, (loppu - alku) / w);
    }
    // A line drawn with a rectangular pen covers the pen's size past its end.
    void pysty(int32_t x, int32_t y1, int32_t y2, int32_t kyna)
    {
        p.laatikot.push_back({x, y1 - rullaus, kyna, y2 - y1 + 1});
    }
    void vaaka(int32_t x1, int32_t x2, int32_t y, int32_t kynaL, int32_t kynaK)
    {
        p.laatikot.push_back({x1, y - rullaus, x2 - x1 + kynaL, kynaK});
    }
};

void piirraKehys(Piirtaja& g, const PiirtoAsetukset& a)
{
    const RuudukonMitat& m = g.p.mitat;
    for (size_t i = 0; i < m.aikaTekstit.size(); ++i)
        g.aikaSarakkeeseen(m.o + 57 + 5 * m.L + static_cast<int32_t>(i) * m.h, m.aikaTekstit[i]);
    for (int32_t d = m.ekaPaiva; d <= m.vikaPaiva + 1; ++d) {
        const int32_t x = (d - m.ekaPaiva + 1) * m.c;
        if (d <= m.vikaPaiva)
            g.keskitetty(x + 50, m.o + 30, m.paivanNimet[static_cast<size_t>(d - m.ekaPaiva)],
                         Fontti::otsikko);
        g.pysty(x, m.o + 5, m.Y, d == m.ekaPaiva || d == m.vikaPaiva + 1 ? 2 : 1);
    }
    for (int32_t i = 0; i <= m.S; ++i)
        g.vaaka(5, m.X, m.gridiy[static_cast<size_t>(i)], 2, i == 0 || i == m.S ? 2 : 1);
    g.vaaka(5, m.X, m.o + 5, 2, 2);
    g.pysty(vasenReuna, m.o + 5, m.Y + 1, 2);
    g.teksti(20, m.Y + 10, a.alaviite, Fontti::alaviite);
}

void piirraSolut(Piirtaja& g, const Nimisto& nimet, int32_t laji, const PiirtoAsetukset& a,
                 const std::vector<SolunTunti>& taulu)
{
    const RuudukonMitat& m = g.p.mitat;
    const int32_t jaksoja = m.N + 1;
    // The resource walk spans as many columns as the last day's index, the
    // course walk the columns drawn; cells past the week stay empty.
    const int32_t sarakkeita = laji == lajiAine ? m.paivia() : m.vikaPaiva;
    const double maksimi = m.c - 4;
    auto mitta = [&](const std::string& t) { return g.leveys(t, Fontti::teksti); };
    for (int32_t d = 0; d < sarakkeita; ++d) {
        for (int32_t s = 0; s < m.S; ++s) {
            const int32_t t = m.jaksoPaikassa(d, s);
            if (t > jaksoja)
                continue;
            const SolunTunti& tunti = taulu[static_cast<size_t>(t)];
            std::array<std::string, 3> rivit = solunRivit(
                nimet, laji, tunti.aineenID, tunti.opettajanID, tunti.paikanID, tunti.ryhmanID);
            for (std::string& r : rivit)
                r = katkaiseRivi(r, maksimi, mitta);
            const int32_t xc = d * m.c + m.c + m.c / 2;
            const int32_t y1 = m.o + 60 + s * m.h;
            // Lines below an empty first line move up into its place.
            const int32_t nosto = rivit[0].empty() ? 12 : 0;
            g.keskitetty(xc, y1, rivit[0], Fontti::teksti);
            if (a.toinenrivi)
                g.keskitetty(xc, y1 + 12 - nosto, rivit[1], Fontti::teksti);
            if (a.kolmasrivi)
                g.keskitetty(xc, y1 + 2 + 10 * (m.L - 1) - nosto, rivit[2], Fontti::teksti);
            if (tunti.onTunti)
                ++g.p.tunteja;
        }
    }
}

} // namespace

Piirros teeLukkariPiirros(const AppData& app, const Nimisto& nimet, int32_t laji, int32_t id,
                          const PiirtoAsetukset& asetukset, const TekstinLeveys& leveys,
                          const LukkarienOsumat* osumat)
{
    Piirros p;
    p.mitat = laskeRuudukko(app, asetukset.toinenrivi, asetukset.kolmasrivi, asetukset.tulostus);
    if (!p.mitat.onJaksoja())
        return p;
    Piirtaja g{p, leveys, asetukset.rullaus};
    piirraKehys(g, asetukset);
    if (app.osut.empty())
        return p;

    const bool lukkari =
        laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila || laji == lajiAine;
    const int32_t koottava = lukkari ? laji : -1;
    std::vector<SolunTunti> taulu = osumat ? osumat->kokoa(koottava, id, p.mitat.N + 1)
                                           : kokoaJaksoittain(app, koottava, id, p.mitat.N + 1);
    yhdistaSamatAjat(taulu, p.mitat.haltijat);
    if (lukkari) {
        p.koottu = true;
        p.kenenlukkari = lukkarinNimi(app, laji, id);
        p.porukankoko = lukkarinKoko(app, laji, id);
    }
    piirraSolut(g, nimet, laji, asetukset, taulu);
    if (lukkari)
        p.paikkojenOsumaIDt = osumaKartta(taulu);

    if (!asetukset.tulostus)
        g.teksti(10, 18, laskuririvi(p.tunteja, g_tunnintYhteensa(app, laji, id)), Fontti::teksti);
    else
        g.keskitetty(p.mitat.leveys / 2, 25, p.kenenlukkari, Fontti::nimiotsikko);
    return p;
}

Piirros teeLukkariPiirros(const AppData& app, int32_t laji, int32_t id,
                          const PiirtoAsetukset& asetukset, const TekstinLeveys& leveys)
{
    return teeLukkariPiirros(app, Nimisto(app), laji, id, asetukset, leveys);
}
