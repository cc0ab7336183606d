// The options window's form: the controls in their creation order, in
// layouts, so that every caption of every language has the room it needs.
// The builder's options stand in the left column, the day titles and the
// palette in the right one.
#include "settings/gui/optiot.h"

#include "model/appdata.h"
#include "settings/preferenssit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace
{

// The narrowest the columns get, as the form was first drawn; longer
// captions widen them.
const int vasenLeveys = 265;
const int oikeaLeveys = 230;
// Where the long rule's caption breaks into lines.
const int rivinLeveys = 220;
// The check box whose caption is broken into lines.
const int monirivinenRuutu = 4;

// Check box captions do not wrap by themselves: break the text between words
// so it fits the box's width beside the indicator.
QString rivitetty(const QString& teksti, const QFontMetrics& mitat, int tila)
{
    QString tulos, rivi;
    for (const QString& sana : teksti.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString koe = rivi.isEmpty() ? sana : rivi + QLatin1Char(' ') + sana;
        if (!rivi.isEmpty() && mitat.horizontalAdvance(koe) > tila) {
            tulos += rivi + QLatin1Char('\n');
            rivi = sana;
        } else {
            rivi = koe;
        }
    }
    return tulos + rivi;
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void optiot::CreateControls()
{
    auto* sisalto = new QWidget(this);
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

    auto* ulko = new QGridLayout(sisalto);
    ulko->setContentsMargins(20, 14, 20, 18);
    ulko->setHorizontalSpacing(12);
    ulko->setVerticalSpacing(20);

    auto laatikko = [&](int i, int leveys, const char* teksti) {
        auto* g = new QGroupBox(QString::fromUtf8(teksti), sisalto);
        g->setFont(lihava); // only the caption is bold: children set their own
        g->setMinimumWidth(leveys);
        grBox_[size_t(i)] = g;
        return g;
    };
    auto ruutu = [&](int i, QGroupBox* g, const char* teksti) {
        auto* c = new QCheckBox(QString::fromUtf8(teksti), g);
        c->setFont(perus);
        cbOptio_[size_t(i)] = c;
        connect(c, &QCheckBox::toggled, this, [this, i] { CBoptio_Action(i); });
        return c;
    };
    auto erotin = [&](QGroupBox* g) {
        auto* s = new QFrame(g);
        s->setFrameShape(QFrame::HLine);
        s->setFrameShadow(QFrame::Sunken);
        return s;
    };

    QGroupBox* g0 = laatikko(0, vasenLeveys, "Construction of the Timetable");
    auto* p0 = new QVBoxLayout(g0);
    p0->setContentsMargins(16, 16, 16, 14);
    p0->setSpacing(15);
    p0->addWidget(ruutu(0, g0, "Check Room Reservation"));
    p0->addWidget(ruutu(1, g0, "Check Teacher Reservation"));
    p0->addWidget(ruutu(7, g0, "Check Class Reservation"));
    separator1_ = erotin(g0);
    p0->addWidget(separator1_);
    p0->addWidget(ruutu(4, g0, "Permit Only Group Lessons of the same Course in Same Day"));
    separator2_ = erotin(g0);
    p0->addWidget(separator2_);
    p0->addWidget(ruutu(2, g0, "Optimize Gaps"));
    p0->addWidget(ruutu(3, g0, "Optimize Long Days"));
    // The hour pop-up stands after its box's caption, however long that is.
    auto* aamu = new QHBoxLayout;
    aamu->setSpacing(12);
    aamu->addWidget(ruutu(5, g0, "Try to Start Early"));
    popOptimointitunti_ = new QComboBox(g0);
    popOptimointitunti_->setFont(perus);
    popOptimointitunti_->setMinimumWidth(63);
    PoPoptimointitunti_Open();
    connect(popOptimointitunti_, &QComboBox::currentIndexChanged, this,
            [this] { PoPoptimointitunti_Change(); });
    aamu->addWidget(popOptimointitunti_);
    aamu->addStretch(1);
    p0->addLayout(aamu);
    p0->addStretch(1);

    QGroupBox* g1 = laatikko(1, oikeaLeveys, "Change the titles of days");
    auto* p1 = new QGridLayout(g1);
    p1->setContentsMargins(16, 16, 16, 14);
    p1->setHorizontalSpacing(10);
    p1->setVerticalSpacing(11);
    p1->setColumnStretch(0, 1);
    // A comma would split a title into two days.
    const QRegularExpression ilmanPilkkua(QStringLiteral("[^,\\r\\n]*"));
    for (int i = 0; i < viikonpaivia; ++i) {
        auto* nimi = new QLabel(g1);
        nimi->setFont(perus);
        alkunimi_[size_t(i)] = nimi;
        auto* kentta = new QLineEdit(g1);
        kentta->setFont(perus);
        kentta->setFixedWidth(100);
        kentta->setValidator(new QRegularExpressionValidator(ilmanPilkkua, kentta));
        paivanNimi_[size_t(i)] = kentta;
        connect(kentta, &QLineEdit::textChanged, this, [this] { viikonpaivannimi_TextChange(); });
        p1->addWidget(nimi, i, 0);
        p1->addWidget(kentta, i, 1);
    }

    QGroupBox* g2 = laatikko(2, oikeaLeveys, "Button Palette");
    auto* p2 = new QVBoxLayout(g2);
    p2->setContentsMargins(16, 16, 16, 14);
    p2->setSpacing(8);
    p2->addWidget(ruutu(6, g2, "Show Button Palette at Launch"));
    rButtonRyhma_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(
            QString::fromUtf8(i == 0 ? "Horizontal Palette" : "Vertical Palette"), g2);
        r->setFont(perus);
        rButtonRyhma_->addButton(r, i);
        rButton_[size_t(i)] = r;
        connect(r, &QRadioButton::toggled, this, [this] { RButton_Action(); });
        // The palette's two shapes stand indented under its box.
        auto* rivi = new QHBoxLayout;
        rivi->setContentsMargins(21, 0, 0, 0);
        rivi->addWidget(r);
        p2->addLayout(rivi);
    }
    p2->addStretch(1);

    ulko->addWidget(g0, 0, 0, 2, 1);
    ulko->addWidget(g1, 0, 1);
    ulko->addWidget(g2, 1, 1);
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
    // The layout gives every caption its room; only the long rule is broken
    // into lines, so that it does not widen the column alone.
    c->setText(indeksi == monirivinenRuutu ? rivitetty(teksti, QFontMetrics(c->font()), rivinLeveys)
                                           : teksti);
}
