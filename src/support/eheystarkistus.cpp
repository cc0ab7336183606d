/*
 * Checks that the records of a timetable name only ids that exist and agree with each other, and
 * returns one English message for each fault. The passes build on each other: the resources fill
 * the id sets, the courses are checked against those and fill the course map, and the placements
 * are checked against both. All of them report through one Kirjaaja, which limits the length of
 * the list. tarkistaTiedostot() runs the same check on files and puts the reader's notes on what
 * it mended in front.
 */
#include "support/eheystarkistus.h"

#include "model/aineenopettaja.h"
#include "model/tiedostot.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace
{

// Keeps the first enintaan_ messages and only counts the rest. With a limit of 2 and five faults
// the result is two messages and "... and 3 more", so the list can be one longer than the limit.
class Kirjaaja
{
  public:
    explicit Kirjaaja(size_t enintaan) : enintaan_(enintaan) {}
    void operator()(const std::string& virhe)
    {
        if (virheet_.size() < enintaan_)
            virheet_.push_back(virhe);
        else
            ++ylimaaraiset_;
    }
    // Moves the list out, so it is to be called once, after the last check.
    std::vector<std::string> tulos()
    {
        if (ylimaaraiset_ > 0)
            virheet_.push_back("... and " + std::to_string(ylimaaraiset_) + " more");
        return std::move(virheet_);
    }

  private:
    size_t enintaan_;
    size_t ylimaaraiset_ = 0;
    std::vector<std::string> virheet_;
};

const char* lajinNimi(int32_t laji)
{
    // Indexed by laji, so the order must follow the numbers of the laji constants; a number
    // outside 0 to 4 gives "record".
    static const char* const nimet[] = {"teacher", "class", "period", "classroom", "course"};
    return laji >= 0 && laji <= 4 ? nimet[laji] : "record";
}

// Only positive ids enter the returned set, so a reference cannot be satisfied by a record with a
// bad id. An id used three times is reported twice, once for each repeat.
std::unordered_set<int32_t> tarkistaIdt(const std::vector<resurssi>& lista, int32_t laji,
                                        Kirjaaja& kirjaa)
{
    std::unordered_set<int32_t> idt;
    for (const resurssi& r : lista) {
        if (r.idnro <= 0)
            kirjaa(std::string(lajinNimi(laji)) + " '" + r.nimi + "' has id " +
                   std::to_string(r.idnro));
        else if (!idt.insert(r.idnro).second)
            kirjaa(std::string(lajinNimi(laji)) + " id " + std::to_string(r.idnro) +
                   " is used twice");
    }
    return idt;
}

struct Idt {
    std::unordered_set<int32_t> opet, ryhmat, jaksot, tilat;
    // Points into app.aineet, so that vector must not change while the check runs.
    std::unordered_map<int32_t, const opetusaine*> aineet;
};

void tarkistaViite(const std::unordered_set<int32_t>& idt, int32_t id, const std::string& kuka,
                   int32_t laji, Kirjaaja& kirjaa)
{
    // An id of 0 or less means that nothing is named and passes silently; only a positive id has
    // to be in the set.
    if (id > 0 && !idt.count(id))
        kirjaa(kuka + " names " + lajinNimi(laji) + " " + std::to_string(id) +
               ", which does not exist");
}

void tarkistaResurssit(const AppData& app, Idt& idt, Kirjaaja& kirjaa)
{
    idt.opet = tarkistaIdt(app.opet, lajiOpettaja, kirjaa);
    idt.ryhmat = tarkistaIdt(app.ryh, lajiRyhma, kirjaa);
    idt.jaksot = tarkistaIdt(app.tuntiajat, lajiTuntiaika, kirjaa);
    idt.tilat = tarkistaIdt(app.tilat, lajiTila, kirjaa);
    // The unavailable times are period ids, so this loop has to wait until idt.jaksot is filled.
    // Periods are left out of it themselves.
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila}) {
        for (const resurssi& r : *app.resurssitLajille(laji))
            for (int32_t aika : r.varatutAjat)
                tarkistaViite(idt.jaksot, aika,
                              std::string(lajinNimi(laji)) + " '" + r.nimi + "' (unavailable)",
                              lajiTuntiaika, kirjaa);
    }
}

// Of two courses with the same id the map keeps the first, and placements are compared with that
// one. A course without a positive id stays out of the map, so a placement naming it is reported
// as naming a course that does not exist.
void tarkistaAineet(const AppData& app, Idt& idt, Kirjaaja& kirjaa)
{
    for (const opetusaine& a : app.aineet) {
        const std::string kuka = "course " + std::to_string(a.idnro) + " '" + a.nimi + "'";
        if (a.idnro <= 0)
            kirjaa(kuka + " has no id");
        else if (!idt.aineet.emplace(a.idnro, &a).second)
            kirjaa("course id " + std::to_string(a.idnro) + " is used twice");
        tarkistaViite(idt.opet, a.opettajanID, kuka, lajiOpettaja, kirjaa);
        tarkistaViite(idt.tilat, a.erityistilaID, kuka, lajiTila, kirjaa);
        for (int32_t r : a.ryhmanID) {
            // In a class list an id of 0 or less is a fault in itself. tarkistaViite() ignores
            // such ids, so it is not reported twice.
            if (r <= 0)
                kirjaa(kuka + " lists class id " + std::to_string(r));
            tarkistaViite(idt.ryhmat, r, kuka, lajiRyhma, kirjaa);
        }
    }
}

