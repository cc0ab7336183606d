// The lessons of one teacher, class, classroom or course laid out by period,
// as a timetable page needs them. Shared by both page writers.
#pragma once

#include "model/records.h"
#include "model/viikonsolut.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct AppData;

struct ResurssinOsumat {
    // One slot per period id 0 to the number of periods; slot 0 gathers the
    // lessons without a time. A slot that received lessons holds the course,
    // teacher and classroom of the last of them in osut and the classes of
    // all of them, in osut order, duplicates kept.
    std::vector<SolunTunti> paikat;
    // The resource's name (course name for kind 4); empty for other kinds or
    // an id that no record holds.
    std::string nimi;
};

// Kind 0 teacher, 1 class, 3 classroom, 4 course; any other kind gathers
// nothing. A lesson whose period id lies outside the week is left out.
ResurssinOsumat keraaResurssinOsumat(const AppData& app, int32_t laji, int32_t id);

// Every resource's placements, gathered in one walk over osut for a whole
// export: per kind and id the positions of the placements that belong to
// the timetable (as kuuluuLukkariin tells), in osut order, each once.
class OsumaHakemisto
{
  public:
    explicit OsumaHakemisto(const std::vector<osuma>& osut);
    // Empty for a kind other than 0, 1, 3, 4 or an id without lessons.
    const std::vector<int32_t>& osut(int32_t laji, int32_t id) const;

  private:
    std::array<std::unordered_map<int32_t, std::vector<int32_t>>, 5> lajeittain_;
};

// The slots of keraaResurssinOsumat from a gathering made before; the
// placements are those the gathering was made of.
std::vector<SolunTunti> resurssinPaikat(const AppData& app, const OsumaHakemisto& hakemisto,
                                        int32_t laji, int32_t id);
