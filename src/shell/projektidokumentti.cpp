#include "shell/projektidokumentti.h"

#include "builder/jaaneet.h"
#include "builder/laadinta.h"
#include "display/muutospino.h"
#include "display/tilavalikko.h"
#include "editors/kurssimuokkaus.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "model/siirto.h"
#include "model/tiedostoistunto.h"
#include "model/viitteet.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <utility>

Projektidokumentti& Projektidokumentti::instanssi()
{
    static Projektidokumentti dokumentti;
    return dokumentti;
}

void Projektidokumentti::ilmoita(MuutosLaji laji, const QObject* lahettaja, int32_t tietue,
                                 bool korvattu, bool heti, int32_t tietuelaji)
{
    Muutos m;
    m.laji = laji;
    m.tietuelaji = tietuelaji;
    m.tietue = tietue;
    m.korvattu = korvattu;
    m.heti = heti;
    m.lahettaja = lahettaja;
    m.perumaton = std::exchange(perumaton_, false);
    if (ilmoitetaan_) {
        jono_.push_back(m);
        return;
    }
    ilmoitetaan_ = true;
    // A listener that throws must not leave the announcements shut.
    struct Vapautus {
        Projektidokumentti& d;
        ~Vapautus()
        {
            d.ilmoitetaan_ = false;
            d.jono_.clear();
        }
    } vapautus{*this};
    emit muuttui(m);
    while (!jono_.empty()) {
        const Muutos seuraava = jono_.front();
        jono_.pop_front();
        emit muuttui(seuraava);
    }
}

void Projektidokumentti::ilmoitaPerumaton(MuutosLaji laji, const QObject* lahettaja, bool korvattu,
                                          int32_t tietuelaji)
{
    perumaton_ = true;
    ilmoita(laji, lahettaja, -1, korvattu, true, tietuelaji);
}

void Projektidokumentti::korvaaOsut(std::vector<osuma> osut, const QObject* lahettaja, bool heti)
{
    muokattavaApp().osut = std::move(osut);
    muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja, -1, true, heti);
}

bool Projektidokumentti::palautaParasLukkari(LaadinnanTila& tila, const QObject* lahettaja)
{
    const bool palautettu = palautaParas(muokattavaApp().osut, tila);
    muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja);
    return palautettu;
}

void Projektidokumentti::pisteytaOsut(const LaadinnanTila& tila, const QObject* lahettaja)
{
    // Scoring reads the state only; the copy keeps the caller's untouched.
    LaadinnanTila t = tila;
    Laadinta(muokattavaApp(), t).annaTerveysLuvut();
    ilmoita(MuutosLaji::osut, lahettaja);
}

void Projektidokumentti::pisteytaJonosta(const LaadinnanTila& tila, const QObject* lahettaja)
{
    LaadinnanTila t = tila;
    Laadinta(muokattavaApp(), t).annaTerveysLuvut();
    muokattavaApp().lasketerveysluvutOnJonossa = false;
    ilmoita(MuutosLaji::osut, lahettaja);
}

void Projektidokumentti::laadintaPaattyi(const QObject* lahettaja)
{
    muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja);
}

bool Projektidokumentti::asetaOsumanAika(int32_t osumaID, int32_t aika, const QObject* lahettaja)
{
    osuma* o = osumaIdlla(muokattavaApp().osut, osumaID);
    if (!o)
        return false;
    o->aikatauluID = aika;
    muokattavaApp().tietojamuutettuLJ = true;
    // The builder's list keeps no undo of its own, and a display window
    // taking back an older move past this one would give a timetable the
    // planner never had.
    perumaton_ = true;
    ilmoita(MuutosLaji::osut, lahettaja, osumaID);
    return true;
}

bool Projektidokumentti::siirraOsuma(int32_t indeksi, int32_t kohde, unsigned& esteet,
                                     const QObject* lahettaja)
{
    if (!::siirraOsuma(muokattavaApp(), indeksi, kohde, esteet))
        return false;
    muokattavaApp().tietojamuutettuLJ = true;
    muokattavaApp().lasketerveysluvutOnJonossa = true;
    // A drop leaves the conflict list to its own timer.
    ilmoita(MuutosLaji::osut, lahettaja, indeksi, false, false);
    return true;
}

bool Projektidokumentti::asetaOsumanTila(int32_t osumaID, int32_t tila, const QObject* lahettaja)
{
    if (!::asetaOsumanTila(muokattavaApp(), osumaID, tila))
        return false;
    muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja, osumaID, false, false);
    return true;
}

