// Which lesson fills which cell of a timetable, and fitting a cell's lines
// (viikko.h says what they are).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AppData;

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
bool kuuluuLukkariin(const struct osuma& p, int32_t laji, int32_t id);

// The per-period table: entries 0 to jaksoja, entry k for the period whose
// id is k; entry 0 gathers the unplaced lessons. A placement whose period
// lies outside the week is left out.
std::vector<SolunTunti> kokoaJaksoittain(const AppData& app, int32_t laji, int32_t id,
                                         int32_t jaksoja);

// Adds placement p to the entry of its period in a per-period table; a
// placement whose period lies outside the table is left out.
void lisaaJaksolle(std::vector<SolunTunti>& taulu, const struct osuma& p);

// Per period id the osumaID of the lesson shown there, -1 for none.
std::vector<int32_t> osumaKartta(const std::vector<SolunTunti>& taulu);

// Length in bytes of the first n code points of a UTF-8 text, and the
// number of code points in it.
size_t merkkienPituus(const std::string& s, size_t n);
size_t merkkeja(const std::string& s);

// A line wider than maksimi becomes its longest beginning that fits, yet
// keeps at least its first character.
std::string katkaiseRivi(const std::string& rivi, double maksimi,
                         const std::function<double(const std::string&)>& leveys);

// The count line: cells with a lesson against the periods a week asked for.
std::string laskuririvi(int32_t n, int32_t tarvittu);

// Name and size of the resource of kind laji (0, 1, 3) or course (4).
std::string lukkarinNimi(const AppData& app, int32_t laji, int32_t id);
int32_t lukkarinKoko(const AppData& app, int32_t laji, int32_t id);
