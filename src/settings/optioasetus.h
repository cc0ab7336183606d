// The switches of the options window and the fields they set.
#pragma once

struct AppData;

enum class Optio {
    tutkiTilaVaraukset,
    tutkiOpeVaraukset,
    optimoiRyhHyppytunnit,
    optimoiRyhPaivanPituudet,
    vainPerakkaisTunnit,
    painota_aamua,
    tutkiRyhmaVaraukset,
};

// Writes the switch's field. Weighting the morning goes with optimising the
// length of the day: switching the day length off switches it off too.
void asetaOptio(AppData& app, Optio optio, bool paalla);
