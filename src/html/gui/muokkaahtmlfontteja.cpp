/*
 * Edits a font list through the model malli_, which is built from the project's stored list, and
 * shows it in two lists beside a third list of available families. Each edit goes to the model
 * first and listaa() then redraws the first two lists from it; in a drag the view moves the row
 * first and the model follows. While listaa() refills, listataan_ mutes the lists' signals. The
 * project is written only from Painike_Action, on OK and when the model has something to store.
 */
#include "html/gui/muokkaahtmlfontteja.h"

#include "model/appdata.h"
#include "shell/lomakeapu.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QAbstractItemModel>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace
{

constexpr int leveys = 466;
// Both the smallest height and the base from which resizeEvent measures how far the lower lists
// grow.
constexpr int korkeus = 301;

using lomake::kirjasin;

} // namespace

muokkaaHTMLfontteja::muokkaaHTMLfontteja(QWidget* parent)
    : QWidget(parent, Qt::Window), malli_(App().htmlfonttilista)
{
    // The dialog frees itself when closed, so it must live on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to precede Listaus_Open, which fills the lists and sets the buttons created here.
    CreateControls();
    Listaus_Open();
    setWindowTitle(teksti(tk_kielet::htmlfontinmuokkaus_title()));
}

muokkaaHTMLfontteja::~muokkaaHTMLfontteja() = default;

muokkaaHTMLfontteja* muokkaaHTMLfontteja::avaa()
{
    // Without a parent no other window deletes it. The caller must not delete it, and the returned
    // pointer is invalid once the dialog has closed.
    auto* d = new muokkaaHTMLfontteja;
    d->show();
    return d;
}

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void muokkaaHTMLfontteja::CreateControls()
{
    resize(leveys, korkeus);
    setMinimumSize(leveys, korkeus);
    setMaximumSize(leveys, 32000);

    const std::array<QRect, 3> listat{QRect(20, 30, 318, 118), QRect(20, 183, 184, 97),
                                      QRect(259, 183, 184, 97)};
    // The lower captions are centred over their lists and may run past them.
    const std::array<QRect, 3> otsikot{QRect(21, 12, 299, 16), QRect(12, 165, 200, 16),
                                       QRect(251, 165, 200, 16)};
    const std::array<std::string, 3> nimet{tk_kielet::htmlfontinmuokkaus_otsi_0(),
                                           tk_kielet::htmlfontinmuokkaus_otsi_1(),
                                           tk_kielet::htmlfontinmuokkaus_otsi_2()};
    for (size_t i = 0; i < 3; ++i) {
        auto* l = new QListWidget(this);
        l->setGeometry(listat[i]);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kirjasin(l, 10);
        // Entries and chosen families are put in order by dragging within
        // their own list; the installed fonts stay as they are.
        if (i < 2)
            l->setDragDropMode(QAbstractItemView::InternalMove);
        Listaus_[i] = l;
        auto* o = new QLabel(teksti(nimet[i]), this);
        o->setGeometry(otsikot[i]);
        o->setAlignment(Qt::AlignCenter);
        kirjasin(o, 10, true);
        Otsikko_[i] = o;
    }
    auto painike = [this](const QString& t, QRect paikka) {
        auto* b = new QToolButton(this);
        b->setText(t);
        b->setGeometry(paikka);
        // Clicking a button leaves the focus in the list the user is working in.
        b->setFocusPolicy(Qt::NoFocus);
        // Nothing is selected at first; listaa() and Listaus_Change enable a button when it has a
        // row to act on.
        b->setEnabled(false);
        kirjasin(b, 10, true);
        return b;
    };
    siirtoPainike_[0] = painike(QStringLiteral("<<"), QRect(216, 193, 30, 22));
    siirtoPainike_[1] = painike(QStringLiteral(">>"), QRect(216, 227, 30, 22));
    poisto_ = painike(QString(QChar(0x2014)), QRect(349, 126, 22, 22));
    Painike_[0] = new QPushButton(QStringLiteral("OK"), this);
    Painike_[0]->setGeometry(352, 30, 90, 20);
    Painike_[1] = new QPushButton(teksti(tk_kielet::tallennusvaroituspainike4()), this);
    Painike_[1]->setGeometry(352, 67, 90, 20);
    for (QPushButton* b : Painike_) {
        kirjasin(b, 13);
        b->setAutoDefault(false);
    }

    // Clearing and reselecting in listaa() change the selection too. Without the guard, the first
    // list's signal would start another refill in the middle of the one running.
    for (int i = 0; i < 3; ++i)
        connect(Listaus_[size_t(i)], &QListWidget::itemSelectionChanged, this, [this, i] {
            if (!listataan_)
                suojaa("mmn", [&] { Listaus_Change(i); });
        });
    for (int i = 0; i < 2; ++i) {
        connect(Listaus_[size_t(i)]->model(), &QAbstractItemModel::rowsMoved, this,
                [this, i](const QModelIndex&, int alku, int, const QModelIndex&, int kohde) {
                    suojaa("mmn", [&] { rivitSiirtyivat(i, alku, kohde); });
                });
        connect(siirtoPainike_[size_t(i)], &QToolButton::clicked, this,
                [this, i] { suojaa("mmn", [&] { siirtoPainike_Action(i); }); });
        connect(Painike_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { suojaa("mmn", [&] { Painike_Action(i); }); });
    }
    connect(poisto_, &QToolButton::clicked, this,
            [this] { suojaa("mmn", [&] { poisto_Action(); }); });
}

