// The timetable file: the placements read must write a text that reads back
// to the same placements and writes the same bytes again.
#include "model/lukkaritiedosto.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string teksti(reinterpret_cast<const char*>(data), size);
    AppData luettu;
    luettu.projektiID = "tk-fuzz";
    const auto avaaSilti = [] { return true; };
    if (sijoitaLukkariTuodut(luettu, teksti, avaaSilti) != LukkariLuku::korvattu)
        return 0;
    for (size_t i = 0; i < luettu.osut.size(); ++i)
        TK_VAADI(luettu.osut[i].osumaID == static_cast<int32_t>(i));
    const std::string kirjoitettu = keraaLukkarivietavat(luettu);
    if (luettu.osut.empty()) {
        TK_VAADI(kirjoitettu.empty());
        return 0;
    }
    AppData uudelleen;
    uudelleen.projektiID = luettu.projektiID;
    TK_VAADI(sijoitaLukkariTuodut(uudelleen, kirjoitettu, avaaSilti) == LukkariLuku::korvattu);
    TK_VAADI(uudelleen.osut.size() == luettu.osut.size());
    TK_VAADI(keraaLukkarivietavat(uudelleen) == kirjoitettu);
    return 0;
}
