#include "model/tiedostot.h"

#include "model/lukkaritiedosto.h"
#include "model/projektiid.h"
#include "model/projektitiedosto.h"
#include "model/tekstiapu.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

bool lueKokoTiedosto(const std::string& polku, std::string& sisalto, std::string& virhe)
{
    std::ifstream tiedosto(polku, std::ios::binary);
    if (!tiedosto) {
        virhe = polku + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream puskuri;
    puskuri << tiedosto.rdbuf();
    if (tiedosto.bad()) {
        virhe = polku + ": read error";
        return false;
    }
    sisalto = std::move(puskuri).str();
    return true;
}

bool kirjoitaAtomisesti(const std::string& polku, const std::string& sisalto, std::string& virhe)
{
    std::random_device satunnainen;
    const fs::path kohde(polku);
    const fs::path valiaikainen = kohde.parent_path() / ("." + kohde.filename().string() + ".tmp" +
                                                         std::to_string(satunnainen() % 1000000));
    {
        std::ofstream ulos(valiaikainen, std::ios::binary | std::ios::trunc);
        if (!ulos) {
            virhe = polku + ": " + std::strerror(errno);
            return false;
        }
        ulos.write(sisalto.data(), std::streamsize(sisalto.size()));
        ulos.close();
        if (!ulos) {
            virhe = polku + ": write error";
            std::error_code ohita;
            fs::remove(valiaikainen, ohita);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(valiaikainen, kohde, ec);
    if (ec) {
        virhe = polku + ": " + ec.message();
        fs::remove(valiaikainen, ec);
        return false;
    }
    return true;
}

void muistaProjektiTiedosto(AppData& app, const std::string& polku)
{
    app.tiedostonimi = polku;
    app.nauttonimi = nimiEnnenPistetta(tiedostonNimi(polku));
    app.tietojamuutettuPR = false;
}

void muistaLukkariTiedosto(AppData& app, const std::string& polku)
{
    app.tiedostolukkarinimi = polku;
    app.tietojamuutettuLJ = false;
}

bool lataaProjektiTiedosto(const std::string& polku, AppData& app, std::string& virhe)
{
    std::string teksti;
    if (!lueKokoTiedosto(polku, teksti, virhe))
        return false;
    switch (sijoitaTuodut(app, teksti)) {
    case ProjektiLuku::eiProjekti:
        virhe = polku + ": not a valid project file";
        return false;
    case ProjektiLuku::virheellinen:
        virhe = polku + ": a section of the project file cannot be decoded";
        return false;
    case ProjektiLuku::ok:
        break;
    }
    muistaProjektiTiedosto(app, polku);
    app.tiedostolukkarinimi.clear();
    return true;
}

bool tallennaProjektiTiedostoon(const std::string& polku, AppData& app, std::string& virhe)
{
    const std::string teksti = keraaVietavat(app, kelloSekunnit());
    if (!kirjoitaAtomisesti(polku, teksti, virhe))
        return false;
    muistaProjektiTiedosto(app, polku);
    return true;
}

bool lataaLukkariTiedosto(const std::string& polku, AppData& app, std::string& virhe)
{
    std::string teksti;
    if (!lueKokoTiedosto(polku, teksti, virhe))
        return false;
    switch (sijoitaLukkariTuodut(app, teksti, [] { return true; })) {
    case LukkariLuku::korvattu:
        return true;
    case LukkariLuku::eiOsumaOsiota:
        virhe = polku + ": the file holds no placements section";
        return false;
    case LukkariLuku::eiValidi:
    case LukkariLuku::hylatty:
        break;
    }
    virhe = polku + ": not a valid timetable file";
    return false;
}

bool tallennaLukkariTiedostoon(const std::string& polku, AppData& app, std::string& virhe)
{
    const std::string teksti = keraaLukkarivietavat(app);
    if (teksti.empty()) {
        virhe = "the timetable has no placements to save";
        return false;
    }
    if (!kirjoitaAtomisesti(polku, teksti, virhe))
        return false;
    muistaLukkariTiedosto(app, polku);
    return true;
}
