// The course editor's form: the course list, the frame with one row of
// caption, field, picker and hidden id label per course field index, the
// curriculum area, the derived labels, the icon buttons and the splitter,
// placed in the content area at their fixed places. Inside the frame a
// control is given in window coordinates and placed relative to the frame.
#include "editors/gui/ainesyotto.h"

#include "shell/fokuskehys.h"
#include "shell/kuvat.h"
#include "shell/lomakeapu.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace
{

constexpr int kehysX = 216;
constexpr int kehysY = 53;
// The captions' column is wide enough for the longest caption in every
// language; the fields and their pickers stand right of it.
constexpr int otsikkoLeveys = 200;
constexpr int kenttaX = 232 + otsikkoLeveys + 7;
// Tops of the rows 0 to 10: row 8 stands below row 9.
constexpr int rivinYla[11] = {83, 108, 133, 158, 183, 208, 233, 258, 308, 283, 333};
// Rows that are never shown: optional teachers, weeks, starting week.
bool piilorivi(int i)
{
    return i == 4 || i == 7 || i == 8;
}
bool lukittuKentta(int i)
{
    return i == 2 || i == 3 || i == 4 || i == 5 || i == 9;
}

using lomake::kirjasin;

void kehyksessa(QWidget* w, int x, int y, int l, int k)
{
    lomake::paikka(w, QPoint(kehysX, kehysY), x, y, l, k);
}

// The captions of the rows 0 to 10.
std::string (*const otsikot[11])() = {
    tk_kielet::ainesyotto_StaticTeksti_0_Text,  tk_kielet::ainesyotto_StaticTeksti_1_Text,
    tk_kielet::ainesyotto_StaticTeksti_2_Text,  tk_kielet::ainesyotto_StaticTeksti_3_Text,
    tk_kielet::ainesyotto_StaticTeksti_4_Text,  tk_kielet::ainesyotto_StaticTeksti_5_Text,
    tk_kielet::ainesyotto_StaticTeksti_6_Textb, tk_kielet::ainesyotto_StaticTeksti_7_Text,
    tk_kielet::ainesyotto_StaticTeksti_8_Text,  tk_kielet::ainesyotto_StaticTeksti_9_Text,
    tk_kielet::ainesyotto_StaticTeksti_10_Text,
};

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void ainesyotto::CreateControls()
{
    auto* pohja = new QWidget(this);
    setCentralWidget(pohja);

    GBox_ = new aine::GBox(0, pohja);
    GBox_->setTitle(teksti(tk_kielet::ainesyotto_GBox_0_Caption()));
    kirjasin(GBox_, 10);
    GBox_->setGeometry(kehysX, kehysY, 416, 390);

    for (int i = 0; i < 10; ++i) {
        auto* o = new aine::StaticTeksti(i, GBox_);
        StaticTeksti_[size_t(i)] = o;
    }
    for (int i = 0; i < 10; ++i) {
        auto* e = new aine::askentta(i, GBox_);
        kirjasin(e, 10);
        e->setReadOnly(lukittuKentta(i));
        kehyksessa(e, kenttaX, rivinYla[i], 163, 20);
        e->setVisible(!piilorivi(i));
        if (i == 6 || i == 7 || i == 8)
            lomake::vainNumerot(e);
        if (lukittuKentta(i)) {
            // Chosen from its picker only (classes, teacher, classroom, times
            // of teaching): on the window's ground, so it does not look like
            // a field to type in.
            QPalette p = e->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Window));
            e->setPalette(p);
        }
        askentta_[size_t(i)] = e;
    }
    askentta_[7]->setText(QStringLiteral("1"));
    for (int i = 0; i < 10; ++i) {
        auto* p = new aine::PopVali(i, GBox_);
        kirjasin(p, 12);
        p->setFocusPolicy(Qt::TabFocus);
        kehyksessa(p, kenttaX + 168, rivinYla[i], 20, 20);
        p->setVisible(i == 2 || i == 3 || i == 5 || i == 9);
        PopVali_[size_t(i)] = p;
    }
    for (int i = 0; i < 10; ++i) {
        auto* t = new aine::idnumerot(i, GBox_);
        kirjasin(t, 10);
        t->setText(QStringLiteral("[%1]").arg(i));
        kehyksessa(t, 232 + 25 * i, 423, 20, 16);
        t->hide();
        idnumerot_[size_t(i)] = t;
    }
    askenttaA_ = new QPlainTextEdit(GBox_);
    kirjasin(askenttaA_, 10);
    askenttaA_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    askenttaA_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    askenttaA_->setTabChangesFocus(true);
    kehyksessa(askenttaA_, kenttaX, 333, 163, 80);
    StaticTeksti_[10] = new aine::StaticTeksti(10, GBox_);
    for (int i = 0; i < 11; ++i) {
        aine::StaticTeksti* o = StaticTeksti_[size_t(i)];
        o->setText(teksti(otsikot[i]()));
        kirjasin(o, 10);
        kehyksessa(o, 232, rivinYla[i], otsikkoLeveys, 18);
        o->setVisible(!piilorivi(i));
        // The colours of empty fields; the fields' text changes keep them.
        const bool punainen = i == 0 || i == 2 || i == 3 || i == 6 || i == 7 || i == 9;
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, i == 5     ? QColor(0, 0, 190)
                                         : punainen ? QColor(190, 0, 0)
                                                    : QColor(0, 0, 0));
        o->setPalette(p);
    }
    for (int i = 0; i < 2; ++i) {
        auto* l = new aine::pituustieto(i, GBox_);
        kirjasin(l, 10);
        kehyksessa(l, i == 0 ? 232 : 275, 357, 35, 16);
        pituustieto_[size_t(i)] = l;
    }
    maaratieto_ = new QLabel(QStringLiteral("0/0"), GBox_);
    kirjasin(maaratieto_, 10);
    // Room for three-digit counts: a course shared by many classes.
    kehyksessa(maaratieto_, 320, 357, 80, 16);
    // In the row of the weeks, which is never shown.
    jakotieto_ = new QLabel(GBox_);
    kirjasin(jakotieto_, 10);
    kehyksessa(jakotieto_, 232, rivinYla[7], 344, 18);

    kirjatut_ = new aine::kirjatut(0, pohja);
    kirjatut_->setColumnCount(4);
    for (int c = 1; c < 4; ++c)
        kirjatut_->hideColumn(c); // full name, position and id travel with the row
    kirjatut_->setRootIsDecorated(false);
    kirjatut_->setItemsExpandable(false);
    kirjatut_->setSelectionMode(QAbstractItemView::SingleSelection);
    kirjatut_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kirjatut_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kirjatut_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kirjatut_->header()->setSectionsClickable(false);
    kirjatut_->header()->setSectionsMovable(false);
    kirjasin(kirjatut_, 10);
    kirjatut_->setGeometry(20, 51, 180, 390);

    // Hidden twins of the commands; nothing shows them.
    const char* kuvatekstit[4] = {"Lisää", "Päivitä", "Tyhjennä kentät", "Poista"};
    const QRect painikkeet[4] = {
        {531, 35, 69, 20}, {306, 35, 69, 20}, {389, 35, 130, 20}, {194, 35, 100, 20}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new aine::Painike(i, pohja);
        b->setText(QString::fromUtf8(kuvatekstit[i]));
        kirjasin(b, 10);
        b->setGeometry(painikkeet[i]);
        b->setEnabled(i >= 2);
        b->hide();
        Painike_[size_t(i)] = b;
    }

    const std::string vihjeet[3] = {tk_kielet::ainesyotto_Painike_0_Caption(),
                                    tk_kielet::ainesyotto_Painike_3_Caption(),
                                    tk_kielet::ainesyotto_Painike_2_Caption()};
    const QPixmap* kuvat[3] = {lisaaPainikekuva(), poistapainikekuva5(), tyhjennapainikekuva()};
    for (int i = 0; i < 3; ++i) {
        auto* b = new aine::BevBut(i, pohja);
        b->setToolTip(teksti(vihjeet[i]));
        b->setIcon(kuvake(kuvat[i]));
        b->setIconSize(QSize(28, 28));
        // Reached by Tab; a click leaves the focus in the field being typed.
        b->setFocusPolicy(Qt::TabFocus);
        kirjasin(b, 12);
        b->setGeometry(20 + 36 * i, 4, 34, 34);
        b->setEnabled(i == 2);
        BevBut_[size_t(i)] = b;
    }

    helppi_ = new QLabel(pohja);
    kirjasin(helppi_, 10);
    helppi_->setGeometry(143, 14, 260, 18);
    jakaja_ = new windowSplitter(pohja);
    jakaja_->setGeometry(202, 53, 12, 388);
    jakaja_->setCursor(curErotin());

    naytaFokus(kirjatut_);
    naytaFokus(askenttaA_);
    pohja->setMinimumSize(606, 460);
    edellinenKoko_ = QSize(650, 460);
    asetaSarkainJarjestys();
    kytkeTapahtumat();
}

