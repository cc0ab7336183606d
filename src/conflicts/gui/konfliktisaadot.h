// The conflict settings drawer: copies of the conflict window's four kind
// boxes in a small window beside it. It holds no setting of its own: a
// change is passed on to the conflict window's box of the same index.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class konfliktiikkuna;

class konfliktisaadot : public QWidget
{
    Q_OBJECT
  public:
    // The one drawer, created (and filled from the front conflict window) on
    // first use.
    static konfliktisaadot* instanssi();

    QCheckBox* CBsaato(int indeksi) const { return CBsaato_[static_cast<size_t>(indeksi)]; }
    // Shows the drawer attached to the right edge of the window.
    void naytaVieressa(konfliktiikkuna* ikkuna);

  private:
    konfliktisaadot();
    void CBsaato_Action(int indeksi);

    std::array<QCheckBox*, 4> CBsaato_{};
    bool onkokonaanavattu_ = false;
};
