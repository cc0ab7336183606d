#include "exchange/listatiedosto.h"

#include "exchange/listateksti.h"
#include "exchange/tuontiviestit.h"
#include "model/levy.h"

bool lueListatiedosto(const std::string& polku, bool utf8, std::string& teksti, std::string& virhe,
                      const Edistyminen& edistyminen)
{
    std::string tavut;
    const Lukutulos luku = lueRajattuTiedosto(polku, suurinListatiedosto, tavut, edistyminen);
    if (!luku) {
        virhe = luku.vika == Lukuvika::liianSuuri ? tekstivianSelitys({Tekstivika::liianSuuri, 0})
                                                  : lukuvianSyy(luku);
        return false;
    }
    const Tekstitarkistus tarkistus = tarkistaListatavut(tavut, utf8);
    if (tarkistus.vika != Tekstivika::ei) {
        virhe = tekstivianSelitys(tarkistus);
        return false;
    }
    teksti = lueListateksti(std::move(tavut), utf8);
    return true;
}
