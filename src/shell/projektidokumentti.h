// The project document: every change a window makes to the project goes
// through here. It applies the change through the core function that does it,
// sets the changed flags, and tells every window with one typed signal what
// changed and who sent it. Windows read the const App() freely; only the
// document reaches the mutable data (model/appdata_omistaja.h).
#pragma once

#include "model/appdata.h"
#include "settings/optioasetus.h"
#include "settings/paivanimet.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Muutospino;
class TiedostoYmparisto;
struct LaadinnanTila;
struct ViikonVaihto;
enum class TallennusTulos;

enum class MuutosLaji {
    projekti,  // the whole project was replaced (opened or new): everything changed
    osut,      // placements: times, classrooms or scores
    tuntiajat, // the periods of the week
    resurssit, // teachers, classes or classrooms
    aineet,    // courses
    asetukset, // options, fonts, page setup, conflict kinds
    lukitus,   // a build started or ended (App().laadintaOnMenossa)
};

// Which record kind tietue names: a placement (its position in osut) or a
// resource kind of ResurssiLaji (its id).
inline constexpr int32_t tietuelajiOsuma = -1;

struct Muutos {
    MuutosLaji laji = MuutosLaji::osut;
    // The kind of the records that changed: tietuelajiOsuma for placements,
    // else lajiOpettaja, lajiRyhma, lajiTuntiaika, lajiTila or lajiAine. It
    // means nothing for a change of settings, the lock or the whole project.
    int32_t tietuelaji = tietuelajiOsuma;
    // The one record of that kind that changed (a placement's position in
    // osut, a record's id); -1 when several or all did.
    int32_t tietue = -1;
    // osut was replaced: positions remembered from before no longer hold.
    bool korvattu = false;
    // Views that take time to refresh (the conflict list) do it now; when
    // false they may wait for their own timer.
    bool heti = true;
    // The change has no undo (a booking, a compression, a builder pass, an
    // import): the undo records kept from before it end here, as taking one
    // back would give a timetable the planner never had.
    bool perumaton = false;
    const QObject* lahettaja = nullptr;
};

class Projektidokumentti : public QObject
{
    Q_OBJECT
  public:
    static Projektidokumentti& instanssi();

    // --- placements ----------------------------------------------------------
    // A builder step or a kept timetable replaces the placements.
    void korvaaOsut(std::vector<osuma> osut, const QObject* lahettaja, bool heti = true);
    // The builder window's run (builder/laadinta.h): puts the run's kept
    // best back when the placements are incomplete or worse (palautaParas);
    // true when it did. The timetable counts as changed and MuutosLaji::osut
    // is announced either way.
    bool palautaParasLukkari(LaadinnanTila& tila, const QObject* lahettaja);
    // Rescores every placement with the builder's scoring under tila's
    // limit and announces MuutosLaji::osut; the timetable's changed flag
    // stays as it was. pisteytaJonosta also clears the pending rescoring
    // (App().lasketerveysluvutOnJonossa) that a hand move left.
    void pisteytaOsut(const LaadinnanTila& tila, const QObject* lahettaja);
    void pisteytaJonosta(const LaadinnanTila& tila, const QObject* lahettaja);
    // A build ended: the placements it left count as changed, and every view
    // brings itself up to date now.
    void laadintaPaattyi(const QObject* lahettaja);
    // A time chosen for one placement in the builder's list; it has no undo
    // (Muutos::perumaton).
    bool asetaOsumanAika(int32_t osumaID, int32_t aika, const QObject* lahettaja);
    // A lesson dragged in a display window; see siirraOsuma. Like the
    // optimising tools' changes below, it leaves the scores to recompute
    // (App().lasketerveysluvutOnJonossa): an open builder window takes that
    // up as it hears of the change, else the next one to open.
    bool siirraOsuma(int32_t indeksi, int32_t kohde, unsigned& esteet, const QObject* lahettaja);
    // A classroom set or cleared from a display window's menu.
    bool asetaOsumanTila(int32_t osumaID, int32_t tila, const QObject* lahettaja);
    // Undo of a display window; what it puts back leaves the scores to
    // recompute as a hand move does.
    bool peru(Muutospino& pino, const QObject* lahettaja);

    // --- settings --------------------------------------------------------------
    // Where a window of one kind stood when it closed (kept for the run only).
    void muistaIkkunanPaikka(size_t rivi, int32_t ylin, int32_t vasen);

