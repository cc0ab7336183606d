/*
 * Keeps a list of ids in four words, either as the ids themselves or as the address and length of
 * a heap block. The last word tells which, so it is tested through sisalla before the others are
 * read. Changes of length build a new list and move it in, so a failed allocation leaves the old
 * one whole.
 */
#include "model/tiivislista.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

void TiivisLista::aseta(const int32_t* ids, std::size_t n)
{
    // Zeroes the words without freeing, so this is for constructors only; a block already held
    // would leak.
    tyhjenna();
    if (n <= merkkiSana) {
        std::copy(ids, ids + n, sanat_);
        sanat_[merkkiSana] = int32_t(n);
        return;
    }
    if (n > UINT32_MAX)
        throw std::length_error("TiivisLista");
    auto* osoite = new int32_t[n];
    std::copy(ids, ids + n, osoite);
    const auto pituus = uint32_t(n);
    // Copied bytewise, as the words need not be aligned for a pointer. Five ids leave the address
    // in words 0 and 1, 5 in word 2 and -1 in word 3.
    std::memcpy(sanat_, &osoite, sizeof osoite);
    std::memcpy(sanat_ + 2, &pituus, sizeof pituus);
    sanat_[merkkiSana] = ulkonaMerkki;
}

int32_t* TiivisLista::osoite() const noexcept
{
    int32_t* p = nullptr;
    std::memcpy(&p, sanat_, sizeof p);
    return p;
}

uint32_t TiivisLista::pituus() const noexcept
{
    uint32_t n = 0;
    std::memcpy(&n, sanat_ + 2, sizeof n);
    return n;
}

void TiivisLista::vapauta() noexcept
{
    // The words still hold the freed address afterwards, so the caller must overwrite them.
    if (!sisalla())
        delete[] osoite();
}

TiivisLista::TiivisLista(TiivisLista&& t) noexcept
{
    std::memcpy(sanat_, t.sanat_, sizeof sanat_);
    // Zeroed, the source reads as an empty list and its destructor does not free the block taken
    // over.
    t.tyhjenna();
}

TiivisLista& TiivisLista::operator=(const TiivisLista& t)
{
    if (this != &t)
        *this = TiivisLista(t);
    return *this;
}

TiivisLista& TiivisLista::operator=(TiivisLista&& t) noexcept
{
    if (this != &t) {
        vapauta();
        std::memcpy(sanat_, t.sanat_, sizeof sanat_);
        t.tyhjenna();
    }
    return *this;
}

void TiivisLista::push_back(int32_t id)
{
    std::vector<int32_t> pidempi = vektori();
    pidempi.push_back(id);
    *this = pidempi;
}

int32_t TiivisLista::at(std::size_t i) const
{
    if (i >= size())
        throw std::out_of_range("TiivisLista::at");
    return data()[i];
}

void TiivisLista::resize(std::size_t n)
{
    const std::size_t vanha = size();
    if (n == vanha)
        return;
    TiivisLista uusi;
    if (n <= merkkiSana) {
        std::copy_n(data(), std::min(n, vanha), uusi.sanat_);
        uusi.sanat_[merkkiSana] = int32_t(n);
    } else {
        if (n > UINT32_MAX)
            throw std::length_error("TiivisLista");
        // The () zeroes the block: growing from 2 to 5 gives the two old ids and three zeros.
        auto* osoite = new int32_t[n]();
        std::copy_n(data(), std::min(n, vanha), osoite);
        const auto pituus = uint32_t(n);
        std::memcpy(uusi.sanat_, &osoite, sizeof osoite);
        std::memcpy(uusi.sanat_ + 2, &pituus, sizeof pituus);
        uusi.sanat_[merkkiSana] = ulkonaMerkki;
    }
    *this = std::move(uusi);
}

bool TiivisLista::samat(const int32_t* a, std::size_t na, const int32_t* b, std::size_t nb) noexcept
{
    return na == nb && std::equal(a, a + na, b);
}
