// The form of the Optimizing Tools window: one untitled group inside the
// 257 by 270 content area (wider where the menu bar needs more), and beside it, past the right edge where the
// window is clipped, the builder-pass groups and the hidden kind menu.
// Positions are window coordinates, also for controls inside a group.
#include "tools/gui/optitools.h"

#include "shell/virheraportit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace
{

constexpr int perusleveys = 257, korkeus = 270;

// The width the window's own menu bar needs to show every menu; 0 without
// one. Menu titles are longer in some languages than the form is wide.
int valikkorivinTarve(const QMainWindow* ikkuna)
{
    const auto* rivi = qobject_cast<const QMenuBar*>(ikkuna->menuWidget());
    if (!rivi || rivi->isNativeMenuBar())
        return 0;
    int oikea = 0;
    for (QAction* a : rivi->actions())
        if (a->isVisible())
            oikea = std::max(oikea, rivi->actionGeometry(a).right() + 1);
    const QStyle* s = rivi->style();
    return oikea + s->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, rivi) +
           s->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, rivi);
}

// Places w at window coordinates inside its group. A control whose style
// needs more height than the form gives it keeps its middle line.
void sijoita(QWidget* w, const QGroupBox* ryhma, int x, int y, int l, int k)
{
    const int tarve = std::max(k, w->sizeHint().height());
    y -= (tarve - k) / 2;
    if (ryhma)
        w->setGeometry(x - ryhma->x(), y - ryhma->y(), l, tarve);
    else
        w->setGeometry(x, y, l, tarve);
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void optitools::CreateControls()
{
    const int leveys = std::max(perusleveys, valikkorivinTarve(this));
    const int lisa = leveys - perusleveys; // the visible group and its pop-ups widen by it
    // The groups past the right edge stand this far beyond it.
    const int ulko = leveys + 1;
    auto* sisalto = new QWidget(this);
    setCentralWidget(sisalto);
    sisalto->setFixedSize(leveys, korkeus);
    QFont fontti = sisalto->font();
    fontti.setPointSize(10);
    sisalto->setFont(fontti);

    auto ryhma = [&](int i, int x, int y, int l, int k) {
        auto* g = new QGroupBox(sisalto);
        g->setGeometry(x, y, l, k);
        grBox_[size_t(i)] = g;
        return g;
    };
    auto otsikko = [&](int i, QGroupBox* g, int x, int y, int l) {
        auto* o = new QLabel(g);
        sijoita(o, g, x, y, l, 18);
        otsiTeksti_[size_t(i)] = o;
    };
    auto poppi = [&](int i, QGroupBox* g, int x, int y, int l) {
        auto* p = new QComboBox(g);
        sijoita(p, g, x, y, l, 18);
        poppi_[size_t(i)] = p;
    };
    auto ruutu = [&](int i, QGroupBox* g, int y) {
        auto* c = new QCheckBox(g);
        sijoita(c, g, 32, y, 190, 20);
        cbTiloitus_[size_t(i)] = c;
        connect(c, &QCheckBox::clicked, this, [this, i] { CBtiloitus_Action(i); });
    };
    auto painike = [&](QGroupBox* g, int x, int y, int l = 190) {
        auto* b = new QPushButton(g);
        b->setAutoDefault(false);
        sijoita(b, g, x, y, l, 20);
        return b;
    };
    auto optimoi = [&](int i, QGroupBox* g, int y) {
        bOptimoi_[size_t(i)] = painike(g, ulko + 15, y);
        connect(bOptimoi_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { suojaa("mmn", [&] { BOptimoi_Action(i); }); });
    };

    // The visible group, in the order of the form.
    QGroupBox* g3 = ryhma(3, 16, 17, 223 + lisa, 235);
    otsikko(1, g3, 31, 34, 70);
    poppi(1, g3, 113, 34, 110 + lisa);
    poppi(4, g3, 113, 60, 110 + lisa);
    ruutu(0, g3, 84);
    ruutu(1, g3, 107);
    otsikko(4, g3, 31, 60, 70);
    pushButton1_ = painike(g3, 31, 173, 190 + lisa);
    connect(pushButton1_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { PushButton1_Action(); }); });
    ruutu(2, g3, 130);
    pbSiirraAamuun_ = painike(g3, 31, 219, 190 + lisa);
    connect(pbSiirraAamuun_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { PBsiirraAamuun_Action(); }); });

    // Outside the content area.
    ryhma(2, ulko, 392, 193, 120)->hide();
    QGroupBox* g0 = ryhma(0, ulko, 14, 193, 130);
    poppi(0, g0, ulko + 97, 70, 80);
    otsikko(0, g0, ulko + 15, 70, 70);
    otsikko(2, g0, ulko + 15, 40, 70);
    poppi(2, g0, ulko + 97, 40, 80);
    optimoi(3, g0, 102);
    QGroupBox* g1 = ryhma(1, ulko, 156, 193, 165);
    optimoi(0, g1, 186);
    optimoi(1, g1, 218);
    optimoi(2, g1, 250);
    poppi(3, g1, ulko + 117, 282, 60);
    otsikko(3, g1, ulko + 16, 282, 90);
    popupHaku0_ = new QComboBox(sisalto);
    sijoita(popupHaku0_, nullptr, 242, 378, 119, 18);
    popupHaku0_->hide();
    connect(popupHaku0_, &QComboBox::activated, this,
            [this] { suojaa("mmn", [&] { PopupHaku0_Change(); }); });

    staticText1_ = new QLabel(sisalto);
    staticText1_->setAlignment(Qt::AlignCenter);
    sijoita(staticText1_, nullptr, 32, 247, 162, 15);
    staticText1_->hide();
    staticText2_ = new QLabel(QStringLiteral("korkeus 270, leveys 227"), sisalto);
    sijoita(staticText2_, nullptr, 30, -2, 170, 20);
    staticText2_->hide();
}
