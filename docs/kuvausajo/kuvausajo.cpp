/*
 * Plays back a text script of user actions against the running Qt program and saves screenshots as
 * PNG files. A timer in the event loop takes one line at a time, splits it into a verb and
 * arguments, and the verb is run against the window in front at that moment. Fields and buttons
 * are found by their visible text and position, then driven with synthetic mouse, key and focus
 * events or direct widget calls. Steps share no state except the position in the script, so a step
 * finds the screen as earlier ones left it. A failed step is logged to stderr and the run goes on.
 */
#include "kuvausajo.h"

#include "shell/ikkunajarjestys.h"
#include "shell/komennot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cstdio>
#include <memory>

namespace
{
constexpr int askelvali = 400; // ms between steps: time for windows to lay out and paint

void kerro(const QString& teksti)
{
    std::fprintf(stderr, "kuvaus: %s\n", qPrintable(teksti));
}

// Scripts name captions without the mnemonic mark, so "&Tallenna" on a button is matched by
// "Tallenna". Every ampersand goes, wherever it stands.
QString ilmanPikanappainta(QString teksti)
{
    return teksti.remove(QLatin1Char('&'));
}

// The window a user would be looking at: an open dialog first.
QWidget* etuikkuna()
{
    if (QWidget* modaali = QApplication::activeModalWidget())
        return modaali;
    // A menu left open by a picker is closed, as a click elsewhere would.
    while (QWidget* w = QApplication::activePopupWidget())
        w->close();
    // The first visible window in the order that IkkunaJarjestys gives wins; Qt's own active
    // window is only the fallback, and it may be null.
    for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat())
        if (w->isVisible())
            return w;
    return QApplication::activeWindow();
}

// The title need only contain the text, case included, so a short text can match several windows.
// The order of the candidates settles it: the modal dialog first, then the registered windows,
// then the other top-level ones.
QWidget* ikkunaOtsikolla(const QString& otsikko)
{
    QList<QWidget*> ehdokkaat = IkkunaJarjestys::instanssi().ikkunat();
    ehdokkaat += QApplication::topLevelWidgets();
    if (QWidget* modaali = QApplication::activeModalWidget())
        ehdokkaat.prepend(modaali);
    for (QWidget* w : ehdokkaat)
        if (w->isVisible() && w->windowTitle().contains(otsikko))
            return w;
    return nullptr;
}

// The user moves the focus to w, its window coming to the front first.
void fokus(QWidget* w)
{
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::MouseFocusReason);
    // Lets pending activation and focus events reach their handlers before the caller sends its
    // own clicks or keys.
    QApplication::processEvents();
}

