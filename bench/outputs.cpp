// tuntikaari-bench outputs PROJECT.ljpr TIMETABLE.ljlj FOLDER: writes into
// FOLDER everything a school's week gives out, so that two builds can be
// compared byte for byte with `diff -r`: both web writers' sites, the
// drawing of every timetable for the screen and for printing as text, the
// dragged lesson box over every cell, the reservation grid numbers, and the
// timetable each optimising tool leaves. Dates and footers are fixed and
// text widths come from a fixed rule, so a run depends on the files alone.
#include "komennot.h"

#include "display/lukkaripiirros.h"
#include "display/mallitunti.h"
#include "editors/varausruudukko.h"
#include "html/sivusto.h"
#include "html/vanhasivusto.h"
#include "model/appdata.h"
#include "model/tiedostot.h"
#include "tools/aamuun.h"
#include "tools/laadintapassit.h"
#include "tools/tiloitus.h"
#include "tools/valinnat.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

namespace
{

namespace fs = std::filesystem;

// Goes to both site writers and into the print footer; the real date would make runs on different
// days differ.
const char* const paivays = "1.1.2025";

// A width that depends on the bytes and the font alone.
double kiinteaLeveys(const std::string& teksti, Fontti fontti)
{
    // Five bytes in a font whose enum value is 1 measure 5 * (6 + 1) = 35. Renumbering Fontti
    // changes the widths, and with them the drawings to be compared.
    return double(teksti.size()) * (6.0 + double(static_cast<int>(fontti)));
}

// A file that can't be opened leaves the stream failed, so the result is false and the caller can
// carry on with the next file.
bool kirjoita(const fs::path& polku, const std::string& sisalto)
{
    std::ofstream f(polku, std::ios::binary);
    f << sisalto;
    return bool(f);
}

// One labelled line per item, so that a diff points at the part that changed. Items keep the order
// of their vectors, so a mere change of drawing order shows as a difference too.
std::string piirrosTekstina(const Piirros& p)
{
    std::ostringstream s;
    const RuudukonMitat& m = p.mitat;
    s << "mitat L=" << m.L << " h=" << m.h << " c=" << m.c << " o=" << m.o << " N=" << m.N
      << " S=" << m.S << " paivat=" << m.ekaPaiva << ".." << m.vikaPaiva << " X=" << m.X
      << " Y=" << m.Y << " leveys=" << m.leveys << " korkeus=" << m.korkeus << "\n";
    for (int32_t x : m.gridix)
        s << "gridix " << x << "\n";
    for (int32_t y : m.gridiy)
        s << "gridiy " << y << "\n";
    s << "koottu=" << p.koottu << " kenen=" << p.kenenlukkari << " koko=" << p.porukankoko
      << " tunteja=" << p.tunteja << "\n";
    for (int32_t id : p.paikkojenOsumaIDt)
        s << "osumaID " << id << "\n";
    for (const PiirtoLaatikko& l : p.laatikot)
        s << "laatikko " << l.x << " " << l.y << " " << l.leveys << " " << l.korkeus << "\n";
    // The text comes last on its line because it may hold spaces itself.
    for (const PiirtoTeksti& t : p.tekstit)
        s << "teksti " << t.x << " " << t.y << " " << static_cast<int>(t.fontti) << " " << t.teksti
          << "\n";
    return s.str();
}

// The dragged lesson box over the middle and the corners of every cell.
std::string mallitTekstina(const AppData& app, int32_t laji, int32_t id, const Piirros& p)
{
    std::ostringstream s;
    // The box asks for widths by text alone, so the font is bound here to the ordinary text font.
    auto leveys = [](const std::string& t) { return kiinteaLeveys(t, Fontti::teksti); };
    const std::vector<int32_t>& xs = p.mitat.gridix;
    const std::vector<int32_t>& ys = p.mitat.gridiy;
    // Grid lines bound the cells, so 6 lines make 5 columns. Adding 1 to the index, instead of
    // taking 1 from the size, keeps an empty grid from wrapping round to a huge count.
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j)
            for (int32_t dy : {3, 15, 28})
                for (int32_t dx : {-45, 0, 45}) {
                    const int32_t x = (xs[i] + xs[i + 1]) / 2 + dx, y = ys[j] + dy;
                    // Written even when no rows follow, so that a point without a box is visible
                    // in the comparison.
                    s << "piste " << x << " " << y << "\n";
                    for (const MalliRivi& r : malliTunninRivit(app, laji, id, x, y, 0, leveys))
                        s << "  " << r.x << " " << r.y << " " << r.teksti << "\n";
                }
    return s.str();
}

