#include "texts/tekstihaku.h"

#include "model/levyluku.h"
#include "texts/kaannostaulu.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace
{

struct Hakutila {
    std::mutex lukko;
    bool luettu = false;
    std::shared_ptr<const Kaannokset> taulu; // null: English only
    std::optional<std::string> testikieli;
    std::string testikansio;
    std::optional<std::vector<std::string>> paivalistat; // read once, as the table
};

Hakutila& tila()
{
    static Hakutila t;
    return t;
}

// Through the file layer's reading part like every read, while the lock is
// held: that part looks up no text, so the read never waits on this lock.
// The reason of a failure is not put into words here either, since the
// words would come from this very table.
std::optional<std::string> lueTiedosto(const fs::path& polku)
{
    std::string sisalto;
    if (!lueRajattuTiedosto(polku.string(), kaannostaulunMaksimikoko, sisalto))
        return std::nullopt;
    return sisalto;
}

// The first table of `kieli` found is the one used; a damaged one means
// English rather than a search further on.
std::shared_ptr<const Kaannokset> lataaTaulu(const std::string& kieli,
                                             const std::vector<std::string>& kansiot)
{
    if (kieli.empty())
        return nullptr;
    for (const auto& kansio : kansiot) {
        std::error_code virhe;
        fs::path polku = fs::path(kansio) / (kieli + ".txt");
        if (!fs::is_regular_file(polku, virhe))
            continue;
        auto sisalto = lueTiedosto(polku);
        if (!sisalto)
            return nullptr;
        auto taulu = jasennaKaannostaulu(*sisalto);
        if (!taulu)
            return nullptr;
        return std::make_shared<const Kaannokset>(std::move(*taulu));
    }
    return nullptr;
}

std::shared_ptr<const Kaannokset> nykyinenTaulu()
{
    Hakutila& t = tila();
    std::lock_guard vartija(t.lukko);
    if (!t.luettu) {
        t.luettu = true;
        try {
            if (t.testikieli)
                t.taulu = lataaTaulu(kieliLokaalista(*t.testikieli),
                                     t.testikansio.empty() ? tekstihaku::taulukansiot()
                                                           : std::vector{t.testikansio});
            else
                t.taulu = lataaTaulu(kieliYmparistosta(), tekstihaku::taulukansiot());
        } catch (...) {
            // Out of memory or the like while reading: English it is.
            t.taulu = nullptr;
        }
    }
    return t.taulu;
}

// The built-in English weekday list, then each table's in the folders.
std::vector<std::string> luePaivalistat(const std::vector<std::string>& kansiot)
{
    const std::string avain = "Viikonpaivalista";
    std::vector<std::string> listat;
    for (const tekstihaku::Teksti& t : tekstihaku::tunnetutTekstit())
        if (t.avain == avain)
            listat.emplace_back(t.englanniksi);
    try {
        for (const std::string& kansio : kansiot) {
            std::error_code virhe;
            std::vector<fs::path> taulut;
            for (const fs::directory_entry& e : fs::directory_iterator(kansio, virhe))
                if (e.path().extension() == ".txt" && e.is_regular_file(virhe))
                    taulut.push_back(e.path());
            std::sort(taulut.begin(), taulut.end());
            for (const fs::path& polku : taulut) {
                const auto sisalto = lueTiedosto(polku);
                const auto taulu = sisalto ? jasennaKaannostaulu(*sisalto) : std::nullopt;
                if (!taulu)
                    continue;
                const auto lista = taulu->find("tk_kielet." + avain);
                if (lista != taulu->end())
                    listat.push_back(lista->second);
            }
        }
    } catch (...) {
        // Out of memory or the like while reading: the lists found so far.
    }
    return listat;
}

} // namespace

std::string tekstihaku::haeTeksti(std::string_view taysiAvain, std::string_view oletus)
{
    if (auto taulu = nykyinenTaulu()) {
        auto rivi = taulu->find(taysiAvain);
        if (rivi != taulu->end())
            return rivi->second;
    }
    return std::string(oletus);
}

std::vector<std::string> tekstihaku::taulukansiot()
{
    std::error_code virhe;
    fs::path ohjelma = fs::read_symlink("/proc/self/exe", virhe);
    if (virhe || ohjelma.empty())
        return {};
    fs::path kansio = ohjelma.parent_path();
    return {(kansio / "share/tuntikaari/texts").string(),
            (kansio / "../share/tuntikaari/texts").lexically_normal().string()};
}

std::vector<std::string> tekstihaku::kaikkiPaivalistat()
{
    Hakutila& t = tila();
    std::lock_guard vartija(t.lukko);
    if (!t.paivalistat)
        t.paivalistat = luePaivalistat(
            t.testikieli && !t.testikansio.empty() ? std::vector{t.testikansio} : taulukansiot());
    return *t.paivalistat;
}

std::string tekstihaku::kaytettavaKieli()
{
    Hakutila& t = tila();
    std::lock_guard vartija(t.lukko);
    return t.testikieli ? kieliLokaalista(*t.testikieli) : kieliYmparistosta();
}

void tekstihaku::kaytaKielta(const std::string& kieli, const std::string& kansio)
{
    Hakutila& t = tila();
    std::lock_guard vartija(t.lukko);
    t.testikieli = kieli;
    t.testikansio = kansio;
    t.luettu = false;
    t.taulu = nullptr;
    t.paivalistat.reset();
}

void tekstihaku::kaytaYmparistonKielta()
{
    Hakutila& t = tila();
    std::lock_guard vartija(t.lukko);
    t.testikieli.reset();
    t.testikansio.clear();
    t.luettu = false;
    t.taulu = nullptr;
    t.paivalistat.reset();
}