// p is in kohde's own coordinates. sendEvent delivers at once, so if the click opens a modal
// dialog that runs its own event loop, this call returns only after that dialog has closed.
void napsauta(QWidget* kohde, QPoint p)
{
    fokus(kohde);
    QMouseEvent alas(QEvent::MouseButtonPress, p, kohde->mapToGlobal(p), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kohde, &alas);
    // The button is named as the one released, but the held-buttons state is already empty, as Qt
    // reports a real release.
    QMouseEvent ylos(QEvent::MouseButtonRelease, p, kohde->mapToGlobal(p), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(kohde, &ylos);
}

// Chooses an entry by its exact text. Visible combo boxes are tried before lists, tables and
// trees, so a text found in both kinds is set in the combo box.
bool valitse(QWidget* ikkuna, const QString& teksti)
{
    for (auto* valikko : ikkuna->findChildren<QComboBox*>()) {
        const int i = valikko->findText(teksti);
        if (i < 0 || !valikko->isVisible())
            continue;
        fokus(valikko);
        valikko->setCurrentIndex(i);
        return true;
    }
    for (auto* nakyma : ikkuna->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* malli = nakyma->model();
        if (!malli || !nakyma->isVisible())
            continue;
        for (int sarake = 0; sarake < malli->columnCount(); ++sarake) {
            // Searches one column from its first row down, child rows included, and stops at the
            // first hit. With equal texts in several columns the leftmost column wins.
            const QModelIndexList osumat =
                malli->match(malli->index(0, sarake), Qt::DisplayRole, teksti, 1,
                             Qt::MatchExactly | Qt::MatchRecursive);
            if (osumat.isEmpty())
                continue;
            // Scrolling must come first: visualRect gives the place in the viewport at the current
            // scroll position, and the click is aimed at the centre of that rectangle.
            nakyma->scrollTo(osumat.first());
            napsauta(nakyma->viewport(), nakyma->visualRect(osumat.first()).center());
            return true;
        }
    }
    return false;
}

// The field beside a label: the nearest editable control to its right on the
// same line, or else right below it. A pop-up's chosen entry names the field
// beside it as a label does.
QWidget* kenttaNimiolle(QWidget* ikkuna, const QString& nimio)
{
    // A group box's title names the one field inside it.
    for (auto* ryhma : ikkuna->findChildren<QGroupBox*>())
        if (ryhma->isVisible() && ilmanPikanappainta(ryhma->title()).trimmed() == nimio)
            for (auto* k : ryhma->findChildren<QLineEdit*>())
                if (k->isVisible())
                    return k;
    // A label that matches but has no field near it does not end the search; the next widget with
    // the same text is tried.
    for (QWidget* l : ikkuna->findChildren<QWidget*>()) {
        auto* lappu = qobject_cast<QLabel*>(l);
        auto* valikko = qobject_cast<QComboBox*>(l);
        const QString teksti = lappu                               ? lappu->text()
                               : valikko && !valikko->isEditable() ? valikko->currentText()
                                                                   : QString();
        if (!l->isVisible() || teksti.isEmpty() || ilmanPikanappainta(teksti).trimmed() != nimio)
            continue;
        if (lappu && lappu->buddy())
            return lappu->buddy();
        // Both rectangles are mapped to the window, since label and field may sit in different
        // containers and their own positions would not compare.
        const QRect n(l->mapTo(ikkuna, QPoint(0, 0)), l->size());
        QWidget* paras = nullptr;
        int parasEtaisyys = INT_MAX;
        for (QWidget* k : ikkuna->findChildren<QWidget*>()) {
            if (!k->isVisible() ||
                !(qobject_cast<QLineEdit*>(k) || qobject_cast<QAbstractSpinBox*>(k) ||
                  qobject_cast<QComboBox*>(k)))
                continue;
            // A spin box holds a line edit of its own. It is skipped so that the spin box itself
            // is the field found.
            if (qobject_cast<QLineEdit*>(k) && qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
                continue;
            const QRect r(k->mapTo(ikkuna, QPoint(0, 0)), k->size());
            // A control in neither place keeps INT_MAX, which is never less than the best so far,
            // so it cannot be picked.
            int etaisyys = INT_MAX;
            // The 1000 added below puts fields on the same line first. With the label's right edge
            // at 100, a field starting at 110 scores 10, while one 6 pixels beneath the label
            // scores 1006.
            if (r.center().y() >= n.top() - 4 && r.center().y() <= n.bottom() + 4 &&
                r.left() >= n.right() - 2)
                etaisyys = r.left() - n.right();
            else if (r.top() >= n.bottom() - 2 && std::abs(r.left() - n.left()) < 40)
                etaisyys = 1000 + r.top() - n.bottom();
            if (etaisyys < parasEtaisyys) {
                parasEtaisyys = etaisyys;
                paras = k;
            }
        }
        if (paras)
            return paras;
    }
    return nullptr;
}

// Typed key by key over what the field held, as the editors expect.
bool kirjoita(QWidget* kentta, const QString& teksti)
{
    // A fixed combo box takes no typing, so the entry is set by its text. A text it lacks gives
    // index -1, which clears the choice and makes the step fail.
    if (auto* valikko = qobject_cast<QComboBox*>(kentta); valikko && !valikko->isEditable()) {
        fokus(valikko);
        valikko->setCurrentIndex(valikko->findText(teksti));
        return valikko->currentIndex() >= 0;
    }
    fokus(kentta);
    // Ctrl+A and Delete empty the field first, so an empty text in the script simply clears it.
    QKeyEvent kaikki(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(kentta, &kaikki);
    QKeyEvent pois(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(kentta, &pois);
    for (QChar c : teksti) {
        // The key code is 0 because the editors insert the text the event carries, which spares a
        // mapping from characters to keys.
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(kentta, &e);
    }
    return true;
}

// A picker beside a field: the nearest button with a menu to its right.
bool poimi(QWidget* ikkuna, QWidget* kentta, const QString& teksti)
{
    const QRect k(kentta->mapTo(ikkuna, QPoint(0, 0)), kentta->size());
    QAbstractButton* paras = nullptr;
    for (auto* b : ikkuna->findChildren<QAbstractButton*>()) {
        auto* t = qobject_cast<QToolButton*>(b);
        auto* p = qobject_cast<QPushButton*>(b);
        if (!b->isVisible() || !((t && t->menu()) || (p && p->menu())))
            continue;
        const QRect r(b->mapTo(ikkuna, QPoint(0, 0)), b->size());
        // Keeps buttons on the field's own line, centres at most 8 pixels apart, that start at or
        // after its right edge, with 2 pixels of slack.
        if (std::abs(r.center().y() - k.center().y()) > 8 || r.left() < k.right() - 2)
            continue;
        if (!paras || r.left() < paras->mapTo(ikkuna, QPoint(0, 0)).x())
            paras = b;
    }
    if (!paras)
        return false;
    // One of the two casts must succeed here, as only tool buttons and push buttons with a menu
    // got past the filter above.
    QMenu* m = qobject_cast<QToolButton*>(paras) ? qobject_cast<QToolButton*>(paras)->menu()
                                                 : qobject_cast<QPushButton*>(paras)->menu();
    // The menu takes the focus while it is open, as a real one does.
    if (QWidget* f = QApplication::focusWidget()) {
        QFocusEvent pois(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(f, &pois);
    }
    for (QAction* a : m->actions())
        if (ilmanPikanappainta(a->text()) == teksti) {
            // The action is triggered directly and the menu is never shown, so no pop-up is left
            // open for later steps.
            a->trigger();
            return true;
        }
    return false;
}

// An icon button: no caption and no menu (a picker has one).
bool onKuvakepainike(QAbstractButton* b)
{
    auto* t = qobject_cast<QToolButton*>(b);
    return t && t->text().isEmpty() && !t->menu() && !t->icon().isNull();
}

// A button by its caption or tool tip, or "#N": the N-th icon button.
bool paina(QWidget* ikkuna, const QString& teksti)
{
    int kuvake = 0;
    for (auto* b : ikkuna->findChildren<QAbstractButton*>()) {
        if (!b->isVisible())
            continue;
        // The counter advances only on visible icon buttons and starts from 0, so "#2" is the
        // third of them. The order is that of findChildren, not the place on screen.
        const bool osuu = teksti.startsWith(QLatin1Char('#'))
                              ? onKuvakepainike(b) && QString::number(kuvake++) == teksti.mid(1)
                              : ilmanPikanappainta(b->text()) == teksti || b->toolTip() == teksti;
        if (!osuu)
            continue;
        // A disabled button takes no click, from a user or from here. A check
        // box or radio button takes clicks on its mark and text only, and a
        // short text leaves the middle of a wide one empty.
        const bool merkki = b->inherits("QCheckBox") || b->inherits("QRadioButton");
        if (b->isEnabled())
            napsauta(b, merkki ? QPoint(6, b->height() / 2) : b->rect().center());
        // A disabled match also counts as found, so the step is not logged as having done nothing.
        return true;
    }
    return false;
}

// ikkunassa is a point in the window and is mapped to the target's own coordinates; napit is the
// set of buttons held during the event.
void laheta(QWidget* kohde, QEvent::Type laji, QPoint ikkunassa, QWidget* ikkuna,
            Qt::MouseButtons napit)
{
    const QPointF paikka = kohde->mapFrom(ikkuna, ikkunassa);
    QMouseEvent tapahtuma(laji, paikka, kohde->mapToGlobal(paikka), Qt::LeftButton, napit,
                          Qt::NoModifier);
    QApplication::sendEvent(kohde, &tapahtuma);
}

// The widget under the starting point gets the whole drag, even when the pointer leaves it, as Qt
// does for a pressed mouse button. Fails when no child widget lies there.
bool veda(QWidget* ikkuna, QPoint alku, QPoint loppu)
{
    QWidget* kohde = ikkuna->childAt(alku);
    if (!kohde)
        return false;
    laheta(kohde, QEvent::MouseButtonPress, alku, ikkuna, Qt::LeftButton);
    // Eight even moves, the last exactly at loppu: a drag from (0,0) to (80,40) passes (10,5),
    // (20,10) and so on.
    for (int i = 1; i <= 8; ++i)
        laheta(kohde, QEvent::MouseMove, alku + (loppu - alku) * i / 8, ikkuna, Qt::LeftButton);
    laheta(kohde, QEvent::MouseButtonRelease, loppu, ikkuna, Qt::NoButton);
    return true;
}

bool tallennaKuva(const QPixmap& kuva, const QString& tiedosto)
{
    if (kuva.isNull() || !kuva.save(tiedosto, "PNG")) {
        kerro(QStringLiteral("could not save ") + tiedosto);
        return false;
    }
    kerro(QStringLiteral("saved ") + tiedosto);
    return true;
}

class Kuvausajo : public QObject
{
  public:
    Kuvausajo(QStringList askeleet, std::function<void(const QString&)> avaa)
        : askeleet_(std::move(askeleet)), avaa_(std::move(avaa))
    {
    }

    // Runs one step and arranges the next; when the list is used up no timer is set and the run
    // ends. Blank lines and # lines do nothing but still take the usual interval.
    void seuraava()
    {
        if (kohta_ >= askeleet_.size())
            return;
        // The position moves on before the step runs. A step that opens a dialog can still be in
        // progress when the timer calls this method again, and that inner call must take the
        // following line.
        const QString rivi = askeleet_[kohta_++].trimmed();
        const QString verbi = rivi.section(QLatin1Char(' '), 0, 0);
        // "kirjoita Nimi | Anna" gives the verb kirjoita and the arguments "Nimi" and "Anna". The
        // split yields at least one element, so argumentit[0] below exists even for a bare verb.
        const QStringList argumentit =
            rivi.section(QLatin1Char(' '), 1).split(QStringLiteral(" | "));
        // odota gives its own wait in milliseconds; text that is no number counts as 0.
        const int viive = verbi == QLatin1String("odota") ? argumentit[0].toInt() : askelvali;
        // The next step is due even while this one waits in a dialog of its own.
        QTimer::singleShot(viive, this, [this] { seuraava(); });
        if (rivi.isEmpty() || rivi.startsWith(QLatin1Char('#')) || verbi == QLatin1String("odota"))
            return;
        kerro(rivi);
        if (!suorita(verbi, argumentit))
            kerro(QStringLiteral("step did nothing: ") + rivi);
    }

  private:
    bool suorita(const QString& verbi, const QStringList& a)
    {
        // Looked up afresh for each step, since the one before may have opened or closed windows.
        // With no modal dialog open this also closes any pop-up, even before ruutu takes the
        // screen.
        QWidget* ikkuna = etuikkuna();
        // value() gives an empty string for a missing argument where indexing would be out of
        // range.
        const QString eka = a.value(0);
        if (verbi == QLatin1String("avaa")) {
            avaa_(eka);
            return true;
        }
        if (verbi == QLatin1String("komento"))
            return suoritaKomento(eka);
        if (verbi == QLatin1String("lopeta")) {
            QCoreApplication::exit(0);
            return true;
        }
        if (verbi == QLatin1String("ruutu"))
            return tallennaKuva(QGuiApplication::primaryScreen()->grabWindow(0), eka);
        if (verbi == QLatin1String("kuva")) {
            // "-": the modal window in front, which may have no title.
            if (a.size() > 1)
                ikkuna = a[1] == QLatin1String("-") ? QApplication::activeModalWidget()
                                                    : ikkunaOtsikolla(a[1]);
            return ikkuna && tallennaKuva(ikkuna->grab(), eka);
        }
        // The verbs above can do without a front window; those below all act on one.
        if (!ikkuna)
            return false;
        if (verbi == QLatin1String("koko")) {
            ikkuna->resize(eka.section(QLatin1Char(' '), 0, 0).toInt(),
                           eka.section(QLatin1Char(' '), 1, 1).toInt());
            return true;
        }
        if (verbi == QLatin1String("valitse"))
            return valitse(ikkuna, eka);
        if (verbi == QLatin1String("kirjoita")) {
            QWidget* kentta = kenttaNimiolle(ikkuna, eka);
            return kentta && kirjoita(kentta, a.value(1));
        }
        if (verbi == QLatin1String("poimi")) {
            QWidget* kentta = kenttaNimiolle(ikkuna, eka);
            return kentta && poimi(ikkuna, kentta, a.value(1));
        }
        if (verbi == QLatin1String("paina"))
            return paina(ikkuna, eka);
        if (verbi == QLatin1String("veda")) {
            // Four numbers parted by single spaces, start x and y and then end x and y, in the
            // window's coordinates.
            const QStringList p = eka.split(QLatin1Char(' '));
            return p.size() == 4 && veda(ikkuna, QPoint(p[0].toInt(), p[1].toInt()),
                                         QPoint(p[2].toInt(), p[3].toInt()));
        }
        if (verbi == QLatin1String("sulje")) {
            // reject() ends a dialog as Cancel does, with the rejected result for the code waiting
            // on it.
            if (auto* dialogi = qobject_cast<QDialog*>(ikkuna))
                dialogi->reject();
            else
                ikkuna->close();
            return true;
        }
        return false;
    }

    QStringList askeleet_;
    std::function<void(const QString&)> avaa_;
    qsizetype kohta_ = 0;
};
} // namespace

// Returns before any step has run: the steps come from timers, so the application object must
// exist and its event loop must be started. An unreadable script is logged and nothing is
// scheduled.
void aloitaKuvausajo(const QString& askelTiedosto,
                     std::function<void(const QString& polku)> avaaDokumentti)
{
    QFile tiedosto(askelTiedosto);
    if (!tiedosto.open(QIODevice::ReadOnly | QIODevice::Text)) {
        kerro(QStringLiteral("cannot read ") + askelTiedosto);
        return;
    }
    QStringList askeleet = QString::fromUtf8(tiedosto.readAll()).split(QLatin1Char('\n'));
    auto* ajo = new Kuvausajo(std::move(askeleet), std::move(avaaDokumentti));
    // The application object owns the run, which must outlive this function because its timers
    // call back into it.
    ajo->setParent(QCoreApplication::instance());
    QTimer::singleShot(askelvali, ajo, [ajo] { ajo->seuraava(); });
}
