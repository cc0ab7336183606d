#include "settings/preferenssit.h"

#include "model/kpsalaus.h"
#include "model/levy.h"
#include "model/luvut.h"
#include "model/osiot.h"
#include "settings/paivanimet.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace
{

const char* const otsake = "KPlj_pref_file 1.0";
const char* const loppurivi = "End of Tuntikaari preferences";

enum class Muoto { Totuus, Luku, Teksti, Base64, Kansio };
enum class Ehto { Aina, EiTyhja, PaivalistaEroaa };

// Every entry of the file in file order, given to f as (tag, form, when it is
// written, the setting). A is AppData or const AppData, so the one table
// serves both the writer and the reader.
template <class A, class F> void kayPreffiRivit(A& app, F&& f)
{
    f("<1.1.1>", Muoto::Teksti, Ehto::PaivalistaEroaa, app.g_paivalista_taysi);
    f("<1.1.2>", Muoto::Totuus, Ehto::Aina, app.optimoiRyhHyppytunnit);
    f("<1.1.3>", Muoto::Totuus, Ehto::Aina, app.optimoiRyhPaivanPituudet);
    f("<1.1.4>", Muoto::Totuus, Ehto::Aina, app.painota_aamua);
    f("<1.1.5>", Muoto::Luku, Ehto::Aina, app.painota_aamua_tunti);
    f("<1.1.6>", Muoto::Totuus, Ehto::Aina, app.vainPerakkaisTunnit);
    f("<1.2.1>", Muoto::Totuus, Ehto::Aina, app.tutkiOpeVaraukset);
    f("<1.2.2>", Muoto::Totuus, Ehto::Aina, app.tutkiTilaVaraukset);
    f("<1.2.3>", Muoto::Totuus, Ehto::Aina, app.tutkiRyhmaVaraukset);
    f("<1.3.1>", Muoto::Luku, Ehto::Aina, app.avaaPainikPaletti);
    f("<2.1.1>", Muoto::Base64, Ehto::EiTyhja, app.sivuasetukset);
    f("<2.2.0>", Muoto::Base64, Ehto::Aina, app.nayttokirjasin[0]);
    f("<2.2.1>", Muoto::Base64, Ehto::Aina, app.nayttokirjasin[1]);
    f("<2.3.0>", Muoto::Luku, Ehto::Aina, app.nayttokirjasinkoko[0]);
    f("<2.3.1>", Muoto::Luku, Ehto::Aina, app.nayttokirjasinkoko[1]);
    f("<2.4.0>", Muoto::Totuus, Ehto::Aina, app.nayttokirjasinbold[0]);
    f("<2.4.1>", Muoto::Totuus, Ehto::Aina, app.nayttokirjasinbold[1]);
    f("<3.0.1>", Muoto::Base64, Ehto::Aina, app.htmlfonttilista);
    f("<3.1.1>", Muoto::Teksti, Ehto::Aina, app.htmltaustavari);
    f("<3.1.2>", Muoto::Teksti, Ehto::Aina, app.htmltekstivari);
    f("<3.1.3>", Muoto::Teksti, Ehto::EiTyhja, app.htmltaustaviikonpaiva);
    f("<3.1.4>", Muoto::Teksti, Ehto::EiTyhja, app.htmltaustaaikaotsikot);
    f("<3.1.5>", Muoto::Teksti, Ehto::EiTyhja, app.htmltaustaopptunnit);
    f("<3.1.6>", Muoto::Luku, Ehto::Aina, app.htmlkehys[0]);
    f("<3.1.7>", Muoto::Luku, Ehto::Aina, app.htmlkehys[1]);
    const char* const fontit[] = {"<3.2.0>", "<3.2.1>", "<3.2.2>"};
    for (int i = 0; i < 3; ++i)
        f(fontit[i], Muoto::Base64, Ehto::EiTyhja, app.htmlfonttikentta[i]);
    const char* const formaatit[] = {"<3.3.0>", "<3.3.1>", "<3.3.2>"};
    for (int i = 0; i < 3; ++i)
        f(formaatit[i], Muoto::Teksti, Ehto::EiTyhja, app.htmlformatkentta[i]);
    const char* const koot[] = {"<3.4.0>", "<3.4.1>", "<3.4.2>"};
    for (int i = 0; i < 3; ++i)
        f(koot[i], Muoto::Teksti, Ehto::EiTyhja, app.htmlfonttikokokentta[i]);
    const char* const konfliktit[] = {"<4.1.0>", "<4.1.1>", "<4.1.2>", "<4.1.3>"};
    for (int i = 0; i < 4; ++i)
        f(konfliktit[i], Muoto::Totuus, Ehto::Aina, app.konfliktisaatokruksit[i]);
    f("<5.1.0>", Muoto::Kansio, Ehto::EiTyhja, app.projektiKansio);
    f("<5.1.1>", Muoto::Kansio, Ehto::EiTyhja, app.htmlKansio);
}

// A value line must stay one line, or a text could forge entries of its own.
std::string ilmanRivinvaihtoja(const std::string& teksti)
{
    std::string tulos;
    tulos.reserve(teksti.size());
    for (char c : teksti)
        if (c != '\r' && c != '\n')
            tulos += c;
    return tulos;
}

// A text line that reads as a tag line would end its entry early and start
// another, and line breaks alone would be written as an empty line. Such a
// text goes out behind a backslash, its line breaks as "\r" and "\n"; a
// text that already looks like that form gets one backslash more.
bool onkoTagimuoto(std::string_view s)
{
    auto numero = [&](size_t i) { return s[i] >= '0' && s[i] <= '9'; };
    return s.size() == 7 && s[0] == '<' && numero(1) && s[2] == '.' && numero(3) && s[4] == '.' &&
           numero(5) && s[6] == '>';
}

// "r" or "n", then any number of "\r" and "\n": what follows the first
// backslash of written line breaks.
bool onkoRivinvaihtokoodi(std::string_view s)
{
    if (s.empty() || (s[0] != 'r' && s[0] != 'n'))
        return false;
    for (size_t i = 1; i < s.size(); i += 2)
        if (i + 1 >= s.size() || s[i] != '\\' || (s[i + 1] != 'r' && s[i + 1] != 'n'))
            return false;
    return true;
}

bool vainRivinvaihtoja(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("\r\n") == std::string::npos;
}

std::string tekstirivi(const std::string& teksti)
{
    if (vainRivinvaihtoja(teksti)) {
        std::string koodi;
        for (char c : teksti)
            koodi += c == '\r' ? "\\r" : "\\n";
        return koodi;
    }
    std::string rivi = ilmanRivinvaihtoja(teksti);
    const size_t kenoja = std::min(rivi.find_first_not_of('\\'), rivi.size());
    const std::string_view ydin = std::string_view(rivi).substr(kenoja);
    if (onkoTagimuoto(ydin) || (kenoja > 0 && onkoRivinvaihtokoodi(ydin)))
        rivi.insert(0, 1, '\\');
    return rivi;
}

std::string puraTekstirivi(const std::string& rivi)
{
    const size_t kenoja = std::min(rivi.find_first_not_of('\\'), rivi.size());
    const std::string_view ydin = std::string_view(rivi).substr(kenoja);
    if (kenoja == 1 && onkoRivinvaihtokoodi(ydin)) {
        std::string teksti;
        for (size_t i = 0; i < ydin.size(); i += 2)
            teksti += ydin[i] == 'r' ? '\r' : '\n';
        return teksti;
    }
    if (kenoja > 0 && (onkoTagimuoto(ydin) || onkoRivinvaihtokoodi(ydin)))
        return rivi.substr(1);
    return rivi;
}

std::string arvorivi(Muoto, bool arvo)
{
    return palautaTotuusarvo(arvo);
}

std::string arvorivi(Muoto, int32_t arvo)
{
    return std::to_string(arvo);
}

std::string arvorivi(Muoto muoto, const std::string& arvo)
{
    if (muoto == Muoto::Teksti)
        return tekstirivi(arvo);
    return KPSalaus::KPSkoodaaTeksti(arvo, true);
}

void sijoita(Muoto, const std::string& arvo, bool& kentta)
{
    kentta = palautaTotuusarvo(arvo);
}

void sijoita(Muoto, const std::string& arvo, int32_t& kentta)
{
    kentta = lueInt32(arvo);
}

void sijoita(Muoto muoto, const std::string& arvo, std::string& kentta)
{
    if (muoto == Muoto::Teksti) {
        kentta = puraTekstirivi(arvo);
        return;
    }
    std::string purettu;
    try {
        purettu = KPSalaus::KPSkoodaaTeksti(arvo, false);
    } catch (const std::exception&) {
        return; // damaged Base64: keep what the setting holds
    }
    if (muoto == Muoto::Base64) {
        kentta = purettu;
        return;
    }
    // A folder counts only while it still exists.
    std::error_code virhe;
    if (!purettu.empty() && std::filesystem::is_directory(purettu, virhe))
        kentta = purettu;
}

} // namespace

