/*
 * Builds the texts shown before and after a list import out of results that are already computed;
 * nothing here changes the batch or the project. The wording comes from tk_kielet and taytaTeksti
 * fills in the numbers and lists, often with a separate sentence for a count of one. Functions
 * that may have nothing to tell return an empty string, and the callers here that join lines test
 * for it, so no blank line appears. Long lists go through luettelo, which cuts them and tells how
 * many items were left out.
 */
#include "exchange/tuontiviestit.h"
#include "exchange/kurssitoistot.h"
#include "model/jaksonaika.h"
#include "texts/taytto.h"

#include "texts/tk_kielet.h"

#include <algorithm>
#include <utility>

namespace tk = tk_kielet;

std::string tekstivianSelitys(const Tekstitarkistus& tarkistus)
{
    switch (tarkistus.vika) {
    case Tekstivika::liianSuuri:
        // The limit is in bytes; shifting by 20 divides by 1048576 and gives whole mebibytes,
        // rounded down.
        return taytaTeksti(tk::tuonti_liian_suuri(), {std::to_string(suurinListatiedosto >> 20)});
    case Tekstivika::nollatavu:
        return tk::tuonti_nollatavu();
    case Tekstivika::eiUtf8:
        // kohta counts from 0, while the message counts positions from 1.
        return taytaTeksti(tk::tuonti_ei_utf8(), {std::to_string(tarkistus.kohta + 1)});
    case Tekstivika::utf16:
        return tk::tuonti_utf16();
    case Tekstivika::ei:
        break;
    }
    return {};
}

std::string tuonninTulos(size_t maara, bool uudeksi, bool tyhjaKartta)
{
    // An import of nothing has two explanations, and tyhjaKartta picks between them; uudeksi
    // matters only when there were records.
    if (maara == 0)
        return tyhjaKartta ? tk::tuonti_tyhja_kartta() : tk::tuonti_ei_tietueita();
    return taytaTeksti(uudeksi ? tk::tuonti_korvattu() : tk::tuonti_lisatty(),
                       {std::to_string(maara)});
}

std::string jaksojaPois(size_t pois, const std::string& erotin)
{
    if (pois == 0)
        return {};
    // The separator is added only here, past the test for zero, so a caller can append the result
    // to its own text without checking it.
    return erotin + (pois == 1 ? tk::tuonti_jaksot_pois_yksi()
                               : taytaTeksti(tk::tuonti_jaksot_pois(), {std::to_string(pois)}));
}

std::string jaksojenHuomiot(const std::string& huomiot, const ViikonVaihto& jaksot)
{
    // When menettaa() holds, the day words are left out here, and huomiot comes back as it was.
    const std::string sanat = jaksot.menettaa() ? std::string() : paivasanojenRivi(jaksot);
    if (sanat.empty())
        return huomiot;
    return huomiot.empty() ? sanat : huomiot + "\n" + sanat;
}

namespace
{

// The first `enintaan` of the items joined by commas, then how many more.
template <class T>
std::string luettelo(const std::vector<T>& kaikki, size_t maara, size_t enintaan,
                     std::string (*teksti)(const T&))
{
    // maara is the full count and may exceed kaikki.size(), since a batch keeps only the first of
    // its line numbers. kaikki must hold at least the smaller of maara and enintaan, or the count
    // of the rest comes out too low. With maara 12 and enintaan 10, ten items are written and the
    // rest is told as 2.
    std::string t;
    for (size_t i = 0; i < std::min(kaikki.size(), enintaan); ++i)
        t += (i > 0 ? ", " : "") + teksti(kaikki[i]);
    if (maara > enintaan)
        t = taytaTeksti(tk::tuonti_ja_lisaa(), {t, std::to_string(maara - enintaan)});
    return t;
}

// "lines 3 and 244", "lines 3, 5 and 244".
std::string rivienLuettelo(const std::vector<size_t>& numerot)
{
    // The last number is kept apart for the "and" of the sentence: {3, 5, 244} gives alku "3, 5"
    // and then "244". The list must not be empty, as back() is read unconditionally.
    std::string alku;
    for (size_t i = 0; i + 1 < numerot.size(); ++i)
        alku += (i > 0 ? ", " : "") + std::to_string(numerot[i]);
    return taytaTeksti(tk::tuonti_rivit_ja(), {alku, std::to_string(numerot.back())});
}

} // namespace

