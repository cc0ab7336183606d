// The repairing time draw's working data, shared by the whole-timetable
// draw and the improvement steps; not for callers outside the builder.
#pragma once

#include "builder/jaaneet.h"
#include "builder/sisainen.h"

#include <deque>
#include <limits>
#include <unordered_map>

struct Lohko {
    int32_t alku = 0;   // first placement, by position
    int32_t pituus = 1; // placements
    int32_t aine = -1;  // course row of the one-day rule; -1 when the rule does not hold
    int32_t aika = 0;   // start period; 0 while unplaced
    double paino = 0.0;
    double vaikeus = 0.0;
    std::vector<int32_t> alut; // possible starts: fits and touches no reserved time
    bool alutTehty = false;    // worked out when the block is first drawn
    // Its course has more blocks than days to hold them under the one-day
    // rule, and this one is past the last day: it has no start, and the
    // rest of the school is drawn as if it were not there.
    bool yliPaivien = false;
};

// What does not change from one generation to the next (rows, reserved
// times, blocks and their possible starts) is worked out once; aja() starts
// each generation's tables afresh.
class Korjaaja
{
  public:
    Korjaaja(AppData& app, const TiiviitRivit& rivit, const std::vector<JaksonTiedot>& jaksot)
        : app_(app), jaksot_(jaksot), P_(int32_t(jaksot.size()))
    {
        teeRivit(rivit);
        teeLohkot();
    }

    // With `koko`, the work is bounded as for a draw of every placement: a
    // timetable with lessons left gets the whole draw's effort to place them.
    Arvonta aja(Arpoja& arpoja, const std::atomic<bool>* lopeta, LaadinnanTarkkailija* tarkkailija,
                bool koko = false);
    // The placements of the blocks that have no start at all (they fit no
    // day, touch a reserved time wherever they go, or are past the days of
    // their course): a draw leaves them without a time, by position.
    std::vector<int32_t> ilmanAlkua();

    // Why every block without a time has none, after lueAjat()
    // (jaaneet.cpp), course by course.
    std::vector<JaanytAine> jaaneet(const TiiviitRivit& rivit);
    std::vector<JaamisenSyy> jaamisenSyyt(int32_t b, const TiiviitRivit& rivit);
    void lisaaHaltijat(int32_t b, const TiiviitRivit& rivit, std::vector<JaamisenSyy>& syyt);

    // --- improvement steps on the timetable as it stands (korjausaskel.cpp) ---
    // Takes every block's start from the placements. False when a block is
    // placed only in part, or clashes, or breaks a rule: the steps need a
    // timetable the draw itself could have left. A block without a time
    // stays so.
    bool lueAjat();
    int32_t lohkoja() const { return int32_t(lohkot_.size()); }
    const Lohko& lohko(int32_t b) const { return lohkot_[size_t(b)]; }
    int32_t osumanLohko(int32_t i) const { return osumanLohko_[size_t(i)]; }
    // Placed, and with a start of its own to move to.
    bool siirrettava(int32_t b) { return lohkot_[size_t(b)].aika >= 1 && !alut(b).empty(); }
    // Without a time, and with a start the week has for it.
    bool sijoitettava(int32_t b)
    {
        const Lohko& L = lohkot_[size_t(b)];
        return L.aika < 1 && !L.yliPaivien && !alut(b).empty();
    }
    std::vector<int32_t> jaaneetLohkot();
    // Takes the blocks apart and puts them back with the repair draw; the
    // blocks it moves are written to the placements. A block without a time
    // in `irti` is placed the same way. False when the draw hit its bound:
    // the tables and placements are then as before the call.
    bool korjaa(const std::vector<int32_t>& irti, Arpoja& arpoja);
    // Swaps two lesson times of the classes of block b (ketjuvaihto.cpp):
    // b goes to a start drawn from its own, the blocks of its classes there
    // come to b's start, theirs there go back, and so on until no class is
    // booked twice; so the lessons that subgroups of one year share move
    // together. Teachers, rooms and courses the swap double-books lose
    // their blocks to the repair draw. False, with nothing changed, when
    // the swap would take a block of another length or start, or the draw
    // hits its bound.
    bool vaihdaKetju(int32_t b, Arpoja& arpoja);
    // The blocks whose first placement now stands elsewhere than the tables
    // say (the gap and morning passes moved them).
    void seuraaSiirtoja(const std::vector<int32_t>& lohkot);
    // Blocks touched since the last hyvaksy() or peru(), with their starts
    // before.
    const std::vector<std::pair<int32_t, int32_t>>& muutokset() const { return muutokset_; }
    void hyvaksy();
    // Every touched block back at its start before, in the tables and in the
    // placements.
    void peru();

