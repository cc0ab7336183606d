// The resource editor's splitters and its edges: the list splitter of each
// page, the splitter before the course list and the one above the grid move
// the controls beside them; a resize moves the controls anchored to the
// window's edges, hides the grid or the course list when the window is made
// small and keeps the splitters inside it. Positions and the size are kept
// for the next editor opened in the run.
#include "editors/gui/syottoikkuna.h"

#include "shell/projektidokumentti.h"

#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace
{
// Splitter positions and the content size are in window coordinates; the
// list splitters stand on a page, which begins at the page panel's corner.
constexpr int paneeliX = 8;
} // namespace

const syottoIkkuna::Mitat& syottoIkkuna::mitat(QWidget* w)
{
    auto it = mitat_.find(w);
    if (it == mitat_.end()) {
        const QRect g = w->geometry();
        it = mitat_.emplace(w, Mitat{g.x(), g.y(), g.width(), g.height()}).first;
    }
    return it->second;
}

void syottoIkkuna::muuta(QWidget* w, int dx, int dy, int dl, int dk)
{
    mitat(w);
    Mitat& m = mitat_[w];
    m.x += dx;
    m.y += dy;
    m.l += dl;
    m.k += dk;
    w->setGeometry(m.x, m.y, std::max(0, m.l), std::max(0, m.k));
}

void syottoIkkuna::saadaJakaja1(int k, int dx, bool tallenna)
{
    muuta(kirjatut(k), 0, 0, dx, 0);
    for (QWidget* w : {static_cast<QWidget*>(nimiketta(k)), static_cast<QWidget*>(apunimi(k)),
                       static_cast<QWidget*>(kuvauskentta(k)), static_cast<QWidget*>(Otsinimi(k)),
                       static_cast<QWidget*>(Otsiapunimi(k)), static_cast<QWidget*>(Otsikuvaus(k))})
        muuta(w, dx, 0, -dx, 0);
    for (QWidget* w : {static_cast<QWidget*>(maarakentta(k)), static_cast<QWidget*>(idnumero(k)),
                       static_cast<QWidget*>(Otsimaara(k)), static_cast<QWidget*>(jakaja1(k))})
        muuta(w, dx, 0, 0, 0);
    if (tallenna) {
        update();
        Projektidokumentti::instanssi().muistaResurssiJakaja(size_t(k),
                                                             mitat(jakaja1(k)).x + paneeliX);
    }
}

void syottoIkkuna::saadaJakaja2(int dx, bool tallenna)
{
    muuta(PagePanel1_, 0, 0, dx, 0);
    const int paneeli = mitat(PagePanel1_).l;
    for (int k = 0; k < 5; ++k)
        for (QWidget* w :
             {static_cast<QWidget*>(nimiketta(k)), static_cast<QWidget*>(apunimi(k)),
              static_cast<QWidget*>(kuvauskentta(k)), static_cast<QWidget*>(Otsinimi(k)),
              static_cast<QWidget*>(Otsiapunimi(k)), static_cast<QWidget*>(Otsikuvaus(k))})
            muuta(w, 0, 0, dx, 0);
    muuta(ainevalikoima_, dx, 0, -dx, 0);
    muuta(aikaTaulukko_, 0, 0, dx, 0);
    muuta(jakaja3_, 0, 0, dx, 0);
    // The list splitter of the page shown stays inside the narrower panel;
    // it moves by the panel's step, not to its bound.
    const int p = sivu();
    jakaja1(p)->maxX = paneeli - 100 - paneeliX;
    if (paneeli - 100 < mitat(jakaja1(p)).x + paneeliX)
        saadaJakaja1(p, dx, tallenna);
    muuta(jakaja2_, dx, 0, 0, 0);
    if (tallenna) {
        update();
        Projektidokumentti::instanssi().muistaResurssiJakaja(5, mitat(jakaja2_).x);
    }
}

void syottoIkkuna::saadaJakaja3(int dy, bool tallenna)
{
    muuta(PagePanel1_, 0, 0, 0, dy);
    for (int k = 0; k < 5; ++k)
        for (QWidget* w :
             {static_cast<QWidget*>(kirjatut(k)), static_cast<QWidget*>(kuvauskentta(k)),
              static_cast<QWidget*>(jakaja1(k))})
            muuta(w, 0, 0, 0, dy);
    muuta(TauluOtsi_, 0, dy, 0, 0);
    muuta(aikaTaulukko_, 0, dy, 0, -dy);
    muuta(jakaja3_, 0, dy, 0, 0);
    if (tallenna) {
        update();
        Projektidokumentti::instanssi().muistaResurssiJakaja(6, mitat(jakaja3_).y);
    }
}

void syottoIkkuna::Event_Resized(QSize vanha)
{
    const QSize uusi = centralWidget()->size();
    const int dl = uusi.width() - vanha.width();
    const int dk = uusi.height() - vanha.height();
    edellinenKoko_ = uusi;
    // What stays anchored to the window's edges.
    muuta(ainevalikoima_, 0, 0, dl, dk);
    muuta(aikaTaulukko_, 0, 0, 0, dk);
    muuta(tunnityhteensa_, dl, dk, 0, 0);
    muuta(kaantopyora_, dl, 0, 0, 0);
    muuta(jakaja2_, 0, 0, 0, dk);

    const QSize pienin = centralWidget()->minimumSize();
    const bool ruudukko = uusi.height() >= pienin.height() + 90;
    TauluOtsi_->setVisible(ruudukko);
    aikaTaulukko_->setVisible(ruudukko);
    ainevalikoima_->setVisible(uusi.width() >= pienin.width() + 90);
    jakaja2_->maxX = uusi.width() - 12;
    jakaja3_->maxY = uusi.height() - 12;
    if (uusi.width() - 12 < mitat(jakaja2_).x)
        saadaJakaja2(uusi.width() - 12 - mitat(jakaja2_).x, true);
    if (uusi.height() - 12 < mitat(jakaja3_).y)
        saadaJakaja3(uusi.height() - 12 - mitat(jakaja3_).y, true);
    Projektidokumentti::instanssi().muistaIkkunanKoko(0, uusi.width(), uusi.height());
}