std::string tuonninHuomiot(const std::vector<std::string>& kahdesti, const Tuontiera& era,
                           size_t ilmanTunteja, const std::vector<size_t>& projektissa)
{
    // Each kind of note adds at most one entry here, so the order of the blocks is the order of
    // the lines shown. The entries are joined only at the end.
    std::vector<std::string> rivit;
    if (!kahdesti.empty()) {
        // The template argument is written out because it cannot be deduced from a lambda; once it
        // is known, the lambda, which captures nothing, converts to the function pointer.
        const std::string nimet = luettelo<std::string>(kahdesti, kahdesti.size(), 5,
                                                        [](const std::string& n) { return n; });
        rivit.push_back(
            kahdesti.size() == 1
                ? taytaTeksti(tk::tuonti_kahdesti_yksi(), {nimet})
                : taytaTeksti(tk::tuonti_kahdesti(), {std::to_string(kahdesti.size()), nimet}));
    }
    // Each item is one group of line numbers that hold the same course, so the count told is of
    // groups, not of lines.
    if (const auto kurssit = kahdestiKurssit(era); !kurssit.empty()) {
        const std::string ryhmat =
            luettelo<std::vector<size_t>>(kurssit, kurssit.size(), 5, &rivienLuettelo);
        rivit.push_back(kurssit.size() == 1
                            ? taytaTeksti(tk::tuonti_kurssit_kahdesti_yksi(), {ryhmat})
                            : taytaTeksti(tk::tuonti_kurssit_kahdesti(),
                                          {std::to_string(kurssit.size()), ryhmat}));
    }
    if (!projektissa.empty()) {
        const std::string numerot = luettelo<size_t>(
            projektissa, projektissa.size(), 10, [](const size_t& n) { return std::to_string(n); });
        rivit.push_back(projektissa.size() == 1
                            ? taytaTeksti(tk::tuonti_kurssit_projektissa_yksi(), {numerot})
                            : taytaTeksti(tk::tuonti_kurssit_projektissa(),
                                          {std::to_string(projektissa.size()), numerot}));
    }
    if (era.lukujaPuuttui > 0) {
        // The total is passed beside the list because lukujaPuuttuu may hold fewer lines than
        // lukujaPuuttui counts; the size of the list would understate the rest.
        const std::string numerot =
            luettelo<size_t>(era.lukujaPuuttuu, era.lukujaPuuttui, 10,
                             [](const size_t& n) { return std::to_string(n); });
        rivit.push_back(
            era.lukujaPuuttui == 1
                ? taytaTeksti(tk::tuonti_luvut_yksi(), {numerot})
                : taytaTeksti(tk::tuonti_luvut(), {std::to_string(era.lukujaPuuttui), numerot}));
    }
    if (era.eiTasan > 0) {
        const std::string numerot = luettelo<size_t>(
            era.eiTasanRivit, era.eiTasan, 10, [](const size_t& n) { return std::to_string(n); });
        rivit.push_back(era.eiTasan == 1 ? taytaTeksti(tk::tuonti_ei_tasan_yksi(), {numerot})
                                         : taytaTeksti(tk::tuonti_ei_tasan(),
                                                       {std::to_string(era.eiTasan), numerot}));
    }
    if (ilmanTunteja > 0)
        rivit.push_back(ilmanTunteja == 1 ? tk::tuonti_ilman_tunteja_yksi()
                                          : taytaTeksti(tk::tuonti_ilman_tunteja(),
                                                        {std::to_string(ilmanTunteja)}));
    // Only periods have a start to be read. lukemattomatAlut returns finished text, so it is moved
    // in as a line of its own.
    if (era.laji == lajiTuntiaika)
        if (std::string alut = lukemattomatAlut(era.resurssit); !alut.empty())
            rivit.push_back(std::move(alut));
    std::string t;
    // The line break goes before every entry but the first, so the result has none at its end.
    for (const std::string& r : rivit)
        t += (t.empty() ? "" : "\n") + r;
    return t;
}

std::string korvauksenKysymys(const ViiteKorjaus& korjaus)
{
    // The texts are passed as functions, so only the form that is needed gets fetched. Zero takes
    // the plural form: 0 courses and 3 lessons both go through monta.
    const auto maara = [](int32_t n, std::string (*yksi)(), std::string (*monta)()) {
        return n == 1 ? yksi() : taytaTeksti(monta(), {std::to_string(n)});
    };
    return taytaTeksti(
               tk::tuonti_korvaus_nimet(),
               {maara(korjaus.aineet, tk::tuonti_korvaus_kurssit_yksi, tk::tuonti_korvaus_kurssit),
                maara(korjaus.osumat, tk::tuonti_korvaus_tunnit_yksi, tk::tuonti_korvaus_tunnit)}) +
           korjauksenRivit(korjaus);
}

std::string liianMontaTietuetta()
{
    return taytaTeksti(tk::tuonti_liian_monta(), {std::to_string(Tuontiera::suurinTuonti)});
}

namespace
{

// The test for a number comes first, because the kind of record matters only for a number that
// names none. Fields other than teacher and classes fall to the classroom text, so another id
// field checked against the project would need its own case here.
std::string syy(const Arvovika& v)
{
    if (v.eiLuku)
        return tk::tuonti_vika_eiluku();
    switch (v.kohde) {
    case Kohde::opettaja:
        return tk::tuonti_vika_eiope();
    case Kohde::ryhmat:
        return tk::tuonti_vika_eiryhma();
    default:
        return tk::tuonti_vika_eitila();
    }
}

} // namespace

std::string arvovikojenKysymys(const Tuontiera& era, size_t enintaan)
{
    if (era.vikoja == 0)
        return {};
    std::string teksti = tk::tuonti_viat_alku() + "\n";
    // Counts the lines really written. The rest is vikoja less this, which holds both when
    // enintaan stops the loop and when viat, which keeps only the first values, runs out: 25
    // faults with enintaan 20 give 20 lines and a rest of 5.
    size_t naytetty = 0;
    for (const Arvovika& v : era.viat) {
        if (naytetty == enintaan)
            break;
        teksti += taytaTeksti(tk::tuonti_vika(), {std::to_string(v.tietue),
                                                  std::to_string(v.sarake), v.arvo, syy(v)}) +
                  "\n";
        ++naytetty;
    }
    if (era.vikoja > naytetty)
        teksti +=
            taytaTeksti(tk::tuonti_viat_lisaa(), {std::to_string(era.vikoja - naytetty)}) + "\n";
    return teksti + "\n" + tk::tuonti_viat_kysymys();
}
