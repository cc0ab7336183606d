// The import and export window's form: two page panels (the top band and the
// column of the field rows), fifteen field rows, the kind menus, encoding
// boxes and icon buttons, and the hidden push buttons, at fixed places in the
// content area.
#include "exchange/gui/tuonti.h"

#include "shell/kuvat.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace
{

// Controls on a panel are given in window coordinates and placed relative
// to the panel.
constexpr QPoint ylapaneeli(87, 0);
constexpr QPoint rivipaneeli(283, 70);
// A row: the record's value with its field's caption, then the target pop-up
// (import) or the tick (export), each wide enough for the longest caption.
constexpr int kenttaLeveys = 260;
constexpr int kohdeX = 288;
constexpr int kohdeLeveys = 240;

int rivinYla(int i)
{
    return 78 + 28 * i;
}

template <class W>
W* luo(QWidget* emo, int x, int y, int l, int k, int koko, QPoint paneeli = QPoint(0, 0))
{
    auto* w = new W(emo);
    QFont f = w->font();
    f.setPointSize(koko);
    w->setFont(f);
    w->setGeometry(x - paneeli.x(), y - paneeli.y(), l, k);
    return w;
}

QWidget* lisaaSivu(QStackedWidget* paneeli)
{
    auto* s = new QWidget(paneeli);
    paneeli->addWidget(s);
    return s;
}

QToolButton* kuvanappi(QWidget* emo, int x, int y, const QPixmap* kuva, QPoint paneeli = {})
{
    auto* b = luo<QToolButton>(emo, x, y, 34, 34, 12, paneeli);
    b->setIcon(kuvake(kuva));
    b->setIconSize(QSize(28, 28));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

QPushButton* piilonappi(QWidget* emo, const char* teksti, int x, int y, int l, int k, int koko,
                        QPoint paneeli = {})
{
    auto* b = luo<QPushButton>(emo, x, y, l, k, koko, paneeli);
    b->setText(QString::fromUtf8(teksti));
    b->setFocusPolicy(Qt::NoFocus);
    b->hide(); // nothing shows these
    return b;
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void tuonti::CreateControls()
{
    auto* pohja = new QWidget(this);
    setCentralWidget(pohja);

    PagePanel2_ = luo<QStackedWidget>(pohja, rivipaneeli.x(), rivipaneeli.y(), 250, 431, 10);
    QWidget* kohteet = lisaaSivu(PagePanel2_);
    QWidget* ruksit = lisaaSivu(PagePanel2_);
    for (int i = 0; i < kenttarivit; ++i) {
        auto* p = luo<QComboBox>(kohteet, kohdeX, rivinYla(i), kohdeLeveys, 20, 10, rivipaneeli);
        p->hide();
        valintapop_[size_t(i)] = p;
        auto* r = luo<QCheckBox>(ruksit, kohdeX, rivinYla(i), 130, 18, 10, rivipaneeli);
        r->hide();
        vientikruksi_[size_t(i)] = r;
    }

    PagePanel1_ = luo<QStackedWidget>(pohja, ylapaneeli.x(), ylapaneeli.y(), 260, 60, 10);
    QWidget* tuontisivu = lisaaSivu(PagePanel1_);
    QWidget* vientisivu = lisaaSivu(PagePanel1_);
    Bavaa_ = piilonappi(tuontisivu, "Avaa", 239, 39, 50, 18, 10, ylapaneeli);
    for (int s = 0; s < 2; ++s) {
        QWidget* emo = s == 0 ? tuontisivu : vientisivu;
        UTF8_[size_t(s)] = luo<QCheckBox>(emo, 163, 4, 60, 16, 10, ylapaneeli);
        UTF8_[size_t(s)]->setText(QStringLiteral("UTF8"));
        resurssivalinta_[size_t(s)] = luo<QComboBox>(emo, 232, 14, 110, 20, 10, ylapaneeli);
    }
    uudeksi_ = luo<QCheckBox>(tuontisivu, 163, 23, 64, 16, 10, ylapaneeli);
    Btuo_ = piilonappi(vientisivu, "Tuo", 299, 39, 50, 18, 10, ylapaneeli);
    Bvie_ = piilonappi(vientisivu, "Vie", 239, 39, 50, 18, 10, ylapaneeli);
    BevBut_[0] = kuvanappi(tuontisivu, 89, 4, avaatekstidokkaripainikekuva(), ylapaneeli);
    BevBut_[1] = kuvanappi(tuontisivu, 125, 4, tuontipainikekuva2(), ylapaneeli);
    BevBut_[2] = kuvanappi(vientisivu, 89, 4, tallennatekstidokkariksipainikekuva(), ylapaneeli);

    BekaTietue_ = piilonappi(pohja, "1", 106, 497, 50, 20, 13);
    for (int i = 0; i < kenttarivit; ++i) {
        auto* k = luo<QLabel>(pohja, 20, rivinYla(i), kenttaLeveys, 18, 10);
        k->setTextFormat(Qt::PlainText); // a field is shown as the text holds it
        k->setText(QStringLiteral(" "));
        k->hide();
        kentta_[size_t(i)] = k;
    }
    suunta_[0] = piilonappi(pohja, "<=", 53, 497, 50, 20, 13);
    suunta_[1] = piilonappi(pohja, "=>", 158, 497, 50, 20, 13);
    BevBut_[3] = kuvanappi(pohja, 17, 4, taaksenuolipainikekuva());
    BevBut_[4] = kuvanappi(pohja, 53, 4, eteennuolipainikekuva());
    // Across the window and two lines high, between the buttons and the
    // bottom of a window of no rows: a result with the periods left out, or
    // a longer language, wraps instead of being cut at the edge.
    helppi_ = luo<QLabel>(pohja, 17, 40, 540 - 17 - 12, 35, 10);
    QFont lihava = helppi_->font();
    lihava.setBold(true);
    helppi_->setFont(lihava);
    helppi_->setTextFormat(Qt::PlainText);
    helppi_->setWordWrap(true);
    helppi_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helppi_->setText(QStringLiteral(" "));

    PagePanel1_->setCurrentIndex(0);
    PagePanel2_->setCurrentIndex(0);

    // Handlers, each member telling itself by its index.
    for (int i = 0; i < kenttarivit; ++i)
        connect(valintapop_[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] {
            if (!tayttaa_)
                suojaa("mmn", [&] { valintapop_Change(i); });
        });
    for (int s = 0; s < 2; ++s)
        connect(resurssivalinta_[size_t(s)], &QComboBox::currentIndexChanged, this, [this, s] {
            if (!tayttaa_)
                suojaa("mmn", [&] { resurssivalinta_Change(s); });
        });
    for (int i = 0; i < 5; ++i)
        connect(BevBut_[size_t(i)], &QToolButton::clicked, this,
                [this, i] { suojaa("mmn", [&] { BevBut_Action(i); }); });
    for (int i = 0; i < 2; ++i)
        connect(suunta_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { suojaa("mmn", [&] { suunta_Action(i); }); });
    connect(PagePanel1_, &QStackedWidget::currentChanged, this,
            [this] { suojaa("mmn", [&] { PagePanel1_Change(); }); });
    connect(Bavaa_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { Bavaa_Action(); }); });
    connect(Btuo_, &QPushButton::clicked, this, [this] { suojaa("mmn", [&] { Btuo_Action(); }); });
    connect(Bvie_, &QPushButton::clicked, this, [this] { suojaa("mmn", [&] { Bvie_Action(); }); });
    connect(BekaTietue_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { naytaTietue(1); }); });
}
