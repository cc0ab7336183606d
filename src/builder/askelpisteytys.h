// The rescore of an improvement step. A full rescore adds each teacher's and
// then each class's terms to a lesson's working score, writes the result
// back only when it is not 0, and so depends on the order of a lesson's
// weeks. Here every term of every lesson is kept, a step recomputes the
// weeks it changed, and every lesson of those weeks is put together again
// from all of its terms in the full rescore's order. Not for callers outside
// the builder.
#pragma once

#include "builder/osapisteet.h"
#include "builder/paivanmuoto.h"
#include "builder/pistejakauma.h"
#include "builder/sisainen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AskelPisteytys
{
  public:
    // Keeps the goodness sum `summa` and the count `jakauma` of the
    // timetable's scores up to date, for whoever holds them.
    AskelPisteytys(int64_t& summa, PisteJakauma& jakauma) : summa_(summa), jakauma_(jakauma) {}
    AskelPisteytys(const AskelPisteytys&) = delete;
    AskelPisteytys& operator=(const AskelPisteytys&) = delete;

    // Counts every term of the timetable of `app` as it stands and gives
    // each lesson the score they make, which a full rescore just before
    // gave it; the sum and the count follow. The placements and the week
    // must stay the ones given while the tables are used.
    void rakenna(AppData& app, std::shared_ptr<const TiiviitRivit> rivit,
                 const std::vector<JaksonTiedot>& jaksot, bool tyhjiaPaivia,
                 const PaivanMuoto& muoto, VaiheAjat& ajat);
    // Rescores the lessons whose scores the moved placements can change:
    // the same scores a full rescore gives. Returns the new goodness sum.
    int64_t pisteytaSiirretyt(const std::vector<int32_t>& siirretyt);
    // Takes back the last pisteytaSiirretyt() once the placements it was
    // given stand where they stood before it, and the goodness sum to
    // `summa`, the one before it.
    void peruPisteytys(const std::vector<int32_t>& siirretyt, int64_t summa);

    // The self-check: the kept terms, counts and scores against a count of
    // the timetable as it stands made afresh. Empty when they agree, else
    // the first difference, naming the lesson or class and the term.
    std::string tarkista() const;
    // The kept tables, for the self-check's tests.
    OsaPisteet& taulut() { return p_; }

  private:
    static constexpr uint32_t kaikkiPaivat = ~uint32_t(0);
    std::vector<osuma>& osut() const { return app_->osut; }
    void laskeTaulut(AppData& app, std::shared_ptr<const TiiviitRivit> rivit,
                     const std::vector<JaksonTiedot>& jaksot, bool tyhjiaPaivia,
                     const PaivanMuoto& muoto, VaiheAjat& ajat);
    // --- the recount of one week (osapisteytys.cpp) ---------------------------
    void laskeOpeRivi(int32_t rivi);
    // Recounts class row `rivi`'s week, or only its days of `paivat` (bits
    // of OsaPisteet::paivaBitti) when the others cannot have changed.
    void laskeRyhmaRivi(int32_t rivi, uint32_t paivat = kaikkiPaivat);
    void laskeRyhmaJana(const std::vector<int32_t>& lista, const std::array<int32_t, 8>* maarat,
                        int32_t rivi);
    void laskeAine(int32_t ryhma);
    void jaaJaksotPaiviin();
    bool rajaaPaiviin(int32_t rivi, uint32_t paivat, std::array<int32_t, 8>& maarat);
    int32_t viikonAvain(const std::array<int32_t, 8>& maarat, int32_t rivi) const;
    void laskeRyhmaMaarat(int32_t i);
    // --- a step (askelpisteytys.cpp) -------------------------------------------
    int32_t koostaPisteet(int32_t i) const;
    void keraaSiirtojenRivit(const std::vector<int32_t>& siirretyt);
    void keraaLiikkuneet(const std::vector<int32_t>& siirretyt);
    void merkitseTormaajat(int32_t rivi);
    void koostaMuuttuneet(const std::vector<int32_t>& muuttuneet);

    int64_t& summa_;
    PisteJakauma& jakauma_;
    AppData* app_ = nullptr;
    std::shared_ptr<const TiiviitRivit> rivit_;
    std::vector<JaksonTiedot> jaksot_;
    bool tyhjiaPaivia_ = false;
    PaivanMuoto muoto_;
    VaiheAjat* ajat_ = nullptr;
    OsaPisteet p_;
    // Scratch of a step: the lessons it finds moved, the teacher rows,
    // class rows and course groups they touch, and the lessons to put
    // together again.
    std::vector<int32_t> liikkuneet_, opet_, ryhmat_, aineRyhmat_, uudelleen_;
};
