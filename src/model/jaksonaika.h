// When a period stands in the week: its weekday and its start, read once
// from its full name ("Mo 8:00-8:45"). Every part of the program that asks
// on which day and at what time a period is takes it from here, so the
// screen, the printer, the web pages, the files, the builder, the tools and
// the conflict list agree on one time. No other code reads day words or
// clock text.
#pragma once

#include "model/records.h"
#include "model/viikonpaivia.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AppData;

// One rule compares day words and prefixes everywhere: letters without
// regard to case or accents, every other character as it is, so "ma", "Ma"
// and "MA" are one day, and so are "Sáb" and "Sab". Period names and weekday
// names are typed by hand in different places, on keyboards with and
// without the accents, and a planner who writes "ma 8:00" means Monday.
bool samaPaivasana(std::string_view a, std::string_view b);

// The key under which day words equal by the rule above fall together.
std::string paivanAvain(std::string_view sana);

// The first two characters of a name (UTF-8 code points, not bytes).
std::string paivaEtuliite(const std::string& nimi);

struct JaksonAika {
    // The weekday, 1 (Monday) to 7; past 7 for days of a week whose day
    // words no weekday list names. 0 only for a week without periods.
    int32_t paiva = 0;
    // The start in minutes after midnight, on the 24-hour clock. For a
    // period whose name has no start it can read, the start of the period
    // listed before it on its day (-1 when none is).
    int32_t alku = -1;
    // 0 for a start read from the name; else the period's place, from 1,
    // among those of its day listed after the same read start, so such a
    // period stands right after the one listed before it, never shares its
    // time with another, and the n-th of each day share a row.
    int32_t arvattu = 0;

    bool kello() const { return arvattu == 0 && alku >= 0; }
    bool operator==(const JaksonAika&) const = default;
};

// "Same weekday and start" as one value: equal for two periods exactly when
// they stand at one time, and ordered as the week runs. Its fields are named
// here, so a field JaksonAika gains later joins it only when added here too.
struct AikaAvain {
    int32_t paiva = 0;
    int32_t alku = -1;
    int32_t arvattu = 0; // a start not read: the place after the one read
    auto operator<=>(const AikaAvain&) const = default;
};
inline AikaAvain aikaAvain(const JaksonAika& a)
{
    return {a.paiva, a.alku, a.arvattu};
}

// The weekday lists a week's day words are looked up in, first list first:
// the planner's own, the running language's, every language's the program
// has tables for, then those of the languages schools commonly write in
// (so a week named in one language is known on any computer).
std::vector<std::string> tunnetutPaivalistat(const AppData& app);

// The weekday and start of each period, by position.
//
// The day word is the text before the first blank, unless that begins with
// a digit (a period named "15:50-16:35" has none). A week's day words are
// read as one set, by the week's list: the first that names a weekday for
// most of them. A word names the weekday whose name, or a short form
// schools write for it ("Pn" of "Poniedziałek"), it begins (as "Mer" does
// "Mercredi"), else the one whose first two characters it shares; a word
// that names two weekdays of a list names none there. A word the week's
// list lacks is read only when every list that names it names the same one
// weekday ("Mo" typed into a Finnish week). Where a word is left unread,
// or names two weekdays of the week's list ("T" in "M T W T F"), the days
// follow the list as it is written: a new day wherever the word changes;
// a week is never read half by one language and half by another that
// disputes it. A period without a day word stands on the day of the period
// listed before it (the first on the day of the first that has one).
//
// A start is written "8:00", "08:00", "8.00", "8h00" or "8h", with or
// without am or pm, before any dash. A week written on the 12-hour clock
// has no hour past 12 and no hour with a leading zero; in it a time marked
// am or pm is read so, and an unmarked one as its day runs in the list: the
// nearest time, a.m. or p.m., not before the start listed before it on its
// day, the first of a day afternoon from 1 to 6 o'clock, morning from 7 to
// 11 and noon at 12. A day is read by that fixed rule throughout where
// reading it as it runs would take a start before 6 am or past 10 pm, or
// more than six hours past the one before it, and where the other days'
// starts disagree with it: each start the two readings tell apart falls,
// by the rule, within the span of the other days' starts and, as the day
// runs, outside it, and more of them are other days' starts by the rule
// ("1:00 1:45 2:30 8:00 8:45 9:30" when the other days start at 8:00 in the
// morning).
std::vector<JaksonAika> jaksojenAjat(const std::vector<resurssi>& jaksot,
                                     const std::vector<std::string>& paivalistat);

// The same with the lists tunnetutPaivalistat gives.
std::vector<JaksonAika> jaksojenAjat(const AppData& app);

// What the planner is told of the periods whose start cannot be read
// (jaksojenAjat guesses where they stand): each by its name, its full name
// when it has none, one a line ("period Mo03: its start cannot be read"),
// the first ten, then how many more there are; empty when there is none.
// Whether a start can be read depends on the full name alone. A period of
// `ennen` (the week before a change) with the same name and full name was
// the planner's already and is not named again, each period of ennen
// standing for one.
std::string lukemattomatAlut(const std::vector<resurssi>& jaksot,
                             const std::vector<resurssi>& ennen = {});
// Those of the project's week.
std::string lukemattomatAlut(const AppData& app);

// The positions of the periods in time order: by weekday, then start, the
// list order kept between equals.
std::vector<int32_t> aikajarjestys(const std::vector<JaksonAika>& ajat);

// The day word of a full name: the text before its first blank; empty when
// the name begins with a digit ("15:50-16:35") or has no blank.
std::string paivaSana(const std::string& apunimi);

// The time text of a period as a row of the week is labelled: the text
// after its day word ("8:00-8:45" of "Mo 8:00-8:45"; "1:05 pm-1:50 pm" of
// "Mo 1:05 pm-1:50 pm"), the whole name when it has no day word.
std::string aikaTeksti(const std::string& apunimi);

// The shortest start of each weekday name, two characters at least, that
// begins no other name of the list, so a week named with them reads back
// day by day ("Qua" and "Qui" of Quarta and Quinta).
std::vector<std::string> paivienLyhenteet(const std::vector<std::string>& nimet);
