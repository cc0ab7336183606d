// Generated schools that look like real ones, for benchmarks, tests and the
// examples: periods as the lesson time generator makes them, teachers with
// 15-25 periods a week, classes with 25-35 of 35-45 periods, single and
// double lessons, shared courses, special classrooms and a few reserved
// times.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>

enum class KoulunKoko { pieni, keski, suuri }; // about 10, 50 and 150 classes

// Replaces the records of `app` with a school of the given size, and sets the
// builder's options on (as a new installation has them) and the weekday
// names. The same size and seed always give the same school.
void teeKoulu(AppData& app, KoulunKoko koko, uint64_t siemen);

// "small", "medium" or "large"; false for any other text.
bool koulunKokoTekstista(const std::string& teksti, KoulunKoko& koko);