std::string palautaTotuusarvo(bool arvo)
{
    return arvo ? "1" : "0";
}

bool palautaTotuusarvo(const std::string& arvo)
{
    return arvo == "1";
}

bool palautaTotuusarvo(const char* arvo)
{
    return arvo != nullptr && palautaTotuusarvo(std::string(arvo));
}

void asetaPreffienOletukset(AppData& app)
{
    app.konfliktisaatokruksit = {true, true, true, true};
    app.optimoiRyhHyppytunnit = true;
    app.optimoiRyhPaivanPituudet = true;
    app.tutkiTilaVaraukset = true;
    app.tutkiOpeVaraukset = true;
    app.tutkiRyhmaVaraukset = true;
    app.vainPerakkaisTunnit = true;
    app.painota_aamua = true;
    app.lukkari_toinenrivi = true;
    app.lukkari_kolmasrivi = true;
    app.htmltekstivari = "000000";
    app.htmltaustavari = "FFFFFF";
    app.htmlkehys[0] = -1;
    app.htmlfonttilista = "Arial, Helvetica, sans-serif\rTimes New Roman, Times, serif\r"
                          "Courier New, Courier, monospace";
    app.nayttokirjasin = {"Helvetica", "Helvetica"};
    app.nayttokirjasinkoko = {12, 10};
    app.nayttokirjasinbold = {true, false};
    app.avaaPainikPaletti = 1;
}

