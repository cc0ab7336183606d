// The timetable canvas of a display window: its display fonts, the results
// of its last screen drawing (grid lines, cell size, the lesson at each
// period, the name and size shown), and printing through the same painter.
#pragma once

#include "display/gui/lukkaripiirtaja.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct AppData;

class lukkarikangas : public QWidget
{
    Q_OBJECT
  public:
    explicit lukkarikangas(QWidget* parent = nullptr);

    // Results of the last screen drawing; a printout never replaces them.
    QString kenenlukkari;
    std::vector<int32_t> gridix;
    std::vector<int32_t> gridiy; // without the scroll offset
    std::vector<int32_t> ruudut; // the period of each cell (Viikko::ruudut)
    int32_t jaksoja = 0;
    std::array<int32_t, 2> laatikonkoko{0, 0};
    std::vector<int32_t> paikkojenOsumaIDt;
    int32_t porukankoko = 0;

    // Takes the display fonts of the application.
    void avaa(const AppData& app);

    int32_t aikaIDgridista(int32_t x, int32_t y) const;
    // The period under a point (y without scroll), as ::aikaPisteessa.
    int32_t aikaPisteessa(int32_t x, int32_t y) const;

    void asetafontti(bool otsikko, const QString& nimi);
    void asetafontti(bool otsikko, int koko);
    void asetafontti(bool otsikko, bool lihava);
    QString kerrofonttinimi(bool otsikko) const;
    int kerrofonttikoko(bool otsikko) const;
    bool kerrofonttipaksu(bool otsikko) const;
    const NayttoFontit& fontit() const { return fontit_; }

    void asetaRivinNaytto(int rivi, bool naytetaan);
    bool kerroRivinNayttoTila(int rivi) const;

    // Draws a timetable (kind 0, 1, 3 or 4; any other kind the empty week)
    // on the screen and keeps its results.
    void piirraLukkari(QPainter& g, const AppData& app, int32_t laji, int32_t id, int32_t rullaus);
    // Width and height of the last screen drawing of a week with periods.
    int32_t piirrosLeveys() const { return leveys_; }
    int32_t piirrosKorkeus() const { return korkeus_; }

    // One timetable, or every timetable of the chosen kinds one per page;
    // the print dialogs come first. Return the pages printed.
    int tulostalukkari(const AppData& app, int32_t laji, int32_t id);
    int tulostaKaikkiLukkarit(const AppData& app, bool opettajat, bool ryhmat, bool tilat,
                              bool aineet);

    // The window draws through this; with none set the canvas stays blank.
    std::function<void(QPainter&)> piirtoKasittelija;

  signals:
    // The drawn size changed; the window fits its width and scroll bar.
    void piirrosKokoMuuttui();
    // Mouse on the grid, in canvas coordinates (without the scroll offset):
    // the hooks for picking up, dragging and dropping a lesson and for the
    // classroom menu.
    void hiiriPainettu(int x, int y, bool kontekstuaalinen);
    void hiiriVedetty(int x, int y);
    void hiiriVapautettu(int x, int y, bool kontekstuaalinen);

  protected:
    void paintEvent(QPaintEvent* tapahtuma) override;
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;

  private:
    NayttoFontit fontit_;
    bool toinenrivi_ = false;
    bool kolmasrivi_ = false;
    int32_t leveys_ = 605;
    int32_t korkeus_ = 480;
};
