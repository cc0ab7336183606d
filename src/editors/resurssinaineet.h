// The courses that use one teacher, class or classroom, with their periods a
// week and the total the resource editor shows under them.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

struct ResurssinAine {
    std::string nimi;
    double viikkotunnit = 0; // kokoTuntimaara / kurssinViikkomaara
};

struct ResurssinAineet {
    std::vector<ResurssinAine> rivit;
    // After each row: the whole part of (total + that row's periods), so two
    // rows of 1.5 give 2.
    int32_t yhteensa = 0;
};

// Periods a week of a course; a course of 0 weeks (or fewer, as a file may
// hold) counts as one week.
double aineenViikkotunnit(const opetusaine& aine);

// In course order: a teacher's courses (opettajanID), a classroom's
// (erityistilaID), and for a class one row for every entry of a course's
// class list that names it. Periods (kind 2), other kinds and ids of 0 or
// less have none.
ResurssinAineet keraaResurssinAineet(const AppData& app, int32_t laji, int32_t id);

// Periods a week as shown: at most two decimals, no trailing zeros ("3",
// "1.5", "1.58"), "." whatever the locale.
std::string viikkotuntiTeksti(double tunnit);
