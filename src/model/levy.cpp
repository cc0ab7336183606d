#include "model/levy.h"

#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string syy(int virhenumero)
{
    return std::generic_category().message(virhenumero);
}

// The file a chain of symbolic links ends in, whether or not it exists yet.
bool seuraaLinkit(const std::string& polku, std::string& kohde, std::string& virhe)
{
    fs::path p(polku);
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) {
            kohde = p.string();
            return true;
        }
        const fs::path linkki = fs::read_symlink(p, ec);
        if (ec) {
            virhe = syy(ec.value());
            return false;
        }
        p = linkki.is_absolute() ? linkki : p.parent_path() / linkki;
    }
    virhe = syy(ELOOP);
    return false;
}

// access() says yes to everything for root, so a file whose owner may not
// write it counts as read-only for the owner and for root alike. Returns 0
// when the file may be replaced, else the reason's errno: access() tells a
// read-only file system (EROFS) from a refused permission.
int korvausEsto(const std::string& polku, const struct stat& tila)
{
    if (::access(polku.c_str(), W_OK) != 0)
        return errno;
    const uid_t kayttaja = ::geteuid();
    const bool saa = (kayttaja != tila.st_uid && kayttaja != 0) || (tila.st_mode & S_IWUSR) != 0;
    return saa ? 0 : EACCES;
}

