// Working structures shared by the builder's source files; not for callers.
#pragma once

#include "builder/laadinta.h"
#include "model/aineenopettaja.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// Ids above 0 mapped to dense rows. Ids of the records come first; an id that
// only a placement carries gets a row of its own when first asked for, so the
// tables grow with the data, never with the size of an id.
class IdRivit
{
  public:
    void lisaa(int32_t id)
    {
        if (id > 0)
            rivit_.try_emplace(id, int32_t(rivit_.size()));
    }
    // -1 for an id of 0 or less: such an id names nothing.
    int32_t rivi(int32_t id)
    {
        if (id <= 0)
            return -1;
        return rivit_.try_emplace(id, int32_t(rivit_.size())).first->second;
    }
    // The row of a known id, -1 for any other.
    int32_t loyda(int32_t id) const
    {
        auto it = rivit_.find(id);
        return id > 0 && it != rivit_.end() ? it->second : -1;
    }
    int32_t maara() const { return int32_t(rivit_.size()); }
    // The id of each row.
    std::vector<int32_t> idt() const
    {
        std::vector<int32_t> t(rivit_.size(), 0);
        for (const auto& [id, rivi] : rivit_)
            t[size_t(rivi)] = id;
        return t;
    }

  private:
    std::unordered_map<int32_t, int32_t> rivit_;
};

// The dense rows of every placement and of the reserved times, worked out
// once per step from the records and `osut`.
struct TiiviitRivit {
    IdRivit ope, ryhma, tila;
    std::vector<int32_t> opeRivi, tilaRivi;       // per placement; -1 for none
    std::vector<std::vector<int32_t>> ryhmaRivit; // per placement, per class entry
    // Per placement: its class rows of 0 or more, ascending, a row listed
    // twice kept twice; how often a lesson books a row, found by a search.
    std::vector<std::vector<int32_t>> jarjestetytRyhmaRivit;
    std::vector<std::vector<int32_t>> ryhmanOsut; // per class row: placements, once per entry
    std::vector<std::vector<int32_t>> openOsut;   // per teacher row: placements
    std::vector<std::vector<int32_t>> opeVaratut, ryhmaVaratut, tilaVaratut; // per row
    std::vector<int32_t> ryhmaIdt; // the classes' ids above 0, ascending, each once
    std::vector<int32_t> ryhRivit; // per class record, in the records' order: its row
    std::vector<int32_t> opeIdt;   // the teachers' ids likewise
};
TiiviitRivit teeRivit(const AppData& app);

// An occupancy table: how many bookings each row has at each period id
// (columns 0..P). Rows below 0 are never busy and never marked.
class Varaustaulu
{
  public:
    void koko(int32_t rivit, int32_t jaksot)
    {
        leveys_ = jaksot + 1;
        solut_.assign(size_t(rivit) * size_t(leveys_), 0);
    }
    bool varattu(int32_t rivi, int32_t jakso) const
    {
        if (rivi < 0)
            return false;
        return solut_[indeksi(rivi, jakso)] > 0;
    }
    // Bookings of a row at a period; 0 for a row below 0.
    int32_t maara(int32_t rivi, int32_t jakso) const
    {
        return rivi < 0 ? 0 : solut_[indeksi(rivi, jakso)];
    }
    void merkitse(int32_t rivi, int32_t jakso, int32_t d = 1)
    {
        if (rivi >= 0)
            solut_[indeksi(rivi, jakso)] += d;
    }
    void kasva(int32_t rivit) { solut_.resize(size_t(rivit) * size_t(leveys_), 0); }

  private:
    size_t indeksi(int32_t rivi, int32_t jakso) const
    {
        if (jakso < 0 || jakso >= leveys_)
            throw std::out_of_range("period");
        return size_t(rivi) * size_t(leveys_) + size_t(jakso);
    }
    std::vector<int32_t> solut_;
    int32_t leveys_ = 1;
};

