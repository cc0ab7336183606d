// Members of the resource editor's control arrays. Every array has a type of
// its own, so that a handler shared by the members of one array can tell
// them from any other control, and every member keeps the index it was made
// with: the resource kind of its page, or the number of an icon button.
#pragma once

#include "shell/virheraportit.h"
#include "shell/windowsplitter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

enum class SyottoTaulukko {
    kirjatut,
    nimiketta,
    idnumero,
    PBPaivita,
    apunimi,
    kuvauskentta,
    maarakentta,
    Otsinimi,
    Otsiapunimi,
    Otsimaara,
    Otsikuvaus,
    listaotsi,
    jakaja1,
    PBlisaa,
    BevBut,
};

template <class Pohja, SyottoTaulukko T> class SyottoJasen : public Pohja
{
  public:
    SyottoJasen(int indeksi, QWidget* vanhempi) : Pohja(vanhempi), indeksi_(indeksi) {}
    int Index() const { return indeksi_; }

  private:
    const int indeksi_;
};

namespace syotto
{
using kirjatut = SyottoJasen<QTreeWidget, SyottoTaulukko::kirjatut>;
using nimiketta = SyottoJasen<QLineEdit, SyottoTaulukko::nimiketta>;
using idnumero = SyottoJasen<QLineEdit, SyottoTaulukko::idnumero>;
using PBPaivita = SyottoJasen<QPushButton, SyottoTaulukko::PBPaivita>;
using apunimi = SyottoJasen<QLineEdit, SyottoTaulukko::apunimi>;
using kuvauskentta = SyottoJasen<QPlainTextEdit, SyottoTaulukko::kuvauskentta>;
using maarakentta = SyottoJasen<QLineEdit, SyottoTaulukko::maarakentta>;
using Otsinimi = SyottoJasen<QLabel, SyottoTaulukko::Otsinimi>;
using Otsiapunimi = SyottoJasen<QLabel, SyottoTaulukko::Otsiapunimi>;
using Otsimaara = SyottoJasen<QLabel, SyottoTaulukko::Otsimaara>;
using Otsikuvaus = SyottoJasen<QLabel, SyottoTaulukko::Otsikuvaus>;
using listaotsi = SyottoJasen<QLabel, SyottoTaulukko::listaotsi>;
using jakaja1 = SyottoJasen<windowSplitter, SyottoTaulukko::jakaja1>;
using PBlisaa = SyottoJasen<QPushButton, SyottoTaulukko::PBlisaa>;
using BevBut = SyottoJasen<QToolButton, SyottoTaulukko::BevBut>;
} // namespace syotto

// The index of the member that raised an event; a sender that is no member
// of that array is a missing object.
template <class Jasen> int jasenenIndeksi(const QObject* lahettaja)
{
    const auto* jasen = dynamic_cast<const Jasen*>(lahettaja);
    if (!jasen)
        throw NilObjectException();
    return jasen->Index();
}
