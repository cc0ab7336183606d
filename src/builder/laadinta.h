// The timetable builder: placement creation, goodness scoring, time
// assignment, gap passes and the final squeeze, without any window.
//
// A `Laadinta` works on one AppData, given by reference: it reads the records,
// the options and the weekday names, and changes only `osut` (placement
// creation refills it; every other step changes only periods, scores, the
// weekday text and the moved-by-hand mark of placements). It never processes
// events; it reports through a LaadinnanTarkkailija and reads the stop flag
// at the points where a stop may take effect.
//
// The state that lives from one generation to the next (the window's flags,
// the mean goodness, the goodness limit and the random seed) is the plain
// value LaadinnanTila, held by the caller. A window therefore runs one
// generation on a worker thread like this:
//
//     AppData kopio = App();                  // main thread: a copy to work on
//     LaadinnanTila tila = ikkunanTila;
//     // worker thread:
//     Laadinta l(kopio, tila, &lopeta, &tarkkailija);
//     l.ajatosumilleLooppi();
//     // back on the main thread, when the result is still wanted:
//     Projektidokumentti::instanssi().korvaaOsut(std::move(kopio.osut), this, false);
//     ikkunanTila = tila;
//
// and decides what each 500 ms tick does with paataTikki() (ajonohjaus.h).
// The stop flag is only read here, never cleared. A stopped or failed
// generation puts back the periods, scores and weekday texts it started from.
// Records other than `osut` must not change while a Laadinta lives; the day
// lists are worked out from them when it is made.
#pragma once

#include "builder/paivanmuoto.h"
#include "builder/tarkkailija.h"
#include "model/appdata.h"
#include "model/viikko.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

struct TiiviitRivit;
struct AamuTaulut;
struct Aikajana;
struct JaanytAine;
struct Varaukset;
struct ParannusTila;
class Korjaaja;
class Arpoja;
class AskelPisteytys;
enum class Arvonta;

// Moves of the gap and morning passes: (placement, period before).
using SiirtoLoki = std::vector<std::pair<int32_t, int32_t>>;

// The periods, scores and weekday texts of every placement, to be put back.
struct AikaKuva {
    std::vector<int32_t> aika, terveys;
    std::vector<std::string> paiva;
    void ota(const std::vector<osuma>& osut);
    // Only onto the placements it was taken of: false when their number differs.
    bool palauta(std::vector<osuma>& osut) const;
};

// The best timetable a run has seen: the fewest lessons left without a time
// that the week could hold, and of those the highest mean goodness.
struct ParasLukkari {
    bool on = false;
    int32_t jaaneita = 0; // jaaneita() of it
    double keskiarvo = 0.0;
    AikaKuva kuva;
};

struct LaadinnanTila {
    double terveysraja = 10.0; // goodness limit
    uint64_t siemen = 0;       // the run's seed
    uint64_t arvonnat = 0;     // generations drawn so far; picks each one's random stream
    bool lukkarinLuontiEpaOnnistui = false; // the last generation failed
    bool ajatosumillevalmis = false;
    bool tyoKaynnissa = false;
    bool listausvalmis = false;
    bool listattu = false;     // hyvyyslukema comes from a listing of these placements
    double hyvyyslukema = 0.0; // mean goodness of the last listing
    bool loppurutistuskesken = false;
    bool loppurutistustehty = false;
    // The last generation met a fault (reported through virhe()); the run
    // must end. Cleared at the start of a generation; the caller clears it
    // when it closes the run, as it clears its stop flag.
    bool virheessa = false;
    // Kept across the steps of one run; the caller empties it when a run
    // starts and puts it back with palautaParas() when the run stops or ends.
    ParasLukkari paras;
    // The placements the week cannot hold, by position (Korjaaja::ilmanAlkua):
    // a timetable with a period for every other one counts as complete.
    // Set by the draw; the caller empties it when the placements or the
    // records they are drawn from change.
    std::vector<int32_t> ilmanAlkua;
    // A run first draws whole generations that redraw only the weakest
    // lessons; once they stop finding better timetables it goes on with
    // improvement steps from its best one. Cleared when a run starts anew.
    bool lammitysOhi = false;
    int32_t ilmanUuttaParasta = 0;    // generations in a row without a new best
    double lammityksenVertailu = 0.0; // best mean when the warm-up last counted a new best
    int32_t lammityksenJaaneet = 0;   // and the lessons it left without a time
    double askelKoko = 0.0;           // blocks an improvement step takes apart; 0: not yet set
    // Lessons without a time that the week could hold, at the last listing;
    // the fewest a listing of this run has had; and the listings since.
    // A run whose mean is at its limit goes on while they get fewer.
    int32_t jaaneita = 0;
    int32_t vahitenJaaneita = std::numeric_limits<int32_t>::max();
    int32_t listauksiaIlmanVahempia = 0;
};

