/*
 * Converts colours between hex text, red-green-blue numbers, slider positions 0 to 5 and the
 * comma-separated text of a drag, and filters the keys typed into small fields. No state is kept
 * between calls. A key filter works on a copy of the field's state and returns it with a flag:
 * true means the key is dealt with, false that the field still handles it.
 */
#include "html/htmlasetukset.h"

#include "model/globaalit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

namespace
{

const std::string verkkoNumerot = "0369CF"; // first digits of the six web-safe pairs
// The index is the slider position, and the pair's value is 51 times the index: "99" is at 3 and
// equals 153.
const std::array<const char*, 6> parit{"00", "33", "66", "99", "CC", "FF"};

int rajaa(long long arvo)
{
    return int(std::clamp<long long>(arvo, 0, 255));
}

char isoksi(char c)
{
    // The cast matters for letters outside ASCII: toupper is undefined for a negative char.
    return char(std::toupper(static_cast<unsigned char>(c)));
}

// Characters 1+2, 3+4 or 5+6 of a text (counted from 1); a pair cut by the
// end is its one character, a pair beyond it empty.
std::string pari(const std::string& teksti, size_t kanava)
{
    const size_t alku = kanava * 2;
    // substr throws when its start is past the end, hence the test first.
    return alku < teksti.size() ? teksti.substr(alku, 2) : std::string();
}

// Takes the selection out of the text; the insertion point goes to its start.
void poistaValinta(KenttaTila& t)
{
    const int n = int(t.teksti.size());
    // Both ends are held inside the text, so a selection reaching too far erases only what exists:
    // start 1 and length 5 in "FF" removes the second F.
    const int alku = std::clamp(t.alku, 0, n);
    const int loppu = std::clamp(t.alku + t.pituus, alku, n);
    t.teksti.erase(size_t(alku), size_t(loppu - alku));
    t.alku = alku;
    t.pituus = 0;
}

NappainTulos kasitelty(KenttaTila t)
{
    return {true, std::move(t)};
}

NappainTulos ohi(KenttaTila t)
{
    return {false, std::move(t)};
}

// A typed web-safe digit replaces the selection and goes in twice (one of the
// pairs 00, 33, ..., FF) while the text is shorter than maksimi; any other
// character changes nothing. The key is taken either way.
NappainTulos lisaaVerkkonumero(KenttaTila t, char merkki, size_t maksimi)
{
    const char iso = isoksi(merkki);
    // Checked before the selection is touched, so a refused character does not delete it.
    if (merkki == '\0' || verkkoNumerot.find(iso) == std::string::npos)
        return kasitelty(t);
    if (t.pituus > 0)
        poistaValinta(t);
    // With a maximum of 2, the digit 3 makes an empty field "33", and a further digit without a
    // selection adds nothing.
    if (t.teksti.size() < maksimi) {
        const int p = std::clamp(t.alku, 0, int(t.teksti.size()));
        t.teksti.insert(size_t(p), std::string(2, iso));
        t.alku = p + 2;
    }
    return kasitelty(t);
}

} // namespace

HtmlRgb variTekstista(const std::string& teksti)
{
    std::string isoin(teksti);
    std::transform(isoin.begin(), isoin.end(), isoin.begin(), isoksi);
    return {rajaa(hex2desi(pari(isoin, 0))), rajaa(hex2desi(pari(isoin, 1))),
            rajaa(hex2desi(pari(isoin, 2)))};
}

// Brings a colour text to bare capitals: " #ff99cc " becomes "FF99CC". Blanks alone give an empty
// text and true. On false the caller's text is unchanged. A text shorter than six digits is
// accepted here; varitekstinTila tells whether it is complete.
bool muotoileVariteksti(std::string& teksti)
{
    size_t alku = teksti.find_first_not_of(' ');
    size_t loppu = teksti.find_last_not_of(' ');
    if (alku == std::string::npos) {
        teksti.clear();
        return true;
    }
    if (teksti[alku] == '#')
        ++alku;
    // For a lone "#" the start has moved past the end, and the result is empty.
    std::string t = alku <= loppu ? teksti.substr(alku, loppu + 1 - alku) : std::string();
    if (t.size() > 6)
        return false;
    for (char& c : t) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        c = isoksi(c);
    }
    teksti = std::move(t);
    return true;
}

