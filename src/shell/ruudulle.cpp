/*
 * Works out where windows open by turning Qt's rectangles into Suorakaide and leaving the
 * arithmetic to helper functions. avausPaikka takes the remembered or the default point and passes
 * it through siirraRuudulle; the default one is found from the palette that the function given to
 * asetaPaletinHaku returns.
 */
#include "shell/ruudulle.h"

#include "model/globaalit.h"
#include "model/ikkunapaikka.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace
{
std::function<QWidget*()>& paletinHaku()
{
    static std::function<QWidget*()> haku;
    return haku;
}
} // namespace

void asetaPaletinHaku(std::function<QWidget*()> haku)
{
    paletinHaku() = std::move(haku);
}

QWidget* paletti()
{
    return paletinHaku() ? paletinHaku()() : nullptr;
}

QPoint siirraRuudulle(QPoint kohta, QSize koko)
{
    std::vector<Suorakaide> naytot;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        naytot.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    const Suorakaide paikka =
        siirraNaytolle({kohta.x(), kohta.y(), koko.width(), koko.height()}, naytot);
    return {paikka.vasen, paikka.yla};
}

QPoint avausPaikka(const std::array<int32_t, 2>& muistettu, QSize koko)
{
    // The pair is {top, left} but QPoint takes x first: {40, 300} becomes the point (300, 40).
    const QPoint kohta =
        muistettu[0] >= 1 ? QPoint(muistettu[1], muistettu[0]) : oletusIkkunanPaikka();
    return siirraRuudulle(kohta, koko);
}

QPoint oletusIkkunanPaikka()
{
    const QRect alue = ikkunavalikonNayttoalue();
    const Suorakaide kaytettava{alue.x(), alue.y(), alue.width(), alue.height()};
    Suorakaide paletinAlue;
    // Stays null when there is no palette or it is hidden.
    const Suorakaide* p = nullptr;
    if (const QWidget* p0 = paletti(); p0 && p0->isVisible()) {
        const QRect g = p0->geometry();
        paletinAlue = {g.x(), g.y(), g.width(), g.height()};
        p = &paletinAlue;
    }
    return QPoint(ikkunanvasen(p, kaytettava), ikkunayla(p, kaytettava));
}

QRect ikkunavalikonNayttoalue()
{
    QScreen* naytto = QGuiApplication::primaryScreen();
    // A fixed area stands in when Qt reports no screen.
    return naytto ? naytto->availableGeometry() : QRect(0, 0, 1024, 768);
}
