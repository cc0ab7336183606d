#include "builder/gui/lukkarinluonti.h"

#include "builder/gui/laadintatyo.h"
#include "builder/gui/mittakangas.h"
#include "builder/gui/osumalistamalli.h"
#include "builder/gui/rajakentta.h"
#include "model/appdata.h"
#include "model/globaalit.h"
#include "shell/fokuskehys.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/kuvat.h"
#include "shell/lomakeapu.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace
{

constexpr int leveys = 707;
constexpr int matalaKorkeus = 110;
constexpr int korkeaKorkeus = 428;
// The notes under the row of sums; the window grows by them while they show.
constexpr int huomioYla = 414, huomioKorkeus = 120;
constexpr int huomioLisa = huomioYla + huomioKorkeus + 10 - korkeaKorkeus;
constexpr int ikkunaRivi = 3; // the builder's row of App().ikkunoidenpaikat

// The slider's value for a limit; a typed limit far out of range cannot overflow.
int liukuarvo(double raja)
{
    return int(std::clamp(raja * 10.0, -1.0e6, 1.0e6));
}

} // namespace

lukkarinLuonti::lukkarinLuonti(QWidget* parent) : tkIkkuna(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Construction"));
    CreateControls();

    auto& valitys = LaadintaValitys::instanssi();
    connect(&valitys, &LaadintaValitys::tyoValmis, this, &lukkarinLuonti::tyoValmis);
    // Rescoring first, so that the list below shows the new scores.
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            &lukkarinLuonti::pisteytaMuutoksenJalkeen);
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) {
                if (m.lahettaja == this || m.laji == MuutosLaji::lukitus)
                    return;
                // Which lessons the week cannot hold follows the records
                // and options: the next draw works it out again.
                tila_.ilmanAlkua.clear();
                if (m.laji != MuutosLaji::asetukset)
                    paivitaMuutoksenJalkeen(m);
                // What the window tells of the last run is counted afresh.
                suojaa("huomiot", [&] { huomiotMuutoksenJalkeen(m); });
            });
    Event_Open();
}

void lukkarinLuonti::paivitaMuutoksenJalkeen(const Muutos& m)
{
    // Placements replaced elsewhere (a new project, a record
    // deleted, a list imported) end a run on the old ones, whose
    // step in flight would bring them back, and a kept best no
    // longer fits them; what is left is scored and listed anew.
    const bool ajossa = lukkarilooppikaynnissa_ || lopeta_ || tyoKaynnissa();
    if (m.korvattu && (App().osut.empty() || ajossa)) {
        nollaa();
        otaPisteytysJonosta();
        if (!App().osut.empty())
            aktivointilistaus();
    } else if ((m.laji == MuutosLaji::osut || m.korvattu) && !tyoKaynnissa()) {
        if (m.korvattu)
            tila_.paras = {};
        aktivointilistaus();
    }
}

lukkarinLuonti::~lukkarinLuonti()
{
    // The field's focus-out while the window's bases are destroyed must not
    // reach this window's members any more.
    delete rajaSuodatin_;
    hylkaaTyo();
}

QList<lukkarinLuonti*> lukkarinLuonti::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<lukkarinLuonti>();
}