VarikentanTila varitekstinTila(const std::string& teksti)
{
    if (teksti.empty())
        return VarikentanTila::tyhja;
    std::string isoin(teksti);
    std::transform(isoin.begin(), isoin.end(), isoin.begin(), isoksi);
    // Looks at full pairs only, so a half-typed one is no error: "FF9" is kesken, while "12" is
    // vaaraPari at once.
    for (size_t i = 0; i + 1 < isoin.size() && i < 6; i += 2)
        if (pariLiukuun(isoin.substr(i, 2)) < 0)
            return VarikentanTila::vaaraPari;
    if (isoin.size() > 6)
        return VarikentanTila::vaaraPari; // a hand-edited preferences file
    return isoin.size() == 6 ? VarikentanTila::valmis : VarikentanTila::kesken;
}

std::string tyhjanVarinKorvaus(int rivi)
{
    if (rivi == 0)
        return "FFFFFF";
    if (rivi == 1)
        return "000000";
    return {};
}

// Reads what vetoTeksti writes, and tolerates other text. Missing parts stay 0: "300,12px" gives
// 255, 12 and 0.
HtmlRgb vetoVari(const std::string& teksti)
{
    std::array<long long, 3> arvot{};
    size_t alku = 0;
    for (size_t k = 0; k < 3 && alku <= teksti.size(); ++k) {
        size_t loppu = teksti.find(',', alku);
        if (loppu == std::string::npos)
            loppu = teksti.size();
        // Leading digits only, so "12px" reads 12 and a huge number stops at 255.
        long long arvo = 0;
        size_t i = alku;
        while (i < loppu && teksti[i] == ' ')
            ++i;
        for (; i < loppu && std::isdigit(static_cast<unsigned char>(teksti[i])); ++i)
            arvo = std::min<long long>(arvo * 10 + (teksti[i] - '0'), 1000);
        arvot[k] = arvo;
        alku = loppu + 1;
    }
    return {rajaa(arvot[0]), rajaa(arvot[1]), rajaa(arvot[2])};
}

std::string vetoTeksti(const HtmlRgb& vari)
{
    return std::to_string(vari.punainen) + "," + std::to_string(vari.vihrea) + "," +
           std::to_string(vari.sininen);
}

std::string liukuPari(int arvo)
{
    return parit[size_t(std::clamp(arvo, 0, 5))];
}

// Compares exactly, so "ff" gives -1; varitekstinTila puts its text in capitals first.
int pariLiukuun(const std::string& teksti)
{
    for (size_t k = 0; k < parit.size(); ++k)
        if (teksti == parit[k])
            return int(k);
    return -1;
}

HtmlRgb liukuVari(int punainen, int vihrea, int sininen)
{
    auto kanava = [](int v) { return 51 * std::clamp(v, 0, 5); };
    return {kanava(punainen), kanava(vihrea), kanava(sininen)};
}

NappainTulos suodataNumerokentta(const KenttaTila& tila, Erikoisnappain erikois, char merkki)
{
    KenttaTila t = tila;
    if (erikois != Erikoisnappain::ei)
        return ohi(t);
    if (merkki < '0' || merkki > '9')
        return kasitelty(t);
    if (t.pituus > 0)
        poistaValinta(t);
    // The digit itself is left for the field to insert; only the selection it replaces is removed
    // here.
    return ohi(t);
}

NappainTulos suodataLiukukentta(const KenttaTila& tila, Erikoisnappain erikois, char merkki)
{
    KenttaTila t = tila;
    switch (erikois) {
    case Erikoisnappain::askelpalautin:
    case Erikoisnappain::poisto:
        // Either key empties the whole field, because half a pair matches no slider position.
        return kasitelty({});
    case Erikoisnappain::sarkain:
    case Erikoisnappain::nuoli:
        return ohi(t);
    case Erikoisnappain::ei:
        break;
    }
    return lisaaVerkkonumero(t, merkki, 2);
}

int32_t luePaksuus(const std::string& teksti)
{
    long long arvo = 0;
    for (char c : teksti) {
        if (c < '0' || c > '9')
            break;
        // Stopping at INT32_MAX in each round keeps the product within long long and the result
        // within int32_t. Reading ends at the first non-digit: "12px" gives 12, and an empty text
        // 0.
        arvo = std::min<long long>(arvo * 10 + (c - '0'), INT32_MAX);
    }
    return int32_t(arvo);
}
