// How the timetable builder tells its caller what it is doing. The builder
// never shows anything itself: a window, a test or the bench tool implements
// this interface. Every call comes on the thread that runs the builder; a
// window that runs generations on a worker thread forwards them to the main
// thread itself.
#pragma once

#include <cstdint>
#include <string>

// The phase word of the status line; the window turns it into its localized
// text and appends the suffix of dots that comes with it.
enum class TilaSana {
    tyhja,       // no word, only the suffix
    luon,        // "Creating"
    ajoitan,     // "Setting times"
    onnistui,    // "Succeeded"
    epaonnistui, // "Failed"
    optimoin,    // "Optimizing"
    valmis,      // "Done!"
};

// Why a course got fewer placements than its periods ask, or none.
enum class AineenOhitus {
    eiRyhmaa,           // no class takes it: no placements
    tuntimaaraEiTasan,  // the periods do not divide into whole blocks: no placements
    alleKerranViikossa, // fewer than one block a week: no placements
    kerratKatkaistu,    // a fraction of a block a week is dropped (1.5 gives 1)
    viikkoaPidempi,     // more periods than the week holds: cut to the week
};

// Why a school cannot be finished, found before the build starts.
enum class ValmistumisEste {
    opettajallaLiikaa, // a teacher has more lessons than free periods
    ryhmallaLiikaa,    // a class likewise
    tilallaLiikaa,     // a classroom likewise
    liikaaKertoja,     // a course has more lesson blocks than days while the one-day rule is on
    liianPitkaJakso,   // a course's lesson block is longer than any day
    lounasKatkaisee,   // it fits a day only across that day's lunch break
};

enum class LaadintaVaroitus {
    liikaaPaivia,     // more than seven day runs or weekday names; the rest are ignored
    hyppykierrosraja, // the gap passes stopped at their bound while the count still changed
};

class LaadinnanTarkkailija
{
  public:
    virtual ~LaadinnanTarkkailija() = default;
    // The status line: the phase word followed by `jalkiliite` (" .....").
    virtual void tila(TilaSana /*sana*/, const std::string& /*jalkiliite*/) {}
    // Progress of the phase in hand; maksimi 0 means "busy, no measure".
    virtual void edistyminen(int32_t /*arvo*/, int32_t /*maksimi*/) {}
    // A fault the builder caught (for example "error oob atl ..."); the
    // routine that met it has ended, the builder goes on as the routine says.
    virtual void virhe(const std::string& /*viesti*/) {}
    // A course that placement creation truncates or leaves out, by name.
    virtual void aineOhitettu(const std::string& /*nimi*/, AineenOhitus /*syy*/) {}
    virtual void varoitus(LaadintaVaroitus /*laji*/, int32_t /*luku*/) {}
    // A teacher, class, classroom or course that keeps the school from being
    // finished, by name; the build still goes as far as it can.
    virtual void eiValmistu(const std::string& /*nimi*/, ValmistumisEste /*syy*/) {}
};
