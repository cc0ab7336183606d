// The display window's form and the controls beside the grid: line
// switches, fonts, the font panel, scrolling, height and the editing lock.
#include "display/gui/lukkarinaytto.h"

#include "display/gui/lukkarikangas.h"
#include "display/gui/mallikangasluokka.h"
#include "display/ruudukko.h"
#include "model/appdata.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace
{

// The column of controls keeps this distance from the window's right edge.
constexpr int oikeaSarake = 149;
// Width of the window beyond the drawn grid.
constexpr int sivupalkki = 162;

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void lukkarinaytto::rakennaLomake()
{
    // There is no layout: sijoitaSaatimet places the controls by hand in this widget's
    // coordinates, which leave out the menu bar.
    auto* keskus = new QWidget(this);
    setCentralWidget(keskus);
    setMinimumSize(64, 64);

    kangas_ = new lukkarikangas(keskus);
    // The fonts must be loaded before rakennaFonttiryhma, which reads them back from the canvas to
    // fill its menus.
    kangas_->avaa(App());
    kangas_->piirtoKasittelija = [this](QPainter& g) { Canvas1_Paint(g); };
    // The width comes first, as it also moves the controls; the scroll bar is then judged by the
    // new drawn height.
    connect(kangas_, &lukkarikangas::piirrosKokoMuuttui, this, [this] {
        sovitaLeveys();
        tarkistaRullausjana();
    });
    connect(kangas_, &lukkarikangas::hiiriPainettu, this,
            [this](int x, int y, bool k) { Canvas1_MouseDown(x, y, k); });
    connect(kangas_, &lukkarikangas::hiiriVedetty, this,
            [this](int x, int y) { suojaa("mmn", [&] { Canvas1_MouseDrag(x, y); }); });
    connect(kangas_, &lukkarikangas::hiiriVapautettu, this,
            [this](int x, int y, bool k) { suojaa("mmn", [&] { Canvas1_MouseUp(x, y, k); }); });

    // The box exists before the font controls, which hand it their values.
    mallikangas_ = new mallikangasluokka(keskus);

    popupLaji_ = new QComboBox(keskus);
    popupResurssi_ = new QComboBox(keskus);
    popupResurssi_->setEnabled(false);
    // The filter sees a mouse press before the menu does, so kayttajaValitsee is already set when
    // the choice changes.
    popupLaji_->installEventFilter(this);
    popupResurssi_->installEventFilter(this);

    naytaRyhma_ = new QGroupBox(keskus);
    naytaRyhma_->hide();
    for (size_t i = 0; i < 2; ++i) {
        naytarivit_[i] = new QCheckBox(naytaRyhma_);
        naytarivit_[i]->setGeometry(16, 21 + 27 * static_cast<int>(i), 100, 20);
        // Set before the signal is connected, so showing the stored state is not taken for a
        // user's change.
        naytarivit_[i]->setChecked(i == 0 ? App().lukkari_toinenrivi : App().lukkari_kolmasrivi);
        connect(naytarivit_[i], &QCheckBox::toggled, this,
                [this, i] { naytarivi_Action(static_cast<int>(i)); });
    }
    for (int i = 0; i < 2; ++i)
        rakennaFonttiryhma(i);

    fonttiteksti_ = new QLabel(teksti(tk_kielet::lukkarinaytto_nayta_fontit1()), keskus);
    fonttiteksti_->installEventFilter(this);
    fonttikolmio_ = new QToolButton(keskus);
    fonttikolmio_->setCheckable(true);
    fonttikolmio_->setArrowType(Qt::RightArrow);
    fonttikolmio_->setAutoRaise(true);
    connect(fonttikolmio_, &QToolButton::toggled, this, &lukkarinaytto::avaafonttikolmio_Action);

    rullaus_ = new QScrollBar(Qt::Vertical, keskus);
    // Starting values only; each paint replaces the range and both steps with ones worked out from
    // the drawing.
    rullaus_->setRange(0, 100);
    rullaus_->setPageStep(20);
    // With tracking off, dragging the slider reports its value on release, so a drag costs one
    // redraw and one snap to a row.
    rullaus_->setTracking(false);
    connect(rullaus_, &QScrollBar::valueChanged, this, &lukkarinaytto::ScrollBar1_ValueChanged);

    syyteksti_ = new QPlainTextEdit(keskus);
    syyteksti_->setReadOnly(true);
    // The reasons wrap in the narrow box rather than scroll sideways.
    syyteksti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    syyteksti_->hide();

    // Only the height lasts, since sovitaLeveys fixes the width right after. The menu bar is added
    // so that the grid still gets 500.
    resize(766, 500 + (menuBar() ? menuBar()->sizeHint().height() : 0));
    sovitaLeveys();
}

void lukkarinaytto::rakennaFonttiryhma(int i)
{
    const size_t j = static_cast<size_t>(i);
    const bool otsikko = i == 0;
    fonttiryhmat_[j] = new QGroupBox(centralWidget());
    fonttiryhmat_[j]->hide();
    fonttimenut_[j] = new QComboBox(fonttiryhmat_[j]);
    fonttimenut_[j]->setGeometry(11, 21, 100, 20);
    kokomenut_[j] = new QComboBox(fonttiryhmat_[j]);
    lihavat_[j] =
        new QCheckBox(teksti(tk_kielet::lukkarinaytto_fonttimaarittely_lihava()), fonttiryhmat_[j]);
    // A longer word for "Bold" pushes the size menu right, up to the frame.
    const int lihavaLeveys = std::max(54, lihavat_[j]->sizeHint().width());
    const int kokoX = 11 + lihavaLeveys;
    lihavat_[j]->setGeometry(11, 48, lihavaLeveys, 18);
    // The menu normally ends at 115 and may run to 121 to stay usable. A box 54 wide puts it at 65
    // with width 50; one 80 wide puts it at 91 with width 30.
    kokomenut_[j]->setGeometry(kokoX, 48, std::max(115 - kokoX, std::min(50, 121 - kokoX)), 20);

    // The controls show the fonts in force; a stored font that is not
    // installed leaves its menu without a choice.
    const QString nimi = kangas_->kerrofonttinimi(otsikko);
    const QStringList perheet = QFontDatabase::families();
    fonttimenut_[j]->addItems(perheet);
    // An empty name is caught before the search. If a family is listed twice, the last one is
    // chosen.
    fonttimenut_[j]->setCurrentIndex(nimi.isEmpty() ? -1
                                                    : static_cast<int>(perheet.lastIndexOf(nimi)));
    for (int koko = 6; koko <= 20; ++koko)
        kokomenut_[j]->addItem(QString::number(koko));
    const int koko = kangas_->kerrofonttikoko(otsikko);
    // Row and size differ by 6, the first size offered: size 12 is row 6. A size outside 6 to 20
    // shows no choice but stays in force. kokomenu_Change adds the same 6 back.
    kokomenut_[j]->setCurrentIndex(koko >= 6 && koko <= 20 ? koko - 6 : -1);
    lihavat_[j]->setChecked(kangas_->kerrofonttipaksu(otsikko));

    // Connected after the menus have their values, so filling them writes nothing to the document.
    connect(fonttimenut_[j], &QComboBox::currentIndexChanged, this,
            [this, i] { fonttimenu_Change(i); });
    connect(kokomenut_[j], &QComboBox::currentIndexChanged, this,
            [this, i] { kokomenu_Change(i); });
    connect(lihavat_[j], &QCheckBox::toggled, this, [this, i] { CheckBoxBold_Action(i); });
    // A damaged stored size falls back to 10 or 12 points, written back.
    if (koko < 1)
        kokomenut_[j]->setCurrentIndex(2 * i + 4);
}

void lukkarinaytto::sijoitaSaatimet()
{
    // Uses the controls without null checks, so it must not run before rakennaLomake has made
    // them.
    const int leveys = centralWidget()->width();
    const int korkeus = centralWidget()->height();
    const int x0 = leveys - oikeaSarake;
    // The canvas is only as tall as the window, even for a taller week; scrolling shifts the
    // drawing inside it, not the widget.
    kangas_->setGeometry(0, 0, kangas_->piirrosLeveys(), korkeus);
    rullaus_->setGeometry(leveys - 15, 0, 16, korkeus);
    popupLaji_->setGeometry(x0, 8, 125, 22);
    popupResurssi_->setGeometry(x0, 35, 125, 22);
    naytaRyhma_->setGeometry(x0, 67, 125, 80);
    fonttikolmio_->setGeometry(x0, 156, 16, 16);
    fonttiteksti_->setGeometry(x0 + 23, 155, 100, 18);
    // The groups start at 177 and 269, and the second ends at 349. The reason box therefore drops
    // to 360 while they are open and moves up to 200 when they are closed.
    for (size_t i = 0; i < 2; ++i)
        fonttiryhmat_[i]->setGeometry(x0, 177 + 92 * static_cast<int>(i), 125, 80);
    // Tall enough for every reason at once without scrolling.
    syyteksti_->setGeometry(x0, fonttikolmio_->isChecked() ? 360 : 200, 129, 92);
}

void lukkarinaytto::sovitaLeveys()
{
    // The width follows the drawing and the user can change only the height: a week 605 wide gives
    // 767. The controls are placed here as well, since an unchanged width brings no resize event.
    setFixedWidth(kangas_->piirrosLeveys() + sivupalkki);
    sijoitaSaatimet();
}

int32_t lukkarinaytto::alueenKorkeus() const
{
    return centralWidget()->height();
}

void lukkarinaytto::resizeEvent(QResizeEvent* tapahtuma)
{
    tkIkkuna::resizeEvent(tapahtuma);
    sijoitaSaatimet();
    tarkistaRullausjana();
    // The check above used the height of the last drawing; the next paint sees this flag and
    // checks again.
    suurennettu = true;
}

bool lukkarinaytto::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The press is only noted and then passed on, so the menu still opens.
    if (tapahtuma->type() == QEvent::MouseButtonPress &&
        (kohde == popupLaji_ || kohde == popupResurssi_))
        kayttajaValitsee = true;
    // The label works like the triangle beside it. The toggle opens or closes the panel at once,
    // so the height fitted next already counts with the new state.
    if (kohde == fonttiteksti_ && tapahtuma->type() == QEvent::MouseButtonRelease) {
        fonttikolmio_->toggle();
        saadaIkkunanKoko();
        return true;
    }
    return tkIkkuna::eventFilter(kohde, tapahtuma);
}

