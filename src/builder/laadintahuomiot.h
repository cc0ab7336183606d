// The builder's notes as the planner reads them: the courses a build leaves
// out, what keeps the school from being finished, the warnings, a fault, and
// the courses with lessons left without a time; and the count of what is
// still missing that a run's end shows in place of "Done!".
#pragma once

#include "builder/tarkkailija.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct AppData;

// What the notes hold: what the build's first step told of the courses and
// the week, and the courses with lessons the latest step left without a time.
struct LaadinnanHuomiot {
    std::vector<std::pair<std::string, AineenOhitus>> ohitetut;
    std::vector<std::pair<std::string, ValmistumisEste>> esteet;
    std::vector<std::pair<LaadintaVaroitus, int32_t>> varoitukset;
    bool sisainenVirhe = false;
    std::vector<std::string> jaaneet;
    // The lessons standing at a time marked unavailable for their teacher,
    // a class or their classroom, and their courses, one line each.
    int32_t varatuilla = 0;
    std::vector<std::string> varatuillaAineet;
};

// Sets the notes' lessons at unavailable times from the placements.
void lisaaVaratuilla(const AppData& app, LaadinnanHuomiot& h);

// Gathers what a builder tells of the courses and the week into notes.
class HuomioidenKeraaja : public LaadinnanTarkkailija
{
  public:
    explicit HuomioidenKeraaja(LaadinnanHuomiot& huomiot) : h_(huomiot) {}
    void aineOhitettu(const std::string& nimi, AineenOhitus syy) override
    {
        h_.ohitetut.emplace_back(nimi, syy);
    }
    void varoitus(LaadintaVaroitus laji, int32_t luku) override
    {
        h_.varoitukset.emplace_back(laji, luku);
    }
    void eiValmistu(const std::string& nimi, ValmistumisEste syy) override
    {
        h_.esteet.emplace_back(nimi, syy);
    }

  private:
    LaadinnanHuomiot& h_;
};

// The notes of the project and its timetable as they stand: what a build
// started now would tell first of the courses and the week, and the courses
// with lessons without a time in the placements, each with its true count,
// and those with lessons at a time marked unavailable.
// No fault: that belongs to the run that met it.
LaadinnanHuomiot teeLaadinnanHuomiot(const AppData& app);

// The notes, one per line, in the user's language; empty when there are none.
std::string huomiotTekstina(const LaadinnanHuomiot& h);

// "229 periods of left-out courses and 3 lessons are left without a time",
// or the part of it that counts anything; empty when nothing is missing.
std::string jaamisenTeksti(const AppData& app);
