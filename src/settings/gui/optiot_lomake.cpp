// The options window's form: the controls in their design order, places and
// parents. Coordinates are those of the window's content area, also for the
// controls inside a group box.
#include "settings/gui/optiot.h"

#include "model/appdata.h"
#include "settings/preferenssit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace
{

const int leveys = 562;
const int korkeus = 420;

// Places w by window coordinates inside its group box.
void sijoita(QWidget* w, QGroupBox* laatikko, int vasen, int yla, int lev, int kork)
{
    w->setGeometry(vasen - laatikko->x(), yla - laatikko->y(), lev, kork);
}

// Check box captions do not wrap by themselves: break the text between words
// so it fits the box's width beside the indicator.
QString rivitetty(const QString& teksti, const QFontMetrics& mitat, int tila)
{
    QString tulos, rivi;
    for (const QString& sana : teksti.split(' ', Qt::SkipEmptyParts)) {
        const QString koe = rivi.isEmpty() ? sana : rivi + ' ' + sana;
        if (!rivi.isEmpty() && mitat.horizontalAdvance(koe) > tila) {
            tulos += rivi + '\n';
            rivi = sana;
        } else {
            rivi = koe;
        }
    }
    return tulos + rivi;
}

} // namespace

void optiot::CreateControls()
{
    auto* sisalto = new QWidget(this);
    sisalto->setFixedSize(leveys, korkeus);
    QFont perus = sisalto->font();
    // The form was laid out for a 10-point system font at 72 dpi; 9 points
    // fills the same room on a 96 dpi screen.
    perus.setPointSize(9);
    perus.setBold(false); // set explicitly, or the bold captions would pass it on
    sisalto->setFont(perus);
    QFont lihava = perus;
    lihava.setBold(true);
    setCentralWidget(sisalto);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto laatikko = [&](int i, int vasen, int yla, int lev, int kork, const char* teksti) {
        auto* g = new QGroupBox(QString::fromUtf8(teksti), sisalto);
        g->setGeometry(vasen, yla, lev, kork);
        g->setFont(lihava); // only the caption is bold: children set their own
        grBox_[size_t(i)] = g;
        return g;
    };
    auto ruutu = [&](int i, QGroupBox* g, int vasen, int yla, int lev, int kork,
                     const char* teksti) {
        auto* c = new QCheckBox(QString::fromUtf8(teksti), g);
        c->setFont(perus);
        sijoita(c, g, vasen, yla, lev, kork);
        cbOptio_[size_t(i)] = c;
        connect(c, &QCheckBox::toggled, this, [this, i] { CBoptio_Action(i); });
    };
    auto erotin = [&](QGroupBox* g, int vasen, int yla) {
        auto* s = new QFrame(g);
        s->setFrameShape(QFrame::HLine);
        s->setFrameShadow(QFrame::Sunken);
        sijoita(s, g, vasen, yla, 235, 4);
        return s;
    };

    QGroupBox* g0 = laatikko(0, 20, 22, 265, 380, "Construction of the Timetable");
    ruutu(0, g0, 36, 58, 244, 20, "Check Room Reservation");
    ruutu(1, g0, 36, 93, 244, 20, "Check Teacher Reservation");
    ruutu(2, g0, 36, 284, 244, 20, "Optimize Gaps");
    ruutu(3, g0, 36, 319, 244, 20, "Optimize Long Days");
    ruutu(4, g0, 36, 195, 244, 40, "Permit Only Group Lessons of the same Course in Same Day");
    ruutu(5, g0, 36, 354, 153, 20, "Try to Start Early");
    popOptimointitunti_ = new QComboBox(g0);
    popOptimointitunti_->setFont(perus);
    sijoita(popOptimointitunti_, g0, 201, 355, 63, 18);
    PoPoptimointitunti_Open();
    connect(popOptimointitunti_, &QComboBox::currentIndexChanged, this,
            [this] { PoPoptimointitunti_Change(); });
    ruutu(7, g0, 36, 128, 244, 20, "Check Class Reservation");
    separator1_ = erotin(g0, 35, 171);
    separator2_ = erotin(g0, 34, 252);

    QGroupBox* g1 = laatikko(1, 297, 22, 230, 250, "Change the titles of days");
    // A comma would split a title into two days.
    const QRegularExpression ilmanPilkkua(QStringLiteral("[^,\\r\\n]*"));
    for (int i = 0; i < paivienMaara; ++i) {
        auto* kentta = new QLineEdit(g1);
        kentta->setFont(perus);
        kentta->setValidator(new QRegularExpressionValidator(ilmanPilkkua, kentta));
        sijoita(kentta, g1, 411, 49 + 31 * i, 100, 20);
        paivanNimi_[size_t(i)] = kentta;
        connect(kentta, &QLineEdit::textChanged, this, [this] { viikonpaivannimi_TextChange(); });
    }
    for (int i = 0; i < paivienMaara; ++i) {
        auto* nimi = new QLabel(g1);
        nimi->setFont(perus);
        sijoita(nimi, g1, 313, 50 + 31 * i, 100, 20);
        nimi->lower(); // the field overlaps the label's right edge
        alkunimi_[size_t(i)] = nimi;
    }

    QGroupBox* g2 = laatikko(2, 297, 292, 230, 110, "Button Palette");
    ruutu(6, g2, 313, 317, 200, 20, "Show Button Palette at Launch");
    rButtonRyhma_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(
            QString::fromUtf8(i == 0 ? "Horizontal Palette" : "Vertical Palette"), g2);
        r->setFont(perus);
        sijoita(r, g2, 334, 345 + 26 * i, 177, 18);
        rButtonRyhma_->addButton(r, i);
        rButton_[size_t(i)] = r;
        connect(r, &QRadioButton::toggled, this, [this] { RButton_Action(); });
    }
}

void optiot::PoPoptimointitunti_Open()
{
    for (int i = 0; i < 4; ++i)
        popOptimointitunti_->addItem(QString::number(i + 1), i);
    // A stored hour outside the rows shows the first row; App keeps its value
    // until the user picks one.
    popOptimointitunti_->setCurrentIndex(kaytettavaRivi(App().painota_aamua_tunti, 4));
}

void optiot::asetaRuudunTeksti(int indeksi, const QString& teksti)
{
    QCheckBox* c = CBoptio(indeksi);
    const QFontMetrics mitat(c->font());
    // Only a box tall enough for two lines gets its caption broken.
    if (c->height() >= 2 * mitat.lineSpacing())
        c->setText(rivitetty(teksti, mitat, c->width() - 24));
    else
        c->setText(teksti);
    // Font metrics differ from the ones the form was drawn with: let a caption
    // that does not fit use the room left in its group box.
    const int tilaa = c->parentWidget()->width() - c->x() - 4;
    if (c->sizeHint().width() > c->width())
        c->resize(std::min(c->sizeHint().width(), std::max(tilaa, c->width())), c->height());
}
