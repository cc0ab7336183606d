// Every window of the program, in English and in Finnish, shows its captions
// whole: each label, check box, radio button, group box title, push button,
// list header and pop-up's chosen text fits its control with the style's
// margins, and no control runs past the edge of what holds it. The pop-ups
// whose entries are the program's own texts fit every entry, since any of
// them may come to be the chosen one. Texts that only a later state brings
// (the builder's status words, both save questions, every reason a refused
// move gives) are put in and checked too, and every menu of a window's own
// menu bar shows at the width the window opens with.
#include "app/aboutikkuna.h"
#include "app/ikkunarekisteri.h"
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "builder/gui/lukkarinluonti.h"
#include "display/gui/lukkarinaytto.h"
#include "display/gui/ryhmaprinttiwindow.h"
#include "editors/gui/ainesyotto.h"
#include "editors/gui/ainesyottojasenet.h"
#include "editors/gui/syottoikkuna.h"
#include "exchange/gui/tuonti.h"
#include "exchange/tuontiviestit.h"
#include "html/gui/muokkaahtmlfontteja.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/siirto.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/tallevaroitus.h"
#include "shell/tkikkuna.h"
#include "tests/support/sovelluskiinnike.h"
#include "tests/support/testikieli.h"
#include "texts/taytto.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// What a control shows of a caption: "&&" stands for "&", a lone "&" marks
// the shortcut letter.
QString nakyva(const QString& teksti)
{
    QString tulos;
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        if (teksti[i] == QLatin1Char('&') && i + 1 < teksti.size())
            ++i;
        tulos += teksti[i];
    }
    return tulos;
}

// The widest line of a caption.
int leveys(const QFontMetrics& fm, const QString& teksti)
{
    int l = 0;
    for (const QString& rivi : teksti.split(QLatin1Char('\n')))
        l = std::max(l, fm.horizontalAdvance(rivi));
    return l;
}

// The program's own texts in the running language, a list text also piece
// by piece: the entries of a pop-up that are these are the form's to fit.
QSet<QString> ohjelmanTekstit()
{
    QSet<QString> tekstit;
    for (const tekstihaku::Teksti& t : tekstihaku::tunnetutTekstit()) {
        const QString k = QString::fromStdString(
            tekstihaku::haeTeksti("tk_kielet." + std::string(t.avain), t.englanniksi));
        tekstit.insert(k);
        for (const QString& osa : k.split(QLatin1Char(',')))
            tekstit.insert(osa.trimmed());
    }
    return tekstit;
}

class Tarkastaja
{
  public:
    explicit Tarkastaja(QString kieli) : kieli_(std::move(kieli)), omat_(ohjelmanTekstit()) {}

