// The font lists offered for the web pages: App().htmlfonttilista holds one
// font-family value a line (lines separated by a carriage return), each value
// its family names joined by ", ". The Edit Font List dialog edits a copy of
// the lines here and gives the whole text back on OK.
#pragma once

#include <string>
#include <vector>

// The lines of a stored list: one per carriage return plus one; the empty
// text holds none. The settings window's font popup offers every line, a
// single one too, before its "Edit Font List" item.
std::vector<std::string> fonttilistanRivit(const std::string& lista);
std::string liitaFonttilista(const std::vector<std::string>& rivit);

// The families of one value, split at every ", "; the empty text has none.
std::vector<std::string> fonttiperheet(const std::string& arvo);
std::string liitaFonttiperheet(const std::vector<std::string>& perheet);

// The five generic families that end the Available Fonts list.
const std::vector<std::string>& yleisetFonttiperheet();

// The dialog's lists and selections without the window. Every change to the
// chosen families is written into the selected entry at once, as the dialog
// does after a button press or a row drag.
class FonttilistanMuokkaus
{
  public:
    explicit FonttilistanMuokkaus(const std::string& lista);

    const std::vector<std::string>& rivit() const { return rivit_; }
    const std::vector<std::string>& valitut() const { return valitut_; }
    int valittuRivi() const { return valittuRivi_; }

    // Selects an entry (-1 for none) and shows its families.
    void valitseRivi(int rivi);
    // "<<": the family goes last among the chosen ones.
    void lisaaPerhe(const std::string& perhe);
    // ">>": the chosen family at this position goes.
    void poistaPerhe(int kohta);
    // The chosen families in a new order (a row was dragged).
    void jarjestaPerheet(std::vector<std::string> perheet);
    // The entries in a new order (a row was dragged); the selection follows
    // the entry by its new position.
    void siirraRivi(int mista, int mihin);
    // The delete button: the selected entry goes and nothing is selected.
    void poistaRivi();

    // The text OK stores, or nothing when no entry is left: an empty list is
    // never stored.
    bool tallennettava(std::string& lista) const;

  private:
    // Writes the chosen families into the selected entry, a new entry when
    // none is selected; no families left remove the selected entry.
    void paivitaYkkosLista();

    std::vector<std::string> rivit_;
    std::vector<std::string> valitut_;
    int valittuRivi_ = -1;
};
