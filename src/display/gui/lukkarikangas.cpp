/*
 * Draws one week's timetable on a white widget and keeps the grid of that drawing, so later mouse
 * points can be turned into periods. Each paint goes through piirtoKasittelija, and the code
 * behind it calls piirraLukkari with the painter it was given. Until a week with periods has been
 * drawn, the grid lines are empty and the size stays at 605 by 480. Mouse events leave as signals
 * in widget coordinates, and printing leaves the stored grid alone.
 */
#include "display/gui/lukkarikangas.h"

#include "display/gui/tulostus.h"
#include "display/ruudukko.h"
#include "model/appdata.h"

#include <QMouseEvent>
#include <QPainter>

lukkarikangas::lukkarikangas(QWidget* parent) : QWidget(parent)
{
    // Qt fills the background from the palette before paintEvent, so a canvas without a handler is
    // plain white.
    setAutoFillBackground(true);
    QPalette paletti = palette();
    paletti.setColor(QPalette::Window, Qt::white);
    setPalette(paletti);
    setFocusPolicy(Qt::NoFocus);
}

void lukkarikangas::avaa(const AppData& app)
{
    fontit_ = NayttoFontit::sovelluksesta(app);
}

int32_t lukkarikangas::aikaIDgridista(int32_t x, int32_t y) const
{
    // The leading :: reaches the free function; the bare name would find this two-argument member
    // and not compile.
    return ::aikaIDgridista(gridix, gridiy, x, y, ruudut, jaksoja);
}

int32_t lukkarikangas::aikaPisteessa(int32_t x, int32_t y) const
{
    return ::aikaPisteessa(gridix, gridiy, x, y, ruudut, jaksoja);
}

void lukkarikangas::asetafontti(bool otsikko, const QString& nimi)
{
    fontit_.nimi[otsikko ? 0 : 1] = nimi;
}

void lukkarikangas::asetafontti(bool otsikko, int koko)
{
    fontit_.koko[otsikko ? 0 : 1] = koko;
}

// The type of the second argument picks the overload: 12 sets the size and true the boldness. A
// plain C string would convert to bool and land here, so names must be passed as QString.
void lukkarikangas::asetafontti(bool otsikko, bool lihava)
{
    fontit_.bold[otsikko ? 0 : 1] = lihava;
}

QString lukkarikangas::kerrofonttinimi(bool otsikko) const
{
    return fontit_.nimi[otsikko ? 0 : 1];
}
int lukkarikangas::kerrofonttikoko(bool otsikko) const
{
    return fontit_.koko[otsikko ? 0 : 1];
}
bool lukkarikangas::kerrofonttipaksu(bool otsikko) const
{
    return fontit_.bold[otsikko ? 0 : 1];
}

void lukkarikangas::asetaRivinNaytto(int rivi, bool naytetaan)
{
    if (rivi == 1)
        toinenrivi_ = naytetaan;
    else if (rivi == 2)
        kolmasrivi_ = naytetaan;
}

bool lukkarikangas::kerroRivinNayttoTila(int rivi) const
{
    return rivi == 1 ? toinenrivi_ : rivi == 2 ? kolmasrivi_ : false;
}

void lukkarikangas::piirraLukkari(QPainter& g, const AppData& app, int32_t laji, int32_t id,
                                  int32_t rullaus)
{
    // The application's switches win at each drawing, over whatever asetaRivinNaytto set before.
    toinenrivi_ = app.lukkari_toinenrivi;
    kolmasrivi_ = app.lukkari_kolmasrivi;
    // One name table for the redraw; the paint event catches what it throws.
    const std::optional<Piirros> p =
        LukkariPiirtaja(fontit_, app).piirra(g, laji, id, rullaus, false);
    // Returning here keeps the grid and size of the drawing before.
    if (!p || !p->mitat.onJaksoja())
        return;
    gridix = p->mitat.gridix;
    gridiy = p->mitat.gridiy;
    ruudut = p->mitat.ruudut;
    jaksoja = p->mitat.N + 1;
    laatikonkoko = {p->mitat.c, p->mitat.h};
    // When this is false the old name and placements stay, so a caller that must not show an old
    // name clears it first.
    if (p->koottu) {
        kenenlukkari = QString::fromStdString(p->kenenlukkari);
        porukankoko = p->porukankoko;
        paikkojenOsumaIDt = p->paikkojenOsumaIDt;
    }
    // Only a changed size is announced; a signal after every paint would have the window refit
    // itself again and again.
    if (p->mitat.leveys != leveys_ || p->mitat.korkeus != korkeus_) {
        leveys_ = p->mitat.leveys;
        korkeus_ = p->mitat.korkeus;
        // Resizing from inside a paint would paint again at once.
        QMetaObject::invokeMethod(this, &lukkarikangas::piirrosKokoMuuttui, Qt::QueuedConnection);
    }
}

int lukkarikangas::tulostalukkari(const AppData& app, int32_t laji, int32_t id)
{
    return tulostus::tulosta(fontit_, app, {{laji, id}}, window());
}

int lukkarikangas::tulostaKaikkiLukkarit(const AppData& app, bool opettajat, bool ryhmat,
                                         bool tilat, bool aineet)
{
    return tulostus::tulosta(fontit_, app, tulostettavat(app, opettajat, ryhmat, tilat, aineet),
                             window());
}

void lukkarikangas::paintEvent(QPaintEvent*)
{
    if (!piirtoKasittelija)
        return;
    QPainter g(this);
    try {
        piirtoKasittelija(g);
    } catch (...) {
        // A paint shows what it can; it never throws into Qt or opens a dialog.
    }
}

void lukkarikangas::mousePressEvent(QMouseEvent* tapahtuma)
{
    const QPoint p = tapahtuma->position().toPoint();
    emit hiiriPainettu(p.x(), p.y(), tapahtuma->button() == Qt::RightButton);
}

void lukkarikangas::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    const QPoint p = tapahtuma->position().toPoint();
    emit hiiriVedetty(p.x(), p.y());
}

void lukkarikangas::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    const QPoint p = tapahtuma->position().toPoint();
    emit hiiriVapautettu(p.x(), p.y(), tapahtuma->button() == Qt::RightButton);
}