lukkarinLuonti* lukkarinLuonti::instanssi()
{
    const auto ikkunat = avoimet();
    if (!ikkunat.isEmpty())
        return ikkunat.front();
    auto* uusi = new lukkarinLuonti;
    uusi->show();
    return uusi;
}

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void lukkarinLuonti::CreateControls()
{
    auto* pohja = new QWidget(this);
    setCentralWidget(pohja);
    using lomake::paikka;
    auto kentta = [&](int x, int y, int l, int k, bool nakyva) {
        auto* e = new QLineEdit(pohja);
        paikka(e, x, y, l, k);
        e->setVisible(nakyva);
        return e;
    };

    ProgressBar1_ = new QProgressBar(pohja);
    paikka(ProgressBar1_, 42, 86, 300, 12);
    ProgressBar1_->setRange(0, 300);
    ProgressBar1_->setTextVisible(false);
    ProgressBar1_->hide();

    malli_ = new OsumaListaMalli(this);
    ListBox1_ = new QTableView(pohja);
    paikka(ListBox1_, 20, 121, 670, 262);
    ListBox1_->setModel(malli_);
    ListBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1_->setShowGrid(false);
    ListBox1_->setWordWrap(false);
    ListBox1_->verticalHeader()->hide();
    ListBox1_->verticalHeader()->setDefaultSectionSize(ListBox1_->fontMetrics().height() + 4);
    // Every heading stays readable: sovitaSarakkeet makes each column as wide
    // as its heading and cells, and the list scrolls sideways when the
    // columns need more than the window has.
    ListBox1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1_->horizontalHeader()->setSectionsClickable(true);
    ListBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1_->viewport()->installEventFilter(this);
    ListBox1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &lukkarinLuonti::jarjestaSarake);
    connect(ListBox1_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &lukkarinLuonti::ListBox1_Change);
    connect(ListBox1_, &QWidget::customContextMenuRequested, this,
            &lukkarinLuonti::ListBox1_ContextMenu);

    ContextualMenu1_ = new QMenu(this);
    connect(ContextualMenu1_, &QMenu::triggered, this,
            [this](QAction* a) { ContextualMenu1_Action(a->text()); });

    naytto_[0] = kentta(20, 434, 100, 18, false);
    naytto_[1] = kentta(20, 389, 45, 18, true);
    naytto_[2] = kentta(161, 389, 90, 18, true);
    naytto_[3] = kentta(254, 389, 90, 18, true);
    naytto_[4] = kentta(347, 389, 90, 18, true);
    naytto_[5] = kentta(440, 389, 90, 18, true);
    naytto_[6] = kentta(232, 434, 100, 18, false);
    naytto_[7] = kentta(338, 434, 100, 18, false);
    naytto_[8] = kentta(443, 434, 100, 18, false);
    naytto_[9] = kentta(68, 389, 90, 18, true);

    menossa_ = new QLabel(pohja);
    naytaEdistymispalkki(false);
    hyvyysluku_[0] = kentta(303, 409, 70, 18, false);
    hyvyysluku_[1] = kentta(636, 46, 55, 22, true);
    // The names and sums only show; nothing typed there would go anywhere.
    for (QLineEdit* e : naytto_)
        e->setReadOnly(true);
    for (QLineEdit* e : hyvyysluku_)
        e->setReadOnly(true);
    rajatieto_ = new QLabel(pohja);
    paikka(rajatieto_, 533, 389, 157, 18); // wide enough for a four-digit count
    rajatieto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    EditField1_ = kentta(636, 16, 55, 22, true);
    rajaSuodatin_ = asetaRajaKentaksi(
        EditField1_, [this] { EditField1_Vahvista(); }, [this] { otaRajaKentasta(); });

    lukkarilooppi_ = new QTimer(this);
    lukkarilooppi_->setInterval(500);
    connect(lukkarilooppi_, &QTimer::timeout, this, &lukkarinLuonti::lukkarilooppi_Action);

    sukupolvi_ = new QLabel(pohja);
    // The count of a run left going overnight, its right edge under the fields.
    paikka(sukupolvi_, 621, 81, 70, 20);
    sukupolvi_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Slider1_ = new QSlider(Qt::Horizontal, pohja);
    paikka(Slider1_, 201, 22, 414, 16);
    Slider1_->setRange(0, 400);
    Slider1_->setValue(100);
    Slider1_->setSingleStep(1);
    Slider1_->setPageStep(20);
    Slider1_->setTracking(true);
    connect(Slider1_, &QSlider::valueChanged, this, &lukkarinLuonti::Slider1_ValueChanged);

    mitta_ = new mittakangas(pohja);
    paikka(mitta_, 202, 46, 412, 20);

    kokokolmio_ = new QToolButton(pohja);
    paikka(kokokolmio_, 20, 86, 12, 12);
    kokokolmio_->setArrowType(Qt::RightArrow);
    kokokolmio_->setCheckable(true);
    kokokolmio_->setAutoRaise(true);
    connect(kokokolmio_, &QToolButton::clicked, this, &lukkarinLuonti::kokokolmio_Action);

    StaticText2_ = new QLabel(QStringLiteral("Goodness Limit:"), pohja);
    paikka(StaticText2_, 96, 15, 100, 20);
    StaticText2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(pohja);
        paikka(b, i == 0 ? 20 : 56, 4, 34, 34);
        b->setIconSize(QSize(28, 28));
        connect(b, &QToolButton::clicked, this, [this, i] { BevBut_Action(i); });
        BevBut_[size_t(i)] = b;
    }
    asetaKaynnistysKuva(false);
    BevBut_[1]->setIcon(kuvake(aloitaPainikePunainenkuva()));

    helppi_ = new QLabel(pohja);
    paikka(helppi_, 20, 46, 160, 20);
    aika_ = new QLabel(pohja);
    paikka(aika_, 454, 2, 154, 16);
    aika_->hide();
    huomiot_ = new QPlainTextEdit(pohja);
    huomiot_->setObjectName(QStringLiteral("laadintaHuomiot"));
    paikka(huomiot_, 20, huomioYla, 670, huomioKorkeus);
    huomiot_->setReadOnly(true);
    huomiot_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    huomiot_->setTabChangesFocus(true);
    huomiot_->hide();
    kangaspainike_ = new QWidget(pohja);
    paikka(kangaspainike_, 0, 0, 10, 10);
    kangaspainike_->installEventFilter(this);

    // The names and sums of the row only show: Tab passes them by, a click
    // still lets their text be copied.
    for (QLineEdit* e : naytto_)
        e->setFocusPolicy(Qt::ClickFocus);
    for (QLineEdit* e : hyvyysluku_)
        e->setFocusPolicy(Qt::ClickFocus);
    // Every control is reached by Tab as the window reads; a click on a
    // button leaves the focus where it was, in the limit field say. Space
    // or Return presses a button.
    for (QToolButton* b : {BevBut_[0], BevBut_[1], kokokolmio_}) {
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
    lomake::sarkainJarjestys(
        {BevBut_[0], BevBut_[1], Slider1_, EditField1_, kokokolmio_, ListBox1_, huomiot_});
    for (QWidget* w : {static_cast<QWidget*>(BevBut_[0]), static_cast<QWidget*>(BevBut_[1]),
                       static_cast<QWidget*>(Slider1_), static_cast<QWidget*>(kokokolmio_),
                       static_cast<QWidget*>(ListBox1_), static_cast<QWidget*>(huomiot_)})
        naytaFokus(w);

    lukkarilooppi_->start();
}

