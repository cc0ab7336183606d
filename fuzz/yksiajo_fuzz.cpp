// The message a second start sends to the running program: whatever arrives,
// the reader says "not yet", "whole" or "refused"; a whole message holds only
// absolute paths, no shorter piece of it is already whole, and the paths
// written again read back as the same message.
#include "app/yksiajo.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList polut;
    const Siirtoviesti tulos = lueSiirtoviesti(tavut, polut);
    if (tulos != Siirtoviesti::valmis)
        return 0;
    for (const QString& polku : polut) {
        TK_VAADI(polku.startsWith('/'));
        TK_VAADI(!polku.contains(QChar(0)));
    }
    // Bytes arrive in pieces: a piece of a whole message is never whole.
    QStringList osa;
    TK_VAADI(lueSiirtoviesti(tavut.left(tavut.size() - 1), osa) != Siirtoviesti::valmis);
    TK_VAADI(lueSiirtoviesti(tavut.left(tavut.size() / 2), osa) != Siirtoviesti::valmis);

    const QByteArray kirjoitettu = teeSiirtoviesti(polut);
    QStringList uudelleen;
    TK_VAADI(lueSiirtoviesti(kirjoitettu, uudelleen) == Siirtoviesti::valmis);
    TK_VAADI(uudelleen.size() == polut.size());
    TK_VAADI(teeSiirtoviesti(uudelleen) == kirjoitettu);
    return 0;
}
