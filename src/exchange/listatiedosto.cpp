#include "exchange/listatiedosto.h"

#include "exchange/listateksti.h"
#include "exchange/tuontiviestit.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string syy(int virhenumero)
{
    return std::generic_category().message(virhenumero);
}

std::string liianSuuri()
{
    return tekstivianSelitys({Tekstivika::liianSuuri, 0});
}

// At most suurinListatiedosto + 1 bytes: one more tells a file that is too
// large though stat could not say so (a pipe, a file still growing).
bool lueRajattu(int fd, std::string& tavut, std::string& virhe, const Edistyminen& edistyminen)
{
    struct stat tila;
    if (::fstat(fd, &tila) != 0) {
        virhe = syy(errno);
        return false;
    }
    if (S_ISDIR(tila.st_mode)) {
        virhe = syy(EISDIR);
        return false;
    }
    if (S_ISREG(tila.st_mode)) {
        if (size_t(tila.st_size) > suurinListatiedosto) {
            virhe = liianSuuri();
            return false;
        }
        tavut.reserve(size_t(tila.st_size));
    }
    const size_t odotettu = S_ISREG(tila.st_mode) ? size_t(tila.st_size) : 0;
    char puskuri[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, puskuri, sizeof puskuri);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            virhe = syy(errno);
            return false;
        }
        if (tavut.size() + size_t(n) > suurinListatiedosto) {
            virhe = liianSuuri();
            return false;
        }
        tavut.append(puskuri, size_t(n));
        if (edistyminen && odotettu > 0 && tavut.size() % (1 << 20) < size_t(n))
            edistyminen(std::min(tavut.size(), odotettu), odotettu);
    }
}

} // namespace

bool lueListatiedosto(const std::string& polku, bool utf8, std::string& teksti, std::string& virhe,
                      const Edistyminen& edistyminen)
{
    const int fd = ::open(polku.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        virhe = syy(errno);
        return false;
    }
    std::string tavut;
    const bool luettu = lueRajattu(fd, tavut, virhe, edistyminen);
    ::close(fd);
    if (!luettu)
        return false;
    const Tekstitarkistus tarkistus = tarkistaListatavut(tavut, utf8);
    if (tarkistus.vika != Tekstivika::ei) {
        virhe = tekstivianSelitys(tarkistus);
        return false;
    }
    teksti = lueListateksti(std::move(tavut), utf8);
    return true;
}
