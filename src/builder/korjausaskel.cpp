// The repair draw on a few blocks of a finished timetable: the improvement
// steps take blocks apart and put them back, and undo what a rejected step
// did, without redrawing or rereading the rest of the school.
#include "builder/arpoja.h"
#include "builder/korjaaja.h"

bool Korjaaja::lueAjat()
{
    std::fill(haltija_.begin(), haltija_.end(), -1);
    std::fill(paivaHaltija_.begin(), paivaHaltija_.end(), -1);
    muutokset_.clear();
    std::fill(muuttunut_.begin(), muuttunut_.end(), 0);
    const auto& osut = app_.osut;
    bool ehja = true;
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b) {
        Lohko& L = lohkot_[size_t(b)];
        L.aika = 0;
        L.paino = 0.0;
        const int32_t s = osut[size_t(L.alku)].aikatauluID;
        bool paikallaan = !L.yliPaivien && s >= 1 && s <= P_ && alkuSallittu(L, s);
        for (int32_t k = 1; k < L.pituus && paikallaan; ++k)
            paikallaan = osut[size_t(L.alku + k)].aikatauluID == s + k;
        if (paikallaan) {
            keraaTormaavat(b, s);
            paikallaan = tormaavat_.empty();
        }
        // A block the draw could not place stays without a time; one only
        // partly placed, or placed against a rule, is no state the draw leaves.
        bool ilman = true;
        for (int32_t k = 0; k < L.pituus && ilman; ++k)
            ilman = osut[size_t(L.alku + k)].aikatauluID < 1;
        if (paikallaan)
            sijoita(b, s);
        else if (!ilman)
            ehja = false;
    }
    return ehja;
}

void Korjaaja::aloitaArvonta(Arpoja& arpoja)
{
    arpoja_ = &arpoja;
    aamuEnsin_ = false;
    tabu_.clear();
    jono_.clear();
    askel_ = 0;
}

// The blocks in the way of b at s go back to the queue, barred from the
// start they leave for a while, and b takes s.
void Korjaaja::syrjayta(int32_t b, int32_t s, bool kirjaa)
{
    keraaTormaavat(b, s);
    const std::vector<int32_t> pois = tormaavat_;
    for (int32_t c : pois) {
        Lohko& C = lohkot_[size_t(c)];
        if (kirjaa)
            merkitseMuutos(c);
        tabu_[int64_t(c) * (P_ + 1) + C.aika] = askel_ + 19 + arpoja_->valilta(21);
        poista(c);
        C.paino += 0.1;
        jono_.push_back(c);
        jonoonLisatty_ += C.pituus;
    }
    sijoita(b, s);
}

void Korjaaja::merkitseMuutos(int32_t b)
{
    if (muuttunut_[size_t(b)])
        return;
    muuttunut_[size_t(b)] = 1;
    muutokset_.emplace_back(b, lohkot_[size_t(b)].aika);
}

bool Korjaaja::korjaa(const std::vector<int32_t>& irti, Arpoja& arpoja)
{
    aloitaArvonta(arpoja);
    int64_t osumia = 0;
    for (int32_t b : irti) {
        if ((!siirrettava(b) && !sijoitettava(b)) || muuttunut_[size_t(b)])
            continue;
        merkitseMuutos(b);
        poista(b);
        jono_.push_back(b);
        osumia += lohkot_[size_t(b)].pituus;
    }
    return korjaaJonosta(osumia);
}

// The repair draw of the queued blocks, `osumia` placements at first; the
// moves written to the placements, or all taken back when it hits its bound.
bool Korjaaja::korjaaJonosta(int64_t osumia)
{
    // The same bound as a whole draw's, for the blocks in hand.
    const int64_t raja = 100 * osumia + 1000;
    seuraa_ = true;
    while (!jono_.empty() && askel_ < raja) {
        const int32_t b = jono_.front();
        jono_.pop_front();
        askel(b);
    }
    seuraa_ = false;
    for (const auto& [b, ennen] : muutokset_)
        lohkot_[size_t(b)].paino = 0.0;
    if (!jono_.empty()) {
        jono_.clear();
        peru();
        return false;
    }
    for (const auto& [b, ennen] : muutokset_) {
        const Lohko& L = lohkot_[size_t(b)];
        for (int32_t k = 0; k < L.pituus; ++k)
            app_.osut[size_t(L.alku + k)].aikatauluID = L.aika + k;
    }
    return true;
}

std::vector<int32_t> Korjaaja::jaaneetLohkot()
{
    std::vector<int32_t> jaaneet;
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b)
        if (sijoitettava(b))
            jaaneet.push_back(b);
    return jaaneet;
}

void Korjaaja::seuraaSiirtoja(const std::vector<int32_t>& lohkot)
{
    // All out first, then all in, so a block that takes another's old place
    // is never cleared by that one's removal.
    for (int32_t b : lohkot) {
        merkitseMuutos(b);
        poista(b);
    }
    for (int32_t b : lohkot)
        sijoita(b, app_.osut[size_t(lohkot_[size_t(b)].alku)].aikatauluID);
}

void Korjaaja::hyvaksy()
{
    for (const auto& [b, ennen] : muutokset_)
        muuttunut_[size_t(b)] = 0;
    muutokset_.clear();
}

void Korjaaja::peru()
{
    for (const auto& [b, ennen] : muutokset_)
        poista(b);
    for (const auto& [b, ennen] : muutokset_) {
        const Lohko& L = lohkot_[size_t(b)];
        if (ennen >= 1)
            sijoita(b, ennen);
        for (int32_t k = 0; k < L.pituus; ++k)
            app_.osut[size_t(L.alku + k)].aikatauluID = ennen >= 1 ? ennen + k : 0;
    }
    hyvaksy();
}
