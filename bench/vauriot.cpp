// tuntikaari-bench damage FILE...: makes damaged copies of project and
// timetable files (two lines swapped, a chunk repeated, whole Base64 groups
// taken out of a section, the file cut short, one bit flipped) and reads each
// as File > Open reads it. A timetable is read into the project of the same
// name beside it and mended as the File command mends it. Every copy ends in
// one of four ways: refused with a message, read as the whole file, read
// differently with a message (a question or a mend that counts), or read
// differently with no message at all, the one that must not happen. A copy
// whose only difference is inside free texts (a name, a description) is
// counted apart (texts), and so is one that keeps every record's id and
// every placement's number and links and differs only in other values (a
// count, a period, a teacher that exists): without a checksum neither can be
// told from an edit. silent counts the rest, damage that changed the
// structure: records or placements gained, lost, merged or renumbered. Every
// copy read without a word (texts, values or silent) is run through the
// whole-file check too, and counted in nowhere when it names a record it
// lacks. Prints the counts by kind of damage and the total; --show N prints
// the first N silent copies.
#include "komennot.h"

#include "model/levy.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "model/viitteet.h"
#include "support/eheystarkistus.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

namespace
{

enum Tulos { hylatty, sama, kerrottu, nimissa, arvoissa, hiljainen, tuloksia };

// Beside the results: copies read without a word that fail the whole-file check.
constexpr size_t olematon = tuloksia;
using Maarat = std::array<size_t, tuloksia + 1>;

struct Kopio {
    std::string laji, kuvaus, teksti;
};

std::vector<std::string> rivit(const std::string& teksti)
{
    std::vector<std::string> r;
    size_t alku = 0;
    for (size_t cr = teksti.find('\r'); cr != std::string::npos; cr = teksti.find('\r', alku)) {
        r.push_back(teksti.substr(alku, cr - alku));
        alku = cr + 1;
    }
    r.push_back(teksti.substr(alku));
    return r;
}

std::string yhdista(const std::vector<std::string>& r)
{
    std::string t;
    for (size_t i = 0; i < r.size(); ++i)
        t += (i > 0 ? "\r" : "") + r[i];
    return t;
}

void vaihdetutRivit(const std::string& teksti, std::vector<Kopio>& kopiot)
{
    const std::vector<std::string> r = rivit(teksti);
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j) {
            if (r[i] == r[j])
                continue;
            std::vector<std::string> v = r;
            std::swap(v[i], v[j]);
            kopiot.push_back({"swapped lines",
                              "lines " + std::to_string(i + 1) + " and " + std::to_string(j + 1),
                              yhdista(v)});
        }
}

void toistetutPalat(const std::string& teksti, std::mt19937& arpa, std::vector<Kopio>& kopiot)
{
    for (size_t koko : {1, 2, 3, 4, 8, 12, 16, 40, 64, 100, 256, 1000}) {
        if (koko >= teksti.size())
            continue;
        for (int i = 0; i < 24; ++i) {
            const size_t kohta = arpa() % (teksti.size() - koko);
            std::string t = teksti;
            t.insert(kohta + koko, teksti, kohta, koko);
            kopiot.push_back({"duplicated chunk",
                              std::to_string(koko) + " bytes at " + std::to_string(kohta), t});
        }
    }
}

// The Base64 contents: every line longer than 16 bytes that is no tag.
void poistetutRyhmat(const std::string& teksti, std::mt19937& arpa, std::vector<Kopio>& kopiot)
{
    size_t alku = 0;
    for (const std::string& rivi : rivit(teksti)) {
        const size_t ryhmia = rivi.size() / 4;
        if (rivi.size() > 16 && rivi[0] != '<') {
            for (size_t maara : {1, 2, 3, 5, 8, 13, 40}) {
                if (maara >= ryhmia)
                    continue;
                for (int i = 0; i < 12; ++i) {
                    const size_t kohta = alku + 4 * (arpa() % (ryhmia - maara));
                    std::string t = teksti;
                    t.erase(kohta, 4 * maara);
                    kopiot.push_back({"removed Base64 groups",
                                      std::to_string(maara) + " groups at " + std::to_string(kohta),
                                      t});
                }
            }
        }
        alku += rivi.size() + 1;
    }
}

void katkaistut(const std::string& teksti, std::mt19937& arpa, std::vector<Kopio>& kopiot)
{
    for (int i = 0; i < 40; ++i) {
        const size_t kohta = i < 8 ? teksti.size() - 1 - size_t(i) : arpa() % teksti.size();
        kopiot.push_back(
            {"truncation", "cut at " + std::to_string(kohta), teksti.substr(0, kohta)});
    }
}