    // --- the build lock ----------------------------------------------------------
    // Sets App().laadintaOnMenossa; the builder window is the only caller.
    void asetaLaadinta(bool kaynnissa, const QObject* lahettaja);

    // --- files -------------------------------------------------------------------
    bool lueProjekti(TiedostoYmparisto& ymp);
    bool avaaProjektiPolusta(const std::string& polku, TiedostoYmparisto& ymp);
    bool tuoLukkari(TiedostoYmparisto& ymp);
    bool avaaLukkariPolusta(const std::string& polku, TiedostoYmparisto& ymp);
    void uusiProjekti();
    TallennusTulos tallenna(bool nimeten, bool lukkari, TiedostoYmparisto& ymp);
    // The save-changes question before a command that would drop changes;
    // true when the command is cancelled.
    bool kysyTallennus(bool vainLukkari, TiedostoYmparisto& ymp);

    // --- resources: the resource editor's changes -----------------------------
    // (projektidokumentti_resurssit.cpp) Teachers, classes and classrooms,
    // kinds 0, 1 and 3; periods are not changed here. A record is found by
    // kind and id, vihje being the position the caller listed it at (tried
    // first, used only while the record there carries the id); a record that
    // is gone is not written and nothing is announced. Each change sets
    // tietojamuutettuPR and announces MuutosLaji::resurssit with the id, not
    // at once (heti false): conflict windows mark their lists out of date.
    // A new resource of the kind with the next id; returns that id, 0 when
    // refused (empty name, other kind). A record is stored whole, the id,
    // kind and unavailable periods following the rules of resurssimuokkaus.h.
    int32_t lisaaResurssi(int32_t laji, const resurssi& uusi, const QObject* lahettaja);
    bool paivitaResurssi(int32_t laji, int32_t id, int32_t vihje, const resurssi& uusi,
                         const QObject* lahettaja);
    bool asetaVaratutAjat(int32_t laji, int32_t id, int32_t vihje, std::vector<int32_t> ajat,
                          const QObject* lahettaja);
    // Deleting also takes the resource out of the courses and their lessons,
    // which keep their times (resurssimuokkaus.h), and is announced with
    // korvattu. When lessons changed, the timetable counts as changed and its
    // scores pending (an open builder window rescores); otherwise
    // tietojamuutettuLJ stays as it was.
    bool poistaResurssi(int32_t laji, int32_t id, int32_t vihje, const QObject* lahettaja);
    // The size of an editor window (row 0 resources, 1 courses) and the
    // resource editor's splitters (App().resurssijakajat), kept for the run.
    void muistaIkkunanKoko(size_t rivi, int32_t leveys, int32_t korkeus);
    void muistaResurssiJakaja(size_t indeksi, int32_t paikka);

    // --- courses: the course editor's changes -----------------------------------
    // (projektidokumentti_aineet.cpp) A course is found by its id, vihje being
    // the position the caller listed it at (tried first, used only while the
    // course there carries the id); a course that is gone is not written and
    // nothing is announced. Each change sets tietojamuutettuPR and announces
    // MuutosLaji::aineet with the id, not at once (heti false).
    // A new course with the next id; returns that id, 0 when none is left.
    int32_t lisaaAine(opetusaine aine, const QObject* lahettaja);
    // Replaces the whole record, which keeps its id. A record equal to the
    // stored one changes nothing and is not announced.
    bool paivitaAine(int32_t id, int32_t vihje, opetusaine aine, const QObject* lahettaja);
    // Deleting also takes the course's lessons out of osut, the rest
    // renumbered (kurssimuokkaus.h), and is announced with korvattu:
    // timetable views forget the positions they kept. Lessons changed count
    // as poistaResurssi's do.
    bool poistaAine(int32_t id, int32_t vihje, const QObject* lahettaja);
    // The course editor's splitter (App().ainejakaja), kept for the run.
    void muistaAineJakaja(int32_t paikka);

