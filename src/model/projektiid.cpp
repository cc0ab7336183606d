/*
 * Makes a project's id from the clock once and compares ids, asking avaaSilti only when they
 * differ; without an avaaSilti the answer is no.
 */
#include "model/projektiid.h"

#include <chrono>

int64_t kelloSekunnit()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void teeProjektiID(AppData& app, int64_t nyt)
{
    if (app.projektiID.empty())
        app.projektiID = std::to_string(nyt < 0 ? 0 : nyt);
}

bool onkoSamaProjektiID(const AppData& app, const std::string& id,
                        const std::function<bool()>& avaaSilti)
{
    if (id == app.projektiID)
        return true;
    return avaaSilti && avaaSilti();
}
