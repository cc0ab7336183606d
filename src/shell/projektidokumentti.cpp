#include "shell/projektidokumentti.h"

#include "display/muutospino.h"
#include "display/siirto.h"
#include "display/tilavalikko.h"
#include "editors/kurssimuokkaus.h"
#include "model/globaalit.h"
#include "model/tiedostoistunto.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

Projektidokumentti& Projektidokumentti::instanssi()
{
    static Projektidokumentti dokumentti;
    return dokumentti;
}

void Projektidokumentti::ilmoita(MuutosLaji laji, const QObject* lahettaja, int32_t tietue,
                                 bool korvattu, bool heti)
{
    Muutos m;
    m.laji = laji;
    m.tietue = tietue;
    m.korvattu = korvattu;
    m.heti = heti;
    m.lahettaja = lahettaja;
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

void Projektidokumentti::korvaaOsut(std::vector<osuma> osut, const QObject* lahettaja, bool heti)
{
    App().osut = std::move(osut);
    App().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja, -1, true, heti);
}

void Projektidokumentti::osutKirjoitettu(const std::function<void(AppData&)>& muutos, bool merkitse,
                                         const QObject* lahettaja)
{
    muutos(App());
    if (merkitse)
        App().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja);
}

void Projektidokumentti::laadintaPaattyi(const QObject* lahettaja)
{
    App().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja);
}

bool Projektidokumentti::asetaOsumanAika(int32_t osumaID, int32_t aika, const QObject* lahettaja)
{
    osuma* o = osumaIdlla(App().osut, osumaID);
    if (!o)
        return false;
    o->aikatauluID = aika;
    App().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja, osumaID);
    return true;
}

bool Projektidokumentti::siirraOsuma(int32_t indeksi, int32_t kohde, unsigned& esteet,
                                     const QObject* lahettaja)
{
    if (!::siirraOsuma(App(), indeksi, kohde, esteet))
        return false;
    App().tietojamuutettuLJ = true;
    App().lasketerveysluvutOnJonossa = true;
    // A drop leaves the conflict list to its own timer.
    ilmoita(MuutosLaji::osut, lahettaja, indeksi, false, false);
    return true;
}

bool Projektidokumentti::asetaOsumanTila(int32_t osumaID, int32_t tila, const QObject* lahettaja)
{
    if (!::asetaOsumanTila(App(), osumaID, tila))
        return false;
    App().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja, osumaID, false, false);
    return true;
}

bool Projektidokumentti::peru(Muutospino& pino, const QObject* lahettaja)
{
    const bool peruttu = pino.peruViimeisin(App());
    if (peruttu)
        App().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::osut, lahettaja);
    return peruttu;
}

void Projektidokumentti::muutaAsetuksia(const std::function<void(AppData&)>& muutos,
                                        const QObject* lahettaja, bool tallennettava)
{
    muutos(App());
    if (tallennettava)
        App().preferenssejaOnMuutettu = true;
    ilmoita(MuutosLaji::asetukset, lahettaja);
}

void Projektidokumentti::muistaIkkunanPaikka(size_t rivi, int32_t ylin, int32_t vasen)
{
    if (rivi < App().ikkunoidenpaikat.size())
        App().ikkunoidenpaikat[rivi] = {ylin, vasen};
}

void Projektidokumentti::asetaLaadinta(bool kaynnissa, const QObject* lahettaja)
{
    if (App().laadintaOnMenossa == kaynnissa)
        return;
    App().laadintaOnMenossa = kaynnissa;
    ilmoita(MuutosLaji::lukitus, lahettaja);
}

void Projektidokumentti::projektiVaihtui()
{
    ilmoita(MuutosLaji::projekti, nullptr, -1, true);
}

bool Projektidokumentti::lueProjekti(TiedostoYmparisto& ymp)
{
    const bool luettu = lueTiedosto(App(), ymp);
    if (luettu)
        projektiVaihtui();
    return luettu;
}

bool Projektidokumentti::avaaProjektiPolusta(const std::string& polku, TiedostoYmparisto& ymp)
{
    const bool luettu = ::avaaProjektiPolusta(App(), polku, ymp);
    if (luettu)
        projektiVaihtui();
    return luettu;
}

namespace
{

// Lessons of courses the project no longer has (a course deleted and the
// timetable saved before) are told about when the timetable is read.
void kerroAineettomista()
{
    const AineettomatOsumat a = etsiAineettomatOsumat(App().aineet, App().osut);
    if (!a.tyhja())
        dialogit::naytaViesti(QString::number(a.osumat.size()) + QLatin1Char(' ') +
                              teksti(tk_kielet::dialogiteksti_aineettomat_osumat()));
}

} // namespace

bool Projektidokumentti::tuoLukkari(TiedostoYmparisto& ymp)
{
    const bool luettu = tuoLukkariTiedosto(App(), ymp);
    if (luettu) {
        ilmoita(MuutosLaji::osut, nullptr, -1, true);
        kerroAineettomista();
    }
    return luettu;
}

bool Projektidokumentti::avaaLukkariPolusta(const std::string& polku, TiedostoYmparisto& ymp)
{
    const bool luettu = ::avaaLukkariPolusta(App(), polku, ymp);
    if (luettu) {
        ilmoita(MuutosLaji::osut, nullptr, -1, true);
        kerroAineettomista();
    }
    return luettu;
}

void Projektidokumentti::uusiProjekti()
{
    aloitaUusiProjekti(App());
    projektiVaihtui();
}

bool Projektidokumentti::kysyTallennus(bool vainLukkari, TiedostoYmparisto& ymp)
{
    return tallennusvaroituscheckaus(App(), vainLukkari, ymp);
}

TallennusTulos Projektidokumentti::tallenna(bool nimeten, bool lukkari, TiedostoYmparisto& ymp)
{
    // Saving changes no record; the file and changed flags are the file
    // layer's, and the windows that show the file name follow the menus.
    return tallennaTiedosto(App(), nimeten, lukkari, ymp);
}
