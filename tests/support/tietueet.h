// Resource records (and courses) as the tests make them: kind, id and name first, every
// other field named where it is set, the rest left empty as a new record's.
//   teeResurssi(lajiRyhma, 5, "7A").koolla(24)
//   teeResurssi(lajiTuntiaika, 1, "Ma01").apunimella("Ma 8:00")
//   teeResurssi(lajiOpettaja, 2).varattuna({4})   // named "R2"
#pragma once

#include "model/records.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A record that takes its fields one by one; each setter gives a copy, so a
// chain may start from a temporary and end in a list, a comparison or a
// variable alike.
struct TestiResurssi : resurssi {
    [[nodiscard]] TestiResurssi apunimella(std::string teksti) const
    {
        TestiResurssi r = *this;
        r.apunimi = std::move(teksti);
        return r;
    }
    [[nodiscard]] TestiResurssi kuvauksella(std::string teksti) const
    {
        TestiResurssi r = *this;
        r.kuvaus = std::move(teksti);
        return r;
    }
    [[nodiscard]] TestiResurssi koolla(int32_t koko) const
    {
        TestiResurssi r = *this;
        r.maaraResurssi = koko;
        return r;
    }
    [[nodiscard]] TestiResurssi varattuna(std::vector<int32_t> ajat) const
    {
        TestiResurssi r = *this;
        r.varatutAjat = std::move(ajat);
        return r;
    }
};

inline TestiResurssi teeResurssi(int32_t laji, int32_t id, std::string nimi)
{
    TestiResurssi r;
    r.resurssiID = laji;
    r.idnro = id;
    r.nimi = std::move(nimi);
    return r;
}

// Where the name does not matter: "R" and the id, so each record still has
// a name of its own.
inline TestiResurssi teeResurssi(int32_t laji, int32_t id)
{
    return teeResurssi(laji, id, "R" + std::to_string(id));
}

// A course as the editors' tests make it: name, teacher, classes, classroom,
// periods in all and weeks; the id and every other field left empty.
inline opetusaine teeKurssi(std::string nimi, int32_t ope, std::vector<int32_t> ryhmat,
                            int32_t tila, int32_t tunnit, int32_t viikot)
{
    opetusaine a;
    a.nimi = std::move(nimi);
    a.opettajanID = ope;
    a.ryhmanID = std::move(ryhmat);
    a.erityistilaID = tila;
    a.kokoTuntimaara = tunnit;
    a.kurssinViikkomaara = viikot;
    return a;
}
