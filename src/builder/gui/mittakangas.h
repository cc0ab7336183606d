// The goodness gauge of the builder window: the mean goodness as a bar over
// a scale of 0.0 to 40.0, a tick every 1.0 and a long tick every 5.0; green
// once the mean reaches the limit, red below it, a pink mark (striped with
// yellow for a negative mean) when the mean is zero or below.
#pragma once

#include <QWidget>

#include <cstdint>

class QPainter;

class mittakangas : public QWidget
{
    Q_OBJECT
  public:
    explicit mittakangas(QWidget* parent = nullptr);

    int32_t maara = 0;       // mean goodness times 10: the bar's length in pixels
    int32_t terveysraja = 0; // goodness limit times 10: chooses the colour only

    // Draws the gauge at the given size; paintEvent and the tests use it.
    void piirra(QPainter& g, int leveys, int korkeus) const;

  protected:
    void paintEvent(QPaintEvent* tapahtuma) override;
};
