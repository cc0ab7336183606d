/*
 * Runs the window that lists timetable clashes, with four check boxes for the kinds to show. The
 * constructor builds the form, wires the recalculation and the change notices, then restores the
 * stored boxes and fills the list once. From then on a toggled box or an urgent document change
 * refreshes the list at once, while other changes that matter only call asetaPaivitysTarve. A
 * calculation goes out through KonfliktiValitys, and its completion callback waits in odottavat_
 * under the key returned at the start. Closing stores the position, stops the timer and cancels
 * the calculation in hand.
 */
#include "conflicts/gui/konfliktiikkuna.h"

#include "conflicts/gui/konfliktimalli.h"
#include "conflicts/gui/konfliktityo.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"

#include "model/appdata.h"
#include "model/globaalit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"
#include <QEvent>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

// The number is also the box's index in CBsaato_ and in the stored konfliktisaatokruksit, so the
// order of the cases must match both. Kind 3 takes the default branch, as would any number outside
// 0 to 2.
QString konfliktiLajinOtsikko(int laji)
{
    switch (laji) {
    case 0:
        return teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_4());
    case 1:
        return teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_1());
    case 2:
        return teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_2());
    default:
        return teksti(tk_kielet::konflikti_ikkuna_epaonnistunut_Kaksoistunti());
    }
}

konfliktiikkuna::konfliktiikkuna(QWidget* parent) : tkIkkuna(parent)
{
    setWindowTitle(QStringLiteral("Konfliktit"));
    rakennaLomake();
    paivitys_ = std::make_unique<KonfliktiPaivitys>(
        [this](std::function<KonfliktiTulos()> laske, std::function<void(KonfliktiTulos)> valmis) {
            // The callback is filed only once aloita has returned its key. The queued connection
            // below keeps tulosSaapui from running before that, even for a calculation that
            // finishes at once.
            odottavat_[KonfliktiValitys::instanssi().aloita(std::move(laske))] = std::move(valmis);
        },
        [this](const KonfliktiTulos& tulos) { naytaTulos(tulos); });
    // Connected before the first paivitakonfliktit, so the result of the opening calculation has a
    // receiver.
    connect(&KonfliktiValitys::instanssi(), &KonfliktiValitys::tulosValmis, this,
            &konfliktiikkuna::tulosSaapui, Qt::QueuedConnection);
    kytkeTapahtumiin();

    // Opening: place the window, take the stored kinds without storing them
    // back, fill the list once.
    sijoita();
    const AppData& app = App();
    for (int i = 0; i < 4; ++i)
        CBsaato(i)->setChecked(app.konfliktisaatokruksit[static_cast<size_t>(i)]);
    setWindowTitle(teksti(tk_kielet::konflikti_ikkuna_nimi()));
    paivitakonfliktit();
    avattukokonaan_ = true;
}

konfliktiikkuna::~konfliktiikkuna() = default;

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void konfliktiikkuna::rakennaLomake()
{
    resize(584, 318);
    setMinimumSize(584, 150);
    auto* keskus = new QWidget(this);
    setCentralWidget(keskus);
    auto* pysty = new QVBoxLayout(keskus);
    pysty->setContentsMargins(0, 0, 0, 6);
    pysty->setSpacing(2);

    ListBox1_ = new QTreeView(keskus);
    malli_ = new KonfliktiMalli(ListBox1_);
    ListBox1_->setModel(malli_);
    ListBox1_->setRootIsDecorated(false);
    ListBox1_->setUniformRowHeights(true);
    ListBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Headings and names stay whole: sovitaSarakkeet makes each column as
    // wide as its heading and rows, and the list scrolls sideways when the
    // names need more than the window has.
    ListBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1_->setSortingEnabled(false);
    // This must follow setSortingEnabled(false), which makes the headings unclickable again. With
    // the view's own sorting off, a click reaches only ListBox1_HeaderPressed.
    ListBox1_->header()->setSectionsClickable(true);
    ListBox1_->header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(ListBox1_->header(), &QHeaderView::sectionClicked, this,
            &konfliktiikkuna::ListBox1_HeaderPressed);
    pysty->addWidget(ListBox1_, 1);

    // The note on placements without a time lies over the foot of the list.
    EditField1_ = new QLineEdit(ListBox1_);
    EditField1_->setReadOnly(true);
    EditField1_->setFocusPolicy(Qt::NoFocus);
    EditField1_->hide();
    // The note follows the foot of the rows: the list's size and a sideways
    // scroll bar coming or going move it.
    ListBox1_->viewport()->installEventFilter(this);

    auto* viiva = new QFrame(keskus);
    viiva->setFrameShape(QFrame::HLine);
    viiva->setFrameShadow(QFrame::Sunken);
    pysty->addWidget(viiva);

    auto* rivi = new QHBoxLayout;
    rivi->setContentsMargins(10, 0, 10, 0);
    StaticText1_ = new QLabel(keskus);
    // Wide enough for the usual counts, wider for the billions a period of
    // clashes can reach.
    StaticText1_->setMinimumWidth(60);
    rivi->addWidget(StaticText1_);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(konfliktiLajinOtsikko(i), keskus);
        box->setChecked(true);
        // Connected after setChecked(true), so the initial tick does not call CBsaato_Action.
        connect(box, &QCheckBox::toggled, this, [this, i] { CBsaato_Action(i); });
        CBsaato_[static_cast<size_t>(i)] = box;
        rivi->addWidget(box);
    }
    rivi->addStretch(1);
    pysty->addLayout(rivi);

    // The settings drawer's button; nothing shows it.
    BevelButton1_ = new QPushButton(QStringLiteral(">"), keskus);
    BevelButton1_->setFocusPolicy(Qt::NoFocus);
    BevelButton1_->setFixedSize(17, 17);
    BevelButton1_->hide();
    connect(BevelButton1_, &QPushButton::clicked, this, &konfliktiikkuna::BevelButton1_Action);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &konfliktiikkuna::Timer1_Action);
    // The timer starts before the constructor has made paivitys_, but it can fire only from the
    // event loop, once construction is over.
    Timer1_->start();
}