  private:
    size_t solu(int32_t rivi, int32_t t) const { return size_t(rivi) * size_t(P_ + 1) + size_t(t); }
    void teeRivit(const TiiviitRivit& rivit);
    void teeLohkot();
    void merkitseYliPaivien();
    int64_t sijoitaPidettavat(std::vector<int32_t>& arvottavat);
    bool alkuSallittu(const Lohko& b, int32_t s) const;
    const std::vector<int32_t>& alut(int32_t b);
    // The blocks other than b that hold what b needs at start s, in
    // `tormaavat`, and their cost (one and its weight each). Stops once the
    // cost reaches katto, with the cost so far.
    double keraaTormaavat(int32_t b, int32_t s,
                          double katto = std::numeric_limits<double>::infinity());
    void sijoita(int32_t b, int32_t s);
    void poista(int32_t b);
    void valitseEhdokkaat(int32_t b);
    void askel(int32_t b);
    void merkitseMuutos(int32_t b);
    // The whole draw's way back to its best state: (block, its start before)
    // of every move since the fewest lessons were left.
    void kirjaaParaalle(int32_t b)
    {
        if (parasLokiPaalla_)
            parasLoki_.emplace_back(b, lohkot_[size_t(b)].aika);
    }
    void palaaParaaseen();
    Arvonta arvoJonosta(int64_t raja, int64_t osumia, const std::atomic<bool>* lopeta,
                        LaadinnanTarkkailija* tarkkailija);

    AppData& app_;
    const std::vector<JaksonTiedot>& jaksot_;
    Arpoja* arpoja_ = nullptr;
    const int32_t P_;

    // Rows of every tested teacher, class and classroom in one numbering.
    int32_t riveja_ = 0;
    std::vector<int32_t> osumanRivit_, rivitAlku_; // per placement: its rows
    std::vector<uint8_t> varattu_;                 // row x period: reserved
    std::vector<int32_t> haltija_;                 // row x period: block there, -1 none

    std::vector<Lohko> lohkot_;
    int32_t paivia_ = 1;                        // day keys
    std::vector<int32_t> paivaHaltija_;         // course row x day key: block there, -1 none
    std::unordered_map<int64_t, int64_t> tabu_; // block x period: banned until this step
    std::deque<int32_t> jono_;
    int64_t askel_ = 0;

    std::vector<int32_t> tormaavat_, leima_, ehdokkaat_;
    std::vector<int32_t> paikkaPaivassa_; // per period id - 1: its place in its day, from 0
    bool aamuEnsin_ = false;              // a whole draw: a day's earlier starts are tried first
    int32_t leimaNyt_ = 0;

    std::vector<int32_t> osumanLohko_; // per placement
    std::vector<std::pair<int32_t, int32_t>> muutokset_;
    std::vector<uint8_t> muuttunut_; // per block: in muutokset_
    bool seuraa_ = false;            // a step runs: ejected blocks are logged
    bool parasLokiPaalla_ = false;
    int64_t jonoonLisatty_ = 0; // lessons syrjayta() queued
    std::vector<std::pair<int32_t, int32_t>> parasLoki_;

    bool korjaaJonosta(int64_t osumia);
    bool keraaKetju(int32_t b, int32_t s1, int32_t s2);
    void asetaKetjuun(int32_t b, int32_t s);
    // A draw's state made fresh, with the draw's random numbers.
    void aloitaArvonta(Arpoja& arpoja);
    // Puts b at s and queues the blocks in its way; kirjaa logs them as moved.
    void syrjayta(int32_t b, int32_t s, bool kirjaa);
    int32_t ryhmaAlku_ = 0, tilaAlku_ = 0;           // the class rows are [ryhmaAlku_, tilaAlku_)
    std::vector<std::pair<int32_t, int32_t>> ketju_; // (block, its new start)
    std::vector<int32_t> ketjuLeima_;                // per block: in the chain at hand
    int32_t ketjuLeimaNyt_ = 0;
};