    // --- periods: every change of the week ------------------------------------
    // (projektidokumentti_tuntiajat.cpp) The list a change makes is put in
    // place through vaihdaViikko (model/viikonjarjestys.h): in weekday and
    // start order, ids by place, lessons and unavailable times following by
    // weekday and start; those whose weekday and start the new week lacks
    // lose their time or are dropped. Such a loss is asked first
    // (kysyViikonVaihto), and Cancel changes nothing. Periods named without
    // a day word take their day's word: the question says so, or a message
    // when nothing was asked. A change sets
    // tietojamuutettuPR (and tietojamuutettuLJ when lessons changed) and
    // announces MuutosLaji::tuntiajat, korvattu when lessons changed.
    // Generated periods in place of all the project's; an empty list, or
    // Cancel, changes nothing (false).
    bool korvaaTuntiajat(std::vector<resurssi> jaksot, const QObject* lahettaja,
                         ViikonVaihto* tulos = nullptr);
    // A period of the Periods page, added or with its names written over (the
    // period found by id and vihje as paivitaResurssi finds a record): returns
    // its id at its place in the week, 0 when nothing changed. A weekday and
    // start the week has in another period is refused with a word to the
    // planner, not merged.
    int32_t lisaaJakso(const resurssi& uusi, const QObject* lahettaja);
    int32_t paivitaJakso(int32_t id, int32_t vihje, const resurssi& uusi, const QObject* lahettaja);
    // The question before a change of the week that would take lessons off
    // their time or drop unavailable times, with the counts of v: true to go
    // on, also when nothing is lost (then nothing is asked). Cancel is the
    // default and the Escape answer. huomiot, lines the planner should read
    // as well, stand under the reasons when the question is asked.
    bool kysyViikonVaihto(const ViikonVaihto& v, const std::string& huomiot = {});

    // --- lists: the import window's -------------------------------------------
    // (projektidokumentti_listat.cpp) Appends the records read from a list text
    // to their kind's array (see sijoitaTuodut): emptying the list first when
    // the batch says so, which mends the courses and placements that named
    // the old records and marks the timetable changed when lessons changed
    // (periods are numbered by position and lessons follow them by weekday
    // and start time, see sijoitaTuodutJaksot).
    // Sets tietojamuutettuPR and announces the kind's MuutosLaji (resurssit,
    // tuntiajat or aineet; korvattu when lessons changed), and aineet too when
    // courses were mended. False
    // when nothing changed (no records) and nothing is announced.
    bool tuoListasta(struct Tuontiera era, const QObject* lahettaja);

    // --- timetable: the optimising tools' -------------------------------------
    // (projektidokumentti_tyokalut.cpp) Each applies its core function
    // (tools/tiloitus.h, tools/aamuun.h); when any placement changed it marks
    // the timetable changed and its scores pending, as a hand move does, and
    // announces MuutosLaji::osut at once; when nothing changed nothing is
    // announced.
    // The classroom booked for each (kind, id) in turn, each seeing the
    // bookings before it; returns the placements whose classroom changed.
    int32_t varaaTilat(const std::vector<std::pair<int32_t, int32_t>>& lukkarit, int32_t tilaID,
                       bool vainVapaat, bool ohitaKonfliktit, int32_t paiva,
                       const QObject* lahettaja);
    // The timetable of (laji, id) compressed one period towards the morning
    // on weekday paiva (-1 every day); returns the blocks moved, esteet
    // the clashes of the last refused move.
    int32_t tiivistaAamuun(int32_t laji, int32_t id, int32_t paiva, unsigned& esteet,
                           const QObject* lahettaja);

    // Passes of the builder run on the whole timetable (tools/laadintapassit.h),
    // each followed by a rescoring. Each marks the timetable changed and
    // announces MuutosLaji::osut at once, whether or not a lesson moved.
    void poistaHyppytunnit(const QObject* lahettaja);
    void poistaHyppytunnitAamuun(const QObject* lahettaja);
    void optimoiAamuun(int32_t alku, const QObject* lahettaja);
    void tiivistaRyhmanPaiva(int32_t ryhmaID, int32_t paiva, int32_t tunti,
                             const QObject* lahettaja);

