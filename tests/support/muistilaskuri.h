// A counting replacement of the global allocator for a test program that
// measures how much memory some work takes. It defines the global operator
// new and delete, so exactly one source file of a test program includes it.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace
{

// Bytes live now and the most live since the last lisamuisti began.
std::atomic<size_t> elossa{0}, huippu{0};

void* varaa(size_t koko)
{
    void* p = std::malloc(koko ? koko : 1);
    if (!p)
        throw std::bad_alloc();
    const size_t nyt = elossa += malloc_usable_size(p);
    size_t vanha = huippu.load();
    while (nyt > vanha && !huippu.compare_exchange_weak(vanha, nyt)) {
    }
    return p;
}

void vapauta(void* p)
{
    if (!p)
        return;
    elossa -= malloc_usable_size(p);
    std::free(p);
}

// The most memory taken beyond what was live when it started.
template <class F> size_t lisamuisti(F&& f)
{
    const size_t alussa = elossa.load();
    huippu = alussa;
    f();
    return huippu.load() - alussa;
}

} // namespace

void* operator new(size_t koko)
{
    return varaa(koko);
}
void* operator new[](size_t koko)
{
    return varaa(koko);
}
// The library's temporary buffers take the nothrow form and give it back
// through the plain delete: both forms must come from here.
void* operator new(size_t koko, const std::nothrow_t&) noexcept
{
    try {
        return varaa(koko);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t koko, const std::nothrow_t&) noexcept
{
    try {
        return varaa(koko);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept
{
    vapauta(p);
}
void operator delete[](void* p) noexcept
{
    vapauta(p);
}
void operator delete(void* p, size_t) noexcept
{
    vapauta(p);
}
void operator delete[](void* p, size_t) noexcept
{
    vapauta(p);
}
