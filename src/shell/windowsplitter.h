// A thin bar the user drags to share a window between two panes. It moves
// nothing itself: it reports each step of a drag (windowSplit), bounded by
// minX/maxX (vertical bar) or minY/maxY (horizontal bar), and the owner moves
// the bar and the panes by that amount. A bound of 0 or less is no bound.
// A bar at least as high as it is wide is vertical and moves sideways.
//
// Owner's side: set the bounds after creating it; on startSplit take the
// focus off the fields; on windowSplit move the bar and the panes (dx for a
// vertical bar, dy for a horizontal one) and, when finished, remember the
// position. The bar sets its own pointer (curErotin / curErotinvaaka).
#pragma once

#include <QWidget>

class windowSplitter : public QWidget
{
    Q_OBJECT
  public:
    explicit windowSplitter(QWidget* parent = nullptr);

    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool liveSplit = true;

    bool isVerticle() const { return width() <= height(); }

    // Adds dx and dy to the bar's position; no bounds, no signals.
    void moveMe(int dx, int dy);
    // Code moving the bar: startSplit(true), then one finished windowSplit.
    void setTop(int y);
    void setLeft(int x);
    void setLoc(int x, int y);
    int getTop() const { return y(); }
    int getLeft() const { return x(); }

    // The bounded offset of a mouse position in the bar's own coordinates.
    int getX(int hiiriX) const;
    int getY(int hiiriY) const;

  signals:
    void windowSplit(int dx, int dy, bool finished);
    void startSplit(bool koodista);

  protected:
    void paintEvent(QPaintEvent* tapahtuma) override;
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;

  private:
    int lastX = 0;
    int lastY = 0;
};

// The bounded offset: d = paikka - viimeisin, held within ala..yla (each a
// bound only when > 0; the upper bound wins when both catch).
int rajattuSiirto(int sijainti, int paikka, int viimeisin, int ala, int yla);
