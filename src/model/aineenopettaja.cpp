/*
 * Picks a course's teacher from its own field, else from the comma list, with 0 for none.
 */
#include "model/aineenopettaja.h"

#include "model/viikko.h"

#include <string>

int32_t aineenOpettaja(const opetusaine& a)
{
    if (a.opettajanID >= 1)
        return a.opettajanID;
    const std::string& s = a.mahdollisetOpettajat;
    size_t pilkku = s.find(',');
    if (pilkku == std::string::npos)
        return 0;
    size_t toinen = s.find(',', pilkku + 1);
    if (toinen == std::string::npos)
        return 0; // two fields only
    // In ",12,15," the commas at 0 and 3 cut out "12".
    return alkunumero(s.substr(pilkku + 1, toinen - pilkku - 1));
}