// nimi is the stem of the timetable's file names and its label in siirrot.txt.
struct Lukkari {
    int32_t laji;
    int32_t id;
    std::string nimi;
};

// Names are built from kind and id, not from the record's own name, so they need no cleaning for
// the file system. The order matters as well: kirjoitaSiirrot sweeps one shared copy in this
// order.
std::vector<Lukkari> kaikkiLukkarit(const AppData& app)
{
    std::vector<Lukkari> l;
    for (const resurssi& r : app.opet)
        l.push_back({lajiOpettaja, r.idnro, "opettaja-" + std::to_string(r.idnro)});
    for (const resurssi& r : app.ryh)
        l.push_back({lajiRyhma, r.idnro, "ryhma-" + std::to_string(r.idnro)});
    for (const resurssi& r : app.tilat)
        l.push_back({lajiTila, r.idnro, "tila-" + std::to_string(r.idnro)});
    for (const opetusaine& a : app.aineet)
        l.push_back({lajiAine, a.idnro, "aine-" + std::to_string(a.idnro)});
    return l;
}

bool kirjoitaPiirrokset(const AppData& app, const fs::path& kansio)
{
    fs::create_directories(kansio);
    // Each pair is second row, third row. The combination of a second row without a third is not
    // drawn.
    const std::array<std::pair<bool, bool>, 3> rivit{{{true, true}, {false, false}, {false, true}}};
    bool ok = true;
    for (const Lukkari& l : kaikkiLukkarit(app)) {
        std::string naytto, tuloste;
        for (const auto& [toinen, kolmas] : rivit) {
            PiirtoAsetukset a;
            a.toinenrivi = toinen;
            a.kolmasrivi = kolmas;
            naytto += piirrosTekstina(teeLukkariPiirros(app, l.laji, l.id, a, kiinteaLeveys));
            // The same settings object serves the screen and then the print drawing, so the screen
            // one has to be made first. It is built anew for each pair, which keeps the print flag
            // from carrying over.
            a.tulostus = true;
            a.alaviite = std::string("Printed in ") + paivays;
            tuloste += piirrosTekstina(teeLukkariPiirros(app, l.laji, l.id, a, kiinteaLeveys));
        }
        // The write stands before && ok, so a failed file does not keep the later ones from being
        // written. The same order is used wherever ok is gathered.
        ok = kirjoita(kansio / (l.nimi + "-naytto.txt"), naytto) && ok;
        ok = kirjoita(kansio / (l.nimi + "-tuloste.txt"), tuloste) && ok;
        // Drawn with default settings; its grid lines give mallitTekstina the cells to go over.
        const Piirros p = teeLukkariPiirros(app, l.laji, l.id, {}, kiinteaLeveys);
        ok = kirjoita(kansio / (l.nimi + "-malli.txt"), mallitTekstina(app, l.laji, l.id, p)) && ok;
    }
    return ok;
}

std::string varausRuudukkoTekstina(const AppData& app)
{
    std::ostringstream s;
    const VarausRuudukko g = laskeVarausRuudukko(app);
    for (const std::string& p : g.paivat)
        s << "paiva " << p << "\n";
    for (const std::string& a : g.ajat)
        s << "aika " << a << "\n";
    for (int32_t r = 0; r < g.rivit(); ++r) {
        // Rows count from 0 but day columns from 1.
        for (int32_t c = 1; c <= viikonpaivia; ++c)
            s << " " << g.jakso(r, c);
        s << "\n";
    }
    return s.str();
}

