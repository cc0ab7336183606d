/*
 * Drops the whole pages inside a range with madvise, rounding the start up and the end down: with
 * 4096-byte pages, 5000 to 13000 gives back 8192 to 12288.
 */
#include "model/muistinpalautus.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void palautaSivut(const char* alku, const char* loppu)
{
#if defined(__linux__)
    static const auto sivu = uintptr_t(sysconf(_SC_PAGESIZE));
    if (sivu == 0 || loppu <= alku)
        return;
    const uintptr_t a = (uintptr_t(alku) + sivu - 1) / sivu * sivu;
    const uintptr_t l = uintptr_t(loppu) / sivu * sivu;
    if (l > a)
        madvise(reinterpret_cast<void*>(a), l - a, MADV_DONTNEED);
#else
    (void)alku;
    (void)loppu;
#endif
}