// Listings in a row without fewer lessons left after which a run at its
// limit ends with the lessons it could not place.
inline constexpr int32_t jaaneitaYritetaan = 20;
// The run may end at its limit: every lesson the week could hold has a
// time, or the run has stopped placing more.
inline bool jaaneetLoppuun(const LaadinnanTila& tila)
{
    return tila.jaaneita == 0 || tila.listauksiaIlmanVahempia >= jaaneitaYritetaan;
}

// Warm-up generations redraw the lessons at or below the limit, but never
// above this: a higher limit redrawing most of the school each generation
// walks away from good timetables.
inline constexpr double lammityksenRaja = 10.0;
// Warm-up generations in a row without a new best that end the warm-up, on
// a school of `osumia` placements: twenty on a small school, fewer on a
// bigger one, down to five. A generation costs work in proportion to the
// school while an improvement step costs about the same on any, and past
// the first few idle generations the steps raise the mean sooner; so the
// warm-up waits for about the work of twenty generations of 500 placements.
int32_t lammitysIlmanParasta(size_t osumia);
// A warm-up best counts as new only when it beats the last counted one by
// a point: a levelled-off warm-up still finds small gains now and then, and
// they would keep it going for many slow generations the steps do better.
inline constexpr double lammityksenParannusVahintaan = 1.0;

// The placements without a period other than those the week cannot hold.
int32_t jaaneita(const std::vector<osuma>& osut, const LaadinnanTila& tila);
// The same of placements at the periods `ajat`.
int32_t jaaneitaAikoina(const std::vector<int32_t>& ajat, const LaadinnanTila& tila);
// Every placement has a period but those the week cannot hold.
bool lukkariValmis(const std::vector<osuma>& osut, const LaadinnanTila& tila);
// Remembers `osut` as the run's best when it leaves fewer lessons without a
// time than the best so far, or as few with a higher mean (or none is kept
// yet).
void muistaParas(const std::vector<osuma>& osut, LaadinnanTila& tila);
// Puts the kept best back when `osut` leaves more lessons without a time, or
// as many with a lower mean; true when it did, so the caller can say the
// shown timetable is the kept one.
bool palautaParas(std::vector<osuma>& osut, LaadinnanTila& tila);

// Time spent in each phase, summed over the calls of one Laadinta.
struct VaiheAjat {
    double unplace = 0, tables = 0, draws = 0, gaps = 0, morning = 0, rescore = 0;
    // The improvement steps apart: how many, how many kept, the setup of
    // their tables, and each phase of theirs (the choice of blocks, the
    // draw, the gap and morning passes, the rescore, the undoing of a
    // rejected step).
    int64_t askeleet = 0, hyvaksytyt = 0;
    // Class entries of the lessons the steps' rescores put together again.
    int64_t koottujaRivoja = 0;
    double valmistelu = 0;
    double valinta = 0, arvonta = 0, aukot = 0, aamu = 0, pisteytys = 0, peruutus = 0;
};