std::string valinnatTekstina(const AppData& app)
{
    std::ostringstream s;
    for (const Opetuspaiva& p : opetuspaivat(app))
        s << "paiva " << p.paiva << " " << p.nimi << "\n";
    return s.str();
}

using Tyokalu = std::function<void(AppData&)>;

// The builder's passes, each saved whole.
std::vector<std::pair<std::string, Tyokalu>> passit(const AppData& app)
{
    // The names become file names. app is used here only to pick the class and the days; each pass
    // works on the copy it is handed later.
    std::vector<std::pair<std::string, Tyokalu>> t;
    t.emplace_back("hyppytunnit", [](AppData& a) { poistaHyppytunnit(a); });
    t.emplace_back("hyppytunnit-aamuun", [](AppData& a) { poistaHyppytunnitAamuun(a); });
    // alku is captured by value because the pass runs long after this loop has ended.
    for (int32_t alku : {0, 1, 2})
        t.emplace_back("aamuun-" + std::to_string(alku),
                       [alku](AppData& a) { optimoiAamuun(a, alku); });
    const std::vector<Opetuspaiva> paivat = opetuspaivat(app);
    // front and back need a non-empty vector, so a project without classes or teaching days simply
    // gets no tiivista files.
    if (!app.ryh.empty() && !paivat.empty()) {
        const int32_t ryhma = app.ryh.front().idnro;
        // With a single teaching day both values are the same, and the pass is listed twice under
        // one file name.
        for (const int32_t paiva : {paivat.front().paiva, paivat.back().paiva})
            t.emplace_back("tiivista-" + std::to_string(paiva),
                           [=](AppData& a) { tiivistaRyhmanPaiva(a, ryhma, paiva, 1); });
    }
    return t;
}

// What a tool changed in the placements, one line per placement.
std::string muutokset(const AppData& ennen, const AppData& jalkeen)
{
    std::ostringstream s;
    // Placements are matched by index, which holds as long as a tool changes them in place without
    // reordering them. The number printed is that index, not the osumaID.
    for (size_t i = 0; i < ennen.osut.size() && i < jalkeen.osut.size(); ++i) {
        const osuma& a = ennen.osut[i];
        const osuma& b = jalkeen.osut[i];
        if (a.aikatauluID != b.aikatauluID || a.paikanID != b.paikanID ||
            a.manualSiirto != b.manualSiirto)
            s << "  " << i << " aika " << a.aikatauluID << "->" << b.aikatauluID << " tila "
              << a.paikanID << "->" << b.paikanID << " kasin " << b.manualSiirto << "\n";
    }
    return s.str();
}

