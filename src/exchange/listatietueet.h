// The records of a list text, held as the text itself and found on demand.
// A file of a hundred million empty lines must not become a hundred million
// strings: only every 64th record's start is kept, so the records cost a
// small part of the text's own size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Progress of a long step: tehty of kaikki, reported now and then.
using Edistyminen = std::function<void(size_t tehty, size_t kaikki)>;

class Listatietueet
{
  public:
    Listatietueet() = default;
    // Records end at CR, LF or CR LF, as listanTietueet cuts them.
    explicit Listatietueet(std::string teksti, const Edistyminen& edistyminen = {});

    const std::string& teksti() const { return teksti_; }
    size_t koko() const { return maara_; }
    // Record i, from 0; empty past the last.
    std::string_view tietue(size_t i) const;

    // Calls f(record) for every record in order, reporting progress by bytes.
    template <class F> void kayLapi(F&& f, const Edistyminen& edistyminen = {}) const
    {
        size_t kohta = 0;
        for (size_t i = 0; i < maara_; ++i) {
            const size_t loppu = tietueenLoppu(kohta);
            f(std::string_view(teksti_).substr(kohta, loppu - kohta));
            kohta = seuraavanAlku(loppu);
            if (edistyminen && (i & 0xFFFF) == 0)
                edistyminen(kohta, teksti_.size());
        }
    }

  private:
    size_t tietueenLoppu(size_t alku) const;
    size_t seuraavanAlku(size_t loppu) const;

    static constexpr size_t vali = 64; // records between two kept starts

    std::string teksti_;
    std::vector<size_t> alut_; // the start of record 0, vali, 2 vali, ...
    size_t maara_ = 0;
};
