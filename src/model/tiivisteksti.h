// A text field of a record kept in 16 bytes: up to 14 bytes stand inside it,
// a longer text on the heap. A project may hold millions of records whose
// full names and descriptions are mostly empty or short; std::string takes 32
// bytes for each of them. It reads as a std::string or std::string_view
// wherever one is asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class TiivisTeksti
{
  public:
    TiivisTeksti() noexcept { tyhjenna(); }
    // Made from and read as a string without a word, as the std::string it
    // stands for was.
    TiivisTeksti(std::string_view s) { aseta(s); }
    TiivisTeksti(const std::string& s) { aseta(s); }
    TiivisTeksti(const char* s) { aseta(s); }
    TiivisTeksti(const TiivisTeksti& t) { aseta(t.nakyma()); }
    TiivisTeksti(TiivisTeksti&& t) noexcept;
    TiivisTeksti& operator=(const TiivisTeksti& t);
    TiivisTeksti& operator=(TiivisTeksti&& t) noexcept;
    TiivisTeksti& operator=(std::string_view s);
    TiivisTeksti& operator=(const std::string& s) { return *this = std::string_view(s); }
    TiivisTeksti& operator=(const char* s) { return *this = std::string_view(s); }
    ~TiivisTeksti() { vapauta(); }

    [[nodiscard]] std::string_view nakyma() const noexcept { return {data(), size()}; }
    [[nodiscard]] std::string str() const { return std::string(nakyma()); }
    operator std::string_view() const noexcept { return nakyma(); }
    operator std::string() const { return str(); }

    [[nodiscard]] const char* data() const noexcept { return sisalla() ? tavut_ : osoite(); }
    // Always ends in a NUL, as std::string's does.
    [[nodiscard]] const char* c_str() const noexcept { return data(); }
    [[nodiscard]] std::size_t size() const noexcept
    {
        return sisalla() ? std::size_t(tavut_[merkkiTavu]) : pituus();
    }
    [[nodiscard]] std::size_t length() const noexcept { return size(); }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    void clear() noexcept
    {
        vapauta();
        tyhjenna();
    }
    [[nodiscard]] std::string substr(std::size_t alku, std::size_t n = std::string::npos) const
    {
        return std::string(nakyma().substr(alku, n));
    }
    [[nodiscard]] std::size_t find(std::string_view s, std::size_t alku = 0) const noexcept
    {
        return nakyma().find(s, alku);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t alku = 0) const noexcept
    {
        return nakyma().find(c, alku);
    }
    [[nodiscard]] bool starts_with(std::string_view s) const noexcept
    {
        return nakyma().starts_with(s);
    }
    [[nodiscard]] const char* begin() const noexcept { return data(); }
    [[nodiscard]] const char* end() const noexcept { return data() + size(); }
    [[nodiscard]] char operator[](std::size_t i) const noexcept { return data()[i]; }
    [[nodiscard]] char front() const noexcept { return data()[0]; }
    [[nodiscard]] char back() const noexcept { return data()[size() - 1]; }

    friend bool operator==(const TiivisTeksti& a, const TiivisTeksti& b) noexcept
    {
        return a.nakyma() == b.nakyma();
    }
    friend bool operator==(const TiivisTeksti& a, std::string_view b) noexcept
    {
        return a.nakyma() == b;
    }
    friend bool operator==(const TiivisTeksti& a, const std::string& b) noexcept
    {
        return a.nakyma() == std::string_view(b);
    }
    friend bool operator==(const TiivisTeksti& a, const char* b) noexcept
    {
        return a.nakyma() == std::string_view(b);
    }
    friend auto operator<=>(const TiivisTeksti& a, const TiivisTeksti& b) noexcept
    {
        return a.nakyma() <=> b.nakyma();
    }
    friend std::string operator+(const TiivisTeksti& a, std::string_view b)
    {
        return a.str().append(b);
    }
    friend std::string operator+(std::string a, const TiivisTeksti& b)
    {
        a.append(b.nakyma());
        return a;
    }
    friend std::string operator+(const char* a, const TiivisTeksti& b)
    {
        return std::string(a).append(b.nakyma());
    }
    friend std::string operator+(char a, const TiivisTeksti& b)
    {
        return std::string(1, a).append(b.nakyma());
    }
    friend std::string operator+(const TiivisTeksti& a, char b) { return a.str() + b; }

  private:
    static constexpr std::size_t koko = 16;
    static constexpr std::size_t merkkiTavu = koko - 1; // length inside, or ulkonaMerkki
    static constexpr char ulkonaMerkki = char(0x7F);
    static constexpr std::size_t suurinSisalla = koko - 2; // and its NUL

    // Inside: the bytes, a NUL and the length in the last byte. On the heap:
    // the address, then the length, and ulkonaMerkki in the last byte.
    char tavut_[koko];

    [[nodiscard]] char* osoite() const noexcept;
    [[nodiscard]] uint32_t pituus() const noexcept;

    [[nodiscard]] bool sisalla() const noexcept { return tavut_[merkkiTavu] != ulkonaMerkki; }
    void tyhjenna() noexcept
    {
        for (char& c : tavut_)
            c = 0;
    }
    void aseta(std::string_view s);
    void vapauta() noexcept;
};

static_assert(sizeof(TiivisTeksti) == 16);

std::ostream& operator<<(std::ostream& os, const TiivisTeksti& t);