// The sweeps to the morning and the room bookings of every timetable, each
// on a fresh copy, as the placements they change; the sweeps also one after
// another on one copy, saved whole, as a planner goes through the displays.
bool kirjoitaSiirrot(const AppData& app, const fs::path& kansio)
{
    std::ostringstream s;
    // Gathers the sweeps of all timetables, each starting from what the previous one left, unlike
    // the fresh copies below.
    AppData kaikki = app;
    const std::vector<Opetuspaiva> paivat = opetuspaivat(app);
    const int32_t eka = paivat.empty() ? 0 : paivat.front().paiva;
    // With fewer than three teaching days this falls back to 0 rather than reading past the end.
    const int32_t kolmas = paivat.size() < 3 ? 0 : paivat[2].paiva;
    for (const Lukkari& l : kaikkiLukkarit(app)) {
        for (int32_t paiva : {-1, eka, kolmas}) {
            AppData kopio = app;
            const AamuunTulos t = siirraAamuun(kopio, l.laji, l.id, paiva);
            s << "siirra " << l.nimi << " " << paiva << " siirretyt=" << t.siirretyt
              << " esteet=" << t.esteet << "\n"
              << muutokset(app, kopio);
        }
        // Stands before the continue, so that rooms and courses sweep the shared copy too.
        siirraAamuun(kaikki, l.laji, l.id, -1);
        // Bookings are tried for teachers and classes only, and need at least one room, as the
        // first one is taken below.
        if (app.tilat.empty() || (l.laji != lajiOpettaja && l.laji != lajiRyhma))
            continue;
        for (const int32_t paiva : {0, eka}) {
            AppData kopio = app;
            TilaVaraus v;
            v.laji = l.laji;
            v.id = l.id;
            v.tilaID = app.tilat.front().idnro;
            v.ohitaKonfliktit = true;
            v.paiva = paiva;
            // The operands of << are evaluated from left to right since C++17, so the booking has
            // changed kopio before muutokset compares it. Splitting or reordering this chain must
            // keep that order.
            s << "tiloita " << l.nimi << " " << paiva << " " << asetaTilatieto(kopio, v) << "\n"
              << muutokset(app, kopio);
        }
    }
    std::string virhe;
    return kirjoita(kansio / "siirrot.txt", s.str()) &&
           tallennaLukkariTiedostoon((kansio / "siirra-kaikki.ljlj").string(), kaikki, virhe);
}

bool kirjoitaTyokalut(const AppData& app, const fs::path& kansio)
{
    fs::create_directories(kansio);
    bool ok = true;
    std::string virhe;
    for (const auto& [nimi, passi] : passit(app)) {
        AppData kopio = app;
        passi(kopio);
        ok = tallennaLukkariTiedostoon((kansio / (nimi + ".ljlj")).string(), kopio, virhe) && ok;
    }
    if (!virhe.empty())
        std::fprintf(stderr, "outputs: %s\n", virhe.c_str());
    // The sweeps run even if a pass could not be saved. They write into the folder created at the
    // top of this method.
    return kirjoitaSiirrot(app, kansio) && ok;
}

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench outputs PROJECT.ljpr TIMETABLE.ljlj FOLDER\n");
    return 1;
}

} // namespace

static BenchKomento rekisteroi(
    "outputs", "PROJECT.ljpr TIMETABLE.ljlj FOLDER", [](const std::vector<std::string>& a) {
        if (a.size() != 3)
            return kaytto();
        AppData app;
        std::string virhe;
        // Both files go into the same app, the project first, since the placements refer to its
        // records by id. If the project fails, the timetable is not tried.
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "outputs: %s\n", virhe.c_str());
            return 1;
        }
        // These settings are put in place before any writer runs, so all of them see the same day
        // names, rows and checks.
        app.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
        app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
        const fs::path juuri(a[2]);
        std::error_code ec;
        // Creates the root folder on the way, which the text files written straight into it need.
        fs::create_directories(juuri / "sivusto", ec);
        fs::create_directories(juuri / "vanhasivusto", ec);
        HtmlVientiAsetukset asetukset;
        asetukset.kehystapa = 0;
        asetukset.kehysleveys = 1;
        const HtmlVientiTulos uusi =
            teeHTMLsarja(app, asetukset, (juuri / "sivusto").string(), paivays);
        const VanhaVientiTulos vanha =
            teeHTMLsarjaVanha(app, asetukset, (juuri / "vanhasivusto").string(), paivays);
        // Each stage is called before ok is looked at, so one failure still leaves the other
        // outputs to compare; the exit code then is 1.
        bool ok = uusi.virhe.empty() && vanha.virhe.empty();
        ok = kirjoitaPiirrokset(app, juuri / "piirrokset") && ok;
        ok = kirjoita(juuri / "varausruudukko.txt", varausRuudukkoTekstina(app)) && ok;
        ok = kirjoita(juuri / "valinnat.txt", valinnatTekstina(app)) && ok;
        ok = kirjoitaTyokalut(app, juuri / "tyokalut") && ok;
        std::printf("outputs: %s\n", ok ? "written" : "some could not be written");
        return ok ? 0 : 1;
    });
