// The texts of conflict rows, made only when a row is read. A conflict is
// kept as its two placements and its kind; the names come from the records
// of the project the analysis ran on, which the texts keep alive.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

enum class KonfliktiLaji : uint8_t {
    huoneet,           // a classroom booked twice
    opettajat,         // a teacher booked twice
    ryhmat,            // a class booked twice
    huonoKaksoistunti, // periods of a block that do not lie together
    eriTiloissa,       // periods of a block together but in two classrooms
    samanaPaivana,     // two lessons of a course on one day
};

// One finding: the placements by position in `osut`, a before b.
struct Konflikti {
    uint32_t a = 0;
    uint32_t b = 0;
    int32_t ryhma = 0; // the shared class of a class double booking
    KonfliktiLaji laji = KonfliktiLaji::huoneet;

    bool operator==(const Konflikti&) const = default;
};

// One finding, the five columns of the conflict list.
struct KonfliktiRivi {
    std::string aika; // full name of the period
    std::string nimi; // the resource concerned
    std::string tyyppi;
    std::string osa1; // the placement with the lower index
    std::string osa2; // the one with the higher index

    bool operator==(const KonfliktiRivi&) const = default;
};

class KonfliktiTekstit
{
  public:
    explicit KonfliktiTekstit(std::shared_ptr<const AppData> app);

    KonfliktiRivi rivi(const Konflikti& k) const;
    // Column 0-4 of the row alone.
    std::string kentta(const Konflikti& k, int sarake) const;
    const std::string& tyyppi(KonfliktiLaji laji) const;

  private:
    std::string osa(const Konflikti& k, bool toinen) const;
    std::string luokkaLista(const osuma& o) const;

    std::shared_ptr<const AppData> app_;
    // Record positions by id, the first record of an id winning; ids of 0
    // or less name nothing.
    std::unordered_map<int32_t, size_t> opet_, ryhmat_, ajat_, tilat_, aineet_;
    std::vector<std::string> tyypit_;
};

// The last row of a list cut short: how many conflicts it leaves out.
std::string muitaKonfliktejaTeksti(uint64_t muita);

// The rows of one analysis: the findings and their texts, shared, so a copy
// costs two pointers. Reading a row makes its texts.
class KonfliktiRivit
{
  public:
    KonfliktiRivit() = default;
    KonfliktiRivit(std::vector<Konflikti> konfliktit,
                   std::shared_ptr<const KonfliktiTekstit> tekstit);

    size_t size() const { return konfliktit_ ? konfliktit_->size() : 0; }
    bool empty() const { return size() == 0; }
    const Konflikti& konflikti(size_t k) const { return (*konfliktit_)[k]; }
    KonfliktiRivi operator[](size_t k) const { return tekstit_->rivi(konflikti(k)); }
    std::string kentta(size_t k, int sarake) const
    {
        return tekstit_->kentta(konflikti(k), sarake);
    }

    class iterator
    {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = KonfliktiRivi;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = KonfliktiRivi;

        iterator(const KonfliktiRivit* rivit, size_t k) : rivit_(rivit), k_(k) {}
        KonfliktiRivi operator*() const { return (*rivit_)[k_]; }
        iterator& operator++()
        {
            ++k_;
            return *this;
        }
        bool operator==(const iterator& toinen) const { return k_ == toinen.k_; }

      private:
        const KonfliktiRivit* rivit_;
        size_t k_;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

  private:
    std::shared_ptr<const std::vector<Konflikti>> konfliktit_;
    std::shared_ptr<const KonfliktiTekstit> tekstit_;
};