    void tarkista(QWidget* ikkuna, const QString& tila = {})
    {
        ikkuna_ = ikkuna;
        tila_ = tila;
        QApplication::processEvents();
        for (QWidget* w : ikkuna->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(ikkuna) || w->isWindow() || sisallaRullaavassa(w))
                continue;
            // Past the window's edge altogether, as some forms keep their
            // unused controls: nothing of it shows.
            const QRect osa = nakyvaOsa(w);
            if (osa.isEmpty())
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                nimio(l);
            else if (auto* b = qobject_cast<QPushButton*>(w))
                painike(b);
            else if (auto* c = qobject_cast<QCheckBox*>(w))
                valinta(c, QStyle::SE_CheckBoxContents);
            else if (auto* r = qobject_cast<QRadioButton*>(w))
                valinta(r, QStyle::SE_RadioButtonContents);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                ryhma(g);
            else if (auto* p = qobject_cast<QComboBox*>(w))
                ponnahdus(p);
            else if (auto* h = qobject_cast<QHeaderView*>(w))
                otsikkorivi(h);
            else if (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QToolButton*>(w))
                continue;
            reunat(w, osa);
        }
        valikkorivi();
    }

    // A read-only text box shows `teksti` with no need to scroll.
    void tarkistaLaatikko(QPlainTextEdit* laatikko, const QString& teksti)
    {
        laatikko->setPlainText(teksti);
        laatikko->show();
        QApplication::processEvents();
        const QScrollBar* pysty = laatikko->verticalScrollBar();
        if (pysty->maximum() > 0 || pysty->isVisible())
            ilmoita(laatikko, teksti, 0, 0, QStringLiteral("needs a scroll bar"));
    }

    // Where a list is too narrow for every caption, its last column, the
    // figures, still shows whole.
    void tarkistaViimeinenSarake(QWidget* ikkuna, QHeaderView* h, const QString& tila)
    {
        ikkuna_ = ikkuna;
        tila_ = tila;
        QApplication::processEvents();
        otsikkorivi(h, h->count() - 1);
    }

    const QStringList& ylitykset() const { return ylitykset_; }

  private:
    // Every menu of the window's own menu bar shows at the window's width:
    // none waits behind the bar's overflow arrow.
    void valikkorivi()
    {
        const auto* paaikkuna = qobject_cast<QMainWindow*>(ikkuna_);
        auto* rivi = paaikkuna ? qobject_cast<QMenuBar*>(paaikkuna->menuWidget()) : nullptr;
        if (!rivi || !rivi->isVisibleTo(ikkuna_) || rivi->isNativeMenuBar())
            return;
        int loppu = rivi->width();
        for (const QToolButton* nuoli : rivi->findChildren<QToolButton*>())
            if (nuoli->isVisibleTo(rivi))
                loppu = std::min(loppu, nuoli->x());
        for (QAction* a : rivi->actions()) {
            if (!a->isVisible())
                continue;
            const QRect r = rivi->actionGeometry(a);
            if (r.isEmpty() || r.right() >= loppu)
                ilmoita(rivi, nakyva(a->text()), r.right() + 1, loppu,
                        QStringLiteral("is not on the menu bar: needs %1 px, has %2")
                            .arg(r.right() + 1)
                            .arg(loppu));
        }
    }

    // Controls inside a list or a scrolling page move with it.
    bool sisallaRullaavassa(QWidget* w) const
    {
        for (QWidget* p = w->parentWidget(); p && p != ikkuna_; p = p->parentWidget())
            if (auto* alue = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
                alue && alue->viewport() == p)
                return true;
        return false;
    }

    void ilmoita(QWidget* w, const QString& teksti, int tarve, int tila, const QString& miten = {})
    {
        QString rivi = QStringLiteral("%1 %2%3: %4 \"%5\"")
                           .arg(kieli_, ikkuna_->metaObject()->className(),
                                tila_.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(tila_),
                                QString::fromLatin1(w->metaObject()->className()), teksti);
        rivi += miten.isEmpty() ? QStringLiteral(" needs %1 px, has %2").arg(tarve).arg(tila)
                                : QLatin1Char(' ') + miten;
        if (!ylitykset_.contains(rivi))
            ylitykset_ << rivi;
    }

    void vertaa(QWidget* w, const QString& teksti, int tarve, int tila)
    {
        if (tarve > tila)
            ilmoita(w, teksti, tarve, tila);
    }

    void nimio(QLabel* l)
    {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return;
        const QString teksti = l->buddy() ? nakyva(l->text()) : l->text();
        const QRect sisa =
            l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm = l->fontMetrics();
        if (l->wordWrap()) {
            const QRect tarve = fm.boundingRect(QRect(0, 0, sisa.width(), 100000),
                                                Qt::TextWordWrap | int(l->alignment()), teksti);
            vertaa(l, teksti, tarve.width(), sisa.width());
            if (tarve.height() > sisa.height() + 2)
                ilmoita(l, teksti, tarve.height(), sisa.height(), QStringLiteral("is cut below"));
            return;
        }
        const int sisennys = l->indent() > 0 ? l->indent() : 0;
        vertaa(l, teksti, leveys(fm, teksti), sisa.width() - sisennys);
        const int rivit = int(teksti.count(QLatin1Char('\n'))) + 1;
        const int korkeus = rivit * fm.height();
        if (korkeus > sisa.height() + 3)
            ilmoita(l, teksti, korkeus, sisa.height(), QStringLiteral("is cut below"));
    }

    void painike(QPushButton* b)
    {
        if (b->text().isEmpty())
            return;
        const QStyle* s = b->style();
        const QString teksti = nakyva(b->text());
        int tarve = leveys(b->fontMetrics(), teksti) + s->pixelMetric(QStyle::PM_ButtonMargin) +
                    2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth);
        if (!b->icon().isNull())
            tarve += b->iconSize().width() + 4;
        if (b->menu())
            tarve += s->pixelMetric(QStyle::PM_MenuButtonIndicator);
        vertaa(b, teksti, tarve, b->width());
    }

    void valinta(QAbstractButton* b, QStyle::SubElement sisalto)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        const QRect ala = b->style()->subElementRect(sisalto, &o, b);
        int tarve = leveys(b->fontMetrics(), nakyva(b->text()));
        if (!b->icon().isNull())
            tarve += b->iconSize().width() + 4;
        vertaa(b, nakyva(b->text()), tarve, ala.width());
    }

    void ryhma(QGroupBox* g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            o.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat())
            o.features |= QStyleOptionFrame::Flat;
        const QRect nimio =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        vertaa(g, nakyva(g->title()), nimio.right() + 1, g->width());
    }

    void ponnahdus(QComboBox* p)
    {
        if (p->isEditable())
            return; // a field scrolls its text
        // A picker of the course editor shows no choice of its own (the field
        // beside it does): its entries show in its list, as wide as they need.
        if (dynamic_cast<const aine::PopVali*>(p)) {
            QAbstractItemView* lista = p->view();
            const int tila =
                lista->minimumWidth() - p->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            for (int i = 0; i < p->count(); ++i)
                if (omat_.contains(p->itemText(i)))
                    vertaa(p, p->itemText(i),
                           lista->fontMetrics().horizontalAdvance(p->itemText(i)), tila);
            return;
        }
        QStyleOptionComboBox o;
        o.initFrom(p);
        o.editable = false;
        o.frame = p->hasFrame();
        o.subControls = QStyle::SC_All;
        const QRect kentta =
            p->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, p);
        // The style draws the text one pixel in from each side of the field.
        const int tila = kentta.width() - 2;
        const QFontMetrics fm = p->fontMetrics();
        const int kuvake = p->itemIcon(p->currentIndex()).isNull() ? 0 : p->iconSize().width() + 4;
        vertaa(p, p->currentText(), fm.horizontalAdvance(p->currentText()) + kuvake, tila);
        // A pop-up that follows its entries, or a command menu (it takes no
        // focus and goes back to no choice), never shows an entry it was not
        // made for.
        if (p->sizeAdjustPolicy() == QComboBox::AdjustToContents || p->focusPolicy() == Qt::NoFocus)
            return;
        for (int i = 0; i < p->count(); ++i)
            if (omat_.contains(p->itemText(i)))
                vertaa(p, p->itemText(i), fm.horizontalAdvance(p->itemText(i)), tila);
    }

    // The captions from column `ensin` on fit; no column runs past the list.
    void otsikkorivi(QHeaderView* h, int ensin = 0)
    {
        const QAbstractItemModel* malli = h->model();
        if (!malli || h->orientation() != Qt::Horizontal)
            return;
        const int reuna = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString teksti = malli->headerData(i, Qt::Horizontal).toString();
            if (teksti.isEmpty())
                continue;
            // A column's caption may have a font of its own.
            QFont f = h->font();
            const QVariant kirjasin = malli->headerData(i, Qt::Horizontal, Qt::FontRole);
            if (kirjasin.canConvert<QFont>())
                f = kirjasin.value<QFont>();
            if (i >= ensin)
                vertaa(h, teksti, QFontMetrics(f).horizontalAdvance(teksti) + reuna,
                       h->sectionSize(i));
            // A column that runs past the visible part of its list is cut there.
            const int loppu = h->sectionViewportPosition(i) + h->sectionSize(i);
            if (loppu > h->viewport()->width() + 1)
                ilmoita(h, teksti, loppu, h->viewport()->width(),
                        QStringLiteral("runs past its list"));
        }
    }

    // The part of a control that its holders show, in window coordinates.
    QRect nakyvaOsa(QWidget* w) const
    {
        QRect osa(QPoint(0, 0), w->size());
        for (QWidget* p = w; p != ikkuna_ && p->parentWidget(); p = p->parentWidget()) {
            osa.translate(p->pos());
            osa &= QRect(QPoint(0, 0), p->parentWidget()->size());
        }
        return osa;
    }

    void reunat(QWidget* w, const QRect& osa)
    {
        const QRect koko(w->mapTo(ikkuna_, QPoint(0, 0)), w->size());
        if (osa == koko)
            return;
        const auto* b = qobject_cast<QAbstractButton*>(w);
        const auto* l = qobject_cast<QLabel*>(w);
        ilmoita(w,
                b   ? nakyva(b->text())
                : l ? l->text()
                    : w->objectName(),
                0, 0,
                QStringLiteral("is cut by its holder: shows %1x%2 of %3x%4 at %5,%6")
                    .arg(osa.width())
                    .arg(osa.height())
                    .arg(koko.width())
                    .arg(koko.height())
                    .arg(koko.x())
                    .arg(koko.y()));
    }

    QString kieli_;
    QSet<QString> omat_;
    QWidget* ikkuna_ = nullptr;
    QString tila_;
    QStringList ylitykset_;
};

