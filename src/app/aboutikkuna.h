// The about box: the program's picture, name, version, translators and the
// web address as a link. Not modal; each About command opens another.
#pragma once

#include "shell/tkikkuna.h"

class QLabel;

class aboutikkuna : public tkIkkuna
{
    Q_OBJECT
  public:
    aboutikkuna();

    bool listataanIkkunavalikkoon() const override { return false; }
    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;

    QLabel* steksti(int indeksi) const { return steksti_[indeksi]; }
    QLabel* StaticText1() const { return StaticText1_; }

    // The credits: French translator first, then Spanish, one line each.
    static QString kaantajat();

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    QLabel* steksti_[3] = {};
    QLabel* StaticText1_ = nullptr;
};