void kaannetytBitit(const std::string& teksti, std::mt19937& arpa, std::vector<Kopio>& kopiot)
{
    for (int i = 0; i < 200; ++i) {
        const size_t kohta = arpa() % teksti.size();
        const int bitti = int(arpa() % 8);
        std::string t = teksti;
        t[kohta] = char(t[kohta] ^ (1 << bitti));
        kopiot.push_back(
            {"bit flip", "bit " + std::to_string(bitti) + " of byte " + std::to_string(kohta), t});
    }
}

bool samatTietueet(const AppData& a, const AppData& b)
{
    return a.opet == b.opet && a.ryh == b.ryh && a.tuntiajat == b.tuntiajat && a.tilat == b.tilat &&
           a.aineet == b.aineet && a.osut == b.osut && a.projektiID == b.projektiID;
}

bool samaKorjaus(const ViiteKorjaus& a, const ViiteKorjaus& b)
{
    return a.aineet == b.aineet && a.varatutAjat == b.varatutAjat &&
           a.aineettomat == b.aineettomat && a.ajattomat == b.ajattomat &&
           a.resurssit == b.resurssit && a.osumat == b.osumat;
}

// The records with every free text emptied: names, descriptions, the
// possible teachers and curriculum texts, weekday words and the project id.
AppData ilmanTeksteja(AppData app)
{
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTuntiaika, lajiTila})
        for (resurssi& r : *app.resurssitLajille(laji))
            r.nimi.clear(), r.apunimi.clear(), r.kuvaus.clear();
    for (opetusaine& a : app.aineet)
        a.nimi.clear(), a.apunimi.clear(), a.mahdollisetOpettajat.clear(), a.opsTieto.clear();
    for (osuma& o : app.osut)
        o.viikonpaiva.clear();
    app.projektiID.clear();
    return app;
}

// The shape of the records: the ids of each list in order, and each
// placement's number and links.
std::vector<int32_t> muoto(const AppData& app)
{
    std::vector<int32_t> m;
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTuntiaika, lajiTila}) {
        m.push_back(-1);
        for (const resurssi& r : *app.resurssitLajille(laji))
            m.push_back(r.idnro);
    }
    m.push_back(-1);
    for (const opetusaine& a : app.aineet)
        m.push_back(a.idnro);
    m.push_back(-1);
    for (const osuma& o : app.osut)
        m.insert(m.end(), {o.osumaID, o.yhteistunnitEdellinen, o.yhteistunnitSeuraava});
    return m;
}

// Reads a copy as File > Open Project File or File > Open Timetable does.
// kerrottiin: the reader asked something or reported a mend of the project
// or of the timetable's texts, or the mend's counts are not those of the
// whole file (a timetable may name records its project has lost).
bool lueKopio(const std::string& teksti, bool projekti, AppData& app, bool& kerrottiin,
              ViiteKorjaus& korjaus)
{
    if (projekti) {
        ProjektinKorjaus k;
        if (sijoitaTuodut(app, teksti, &k) != ProjektiLuku::ok)
            return false;
        kerrottiin = !k.tyhja();
        return true;
    }
    LukkarinKorjaus tekstit;
    const LukkariLuku luku = sijoitaLukkariTuodut(
        app, teksti,
        [&] {
            kerrottiin = true;
            return true;
        },
        &tekstit);
    if (luku == LukkariLuku::eiOsumaOsiota)
        return true; // nothing read and nothing said
    if (luku != LukkariLuku::korvattu)
        return false;
    const ViiteKorjaus k = korjaaViitteet(app);
    kerrottiin = kerrottiin || !tekstit.tyhja() || !samaKorjaus(k, korjaus);
    korjaus = k;
    return true;
}

struct Laskuri {
    std::map<std::string, Maarat> lajeittain;
    Maarat yhteensa{};
};

