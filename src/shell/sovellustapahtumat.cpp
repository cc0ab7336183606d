/*
 * Keeps one shared hub; asetaLaadinta stores the new flag before emitting, so receivers read the
 * current value.
 */
#include "shell/sovellustapahtumat.h"

#include "model/appdata.h"

SovellusTapahtumat& SovellusTapahtumat::instanssi()
{
    static SovellusTapahtumat tapahtumat;
    return tapahtumat;
}

void SovellusTapahtumat::asetaLaadinta(bool kaynnissa)
{
    if (App().laadintaOnMenossa == kaynnissa)
        return;
    App().laadintaOnMenossa = kaynnissa;
    emit laadintaTilaMuuttui(kaynnissa);
}