std::string keraaPreffiTiedot(const AppData& app, const std::string& paikallinenPaivalista)
{
    std::string teksti = std::string(otsake) + '\r';
    kayPreffiRivit(app, [&](const char* tagi, Muoto muoto, Ehto ehto, const auto& kentta) {
        if constexpr (std::is_same_v<std::decay_t<decltype(kentta)>, std::string>) {
            if (ehto == Ehto::EiTyhja && kentta.empty())
                return;
            if (ehto == Ehto::PaivalistaEroaa && kentta == paikallinenPaivalista)
                return;
        }
        lisaaOsio(teksti, tagi, arvorivi(muoto, kentta));
    });
    teksti += loppurivi;
    teksti += '\r';
    return teksti;
}

std::string keraaPreffiTiedot(const AppData& app)
{
    return keraaPreffiTiedot(app, tk_kielet::Viikonpaivalista());
}

void sijoitaPreffiTiedot(const std::string& tiedosto, AppData& app,
                         const std::string& paikallinenPaivalista)
{
    bool paivatLuettu = false;
    kayPreffiRivit(app, [&](const char* tagi, Muoto muoto, Ehto ehto, auto& kentta) {
        // The opening tag line is enough: a missing closing line makes the
        // value run to the end of the text.
        if (const auto arvo = etsiOsio(tiedosto, tagi, 1)) {
            sijoita(muoto, *arvo, kentta);
            paivatLuettu = paivatLuettu || ehto == Ehto::PaivalistaEroaa;
        }
    });
    // A short list would leave days without a title. An empty one stays
    // empty: start-up puts the localized list in its place. A title is one
    // name, so line breaks go before the list is completed; a title of line
    // breaks alone would otherwise vanish at the next save.
    if (paivatLuettu) {
        const std::string lista = ilmanRivinvaihtoja(app.g_paivalista_taysi);
        app.g_paivalista_taysi =
            lista.empty() ? std::string() : kokoaPaivalista({}, lista, paikallinenPaivalista);
    }
}

void sijoitaPreffiTiedot(const std::string& tiedosto, AppData& app)
{
    sijoitaPreffiTiedot(tiedosto, app, tk_kielet::Viikonpaivalista());
}

void luepreffit(AppData& app, const std::string& polku)
{
    // A file that cannot be read counts as missing: the defaults stay.
    std::string teksti, virhe;
    if (lueKokoTiedosto(polku, teksti, virhe))
        sijoitaPreffiTiedot(teksti, app);
}

bool tallennaPreffit(const AppData& app, const std::string& polku,
                     const std::string& paikallinenPaivalista, std::string& virhe)
{
    if (kirjoitaAtomisesti(polku, keraaPreffiTiedot(app, paikallinenPaivalista), virhe))
        return true;
    virhe = polku + ": " + virhe;
    return false;
}

bool tallennaPreffit(const AppData& app, const std::string& polku, std::string& virhe)
{
    return tallennaPreffit(app, polku, tk_kielet::Viikonpaivalista(), virhe);
}

int32_t kaytettavaPalettiasento(int32_t avaaPainikPaletti)
{
    return avaaPainikPaletti >= 0 && avaaPainikPaletti <= 2 ? avaaPainikPaletti : 1;
}

int32_t kaytettavaRivi(int32_t indeksi, int32_t riveja)
{
    return indeksi >= 0 && indeksi < riveja ? indeksi : 0;
}

int32_t kaytettavaKirjasinkoko(int32_t koko, int32_t oletus)
{
    return koko >= 1 ? koko : oletus;
}
