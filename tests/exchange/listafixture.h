// A small school for the list tests: ids out of order, a course without
// classes, texts with tabs and line ends.
#pragma once

#include "model/appdata.h"

#include <string>
#include <vector>

inline resurssi listaResurssi(int32_t laji, int32_t id, std::string nimi, std::string apunimi,
                              std::string kuvaus = "", int32_t maara = 0)
{
    resurssi r;
    r.resurssiID = laji;
    r.idnro = id;
    r.nimi = std::move(nimi);
    r.apunimi = std::move(apunimi);
    r.kuvaus = std::move(kuvaus);
    r.maaraResurssi = maara;
    return r;
}

inline opetusaine listaAine(int32_t id, std::string nimi, std::vector<int32_t> ryhmat, int32_t ope,
                            int32_t tila, int32_t tunnit, int32_t viikot, int32_t kerrat,
                            std::string ops = "")
{
    opetusaine a;
    a.idnro = id;
    a.nimi = std::move(nimi);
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

inline AppData listaKoulu()
{
    AppData app;
    app.opet = {listaResurssi(0, 3, "Ann", "Ann Ash", "part time"),
                listaResurssi(0, 9, "Bo", "", "room\tA\r\nB"),
                listaResurssi(0, 5, "Öz", "Özil Çelik")};
    app.ryh = {listaResurssi(1, 1, "7A", "Class 7A", "", 20),
               listaResurssi(1, 2, "7B", "", "", -4)};
    app.tuntiajat = {listaResurssi(2, 1, "Ma1", "Ma 8:00—8:45"),
                     listaResurssi(2, 2, "Ma2", "Ma 9:00—9:45")};
    app.tilat = {listaResurssi(3, 1, "Lab", "Science lab", "", 30)};
    app.aineet = {listaAine(1, "Maths", {1, 2}, 3, 1, 6, 2, 4, "M1"),
                  listaAine(2, "Art", {}, 9, 0, 3, 1, 3),
                  listaAine(4, "Music", {2}, 5, 0, 2, 1, 1)};
    return app;
}