    // --- settings: one named change each ----------------------------------------
    // (projektidokumentti_asetukset.cpp) Each writes its setting and announces
    // MuutosLaji::asetukset at once. A setting kept in the preferences file
    // sets preferenssejaOnMuutettu; one marked "for the run" leaves it as it
    // was. An index out of range changes nothing and is not announced.
    // The options window's switches (settings/optioasetus.h).
    void asetaOptio(Optio optio, bool paalla, const QObject* lahettaja);
    // 0 no palette, 1 and 2 its two places.
    void asetaPainikepaletti(int32_t asento, const QObject* lahettaja);
    void asetaAamunPainotunti(int32_t tunti, const QObject* lahettaja);
    // Day titles as typed; an empty one keeps the day's title (see
    // kokoaPaivalista).
    void kirjaaPaivanimet(const std::array<std::string, viikonpaivia>& kirjoitetut,
                          const QObject* lahettaja);
    // A display window's second (rivi 0) or third (rivi 1) line of a lesson
    // cell, for the run.
    void naytaLukkarinRivi(size_t rivi, bool paalla, const QObject* lahettaja);
    // The display windows' fonts: kohta 0 the timetable, 1 the model lesson.
    void asetaNayttofontti(size_t kohta, const std::string& nimi, const QObject* lahettaja);
    void asetaNayttofontinKoko(size_t kohta, int32_t koko, const QObject* lahettaja);
    void asetaNayttofontinLihavuus(size_t kohta, bool lihava, const QObject* lahettaja);
    // The printer's page setup as its stored text.
    void asetaSivuasetukset(const std::string& teksti, const QObject* lahettaja);
    // One conflict kind of the conflict windows switched on or off.
    void asetaKonfliktilaji(size_t indeksi, bool paalla, const QObject* lahettaja);
    // The web page export window: open or not (for the run), the folder last
    // written to (for the run), its colours by row (0 background, 1 text,
    // 2 weekday cells, 3 period headings, 4 lesson cells), the font, size and
    // format of text row rivi, the cell border (tapa) with its width unless
    // none is given, and the font list.
    void asetaHtmlIkkunaAuki(bool auki, const QObject* lahettaja);
    void asetaHtmlKansio(const std::string& polku, const QObject* lahettaja);
    void asetaHtmlVari(size_t rivi, const std::string& arvo, const QObject* lahettaja);
    void asetaHtmlFontti(size_t rivi, const std::string& arvo, const QObject* lahettaja);
    void asetaHtmlFonttikoko(size_t rivi, const std::string& arvo, const QObject* lahettaja);
    void asetaHtmlFormaatti(size_t rivi, const std::string& arvo, const QObject* lahettaja);
    void asetaHtmlKehys(int32_t tapa, std::optional<int32_t> leveys, const QObject* lahettaja);
    void asetaHtmlFonttilista(const std::string& lista, const QObject* lahettaja);
    // Start-up: the settings' defaults, then the entries of the preferences
    // file's text (empty when there is none; see sijoitaPreffiTiedot). The
    // file holds them already, so the preferences do not count as changed.
    void otaPreffitKayttoon(const std::string& tiedosto, const QObject* lahettaja);
    // An empty day list gets the language's day titles, for the run; a list
    // that has titles stays and nothing is announced.
    void taydennaPaivalista(const QObject* lahettaja);
    // The preferences file was written at quit: announced so that the
    // windows read the settings as they stand; the changed flag stays.
    void preffitTallennettu(const QObject* lahettaja);

  signals:
    // A change made by a listener while it hears of another is announced
    // after that one has reached every listener, so all hear the changes in
    // the order they were made.
    void muuttui(const Muutos& muutos);

  private:
    Projektidokumentti() = default;
    // A timetable was read and mended (see avaaLukkariPolusta): tells the
    // windows and the planner.
    void lukkariLuettu(const struct ViiteKorjaus& k);
    void ilmoita(MuutosLaji laji, const QObject* lahettaja, int32_t tietue = -1,
                 bool korvattu = false, bool heti = true, int32_t tietuelaji = tietuelajiOsuma);
    // ilmoita for a change that has no undo (Muutos::perumaton).
    void ilmoitaPerumaton(MuutosLaji laji, const QObject* lahettaja, bool korvattu = false,
                          int32_t tietuelaji = tietuelajiOsuma);
    void projektiVaihtui();
    // The week's one door: asks, applies, announces, and names the periods
    // it brings whose start cannot be read. False when cancelled or nothing
    // was made.
    bool vaihdaViikko(std::vector<resurssi> ehdokkaat, const QObject* lahettaja,
                      ViikonVaihto* tulos);
    // An added or renamed period at kohta of ehdokkaat; see lisaaJakso.
    int32_t vaihdaJakso(std::vector<resurssi> ehdokkaat, size_t kohta, const QObject* lahettaja);
    // A delete mended lessons (k): the timetable changed and its scores
    // are pending.
    void poistoKorjasiLukkarin(const struct ViiteKorjaus& k);
    // A setting was written: counts as changed when it is kept, announced.
    void asetusMuuttui(bool tallennettava, const QObject* lahettaja);
    // A builder pass of the tools rewrote the placements.
    void passiAjettu(const QObject* lahettaja);

    bool ilmoitetaan_ = false;
    bool perumaton_ = false; // the next announcement's Muutos::perumaton
    std::deque<Muutos> jono_;
};
