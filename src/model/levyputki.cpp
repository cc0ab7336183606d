#include "model/levyputki.h"

#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <cerrno>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string syy(int virhenumero)
{
    return std::generic_category().message(virhenumero);
}

// Each descriptor is closed once: the number may belong to another thread's
// file as soon as it is closed.
void sulje(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The path must open this very pipe: without /proc, or with something else
// mounted there, the writer would fail or write elsewhere.
bool avautuukoPutki(const std::string& polku, int fd)
{
    struct stat polulla, putkella;
    if (::stat(polku.c_str(), &polulla) != 0)
        return false;
    if (::fstat(fd, &putkella) != 0)
        return false;
    if (polulla.st_dev == putkella.st_dev && polulla.st_ino == putkella.st_ino)
        return true;
    errno = ENXIO;
    return false;
}

} // namespace

PutkiTiedostoon::PutkiTiedostoon(const Levykutsut& kutsut, std::string fdKansio)
    : tiedosto_(kutsut), fdKansio_(std::move(fdKansio))
{
}

PutkiTiedostoon::~PutkiTiedostoon()
{
    lopeta();
}

bool PutkiTiedostoon::avaa(const std::string& polku, std::string& virhe)
{
    if (luettava_ >= 0 || !tiedosto_.avaa(polku, virhe))
        return false;
    int putki[2];
    if (::pipe2(putki, O_CLOEXEC) != 0) {
        virhe = syy(errno);
        return false;
    }
    luettava_ = putki[0];
    kirjoitettava_ = putki[1];
    kirjoituspolku_ = fdKansio_ + "/" + std::to_string(kirjoitettava_);
    if (!avautuukoPutki(kirjoituspolku_, kirjoitettava_)) {
        virhe = taytaTeksti(tk_kielet::tulostus_putki_puuttuu(), {kirjoituspolku_, syy(errno)});
        lopeta();
        return false;
    }
    try {
        siirtaja_ = std::thread([this] { siirra(); });
    } catch (const std::system_error& e) {
        virhe = e.code().message();
        lopeta();
        return false;
    }
    return true;
}

void PutkiTiedostoon::kirjoittajaAvasi()
{
    sulje(kirjoitettava_);
}

// On the thread: everything the writer writes goes into the file until the
// pipe ends. After a failed write the rest is read and dropped, so the writer
// never waits on a full pipe.
void PutkiTiedostoon::siirra()
{
    std::vector<char> puskuri(std::size_t(1) << 16);
    for (;;) {
        const ssize_t n = ::read(luettava_, puskuri.data(), puskuri.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            lukuvirhe_ = syy(errno);
        if (n <= 0)
            break;
        tiedosto_.kirjoita(std::string_view(puskuri.data(), std::size_t(n)));
    }
}

// The read end is closed only after the join: the writer has closed its end
// by then, so it never writes into a pipe nobody reads.
void PutkiTiedostoon::lopeta()
{
    sulje(kirjoitettava_);
    if (siirtaja_.joinable())
        siirtaja_.join();
    sulje(luettava_);
}

bool PutkiTiedostoon::paikalleen(std::string& virhe)
{
    if (luettava_ < 0)
        return false;
    lopeta();
    if (!lukuvirhe_.empty()) {
        virhe = lukuvirhe_;
        return false;
    }
    return tiedosto_.paikalleen(virhe);
}
