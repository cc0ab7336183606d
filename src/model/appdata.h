// The project and every setting held for the whole run. The windows read the
// one instance through App(); logic functions take an AppData& of their own so
// tests can build small projects.
#pragma once

#include "model/records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct AppData {
    std::vector<resurssi> opet;      // teachers, kind 0
    std::vector<resurssi> ryh;       // classes, kind 1
    std::vector<resurssi> tuntiajat; // periods of the week, kind 2
    std::vector<opetusaine> aineet;  // courses, kind 4
    std::vector<resurssi> tilat;     // classrooms, kind 3
    std::string tiedostonimi;        // the project file; empty while it has none
    bool tietojamuutettuPR = false;
    std::string nauttonimi;  // the project file's name as shown
    std::vector<osuma> osut; // the timetable; osumaID == position
    bool optimoiRyhHyppytunnit = false;
    bool optimoiRyhPaivanPituudet = false;
    bool tutkiTilaVaraukset = false;
    bool tutkiOpeVaraukset = false;
    bool vainPerakkaisTunnit = false;
    std::string sivuasetukset; // printer page setup
    std::string projektiID;
    // The period ids the project file gave, by place, where they were not
    // the places: the reader numbered the periods by place, a timetable read
    // after it follows them, and both files are written with them, so each
    // keeps the numbering it came with whichever is saved. A period the
    // week gained, or one whose id was below 1, has one above the others.
    // Empty when every id was its place.
    std::vector<int32_t> luetutJaksoIdt;
    bool painota_aamua = false;
    int32_t painota_aamua_tunti = 0;
    std::string g_paivalista_taysi; // seven weekday names, comma-separated
    bool preferenssejaOnMuutettu = false;
    bool tietojamuutettuLJ = false;
    int32_t avaaPainikPaletti = 0;
    std::array<std::array<int32_t, 2>, 8> ikkunoidenpaikat{}; // top, left per window kind
    bool lukkari_toinenrivi = false;
    bool lukkari_kolmasrivi = false;
    std::string htmltekstivari;
    std::string htmltaustavari;
    std::string htmltaustaviikonpaiva;
    std::string htmltaustaaikaotsikot;
    std::string htmltaustaopptunnit;
    std::array<int32_t, 2> htmlkehys{};
    std::string htmlfonttilista;
    std::array<std::string, 2> nayttokirjasin;
    std::array<int32_t, 2> nayttokirjasinkoko{};
    std::array<std::string, 3> htmlfonttikentta;
    std::array<std::string, 3> htmlformatkentta;
    std::array<std::string, 3> htmlfonttikokokentta;
    std::array<bool, 2> nayttokirjasinbold{};
    bool lasketerveysluvutOnJonossa = false;
    std::string tiedostolukkarinimi; // the timetable file; empty while it has none
    bool tutkiRyhmaVaraukset = false;
    std::array<bool, 4> konfliktisaatokruksit{};
    bool laadintaOnMenossa = false;
    bool htmltekoikkunaOnAuki = false;
    std::array<int32_t, 7> resurssijakajat{};
    int32_t ainejakaja = 0;
    std::array<std::array<int32_t, 2>, 2> ikkunoidenkoot{}; // width, height of the two editors
    std::string htmlKansio;                                 // folder path; empty for none
    std::string projektiKansio;                             // folder path; empty for none
    bool muutaLukkariIkkunanKokoAutomaattisesti = false;

    // Empties the project: the six record arrays and the project id.
    void nollaaAikaisemmat();

    // The resource array of kind 0 to 3, or nullptr for any other kind.
    std::vector<resurssi>* resurssitLajille(int32_t laji);
    const std::vector<resurssi>* resurssitLajille(int32_t laji) const;
};

// The one application data instance of the running program, read-only. Only
// the project document, start-up and tests change it, through
// model/appdata_omistaja.h.
const AppData& App();
