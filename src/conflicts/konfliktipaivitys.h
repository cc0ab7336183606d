// Keeping a conflict list current: the rebuild over a snapshot of the project
// and the ordering of refresh requests. A conflict window owns one
// KonfliktiPaivitys; the executor it is given decides where the background
// work runs (a worker thread in the program, at once in tests).
#pragma once

#include "conflicts/konfliktianalyysi.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Which kinds are tested: 0 classrooms, 1 teachers, 2 classes (double
// bookings), 3 the lesson-block and same-day checks.
using KonfliktiKruksit = std::array<bool, 4>;

// What one rebuild shows.
struct KonfliktiTulos {
    KonfliktiRivit rivit;     // double bookings first, then block checks; at most the cap
    uint64_t kaikkiaan = 0;   // every conflict found, listed or not
    int32_t ilmanAikaa = 0;   // placements without a time
    std::string virhe;        // a failure to report, empty when none
    bool keskeytetty = false; // stopped before the end: never to be shown

    // Conflicts found beyond the listed rows.
    uint64_t muita() const { return kaikkiaan - rivit.size(); }
};

// The records and placements the analysis reads, copied so that a worker
// never reads the live project.
AppData otaKonfliktiKuva(const AppData& app);

// Runs the analyses the kinds ask for. The double-booking analysis runs even
// when its three kinds are off (it then finds nothing). The rows read their
// names from the snapshot they were found in, whatever happens to the
// project after. Lists the first `enintaan` conflicts and counts all; a set
// `lopeta` ends the work early with a result marked stopped.
KonfliktiTulos laskeKonfliktit(std::shared_ptr<const AppData> kuva, const KonfliktiKruksit& kruksit,
                               size_t enintaan = konfliktejaEnintaan,
                               const std::atomic<bool>* lopeta = nullptr);
// The same over a snapshot taken now.
KonfliktiTulos laskeKonfliktit(const AppData& app, const KonfliktiKruksit& kruksit);

class KonfliktiPaivitys
{
  public:
    // Runs laske somewhere and later hands its result to valmis on the thread
    // that owns this object. A result that is never handed over (its window
    // closed) is simply lost.
    using Suorittaja = std::function<void(std::function<KonfliktiTulos()> laske,
                                          std::function<void(KonfliktiTulos)> valmis)>;
    using Nayttaja = std::function<void(const KonfliktiTulos&)>;

    // Up to this last index of the placements a requested refresh runs at once.
    static constexpr int64_t suoraanRaja = 200;

    KonfliktiPaivitys(Suorittaja tausta, Nayttaja nayta);
    // A rebuild still running is stopped: nobody would see its result.
    ~KonfliktiPaivitys();
    KonfliktiPaivitys(const KonfliktiPaivitys&) = delete;
    KonfliktiPaivitys& operator=(const KonfliktiPaivitys&) = delete;

    // A refresh asked for: at once for small timetables, else in the background.
    void paivitakonfliktit(const AppData& app, const KonfliktiKruksit& kruksit);
    // Rebuilds on the calling thread.
    void paivitakonfliktitsuoraan(const AppData& app, const KonfliktiKruksit& kruksit);
    // Starts a background rebuild over a snapshot taken now.
    void kaynnistaTaustalla(const AppData& app, const KonfliktiKruksit& kruksit);
    // The one-second tick: serves onPaivitysTarve when no rebuild runs.
    void ajastinTikki(const AppData& app, const KonfliktiKruksit& kruksit);
    // Stops the background rebuild in progress, whose snapshot is out of
    // date (the data changed) or unwanted (the window closes); its result is
    // never shown.
    void keskeyta();

    // Set by other windows when the list is out of date.
    bool onPaivitysTarve = false;
    bool paivitysthreadiOnKaynnissa() const { return kaynnissa_ > 0; }

  private:
    void vastaanota(uint64_t numero, bool taustalla, const KonfliktiTulos& tulos);

    Suorittaja tausta_;
    Nayttaja nayta_;
    uint64_t annettu_ = 0;  // number of the latest request
    uint64_t naytetty_ = 0; // number of the result on view
    int kaynnissa_ = 0;     // background rebuilds not yet returned
    // The stop flag of the latest background rebuild, shared with its work.
    std::shared_ptr<std::atomic<bool>> lopeta_;
    // Lets a late result tell that this object is gone.
    std::shared_ptr<KonfliktiPaivitys*> elossa_;
};