void muokkaaHTMLfontteja::Listaus_Open()
{
    QStringList saatavat = QFontDatabase::families();
    for (const std::string& perhe : yleisetFonttiperheet())
        saatavat << teksti(perhe);
    // Filled once only. As listaa() leaves this list alone, its selection survives an edit and
    // "<<" stays usable.
    Listaus_[2]->addItems(saatavat);
    listaa();
}

void muokkaaHTMLfontteja::listaa()
{
    listataan_ = true;
    auto tayta = [](QListWidget* l, const std::vector<std::string>& rivit) {
        l->clear();
        for (const std::string& r : rivit)
            l->addItem(teksti(r));
    };
    tayta(Listaus_[0], malli_.rivit());
    tayta(Listaus_[1], malli_.valitut());
    // The selection is taken from the model because clear() has just wiped the one in the widget.
    const int valittu = malli_.valittuRivi();
    if (valittu >= 0)
        Listaus_[0]->setCurrentRow(valittu);
    listataan_ = false;
    poisto_->setEnabled(valittu >= 0);
    // The refill dropped the selection in the second list, so ">>" goes grey until a family is
    // picked again.
    siirtoPainike_[1]->setEnabled(!Listaus_[1]->selectedItems().isEmpty());
}

void muokkaaHTMLfontteja::Listaus_Change(int i)
{
    const QListWidget* l = Listaus_.at(size_t(i));
    const QList<QListWidgetItem*> valitut = l->selectedItems();
    // -1 stands for no selection, here and in the model's valittuRivi().
    const int rivi = valitut.isEmpty() ? -1 : l->row(valitut.front());
    switch (i) {
    case 0:
        malli_.valitseRivi(rivi);
        // Another entry has other families, so the second list must be filled again.
        listaa();
        break;
    case 1:
        siirtoPainike_[1]->setEnabled(rivi >= 0);
        break;
    default:
        siirtoPainike_[0]->setEnabled(rivi >= 0);
        break;
    }
}

void muokkaaHTMLfontteja::rivitSiirtyivat(int lista, int alku, int kohde)
{
    if (listataan_)
        return;
    if (lista == 0) {
        // Qt gives the target as the row to insert before, counted while the moved row is still in
        // place. Dragging row 1 below row 3 reports 4, which becomes 3 once the row is taken out;
        // dragging row 3 up to row 1 reports 1, which needs no correction.
        malli_.siirraRivi(alku, kohde > alku ? kohde - 1 : kohde);
    } else {
        // The widget already shows the new order, so the model is given the complete sequence and
        // not a single move.
        std::vector<std::string> perheet;
        for (int r = 0; r < Listaus_[1]->count(); ++r)
            perheet.push_back(Listaus_[1]->item(r)->text().toStdString());
        malli_.jarjestaPerheet(std::move(perheet));
    }
    listaa();
}

void muokkaaHTMLfontteja::siirtoPainike_Action(int i)
{
    if (i == 0) {
        const QList<QListWidgetItem*> valitut = Listaus_[2]->selectedItems();
        if (valitut.isEmpty())
            return;
        malli_.lisaaPerhe(valitut.front()->text().toStdString());
    } else {
        const QList<QListWidgetItem*> valitut = Listaus_[1]->selectedItems();
        if (valitut.isEmpty())
            return;
        // Goes by row, not by name, so the row picked is the one removed even if a name occurs
        // twice.
        malli_.poistaPerhe(Listaus_[1]->row(valitut.front()));
    }
    listaa();
}

void muokkaaHTMLfontteja::poisto_Action()
{
    malli_.poistaRivi();
    listaa();
}

void muokkaaHTMLfontteja::Painike_Action(int i)
{
    std::string lista;
    // tallennettava() is asked only on OK. It fills lista, and a false result leaves the project
    // untouched.
    if (i == 0 && malli_.tallennettava(lista))
        Projektidokumentti::instanssi().asetaHtmlFonttilista(lista, this);
    // Kept last, since closing also schedules the dialog's deletion.
    close();
}

void muokkaaHTMLfontteja::resizeEvent(QResizeEvent* tapahtuma)
{
    QWidget::resizeEvent(tapahtuma);
    // Only the two lower lists grow with the height.
    const int lisa = std::max(0, height() - korkeus);
    // 97 is the height CreateControls gives these lists. In a window 401 high the addition is 100,
    // and each becomes 197 high.
    for (size_t i : {size_t(1), size_t(2)}) {
        QListWidget* l = Listaus_[i];
        // Still null if a resize event comes before CreateControls has made the lists.
        if (l)
            l->resize(l->width(), 97 + lisa);
    }
}
