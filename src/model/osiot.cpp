/*
 * Writes and finds tagged sections and judges how whole a text is. The finders and tutkiOsiot
 * search for CR tag CR, so a tag counts only when it fills a line. tutkiOsiot counts those
 * separators per tag to tell a text cut at its end from one damaged inside. jaaOsioihin instead
 * walks the text line by line and so also notices stray lines and unknown tags, which the search
 * passes over. onEhjaTietue works a level lower, on one decoded record line, checking each column
 * by its letter.
 */
#include "model/osiot.h"

#include "model/luvut.h"

#include <algorithm>

void lisaaOsio(std::string& teksti, const std::string& tagi, const std::string& sisalto)
{
    // The readers need a CR before the opening tag too, and it is not written here: teksti must
    // already end with one.
    teksti += tagi;
    teksti += '\r';
    teksti += sisalto;
    teksti += '\r';
    teksti += tagi;
    teksti += '\r';
}

std::optional<std::string> etsiOsio(const std::string& teksti, const std::string& tagi, int kynnys)
{
    const std::string erotin = "\r" + tagi + "\r";
    // Fields = non-overlapping occurrences + 1; counting stops once above kynnys.
    int kentat = 1;
    size_t eka = std::string::npos, toka = std::string::npos;
    for (size_t kohta = teksti.find(erotin); kohta != std::string::npos && kentat <= kynnys;
         kohta = teksti.find(erotin, kohta + erotin.size())) {
        if (kentat == 1)
            eka = kohta;
        else if (kentat == 2)
            toka = kohta;
        ++kentat;
    }
    // With kynnys 2 an opening tag alone gives kentat 2 and so no section; with kynnys 1 it is
    // enough.
    if (kentat <= kynnys || eka == std::string::npos)
        return std::nullopt;
    const size_t alku = eka + erotin.size();
    if (toka == std::string::npos) {
        // With kynnys 1 the second occurrence was not searched; look for it now.
        toka = teksti.find(erotin, alku);
    }
    if (toka == std::string::npos)
        return teksti.substr(alku);
    return teksti.substr(alku, toka - alku);
}

std::optional<std::string_view> osionSisalto(std::string_view teksti, const std::string& tagi)
{
    const std::string erotin = "\r" + tagi + "\r";
    const size_t eka = teksti.find(erotin);
    if (eka == std::string_view::npos)
        return std::nullopt;
    const size_t alku = eka + erotin.size();
    const size_t toka = teksti.find(erotin, alku);
    if (toka == std::string_view::npos)
        return std::nullopt;
    return teksti.substr(alku, toka - alku);
}

bool osioKesken(const std::string& teksti, const std::string& tagi)
{
    const std::string erotin = "\r" + tagi + "\r";
    const size_t eka = teksti.find(erotin);
    return eka != std::string::npos &&
           teksti.find(erotin, eka + erotin.size()) == std::string::npos;
}