// What the passes read of one period: the week's period table.
using JaksonTiedot = ViikonJakso;

struct ListausSummat {
    double summa = 0;      // of the placements with a period
    double keskiarvo = 0;  // over the placements with a period, 0 when none has one
    int32_t alleRajan = 0; // strictly beneath the limit
};

class Laadinta
{
  public:
    Laadinta(AppData& app, LaadinnanTila& tila, const std::atomic<bool>* lopeta = nullptr,
             LaadinnanTarkkailija* tarkkailija = nullptr);

    // --- a build -------------------------------------------------------------
    // Reports, once, what placement creation will leave out and day lists
    // that are too long. Call when a build starts.
    void ilmoitaAlussa();
    // Empties `osut`, creates the placements from the courses and runs the
    // first generation.
    void osumanluontiLooppi();
    // One generation: unplace the weak, draw times, gap and morning passes,
    // rescore, list. On failure or stop the periods of the start come back.
    // After the warm-up a batch of improvement steps instead, when the
    // timetable is complete.
    void ajatosumilleLooppi();
    // How long one batch of improvement steps runs: at most `askelia` steps
    // and, when above 0, at most `sekunteja` seconds (a batch capped only by
    // steps gives the same timetable for the same seed).
    void asetaParannusEra(int64_t askelia, double sekunteja);
    // Runs tarkista() after every improvement step, kept or taken back; the
    // first difference ends the run as a fault (virhe(), virheessa).
    void tarkistaAskeleet(bool paalla) { tarkistaAskeleet_ = paalla; }
    // The final squeeze: gap and morning passes, rescore, list.
    void loppurutistusLooppi();
    // Sums of the placements; sets hyvyyslukema and the listing flags.
    ListausSummat listaa();

    // --- scoring -------------------------------------------------------------
    void annaTerveysLuvut();
    void nollaaKaikkiTerveysTiedot();
    void annaTerveysPaivanTunneille();
    void rankaisePaallekaisyyksista();
    void nollaaEpaTerveet(int32_t raja);

    // --- gap passes ----------------------------------------------------------
    void hyppyOptimointi(int32_t tapa); // 0 gap passes, 1 morning passes
    void erillinenHyppyOptimointi();
    void taytaHyppyTunnit();
    int32_t montaHyppyTuntia();
    void hyppytunnitAamuaKohti();
    void optimoiAamuun(int32_t k);
    // Packs class `ryhmaID`'s lessons of day `paiva` from offset `tunti`.
    bool koesiirto(int32_t ryhmaID, int32_t paiva, int32_t tunti);

    // --- day lists -------------------------------------------------------------
    const std::vector<int32_t>& ekatunnit() const { return ekatunnit_; }
    const std::vector<int32_t>& paivat() const { return paivat_; }

    const VaiheAjat& vaiheAjat() const { return ajat_; }

    // The courses with lessons left without a time that the week could
    // hold, and what holds them (jaaneet.h).
    std::vector<JaanytAine> jaaneet();

    // Largest number of gap passes in one series.
    static constexpr int32_t hyppykierroksiaEnintaan = 50;