// Tab goes through the window as it reads: the buttons, the list, then each
// row's field and picker from the top (the hidden rows are passed over), and
// the curriculum reference.
void ainesyotto::asetaSarkainJarjestys()
{
    QList<QWidget*> ketju = {BevBut_[0], BevBut_[1], BevBut_[2], kirjatut_};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 8})
        ketju << askentta_[size_t(i)] << PopVali_[size_t(i)];
    ketju << askenttaA_;
    lomake::sarkainJarjestys(ketju);
}

void ainesyotto::kytkeTapahtumat()
{
    // Every handler runs our logic, so none lets an exception reach Qt.
    for (int i = 0; i < 10; ++i) {
        aine::askentta* e = askentta_[size_t(i)];
        connect(e, &QLineEdit::textChanged, this,
                [this, i] { suojaa("mmn", [&] { askentta_TextChange(i); }); });
        e->installEventFilter(this);
        aine::PopVali* p = PopVali_[size_t(i)];
        p->avausRivi = [this, i] { return avausRivi(i); };
        connect(p, &QComboBox::activated, this, [this, p](int rivi) {
            suojaa("mmn", [&] { PopVali_Change(p, rivi); });
            // The picker shows no choice of its own: the field beside it does.
            const QSignalBlocker esto(p);
            p->setCurrentIndex(-1);
        });
    }
    connect(askenttaA_, &QPlainTextEdit::textChanged, this, [this] {
        if (!taytetaan_)
            kenttaTiedotMuuttuneet_ = true;
    });
    askenttaA_->installEventFilter(this);
    connect(kirjatut_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!listataan_)
            suojaa("mmn", [&] { kirjatut_Change(); });
    });
    for (aine::Painike* b : Painike_)
        connect(b, &QPushButton::clicked, this,
                [this, b] { suojaa("mmn", [&] { Painike_Action(b); }); });
    for (aine::BevBut* b : BevBut_)
        connect(b, &QToolButton::clicked, this,
                [this, b] { suojaa("mmn", [&] { BevBut_Action(b); }); });
    connect(jakaja_, &windowSplitter::startSplit, this, [this] { luovutaFokus(); });
    connect(jakaja_, &windowSplitter::windowSplit, this,
            [this](int dx, int, bool valmis) { suojaa("mmn", [&] { saadaJakaja(dx, valmis); }); });
    centralWidget()->installEventFilter(this);
}
