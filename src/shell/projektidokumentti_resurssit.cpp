// The project document's changes of teachers, classes and classrooms.
#include "shell/projektidokumentti.h"

#include "editors/resurssimuokkaus.h"
#include "model/appdata_omistaja.h"

int32_t Projektidokumentti::lisaaResurssi(int32_t laji, const resurssi& uusi,
                                          const QObject* lahettaja)
{
    const int32_t id = ::lisaaResurssi(muokattavaApp(), laji, uusi);
    if (id == 0)
        return 0;
    muokattavaApp().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::resurssit, lahettaja, id, false, false, laji);
    return id;
}

bool Projektidokumentti::paivitaResurssi(int32_t laji, int32_t id, int32_t vihje,
                                         const resurssi& uusi, const QObject* lahettaja)
{
    if (!::paivitaResurssi(muokattavaApp(), laji, id, vihje, uusi))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::resurssit, lahettaja, id, false, false, laji);
    return true;
}

bool Projektidokumentti::asetaVaratutAjat(int32_t laji, int32_t id, int32_t vihje,
                                          std::vector<int32_t> ajat, const QObject* lahettaja)
{
    if (!::asetaVaratutAjat(muokattavaApp(), laji, id, vihje, std::move(ajat)))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::resurssit, lahettaja, id, false, false, laji);
    return true;
}

bool Projektidokumentti::poistaResurssi(int32_t laji, int32_t id, int32_t vihje,
                                        const QObject* lahettaja)
{
    if (!::poistaResurssi(muokattavaApp(), laji, id, vihje))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    // Builder windows reset themselves on the emptied placements, ending a
    // run and its editing lock through their own call.
    ilmoita(MuutosLaji::resurssit, lahettaja, id, true, false, laji);
    return true;
}

void Projektidokumentti::muistaIkkunanKoko(size_t rivi, int32_t leveys, int32_t korkeus)
{
    if (rivi < muokattavaApp().ikkunoidenkoot.size())
        muokattavaApp().ikkunoidenkoot[rivi] = {leveys, korkeus};
}

void Projektidokumentti::muistaResurssiJakaja(size_t indeksi, int32_t paikka)
{
    if (indeksi < muokattavaApp().resurssijakajat.size())
        muokattavaApp().resurssijakajat[indeksi] = paikka;
}
