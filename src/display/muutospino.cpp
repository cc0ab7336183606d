#include "display/muutospino.h"

#include "model/appdata.h"
#include "model/globaalit.h"
#include "model/siirto.h"

namespace
{

constexpr int32_t tilamuutos = 2;
constexpr int32_t aikamuutos = 3;

template <class Data> auto osumaPaikalla(Data& app, int32_t indeksi)
{
    auto* o = osumaIdlla(app.osut, indeksi);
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

unsigned Muutospino::viimeisimmanEsteet(const AppData& app) const
{
    if (poistettu.empty())
        return 0;
    const Merkinta& m = poistettu.back();
    const osuma* o = osumaPaikalla(app, m.tieto.osumannumero());
    if (!o || o->aineenID != m.aineenID)
        return 0; // dropped, not refused
    const int32_t arvo = m.tieto.numerotieto();
    switch (m.tieto.palautustyyppi()) {
    case aikamuutos:
        // Already back there, or going back off the grid: nothing to meet.
        if (arvo <= 0 || o->aikatauluID == arvo)
            return 0;
        return siirronEsteet(app, o->osumaID, arvo);
    case tilamuutos: {
        if (o->aikatauluID <= 0)
            return 0;
        osuma takaisin = *o;
        takaisin.paikanID = arvo;
        for (const osuma& q : app.osut)
            if (&q != o && q.aikatauluID == o->aikatauluID)
                if (const unsigned esteet = osumanEsteet(app, takaisin, q) & esteTila)
                    return esteet;
        return 0;
    }
    default:
        return 0;
    }
}

bool Muutospino::peruViimeisin(AppData& app)
{
    if (poistettu.empty() || viimeisimmanEsteet(app) != 0)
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