// Opens a fresh temporary file beside kohde, readable by its owner alone, and
// holds a lock on it for the whole save. O_EXCL keeps two saves apart; a file
// another save's clean-up unlinked before the lock was had is given up.
int avaaValiaikainen(const fs::path& kohde, std::string& nimi, const Levykutsut& kutsut)
{
    std::random_device satunnainen;
    for (int yritys = 0; yritys < 100; ++yritys) {
        nimi = (kohde.parent_path() / ("." + kohde.filename().string() + ".tmp" +
                                       std::to_string(satunnainen() % 1000000)))
                   .string();
        const int fd = kutsut.avaa(nimi.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fd;
        struct stat tila;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &tila) == 0 && tila.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Our temporary names: "." + the target's name + ".tmp" + one to six digits.
bool onValiaikaisenNimi(const std::string& nimi, const std::string& alku)
{
    if (nimi.size() <= alku.size() || nimi.size() > alku.size() + 6 || !nimi.starts_with(alku))
        return false;
    return nimi.find_first_not_of("0123456789", alku.size()) == std::string::npos;
}

// Removes one temporary file when it is a regular file of ours that no save
// holds: the lock is taken on the file itself and the name must still be that
// file when it is removed.
void poistaJosJaanyt(const std::string& polku, const struct stat* vanha)
{
    int fd = ::open(polku.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        fd = ::open(polku.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat tila, nyt;
    const bool oma = ::fstat(fd, &tila) == 0 && S_ISREG(tila.st_mode) &&
                     (tila.st_uid == ::geteuid() || (vanha && tila.st_uid == vanha->st_uid));
    if (oma && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(polku.c_str(), &nyt) == 0 &&
        nyt.st_dev == tila.st_dev && nyt.st_ino == tila.st_ino)
        ::unlink(polku.c_str());
    ::close(fd);
}

// A save killed before its rename leaves its temporary file behind; the next
// save of the same target clears them. Only our own names, only regular
// files, only those of this user or of the target's owner (to whom a save
// gives its temporary file), and only those no running save holds locked.
void poistaJaaneetValiaikaiset(const fs::path& kohde, const struct stat* vanha)
{
    const std::string alku = "." + kohde.filename().string() + ".tmp";
    const fs::path kansio = kohde.has_parent_path() ? kohde.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(kansio, ec), loppu; !ec && it != loppu; it.increment(ec)) {
        if (onValiaikaisenNimi(it->path().filename().string(), alku))
            poistaJosJaanyt(it->path().string(), vanha);
    }
}

// The mode a fresh file gets: 0666 less the umask, read from the kernel where
// it tells it, since asking umask() for it changes it for every thread.
mode_t uudenTiedostonTila()
{
    std::ifstream tila("/proc/self/status");
    for (std::string rivi; std::getline(tila, rivi);) {
        if (rivi.starts_with("Umask:"))
            return 0666 & ~mode_t(std::stoul(rivi.substr(6), nullptr, 8));
    }
    const mode_t maski = ::umask(022);
    ::umask(maski);
    return 0666 & ~maski;
}

// What stands at the target may be replaced: nothing, or a regular file its
// owner may write.
bool tarkistaKohde(const std::string& kohde, struct stat& vanha, bool& vanhaOn, std::string& virhe)
{
    vanhaOn = ::stat(kohde.c_str(), &vanha) == 0;
    if (!vanhaOn && errno != ENOENT)
        virhe = syy(errno);
    else if (vanhaOn && S_ISDIR(vanha.st_mode))
        virhe = syy(EISDIR);
    else if (vanhaOn && !S_ISREG(vanha.st_mode))
        virhe = tk_kielet::dialogiteksti_ei_tavallinen_tiedosto();
    else if (const int esto = vanhaOn ? korvausEsto(kohde, vanha) : 0; esto != 0)
        virhe = syy(esto);
    else
        return true;
    return false;
}

// The temporary file was made for its owner alone; now it gets the old file's
// owner, group and mode, or a new file's mode. The file may not have the
// process's group: a folder with the set-group-id bit gives it the folder's,
// so what counts is what the file has.
void annaTila(int fd, const struct stat* vanha)
{
    if (!vanha) {
        if (::fchmod(fd, uudenTiedostonTila()) != 0) {
            // Private is the safe side of failing.
        }
        return;
    }
    struct stat nyt;
    if (::fstat(fd, &nyt) != 0)
        return; // stays private
    // Owner before mode: a change of owner may clear the set-id bits. Only
    // root may give a file away, but a member may give it the old group.
    if ((nyt.st_uid != vanha->st_uid || nyt.st_gid != vanha->st_gid) &&
        ::fchown(fd, vanha->st_uid, vanha->st_gid) != 0 && nyt.st_gid != vanha->st_gid &&
        ::fchown(fd, uid_t(-1), vanha->st_gid) != 0) {
        // Handled below from what the file has.
    }
    mode_t tila = vanha->st_mode & 07777;
    // A group the file could not be given back gets none of the old group's
    // rights: better the owner alone than a group the file never had.
    if (::fstat(fd, &nyt) != 0 || nyt.st_gid != vanha->st_gid)
        tila &= ~mode_t(S_IRWXG | S_ISGID);
    if (::fchmod(fd, tila) != 0) {
        // The file stays readable and writable to its owner alone.
    }
}

bool kirjoitaKaikki(int fd, std::string_view sisalto, const Levykutsut& kutsut)
{
    size_t kirjoitettu = 0;
    while (kirjoitettu < sisalto.size()) {
        const long n =
            kutsut.kirjoita(fd, sisalto.data() + kirjoitettu, sisalto.size() - kirjoitettu);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        kirjoitettu += size_t(n);
    }
    return true;
}

// The rename lives in the folder's entry, which needs its own flush; a folder
// that cannot be flushed still holds a whole file, so this only tries.
void synkronoiKansio(const fs::path& kohde, const Levykutsut& kutsut)
{
    const fs::path kansio = kohde.has_parent_path() ? kohde.parent_path() : fs::path(".");
    const int fd = ::open(kansio.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    kutsut.synkronoi(fd);
    ::close(fd);
}

} // namespace

std::string lukuvianSyy(const Lukutulos& tulos)
{
    switch (tulos.vika) {
    case Lukuvika::ei:
        return {};
    case Lukuvika::jarjestelma:
        return syy(tulos.virhenumero);
    case Lukuvika::eiTavallinen:
        return tk_kielet::dialogiteksti_ei_tavallinen_tiedosto();
    case Lukuvika::liianSuuri:
        break;
    }
    return taytaTeksti(tk_kielet::dialogiteksti_tiedosto_liian_suuri(),
                       {std::to_string(tulos.raja >> 20)});
}

bool lueKokoTiedosto(const std::string& polku, std::string& sisalto, std::string& virhe)
{
    const Lukutulos tulos = lueRajattuTiedosto(polku, suurinLuettavaTiedosto, sisalto);
    if (!tulos)
        virhe = lukuvianSyy(tulos);
    return bool(tulos);
}

const Levykutsut& oikeatLevykutsut()
{
    static const Levykutsut kutsut{
        [](const char* nimi, int liput, unsigned tila) { return ::open(nimi, liput, tila); },
        [](int fd, const char* data, std::size_t koko) { return long(::write(fd, data, koko)); },
        [](int fd) { return ::fsync(fd); },
        [](const char* vanha, const char* uusi) { return ::rename(vanha, uusi); },
    };
    return kutsut;
}

bool kirjoitaAtomisesti(const std::string& polku, const std::string& sisalto, std::string& virhe)
{
    return kirjoitaAtomisesti(polku, sisalto, virhe, oikeatLevykutsut());
}

bool kirjoitaAtomisesti(const std::string& polku, const std::string& sisalto, std::string& virhe,
                        const Levykutsut& kutsut)
{
    ValmistuvaTiedosto tiedosto(kutsut);
    if (!tiedosto.avaa(polku, virhe))
        return false;
    tiedosto.kirjoita(sisalto);
    return tiedosto.paikalleen(virhe);
}

bool tarkistaKorvattava(const std::string& polku, std::string& virhe)
{
    std::string kohde;
    struct stat vanha;
    bool vanhaOn = false;
    if (!seuraaLinkit(polku, kohde, virhe) || !tarkistaKohde(kohde, vanha, vanhaOn, virhe))
        return false;
    // A new file needs a folder it may be made in; asked here, the refusal
    // comes in the system's words, not a dialog's own.
    const fs::path kansio = fs::path(kohde).parent_path();
    if (!vanhaOn && ::access(kansio.empty() ? "." : kansio.c_str(), W_OK | X_OK) != 0) {
        virhe = syy(errno);
        return false;
    }
    return true;
}

bool kirjoitaUusiTiedosto(const std::string& polku, const std::string& sisalto, std::string& virhe)
{
    // Removed rather than truncated: the file system flushes a truncated file
    // at its close, which made a second export into one folder some thirty
    // times slower. O_EXCL and O_NOFOLLOW then make sure the file written is
    // the new one, not a link or pipe someone put at the name meanwhile.
    int virhenumero = ::unlink(polku.c_str()) != 0 && errno != ENOENT ? errno : 0;
    const int fd =
        virhenumero != 0
            ? -1
            : ::open(polku.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                     0666);
    if (fd < 0 && virhenumero == 0)
        virhenumero = errno;
    if (fd >= 0 && !kirjoitaKaikki(fd, sisalto, oikeatLevykutsut()))
        virhenumero = errno;
    if (fd >= 0 && ::close(fd) != 0 && virhenumero == 0)
        virhenumero = errno;
    if (virhenumero == 0)
        return true;
    virhe = syy(virhenumero);
    return false;
}

void ohitaTiedostokokosignaali()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

ValmistuvaTiedosto::ValmistuvaTiedosto(const Levykutsut& kutsut) : kutsut_(kutsut) {}

ValmistuvaTiedosto::~ValmistuvaTiedosto()
{
    hylkaa();
}

void ValmistuvaTiedosto::hylkaa()
{
    if (fd_ < 0)
        return;
    // Removed while the lock is held, so no clean-up takes it meanwhile.
    ::unlink(valiaikainen_.c_str());
    ::close(fd_);
    fd_ = -1;
}

bool ValmistuvaTiedosto::avaa(const std::string& polku, std::string& virhe)
{
    if (fd_ >= 0 || !seuraaLinkit(polku, kohde_, virhe) ||
        !tarkistaKohde(kohde_, vanha_, vanhaOn_, virhe))
        return false;
    poistaJaaneetValiaikaiset(kohde_, vanhaOn_ ? &vanha_ : nullptr);
    fd_ = avaaValiaikainen(kohde_, valiaikainen_, kutsut_);
    if (fd_ < 0) {
        virhe = syy(errno);
        return false;
    }
    virhenumero_ = 0;
    puskuri_.clear();
    return true;
}

// A writer of many small pieces (Qt's PDF engine) would otherwise make a
// system call of each.
constexpr std::size_t puskurinKoko = std::size_t(1) << 16;

bool ValmistuvaTiedosto::tyhjennaPuskuri()
{
    if (!puskuri_.empty() && !kirjoitaKaikki(fd_, puskuri_, kutsut_))
        virhenumero_ = errno;
    puskuri_.clear();
    return virhenumero_ == 0;
}

bool ValmistuvaTiedosto::kirjoita(std::string_view tavut)
{
    if (fd_ < 0 || virhenumero_ != 0)
        return false;
    if (puskuri_.size() + tavut.size() < puskurinKoko) {
        puskuri_.append(tavut);
        return true;
    }
    if (!tyhjennaPuskuri())
        return false;
    if (tavut.size() < puskurinKoko) {
        puskuri_.append(tavut);
        return true;
    }
    if (!kirjoitaKaikki(fd_, tavut, kutsut_))
        virhenumero_ = errno;
    return virhenumero_ == 0;
}

bool ValmistuvaTiedosto::paikalleen(std::string& virhe)
{
    if (fd_ < 0)
        return false;
    if (tyhjennaPuskuri()) {
        // Owner and mode once the data is in: a write could clear the
        // set-group-id bit again.
        annaTila(fd_, vanhaOn_ ? &vanha_ : nullptr);
        // The data must be on the disk before the name points at it, or a
        // crash could leave the new name on an empty file. The lock goes
        // with the descriptor, so the rename comes before the close.
        if (kutsut_.synkronoi(fd_) != 0 ||
            kutsut_.nimeaUudelleen(valiaikainen_.c_str(), kohde_.c_str()) != 0)
            virhenumero_ = errno;
    }
    if (virhenumero_ != 0) {
        virhe = syy(virhenumero_);
        hylkaa();
        return false;
    }
    // After fsync and rename a failing close loses nothing.
    ::close(fd_);
    fd_ = -1;
    synkronoiKansio(kohde_, kutsut_);
    return true;
}
