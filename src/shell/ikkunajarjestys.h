// Which top-level windows are open, front to back. Qt does not tell which
// window is in front, so the tracker watches activation: a window shown or
// activated moves to the front. The closing walks, File > Close enabling,
// Bring All To Front and the Window menu all read this order.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class IkkunaJarjestys : public QObject
{
    Q_OBJECT
  public:
    static IkkunaJarjestys& instanssi();

    // Open windows, index 0 the frontmost. A hidden window counts as open
    // while it lives, for tkIkkuna windows; other windows only while shown.
    QList<QWidget*> ikkunat() const;
    // The same windows in the order in which they were first shown.
    QList<QWidget*> avausjarjestyksessa() const;
    int maara() const { return ikkunat().size(); }
    QWidget* etuikkuna() const;
    // The front window that is not a floating palette (Qt::Tool).
    QWidget* etuikkunaIlmanKelluvia() const;

    // The one place that lists the open windows of a kind: in the order in
    // which they were made, a window leaving when its close goes through.
    template <class T> QList<T*> avoimet() const
    {
        QList<T*> tulos;
        for (const auto& w : avatut_)
            if (auto* t = qobject_cast<T*>(w.data()))
                tulos.append(t);
        return tulos;
    }
    // The frontmost open window of a kind, or null.
    template <class T> T* etuinen() const
    {
        for (QWidget* w : ikkunat())
            if (auto* t = qobject_cast<T*>(w))
                return t;
        return nullptr;
    }
    // A main window made: it counts as open of its kind from now on, and
    // enters the front-to-back order when first shown.
    void avattu(QWidget* w);

    // Moves w to the front of the order (also done on activation).
    void tuoEteen(QWidget* w);
    void poista(QWidget* w);

    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

    static bool onSeurattavaIkkuna(const QWidget* w);

  private:
    IkkunaJarjestys();
    void lisaa(QWidget* w);
    QList<QPointer<QWidget>> edestaTaakse_;
    QList<QPointer<QWidget>> avatut_;
};