void lukkarinaytto::naytarivi_Action(int i)
{
    // Holds back changes until Event_Open is done. Later, Event_Activate may also end up here when
    // it copies the document's switches into the boxes, which hands the same value back.
    if (!avattukokonaan)
        return;
    // Every drawing reads the switches, so every display window follows the
    // document's signal. They last for the run only.
    const bool paalla = naytarivit_[static_cast<size_t>(i)]->isChecked();
    Projektidokumentti::instanssi().naytaLukkarinRivi(static_cast<size_t>(i), paalla, this);
    tarkistaRullausjana();
}

void lukkarinaytto::fonttimenu_Change(int i)
{
    const QString nimi = fonttimenut_[static_cast<size_t>(i)]->currentText();
    if (nimi.isEmpty())
        return;
    kangas_->asetafontti(i == 0, nimi);
    // The box takes only the second font, not the heading's.
    if (i == 1)
        mallikangas_->asetafontti(nimi);
    Projektidokumentti::instanssi().asetaNayttofontti(static_cast<size_t>(i), nimi.toStdString(),
                                                      this);
}

void lukkarinaytto::kokomenu_Change(int i)
{
    const int rivi = kokomenut_[static_cast<size_t>(i)]->currentIndex();
    // No choice is row -1, which would otherwise be stored as size 5.
    if (rivi < 0)
        return;
    kangas_->asetafontti(i == 0, rivi + 6);
    if (i == 1)
        mallikangas_->asetafontti(rivi + 6);
    Projektidokumentti::instanssi().asetaNayttofontinKoko(static_cast<size_t>(i), rivi + 6, this);
}

