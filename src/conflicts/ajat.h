// The times of the conflict analysis: one weekday and start is one time,
// whatever period ids name it, so a week read from a file with a time given
// twice still shows two lessons there as a clash. Private to the analysis.
#pragma once

#include "model/appdata.h"
#include "model/viikko.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

class KonfliktiAjat
{
  public:
    // The first period of each id stands for it, as records are found.
    KonfliktiAjat(const AppData& app, const Viikko& viikko)
        : jarjestyksessa_(viikko.aikajarjestyksessa())
    {
        std::unordered_set<int32_t> nahdyt;
        for (size_t k = 0; k < app.tuntiajat.size() && k < viikko.jaksot.size(); ++k) {
            const int32_t id = app.tuntiajat[k].idnro;
            if (!nahdyt.insert(id).second)
                continue;
            const ViikonJakso& j = viikko.jaksot[k];
            const int32_t ensimmainen = app.tuntiajat[size_t(j.ajanJakso)].idnro;
            if (id > 0 && ensimmainen > 0 && ensimmainen != id)
                korvaavat_.emplace(id, ensimmainen);
        }
    }

    // The period id that stands for the time of period id `id`: that of the
    // first period with its weekday and start, else `id` itself.
    int32_t aika(int32_t id) const
    {
        if (korvaavat_.empty())
            return id;
        const auto it = korvaavat_.find(id);
        return it == korvaavat_.end() ? id : it->second;
    }
    // The periods stand in time order, each time once.
    bool jarjestyksessa() const { return jarjestyksessa_; }

  private:
    std::unordered_map<int32_t, int32_t> korvaavat_;
    bool jarjestyksessa_;
};
