// The three record kinds of a project: resources, courses and placements.
// Records refer to each other by id, never by pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

// Resource kinds; they also select the array of AppData that holds a record.
enum ResurssiLaji : int32_t {
    lajiOpettaja = 0,
    lajiRyhma = 1,
    lajiTuntiaika = 2,
    lajiTila = 3,
    lajiAine = 4,
};

// One teacher, class, period or classroom.
struct resurssi {
    std::string nimi;
    int32_t idnro = 0;
    std::string apunimi;
    std::string kuvaus;
    int32_t resurssiID = 0;
    std::vector<int32_t> varatutAjat;
    int32_t maaraResurssi = 0;

    // Largest id among the resources of a kind (0 to 3) in app, or 0.
    static int32_t suurinID(const AppData& app, int32_t laji);

    bool operator==(const resurssi&) const = default;
};

// One course.
struct opetusaine {
    std::vector<int32_t> ryhmanID;
    int32_t opettajanID = 0;
    int32_t kokoTuntimaara = 0;
    int32_t tuntiaKerrallaan = 0;
    int32_t kerratKokoJaksoaKohti = 0;
    int32_t erityistilaID = 0;
    std::string nimi;
    int32_t idnro = 0;
    std::string apunimi;
    int32_t aloitusviikko = 0;
    std::string mahdollisetOpettajat;
    int32_t kurssinViikkomaara = 0;
    std::string opsTieto;
    int32_t resurssiID = lajiAine;

    // Largest course id in app, or 0.
    static int32_t suurinID(const AppData& app);
    // Periods per lesson block; 0 when either count is 0 or less.
    double montaTuntiaKerralla() const;
    // Lesson blocks per week; 0 when either count is 0 or less.
    double montaKertaaViikossa() const;

    bool operator==(const opetusaine&) const = default;
};

// One period of one lesson block of a course: the unit the builder places.
struct osuma {
    int32_t terveys = 0;
    int32_t aikatauluID = 0;
    int32_t opettajanID = 0;
    std::vector<int32_t> ryhmanID;
    int32_t paikanID = 0;
    double kertaaViikossa = 0;
    double tuntiaKerrallaan = 0;
    int32_t osumaID = 0;
    int32_t yhteistunnitSeuraava = 0;
    int32_t yhteistunnitEdellinen = 0;
    int32_t aineenID = 0;
    std::string viikonpaiva;
    std::string aputieto;
    bool manualSiirto = false;

    bool operator==(const osuma&) const = default;
};