void lukkarinaytto::CheckBoxBold_Action(int i)
{
    const bool lihava = lihavat_[static_cast<size_t>(i)]->isChecked();
    kangas_->asetafontti(i == 0, lihava);
    if (i == 1)
        mallikangas_->asetafontti(lihava);
    Projektidokumentti::instanssi().asetaNayttofontinLihavuus(static_cast<size_t>(i), lihava, this);
}

void lukkarinaytto::avaafonttikolmio_Action(bool auki)
{
    fonttikolmio_->setArrowType(auki ? Qt::DownArrow : Qt::RightArrow);
    for (QGroupBox* ryhma : fonttiryhmat_)
        ryhma->setVisible(auki);
    fonttiteksti_->setText(teksti(auki ? tk_kielet::lukkarinaytto_nayta_fontit2()
                                       : tk_kielet::lukkarinaytto_nayta_fontit1()));
    sijoitaSaatimet();
    // Opening the panel only ever makes the window taller: an area of 350 grows by 50 to 400, and
    // one of 400 or more is left alone. Closing it does not shrink the window here.
    if (auki && alueenKorkeus() < 400) {
        resize(width(), height() + 400 - alueenKorkeus());
        tarkistaRullausjana();
    }
}

void lukkarinaytto::ScrollBar1_ValueChanged(int arvo)
{
    const int askel = rullaus_->singleStep();
    // The step is judged against LastScrollValue, which still holds the position before this
    // scroll. The clamp keeps a step past either end in range: with a maximum of 90, 100 becomes
    // 90.
    const int kohdalla =
        std::clamp(rullausAskeleen(arvo, LastScrollValue, askel), 0, rullaus_->maximum());
    if (kohdalla != arvo) {
        rullaus_->setValue(kohdalla); // runs this again with the snapped value
        return;
    }
    // Reached only with a value already on a step, so the canvas is never drawn between rows.
    LastScrollValue = arvo;
    kangas_->update();
}

