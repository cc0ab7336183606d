#include "tools/valinnat.h"

#include "display/ruudukko.h"
#include "model/appdata.h"
#include "model/globaalit.h"

#include <algorithm>

std::vector<std::string> paivaEtuliitteet(const AppData& app)
{
    std::vector<std::string> paivat;
    std::string viimeinen;
    for (const resurssi& t : app.tuntiajat) {
        const std::string p = paivaEtuliite(t.apunimi);
        if (viimeinen.empty() ? !p.empty() : p != viimeinen) {
            paivat.push_back(p);
            viimeinen = p;
        }
    }
    return paivat;
}

std::vector<std::string> opetuspaivienNimet(const AppData& app)
{
    std::vector<std::string> nimet;
    if (app.tuntiajat.empty())
        return nimet;
    const std::string& lista = app.g_paivalista_taysi;
    auto paikka = [&lista](const std::string& sana, int32_t oletus) {
        for (int i = 1; i <= 7; ++i)
            if (paivaEtuliite(kentta(lista, ',', i)) == sana)
                return i;
        return oletus;
    };
    const int a = paikka(kentta(app.tuntiajat.front().apunimi, ' ', 1), 1);
    const int b = paikka(kentta(app.tuntiajat.back().apunimi, ' ', 1), 5);
    for (int i = a; i <= b; ++i)
        nimet.push_back(kentta(lista, ',', i));
    return nimet;
}

std::string valitunPaivanEtuliite(const std::vector<std::string>& paivat, int rivi,
                                  const std::string& nimi)
{
    const std::string oma = paivaEtuliite(nimi);
    if (std::find(paivat.begin(), paivat.end(), oma) != paivat.end())
        return oma;
    if (rivi >= 0 && size_t(rivi) < paivat.size())
        return paivat[size_t(rivi)];
    return oma;
}
