// Which lesson fills which cell of a timetable: the placements of one
// teacher, class, classroom or course gathered by period. The screen, the
// printer, both web writers and the tools lay them out from here; what a
// cell's lines say is in viikko.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct AppData;
struct osuma;

// What a drawing gathers for one period: the lesson of the shown resource
// (the one latest in osut when several share the period) and the classes of
// all of them.
struct SolunTunti {
    int32_t aikatauluID = 0;
    int32_t aineenID = 0;
    int32_t opettajanID = 0;
    int32_t paikanID = 0;
    int32_t osumaID = 0;
    std::vector<int32_t> ryhmanID;
    bool onTunti = false; // some placement landed here
};

// Whether placement p is part of the timetable of kind laji (0 teacher,
// 1 class, 3 classroom, 4 course) and id; never for any other kind.
bool kuuluuLukkariin(const osuma& p, int32_t laji, int32_t id);

// The per-period table: entries 0 to jaksoja, entry k for the period whose
// id is k; entry 0 gathers the unplaced lessons. A placement whose period
// lies outside the week is left out.
std::vector<SolunTunti> kokoaJaksoittain(const AppData& app, int32_t laji, int32_t id,
                                         int32_t jaksoja);

// Every timetable's placements found in one pass over osut, for a caller
// that gathers many timetables (a print of all of them): kokoa gives what
// kokoaJaksoittain gives, without walking the whole of osut each time. The
// app must not change while it is used.
class LukkarienOsumat
{
  public:
    explicit LukkarienOsumat(const AppData& app);
    std::vector<SolunTunti> kokoa(int32_t laji, int32_t id, int32_t jaksoja) const;

  private:
    const AppData& app_;
    // Positions in osut, in order, by kind and id.
    std::unordered_map<int64_t, std::vector<std::size_t>> paikat_;
};

// Adds placement p to the entry of its period in a per-period table; a
// placement whose period lies outside the table is left out.
void lisaaJaksolle(std::vector<SolunTunti>& taulu, const osuma& p);

// Of two periods of one weekday and start only the first holds a cell
// (Viikko::haltijat gives each period's holder): a lesson on a later one is
// shown in that cell when the holder has none of its own.
void yhdistaSamatAjat(std::vector<SolunTunti>& taulu, const std::vector<int32_t>& haltijat);

// Per period id the osumaID of the lesson shown there, -1 for none.
std::vector<int32_t> osumaKartta(const std::vector<SolunTunti>& taulu);