// The links are indexes into osut and form a two-way chain; 0 or less means no link, so placement
// 0 cannot be linked to. If placement 3 links on to 5, placement 5 must link back to 3. Each end
// is checked from its own side, so one broken pair can give two messages.
void tarkistaLinkit(const std::vector<osuma>& osut, size_t i, const std::string& kuka,
                    Kirjaaja& kirjaa)
{
    const osuma& o = osut[i];
    const int32_t n = int32_t(osut.size());
    if (o.yhteistunnitSeuraava > 0) {
        // The range is tested first because the next branch uses the link as an index.
        if (o.yhteistunnitSeuraava >= n)
            kirjaa(kuka + " links on to a placement that does not exist");
        else if (osut[size_t(o.yhteistunnitSeuraava)].yhteistunnitEdellinen != int32_t(i))
            kirjaa(kuka + " links on to placement " + std::to_string(o.yhteistunnitSeuraava) +
                   ", which does not link back");
    }
    if (o.yhteistunnitEdellinen > 0) {
        if (o.yhteistunnitEdellinen >= n)
            kirjaa(kuka + " links back to a placement that does not exist");
        else if (osut[size_t(o.yhteistunnitEdellinen)].yhteistunnitSeuraava != int32_t(i))
            kirjaa(kuka + " links back to placement " + std::to_string(o.yhteistunnitEdellinen) +
                   ", which does not link on");
    }
}

void tarkistaOsumat(const AppData& app, const Idt& idt, Kirjaaja& kirjaa)
{
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        const std::string kuka = "placement " + std::to_string(i);
        // A placement's number must equal its position in the vector, which is also what the links
        // count by.
        if (o.osumaID != int32_t(i))
            kirjaa(kuka + " carries number " + std::to_string(o.osumaID));
        tarkistaViite(idt.jaksot, o.aikatauluID, kuka, lajiTuntiaika, kirjaa);
        tarkistaViite(idt.opet, o.opettajanID, kuka, lajiOpettaja, kirjaa);
        tarkistaViite(idt.tilat, o.paikanID, kuka, lajiTila, kirjaa);
        for (int32_t r : o.ryhmanID)
            tarkistaViite(idt.ryhmat, r, kuka, lajiRyhma, kirjaa);
        tarkistaLinkit(app.osut, i, kuka, kirjaa);
        auto a = idt.aineet.find(o.aineenID);
        if (a == idt.aineet.end()) {
            kirjaa(kuka + " names course " + std::to_string(o.aineenID) + ", which does not exist");
            // Without the course there is nothing to compare the teacher and the classes with; the
            // checks above have already run.
            continue;
        }
        if (o.opettajanID != aineenOpettaja(*a->second))
            kirjaa(kuka + " has teacher " + std::to_string(o.opettajanID) + " but its course " +
                   std::to_string(a->second->opettajanID));
        // Multisets ignore the order but count repeats: 3, 5 equals 5, 3, while 3, 3, 5 differs
        // from 3, 5.
        if (std::multiset<int32_t>(o.ryhmanID.begin(), o.ryhmanID.end()) !=
            std::multiset<int32_t>(a->second->ryhmanID.begin(), a->second->ryhmanID.end()))
            kirjaa(kuka + " has other classes than its course");
    }
}

} // namespace

std::vector<std::string> eheysvirheet(const AppData& app, size_t enintaan)
{
    Kirjaaja kirjaa(enintaan);
    Idt idt;
    // The order is fixed: each pass looks up ids that the passes before it put in idt.
    tarkistaResurssit(app, idt, kirjaa);
    tarkistaAineet(app, idt, kirjaa);
    tarkistaOsumat(app, idt, kirjaa);
    return kirjaa.tulos();
}

// An empty result means that both files were read without mending and no fault was found. If a
// file cannot be read, the reader's error is the only entry.
std::vector<std::string> tarkistaTiedostot(const std::string& projekti, const std::string& lukkari,
                                           size_t enintaan)
{
    AppData app;
    std::string virhe, korjattiin, lukkariKorjattiin;
    if (!lataaProjektiTiedosto(projekti, app, virhe, &korjattiin))
        return {virhe};
    // An empty lukkari checks the project alone. The timetable is read into the same app, after
    // the project.
    if (!lukkari.empty() && !lataaLukkariTiedosto(lukkari, app, virhe, &lukkariKorjattiin))
        return {virhe};
    // The reader mends what a file names but lacks, and text that is not
    // UTF-8; a file that needed it is not whole.
    std::vector<std::string> virheet = eheysvirheet(app, enintaan);
    // Each note goes to the front, so the project's ends up before the timetable's. They come on
    // top of enintaan.
    for (const std::string* k : {&lukkariKorjattiin, &korjattiin})
        if (!k->empty())
            virheet.insert(virheet.begin(), *k);
    return virheet;
}
