#include "model/levy.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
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
// write it counts as read-only for the owner and for root alike.
bool saaKorvata(const std::string& polku, const struct stat& tila)
{
    if (::access(polku.c_str(), W_OK) != 0)
        return false;
    const uid_t kayttaja = ::geteuid();
    return (kayttaja != tila.st_uid && kayttaja != 0) || (tila.st_mode & S_IWUSR) != 0;
}

// Opens a fresh temporary file beside kohde; O_EXCL keeps two saves apart.
int avaaValiaikainen(const fs::path& kohde, std::string& nimi)
{
    std::random_device satunnainen;
    for (int yritys = 0; yritys < 100; ++yritys) {
        nimi = (kohde.parent_path() / ("." + kohde.filename().string() + ".tmp" +
                                       std::to_string(satunnainen() % 1000000)))
                   .string();
        const int fd = ::open(nimi.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Our temporary names: "." + the target's name + ".tmp" + one to six digits.
bool onValiaikaisenNimi(const std::string& nimi, const std::string& alku)
{
    if (nimi.size() <= alku.size() || nimi.size() > alku.size() + 6 || !nimi.starts_with(alku))
        return false;
    return nimi.find_first_not_of("0123456789", alku.size()) == std::string::npos;
}

// A save killed before its rename leaves its temporary file behind; the next
// save of the same target clears them. Only our own names, only regular
// files, only those of this user or of the target's owner (to whom a save
// gives its temporary file).
void poistaJaaneetValiaikaiset(const fs::path& kohde, const struct stat* vanha)
{
    const std::string alku = "." + kohde.filename().string() + ".tmp";
    const fs::path kansio = kohde.has_parent_path() ? kohde.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(kansio, ec), loppu; !ec && it != loppu; it.increment(ec)) {
        if (!onValiaikaisenNimi(it->path().filename().string(), alku))
            continue;
        struct stat tila;
        if (::lstat(it->path().c_str(), &tila) != 0 || !S_ISREG(tila.st_mode))
            continue;
        if (tila.st_uid == ::geteuid() || (vanha && tila.st_uid == vanha->st_uid))
            ::unlink(it->path().c_str());
    }
}

bool kirjoitaKaikki(int fd, const std::string& sisalto, const Levykutsut& kutsut)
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

bool lueKokoTiedosto(const std::string& polku, std::string& sisalto, std::string& virhe)
{
    const int fd = ::open(polku.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        virhe = syy(errno);
        return false;
    }
    struct stat tila;
    int virhenumero = 0;
    if (::fstat(fd, &tila) != 0)
        virhenumero = errno;
    else if (S_ISDIR(tila.st_mode))
        virhenumero = EISDIR;
    std::string luettu;
    char puskuri[1 << 16];
    while (virhenumero == 0) {
        const ssize_t n = ::read(fd, puskuri, sizeof puskuri);
        if (n == 0)
            break;
        if (n > 0)
            luettu.append(puskuri, size_t(n));
        else if (errno != EINTR)
            virhenumero = errno;
    }
    ::close(fd);
    if (virhenumero != 0) {
        virhe = syy(virhenumero);
        return false;
    }
    sisalto = std::move(luettu);
    return true;
}

const Levykutsut& oikeatLevykutsut()
{
    static const Levykutsut kutsut{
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
    std::string kohde;
    if (!seuraaLinkit(polku, kohde, virhe))
        return false;
    struct stat vanha;
    const bool vanhaOn = ::stat(kohde.c_str(), &vanha) == 0;
    if (!vanhaOn && errno != ENOENT) {
        virhe = syy(errno);
        return false;
    }
    if (vanhaOn && S_ISDIR(vanha.st_mode)) {
        virhe = syy(EISDIR);
        return false;
    }
    if (vanhaOn && !saaKorvata(kohde, vanha)) {
        virhe = syy(EACCES);
        return false;
    }

    poistaJaaneetValiaikaiset(kohde, vanhaOn ? &vanha : nullptr);
    std::string valiaikainen;
    const int fd = avaaValiaikainen(kohde, valiaikainen);
    if (fd < 0) {
        virhe = syy(errno);
        return false;
    }
    if (vanhaOn) {
        // Owner before mode: a change of owner may clear the set-id bits.
        if ((vanha.st_uid != ::geteuid() || vanha.st_gid != ::getegid()) &&
            ::fchown(fd, vanha.st_uid, vanha.st_gid) != 0) {
            // Only root may give a file away; the mode is what matters.
        }
        if (::fchmod(fd, vanha.st_mode & 07777) != 0) {
            // The umask still left the file readable and writable to its owner.
        }
    }
    // The data must be on the disk before the name points at it, or a crash
    // could leave the new name on an empty file.
    bool onnistui = kirjoitaKaikki(fd, sisalto, kutsut) && kutsut.synkronoi(fd) == 0;
    int virhenumero = onnistui ? 0 : errno;
    if (::close(fd) != 0 && onnistui) {
        onnistui = false;
        virhenumero = errno;
    }
    if (onnistui && kutsut.nimeaUudelleen(valiaikainen.c_str(), kohde.c_str()) != 0) {
        onnistui = false;
        virhenumero = errno;
    }
    if (!onnistui) {
        ::unlink(valiaikainen.c_str());
        virhe = syy(virhenumero);
        return false;
    }
    synkronoiKansio(kohde, kutsut);
    return true;
}

void ohitaTiedostokokosignaali()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
