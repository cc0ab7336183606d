// Project and timetable files cut short (a full disk, a copy broken off) are
// refused whole: a prefix of a file our writer made never reads as a smaller
// project, so saving it again can never lose the rest for good.
#include "tiedostoapu.h"

#include "model/lukkaritiedosto.h"
#include "model/osiot.h"
#include "model/projektitiedosto.h"
#include "model/tiedostoistunto.h"
#include "model/tiedostot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

std::vector<fs::path> esimerkkitiedostot()
{
    std::vector<fs::path> polut;
    for (const fs::path& kansio :
         {fs::path(TK_TEST_DATA_DIR), fs::path(TK_TEST_DATA_DIR) / "../../examples"})
        for (const fs::directory_entry& e : fs::directory_iterator(kansio))
            if (e.path().extension() == ".ljpr" || e.path().extension() == ".ljlj")
                polut.push_back(e.path());
    return polut;
}

// Ten points spread over the file, and every byte around each line that holds
// a tag, where a cut is likeliest to leave sections that look whole.
std::set<size_t> katkaisukohdat(const std::string& teksti)
{
    std::set<size_t> kohdat;
    for (size_t i = 1; i <= 10; ++i)
        kohdat.insert(teksti.size() * i / 11);
    for (size_t k = teksti.find("\r<"); k != std::string::npos; k = teksti.find("\r<", k + 1))
        for (size_t d = 0; d < 16 && k + d < teksti.size(); ++d) {
            kohdat.insert(k > d ? k - d : 0);
            kohdat.insert(k + d);
        }
    for (size_t d = 1; d <= 12; ++d)
        kohdat.insert(teksti.size() - d);
    kohdat.erase(0);
    return kohdat;
}

AppData aiempiProjekti()
{
    AppData app = esimerkkiProjekti();
    app.projektiID = "earlier";
    app.osut.resize(3);
    return app;
}

// The records and placements of app are those of odotettu.
void odotaSamatTietueet(const AppData& app, const AppData& odotettu, const std::string& kuvaus)
{
    EXPECT_EQ(app.opet, odotettu.opet) << kuvaus;
    EXPECT_EQ(app.ryh, odotettu.ryh) << kuvaus;
    EXPECT_EQ(app.aineet, odotettu.aineet) << kuvaus;
    EXPECT_EQ(app.tilat, odotettu.tilat) << kuvaus;
    EXPECT_EQ(app.tuntiajat, odotettu.tuntiajat) << kuvaus;
    EXPECT_EQ(app.osut, odotettu.osut) << kuvaus;
}

void odotaEnnallaan(const AppData& app, const std::string& kuvaus)
{
    const AppData ennen = aiempiProjekti();
    odotaSamatTietueet(app, ennen, kuvaus);
    EXPECT_EQ(app.projektiID, ennen.projektiID) << kuvaus;
}

TEST(CutFiles, EveryCutOfTheExamplesIsRefusedAndChangesNothing)
{
    const std::vector<fs::path> polut = esimerkkitiedostot();
    ASSERT_GE(polut.size(), 8u);
    for (const fs::path& polku : polut) {
        const std::string teksti = lueTavut(polku.string());
        const bool projekti = polku.extension() == ".ljpr";
        ASSERT_GT(teksti.size(), 100u) << polku;
        {
            AppData app = aiempiProjekti();
            if (projekti)
                ASSERT_EQ(sijoitaTuodut(app, teksti), ProjektiLuku::ok) << polku;
            else
                ASSERT_EQ(sijoitaLukkariTuodut(app, teksti, [] { return true; }),
                          LukkariLuku::korvattu)
                    << polku;
        }
        for (size_t kohta : katkaisukohdat(teksti)) {
            const std::string kuvaus =
                polku.filename().string() + " cut at " + std::to_string(kohta);
            const std::string alku = teksti.substr(0, kohta);
            // Before the first section's opening line is whole nothing says
            // what the file was: refused as no file of its kind.
            const bool osioAlkanut = kohta >= teksti.find(">\r") + 2;
            AppData app = aiempiProjekti();
            if (projekti) {
                EXPECT_EQ(sijoitaTuodut(app, alku),
                          osioAlkanut ? ProjektiLuku::katkennut : ProjektiLuku::eiProjekti)
                    << kuvaus;
            } else {
                bool kysyttiin = false;
                EXPECT_EQ(sijoitaLukkariTuodut(app, alku,
                                               [&] {
                                                   kysyttiin = true;
                                                   return true;
                                               }),
                          osioAlkanut ? LukkariLuku::katkennut : LukkariLuku::eiValidi)
                    << kuvaus;
                EXPECT_FALSE(kysyttiin) << kuvaus;
            }
            odotaEnnallaan(app, kuvaus);
        }
    }
}

TEST(CutFiles, ASectionThatNeverClosesProvesACut)
{
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        bool kesken;
    };
    const Tapaus tapaukset[] = {
        {"whole", "h\r<1>\rabc\r<1>\r", false},
        {"closing tag lost", "h\r<1>\rabc\r", true},
        {"closing tag without its CR", "h\r<1>\rabc\r<1>", true},
        {"content broken off", "h\r<1>\rab", true},
        {"opening tag without its CR", "h\r<1>", false},
        {"absent", "h\r<2>\rabc\r<2>\r", false},
        {"repeated whole", "h\r<1>\ra\r<1>\r<1>\rb\r<1>\r", false},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(osioKesken(t.teksti, "<1>"), t.kesken) << t.nimi;
}

