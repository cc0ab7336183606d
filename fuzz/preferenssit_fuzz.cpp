// The preferences file: after one save the file must stay as it is, save
// after save, and every setting must read back as it was written.
#include "settings/preferenssit.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
// Stands in for the language's day names, in one comma-separated string. The same value goes to
// the reader, the writer and the empty-list rule in lue, so that all three agree on what the
// default week is.
const std::string paivat = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";

AppData oletukset()
{
    AppData app;
    asetaPreffienOletukset(app);
    return app;
}

// As at start-up: an absent or empty day list becomes the language's.
void lue(const std::string& teksti, AppData& app)
{
    sijoitaPreffiTiedot(teksti, app, paivat);
    if (app.g_paivalista_taysi.empty())
        app.g_paivalista_taysi = paivat;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string teksti(reinterpret_cast<const char*>(data), size);
    // Each round reads into a fresh AppData filled with the defaults, so a setting that the text
    // leaves out gets its default and not a value carried over from an earlier round.
    AppData luettu = oletukset();
    lue(teksti, luettu);
    // The input may be any bytes, so this first write is not compared with it. It only gives the
    // text that the later saves must keep.
    const std::string ensimmainen = keraaPreffiTiedot(luettu, paivat);

    AppData toinen = oletukset();
    lue(ensimmainen, toinen);
    const std::string toinenKirjoitus = keraaPreffiTiedot(toinen, paivat);
    TK_VAADI(toinenKirjoitus == ensimmainen);

    // By now the two written texts are equal, so kolmas and toinen start from the same defaults
    // and the same bytes, and each field below must agree.
    AppData kolmas = oletukset();
    lue(toinenKirjoitus, kolmas);
    TK_VAADI(kolmas.g_paivalista_taysi == toinen.g_paivalista_taysi);
    TK_VAADI(kolmas.sivuasetukset == toinen.sivuasetukset);
    TK_VAADI(kolmas.nayttokirjasin == toinen.nayttokirjasin);
    TK_VAADI(kolmas.nayttokirjasinkoko == toinen.nayttokirjasinkoko);
    TK_VAADI(kolmas.htmlfonttilista == toinen.htmlfonttilista);
    TK_VAADI(kolmas.htmltaustavari == toinen.htmltaustavari);
    TK_VAADI(kolmas.htmltekstivari == toinen.htmltekstivari);
    TK_VAADI(kolmas.htmltaustaviikonpaiva == toinen.htmltaustaviikonpaiva);
    TK_VAADI(kolmas.htmltaustaaikaotsikot == toinen.htmltaustaaikaotsikot);
    TK_VAADI(kolmas.htmltaustaopptunnit == toinen.htmltaustaopptunnit);
    TK_VAADI(kolmas.htmlkehys == toinen.htmlkehys);
    TK_VAADI(kolmas.htmlfonttikentta == toinen.htmlfonttikentta);
    TK_VAADI(kolmas.htmlformatkentta == toinen.htmlformatkentta);
    TK_VAADI(kolmas.htmlfonttikokokentta == toinen.htmlfonttikokokentta);
    TK_VAADI(kolmas.konfliktisaatokruksit == toinen.konfliktisaatokruksit);
    TK_VAADI(kolmas.avaaPainikPaletti == toinen.avaaPainikPaletti);
    TK_VAADI(kolmas.painota_aamua_tunti == toinen.painota_aamua_tunti);
    return 0;
}
