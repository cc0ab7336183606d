// Shared fixtures of the model tests.
#pragma once

#include "model/appdata.h"
#include "tests/support/tietueet.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>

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

// The example project: one teacher, unavailable on both periods, two classes,
// one course.
inline AppData esimerkkiProjekti()
{
    AppData app;
    app.projektiID = "1234567890";
    app.tuntiajat.push_back(teeResurssi(lajiTuntiaika, 1, "Mo3").apunimella("Mo 10:00-10:45"));
    app.tuntiajat.push_back(teeResurssi(lajiTuntiaika, 2, "Mo4").apunimella("Mo 11:00-11:45"));
    app.opet.push_back(teeResurssi(lajiOpettaja, 1, "T1")
                           .apunimella("First Teacher")
                           .kuvauksella("maths")
                           .varattuna({1, 2}));
    app.ryh.push_back(teeResurssi(lajiRyhma, 1, "7A").apunimella("Class 7A").koolla(24));
    app.ryh.push_back(teeResurssi(lajiRyhma, 2, "7B").apunimella("Class 7B").koolla(22));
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

// While it lives no file of this process grows past raja bytes, and SIGXFSZ is
// ignored, so a write past the limit fails with EFBIG instead of ending the
// test: a real write failure without a full disk, even for root.
class Tiedostokokoraja
{
  public:
    explicit Tiedostokokoraja(rlim_t raja)
    {
        getrlimit(RLIMIT_FSIZE, &vanha_);
        rlimit uusi = vanha_;
        uusi.rlim_cur = std::min(raja, vanha_.rlim_max);
        vanhaKasittelija_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &uusi);
    }
    ~Tiedostokokoraja()
    {
        setrlimit(RLIMIT_FSIZE, &vanha_);
        std::signal(SIGXFSZ, vanhaKasittelija_);
    }
    Tiedostokokoraja(const Tiedostokokoraja&) = delete;
    Tiedostokokoraja& operator=(const Tiedostokokoraja&) = delete;

  private:
    rlimit vanha_{};
    void (*vanhaKasittelija_)(int) = nullptr;
};