TEST(CutFiles, OpeningACutFileSaysItIsDamagedAndResaveWritesNothing)
{
    const fs::path kansio =
        fs::temp_directory_path() / ("tk_katkaisu_" + std::to_string(::getpid()));
    fs::remove_all(kansio);
    fs::create_directories(kansio);
    const std::string projekti = lueTestiTiedosto("example.ljpr");
    const std::string lukkari = lueTestiTiedosto("example.ljlj");
    const std::string projektiPolku = (kansio / "cut.ljpr").string();
    const std::string lukkariPolku = (kansio / "cut.ljlj").string();
    std::ofstream(projektiPolku, std::ios::binary) << projekti.substr(0, projekti.size() * 9 / 10);
    std::ofstream(lukkariPolku, std::ios::binary) << lukkari.substr(0, lukkari.size() * 9 / 10);

    // The path functions behind the developer tool's resave.
    AppData app = aiempiProjekti();
    std::string virhe;
    EXPECT_FALSE(lataaProjektiTiedosto(projektiPolku, app, virhe));
    EXPECT_EQ(virhe.rfind(projektiPolku + ": The file is damaged", 0), 0u) << virhe;
    EXPECT_FALSE(lataaLukkariTiedosto(lukkariPolku, app, virhe));
    EXPECT_EQ(virhe.rfind(lukkariPolku + ": The file is damaged", 0), 0u) << virhe;
    odotaEnnallaan(app, "path functions");

    // The File commands show it as a message naming the file.
    struct Ymparisto : TiedostoYmparisto {
        std::vector<std::string> viestit;
        std::optional<std::string> valitseAvattava(TiedostoLaji, const std::string&) override
        {
            return std::nullopt;
        }
        std::optional<std::string> valitseTallennettava(TiedostoLaji, const std::string&,
                                                        const std::string&) override
        {
            return std::nullopt;
        }
        TallennusVastaus kysyTallennetaanko(TiedostoLaji) override
        {
            return TallennusVastaus::peruuta;
        }
        bool kysyAvataankoSilti() override { return true; }
        void naytaViesti(TiedostoViesti v, const std::string& tiedosto,
                         const std::string& syy) override
        {
            viestit.push_back(std::to_string(int(v)) + " " + tiedosto + " | " + syy.substr(0, 19));
        }
    } ymp;
    app.tiedostonimi = "/earlier.ljpr";
    EXPECT_FALSE(avaaProjektiPolusta(app, projektiPolku, ymp));
    EXPECT_FALSE(avaaLukkariPolusta(app, lukkariPolku, ymp));
    const std::string luku = std::to_string(int(TiedostoViesti::lukuEpaonnistui));
    EXPECT_EQ(ymp.viestit,
              (std::vector<std::string>{luku + " " + projektiPolku + " | The file is damaged",
                                        luku + " " + lukkariPolku + " | The file is damaged"}));
    odotaEnnallaan(app, "File commands");
    EXPECT_EQ(app.tiedostonimi, "/earlier.ljpr");
    fs::remove_all(kansio);
}

// Damage inside a file (a block overwritten with zero bytes, a piece lost from
// the middle) must never open as a smaller project: each damaged copy of the
// examples is refused and changes nothing, or reads exactly as the whole file.
// A lost piece of whole Base64 groups inside one text column, or inside the
// plain project id, leaves a file that any writer could have written; the
// sizes here are not whole groups, so that the piece shows.
TEST(DamagedFiles, ZeroedBlocksAndRemovedChunksAreRefusedOrReadAsWritten)
{
    const auto lue = [](const std::string& teksti, bool projekti, AppData& app) {
        if (projekti)
            return sijoitaTuodut(app, teksti) == ProjektiLuku::ok;
        return sijoitaLukkariTuodut(app, teksti, [] { return true; }) == LukkariLuku::korvattu;
    };
    size_t hylatyt = 0, ehjat = 0;
    for (const fs::path& polku : esimerkkitiedostot()) {
        const std::string teksti = lueTavut(polku.string());
        const bool projekti = polku.extension() == ".ljpr";
        AppData kokonainen = aiempiProjekti();
        ASSERT_TRUE(lue(teksti, projekti, kokonainen)) << polku;
        for (const size_t koko : {1, 3, 7, 13, 65, 101, 4095}) {
            for (size_t i = 0; i < 48; ++i) {
                // Spread over the file, the start moved by 0 to 3 bytes so
                // that every alignment to the Base64 groups comes up.
                const size_t kohta = teksti.size() * i / 48 + i % 4;
                if (kohta >= teksti.size())
                    continue;
                std::string nollattu = teksti, poistettu = teksti;
                const size_t n = std::min(koko, teksti.size() - kohta);
                const size_t nollat = std::min(koko + 1, teksti.size() - kohta);
                nollattu.replace(kohta, nollat, nollat, '\0');
                poistettu.erase(kohta, n);
                for (const auto& [vika, vioittunut] :
                     {std::pair{"zeroed", &nollattu}, std::pair{"removed", &poistettu}}) {
                    const std::string kuvaus = polku.filename().string() + ": " + vika + " " +
                                               std::to_string(n) + " at " + std::to_string(kohta);
                    AppData app = aiempiProjekti();
                    if (!lue(*vioittunut, projekti, app)) {
                        odotaEnnallaan(app, kuvaus);
                        ++hylatyt;
                        continue;
                    }
                    ++ehjat;
                    odotaSamatTietueet(app, kokonainen, kuvaus);
                    if (vioittunut == &nollattu) {
                        EXPECT_EQ(app.projektiID, kokonainen.projektiID) << kuvaus;
                    }
                }
            }
        }
    }
    // Damage in the header line, which no reader examines, reads as written.
    EXPECT_GT(ehjat, 0u);
    EXPECT_GT(hylatyt, 0u);
}

} // namespace
