// Generated schools that look like real ones, for benchmarks, tests and the
// examples: periods as the lesson time generator makes them, teachers with
// 15-25 periods a week, classes with 25-35 of 45 periods (or a given share),
// single and double lessons, courses shared by a few classes, option blocks
// of 8-20 classes, special classrooms and a few reserved times.
//
// Every school is built around a timetable drawn first, so the builder can
// always finish it: no double bookings, no reserved time used, blocks within
// one half of a day, and a course's blocks on different days.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

enum class KoulunKoko { pieni, keski, suuri }; // about 10, 50 and 150 classes

struct KoulunAsetukset {
    KoulunKoko koko = KoulunKoko::keski;
    uint64_t siemen = 1;
    double tayttoaste = 0;   // share of each class's week booked, 0 < x <= 1; 0: 25-35 periods
    int32_t luokkia = 0;     // 0: by size
    bool valinnaiset = true; // option blocks of up to 20 classes; off: at most 3 share a course
    // Lessons that many classes take at once, as a school-wide assembly:
    // `laajoja` courses of one lesson a week, each for `laajanLuokkia`
    // classes drawn from the whole school (every class when it has fewer).
    int32_t laajoja = 0;
    int32_t laajanLuokkia = 0;
    // The week: days (1-7) of periods each, at most 64 periods in all.
    int32_t paivia = 5;
    int32_t paivanTunnit = 9;
    // Years split into bands of 10-139 subgroups that take nearly all their
    // lessons together, the whole band or a part of it at a time, in place
    // of the option blocks and the courses of two or three classes.
    bool alaryhmat = false;
    // Shapes of the subgroups, each 0 for the shape above:
    // about this many subgroups in each course of a lesson time, the band
    // cut into that many parts or more;
    int32_t ryhmiaTunnilla = 0;
    // in the first this many years (of three) the subgroups' days differ,
    // and a lesson time is taken by those of the band whose day reaches it,
    // so their weeks have unequal numbers of lessons;
    int32_t epatasaisiaVuosia = 0;
    // this share of the band's lesson times blocks of 3-5 periods;
    double pitkiaPalikoita = 0;
    // and this share of all courses without a teacher, as supervised study.
    double ilmanOpettajaa = 0;
    // Classes past the others with 5-10 lessons a week, in blocks of 2-3
    // periods each a course of its own, as small groups of a language.
    int32_t kevyita = 0;
};

// The timetable a school was built around: for each course, in the order of
// app.aineet, the period id where each of its lesson blocks starts.
struct IstutettuLukujarjestys {
    std::vector<std::vector<int32_t>> palikoidenAlut;
};

// Replaces the records of `app` with a generated school, and sets the
// builder's options on (as a new installation has them) and the weekday
// names. The same settings always give the same school. `istutettu`, when
// given, receives the timetable the school was built around.
void teeKoulu(AppData& app, const KoulunAsetukset& asetukset,
              IstutettuLukujarjestys* istutettu = nullptr);
// The default load without option blocks: schools that the builder takes to
// its default limit quickly, for tests that build whole timetables.
void teeKoulu(AppData& app, KoulunKoko koko, uint64_t siemen);

// Classes of a size: 10, 50 or 150.
int32_t luokkiaKoolle(KoulunKoko koko);

// "small", "medium" or "large"; false for any other text.
bool koulunKokoTekstista(const std::string& teksti, KoulunKoko& koko);
