// A record's list of ids kept in 16 bytes: up to three ids stand inside it, a
// longer list on the heap at its exact length. A resource's unavailable
// periods are mostly none or a few; std::vector takes 24 bytes for the list
// and a heap block of at least 32 for the first id. It reads as a
// std::vector<int32_t> wherever one is asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class TiivisLista
{
  public:
    TiivisLista() noexcept { tyhjenna(); }
    // Made from and read as a vector without a word, as the std::vector it
    // stands for was.
    TiivisLista(const std::vector<int32_t>& v) { aseta(v.data(), v.size()); }
    TiivisLista(std::initializer_list<int32_t> l) { aseta(l.begin(), l.size()); }
    TiivisLista(const TiivisLista& t) { aseta(t.data(), t.size()); }
    TiivisLista(TiivisLista&& t) noexcept;
    TiivisLista& operator=(const TiivisLista& t);
    TiivisLista& operator=(TiivisLista&& t) noexcept;
    TiivisLista& operator=(const std::vector<int32_t>& v) { return *this = TiivisLista(v); }
    TiivisLista& operator=(std::initializer_list<int32_t> l) { return *this = TiivisLista(l); }
    ~TiivisLista() { vapauta(); }

    [[nodiscard]] std::vector<int32_t> vektori() const { return {begin(), end()}; }
    operator std::vector<int32_t>() const { return vektori(); }

    [[nodiscard]] const int32_t* data() const noexcept { return sisalla() ? sanat_ : osoite(); }
    [[nodiscard]] int32_t* data() noexcept { return sisalla() ? sanat_ : osoite(); }
    [[nodiscard]] std::size_t size() const noexcept
    {
        return sisalla() ? std::size_t(sanat_[merkkiSana]) : pituus();
    }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    [[nodiscard]] const int32_t* begin() const noexcept { return data(); }
    [[nodiscard]] const int32_t* end() const noexcept { return data() + size(); }
    [[nodiscard]] int32_t* begin() noexcept { return data(); }
    [[nodiscard]] int32_t* end() noexcept { return data() + size(); }
    [[nodiscard]] int32_t operator[](std::size_t i) const noexcept { return data()[i]; }
    [[nodiscard]] int32_t& operator[](std::size_t i) noexcept { return data()[i]; }
    [[nodiscard]] int32_t front() const noexcept { return data()[0]; }
    [[nodiscard]] int32_t back() const noexcept { return data()[size() - 1]; }
    // Throws std::out_of_range past the end, as std::vector's does.
    [[nodiscard]] int32_t at(std::size_t i) const;
    void clear() noexcept
    {
        vapauta();
        tyhjenna();
    }
    // Grows by one id; a list on the heap is moved to a block one longer.
    void push_back(int32_t id);
    // Makes it n ids long, the first ones kept and new ones 0, in a block of
    // exactly n: a reader that knows the length fills it in place.
    void resize(std::size_t n);
    // Keeps the ids for which pois is false, in their order; gives how many went.
    template <class F> std::size_t poistaJos(F pois)
    {
        std::vector<int32_t> jaavat;
        for (int32_t id : *this)
            if (!pois(id))
                jaavat.push_back(id);
        const std::size_t poistettu = size() - jaavat.size();
        if (poistettu > 0)
            *this = jaavat;
        return poistettu;
    }

    friend bool operator==(const TiivisLista& a, const TiivisLista& b) noexcept
    {
        return samat(a.begin(), a.size(), b.begin(), b.size());
    }
    friend bool operator==(const TiivisLista& a, const std::vector<int32_t>& b) noexcept
    {
        return samat(a.begin(), a.size(), b.data(), b.size());
    }

  private:
    static constexpr std::size_t sanoja = 4;
    static constexpr std::size_t merkkiSana = sanoja - 1; // length inside, or ulkonaMerkki
    static constexpr int32_t ulkonaMerkki = -1;

    // Inside: the ids and their count in the last word. On the heap: the
    // address, then the count, and ulkonaMerkki in the last word.
    int32_t sanat_[sanoja];

    [[nodiscard]] bool sisalla() const noexcept { return sanat_[merkkiSana] != ulkonaMerkki; }
    [[nodiscard]] int32_t* osoite() const noexcept;
    [[nodiscard]] uint32_t pituus() const noexcept;
    void tyhjenna() noexcept
    {
        for (int32_t& s : sanat_)
            s = 0;
    }
    void aseta(const int32_t* ids, std::size_t n);
    void vapauta() noexcept;
    static bool samat(const int32_t* a, std::size_t na, const int32_t* b, std::size_t nb) noexcept;
};

static_assert(sizeof(TiivisLista) == 16);
