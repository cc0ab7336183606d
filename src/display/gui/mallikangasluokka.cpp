#include "display/gui/mallikangasluokka.h"

#include "display/gui/lukkaripiirtaja.h"
#include "display/mallitunti.h"
#include "model/appdata.h"

#include <QFontMetricsF>
#include <QPainter>

mallikangasluokka::mallikangasluokka(QWidget* parent) : QWidget(parent)
{
    // The canvas under the box keeps every mouse event of the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Parked outside the window between drags, it is no stop of the Tab key.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette paletti = palette();
    paletti.setColor(QPalette::Window, Qt::white);
    setPalette(paletti);
}

mallikangasluokka::~mallikangasluokka() = default;

QFont mallikangasluokka::fontti() const
{
    // The lesson looks as it does in its cell.
    NayttoFontit f;
    f.nimi[1] = tekstifontti;
    f.koko[1] = tekstikoko;
    f.bold[1] = tekstibold;
    return f.fontti(Fontti::teksti);
}

void mallikangasluokka::piirraKohta(const AppData& app, int32_t laji, int32_t id, int32_t rullaus)
{
    const QFontMetricsF mitat(fontti());
    rivit_ =
        malliTunninRivit(app, laji, id, xkohta, ykohta, rullaus, [&mitat](const std::string& t) {
            return mitat.horizontalAdvance(QString::fromStdString(t));
        });
    update();
}

QStringList mallikangasluokka::rivit() const
{
    QStringList lista;
    for (const MalliRivi& r : rivit_)
        lista.append(QString::fromStdString(r.teksti));
    return lista;
}

void mallikangasluokka::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QPen(QColor(180, 0, 0)));
    g.setBrush(Qt::NoBrush);
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    g.setFont(fontti());
    for (const MalliRivi& r : rivit_)
        g.drawText(r.x, r.y, QString::fromStdString(r.teksti));
}