namespace
{

struct Esiintyma {
    size_t kohta;
    size_t tagi;
};

// The first three places of each tag's separator, as the readers find them.
std::vector<Esiintyma> etsiEsiintymat(const std::string& teksti,
                                      const std::vector<std::string>& tagit,
                                      std::vector<int>& maarat)
{
    std::vector<Esiintyma> kaikki;
    maarat.assign(tagit.size(), 0);
    for (size_t t = 0; t < tagit.size(); ++t) {
        const std::string erotin = "\r" + tagit[t] + "\r";
        for (size_t kohta = teksti.find(erotin); kohta != std::string::npos && maarat[t] < 3;
             kohta = teksti.find(erotin, kohta + erotin.size())) {
            kaikki.push_back({kohta, t});
            ++maarat[t];
        }
    }
    // The list was filled tag by tag; tutkiOsiot needs file order, as it takes the last entry for
    // the last tag line of the text.
    std::sort(kaikki.begin(), kaikki.end(),
              [](const Esiintyma& a, const Esiintyma& b) { return a.kohta < b.kohta; });
    return kaikki;
}

// An opening tag line follows an empty line or the header line; a tag line
// after a content line is a closing one.
bool avaaOsion(const std::string& teksti, size_t kohta)
{
    // kohta is the CR before the tag. In "ljprfile 1.0 CR CR tag CR" it is 13, and the CR at 12
    // shows the empty line. The test for 0 comes first because kohta - 1 would wrap.
    return kohta == 0 || teksti[kohta - 1] == '\r' ||
           teksti.rfind('\r', kohta - 1) == std::string::npos;
}

// After the opening separator of the last section: its content, and at most
// a CR and the start of its closing tag line.
bool loppuuOsioon(const std::string& teksti, size_t alku, const std::string& tagi)
{
    const size_t cr = teksti.find('\r', alku);
    if (cr == std::string::npos)
        return true;
    const std::string_view loppu = std::string_view(teksti).substr(cr + 1);
    const std::string sulkeva = tagi + "\r";
    return loppu.size() < sulkeva.size() && sulkeva.starts_with(loppu);
}

// Between sections: nothing, or the empty line and part of the next one's
// opening tag line.
bool seuraavanAlku(std::string_view loppu, const std::vector<std::string>& tagit)
{
    return std::any_of(tagit.begin(), tagit.end(), [&](const std::string& tagi) {
        const std::string avaava = "\r" + tagi + "\r";
        // An empty loppu is a prefix too, so a text that stops right after a closing tag line
        // counts as cut between sections.
        return loppu.size() < avaava.size() && avaava.starts_with(loppu);
    });
}

bool onLuku(std::string_view kentta)
{
    // Writing the number back and comparing refuses "007", "-0", "+5" and "5x", and also
    // "2147483648", which lueInt32 clamps to 2147483647.
    return !kentta.empty() && std::to_string(lueInt32(kentta)) == kentta;
}

// The writers' form of a Double, the non-finite ones included.
bool onDesimaali(std::string_view k)
{
    if (k == "inf" || k == "-inf" || k == "nan" || k == "-nan")
        return true;
    size_t i = k.starts_with('-') ? 1 : 0;
    // Moves i past a run of digits and tells whether there was one. Each part of the number needs
    // its own run, so "1.", ".5" and "1e" fail while "1e+20" passes.
    const auto numerot = [&] {
        const size_t alku = i;
        while (i < k.size() && k[i] >= '0' && k[i] <= '9')
            ++i;
        return i > alku;
    };
    if (!numerot())
        return false;
    if (i < k.size() && k[i] == '.' && (++i, !numerot()))
        return false;
    if (i < k.size() && (k[i] == 'e' || k[i] == 'E')) {
        ++i;
        if (i < k.size() && (k[i] == '-' || k[i] == '+'))
            ++i;
        if (!numerot())
            return false;
    }
    return i == k.size();
}

bool onLista(std::string_view k, char erotin)
{
    // Only a wholly empty column may lack numbers: "5;;7" and "5;" both fail, because their empty
    // field is not a number.
    for (size_t alku = 0; !k.empty();) {
        const size_t loppu = k.find(erotin, alku);
        if (!onLuku(k.substr(alku, loppu - alku)))
            return false;
        if (loppu == std::string_view::npos)
            return true;
        alku = loppu + 1;
    }
    return true;
}

bool onSarake(std::string_view kentta, char laji)
{
    switch (laji) {
    case 'i':
        return onLuku(kentta);
    case 'd':
        return onDesimaali(kentta);
    case ';':
    case '|':
        return onLista(kentta, laji);
    default:
        return true;
    }
}

} // namespace