// The windows that a factory opens, in menu order, with the states that show
// other captions.
const char* const tehtaat[] = {
    komento::ExtraOptiot,      komento::ExtraLukuj,  komento::ExtraLuonti,
    komento::konfliktitauki,   komento::ExtraSyotto, komento::ExtraAineSyotto,
    komento::ToolsAikaGene,    komento::ToolsTuonti, komento::ToolsVienti,
    komento::ToolsOptionTools, komento::TalleHTML,
};

QList<QWidget*> avoimetIkkunat()
{
    QList<QWidget*> ikkunat;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            ikkunat << w;
    return ikkunat;
}

// The status line of the builder window in every phase of a run, each with
// the longest trail of dots its phase adds, and at the run's end.
QStringList rakentajanTilat()
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    return {q(tk_kielet::lukkarinLuonti_tiedote_luon() + " ..."),
            q(tk_kielet::lukkarinLuonti_tiedote_ajoitan() + " ....."),
            q(tk_kielet::ohjetekstiOnnistui()),
            q(tk_kielet::lukkarinLuonti_tiedote_optimoin() + " ..... ..... .."),
            q(tk_kielet::yleinen_valmis_done()),
            q(tk_kielet::ohjetekstiEpaOnnistui()),
            q(tk_kielet::lukkarinLuonti_tiedote_paras())};
}

