#include "shell/kuvat.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <memory>

// The pictures are compiled into the static GUI library; nothing else
// references that object file, so it is pulled in by name.
static void alustaKuvaresurssit()
{
    static const bool alustettu = [] {
        Q_INIT_RESOURCE(kuvat);
        return true;
    }();
    (void)alustettu;
}

namespace
{
QString& kuvakansio()
{
    static QString kansio = QStringLiteral(":/kuvat");
    return kansio;
}

// Kept pictures live as long as the application object; a picture once made
// is never replaced, so callers may keep the pointer until then.
QHash<QString, QPixmap*>& kuvavarasto()
{
    static QHash<QString, QPixmap*> varasto;
    return varasto;
}

// A pixmap must go while the application still stands, and the leak checker
// would count whatever outlived it.
void vapautaKuvat()
{
    qDeleteAll(kuvavarasto());
    kuvavarasto().clear();
}

const QPixmap* kuva(const char* nimi, int koko)
{
    alustaKuvaresurssit();
    const QString avain = QString::fromLatin1(nimi);
    if (QPixmap* p = kuvavarasto().value(avain))
        return p;
    const QString polku = kuvakansio() + QLatin1Char('/') + avain + QStringLiteral(".svg");
    if (!QFile::exists(polku))
        return nullptr;
    // One picture serves every window, so it is drawn for the densest screen;
    // Qt scales it down where the density is lower.
    const QPixmap piirretty = piirraSvgKuva(polku, koko, qApp ? qApp->devicePixelRatio() : 1.0);
    if (piirretty.isNull())
        return nullptr;
    if (kuvavarasto().isEmpty())
        qAddPostRoutine(vapautaKuvat);
    auto* p = new QPixmap(piirretty);
    kuvavarasto().insert(avain, p);
    return p;
}

constexpr int painikekoko = 28; // fits the palette's 34 by 34 buttons
} // namespace

QPixmap piirraSvgKuva(const QString& polku, int koko, qreal suhde)
{
    QSvgRenderer piirtaja(polku);
    if (!piirtaja.isValid() || koko < 1 || suhde <= 0)
        return {};
    const int pikseleita = qCeil(koko * suhde);
    QPixmap p(pikseleita, pikseleita);
    p.setDevicePixelRatio(suhde);
    p.fill(Qt::transparent);
    QPainter maalari(&p);
    // In device-independent pixels; the painter applies the ratio.
    piirtaja.render(&maalari, QRectF(0, 0, koko, koko));
    return p;
}

void asetaKuvakansio(const QString& kansio)
{
    kuvakansio() = kansio;
}

QIcon kuvake(const QPixmap* kuva)
{
    return kuva ? QIcon(*kuva) : QIcon();
}

#define TK_KUVA(nimi, koko)                                                                        \
    const QPixmap* nimi()                                                                          \
    {                                                                                              \
        return kuva(#nimi, koko);                                                                  \
    }

TK_KUVA(ainesyottokuva, painikekoko)
TK_KUVA(lukkaripainikekuva, painikekoko)
TK_KUVA(luontipainikekuva, painikekoko)
TK_KUVA(resurssisyottokuva, painikekoko)
TK_KUVA(varoPRkuva64, 64)
TK_KUVA(varomaski64, 64)
TK_KUVA(varoLJkuva64, 64)
TK_KUVA(tuontipainikekuva2, painikekoko)
TK_KUVA(vaihdasuuntaapainikekuva3, painikekoko)
TK_KUVA(optimoipainikekuva3, painikekoko)
TK_KUVA(avaaProjektiPainikekuva3, painikekoko)
TK_KUVA(avaalukkaripainikekuva3, painikekoko)
TK_KUVA(tallennaPorjektipainikekuva3, painikekoko)
TK_KUVA(tallennalukkaripainikekuva3, painikekoko)
TK_KUVA(avaatekstidokkaripainikekuva, painikekoko)
TK_KUVA(tallennatekstidokkariksipainikekuva, painikekoko)
TK_KUVA(eteennuolipainikekuva, painikekoko)
TK_KUVA(taaksenuolipainikekuva, painikekoko)
TK_KUVA(aloitaPainikePunainenkuva, painikekoko)
TK_KUVA(kaynnistapainikekuva, painikekoko)
TK_KUVA(pysaytapainikekuva, painikekoko)
TK_KUVA(tyhjennapainikekuva, painikekoko)
TK_KUVA(lisaaPainikekuva, painikekoko)
TK_KUVA(poistapainikekuva5, painikekoko)
TK_KUVA(selektori5maski, 6)
TK_KUVA(selektori5, 6)
TK_KUVA(aboutkuva, 64)

#undef TK_KUVA

QCursor curErotin()
{
    if (const QPixmap* p = kuva("erotin", 32))
        return QCursor(*p, 16, 16);
    return QCursor(Qt::SplitHCursor);
}

QCursor curErotinvaaka()
{
    if (const QPixmap* p = kuva("erotinvaaka", 32))
        return QCursor(*p, 16, 16);
    return QCursor(Qt::SplitVCursor);
}