void lukkarinLuonti::asetaKaynnistysKuva(bool pysayta)
{
    BevBut_[0]->setIcon(kuvake(pysayta ? pysaytapainikekuva() : kaynnistapainikekuva()));
}

void lukkarinLuonti::asetaKorkeus(bool auki)
{
    const int korkeus =
        !auki ? matalaKorkeus : korkeaKorkeus + (huomiot_->isHidden() ? 0 : huomioLisa);
    centralWidget()->setFixedSize(leveys, korkeus);
    // The menu bar stands inside the window where the platform puts it there.
    QWidget* valikkorivi = menuWidget();
    const int valikko =
        valikkorivi && !valikkorivi->isHidden() ? valikkorivi->sizeHint().height() : 0;
    setFixedSize(leveys, korkeus + valikko);
    kokokolmio_->setChecked(auki);
    kokokolmio_->setArrowType(auki ? Qt::DownArrow : Qt::RightArrow);
    // Folded, the list and the notes stand below the window's edge: Tab
    // must not go there.
    if (!auki && (ListBox1_->hasFocus() || huomiot_->hasFocus()))
        kokokolmio_->setFocus(Qt::OtherFocusReason);
    ListBox1_->setFocusPolicy(auki ? Qt::StrongFocus : Qt::ClickFocus);
    huomiot_->setFocusPolicy(auki ? Qt::StrongFocus : Qt::ClickFocus);
}

void lukkarinLuonti::kokokolmio_Action()
{
    asetaKorkeus(kokokolmio_->isChecked());
}

void lukkarinLuonti::naytaEdistymispalkki(bool nakyva)
{
    ProgressBar1_->setVisible(nakyva);
    // Beside the bar the status line is wide enough for the longest status
    // of a run, "Showing the best timetable of this run" and its Finnish;
    // without it, the counts of what a run left take the whole row.
    if (nakyva)
        lomake::paikka(menossa_, 350, 81, 268, 20);
    else
        lomake::paikka(menossa_, 42, 81, 576, 20);
}

void lukkarinLuonti::Event_Open()
{
    asetaKorkeus(false);
    BevBut_[0]->setFocus(Qt::OtherFocusReason);
    move(avausPaikka(App().ikkunoidenpaikat[ikkunaRivi], size()));
    setWindowTitle(teksti(tk_kielet::lukkarinLuonti_Title()));
    BevBut_[1]->setToolTip(teksti(tk_kielet::lukkarinLuonti_ButtonTeeLukujarjestys_Caption()));
    BevBut_[0]->setToolTip(teksti(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption()));
    StaticText2_->setText(teksti(tk_kielet::lukkarinLuonti_StaticText2_Text()));
    for (QWidget* w : {static_cast<QWidget*>(StaticText2_), static_cast<QWidget*>(EditField1_),
                       static_cast<QWidget*>(Slider1_)})
        w->setToolTip(teksti(tk_kielet::lukkarinLuonti_raja_ohje()));

    tila_.ajatosumillevalmis = lukkarinluonti_ajatosumillevalmis;
    tila_.listausvalmis = lukkarinluonti_listausvalmis;
    if (lukkarinluonti_terveysraja > 0.0) {
        tila_.terveysraja = lukkarinluonti_terveysraja;
        EditField1_->setText(rajaTekstiksi(tila_.terveysraja));
        const QSignalBlocker esto(Slider1_);
        Slider1_->setValue(liukuarvo(tila_.terveysraja));
    } else {
        tila_.terveysraja = 10.0;
        EditField1_->setText(QStringLiteral("10"));
    }
    otaPisteytysJonosta();
    aktivointilistaus();
    // A timetable opened with lessons left is counted and named at once.
    naytaHuomiotProjektista();
    ikkunaAvattuKokonaan_ = true;
}