// The import window's status line: the progress of each phase at 100 %,
// a refused import and what a large import did.
QStringList tuonninTilat()
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    return {q(taytaTeksti(tk_kielet::tuonti_luetaan(), {"100"})),
            q(taytaTeksti(tk_kielet::tuonti_tuodaan(), {"100"})),
            q(tk_kielet::yleinen_valmis_done()),
            q(tk_kielet::tuonti_ei_tuotu()),
            q(tuonninTulos(99999, false)),
            q(tuonninTulos(99999, true))};
}

// Opens what `avaa` opens and checks every new window.
void tarkistaAvattu(Tarkastaja& t, const std::function<void()>& avaa)
{
    const QList<QWidget*> ennen = avoimetIkkunat();
    avaa();
    QApplication::processEvents();
    for (QWidget* w : avoimetIkkunat()) {
        if (ennen.contains(w))
            continue;
        t.tarkista(w);
        if (auto* s = qobject_cast<syottoIkkuna*>(w)) {
            // Each record chosen in turn fills the course list beside, the
            // longest with a scroll bar; then again in the narrowest window
            // that still shows the course list.
            const QSize koko = w->size();
            for (int leveys : {koko.width(), s->centralWidget()->minimumWidth() + 90}) {
                w->resize(leveys, koko.height());
                for (int k = 0; k < s->PopupMenu1()->count(); ++k) {
                    s->PopupMenu1()->setCurrentIndex(k);
                    const QString tila =
                        QStringLiteral("%1, %2 px").arg(s->PopupMenu1()->currentText()).arg(leveys);
                    QTreeWidget* lista = s->kirjatut(s->sivu());
                    for (int r = -1; r < lista->topLevelItemCount(); ++r) {
                        if (r >= 0)
                            lista->setCurrentItem(lista->topLevelItem(r));
                        if (leveys == koko.width())
                            t.tarkista(w, tila);
                        else
                            t.tarkistaViimeinenSarake(w, s->ainevalikoima()->header(), tila);
                    }
                }
            }
            w->resize(koko);
        } else if (auto* l = qobject_cast<lukkarinLuonti*>(w)) {
            l->kokokolmio()->click(); // the list of lessons opens below
            t.tarkista(w, QStringLiteral("list"));
            // What the status line says in each phase of a run and at its
            // end, and the generation count of a run left going overnight.
            l->sukupolvi()->setText(QStringLiteral("99999999"));
            for (const QString& tila : rakentajanTilat()) {
                l->menossa()->setText(tila);
                t.tarkista(w, tila);
            }
        } else if (auto* n = qobject_cast<lukkarinaytto*>(w)) {
            for (int k = 0; k < n->PopupHaku0()->count(); ++k) {
                n->PopupHaku0()->setCurrentIndex(k);
                t.tarkista(w, n->PopupHaku0()->currentText());
            }
            n->avaafonttikolmio()->click();
            t.tarkista(w, QStringLiteral("fonts"));
            // Every mix of reasons a refused move may give.
            for (unsigned esteet = 1; esteet < 8; ++esteet)
                t.tarkistaLaatikko(n->syyteksti(), QString::fromStdString(esteidenSyy(esteet)));
        } else if (auto* i = qobject_cast<tuonti*>(w)) {
            // A read text shows its rows with their target pop-ups.
            if (i->sivu() == 0) {
                QStringList sarakkeet;
                for (int s = 0; s < 15; ++s)
                    sarakkeet << QStringLiteral("column %1").arg(s);
                i->asetaTuontiteksti((sarakkeet.join('\t') + QLatin1Char('\r')).toStdString());
                i->naytaTietue(1);
            }
            QComboBox* lajit = i->resurssivalinta(i->sivu());
            for (int k = 0; lajit && k < lajit->count(); ++k) {
                lajit->setCurrentIndex(k);
                t.tarkista(w, lajit->currentText());
            }
            // The status line while a list is read and imported, and after.
            for (const QString& tila : tuonninTilat()) {
                i->helppi()->setText(tila);
                t.tarkista(w, tila);
            }
        } else if (auto* a = qobject_cast<ainesyotto*>(w)) {
            // A course whose periods do not divide, and a large class in a
            // large room.
            a->jakotieto()->setText(QString::fromStdString(tk_kielet::ainesyotto_jako_ei_tasan()));
            a->maaratieto()->setText(QStringLiteral("999/999"));
            t.tarkista(w, QStringLiteral("notes"));
        }
    }
}

