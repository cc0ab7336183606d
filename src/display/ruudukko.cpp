#include "display/ruudukko.h"

#include "model/appdata.h"
#include "model/viikko.h"

#include <algorithm>

int32_t rivienMaara(bool toinenrivi, bool kolmasrivi)
{
    return 1 + (toinenrivi ? 1 : 0) + (kolmasrivi ? 1 : 0);
}

RuudukonMitat laskeRuudukko(const AppData& app, bool toinenrivi, bool kolmasrivi, bool tulostus)
{
    RuudukonMitat m;
    m.L = rivienMaara(toinenrivi, kolmasrivi);
    m.h = 10 * m.L + 10;
    m.c = tulostus ? 94 : 100;
    m.o = tulostus ? 30 : 0;
    if (app.tuntiajat.empty())
        return m;

    const Viikko viikko = teeViikko(app);
    m.N = viikko.jaksoja - 1;
    m.aikaTekstit = viikko.aikaTekstit;
    m.ruudut = viikko.ruudut;
    m.haltijat = viikko.haltijat();
    m.S = viikko.riveja();
    m.ekaPaiva = viikko.ekaPaiva;
    m.vikaPaiva = viikko.vikaPaiva;
    for (int32_t d = m.ekaPaiva; d <= m.vikaPaiva; ++d)
        m.paivanNimet.push_back(viikko.paivanNimi(d));

    for (int32_t d = m.ekaPaiva; d <= m.vikaPaiva + 1; ++d)
        m.gridix.push_back((d - m.ekaPaiva + 1) * m.c);
    m.X = m.gridix.empty() ? 0 : m.gridix.back();
    m.leveys = m.X + 5;

    for (int32_t i = 0; i <= m.S; ++i)
        m.gridiy.push_back(m.o + 45 + i * m.h);
    m.Y = m.gridiy.back();
    m.korkeus = m.Y + 10;
    return m;
}

int32_t RuudukonMitat::jaksoPaikassa(int32_t sarake, int32_t rivi) const
{
    return ::jaksoPaikassa({sarake, rivi}, S, ruudut, N + 1);
}

int32_t aikaIDgridista(const std::vector<int32_t>& gridix, const std::vector<int32_t>& gridiy,
                       int32_t x, int32_t y, const std::vector<int32_t>& ruudut, int32_t jaksoja)
{
    if (gridix.empty() || gridiy.empty())
        return -1;
    // The lines that start a cell: all but the last of each.
    const auto sarake = std::find(gridix.begin(), gridix.end() - 1, x);
    const auto rivi = std::find(gridiy.begin(), gridiy.end() - 1, y);
    if (sarake == gridix.end() - 1 || rivi == gridiy.end() - 1)
        return 0;
    return jaksoPaikassa({int32_t(sarake - gridix.begin()), int32_t(rivi - gridiy.begin())},
                         int32_t(gridiy.size()) - 1, ruudut, jaksoja);
}

int32_t solunAlku(const std::vector<int32_t>& viivat, int32_t kohta)
{
    for (size_t k = 1; k < viivat.size(); ++k) {
        if (kohta < viivat[k])
            return viivat[k - 1];
    }
    return 0;
}

int32_t aikaPisteessa(const std::vector<int32_t>& gridix, const std::vector<int32_t>& gridiy,
                      int32_t x, int32_t y, const std::vector<int32_t>& ruudut, int32_t jaksoja)
{
    if (gridix.empty() || gridiy.empty())
        return -1;
    if (x < gridix.front() || y < gridiy.front())
        return 0;
    return aikaIDgridista(gridix, gridiy, solunAlku(gridix, x), solunAlku(gridiy, y), ruudut,
                          jaksoja);
}

RullausArvot rullausArvot(int32_t L, int32_t H, int32_t W)
{
    RullausArvot r;
    const int32_t s = 10 * std::clamp(L, 1, 3) + 10;
    r.rivi = s;
    r.maksimi = ((H - W) / s) * s + s;
    r.sivu = (W / s) * s + (s == 20 ? s : 0);
    return r;
}

int32_t rullausAskeleen(int32_t v, int32_t L, int32_t s)
{
    if (s <= 0)
        return v;
    if (v > L && v - L < s)
        return ((v + s) / s) * s;
    return (v / s) * s;
}

int32_t sovitettuKorkeus(int32_t A, int32_t C, bool fonttipaneeliAuki)
{
    if (A < C + 20)
        return A - 42;
    if (fonttipaneeliAuki && C + 20 < 400)
        return 400;
    return C + 20;
}

double sivunMittakaava(double piirrosLeveys, double piirrosKorkeus, double sivuLeveys,
                       double sivuKorkeus)
{
    double m = 1.0;
    if (piirrosLeveys > 0 && sivuLeveys > 0)
        m = std::min(m, sivuLeveys / piirrosLeveys);
    if (piirrosKorkeus > 0 && sivuKorkeus > 0)
        m = std::min(m, sivuKorkeus / piirrosKorkeus);
    return m;
}