void lukkarinLuonti::ikkunaSuljetaan()
{
    otaRajaKentasta(); // a limit typed last is remembered as shown
    const bool kesken = lukkarilooppikaynnissa_ || lopeta_ || tyo_ != 0;
    hylkaaTyo();
    // Closing ends the run as Stop does: on its best timetable.
    auto& dokumentti = Projektidokumentti::instanssi();
    if (kesken)
        dokumentti.palautaParasLukkari(tila_, this);
    lukkarilooppi_->stop();
    lukkarilooppikaynnissa_ = false;
    lopeta_ = false;
    if (kesken || lukitsi_)
        asetaMuidenKayttoOikeudet(false);
    if (kesken)
        dokumentti.laadintaPaattyi(this);

    dokumentti.muistaIkkunanPaikka(ikkunaRivi, y(), x());
    lukkarinluonti_ajatosumillevalmis = tila_.ajatosumillevalmis;
    lukkarinluonti_listausvalmis = tila_.listausvalmis;
    lukkarinluonti_terveysraja = tila_.terveysraja;
}

void lukkarinLuonti::changeEvent(QEvent* tapahtuma)
{
    tkIkkuna::changeEvent(tapahtuma);
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow() &&
        ikkunaAvattuKokonaan_ && !tyoKaynnissa())
        aktivointilistaus();
}

bool lukkarinLuonti::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (ListBox1_ && kohde == ListBox1_->viewport() && tapahtuma->type() == QEvent::Resize)
        sovitaSarakkeet();
    if (tapahtuma->type() == QEvent::KeyPress &&
        (kohde == BevBut_[0] || kohde == BevBut_[1] || kohde == kokokolmio_)) {
        const auto* nappain = static_cast<QKeyEvent*>(tapahtuma);
        if ((nappain->key() == Qt::Key_Return || nappain->key() == Qt::Key_Enter) &&
            !nappain->isAutoRepeat()) {
            static_cast<QToolButton*>(kohde)->click();
            return true;
        }
    }
    if (kohde == kangaspainike_ && tapahtuma->type() == QEvent::MouseButtonPress) {
        const auto mods = static_cast<QMouseEvent*>(tapahtuma)->modifiers();
        if ((mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier))
            aika_->show();
        return false;
    }
    return tkIkkuna::eventFilter(kohde, tapahtuma);
}

bool lukkarinLuonti::kasitteleKomento(const QString& kohdeNimi)
{
    if (kohdeNimi == QLatin1String(komento::ToolsOptionTools))
        return avaaIkkunatehtaalla(kohdeNimi);
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void lukkarinLuonti::paivitaKomennot(KomentoTila& tila)
{
    tkIkkuna::paivitaKomennot(tila);
    tila.salli(QLatin1String(komento::FileClose));
    if (onIkkunatehdas(QLatin1String(komento::ToolsOptionTools)))
        tila.salli(QLatin1String(komento::ToolsOptionTools));
}

void lukkarinLuonti::Slider1_ValueChanged()
{
    tila_.terveysraja = Slider1_->value() / 10.0;
    EditField1_->setText(rajaTekstiksi(tila_.terveysraja));
}

void lukkarinLuonti::EditField1_Vahvista()
{
    otaRajaKentasta();
    EditField1_->clearFocus();
}

void lukkarinLuonti::otaRajaKentasta()
{
    double raja = tila_.terveysraja;
    if (tulkitseRaja(EditField1_->text(), raja)) {
        tila_.terveysraja = raja;
        // The slider only follows: a typed limit beyond its range stays.
        const QSignalBlocker esto(Slider1_);
        Slider1_->setValue(liukuarvo(raja));
    } else {
        EditField1_->setText(rajaTekstiksi(tila_.terveysraja));
    }
}

void rekisteroiLuontiIkkuna()
{
    rekisteroiIkkunatehdas(QLatin1String(komento::ExtraLuonti), [] {
        auto* ikkuna = new lukkarinLuonti;
        ikkuna->show();
        ikkuna->raise();
        ikkuna->activateWindow();
    });
}
