// The project document's changes of teachers, classes and classrooms.
#include "shell/projektidokumentti.h"

#include "editors/resurssimuokkaus.h"
#include "model/appdata_omistaja.h"
#include "model/viitteet.h"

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

void Projektidokumentti::poistoKorjasiLukkarin(const ViiteKorjaus& k)
{
    if (k.osumat == 0)
        return;
    // Lessons that lost a record, or left with their course, change the
    // scores of the others: the builder rescores them as after a hand move.
    muokattavaApp().tietojamuutettuLJ = true;
    muokattavaApp().lasketerveysluvutOnJonossa = true;
}

bool Projektidokumentti::poistaResurssi(int32_t laji, int32_t id, int32_t vihje,
                                        const QObject* lahettaja)
{
    ViiteKorjaus k;
    if (!::poistaResurssi(muokattavaApp(), laji, id, vihje, &k))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    poistoKorjasiLukkarin(k);
    // Announced as replaced whatever was mended: a position or menu kept
    // from before may name the record that is gone.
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
