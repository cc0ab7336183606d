/*
 * Copies a switch's state into its AppData field. It does not touch preferenssejaOnMuutettu, so a
 * call alone does not make the quit save write the file.
 */
#include "settings/optioasetus.h"

#include "model/appdata.h"

void asetaOptio(AppData& app, Optio optio, bool paalla)
{
    switch (optio) {
    case Optio::tutkiTilaVaraukset:
        app.tutkiTilaVaraukset = paalla;
        break;
    case Optio::tutkiOpeVaraukset:
        app.tutkiOpeVaraukset = paalla;
        break;
    case Optio::optimoiRyhHyppytunnit:
        app.optimoiRyhHyppytunnit = paalla;
        break;
    case Optio::optimoiRyhPaivanPituudet:
        app.optimoiRyhPaivanPituudet = paalla;
        // One way only: switching the day length back on leaves painota_aamua false until its own
        // switch sets it.
        if (!paalla)
            app.painota_aamua = false;
        break;
    case Optio::vainPerakkaisTunnit:
        app.vainPerakkaisTunnit = paalla;
        break;
    case Optio::painota_aamua:
        app.painota_aamua = paalla;
        break;
    case Optio::tutkiRyhmaVaraukset:
        app.tutkiRyhmaVaraukset = paalla;
        break;
    }
}