  private:
    bool pysaytetty() const { return lopeta_ && lopeta_->load(std::memory_order_relaxed); }
    void tilaksi(TilaSana s, const std::string& j) const;
    void virheeksi(const std::string& viesti) const;
    // The dense rows of the records and placements, worked out once while
    // the placements stay the same ones.
    const TiiviitRivit& tiiviitRivit();
    void valmistelePaivat();
    void pisteytaAikajanat();
    void pisteytaAinePaivat();
    void ilmoitaEsteet();
    void taytaHyppyTunnit(const TiiviitRivit& rivit);
    int32_t montaHyppyTuntia(const TiiviitRivit& rivit);
    void hyppytunnitAamuaKohti(const TiiviitRivit& rivit);
    std::vector<int32_t> omanNimenPaivat(int32_t D, int32_t T) const;
    bool paivatPerakkain(int32_t D) const;
    void merkitseSiirtojenPaivat(const std::vector<int32_t>& jaksonPaiva, size_t alku,
                                 int32_t kierros, std::vector<int32_t>& paivanKierros) const;
    bool pakkaaIkkuna(const std::vector<int32_t>& ehdokkaat, int32_t alku, int32_t loppu,
                      AamuTaulut& taulut, const TiiviitRivit& rivit);
    bool koesiirto(int32_t ryhmaID, int32_t paiva, int32_t tunti, AamuTaulut& taulut,
                   const TiiviitRivit& rivit);
    template <class F> void suojaa(const char* paikka, F&& f);
    void sukupolvi();
    Arvonta arvoSukupolvenAjat(Arpoja& arpoja, const AikaKuva& alussa);
    void viimeisteleSukupolvi(const AikaKuva& alussa);
    void aloitaVaihe();
    bool teeSarjanTaulut(int32_t tapa, const TiiviitRivit& rivit, AamuTaulut& omat);
    bool laskeHypytUudelleen(const TiiviitRivit& rivit, const SiirtoLoki& loki,
                             std::vector<int32_t>& hypyt, int32_t& jalkeen) const;
    bool laskeHyppyjenMuutos(const TiiviitRivit& rivit, const SiirtoLoki& loki,
                             const std::vector<uint8_t>& valitut, std::vector<int32_t>& aiemmin,
                             int32_t& jalkeen) const;
    bool laskeSarjanHypyt(const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt,
                          bool laske, std::vector<int32_t>& hypyt, int32_t& jalkeen) const;
    void hyppySarja(int32_t tapa, const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt,
                    AamuTaulut* taulut, const std::vector<uint8_t>* valitut);
    void taytaHyppyTunnit(const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt,
                          Varaukset& v);
    int32_t montaHyppyTuntia(const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt);
    // With `aiemmin`, the placements with an entry other than eiSiirretty
    // count at that period instead. `paikat` is scratch that a count leaves
    // all 0 for the next one: pass it empty or as the last count left it.
    int32_t ryhmanHypyt(const TiiviitRivit& rivit, int32_t rivi, std::vector<int32_t>& paikat,
                        const std::vector<int32_t>* aiemmin = nullptr) const;
    static constexpr int32_t eiSiirretty = std::numeric_limits<int32_t>::min();
    // In round `kierros` of a series, with `paivanKierros` (per day: the
    // last round a move touched it, 0 for none; kept across the rounds).
    void hyppytunnitAamuaKohti(const TiiviitRivit& rivit, AamuTaulut& taulut,
                               const std::vector<uint8_t>* valitut, int32_t kierros = 1,
                               std::vector<int32_t>* paivanKierros = nullptr);
    void teeAukkotaulu(const TiiviitRivit& rivit, Varaukset& v) const;

    // --- improvement steps (parannus.cpp; the rescore in askelpisteytys.*) ---
    bool parannusLooppi();
    bool valmisteleParannus();
    // One step: its blocks taken apart and drawn again, kept or taken back;
    // with tarkistaAskeleet() on, the self-check after it.
    void parannusAskel(Arpoja& arpoja);
    enum class AskeleenLoppu {
        eiSiirtoa,  // nothing to take apart, or a chain swap that cannot be made
        hylatty,    // taken back: the draw hit its bound, a class lost a day, or the mean fell
        hyvaksytty, // kept
    };
    AskeleenLoppu askella(Arpoja& arpoja);
    bool valitseAskeleelle(Arpoja& arpoja, bool ketju, int32_t& ketjunLohko);
    // Takes the draw of a step back out of the tables and the timetable.
    void peruArvonta();
    void ajaAskeleenHypyt();
    void valitseIrrotettavat(Arpoja& arpoja, std::vector<int32_t>& irti);
    void paivitaTaulut(bool lisaa);
    // Sets the step rescore's tables up from the timetable a full rescore
    // just scored.
    void rakennaOsaPisteet();

