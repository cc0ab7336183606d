// The project file: whatever reads must write a text that reads back into the
// same project and writes the same bytes again.
#include "model/projektitiedosto.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string teksti(reinterpret_cast<const char*>(data), size);
    AppData luettu;
    if (sijoitaTuodut(luettu, teksti) != ProjektiLuku::ok)
        return 0;
    // A fixed clock: an empty id is made anew at every write.
    const std::string kirjoitettu = keraaVietavat(luettu, 1700000000);
    AppData uudelleen;
    TK_VAADI(sijoitaTuodut(uudelleen, kirjoitettu) == ProjektiLuku::ok);
    TK_VAADI(uudelleen.projektiID == luettu.projektiID);
    TK_VAADI(uudelleen.opet.size() == luettu.opet.size());
    TK_VAADI(uudelleen.ryh.size() == luettu.ryh.size());
    TK_VAADI(uudelleen.tuntiajat.size() == luettu.tuntiajat.size());
    TK_VAADI(uudelleen.tilat.size() == luettu.tilat.size());
    TK_VAADI(uudelleen.aineet.size() == luettu.aineet.size());
    TK_VAADI(keraaVietavat(uudelleen, 1700000000) == kirjoitettu);
    return 0;
}
