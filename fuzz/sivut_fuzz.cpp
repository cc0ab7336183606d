// The web-page writers fed hostile project texts. The character references
// must give pure ASCII that decodes back to the text (every byte outside
// valid UTF-8 as U+FFFD); the tables, the style sheet and every page of the
// current writer must be pure ASCII; both writers must write every page.
#include "html/lukkaritaulukko.h"
#include "html/merkit.h"
#include "html/sivusto.h"
#include "html/tyylitiedosto.h"
#include "html/vanhalukkari.h"
#include "html/vanhasivusto.h"
#include "model/tekstiapu.h"
#include "vaatimus.h"
#include "vihamielinen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace
{

bool onAscii(const std::string& s)
{
    // The loop variable must be unsigned: where char is signed, bytes from 0x80 up would be
    // negative and pass the test against 127. An empty string counts as ASCII.
    for (unsigned char c : s)
        if (c > 127)
            return false;
    return true;
}

// The text as a reader sees it: every valid UTF-8 character kept, every
// other byte U+FFFD. Valid means shortest form, no surrogate, at most
// U+10FFFF.
std::string korjattuUtf8(const std::string& s)
{
    std::string ulos;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // n stays 0 for a byte that cannot start a character, such as a lone continuation byte,
        // and kelpaa is then false. pienin is the smallest code point that needs n bytes: C0 80
        // gives c = 0, below 0x80, and is refused as too long a form.
        size_t n = 0;
        char32_t c = 0, pienin = 0;
        if (b < 0x80) {
            ulos += char(b);
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            n = 2, c = b & 0x1F, pienin = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3, c = b & 0x0F, pienin = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4, c = b & 0x07, pienin = 0x10000;
        }
        // The length test comes before the loop, so s[i + k] stays inside the string and a
        // sequence cut off by the end is refused.
        bool kelpaa = n > 0 && i + n <= s.size();
        for (size_t k = 1; kelpaa && k < n; ++k) {
            const auto j = static_cast<unsigned char>(s[i + k]);
            kelpaa = (j & 0xC0) == 0x80;
            // Each continuation byte adds six bits. For E2 82 AC, c goes from 0x2 to 0x82 to
            // 0x20AC.
            c = c << 6 | (j & 0x3F);
        }
        kelpaa = kelpaa && c >= pienin && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (kelpaa) {
            lisaaUtf8(ulos, c);
            i += n;
        } else {
            lisaaUtf8(ulos, 0xFFFD);
            // Only one byte is passed over, so the bytes after a bad start are judged on their
            // own: E2 82 followed by "a" gives U+FFFD twice and then "a".
            ++i;
        }
    }
    return ulos;
}

// Reads the references back: the four markup ones, the table's names and
// the decimal form. Empty optional-like flag when one is not understood.
bool puraViitteet(const std::string& s, std::string& ulos)
{
    static const std::map<std::string, char32_t> nimet = [] {
        std::map<std::string, char32_t> m{
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
        // emplace leaves an existing key alone, so the four markup references above win over a
        // table entry of the same name.
        for (const Merkkiviite& v : merkkitaulu())
            m.emplace(v.viite, v.merkki);
        return m;
    }();
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '&') {
            ulos += s[i++];
            continue;
        }
        // Every & must open a reference that ends in a semicolon. When the function returns false,
        // ulos holds only what was read before that point.
        const size_t loppu = s.find(';', i);
        if (loppu == std::string::npos)
            return false;
        const std::string viite = s.substr(i, loppu + 1 - i);
        i = loppu + 1;
        if (auto it = nimet.find(viite); it != nimet.end()) {
            lisaaUtf8(ulos, it->second);
            continue;
        }
        // The shortest numeric form is four characters, as in "&#9;". Eleven leave room for eight
        // digits, at most 99999999, so the sum below cannot overflow 32 bits.
        if (viite.size() < 4 || viite[1] != '#' || viite.size() > 11)
            return false;
        char32_t c = 0;
        for (size_t k = 2; k + 1 < viite.size(); ++k) {
            if (viite[k] < '0' || viite[k] > '9')
                return false;
            c = c * 10 + char32_t(viite[k] - '0');
        }
        // For "&#228;" c runs 2, 22, 228 and gives U+00E4. A numeric reference to an ASCII
        // character is refused: those must stand as themselves or use a known name.
        if (c < 128 || c > 0x10FFFF)
            return false;
        lisaaUtf8(ulos, c);
    }
    return true;
}

void tarkistaMerkit(const std::string& raaka)
{
    const std::string viitteet = koodaaErikoismerkeiksi(raaka);
    TK_VAADI(onAscii(viitteet));
    // A second pass must change nothing, so this function has to leave the & of its own references
    // alone.
    TK_VAADI(koodaaErikoismerkeiksi(viitteet) == viitteet);

    const std::string suojattu = suojaaMerkit(raaka);
    TK_VAADI(suojattu.find_first_of("<>\"") == std::string::npos);
    std::string takaisin;
    // Only readability is asked here, since the guarded text may still hold raw bytes outside
    // ASCII. The content is compared further down, on the fully encoded text.
    TK_VAADI(puraViitteet(suojattu, takaisin));

    const std::string html = koodaaHtmlTekstiksi(raaka);
    // Markup is guarded first and the other characters are converted after. In the reverse order
    // the & of each new reference would itself be escaped.
    TK_VAADI(html == koodaaErikoismerkeiksi(suojattu));
    TK_VAADI(onAscii(html));
    TK_VAADI(html.find_first_of("<>\"") == std::string::npos);
    std::string purettu;
    TK_VAADI(puraViitteet(html, purettu));
    TK_VAADI(purettu == korjattuUtf8(raaka));

    // The appending forms must keep what the string already holds and add the same bytes as the
    // returning forms.
    std::string jatko = "x";
    lisaaHtmlTekstina(jatko, raaka);
    TK_VAADI(jatko == "x" + html);
    jatko = "y";
    lisaaErikoismerkkeina(jatko, raaka);
    TK_VAADI(jatko == "y" + viitteet);
}

