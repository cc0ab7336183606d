// The candidate times of one placement, for the placement list's menu.
#include "builder/laadinta.h"

#include <algorithm>

// Lists times in up to three passes, each tried only when the ones before gave nothing: free for
// teacher, room and classes; then ignoring the room, marked with one bullet; then times when the
// lesson's own classes are busy, marked with two. An index out of range gives an empty string.
std::string annaAikaYksittaiselleOsumalle(const AppData& app, int32_t indeksi)
{
    const auto& osut = app.osut;
    if (indeksi < 0 || size_t(indeksi) >= osut.size())
        return {};
    const osuma& oma = osut[size_t(indeksi)];
    const int32_t T = oma.opettajanID, R = oma.paikanID;
    std::vector<int32_t> opeVarattu, tilaVarattu, ryhmaVarattu;
    // The placement itself is among those read, so its present time counts as taken.
    for (const osuma& o : osut) {
        // An id of 0 or less reserves nothing; without this test, all lessons lacking a teacher
        // would block each other.
        if (T > 0 && o.opettajanID == T)
            opeVarattu.push_back(o.aikatauluID);
        if (R > 0 && o.paikanID == R)
            tilaVarattu.push_back(o.aikatauluID);
        for (int32_t g : o.ryhmanID)
            for (int32_t h : oma.ryhmanID)
                if (g == h)
                    ryhmaVarattu.push_back(o.aikatauluID);
    }
    auto sisaltaa = [](const std::vector<int32_t>& v, int32_t x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    };

    std::vector<std::string> rivit;
    auto rivi = [&](const resurssi& jakso, const char* merkki) {
        rivit.push_back(std::to_string(jakso.idnro) + " | " + merkki + jakso.apunimi);
    };
    for (const resurssi& j : app.tuntiajat)
        if (!sisaltaa(opeVarattu, j.idnro) && !sisaltaa(tilaVarattu, j.idnro) &&
            !sisaltaa(ryhmaVarattu, j.idnro))
            rivi(j, "");
    if (rivit.empty())
        for (const resurssi& j : app.tuntiajat)
            if (!sisaltaa(opeVarattu, j.idnro) && !sisaltaa(ryhmaVarattu, j.idnro))
                rivi(j, " \u2022  ");
    if (rivit.empty())
        for (const resurssi& j : app.tuntiajat)
            for (int32_t t : ryhmaVarattu)
                if (t == j.idnro)
                    rivi(j, " \u2022\u2022  ");

    std::string tulos;
    for (size_t k = 0; k < rivit.size(); ++k) {
        // The separator goes only between rows, so the text has no empty last item.
        if (k > 0)
            tulos += '\r';
        tulos += rivit[k];
    }
    return tulos;
}
