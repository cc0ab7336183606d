// Lookups by id over the record arrays and small helpers shared by every area.
// The first record whose idnro equals the id wins; "" or 0 means none.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

std::string palautaNimi(const std::vector<resurssi>& lista, int32_t id);
std::string palautaNimi(const std::vector<opetusaine>& lista, int32_t id);
std::string palautaApuNimi(const std::vector<resurssi>& lista, int32_t id);
int32_t palautaMaaraResurssi(const std::vector<resurssi>& lista, int32_t id);

// Weekly periods of a teacher (kind 0), class (1) or classroom (3) summed over
// the courses: kokoTuntimaara / kurssinViikkomaara, truncated; a course of 0
// weeks adds nothing. A class named twice in a course counts twice.
int32_t g_tunnintYhteensa(const AppData& app, int32_t laji, int32_t id);

// True when both periods exist and stand on one weekday (model/jaksonaika.h).
bool g_onkoSamapaiva(const AppData& app, int32_t aika1, int32_t aika2);

// The two hexadecimal digits at the ends of the text ("FF" 255); a byte that
// is no upper-case hex digit counts as -1; the empty text gives -17.
int32_t hex2desi(const std::string& teksti);

// The placement with this osumaID, which is its position in osut; nullptr for
// an id out of range. Use it wherever an id is taken as an index.
const osuma* osumaIdlla(const std::vector<osuma>& osut, int32_t osumaID);
osuma* osumaIdlla(std::vector<osuma>& osut, int32_t osumaID);

// Builder window state kept while that window is closed.
extern bool lukkarinluonti_ajatosumillevalmis;
extern bool lukkarinluonti_listausvalmis;
extern double lukkarinluonti_terveysraja;

// A rectangle in screen pixels.
struct Suorakaide {
    int32_t vasen = 0, yla = 0, leveys = 0, korkeus = 0;
    bool operator==(const Suorakaide&) const = default;
};

// Default left and top of a newly opened main window: under a horizontal
// palette (top + height + 25, same left), right of a vertical one (left +
// width + 3, same top; height >= width counts as vertical), else 15 right of
// and 20 below the top left of the screen's usable area.
int32_t ikkunanvasen(const Suorakaide* paletti, const Suorakaide& kaytettavaAlue);
int32_t ikkunayla(const Suorakaide* paletti, const Suorakaide& kaytettavaAlue);
