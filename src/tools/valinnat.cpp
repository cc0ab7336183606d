#include "tools/valinnat.h"

#include "model/viikko.h"

#include <algorithm>

std::vector<std::string> paivaEtuliitteet(const AppData& app)
{
    std::vector<std::string> paivat;
    for (const Paivaruni& r : teeViikko(app).runit)
        paivat.push_back(r.etuliite);
    return paivat;
}

std::vector<std::string> opetuspaivienNimet(const AppData& app)
{
    std::vector<std::string> nimet;
    const Viikko viikko = teeViikko(app);
    if (!viikko.onJaksoja())
        return nimet;
    for (int32_t k = viikko.ekaPaiva; k <= viikko.vikaPaiva; ++k)
        nimet.push_back(viikko.paivanNimi(k));
    return nimet;
}

std::string valitunPaivanEtuliite(const std::vector<std::string>& paivat, int rivi,
                                  const std::string& nimi)
{
    const std::string oma = paivaEtuliite(nimi);
    const auto loytyi = std::find_if(paivat.begin(), paivat.end(), [&oma](const std::string& p) {
        return samaPaivasana(p, oma);
    });
    if (loytyi != paivat.end())
        return *loytyi;
    if (rivi >= 0 && size_t(rivi) < paivat.size())
        return paivat[size_t(rivi)];
    return oma;
}
