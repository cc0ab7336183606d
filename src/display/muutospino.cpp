#include "display/muutospino.h"

#include "model/appdata.h"
#include "model/globaalit.h"

namespace
{

constexpr int32_t tilamuutos = 2;
constexpr int32_t aikamuutos = 3;

osuma* osumaPaikalla(AppData& app, int32_t indeksi)
{
    osuma* o = osumaIdlla(app.osut, indeksi);
    return o && o->osumaID == indeksi ? o : nullptr;
}

} // namespace

void Muutospino::lisaaAikamuutos(const AppData& app, int32_t indeksi, int32_t vanhaAika,
                                 bool kasinSiirretty)
{
    undoluokka u;
    u.setaikamuutos(indeksi, vanhaAika);
    lisaa(app, u, kasinSiirretty);
}

void Muutospino::lisaaTilamuutos(const AppData& app, int32_t indeksi, int32_t vanhaTila)
{
    undoluokka u;
    u.settilamuutos(indeksi, vanhaTila);
    lisaa(app, u);
}

void Muutospino::lisaa(const AppData& app, undoluokka tieto, bool kasinSiirretty)
{
    if (const osuma* o = osumaIdlla(app.osut, tieto.osumannumero()))
        poistettu.push_back({tieto, o->aineenID, kasinSiirretty});
}

bool Muutospino::peruViimeisin(AppData& app)
{
    if (poistettu.empty())
        return false;
    const Merkinta m = poistettu.back();
    poistettu.pop_back();
    osuma* o = osumaPaikalla(app, m.tieto.osumannumero());
    if (!o || o->aineenID != m.aineenID)
        return false;
    switch (m.tieto.palautustyyppi()) {
    case tilamuutos:
        o->paikanID = m.tieto.numerotieto();
        break;
    case aikamuutos:
        // The mark goes back with the period: a lesson put back where it
        // stood earns no bonus for the move taken back.
        o->aikatauluID = m.tieto.numerotieto();
        o->manualSiirto = m.kasinSiirretty;
        break;
    default:
        return false;
    }
    return true;
}
