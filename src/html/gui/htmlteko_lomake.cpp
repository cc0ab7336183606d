// The sheet's form: every control at its fixed place in the 526 x 472
// content area (a control in a group box is given in window coordinates and
// placed relative to its box), and the wiring of the control events.
#include "html/gui/htmlkentat.h"
#include "html/gui/htmlteko.h"
#include "html/htmlasetukset.h"

#include "shell/lomakeapu.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace
{

using lomake::kirjasin;

// Every place is in the sheet's coordinates, also inside a group box.
void paikka(QWidget* w, int x, int y, int l, int k)
{
    // The parent has to be set before this call: window() climbs the parent chain, and a widget
    // without a parent is its own window.
    lomake::paikka(w, w->window(), x, y, l, k);
}

// Changes only the Text role, in a copy of the widget's own palette, so its background and other
// roles stay as they were.
void tekstinVari(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The label belongs to vanhempi, which deletes it; the returned pointer is for later access only.
QLabel* otsake(QWidget* vanhempi, const std::string& t, int x, int y, int l, int k)
{
    auto* o = new QLabel(teksti(t), vanhempi);
    paikka(o, x, y, l, k);
    return o;
}

QLineEdit* kentta(QWidget* vanhempi, int x, int y, int l, int k, bool vainLuku = false)
{
    auto* e = new QLineEdit(vanhempi);
    paikka(e, x, y, l, k);
    e->setReadOnly(vainLuku);
    return e;
}

// The font, size and format popups act as commands: they take no focus, so
// the field a choice goes into keeps it.
QComboBox* komentoValikko(QWidget* vanhempi, const QStringList& rivit, int x, int y, int l, int k)
{
    auto* v = new QComboBox(vanhempi);
    paikka(v, x, y, l, k);
    v->setFocusPolicy(Qt::NoFocus);
    v->addItems(rivit);
    // A combo box that gets its first rows makes row 0 current. Going back to -1 leaves nothing
    // chosen, so picking the first row is also a change and reaches valikko_Change.
    v->setCurrentIndex(-1);
    return v;
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void htmlteko::CreateControls()
{
    setWindowTitle(QString());
    resize(526, 472);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(false);
    kirjasin(this, 10);

    // Left column: the kinds of timetable.
    GrBox_[0] = new QGroupBox(teksti(tk_kielet::htmllukkari_tee_ryhmille()), this);
    paikka(GrBox_[0], 20, 74, 156, 130);
    // Item 3 is not among these, so from index 2 on the box number and the item number part:
    // ChBoxValinta_[2] is item 4 and ChBoxValinta_[3] item 5.
    const std::array<std::string, 4> lajit{tk_kielet::kaikki_resurssimenuvalinnat_item_1(),
                                           tk_kielet::kaikki_resurssimenuvalinnat_item_2(),
                                           tk_kielet::kaikki_resurssimenuvalinnat_item_4(),
                                           tk_kielet::kaikki_resurssimenuvalinnat_item_5()};
    for (int i = 0; i < 4; ++i) {
        ChBoxValinta_[size_t(i)] = new QCheckBox(teksti(lajit[size_t(i)]), GrBox_[0]);
        // Tops fall at 97, 123, 149 and 175; the last box ends at 195, inside the group's lower
        // edge at 204.
        paikka(ChBoxValinta_[size_t(i)], 36, 97 + 26 * i, 120, 20);
    }

    Steksti_[0] = otsake(this, tk_kielet::htmllukkari_tee_ryhmille_otsi(), 20, 12, 373, 20);
    kirjasin(Steksti_[0], 12);
    // The index in Painike_ is the number Painike_Action receives, so the buttons cannot change
    // places in the array without changing what a click does.
    Painike_[0] = new QPushButton(teksti(tk_kielet::htmllukkari_tee_ryhmille_painike_tee()), this);
    paikka(Painike_[0], 418, 432, 80, 20);
    Painike_[1] = new QPushButton(teksti(tk_kielet::tallennusvaroituspainike4()), this);
    paikka(Painike_[1], 299, 432, 80, 20);

    // Right: the Format group with the colour rows, the border and the fonts.
    GrBox_[1] = new QGroupBox(teksti(tk_kielet::htmllukkari_tee_ryhmille_muotoilukehys()), this);
    QGroupBox* muoto = GrBox_[1];
    paikka(muoto, 184, 74, 314, 340);
    // This order is the row number used for varikentta_, varikangas_ and the stored project
    // colours. Moving a caption alone would put it beside another row's colour.
    const std::array<std::string, 5> varit{
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_bgcolor(),
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_textcolor(),
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_ylabgcolor(),
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_sivubgcolor(),
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_tuntibgcolor()};
    for (int i = 0; i < 5; ++i) {
        // Rows start at 104, 132, 160, 188 and 216. The last ends at 236, just above the border
        // controls at 246.
        const int y = 104 + 28 * i;
        // Index 0 is the sheet's heading, so colour captions take 1 to 5 and the font captions
        // below 6 to 8.
        Steksti_[size_t(i + 1)] = otsake(muoto, varit[size_t(i)], 194, y, 195, 20);
        varikentta_[size_t(i)] = new htmlvarikentta(muoto);
        paikka(varikentta_[size_t(i)], 393, y, 55, 20);
        varikangas_[size_t(i)] = new varikangasluokka(muoto);
        paikka(varikangas_[size_t(i)], 455, y, 20, 20);
    }
    // White and black are also what tyhjanVarinKorvaus puts back when these two rows are left
    // empty. The other three rows may stay empty, meaning no colour. No signal is connected yet,
    // so setting the texts here neither paints a swatch nor stores anything.
    varikentta_[0]->setText(QStringLiteral("FFFFFF"));
    varikentta_[1]->setText(QStringLiteral("000000"));

    solurajapop_ = new QComboBox(muoto);
    paikka(solurajapop_, 194, 248, 170, 18);
    kehyspaksuus_ = new numerokentta(muoto);
    paikka(kehyspaksuus_, 393, 246, 55, 20);
    kehyspaksuus_->setAlignment(Qt::AlignRight);

    const std::array<std::string, 3> fontit{
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_otsifontti(),
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_aikaotsifontti(),
        tk_kielet::htmllukkari_tee_ryhmille_muotoilu_tuntiotsifontti()};
    for (int i = 0; i < 3; ++i)
        Steksti_[size_t(6 + i)] = otsake(muoto, fontit[size_t(i)], 194, 278 + 42 * i, 170, 20);
    Steksti_[8]->setEnabled(false);
    for (int i = 0; i < 3; ++i)
        fonttikentta_[size_t(i)] = kentta(muoto, 194, 299 + 42 * i, 180, 20);
    Steksti_[10] =
        otsake(muoto, tk_kielet::htmllukkari_tee_ryhmille_muotoilu_koko(), 393, 278, 47, 20);
    // Read-only stops typing but not focus. Since the popups take no focus, the field stays
    // focused while a size is picked.
    for (int i = 0; i < 3; ++i)
        teksikokokentta_[size_t(i)] = kentta(muoto, 393, 299 + 42 * i, 82, 20, true);

    // The colour mixer.
    GrBox_[2] =
        new QGroupBox(teksti(tk_kielet::htmllukkari_tee_ryhmille_muotoilu_vari_seko_kehys()), this);
    QGroupBox* sekoitin = GrBox_[2];
    paikka(sekoitin, 20, 212, 156, 120);
    // Text colours for the red, green and blue pair fields. The order must match the slider
    // indexes, because liukuVari reads slider 0 as red, 1 as green and 2 as blue.
    const std::array<QColor, 3> kanavat{QColor(255, 0, 0), QColor(0, 179, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        auto* liuku = new QSlider(Qt::Horizontal, sekoitin);
        paikka(liuku, 36, 243 + 28 * i, 50, 16);
        // The six positions are the indexes of the pairs 00 to FF in liukuPari; position 5 gives
        // 51 * 5 = 255. A wider range would only repeat the last pair, as the conversions clamp.
        liuku->setRange(0, 5);
        liuku->setSingleStep(1);
        // The default page step of 10 would throw the slider from one end to the other.
        liuku->setPageStep(1);
        liuku->setTracking(true);
        liuku->setTickPosition(QSlider::NoTicks);
        variliuku_[size_t(i)] = liuku;
    }
    for (int i = 0; i < 3; ++i) {
        // The filter writes a pair as a whole or clears it: typing 3 into an empty field gives
        // "33".
        auto* e = new suodinkentta(suodataLiukukentta, sekoitin);
        paikka(e, 98, 239 + 28 * i, 30, 20);
        // Matches the slider's starting value 0. A slider already at 0 sends no valueChanged, so
        // nothing else would fill the field at the start.
        e->setText(QStringLiteral("00"));
        tekstinVari(e, kanavat[size_t(i)]);
        variliukukentta_[size_t(i)] = e;
    }
    variliukukangas_ = new varikangasluokka(sekoitin);
    paikka(variliukukangas_, 134, 239, 18, 76);

    vientinkangas_ = new QWidget(this);
    paikka(vientinkangas_, 3, 25, 18, 18);
    // A child hidden explicitly stays hidden when its parent is shown; the other controls hidden
    // below count on this too.
    vientinkangas_->hide();

    fonttilista_ = komentoValikko(this, {}, 112, 345, 64, 18);
    StaticText1_ = otsake(this, tk_kielet::htmlfontinmuokkaus_otsi_0(), 20, 344, 90, 20);
    Steksti_[9] =
        otsake(this, tk_kielet::htmllukkari_tee_ryhmille_muotoilu_formaatti(), 526, 116, 47, 20);
    Steksti_[9]->hide();
    // Hidden, but still needed: kytkeTapahtumat installs an event filter on each of these fields.
    for (int i = 0; i < 3; ++i) {
        formaattikentta_[size_t(i)] = kentta(this, 525, 137 + 42 * i, 40, 20, true);
        formaattikentta_[size_t(i)]->hide();
    }
    Steksti_[11] =
        otsake(this, tk_kielet::htmllukkari_tee_ryhmille_muotoilu_formaatti(), 217, -1, 47, 20);
    Steksti_[11]->hide();
    Steksti_[12] =
        otsake(this, tk_kielet::htmllukkari_tee_ryhmille_muotoilu_koko(), 20, 375, 90, 20);
    // Row n stands for heading level n, with row 0 for none, so the order of the texts carries
    // meaning.
    PopupMenu1_ = komentoValikko(this,
                                 {QStringLiteral("None"), QStringLiteral("Heading 1"),
                                  QStringLiteral("Heading 2"), QStringLiteral("Heading 3"),
                                  QStringLiteral("Heading 4"), QStringLiteral("Heading 5"),
                                  QStringLiteral("Heading 6")},
                                 289, 0, 85, 18);
    PopupMenu1_->hide();
    PopupMenu2_ = komentoValikko(this,
                                 {QStringLiteral("None"), QStringLiteral("xx-small"),
                                  QStringLiteral("x-small"), QStringLiteral("small"),
                                  QStringLiteral("medium"), QStringLiteral("large"),
                                  QStringLiteral("x-large"), QStringLiteral("xx-large")},
                                 112, 376, 64, 18);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1000);

    ChBoxValinta_[4] = new QCheckBox(teksti(tk_kielet::htmllukkari_tee_ryhmille_tee_CSS()), this);
    paikka(ChBoxValinta_[4], 27, 42, 166, 20);
    // Set before the wiring, and setChecked does not emit clicked in any case, so
    // ChBoxValinta_Action does not run for this.
    ChBoxValinta_[4]->setChecked(true);
    ChBoxValinta_[4]->setToolTip(teksti(tk_kielet::htmllukkari_tee_ryhmille_tee_CSS_ohje()));

    ProgressBar1_ = new QProgressBar(this);
    paikka(ProgressBar1_, 20, 438, 250, 12);
    // A range of 0 to 0 shows a busy bar without a percentage. It lasts until the first progress
    // signal of an export sets the real page total.
    ProgressBar1_->setRange(0, 0);
    ProgressBar1_->setTextVisible(false);
    ProgressBar1_->hide();
    Timer2_ = new QTimer(this);
    Timer2_->setInterval(200);
    tilanneilmo_ = new QLabel(this);
    paikka(tilanneilmo_, 23, 414, 140, 16);
    tilanneilmo_->hide();
    Painike_[2] =
        new QPushButton(teksti(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption_c()), this);
    // Covers x 345 to 445 and so overlaps both other buttons (299 to 379 and 418 to 498); it can
    // be shown only in their place.
    paikka(Painike_[2], 345, 432, 100, 20);
    Painike_[2]->hide();

    for (QPushButton* p : Painike_) {
        kirjasin(p, 13);
        // Push buttons in a dialog are auto-default, and Enter in a text field would then click
        // one of them.
        p->setAutoDefault(false);
        p->setDefault(false);
    }
    // Comes last because the wiring uses the controls made above, and so that their starting
    // values reach no handler.
    kytkeTapahtumat();
}

void htmlteko::kytkeTapahtumat()
{
    for (int i = 0; i < 3; ++i)
        connect(Painike_[size_t(i)], &QPushButton::clicked, this, [this, i] { Painike_Action(i); });
    // Uses clicked, not toggled: only the user's own clicks get here, while a setChecked from code
    // does not.
    for (int i = 0; i < 5; ++i)
        connect(ChBoxValinta_[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { ChBoxValinta_Action(i); });
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value, as the loop variable is gone by the time a signal
        // arrives.
        connect(varikentta_[size_t(i)], &htmlvarikentta::TextChange, this,
                [this, i] { varikentta_TextChange(i); });
        varikentta_[size_t(i)]->installEventFilter(this);
        connect(
            varikangas_[size_t(i)], &varikangasluokka::DropObject, this,
            [this, i](bool onTeksti, const QString& t) { varikangas_DropObject(i, onTeksti, t); });
        varikangas_[size_t(i)]->AcceptTextDrop();
    }
    connect(solurajapop_, &QComboBox::currentIndexChanged, this, &htmlteko::solurajapop_Change);
    kehyspaksuus_->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        fonttikentta_[size_t(i)]->installEventFilter(this);
        teksikokokentta_[size_t(i)]->installEventFilter(this);
        formaattikentta_[size_t(i)]->installEventFilter(this);
        // Slider and field drive each other, and the circle ends because neither signals an
        // unchanged value. Moving the slider to 3 writes "99", which reads back as 3, and
        // setValue(3) changes nothing. A cleared field reads as -1 and leaves the slider where it
        // is.
        connect(variliuku_[size_t(i)], &QSlider::valueChanged, this,
                [this, i] { variliuku_ValueChanged(i); });
        connect(variliukukentta_[size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { variliukukentta_TextChange(i); });
    }
    connect(variliukukangas_, &varikangasluokka::MouseDrag, this,
            &htmlteko::variliukukangas_MouseDrag);
    connect(variliukukangas_, &varikangasluokka::MouseUp, this, &htmlteko::variliukukangas_MouseUp);
    // One handler serves all three popups and tells them apart by pointer. Resetting a popup to no
    // choice also gets here, with rivi -1.
    for (QComboBox* v : {fonttilista_, PopupMenu1_, PopupMenu2_})
        connect(v, &QComboBox::currentIndexChanged, this,
                [this, v](int rivi) { valikko_Change(v, rivi); });
    connect(Timer1_, &QTimer::timeout, this, &htmlteko::Timer1_Action);
}
