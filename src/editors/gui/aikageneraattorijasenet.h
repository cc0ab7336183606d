// Members of the time generator's control arrays. Each array has a type of
// its own and each member keeps its index, so that the handler shared by an
// array's members knows which one raised the event.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

enum class AikaTaulukko {
    CBajoitus,
    PaivanAlku,
    PaivanLoppu,
    GBox,
    CBoxPaiva,
    radiob,
    StaticTeksti,
    kestoAika,
    Painike,
};

template <class Pohja, AikaTaulukko T> class AikaJasen : public Pohja
{
  public:
    AikaJasen(int indeksi, QWidget* vanhempi) : Pohja(vanhempi), indeksi_(indeksi) {}
    int Index() const { return indeksi_; }

  private:
    const int indeksi_;
};

namespace aika
{
using CBajoitus = AikaJasen<QCheckBox, AikaTaulukko::CBajoitus>;
using PaivanAlku = AikaJasen<QLineEdit, AikaTaulukko::PaivanAlku>;
using PaivanLoppu = AikaJasen<QLineEdit, AikaTaulukko::PaivanLoppu>;
using GBox = AikaJasen<QGroupBox, AikaTaulukko::GBox>;
using CBoxPaiva = AikaJasen<QCheckBox, AikaTaulukko::CBoxPaiva>;
using radiob = AikaJasen<QRadioButton, AikaTaulukko::radiob>;
using StaticTeksti = AikaJasen<QLabel, AikaTaulukko::StaticTeksti>;
using kestoAika = AikaJasen<QLineEdit, AikaTaulukko::kestoAika>;
using Painike = AikaJasen<QPushButton, AikaTaulukko::Painike>;
} // namespace aika
