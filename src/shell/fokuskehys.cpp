/*
 * An event filter on the control drives a separate frame widget: gaining focus places and shows
 * it, losing focus or being hidden hides it, and moves and resizes are copied to it. The frame
 * belongs to the control's parent, which deletes it, so the control needs its parent before
 * naytaFokus is called.
 */
#include "shell/fokuskehys.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace
{

// A sibling over the control, so that the control draws itself as before;
// the pointer passes through it.
class FokusKehys : public QWidget
{
  public:
    explicit FokusKehys(QWidget* saadin) : QWidget(saadin->parentWidget()), saadin_(saadin)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        saadin->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != saadin_)
            return false;
        switch (tapahtuma->type()) {
        case QEvent::FocusIn:
            // Both widgets share a parent, so the geometry can be copied as it is. Raising puts
            // the frame above siblings made after it.
            setGeometry(saadin_->geometry());
            raise();
            show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            setGeometry(saadin_->geometry());
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen kyna(palette().color(QPalette::Active, QPalette::Highlight));
        kyna.setWidth(2);
        kyna.setJoinStyle(Qt::MiterJoin);
        p.setPen(kyna);
        // The pen is centred on its path: at width 100 the sides run at 1 and 99, and the strokes
        // cover 0 to 2 and 98 to 100, all inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

  private:
    QWidget* saadin_;
};

} // namespace

void naytaFokus(QWidget* saadin)
{
    if (saadin && saadin->parentWidget())
        new FokusKehys(saadin);
}