// Reads size(), so rakennaLomake must have set the size first. Place 7 is the one ikkunaSuljetaan
// stores.
void konfliktiikkuna::sijoita()
{
    move(avausPaikka(App().ikkunoidenpaikat[7], size()));
}

void konfliktiikkuna::ikkunaSuljetaan()
{
    // The vertical coordinate goes first.
    Projektidokumentti::instanssi().muistaIkkunanPaikka(7, y(), x());
    Timer1_->stop();
    paivitys_->keskeyta();
}

void konfliktiikkuna::kytkeTapahtumiin()
{
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) {
                switch (m.laji) {
                case MuutosLaji::lukitus:
                    // Lock changes during a build ask for no refresh.
                    if (!App().laadintaOnMenossa)
                        asetaPaivitysTarve();
                    break;
                case MuutosLaji::asetukset:
                    break; // each window tests the kinds of its own boxes
                default:
                    // An urgent change recalculates within the notice itself; any other is only
                    // marked as needing a refresh.
                    if (m.heti)
                        suojaa("mmn", [&] { paivitakonfliktit(); });
                    else
                        asetaPaivitysTarve();
                    break;
                }
            });
}

// Installed by rakennaLomake after EditField1_ exists, so the note can be placed on the first
// resize.
bool konfliktiikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (ListBox1_ && kohde == ListBox1_->viewport() && tapahtuma->type() == QEvent::Resize) {
        sovitaSarakkeet(false);
        const int k = 18;
        const QRect rivit = ListBox1_->viewport()->geometry();
        // Viewport geometry and the note share the list's coordinates. QRect::bottom() is the last
        // row inside, hence the + 1: a viewport at y 20 and 200 high has bottom 219, so the note
        // starts at 202 and covers 202 to 219. A list 584 wide gives a note 489 wide; below 95 the
        // width stays 0.
        EditField1_->setGeometry(0, rivit.bottom() + 1 - k, std::max(0, ListBox1_->width() - 95),
                                 k);
    }
    return tkIkkuna::eventFilter(kohde, tapahtuma);
}

bool konfliktiikkuna::kasitteleKomento(const QString& kohdeNimi)
{
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void konfliktiikkuna::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
}

KonfliktiKruksit konfliktiikkuna::kruksit() const
{
    KonfliktiKruksit k{};
    for (size_t i = 0; i < 4; ++i)
        k[i] = CBsaato_[i]->isChecked();
    return k;
}

void konfliktiikkuna::CBsaato_Action(int indeksi)
{
    // Restoring the boxes in the constructor also emits toggled: each box starts ticked, so a
    // stored false for kind 1 calls this with 1. Without the test the window would store settings
    // it is just reading.
    if (!avattukokonaan_)
        return;
    const bool paalla = CBsaato(indeksi)->isChecked();
    Projektidokumentti::instanssi().asetaKonfliktilaji(static_cast<size_t>(indeksi), paalla, this);
    // Refreshed here directly, because kytkeTapahtumiin ignores settings notices.
    suojaa("mmn", [&] { paivitakonfliktit(); });
}

QList<konfliktiikkuna*> konfliktiikkuna::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<konfliktiikkuna>();
}

// Prefers the window etuinen gives, then the last of the open ones, and makes and shows a new one
// only when none is open.
konfliktiikkuna* konfliktiikkuna::instanssi()
{
    if (konfliktiikkuna* etu = IkkunaJarjestys::instanssi().etuinen<konfliktiikkuna>())
        return etu;
    const QList<konfliktiikkuna*> ikkunat = avoimet();
    if (!ikkunat.isEmpty())
        return ikkunat.last();
    auto* uusi = new konfliktiikkuna;
    uusi->show();
    return uusi;
}

void rekisteroiKonfliktiIkkuna()
{
    // The command makes a new window each time instead of going through instanssi(), so several
    // can be open together.
    rekisteroiIkkunatehdas(QLatin1String(komento::konfliktitauki),
                           [] { (new konfliktiikkuna)->show(); });
}
