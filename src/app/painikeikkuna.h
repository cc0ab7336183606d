// The button palette: a small floating window with eleven picture buttons
// for the main steps (turn the palette, open/save the project, open/save the
// timetable, display, builder, optimizing tools, resources, courses, import).
// One palette for the run; the menu bar stands above its button row.
#pragma once

#include "shell/tkikkuna.h"

#include <QToolButton>

class painikeikkuna : public tkIkkuna
{
    Q_OBJECT
  public:
    // The palette, created (horizontal) on first use.
    static painikeikkuna* instanssi();
    // The open palette, or null; never creates one.
    static painikeikkuna* avoin();

    ~painikeikkuna() override;

    bool listataanIkkunavalikkoon() const override { return false; }
    // File > Close in the palette's own menu bar closes the window in front
    // of the others, as the palette is never the window worked in.
    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;

    void vaihdasuuntaan();
    void eneblaapainikkeet();
    bool onPystyssa() const { return ikkunaOnPystyssa_; }
    QToolButton* BBpainike(int indeksi) const { return painikkeet_[indeksi]; }
    QWidget* painikerivi() const { return centralWidget(); }
    int vasen() const { return geometry().x(); }
    int yla() const { return geometry().y(); }
    void siirra(int vasen, int yla);

    // The item each button runs (its command or its window factory).
    static QString painikkeenKomento(int indeksi);

    // Clicks a button as the user would.
    void BBpainike_Action(int indeksi);

  protected:
    void moveEvent(QMoveEvent* tapahtuma) override;
    void enterEvent(QEnterEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    painikeikkuna();
    void pidaYlareunaRajoissa();
    void asetaRivinKoko(int leveys, int korkeus);
    bool ikkunaOnPystyssa_ = false;
    QToolButton* painikkeet_[11] = {};
};
