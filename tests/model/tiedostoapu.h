// Shared fixtures of the model tests.
#pragma once

#include "model/appdata.h"

#include <fstream>
#include <sstream>
#include <string>

inline std::string lueTavut(const std::string& polku)
{
    std::ifstream f(polku, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string lueTestiTiedosto(const std::string& nimi)
{
    return lueTavut(std::string(TK_TEST_DATA_DIR) + "/" + nimi);
}

// The example project: one teacher, two classes, one course.
inline AppData esimerkkiProjekti()
{
    AppData app;
    app.projektiID = "1234567890";
    app.opet.push_back({"T1", 1, "First Teacher", "maths", lajiOpettaja, {3, 4}, 0});
    app.ryh.push_back({"7A", 1, "Class 7A", "", lajiRyhma, {}, 24});
    app.ryh.push_back({"7B", 2, "Class 7B", "", lajiRyhma, {}, 22});
    opetusaine a;
    a.nimi = "MA7";
    a.idnro = 1;
    a.apunimi = "Mathematics 7";
    a.aloitusviikko = 1;
    a.kerratKokoJaksoaKohti = 3;
    a.kokoTuntimaara = 3;
    a.kurssinViikkomaara = 1;
    a.opettajanID = 1;
    a.ryhmanID = {1, 2};
    a.tuntiaKerrallaan = 1;
    app.aineet.push_back(a);
    return app;
}
