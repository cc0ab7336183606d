// Booking one classroom for the lessons of one teacher or one class, on one
// day or over the whole week.
#pragma once

#include <cstdint>
#include <string>

struct AppData;

struct TilaVaraus {
    int32_t laji = -1;            // 0 teacher, 1 class; any other kind books nothing
    int32_t id = 0;               // the teacher's or the class's id
    int32_t tilaID = 0;           // the classroom written into the lessons
    bool vainVapaat = false;      // only lessons that have no classroom yet
    bool ohitaKonfliktit = false; // book even where the classroom is in use at that period
    int32_t paiva = 0;            // the weekday (jaksonaika.h); 0 for the whole week
};

// Writes the classroom into the resource's placements in osut order, first
// come first served: a placement is booked when it lies on the day (one
// without a period never does, unless the whole week is asked), its own
// classroom allows it and no other placement at its period holds the
// classroom, bookings of this call included. Placements without a period
// meet one another at period 0. A lesson block is booked only as a whole,
// when each of its periods passes. Ids of 0 or less name nothing, so they
// book nothing. Returns the number of placements whose classroom changed.
int32_t asetaTilatieto(AppData& app, const TilaVaraus& varaus);
