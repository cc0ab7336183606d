// The three record kinds of a project: resources, courses and placements.
// Records refer to each other by id, never by pointer.
#pragma once

#include "model/tiivislista.h"
#include "model/tiivisteksti.h"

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
    // The texts and the list first and the numbers together after them, so
    // that the record has no padding between fields, and the full name,
    // description and unavailable periods compact: a project of many small
    // records is read into less than eight times its file.
    std::string nimi;          // short name shown in lists and cells ("Ope1", "Ma01")
    TiivisTeksti apunimi;      // full name; for a period "Ma 8:00-8:45" (day word, time)
    TiivisTeksti kuvaus;       // free description
    TiivisLista varatutAjat;   // ids of the periods when it is unavailable
    int32_t idnro = 0;         // id, unique within the kind and above 0
    int32_t resurssiID = 0;    // the kind, a ResurssiLaji
    int32_t maaraResurssi = 0; // size: pupils of a class, seats of a classroom

    // Largest id among the resources of a kind (0 to 3) in app, or 0.
    static int32_t suurinID(const AppData& app, int32_t laji);

    bool operator==(const resurssi&) const = default;
};

// One course.
struct opetusaine {
    // The texts and the list first, the numbers together after them: no
    // padding between fields.
    std::string nimi;                  // short name shown in cells
    std::string apunimi;               // full name
    std::string mahdollisetOpettajat;  // possible teachers, comma-separated fields
    std::string opsTieto;              // curriculum reference
    std::vector<int32_t> ryhmanID;     // ids of the classes that take it
    int32_t idnro = 0;                 // id, unique among courses and above 0
    int32_t opettajanID = 0;           // its teacher's id, 0 for none
    int32_t kokoTuntimaara = 0;        // periods over all its weeks
    int32_t tuntiaKerrallaan = 0;      // periods at a time, only carried through the file
    int32_t kerratKokoJaksoaKohti = 0; // lesson blocks over all its weeks
    int32_t erityistilaID = 0;         // its classroom's id, 0 for none
    int32_t aloitusviikko = 0;         // the week it starts
    int32_t kurssinViikkomaara = 0;    // weeks it runs
    int32_t resurssiID = lajiAine;     // the kind, always lajiAine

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
    // The lists and texts compact and first, the numbers together after
    // them: 104 bytes and no heap block for a placement of up to three
    // classes, so a timetable of a million placements reads into well under
    // eight times its file.
    TiivisLista ryhmanID;              // its course's classes
    TiivisTeksti viikonpaiva;          // weekday text as its file had it; cleared with its time
    TiivisTeksti aputieto;             // spare text, never set
    double kertaaViikossa = 0;         // lesson blocks a week of its course
    double tuntiaKerrallaan = 0;       // periods of its lesson block
    int32_t terveys = 0;               // goodness score the builder gave it
    int32_t aikatauluID = 0;           // its period's id, 0 while it has no time
    int32_t opettajanID = 0;           // its course's teacher
    int32_t paikanID = 0;              // its classroom's id, 0 for none
    int32_t osumaID = 0;               // its position in AppData::osut
    int32_t yhteistunnitSeuraava = 0;  // next period of its block, 0 for none
    int32_t yhteistunnitEdellinen = 0; // previous period of its block, 0 for none
    int32_t aineenID = 0;              // its course's id
    bool manualSiirto = false;         // moved by hand (not saved)

    bool operator==(const osuma&) const = default;
};

static_assert(sizeof(osuma) <= 104);