  public:
    // Rescores the lessons whose scores the moved placements can change,
    // from the parts kept since the last full rescore (valmisteleParannus()):
    // the same scores a full rescore gives. Returns the new goodness sum.
    int64_t pisteytaSiirretyt(const std::vector<int32_t>& siirretyt);
    // Takes back the last pisteytaSiirretyt() once the placements it was
    // given stand where they stood before it, and the goodness sum to
    // `summa`, the one before it: the same scores that rescoring them again
    // gives, without the recount.
    void peruPisteytys(const std::vector<int32_t>& siirretyt, int64_t summa);
    // A full rescore of the timetable as it stands, keeping its terms for
    // pisteytaSiirretyt(); false when the options score nothing.
    bool aloitaOsaPisteytys();
    // The step rescore's self-check (AskelPisteytys::tarkista()): empty when
    // its kept tables agree with a count made afresh, and also when no
    // step rescore is set up.
    std::string tarkistaOsaPisteet() const;
    // The self-check of every table the improvement steps keep: the step
    // rescore's (tarkistaOsaPisteet()) and the empty-class-day rule's day
    // counts, against a count made afresh; empty when they agree or no
    // steps are set up, else the first difference.
    std::string tarkista() const;
    // The step rescore set up by aloitaOsaPisteytys(), else null.
    AskelPisteytys* askelPisteytys();

  private:
    AppData& app_;
    LaadinnanTila& tila_;
    const std::atomic<bool>* lopeta_;
    LaadinnanTarkkailija* tarkkailija_;
    VaiheAjat ajat_;
    std::shared_ptr<TiiviitRivit> rivit_;
    std::shared_ptr<Korjaaja> korjaaja_;     // made with rivit_
    std::shared_ptr<ParannusTila> parannus_; // valid while only the steps change the times
    SiirtoLoki* siirtoLoki_ = nullptr;       // set while a step's passes run
    int64_t eranAskeleet_ = 100;
    double askelKokoEnintaan_ = 1.0;
    double eranSekunnit_ = 0;
    bool tarkistaAskeleet_ = false;
    size_t rivitOsuille_ = 0; // the number of placements rivit_ was made for

    std::vector<int32_t> ekatunnit_ = std::vector<int32_t>(size_t(viikonpaivia), 0);
    // One past the last period id of each day of paivat_, so a day's window
    // never reaches into the next day, also past the seventh.
    std::vector<int32_t> paivanLoput_;
    std::vector<int32_t> paivat_; // the weekday of each day
    int32_t paivaRuneja_ = 0;     // day runs in the periods, before the cut at seven
    int32_t paivaNimia_ = 0;      // weekday names, before the cut at seven

    std::vector<JaksonTiedot> jaksot_; // one per period, by position
    int32_t paivaAvaimia_ = 1;         // distinct day prefixes of the period names; 0 is ""
    bool tyhjiaPaivia_ = false;        // some period name gives an empty day prefix
    // The week's days as the day-shape terms read them; ekatAjat is each
    // day's first id when the list runs in time order.
    PaivanMuoto muoto_;
};

// The candidate time list of the placement at `indeksi` (rows separated by
// CR): the periods free for its teacher, room and classes; else those free
// for teacher and classes (one bullet); else those where its classes already
// have a lesson (two bullets).
std::string annaAikaYksittaiselleOsumalle(const AppData& app, int32_t indeksi);

// The goodness sum, mean and count beneath `raja` of the placements.
ListausSummat laskeListaus(const std::vector<osuma>& osut, double raja);
// The eleven cells of a placement's row in the builder's list.
std::vector<std::string> listausRivi(const osuma& o);
