// When a period stands in the week: its weekday and its start, read from its
// full name ("Mo 8:00-8:45"). Every part of the program that asks on which
// day and at what time a period is reads it here, so the screen, the files,
// the builder and the conflict list agree on one time.
#pragma once

#include "model/records.h"

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

struct JaksonAika {
    // The weekday, 1 (Monday) to 7 and on; 0 for a period whose full name has
    // no day word. A day word that names a weekday of the lists gives its
    // number; one that names none is the day after the day before it
    // (Monday when it comes first), so a week named in another language
    // keeps its days in order.
    int32_t paiva = 0;
    // The start on the 24-hour clock: "08:00" for a full name whose time text
    // begins with hours and minutes, else that time text as it stands up to
    // its dash.
    std::string alku;

    bool operator==(const JaksonAika&) const = default;
};

// Minutes after midnight of a start read as a clock time; -1 for any other.
int32_t alunMinuutit(const JaksonAika& aika);

// The weekday lists a day word is looked up in, first match first: the
// running language's default, every language's the program has (so a week
// named in one language is known in another), the user's own.
std::vector<std::string> tunnetutPaivalistat(const AppData& app);

// The weekday and start of each period, by position. A day word is looked
// up by its first two characters; a list in which it names no weekday or
// more than one is passed over.
//
// A week written on the 12-hour clock ("Mo 11:30", "Mo 1:05") has no hour
// past 12 and no hour with a leading zero; in it a time marked am or pm is
// read so, and an unmarked one is read in the half of the day that puts it
// nearest the latest start before it on the same day, so the afternoon
// follows the morning while two morning periods out of order stay morning.
std::vector<JaksonAika> jaksojenAjat(const std::vector<resurssi>& jaksot,
                                     const std::vector<std::string>& paivalistat);

// The same with the lists tunnetutPaivalistat gives.
std::vector<JaksonAika> jaksojenAjat(const AppData& app);
