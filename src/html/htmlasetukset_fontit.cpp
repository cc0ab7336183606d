/*
 * Splits the stored font text into entries and families, joins them back, and keeps the dialog's
 * editing state on top of that. Choosing an entry loads its families into valitut_, and each later
 * change to valitut_ passes through paivitaYkkosLista, which rewrites, adds or removes the entry
 * in rivit_. valittuRivi_ ties the two lists together and is either -1 or a valid index of rivit_.
 */
#include "html/htmlasetukset_fontit.h"

namespace
{

// Empty parts are kept, so "a\r" split at "\r" gives "a" and "", and liita with the same separator
// restores the text exactly.
std::vector<std::string> jaa(const std::string& teksti, const std::string& erotin)
{
    std::vector<std::string> osat;
    // Without this the loop would return one empty part for an empty text.
    if (teksti.empty())
        return osat;
    size_t alku = 0;
    for (;;) {
        const size_t loppu = teksti.find(erotin, alku);
        if (loppu == std::string::npos) {
            osat.push_back(teksti.substr(alku));
            return osat;
        }
        osat.push_back(teksti.substr(alku, loppu - alku));
        alku = loppu + erotin.size();
    }
}

std::string liita(const std::vector<std::string>& osat, const std::string& erotin)
{
    std::string tulos;
    for (size_t i = 0; i < osat.size(); ++i) {
        if (i > 0)
            tulos += erotin;
        tulos += osat[i];
    }
    return tulos;
}

} // namespace

std::vector<std::string> fonttilistanRivit(const std::string& lista)
{
    return jaa(lista, "\r");
}

std::string liitaFonttilista(const std::vector<std::string>& rivit)
{
    return liita(rivit, "\r");
}

std::vector<std::string> fonttiperheet(const std::string& arvo)
{
    return jaa(arvo, ", ");
}

std::string liitaFonttiperheet(const std::vector<std::string>& perheet)
{
    return liita(perheet, ", ");
}

const std::vector<std::string>& yleisetFonttiperheet()
{
    static const std::vector<std::string> perheet{"cursive", "fantasy", "monospace", "sans-serif",
                                                  "serif"};
    return perheet;
}

FonttilistanMuokkaus::FonttilistanMuokkaus(const std::string& lista)
    : rivit_(fonttilistanRivit(lista))
{
}

void FonttilistanMuokkaus::valitseRivi(int rivi)
{
    // The sign is tested before the cast, as a negative number cast to size_t would become a huge
    // one.
    valittuRivi_ = rivi >= 0 && size_t(rivi) < rivit_.size() ? rivi : -1;
    valitut_ = valittuRivi_ >= 0 ? fonttiperheet(rivit_[size_t(valittuRivi_)])
                                 : std::vector<std::string>{};
}

void FonttilistanMuokkaus::lisaaPerhe(const std::string& perhe)
{
    valitut_.push_back(perhe);
    paivitaYkkosLista();
}

void FonttilistanMuokkaus::poistaPerhe(int kohta)
{
    if (kohta < 0 || size_t(kohta) >= valitut_.size())
        return;
    valitut_.erase(valitut_.begin() + kohta);
    paivitaYkkosLista();
}

void FonttilistanMuokkaus::jarjestaPerheet(std::vector<std::string> perheet)
{
    valitut_ = std::move(perheet);
    paivitaYkkosLista();
}

void FonttilistanMuokkaus::siirraRivi(int mista, int mihin)
{
    const int n = int(rivit_.size());
    if (mista < 0 || mista >= n || mihin < 0 || mihin >= n || mista == mihin)
        return;
    std::string rivi = std::move(rivit_[size_t(mista)]);
    rivit_.erase(rivit_.begin() + mista);
    // mihin is the position after the removal: moving 0 to 2 in A, B, C leaves B, C and then gives
    // B, C, A.
    rivit_.insert(rivit_.begin() + mihin, std::move(rivi));
    // The selection stays on its entry: with 1 selected, a move from 0 to 2 makes it 0 and a move
    // from 2 to 0 makes it 2.
    if (valittuRivi_ == mista)
        valittuRivi_ = mihin;
    else if (mista < valittuRivi_ && mihin >= valittuRivi_)
        --valittuRivi_;
    else if (mista > valittuRivi_ && mihin <= valittuRivi_)
        ++valittuRivi_;
}

void FonttilistanMuokkaus::poistaRivi()
{
    if (valittuRivi_ < 0)
        return;
    rivit_.erase(rivit_.begin() + valittuRivi_);
    // This also empties valitut_, so the next family added starts a new entry.
    valitseRivi(-1);
}

bool FonttilistanMuokkaus::tallennettava(std::string& lista) const
{
    // lista keeps its old text when false is returned.
    if (rivit_.empty())
        return false;
    lista = liitaFonttilista(rivit_);
    return true;
}

void FonttilistanMuokkaus::paivitaYkkosLista()
{
    if (valittuRivi_ >= 0) {
        if (valitut_.empty())
            poistaRivi();
        else
            rivit_[size_t(valittuRivi_)] = liitaFonttiperheet(valitut_);
    } else if (!valitut_.empty()) {
        rivit_.push_back(liitaFonttiperheet(valitut_));
        // Selecting the new entry makes the next family join it: "Arial" and then "serif" give one
        // entry "Arial, serif", not two.
        valittuRivi_ = int(rivit_.size()) - 1;
    }
}