OsioRakenne tutkiOsiot(const std::string& teksti, const std::vector<std::string>& tagit)
{
    std::vector<int> maarat;
    const std::vector<Esiintyma> kaikki = etsiEsiintymat(teksti, tagit, maarat);
    if (kaikki.empty())
        return OsioRakenne::ehja;
    // A tag seen exactly once was opened and not closed, or lost its other tag line.
    const auto avoimia = std::count(maarat.begin(), maarat.end(), 1);
    const Esiintyma& viimeinen = kaikki.back();
    const std::string& tagi = tagit[viimeinen.tagi];
    const size_t loppu = viimeinen.kohta + tagi.size() + 2;
    // tagit[0] is the section that ends every file, so with it present and nothing open the text
    // is whole.
    if (avoimia == 0 && maarat[0] != 0)
        return OsioRakenne::ehja;
    if (avoimia == 0)
        return seuraavanAlku(std::string_view(teksti).substr(loppu), tagit)
                   ? OsioRakenne::katkennut
                   : OsioRakenne::vioittunut;
    // All four must hold for a plain cut: one open tag, its line the last one found, standing
    // where an opening line stands, and only a partial ending after it. A closing line whose
    // opening one was changed also counts once, but follows its content and so falls through to
    // vioittunut.
    if (avoimia == 1 && maarat[viimeinen.tagi] == 1 && avaaOsion(teksti, viimeinen.kohta) &&
        loppuuOsioon(teksti, loppu, tagi))
        return OsioRakenne::katkennut;
    return OsioRakenne::vioittunut;
}

bool OsioJako::sisaltaa(const std::string& tagi) const
{
    return std::find(tagit.begin(), tagit.end(), tagi) != tagit.end();
}

OsioJako jaaOsioihin(std::string_view teksti, const std::vector<std::string>& tunnetut)
{
    OsioJako jako;
    // The line that starts at alku, moving alku past its CR; nothing when no
    // CR ends it.
    const auto rivi = [&](size_t& alku) -> std::optional<std::string_view> {
        const size_t cr = teksti.find('\r', alku);
        if (cr == std::string_view::npos)
            return std::nullopt;
        const std::string_view r = teksti.substr(alku, cr - alku);
        alku = cr + 1;
        return r;
    };
    size_t alku = 0;
    if (!rivi(alku))
        return jako; // the header alone
    while (alku < teksti.size()) {
        // Blank space after the last line (an editor's final newline) is
        // nothing; any other text there still is.
        if (teksti.find_first_not_of(" \t\r\n", alku) == std::string_view::npos)
            break;
        const std::optional<std::string_view> tagi = rivi(alku);
        if (tagi && tagi->empty())
            continue;
        const bool tunnettu =
            tagi && std::find(tunnetut.begin(), tunnetut.end(), *tagi) != tunnetut.end();
        // The content line is taken unread, so an empty one belongs to its section and is not
        // skipped as a line between sections.
        const bool sisalto = tunnettu && rivi(alku).has_value();
        const std::optional<std::string_view> sulkeva = sisalto ? rivi(alku) : std::nullopt;
        // sulkeva has a value only when tagi has one, so testing it first keeps *tagi from being
        // read without a value. A text that ends before the closing line's CR also stops here.
        if (!sulkeva || *sulkeva != *tagi || jako.sisaltaa(std::string(*tagi))) {
            jako.ehja = false;
            break;
        }
        jako.tagit.emplace_back(*tagi);
    }
    return jako;
}

bool onVieraitaTavuja(std::string_view teksti)
{
    return std::any_of(teksti.begin(), teksti.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 128 up would be negative and pass for control
        // bytes without the cast.
        const auto u = static_cast<unsigned char>(c);
        return (u < 32 && u != '\r' && u != '\n' && u != '\t') || u == 127;
    });
}

bool onEhjaTietue(std::string_view rivi, std::string_view sarakkeet)
{
    size_t alku = 0;
    for (size_t i = 0; i < sarakkeet.size(); ++i) {
        const size_t loppu = rivi.find('\t', alku);
        const bool viimeinen = i + 1 == sarakkeet.size();
        // A TAB must follow every column but the last. For "ti", "abc TAB 4" passes, "abc" lacks a
        // column and "abc TAB 4 TAB" has one too many.
        if ((loppu == std::string_view::npos) != viimeinen)
            return false;
        if (!onSarake(rivi.substr(alku, loppu - alku), sarakkeet[i]))
            return false;
        alku = loppu + 1;
    }
    return true;
}
