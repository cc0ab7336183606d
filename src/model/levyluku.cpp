#include "model/levyluku.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Only regular files are read, and only those within the bound; anything
// else is refused from what stat says, before a read could wait on it.
Lukutulos sopiiLuettavaksi(const struct stat& tila, std::size_t raja)
{
    if (S_ISDIR(tila.st_mode))
        return {Lukuvika::jarjestelma, EISDIR, raja};
    if (!S_ISREG(tila.st_mode))
        return {Lukuvika::eiTavallinen, 0, raja};
    if (std::size_t(tila.st_size) > raja)
        return {Lukuvika::liianSuuri, 0, raja};
    return {Lukuvika::ei, 0, raja};
}

Lukutulos jarjestelmanVika(std::size_t raja)
{
    return {Lukuvika::jarjestelma, errno, raja};
}

// Opens a file to read when it is a regular one within the bound. A device or
// pipe is refused from its name, before an open that could wait on it or act
// on it; the open file is checked again, since the name may have changed.
int avaaLuettava(const std::string& polku, std::size_t raja, struct stat& tila, Lukutulos& tulos)
{
    tulos =
        ::stat(polku.c_str(), &tila) != 0 ? jarjestelmanVika(raja) : sopiiLuettavaksi(tila, raja);
    if (!tulos)
        return -1;
    const int fd = ::open(polku.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        tulos = jarjestelmanVika(raja);
        return -1;
    }
    tulos = ::fstat(fd, &tila) != 0 ? jarjestelmanVika(raja) : sopiiLuettavaksi(tila, raja);
    if (!tulos) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the open file into one buffer of its size, a file that grows while it
// is read up to raja + 1 bytes: at more than raja it is refused all the same,
// or with `alku` set cut at raja. With progress to report it reads a megabyte
// at a time.
Lukutulos lueKuvaajasta(int fd, const struct stat& tila, std::size_t raja, bool alku,
                        std::string& luettu, const Lukuedistyminen& edistyminen)
{
    const std::size_t koko = std::min(std::size_t(tila.st_size), raja);
    luettu.resize(koko + 1);
    std::size_t saatu = 0;
    for (;;) {
        if (saatu == luettu.size())
            luettu.resize(std::min(2 * saatu, raja + 1));
        std::size_t pala = luettu.size() - saatu;
        if (edistyminen)
            pala = std::min(pala, std::size_t(1) << 20);
        const ssize_t n = ::read(fd, luettu.data() + saatu, pala);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return jarjestelmanVika(raja);
        saatu += std::size_t(n);
        if (saatu > raja && alku) {
            saatu = raja;
            break;
        }
        if (saatu > raja)
            return {Lukuvika::liianSuuri, 0, raja};
        if (edistyminen)
            edistyminen(std::min(saatu, koko), koko);
    }
    luettu.resize(saatu);
    return {Lukuvika::ei, 0, raja};
}

Lukutulos lue(const std::string& polku, std::size_t raja, bool alku, std::string& sisalto,
              const Lukuedistyminen& edistyminen)
{
    struct stat tila;
    Lukutulos tulos;
    // The start of a file is read whatever its size.
    const int fd = avaaLuettava(polku, alku ? SIZE_MAX - 1 : raja, tila, tulos);
    if (fd < 0)
        return {tulos.vika, tulos.virhenumero, raja};
    std::string luettu;
    tulos = lueKuvaajasta(fd, tila, raja, alku, luettu, edistyminen);
    ::close(fd);
    if (tulos)
        sisalto = std::move(luettu);
    return tulos;
}

} // namespace

Lukutulos lueRajattuTiedosto(const std::string& polku, std::size_t raja, std::string& sisalto,
                             const Lukuedistyminen& edistyminen)
{
    return lue(polku, raja, false, sisalto, edistyminen);
}

Lukutulos lueTiedostonAlku(const std::string& polku, std::size_t tavuja, std::string& alku)
{
    return lue(polku, tavuja, true, alku, {});
}
