// Members of the course editor's control arrays. Every array has a type of
// its own, so that a handler shared by the members of one array can tell
// them from any other control, and every member keeps the index it was made
// with: the course field index of its row, or the number of a button.
#pragma once

#include "shell/virheraportit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

enum class AineTaulukko {
    GBox,
    StaticTeksti,
    askentta,
    PopVali,
    idnumerot,
    pituustieto,
    kirjatut,
    Painike,
    BevBut,
};

template <class Pohja, AineTaulukko T> class AineJasen : public Pohja
{
  public:
    AineJasen(int indeksi, QWidget* vanhempi) : Pohja(vanhempi), indeksi_(indeksi) {}
    int Index() const { return indeksi_; }

  private:
    const int indeksi_;
};

namespace aine
{
using GBox = AineJasen<QGroupBox, AineTaulukko::GBox>;
using StaticTeksti = AineJasen<QLabel, AineTaulukko::StaticTeksti>;
using askentta = AineJasen<QLineEdit, AineTaulukko::askentta>;
// A picker: a small drop-down beside its field, its rows the records'
// names, a separator (counted as a row) and the row that clears the field.
// The open list scrolls and finds a typed name, as every drop-down does.
// Closed, it shows nothing and takes no key or wheel turn as a choice: the
// arrow keys and Space open the list, a letter opens it and starts the
// search there. The list opens with the field's record drawn as its current
// row (the first row when the field names none), which Return takes.
class PopVali : public AineJasen<QComboBox, AineTaulukko::PopVali>
{
  public:
    using AineJasen::AineJasen;
    // The row of the field's record, -1 for none.
    std::function<int()> avausRivi;
    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* tapahtuma) override;
    void wheelEvent(QWheelEvent* tapahtuma) override;
};
using idnumerot = AineJasen<QLabel, AineTaulukko::idnumerot>;
using pituustieto = AineJasen<QLabel, AineTaulukko::pituustieto>;
using kirjatut = AineJasen<QTreeWidget, AineTaulukko::kirjatut>;
using Painike = AineJasen<QPushButton, AineTaulukko::Painike>;
using BevBut = AineJasen<QToolButton, AineTaulukko::BevBut>;

// The index of the member that raised an event; a sender that is no member
// of that array is a missing object.
template <class Jasen> int indeksi(const QObject* lahettaja)
{
    const auto* jasen = dynamic_cast<const Jasen*>(lahettaja);
    if (!jasen)
        throw NilObjectException();
    return jasen->Index();
}
} // namespace aine