class KuvatekstitTest : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        ohjelma.lopeta();
        testikieli::englanniksi();
    }
    // The program started afresh in the language in force; every question
    // is answered No and every save question Don't Save.
    void kaynnista()
    {
        ohjelma.vastaus = TallennusVastaus::alaTallenna;
        ohjelma.luo();
        dialogit::asetaKysymysKoukku([](const QString&) { return false; });
        ohjelma.sovellus->Event_Open();
    }

    Sovelluskiinnike ohjelma;
};

using CaptionsTest = KuvatekstitTest;

TEST_F(CaptionsTest, EveryCaptionFitsItsControlInEveryLanguage)
{
    QStringList ylitykset;
    for (const char* kieli : {"C", "fi"}) {
        tekstihaku::kaytaKielta(kieli);
        kaynnista();
        ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/../../examples/medium-school.ljpr");
        Tarkastaja t(QString::fromLatin1(kieli));
        t.tarkista(painikeikkuna::instanssi());
        for (const char* nimi : tehtaat)
            tarkistaAvattu(
                t, [nimi] { EXPECT_TRUE(avaaIkkunatehtaalla(QLatin1String(nimi))) << nimi; });
        tarkistaAvattu(t, [] { muokkaaHTMLfontteja::avaa(); });
        tarkistaAvattu(t, [] { (new aboutikkuna)->show(); });
        for (TiedostoLaji laji : {TiedostoLaji::projekti, TiedostoLaji::lukkari})
            tarkistaAvattu(t, [laji] { (new tallevaroitus(laji))->show(); });
        tarkistaAvattu(t, [] { (new ryhmaprinttiwindow([] { return nullptr; }))->show(); });
        ylitykset += t.ylitykset();
        ohjelma.lopeta();
    }
    EXPECT_TRUE(ylitykset.isEmpty()) << ylitykset.size() << " clipped:\n"
                                     << ylitykset.join('\n').toStdString();
}

} // namespace