void lukkarinaytto::tarkistaRullausjana()
{
    // The bar appears when the area has less than 20 to spare below the drawing. A week 480 high
    // shows it at an area of 499 but not at 500.
    rullaus_->setVisible(alueenKorkeus() < kangas_->piirrosKorkeus() + 20);
}

void lukkarinaytto::saadaIkkunanKoko()
{
    const QScreen* naytto = screen();
    // Without a screen a height of 768 is assumed.
    const int A = naytto ? naytto->availableGeometry().height() : 768;
    // What the window has beyond the grid area. It is taken off before fitting and added back
    // after, as the fitting works on the area alone: with 1040 available and 24 here, 1016 goes
    // in, and a result of 500 makes the window 524 high.
    const int valikko = height() - alueenKorkeus();
    const int korkeus =
        sovitettuKorkeus(A - valikko, kangas_->piirrosKorkeus(), fonttikolmio_->isChecked());
    resize(width(), std::max(korkeus, 64) + valikko);
    tarkistaRullausjana();
}

void lukkarinaytto::paivitaKayttoRajoitus()
{
    const bool vapaa = !App().laadintaOnMenossa;
    // A disabled widget gets no mouse input but is still painted, so lessons cannot be dragged
    // during a build while the week stays visible. The scroll bar and the font triangle are not
    // locked.
    kangas_->setEnabled(vapaa);
    naytaRyhma_->setEnabled(vapaa);
    for (QGroupBox* ryhma : fonttiryhmat_)
        ryhma->setEnabled(vapaa);
    popupLaji_->setEnabled(vapaa);
    // No kind chosen yet, or a kind without records: nothing to choose.
    const RiviTaulu* taulu = lajinTaulu(popupLaji_->currentIndex());
    // Depends on the table as well as the lock, so this must run again after a refill or a change
    // of kind. The null test comes before the table is read.
    popupResurssi_->setEnabled(vapaa && taulu && !taulu->empty());
}
