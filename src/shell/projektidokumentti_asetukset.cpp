// The project document's changes of settings: options, fonts, page setup,
// conflict kinds and the web page export's choices.
#include "shell/projektidokumentti.h"

#include "model/appdata_omistaja.h"
#include "settings/preferenssit.h"
#include "texts/tk_kielet.h"

#include <array>
#include <string>

// The common last step of the setters here: the value must already be written when this is called,
// since listeners read the settings as they hear of the change. With tallennettava false the flag
// is left alone, not cleared, so an earlier change that still waits to be saved is not forgotten.
void Projektidokumentti::asetusMuuttui(bool tallennettava, const QObject* lahettaja)
{
    if (tallennettava)
        muokattavaApp().preferenssejaOnMuutettu = true;
    ilmoita(MuutosLaji::asetukset, lahettaja);
}

// The core function of the same name does the writing; the :: keeps the call from resolving to
// this member.
void Projektidokumentti::asetaOptio(Optio optio, bool paalla, const QObject* lahettaja)
{
    ::asetaOptio(muokattavaApp(), optio, paalla);
    asetusMuuttui(true, lahettaja);
}

// The value is stored as given, so keeping asento to 0, 1 or 2 is up to the caller.
void Projektidokumentti::asetaPainikepaletti(int32_t asento, const QObject* lahettaja)
{
    muokattavaApp().avaaPainikPaletti = asento;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaAamunPainotunti(int32_t tunti, const QObject* lahettaja)
{
    muokattavaApp().painota_aamua_tunti = tunti;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::kirjaaPaivanimet(const std::array<std::string, viikonpaivia>& kirjoitetut,
                                          const QObject* lahettaja)
{
    AppData& app = muokattavaApp();
    // The stored list is both an argument and the target: the titles held so far are what an empty
    // entry falls back on, so the list must not be cleared before this call. The language's titles
    // go in as a third source.
    app.g_paivalista_taysi =
        kokoaPaivalista(kirjoitetut, app.g_paivalista_taysi, tk_kielet::Viikonpaivalista());
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::naytaLukkarinRivi(size_t rivi, bool paalla, const QObject* lahettaja)
{
    // The two lines are separate fields, not an array, so the limit is written out here: 0 and 1
    // pass, 2 and above return before anything is written or announced.
    if (rivi > 1)
        return;
    (rivi == 0 ? muokattavaApp().lukkari_toinenrivi : muokattavaApp().lukkari_kolmasrivi) = paalla;
    asetusMuuttui(false, lahettaja);
}

void Projektidokumentti::asetaNayttofontti(size_t kohta, const std::string& nimi,
                                           const QObject* lahettaja)
{
    // Font name, size and boldness lie in three parallel arrays indexed by the same kohta, and
    // each setter checks the size of the array it writes. As kohta is unsigned, a negative number
    // passed in wraps to a huge one and is refused as well.
    if (kohta >= muokattavaApp().nayttokirjasin.size())
        return;
    muokattavaApp().nayttokirjasin[kohta] = nimi;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaNayttofontinKoko(size_t kohta, int32_t koko, const QObject* lahettaja)
{
    // Only the index is checked; koko itself is stored as it comes.
    if (kohta >= muokattavaApp().nayttokirjasinkoko.size())
        return;
    muokattavaApp().nayttokirjasinkoko[kohta] = koko;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaNayttofontinLihavuus(size_t kohta, bool lihava,
                                                   const QObject* lahettaja)
{
    if (kohta >= muokattavaApp().nayttokirjasinbold.size())
        return;
    muokattavaApp().nayttokirjasinbold[kohta] = lihava;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaSivuasetukset(const std::string& teksti, const QObject* lahettaja)
{
    muokattavaApp().sivuasetukset = teksti;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaKonfliktilaji(size_t indeksi, bool paalla, const QObject* lahettaja)
{
    // An index past the last kind returns early, so neither the preferences flag nor the listeners
    // are touched.
    if (indeksi >= muokattavaApp().konfliktisaatokruksit.size())
        return;
    muokattavaApp().konfliktisaatokruksit[indeksi] = paalla;
    asetusMuuttui(true, lahettaja);
}

// Passing false keeps this out of the preferences flag: opening or closing the window alone gives
// nothing to save.
void Projektidokumentti::asetaHtmlIkkunaAuki(bool auki, const QObject* lahettaja)
{
    muokattavaApp().htmltekoikkunaOnAuki = auki;
    asetusMuuttui(false, lahettaja);
}

void Projektidokumentti::asetaHtmlKansio(const std::string& polku, const QObject* lahettaja)
{
    // Remembered for the next export; alone it does not make the
    // preferences count as changed.
    muokattavaApp().htmlKansio = polku;
    asetusMuuttui(false, lahettaja);
}

namespace
{

// Maps a colour row to its field, so that the setter needs one bounds rule for five separate
// strings. Row 4 gives htmltaustaopptunnit, row 5 gives nullptr. The pointer aims into app itself,
// so writing through it changes the setting directly.
std::string* htmlVari(AppData& app, size_t rivi)
{
    switch (rivi) {
    case 0:
        return &app.htmltaustavari;
    case 1:
        return &app.htmltekstivari;
    case 2:
        return &app.htmltaustaviikonpaiva;
    case 3:
        return &app.htmltaustaaikaotsikot;
    case 4:
        return &app.htmltaustaopptunnit;
    default:
        return nullptr;
    }
}

// Writes arvo into row rivi of a row of settings; false, with nothing
// written, for a row outside it.
template <size_t N>
bool asetaRivi(std::array<std::string, N>& rivit, size_t rivi, const std::string& arvo)
{
    // The limit comes from the array's own size, so each text setting follows its own length: with
    // N = 3, row 2 is written and row 3 gives false. Callers announce only on true.
    if (rivi >= rivit.size())
        return false;
    rivit[rivi] = arvo;
    return true;
}

} // namespace

void Projektidokumentti::asetaHtmlVari(size_t rivi, const std::string& arvo,
                                       const QObject* lahettaja)
{
    // Must be tested before use, as a row outside the five colours yields nullptr; returning then
    // leaves the settings and the flag as they were.
    std::string* vari = htmlVari(muokattavaApp(), rivi);
    if (!vari)
        return;
    *vari = arvo;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaHtmlFontti(size_t rivi, const std::string& arvo,
                                         const QObject* lahettaja)
{
    if (asetaRivi(muokattavaApp().htmlfonttikentta, rivi, arvo))
        asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaHtmlFonttikoko(size_t rivi, const std::string& arvo,
                                             const QObject* lahettaja)
{
    if (asetaRivi(muokattavaApp().htmlfonttikokokentta, rivi, arvo))
        asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaHtmlFormaatti(size_t rivi, const std::string& arvo,
                                            const QObject* lahettaja)
{
    if (asetaRivi(muokattavaApp().htmlformatkentta, rivi, arvo))
        asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaHtmlKehys(int32_t tapa, std::optional<int32_t> leveys,
                                        const QObject* lahettaja)
{
    muokattavaApp().htmlkehys[0] = tapa;
    // An absent width keeps the stored one, while a given 0 is a real value and is written. From
    // {1, 3}, tapa 0 with no width gives {0, 3}; tapa 0 with width 0 gives {0, 0}.
    if (leveys)
        muokattavaApp().htmlkehys[1] = *leveys;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::asetaHtmlFonttilista(const std::string& lista, const QObject* lahettaja)
{
    muokattavaApp().htmlfonttilista = lista;
    asetusMuuttui(true, lahettaja);
}

void Projektidokumentti::otaPreffitKayttoon(const std::string& tiedosto, const QObject* lahettaja)
{
    // Defaults must come first: entries the text lacks then hold their default instead of an older
    // value, and in the reverse order the defaults would overwrite what was just read. Both steps
    // end in a single announcement, so listeners never hear of the halfway state.
    asetaPreffienOletukset(muokattavaApp());
    if (!tiedosto.empty())
        sijoitaPreffiTiedot(tiedosto, muokattavaApp());
    asetusMuuttui(false, lahettaja);
}

void Projektidokumentti::taydennaPaivalista(const QObject* lahettaja)
{
    // Makes a repeated call harmless: once the list has titles, whether from the preferences or an
    // earlier call, it is neither overwritten nor announced. It therefore belongs after the
    // preferences have been read.
    if (!muokattavaApp().g_paivalista_taysi.empty())
        return;
    muokattavaApp().g_paivalista_taysi = tk_kielet::Viikonpaivalista();
    asetusMuuttui(false, lahettaja);
}

void Projektidokumentti::preffitTallennettu(const QObject* lahettaja)
{
    // Nothing is written here. Passing true would mark the preferences as changed again just after
    // they were saved.
    asetusMuuttui(false, lahettaja);
}
