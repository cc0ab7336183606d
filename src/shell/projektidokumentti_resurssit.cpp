// The project document's changes of teachers, classes and classrooms.
#include "shell/projektidokumentti.h"

#include "editors/resurssimuokkaus.h"

int32_t Projektidokumentti::lisaaResurssi(int32_t laji, const std::string& nimi,
                                          const std::string& apunimi, int32_t maara,
                                          const QObject* lahettaja)
{
    const int32_t id = ::lisaaResurssi(App(), laji, nimi, apunimi, maara);
    if (id == 0)
        return 0;
    App().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::resurssit, lahettaja, id, false, false);
    return id;
}

bool Projektidokumentti::paivitaResurssi(int32_t laji, int32_t id, int32_t vihje,
                                         const std::string& nimi, const std::string& apunimi,
                                         int32_t maara, const QObject* lahettaja)
{
    if (!::paivitaResurssi(App(), laji, id, vihje, nimi, apunimi, maara))
        return false;
    App().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::resurssit, lahettaja, id, false, false);
    return true;
}

bool Projektidokumentti::asetaVaratutAjat(int32_t laji, int32_t id, int32_t vihje,
                                          std::vector<int32_t> ajat, const QObject* lahettaja)
{
    if (!::asetaVaratutAjat(App(), laji, id, vihje, std::move(ajat)))
        return false;
    App().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::resurssit, lahettaja, id, false, false);
    return true;
}

bool Projektidokumentti::poistaResurssi(int32_t laji, int32_t id, int32_t vihje,
                                        const QObject* lahettaja)
{
    if (!::poistaResurssi(App(), laji, id, vihje))
        return false;
    App().tietojamuutettuPR = true;
    // Builder windows reset themselves on the emptied placements, ending a
    // run and its editing lock through their own call.
    ilmoita(MuutosLaji::resurssit, lahettaja, id, true, false);
    return true;
}

void Projektidokumentti::muistaIkkunanKoko(size_t rivi, int32_t leveys, int32_t korkeus)
{
    if (rivi < App().ikkunoidenkoot.size())
        App().ikkunoidenkoot[rivi] = {leveys, korkeus};
}

void Projektidokumentti::muistaResurssiJakaja(size_t indeksi, int32_t paikka)
{
    if (indeksi < App().resurssijakajat.size())
        App().resurssijakajat[indeksi] = paikka;
}
