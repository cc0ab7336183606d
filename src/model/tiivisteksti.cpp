/*
 * Keeps a text in the object's own bytes or in one heap block that the object alone owns, the last
 * byte telling which. The constructors from text fill a fresh object through aseta. Assignment
 * from text builds a temporary and moves it in, so a failed allocation leaves the old text
 * standing.
 */
#include "model/tiivisteksti.h"

#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

void TiivisTeksti::aseta(std::string_view s)
{
    // Only zeroes the bytes and frees nothing, so aseta must run on an object that owns no heap
    // block.
    tyhjenna();
    if (s.size() <= suurinSisalla) {
        if (!s.empty())
            std::memcpy(tavut_, s.data(), s.size());
        tavut_[merkkiTavu] = char(s.size());
        return;
    }
    if (s.size() > UINT32_MAX - 1)
        throw std::length_error("TiivisTeksti");
    char* osoite = new char[s.size() + 1];
    std::memcpy(osoite, s.data(), s.size());
    osoite[s.size()] = 0;
    const auto pituus = uint32_t(s.size());
    std::memcpy(tavut_, &osoite, sizeof osoite);
    std::memcpy(tavut_ + sizeof osoite, &pituus, sizeof pituus);
    tavut_[merkkiTavu] = ulkonaMerkki;
}

char* TiivisTeksti::osoite() const noexcept
{
    char* p = nullptr;
    std::memcpy(&p, tavut_, sizeof p);
    return p;
}

uint32_t TiivisTeksti::pituus() const noexcept
{
    uint32_t n = 0;
    std::memcpy(&n, tavut_ + sizeof(char*), sizeof n);
    return n;
}

void TiivisTeksti::vapauta() noexcept
{
    if (!sisalla())
        delete[] osoite();
}

TiivisTeksti::TiivisTeksti(TiivisTeksti&& t) noexcept
{
    std::memcpy(tavut_, t.tavut_, koko);
    // The block now belongs to this object; zeroing t leaves it an empty text whose destructor
    // frees nothing.
    t.tyhjenna();
}

TiivisTeksti& TiivisTeksti::operator=(const TiivisTeksti& t)
{
    if (this != &t)
        *this = t.nakyma();
    return *this;
}

TiivisTeksti& TiivisTeksti::operator=(TiivisTeksti&& t) noexcept
{
    if (this != &t) {
        vapauta();
        std::memcpy(tavut_, t.tavut_, koko);
        t.tyhjenna();
    }
    return *this;
}

TiivisTeksti& TiivisTeksti::operator=(std::string_view s)
{
    // s may lie inside this text: copy before letting the old go.
    TiivisTeksti uusi(s);
    return *this = std::move(uusi);
}

std::ostream& operator<<(std::ostream& os, const TiivisTeksti& t)
{
    return os << t.nakyma();
}