bool Projektidokumentti::peru(Muutospino& pino, const QObject* lahettaja)
{
    const bool peruttu = pino.peruViimeisin(muokattavaApp());
    // Rescored as the move or classroom change it takes back was.
    if (peruttu) {
        muokattavaApp().tietojamuutettuLJ = true;
        muokattavaApp().lasketerveysluvutOnJonossa = true;
    }
    ilmoita(MuutosLaji::osut, lahettaja);
    return peruttu;
}

void Projektidokumentti::muistaIkkunanPaikka(size_t rivi, int32_t ylin, int32_t vasen)
{
    if (rivi < muokattavaApp().ikkunoidenpaikat.size())
        muokattavaApp().ikkunoidenpaikat[rivi] = {ylin, vasen};
}

void Projektidokumentti::asetaLaadinta(bool kaynnissa, const QObject* lahettaja)
{
    if (muokattavaApp().laadintaOnMenossa == kaynnissa)
        return;
    muokattavaApp().laadintaOnMenossa = kaynnissa;
    ilmoita(MuutosLaji::lukitus, lahettaja);
}

void Projektidokumentti::projektiVaihtui()
{
    ilmoita(MuutosLaji::projekti, nullptr, -1, true);
}

bool Projektidokumentti::lueProjekti(TiedostoYmparisto& ymp)
{
    const bool luettu = lueTiedosto(muokattavaApp(), ymp);
    if (luettu)
        projektiVaihtui();
    return luettu;
}

bool Projektidokumentti::avaaProjektiPolusta(const std::string& polku, TiedostoYmparisto& ymp)
{
    const bool luettu = ::avaaProjektiPolusta(muokattavaApp(), polku, ymp);
    if (luettu)
        projektiVaihtui();
    return luettu;
}

namespace
{

// A timetable saved before records were deleted was mended as it was read:
// the planner is told how many lessons changed and why.
void kerroKorjauksesta(const ViiteKorjaus& k)
{
    if (k.tyhja())
        return;
    dialogit::naytaViesti(
        teksti(taytaTeksti(tk_kielet::viitekorjaus_lukkari(), {std::to_string(k.osumat)}) +
               korjauksenRivit(k)));
}

// Lessons of the timetable standing at a time marked unavailable since it
// was built: the next build gives them another time, and the planner is
// told so before relying on them.
void kerroVaratuista()
{
    const size_t n = osutVarattuinaAikoina(App()).size();
    if (n > 0)
        dialogit::naytaViesti(
            teksti(n == 1 ? tk_kielet::lukkari_varatulla_yksi()
                          : taytaTeksti(tk_kielet::lukkari_varatulla(), {std::to_string(n)})));
}

} // namespace

void Projektidokumentti::lukkariLuettu(const ViiteKorjaus& k)
{
    // Courses or unavailable times mended on the way changed the records too.
    if (k.aineet > 0)
        ilmoita(MuutosLaji::aineet, nullptr, -1, false, true, lajiAine);
    if (k.varatutAjat > 0)
        ilmoita(MuutosLaji::resurssit, nullptr, -1, false, true, lajiOpettaja);
    ilmoita(MuutosLaji::osut, nullptr, -1, true);
    kerroKorjauksesta(k);
    kerroVaratuista();
}

bool Projektidokumentti::tuoLukkari(TiedostoYmparisto& ymp)
{
    ViiteKorjaus k;
    const bool luettu = tuoLukkariTiedosto(muokattavaApp(), ymp, &k);
    if (luettu)
        lukkariLuettu(k);
    return luettu;
}

bool Projektidokumentti::avaaLukkariPolusta(const std::string& polku, TiedostoYmparisto& ymp)
{
    ViiteKorjaus k;
    const bool luettu = ::avaaLukkariPolusta(muokattavaApp(), polku, ymp, &k);
    if (luettu)
        lukkariLuettu(k);
    return luettu;
}

void Projektidokumentti::uusiProjekti()
{
    aloitaUusiProjekti(muokattavaApp());
    projektiVaihtui();
}

bool Projektidokumentti::kysyTallennus(bool vainLukkari, TiedostoYmparisto& ymp)
{
    return tallennusvaroituscheckaus(muokattavaApp(), vainLukkari, ymp);
}

TallennusTulos Projektidokumentti::tallenna(bool nimeten, bool lukkari, TiedostoYmparisto& ymp)
{
    // Saving changes no record; the file and changed flags are the file
    // layer's, and the windows that show the file name follow the menus.
    return tallennaTiedosto(muokattavaApp(), nimeten, lukkari, ymp);
}
