// A small school for the list tests: ids out of order, a course without
// classes, texts with tabs and line ends.
#pragma once

#include "model/appdata.h"
#include "tests/support/tietueet.h"

#include <string>
#include <vector>

// Builds one course of a test school; members not set here keep whatever opetusaine starts them
// with.
inline opetusaine listaAine(int32_t id, std::string nimi, std::vector<int32_t> ryhmat, int32_t ope,
                            int32_t tila, int32_t tunnit, int32_t viikot, int32_t kerrat,
                            std::string ops = "")
{
    opetusaine a;
    a.idnro = id;
    a.nimi = std::move(nimi);
    // Reads a.nimi, not nimi, as the parameter has just been moved from. "Maths" gives "Maths
    // course".
    a.apunimi = a.nimi + " course";
    a.ryhmanID = std::move(ryhmat);
    a.opettajanID = ope;
    a.erityistilaID = tila;
    a.kokoTuntimaara = tunnit;
    a.kurssinViikkomaara = viikot;
    a.kerratKokoJaksoaKohti = kerrat;
    a.opsTieto = std::move(ops);
    return a;
}

// Position and id differ on purpose: teachers stand as 3, 9, 5, so the largest id is not the last
// one, and courses skip 3. Courses name the other lists by id, with 0 for no classroom.
inline AppData listaKoulu()
{
    AppData app;
    // Bo's tab and CR LF would cut a list record, so the round trip expects "room A  B" back.
    app.opet = {teeResurssi(lajiOpettaja, 3, "Ann").apunimella("Ann Ash").kuvauksella("part time"),
                teeResurssi(lajiOpettaja, 9, "Bo").kuvauksella("room\tA\r\nB"),
                teeResurssi(lajiOpettaja, 5, "Öz").apunimella("Özil Çelik")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A").apunimella("Class 7A").koolla(20),
               teeResurssi(lajiRyhma, 2, "7B").koolla(-4)};
    app.tuntiajat = {teeResurssi(lajiTuntiaika, 1, "Ma1").apunimella("Ma 8:00—8:45"),
                     teeResurssi(lajiTuntiaika, 2, "Ma2").apunimella("Ma 9:00—9:45")};
    app.tilat = {teeResurssi(lajiTila, 1, "Lab").apunimella("Science lab").koolla(30)};
    app.aineet = {listaAine(1, "Maths", {1, 2}, 3, 1, 6, 2, 4, "M1"),
                  listaAine(2, "Art", {}, 9, 0, 3, 1, 3),
                  listaAine(4, "Music", {2}, 5, 0, 2, 1, 1)};
    return app;
}
