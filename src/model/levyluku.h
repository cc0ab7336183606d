// Reading files, the part of the file layer that needs no words: a whole
// file or its start, only regular ones and only within a bound. The text
// lookup reads its tables through here, so nothing here may look up a text:
// a read would then wait on the lookup's own lock. The reasons in words are
// in levy.h.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The largest project or timetable file read: many times the largest school
// seen (a few MB) and the 1,500-class test school (65 MB).
inline constexpr std::size_t suurinLuettavaTiedosto = std::size_t(256) << 20;

// Why a read failed: the system said no (virhenumero, EISDIR for a folder),
// the name is no regular file (a device, pipe or socket), or the file is
// larger than the bound.
enum class Lukuvika { ei, jarjestelma, eiTavallinen, liianSuuri };
struct Lukutulos {
    Lukuvika vika = Lukuvika::ei;
    int virhenumero = 0;
    std::size_t raja = 0; // the bound the file was held to
    explicit operator bool() const { return vika == Lukuvika::ei; }
};
using Lukuedistyminen = std::function<void(std::size_t luettu, std::size_t koko)>;

// Every read of a file goes through here. Only a regular file is read: a
// folder, device, pipe or socket is refused from what stat says, and opened
// without waiting on it; a file over raja bytes is refused before anything
// is read, and so is one that grows past it while it is read. sisalto is
// changed only when the whole file was read. edistyminen, when given, hears
// after each megabyte.
Lukutulos lueRajattuTiedosto(const std::string& polku, std::size_t raja, std::string& sisalto,
                             const Lukuedistyminen& edistyminen = {});
// The first at most `tavuja` bytes of a regular file, whatever its size.
Lukutulos lueTiedostonAlku(const std::string& polku, std::size_t tavuja, std::string& alku);
