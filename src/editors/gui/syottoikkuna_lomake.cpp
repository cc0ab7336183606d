// The resource editor's form: the icon buttons and the kind menu, the page
// panel with one list and one set of fields per resource kind (a fifth page
// exists and is never shown), the grid, the course list and the splitters,
// placed in the content area at their fixed places.
#include "editors/gui/syottoikkuna.h"

#include "shell/fokuskehys.h"
#include "shell/kuvat.h"
#include "shell/lomakeapu.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableWidget>

#include <initializer_list>

namespace
{

// The page panel's place: a control on a page is given in window coordinates
// and placed relative to its page.
constexpr int paneeliX = 8;
constexpr int paneeliY = 39;
const QColor pakollinen(190, 0, 0);

using lomake::kirjasin;
using lomake::paikka;

// Takes the same window coordinates the rest of the form uses. With the panel at 8, 39, a field
// given at 150, 77 lies 142, 38 into its page, so moving the panel by these constants keeps its
// controls where they were in the window.
void sivulla(QWidget* w, int x, int y, int l, int k)
{
    paikka(w, QPoint(paneeliX, paneeliY), x, y, l, k);
}

// Works on a copy of the palette and sets it back, because palette() hands out a constant
// reference. Only the text colour is replaced; the other colours stay as they were.
void vari(QLabel* otsikko, const QColor& c)
{
    QPalette p = otsikko->palette();
    p.setColor(QPalette::WindowText, c);
    otsikko->setPalette(p);
}

// Gives the resource lists and the course list one flat, read-only look with single selection. The
// horizontal bar is off, so whatever is wider than the list is cut, not scrolled to. It returns
// the list it was given, which lets CreateControls wrap it around a new expression.
QTreeWidget* valmisteleLista(QTreeWidget* lista, int sarakkeita)
{
    lista->setColumnCount(sarakkeita);
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lista->header()->setSectionsClickable(false);
    lista->header()->setSectionsMovable(false);
    kirjasin(lista, 10);
    return lista;
}

// The id and count fields widened for the largest number; what stands
// right of the count field moves right by as much.
void sovitaNumerokentat(QLineEdit* id, QLineEdit* maara, std::initializer_list<QWidget*> oikealla)
{
    // The growth of the id field is dropped here, since no control is moved to make room for it.
    lomake::sovitaLeveys(id, lomake::suurinLuku());
    // The controls on the right move by the growth and lose the same width, so their right edges
    // stay put. With a growth of 10, a field 149 wide starts 10 further right and becomes 139
    // wide. A growth of 0 changes nothing.
    const int kasvu = lomake::sovitaLeveys(maara, lomake::suurinLuku());
    for (QWidget* w : oikealla)
        w->setGeometry(w->x() + kasvu, w->y(), w->width() - kasvu, w->height());
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void syottoIkkuna::CreateControls()
{
    // Every control below gets this widget, or a page inside it, as its parent. Qt deletes them
    // with the window, and the members are plain pointers that own nothing.
    auto* pohja = new QWidget(this);
    setCentralWidget(pohja);

    PagePanel1_ = new QStackedWidget(pohja);
    paikka(PagePanel1_, paneeliX, paneeliY, 393, 198);
    // The page number k is also the index into sivut_, and luoSivu passes it on to the page's
    // controls. The number of rounds must match the loop in kytkeTapahtumat, which reads the
    // pointers of the same five pages.
    for (int k = 0; k < 5; ++k) {
        auto* s = new QWidget(PagePanel1_);
        PagePanel1_->addWidget(s);
        luoSivu(k, s);
    }
    PagePanel1_->setCurrentIndex(0);

    PBlisaa_ = new syotto::PBlisaa(0, pohja);
    PBlisaa_->setText(teksti(tk_kielet::syottoIkkuna_PBlisaa_0_Caption()));
    kirjasin(PBlisaa_, 10);
    paikka(PBlisaa_, 418, 32, 50, 17);
    PBlisaa_->hide();

    // Adding items to an empty combo box selects the first one and emits currentIndexChanged. No
    // handler is connected yet, so filling the menu here does not start PopupMenu1_Change on a
    // half-built window.
    PopupMenu1_ = new QComboBox(pohja);
    kirjasin(PopupMenu1_, 10);
    PopupMenu1_->addItems({teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_1()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_2()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_3()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_4())});
    paikka(PopupMenu1_, 257, 12, 110, 22);

    aikaTaulukko_ = new QTableWidget(pohja);
    kirjasin(aikaTaulukko_, 10);
    paikka(aikaTaulukko_, 20, 272, 379, 145);
    // Column 0 holds the start times and the other seven the weekdays. The grid code loops over
    // columns 1 to viikonpaivia, so the two must agree.
    aikaTaulukko_->setColumnCount(8);
    aikaTaulukko_->verticalHeader()->hide();
    aikaTaulukko_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    aikaTaulukko_->verticalHeader()->setDefaultSectionSize(16);
    aikaTaulukko_->horizontalHeader()->setSectionsClickable(false);
    aikaTaulukko_->horizontalHeader()->setSectionsMovable(false);
    // Without selection there is still a current cell, and the keyboard cursor of the grid relies
    // on that.
    aikaTaulukko_->setSelectionMode(QAbstractItemView::NoSelection);
    aikaTaulukko_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aikaTaulukko_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aikaTaulukko_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    aikaTaulukko_->setShowGrid(true);
    // While disabled, the grid takes no clicks or keys and is passed over by Tab.
    aikaTaulukko_->setEnabled(false);
    aikaTaulukko_->setTabKeyNavigation(false); // one stop: Tab leaves, the arrows walk it

    // The two columns are the course name and its weekly hours, filled by taytaAineet, which also
    // writes the total into the label below the list.
    ainevalikoima_ = valmisteleLista(new QTreeWidget(pohja), 2);
    paikka(ainevalikoima_, 421, 77, 244, 341);
    tunnityhteensa_ = new QLabel(pohja);
    kirjasin(tunnityhteensa_, 10, true);
    tunnityhteensa_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paikka(tunnityhteensa_, 543, 419, 100, 18);

    // Hidden twins of the icon buttons; nothing shows them.
    PBclear_ = new QPushButton(teksti(tk_kielet::syottoIkkuna_PBclear_Caption()), pohja);
    kirjasin(PBclear_, 10);
    paikka(PBclear_, 474, 32, 105, 17);
    PBclear_->hide();
    Bpoisto_ = new QPushButton(teksti(tk_kielet::syottoIkkuna_Bpoisto_Caption()), pohja);
    kirjasin(Bpoisto_, 10);
    paikka(Bpoisto_, 591, 32, 60, 17);
    Bpoisto_->hide();

    TauluOtsi_ = new QLabel(teksti(tk_kielet::syottoIkkuna_varatut_ajat()), pohja);
    kirjasin(TauluOtsi_, 10);
    paikka(TauluOtsi_, 20, 247, 300, 18);

    // Hidden like the text buttons, but still connected in kytkeTapahtumat. It takes no focus and
    // has no place in the tab chain.
    kaantopyora_ = new QToolButton(pohja);
    kaantopyora_->setCheckable(true);
    kaantopyora_->setArrowType(Qt::RightArrow);
    kaantopyora_->setFocusPolicy(Qt::NoFocus);
    paikka(kaantopyora_, 650, 19, 12, 12);
    kaantopyora_->hide();

    const std::string vihjeet[3] = {tk_kielet::syottoIkkuna_PBlisaa_0_Caption(),
                                    tk_kielet::syottoIkkuna_Bpoisto_Caption(),
                                    tk_kielet::syottoIkkuna_PBclear_Caption()};
    // The pictures, the tooltips above and the button numbers share one order: add, delete, clear.
    // Changing the order in one array alone would give a button the wrong picture or tip.
    const QPixmap* kuvat[3] = {lisaaPainikekuva(), poistapainikekuva5(), tyhjennapainikekuva()};
    for (int i = 0; i < 3; ++i) {
        auto* b = new syotto::BevBut(i, pohja);
        b->setToolTip(teksti(vihjeet[i]));
        b->setIcon(kuvake(kuvat[i]));
        b->setIconSize(QSize(28, 28));
        // Reached by Tab; a click leaves the focus in the field being typed.
        b->setFocusPolicy(Qt::TabFocus);
        kirjasin(b, 12);
        // The step of 36 leaves 2 pixels between buttons 34 wide: they start at 20, 56 and 92, and
        // the last one ends at 126, before the label at 138.
        paikka(b, 20 + 36 * i, 3, 34, 34);
        BevBut_[size_t(i)] = b;
    }

    helppi_ = new QLabel(pohja);
    kirjasin(helppi_, 10);
    paikka(helppi_, 138, 14, 114, 16);
    jakaja2_ = new windowSplitter(pohja);
    paikka(jakaja2_, 403, 53, 12, 365);
    jakaja3_ = new windowSplitter(pohja);
    paikka(jakaja3_, 20, 236, 379, 12);
    jakaja2_->setCursor(curErotin());
    jakaja3_->setCursor(curErotinvaaka());

    for (QWidget* w : {static_cast<QWidget*>(aikaTaulukko_), static_cast<QWidget*>(ainevalikoima_)})
        naytaFokus(w);
    // Needs the pages already built, since the pointers in sivut_ are filled in by luoSivu.
    for (const Sivu& p : sivut_) {
        naytaFokus(p.kirjatut);
        naytaFokus(p.kuvauskentta);
    }
    pohja->setMinimumSize(410, 245);
    // This is the size the places above are laid out for: the course list starts at 421 and is 244
    // wide, which ends at 665. When the places change, this size must follow.
    edellinenKoko_ = QSize(665, 438);
    asetaSarkainJarjestys();
    // Connected last, so signals sent while the controls are created and filled reach none of the
    // handlers.
    kytkeTapahtumat();
}

// Tab goes through the window as it reads: the buttons, the kind, the list
// and the fields of the page shown (the hidden pages' are passed over), the
// grid as one stop, and the courses.
void syottoIkkuna::asetaSarkainJarjestys()
{
    // The chain copies the pointers as they stand, so it has to be built after all the controls. A
    // control added to the form gets its place in the order by being added here too.
    QList<QWidget*> ketju = {BevBut_[0], BevBut_[1], BevBut_[2], PopupMenu1_};
    for (const Sivu& p : sivut_)
        ketju << p.kirjatut << p.nimiketta << p.apunimi << p.maarakentta << p.kuvauskentta
              << p.idnumero;
    ketju << aikaTaulukko_ << ainevalikoima_;
    lomake::sarkainJarjestys(ketju);
}

// The headings of page k's fields and list.
void syottoIkkuna::luoSivunOtsikot(int k, QWidget* s)
{
    Sivu& p = sivut_[size_t(k)];
    const bool jaksot = k == 2;
    // Sets the text, font, colour and place of one heading. The colour is set for black headings
    // as well, so they do not depend on the platform's theme.
    auto otsikko = [&](QLabel* o, const std::string& t, int x, int y, int l, bool punainen) {
        o->setText(teksti(t));
        kirjasin(o, 10);
        vari(o, punainen ? pakollinen : QColor(0, 0, 0));
        sivulla(o, x, y, l, 16);
    };
    p.Otsinimi = new syotto::Otsinimi(k, s);
    // The name heading is red on every page except 2, the periods, where the name is not marked as
    // required.
    otsikko(p.Otsinimi, tk_kielet::syottoIkkuna_Otsinimi_0_Text(), 150, 55, 246, !jaksot);
    p.Otsiapunimi = new syotto::Otsiapunimi(k, s);
    otsikko(p.Otsiapunimi, tk_kielet::syottoIkkuna_Otsiapunimi_0_Text(), 150, 109, 246, false);
    p.Otsimaara = new syotto::Otsimaara(k, s);
    // The count heading is red on pages 1 and 3 and black on the other three.
    otsikko(p.Otsimaara, tk_kielet::syottoIkkuna_Otsimaara_0_Text(), 150, 165, 80,
            k == 1 || k == 3);
    p.Otsikuvaus = new syotto::Otsikuvaus(k, s);
    otsikko(p.Otsikuvaus, tk_kielet::syottoIkkuna_Otsikuvaus_0_Text(), 247, 165, 149, false);
    p.listaotsi = new syotto::listaotsi(k, s);
    otsikko(p.listaotsi, tk_kielet::syottoIkkuna_Otsilista_0_Text(), 20, 39, 114, false);
    // The heading is created on every page so that the pointer in sivut_ is valid, but it is shown
    // on page 3 alone.
    p.listaotsi->setVisible(k == 3);
}

// Fills sivut_[k] with the controls of one page. The tab order, the focus frames and the event
// connections all read these pointers later, so none of them may be left out for a page that lacks
// the field; such a control is hidden or locked.
void syottoIkkuna::luoSivu(int k, QWidget* s)
{
    Sivu& p = sivut_[size_t(k)];
    const bool jaksot = k == 2;
    auto kentta = [&](QLineEdit* e, int x, int y, int l, int h, int koko, bool lukittu) {
        kirjasin(e, koko);
        e->setReadOnly(lukittu);
        sivulla(e, x, y, l, h);
    };

    p.kirjatut = new syotto::kirjatut(k, s);
    valmisteleLista(p.kirjatut, 4);
    // The hidden columns still hold their texts, so code that has a row can read them from it.
    for (int c = 1; c < 4; ++c)
        p.kirjatut->hideColumn(c); // full name, position and id travel with the row
    // One empty label blanks the heading of the visible column. Giving fewer labels than columns
    // does not remove the other three.
    p.kirjatut->setHeaderLabels({QString()});
    // The one shown column fills the list, beside its scroll bar too.
    p.kirjatut->header()->setStretchLastSection(false);
    // Section 0 has to exist before its mode can be set, which is why valmisteleLista sets the
    // column count first.
    p.kirjatut->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    sivulla(p.kirjatut, 20, 55, 114, 176);
    p.nimiketta = new syotto::nimiketta(k, s);
    kentta(p.nimiketta, 150, 77, 246, 22, 12, false);
    p.idnumero = new syotto::idnumero(k, s);
    // Locked on every page: the user can read the id but not type one. It stands 2 pixels lower on
    // page 0 than on the others.
    kentta(p.idnumero, 150, k == 0 ? 212 : 210, 30, 18, 10, true);
    p.PBPaivita = new syotto::PBPaivita(k, s);
    kirjasin(p.PBPaivita, 12);
    sivulla(p.PBPaivita, 320, 48, 20, 20);
    p.PBPaivita->hide();
    p.apunimi = new syotto::apunimi(k, s);
    // A period's full name is its weekday and start: typed here, it puts the
    // period in its place in the week.
    kentta(p.apunimi, 150, 131, 246, 22, 12, false);
    p.kuvauskentta = new syotto::kuvauskentta(k, s);
    kirjasin(p.kuvauskentta, 12);
    p.kuvauskentta->setReadOnly(true);
    // Without this the text field could keep the Tab key to itself and break the chain through the
    // window.
    p.kuvauskentta->setTabChangesFocus(true);
    // A bar that is always there keeps the width of the text the same, so lines do not wrap anew
    // when the text grows past the field.
    p.kuvauskentta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sivulla(p.kuvauskentta, 247, 185, 149, 45);
    p.maarakentta = new syotto::maarakentta(k, s);
    // The count can be typed on every page but the periods', where it is shown read-only.
    kentta(p.maarakentta, 150, 185, 80, 22, 12, jaksot);
    lomake::vainNumerot(p.maarakentta);

    luoSivunOtsikot(k, s);
    p.jakaja1 = new syotto::jakaja1(k, s);
    sivulla(p.jakaja1, 136, 53, 12, 180);
    p.jakaja1->setCursor(curErotin());
    // Has to come after luoSivunOtsikot, because the description's heading is one of the two
    // controls moved, and after the fields have been placed, because the move starts from their
    // current positions.
    sovitaNumerokentat(p.idnumero, p.maarakentta, {p.kuvauskentta, p.Otsikuvaus});
}

void syottoIkkuna::kytkeTapahtumat()
{
    // Every handler runs our logic, so none lets an exception reach Qt.
    auto kasittelija = [this](auto f) {
        // Wraps a member function whose first argument is an int. The rest are passed on as they
        // come, so the same wrapper serves currentChanged with one number and cellClicked with a
        // row and a column.
        return [this, f](int a, auto... b) { suojaa("mmn", [&] { (this->*f)(a, b...); }); };
    };
    connect(PagePanel1_, &QStackedWidget::currentChanged, this,
            kasittelija(&syottoIkkuna::PagePanel1_Change));
    connect(PopupMenu1_, &QComboBox::currentIndexChanged, this,
            kasittelija(&syottoIkkuna::PopupMenu1_Change));
    for (int k = 0; k < 5; ++k) {
        Sivu& p = sivut_[size_t(k)];
        // The signal does not say which list sent it, so each connection carries its own list
        // pointer, copied at this moment.
        connect(p.kirjatut, &QTreeWidget::itemSelectionChanged, this,
                [this, l = p.kirjatut] { suojaa("mmn", [&] { kirjatut_Change(l); }); });
        // textChanged also fires when the program sets the text, not just when the user types.
        // Filling the fields from a record therefore runs this handler and the one for the count
        // too.
        connect(p.nimiketta, &QLineEdit::textChanged, this,
                [this, k] { suojaa("mmn", [&] { nimiketta_TextChange(k); }); });
        connect(p.maarakentta, &QLineEdit::textChanged, this,
                [this, k] { suojaa("mmn", [&] { maarakentta_TextChange(k); }); });
        connect(p.PBPaivita, &QPushButton::clicked, this,
                [this, b = p.PBPaivita] { suojaa("mmn", [&] { PBPaivita_Action(b); }); });
        connect(p.jakaja1, &windowSplitter::startSplit, this, [this] { luovutaFokus(); });
        // This splitter moves sideways, so the vertical distance is ignored. The page number goes
        // along because each page has a splitter of its own.
        connect(p.jakaja1, &windowSplitter::windowSplit, this, [this, k](int dx, int, bool valmis) {
            suojaa("mmn", [&] { saadaJakaja1(k, dx, valmis); });
        });
        for (QWidget* w : {static_cast<QWidget*>(p.kirjatut), static_cast<QWidget*>(p.nimiketta),
                           static_cast<QWidget*>(p.apunimi), static_cast<QWidget*>(p.kuvauskentta),
                           static_cast<QWidget*>(p.maarakentta)})
            w->installEventFilter(this);
        // In a scrolling list the mouse events go to the viewport and the keys to the list itself,
        // so the filter is needed on both.
        p.kirjatut->viewport()->installEventFilter(this);
    }
    // The three text buttons are hidden, yet a click() made from code still reaches these
    // handlers.
    connect(PBlisaa_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { PBlisaa_Action(PBlisaa_); }); });
    connect(PBclear_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { PBclear_Action(); }); });
    connect(Bpoisto_, &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { Bpoisto_Action(); }); });
    connect(kaantopyora_, &QToolButton::clicked, this,
            [this] { suojaa("mmn", [&] { kaantopyora_Action(); }); });
    connect(aikaTaulukko_, &QTableWidget::cellClicked, this,
            kasittelija(&syottoIkkuna::aikaTaulukko_CellClick));
    aikaTaulukko_->installEventFilter(this);
    for (syotto::BevBut* b : BevBut_)
        connect(b, &QToolButton::clicked, this,
                [this, b] { suojaa("mmn", [&] { BevBut_Action(b); }); });
    for (windowSplitter* j : {jakaja2_, jakaja3_})
        connect(j, &windowSplitter::startSplit, this, [this] { luovutaFokus(); });
    // The upright splitter passes on the horizontal distance, and the level one below passes on
    // the vertical distance.
    connect(jakaja2_, &windowSplitter::windowSplit, this,
            [this](int dx, int, bool valmis) { suojaa("mmn", [&] { saadaJakaja2(dx, valmis); }); });
    connect(jakaja3_, &windowSplitter::windowSplit, this,
            [this](int, int dy, bool valmis) { suojaa("mmn", [&] { saadaJakaja3(dy, valmis); }); });
    centralWidget()->installEventFilter(this);
}
