// The print-all dialog: which kinds of timetables to print, one per page,
// in one print job.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class lukkarikangas;

class ryhmaprinttiwindow : public QDialog
{
    Q_OBJECT
  public:
    // kangas gives the canvas that prints (a display window's).
    explicit ryhmaprinttiwindow(std::function<lukkarikangas*()> kangas, QWidget* parent = nullptr);

    QGroupBox* GrBox() const { return grBox_; }
    QCheckBox* ChBoxValinta(int i) const { return valinnat_.at(static_cast<size_t>(i)); }
    QLabel* StaticText1() const { return otsikko_; }
    QPushButton* Painike(int i) const { return painikkeet_.at(static_cast<size_t>(i)); }

    // Print is off while a timetable is being built.
    void paivitaKayttoRajoitus();

    // Pages of the last print (0 when cancelled or nothing was chosen).
    int tulostetutSivut() const { return sivuja_; }

  protected:
    void changeEvent(QEvent* tapahtuma) override;

  private:
    void Painike_Action(int indeksi);

    std::function<lukkarikangas*()> kangas_;
    QGroupBox* grBox_ = nullptr;
    std::array<QCheckBox*, 4> valinnat_{};
    QLabel* otsikko_ = nullptr;
    std::array<QPushButton*, 2> painikkeet_{};
    int sivuja_ = 0;
};