// The three tables of one step, with the reserved times marked.
struct Varaukset {
    Varaustaulu ope, ryhma, tila;
    void koko(const TiiviitRivit& r, int32_t jaksot)
    {
        ope.koko(r.ope.maara(), jaksot);
        ryhma.koko(r.ryhma.maara(), jaksot);
        tila.koko(r.tila.maara(), jaksot);
    }
    // Reserved times that name no period are passed over.
    void merkitseVaratut(const TiiviitRivit& r, int32_t jaksot, bool opet, bool ryhmat, bool tilat);
    // Placement i at period t, with every resource of its own.
    void merkitseOsuma(const TiiviitRivit& r, size_t i, int32_t t, int32_t d = 1)
    {
        ope.merkitse(r.opeRivi[i], t, d);
        for (int32_t g : r.ryhmaRivit[i])
            ryhma.merkitse(g, t, d);
        tila.merkitse(r.tilaRivi[i], t, d);
    }
    // Is teacher, any class or room of placement i busy at t?
    bool varattu(const TiiviitRivit& r, size_t i, int32_t t) const
    {
        if (ope.varattu(r.opeRivi[i], t))
            return true;
        for (int32_t g : r.ryhmaRivit[i])
            if (ryhma.varattu(g, t))
                return true;
        return tila.varattu(r.tilaRivi[i], t);
    }
};

// What the morning pass tests its moves against: every placement and
// reserved time, whatever the options, and the lesson blocks by position.
struct AamuTaulut {
    Varaukset v;
    std::vector<int32_t> lohkonAlku, lohkonPituus; // per placement
    std::vector<int32_t> ajo;                      // scratch: the lessons of one trial move
    void rakenna(const std::vector<osuma>& osut, const TiiviitRivit& r, int32_t jaksot);
};

// What placement creation makes of a course: `kerrat` lesson blocks of
// `pituus` periods each, both 0 when it makes none. The counts come from a
// file, so they are cut to the periods the week holds before they size
// anything. `ohitus` says why fewer placements are made than the course asks.
struct AineenPalikat {
    int32_t kerrat = 0;
    int32_t pituus = 0;
    std::optional<AineenOhitus> ohitus;
};
AineenPalikat aineenPalikat(const opetusaine& a, int32_t viikonJaksot);
// Periods of the week the draw may use: those of the first seven days.
int32_t viikonJaksot(const std::vector<JaksonTiedot>& jaksot);

class Arpoja;
// osittain: the draw hit its bound and wrote the state that left the fewest
// lessons without a time; those lessons have none.
enum class Arvonta { onnistui, epaonnistui, pysaytetty, osittain };

// The time draw of one generation. Every lesson block with a placement
// without a period is drawn, as are kept blocks that break a rule (a clash,
// a reserved time, split or across lunch, a second block of a course on one
// day); the others keep their periods unless the repair moves them. A block
// that finds no free start takes the start whose clashing blocks cost least
// and those go back to the queue. A block with no possible start at all is
// left without a period. The work is bounded: when the bound is hit, the
// state that left the fewest lessons without a time is written (osittain).
// The draw's working data is made once for the placements of `app` and used
// by every generation on them.
class Korjaaja;
std::shared_ptr<Korjaaja> teeKorjaaja(AppData& app, const TiiviitRivit& rivit,
                                      const std::vector<JaksonTiedot>& jaksot);
Arvonta arvoAjatKorjaten(Korjaaja& korjaaja, Arpoja& arpoja, const std::atomic<bool>* lopeta,
                         LaadinnanTarkkailija* tarkkailija, bool koko = false);

// Seconds since `alku`, added to a phase's sum when the scope ends.
class Ajanotto
{
  public:
    explicit Ajanotto(double& summa) : summa_(summa), alku_(std::chrono::steady_clock::now()) {}
    ~Ajanotto()
    {
        summa_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - alku_).count();
    }

  private:
    double& summa_;
    std::chrono::steady_clock::time_point alku_;
};

// Runs f; an exception ends it and is reported as the design's messages have
// it ("error oob <paikka>", "error noe <paikka>").
template <class F> void Laadinta::suojaa(const char* paikka, F&& f)
{
    try {
        f();
    } catch (const std::out_of_range& e) {
        std::string lisa = e.what();
        virheeksi(std::string("error oob ") + paikka +
                  (lisa.rfind(" i=", 0) == 0 || lisa.rfind(": ", 0) == 0 ? lisa : std::string()));
    } catch (const std::bad_alloc&) {
        virheeksi(std::string("error noe ") + paikka);
    } catch (const std::exception&) {
    }
}