// A scratch folder of this process, in memory where the system has one,
// removed at exit.
struct Tyokansio {
    fs::path polku;
    Tyokansio()
    {
        const fs::path pohja =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer,
        // and malli holds the real path afterwards.
        std::string malli = (pohja / "tk-sivut-XXXXXX").string();
        if (!mkdtemp(malli.data()))
            std::abort();
        polku = malli;
    }
    ~Tyokansio()
    {
        // The error_code form reports a failed removal without throwing. An exception leaving a
        // destructor would end the process.
        std::error_code virhe;
        fs::remove_all(polku, virhe);
    }
};

const fs::path& tyokansio()
{
    // Made at the first call and then shared by later inputs, so each use must empty its own
    // subfolder first.
    static const Tyokansio kansio;
    return kansio.polku;
}

void tyhjenna(const fs::path& kansio)
{
    // Removing an absent folder is no error, so this also works the first time. It keeps an
    // index.html of an earlier input from satisfying the checks of this one.
    fs::remove_all(kansio);
    fs::create_directories(kansio);
}

std::string lue(const fs::path& polku)
{
    std::ifstream f(polku, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tarkistaMerkit(std::string(reinterpret_cast<const char*>(data), size));

    FuzzedDataProvider d(data, size);
    // Tighter than the defaults, because each record can become a page file in both writers. The
    // cap on periods stays at its default of 24.
    VihamielisetRajat rajat;
    rajat.resursseja = 5;
    rajat.aineita = 6;
    rajat.osumia = 40;
    AppData app;
    teeVihamielinenProjekti(d, app, rajat);
    teeVihamielisetOsumat(d, app, rajat);

    HtmlVientiAsetukset a;
    // Works on the same provider as the calls above and goes on where they stopped. Changing the
    // order or number of draws changes what a stored input means.
    VihamielinenLahde l(d);
    for (std::string* s :
         {&a.taustavari, &a.tekstivari, &a.taustaviikonpaiva, &a.taustaaikaotsikot,
          &a.taustaopptunnit, &a.otsifontti, &a.aikaotsifontti, &a.tuntifontti, &a.otsiformaatti,
          &a.aikaotsiformaatti, &a.tuntiformaatti, &a.otsikoko, &a.aikaotsikoko, &a.tuntikoko})
        *s = l.teksti(16);
    a.kehystapa = d.ConsumeIntegralInRange<int32_t>(-1, 2);
    a.kehysleveys = l.maara();
    a.teeOpettajat = d.ConsumeBool();
    a.teeRyhmat = d.ConsumeBool();
    a.teeTilat = d.ConsumeBool();
    a.teeAineet = d.ConsumeBool();
    a.teeCSS = d.ConsumeBool();
    const std::string paivays = l.teksti(16);

    TK_VAADI(onAscii(teeTyylitiedosto(a)));
    for (int32_t laji : {0, 1, 2, 3, 4, 9}) {
        // A braced list is evaluated left to right, so the two ids are drawn in a fixed order.
        for (int32_t id : {l.id(), l.id()}) {
            // Line ends inside project texts pass as they are: only the
            // characters outside ASCII are the writer's to convert.
            TK_VAADI(onAscii(palautaHTMLlukkari(app, laji, id)));
        }
    }
    for (const std::vector<resurssi>* lista : {&app.opet, &app.ryh, &app.tilat, &app.tuntiajat})
        palautaHTMLlukkariVanha(app, *lista, l.id(), a);

    const fs::path& kansio = tyokansio();
    const fs::path nyt = kansio / "nyt", vanha = kansio / "vanha";
    tyhjenna(nyt);
    const HtmlVientiTulos tulos = teeHTMLsarja(app, a, nyt.string(), paivays);
    TK_VAADI(tulos.virhe.empty());
    TK_VAADI(!tulos.keskeytetty);
    // With three teachers and two rooms chosen and the rest off, the count must be 5. Records that
    // share an id still count one page each, and index.html is not counted.
    const size_t sivuja = (a.teeOpettajat ? app.opet.size() : 0) +
                          (a.teeRyhmat ? app.ryh.size() : 0) + (a.teeTilat ? app.tilat.size() : 0) +
                          (a.teeAineet ? app.aineet.size() : 0);
    TK_VAADI(size_t(tulos.sivuja) == sivuja);
    TK_VAADI(fs::exists(nyt / "index.html"));
    for (const fs::directory_entry& e : fs::directory_iterator(nyt))
        TK_VAADI(onAscii(lue(e.path())));

    // A folder apart from nyt, so the index.html found below can only come from this writer.
    tyhjenna(vanha);
    const VanhaVientiTulos vanhaTulos = teeHTMLsarjaVanha(app, a, vanha.string(), paivays);
    TK_VAADI(vanhaTulos.virhe.empty());
    TK_VAADI(fs::exists(vanha / "index.html"));
    return 0;
}