int tutkiTiedosto(const std::string& polku, Laskuri& laskuri, int& naytettavia)
{
    namespace fs = std::filesystem;
    const bool projekti = fs::path(polku).extension() == ".ljpr";
    std::string teksti, virhe;
    AppData pohja;
    if (!lueKokoTiedosto(polku, teksti, virhe)) {
        std::fprintf(stderr, "damage: %s\n", virhe.c_str());
        return 1;
    }
    if (!projekti) {
        const std::string projektinPolku = fs::path(polku).replace_extension(".ljpr").string();
        std::string projektinTeksti;
        if (!lueKokoTiedosto(projektinPolku, projektinTeksti, virhe) ||
            sijoitaTuodut(pohja, projektinTeksti) != ProjektiLuku::ok) {
            std::fprintf(stderr, "damage: %s: no project beside the timetable\n", polku.c_str());
            return 1;
        }
    }
    AppData kokonainen = pohja;
    bool kysyttiin = false;
    ViiteKorjaus korjaus;
    if (!lueKopio(teksti, projekti, kokonainen, kysyttiin, korjaus)) {
        std::fprintf(stderr, "damage: %s does not read\n", polku.c_str());
        return 1;
    }
    const AppData kokonainenIlman = ilmanTeksteja(kokonainen);
    std::mt19937 arpa(20261217);
    std::vector<Kopio> kopiot;
    vaihdetutRivit(teksti, kopiot);
    toistetutPalat(teksti, arpa, kopiot);
    poistetutRyhmat(teksti, arpa, kopiot);
    katkaistut(teksti, arpa, kopiot);
    kaannetytBitit(teksti, arpa, kopiot);
    Maarat tiedostolle{};
    for (const Kopio& k : kopiot) {
        AppData app = pohja;
        bool kerrottiin = false;
        ViiteKorjaus kopionKorjaus = korjaus;
        Tulos t = hylatty;
        if (lueKopio(k.teksti, projekti, app, kerrottiin, kopionKorjaus))
            t = samatTietueet(app, kokonainen)                       ? sama
                : kerrottiin != kysyttiin                            ? kerrottu
                : samatTietueet(ilmanTeksteja(app), kokonainenIlman) ? nimissa
                : muoto(app) == muoto(kokonainen)                    ? arvoissa
                                                                     : hiljainen;
        ++laskuri.lajeittain[k.laji][t];
        ++laskuri.yhteensa[t];
        ++tiedostolle[t];
        if ((t == nimissa || t == arvoissa || t == hiljainen) && !eheysvirheet(app, 1).empty()) {
            ++laskuri.lajeittain[k.laji][olematon];
            ++laskuri.yhteensa[olematon];
            ++tiedostolle[olematon];
        }
        if (t == hiljainen && naytettavia > 0) {
            --naytettavia;
            std::printf("  silent: %s, %s: %s\n", polku.c_str(), k.laji.c_str(), k.kuvaus.c_str());
        }
    }
    std::printf("%s: %zu copies, %zu silent, %zu more silent in texts, %zu in other values, "
                "%zu of these naming records they lack\n",
                polku.c_str(), kopiot.size(), tiedostolle[hiljainen], tiedostolle[nimissa],
                tiedostolle[arvoissa], tiedostolle[olematon]);
    return 0;
}

} // namespace

static BenchKomento rekisteroi(
    "damage", "[--show N] FILE.ljpr|FILE.ljlj...", [](const std::vector<std::string>& a) {
        std::vector<std::string> polut;
        int naytettavia = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            uint64_t n = 0;
            if (a[i] == "--show" && i + 1 < a.size() && lueKokonaisluku(a[i + 1], n))
                naytettavia = int(n), ++i;
            else
                polut.push_back(a[i]);
        }
        if (polut.empty()) {
            std::fprintf(stderr, "usage: tuntikaari-bench damage [--show N] FILE...\n");
            return 1;
        }
        Laskuri laskuri;
        for (const std::string& polku : polut)
            if (tutkiTiedosto(polku, laskuri, naytettavia) != 0)
                return 1;
        std::printf("%-22s %8s %8s %8s %8s %8s %8s %8s %8s\n", "damage", "copies", "refused",
                    "same", "told", "texts", "values", "silent", "nowhere");
        const auto rivi = [](const std::string& nimi, const Maarat& m) {
            size_t kaikki = 0;
            for (size_t i = 0; i < tuloksia; ++i)
                kaikki += m[i];
            std::printf("%-22s %8zu %8zu %8zu %8zu %8zu %8zu %8zu %8zu\n", nimi.c_str(), kaikki,
                        m[hylatty], m[sama], m[kerrottu], m[nimissa], m[arvoissa], m[hiljainen],
                        m[olematon]);
        };
        for (const auto& [nimi, m] : laskuri.lajeittain)
            rivi(nimi, m);
        rivi("all", laskuri.yhteensa);
        return 0;
    });
