/*
 * Input widgets for editing HTML settings: line edits that check what is typed, and a colour
 * surface that reports mouse and drop events. A filtered field turns each key press into a key
 * kind, a character and the field's state, lets its filter function compute the new state, and
 * writes that back. The colour field instead relies on a validator, then recolours its digit pairs
 * and updates its fault mark after each text change. The surface keeps no logic of its own: it
 * fills itself with tayttovari and passes events on as signals.
 */
#include "html/gui/htmlkentat.h"

#include "html/htmlasetukset.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <QValidator>

#include <algorithm>

Erikoisnappain nappaimenLaji(const QKeyEvent* tapahtuma, char& merkki)
{
    // Cleared first, so merkki stays '\0' for special keys, for shortcuts and for typed text that
    // is not one ASCII character. Such text still returns Erikoisnappain::ei, which leaves the
    // decision to the filter.
    merkki = '\0';
    switch (tapahtuma->key()) {
    case Qt::Key_Backspace:
        return Erikoisnappain::askelpalautin;
    case Qt::Key_Delete:
        return Erikoisnappain::poisto;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Erikoisnappain::sarkain;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return Erikoisnappain::nuoli;
    default:
        break;
    }
    // Shortcuts (copy, paste, select all, undo) and lone modifier keys are no
    // typing: the field handles them as usual.
    const Qt::KeyboardModifiers komento = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((tapahtuma->modifiers() & komento) || tapahtuma->text().isEmpty())
        return Erikoisnappain::nuoli;
    const QString t = tapahtuma->text();
    if (t.size() == 1 && t.at(0).unicode() < 128)
        merkki = char(t.at(0).unicode());
    return Erikoisnappain::ei;
}

KenttaTila kentanTila(const QLineEdit* kentta)
{
    KenttaTila t;
    t.teksti = kentta->text().toStdString();
    // With a selection alku is its start, wherever the cursor stands in it; without one alku is
    // the insertion point.
    if (kentta->hasSelectedText()) {
        t.alku = kentta->selectionStart();
        t.pituus = kentta->selectionLength();
    } else {
        t.alku = kentta->cursorPosition();
    }
    return t;
}

// Writes the filter's result into the field and tells whether the key is used up. When this
// returns false the caller still hands the key to QLineEdit, even if the text was replaced here
// first.
bool toteutaSuodin(QLineEdit* kentta, const NappainTulos& tulos)
{
    const QString uusi = QString::fromStdString(tulos.tila.teksti);
    // A key passed on over an unchanged text keeps its selection (Shift+arrow).
    if (!tulos.kasitelty && uusi == kentta->text())
        return false;
    // setText moves the cursor to the end, drops the selection and clears the undo history. It is
    // therefore skipped for an equal text, and the cursor or selection is set after it, not
    // before.
    if (uusi != kentta->text())
        kentta->setText(uusi);
    if (tulos.tila.pituus > 0) {
        if (kentta->selectionStart() != tulos.tila.alku ||
            kentta->selectionLength() != tulos.tila.pituus)
            kentta->setSelection(tulos.tila.alku, tulos.tila.pituus);
    } else {
        kentta->deselect();
        kentta->setCursorPosition(tulos.tila.alku);
    }
    return tulos.kasitelty;
}

void varitaParit(QLineEdit* kentta, const QColor& punainen, const QColor& vihrea,
                 const QColor& sininen)
{
    // An input method event with nothing to commit sets formats over the
    // text without changing it; its positions count from the cursor.
    QList<QInputMethodEvent::Attribute> muodot;
    const int n = int(kentta->text().size());
    const int kursori = kentta->cursorPosition();
    const QColor varit[3] = {punainen, vihrea, sininen};
    // Only the first six characters are coloured, two to a colour. With five characters and the
    // cursor at 5 the pairs start at -5, -3 and -1, and the last is one character long.
    for (int p = 0; p < 6 && p < n; p += 2) {
        QTextCharFormat muoto;
        muoto.setForeground(varit[p / 2]);
        muodot << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, p - kursori,
                                               std::min(2, n - p), muoto);
    }
    QInputMethodEvent tapahtuma(QString(), muodot);
    // sendEvent handles the event before it returns, so an event on the stack is enough.
    QCoreApplication::sendEvent(kentta, &tapahtuma);
}

namespace
{

void varitaVarikentta(QLineEdit* kentta)
{
    varitaParit(kentta, QColor(255, 0, 0), QColor(0, 155, 0), QColor(0, 0, 255));
}

} // namespace

suodinkentta::suodinkentta(Suodin suodin, QWidget* parent) : QLineEdit(parent), suodin_(suodin) {}

// The filter sees each key before QLineEdit does. An accepted key ends here; another one takes the
// usual path, which is how arrows and shortcuts can keep working.
void suodinkentta::keyPressEvent(QKeyEvent* tapahtuma)
{
    char merkki = '\0';
    const Erikoisnappain laji = nappaimenLaji(tapahtuma, merkki);
    if (toteutaSuodin(this, suodin_(kentanTila(this), laji, merkki)))
        tapahtuma->accept();
    else
        QLineEdit::keyPressEvent(tapahtuma);
}

namespace
{

class VariTarkistin : public QValidator
{
  public:
    using QValidator::QValidator;
    State validate(QString& syote, int& kohta) const override
    {
        std::string t = syote.toStdString();
        // Invalid makes QLineEdit refuse the edit, keep its old text and emit inputRejected, which
        // the colour field turns into its fault mark.
        if (!muotoileVariteksti(t))
            return Invalid;
        const QString uusi = QString::fromStdString(t);
        // The length lost is taken from the position: seven characters cut to six with the cursor
        // at 7 put it at 6. The clamp keeps it inside the new text.
        if (uusi != syote) {
            // What was dropped ("#", blanks) stood before the insertion point.
            kohta = std::clamp(kohta - int(syote.size() - uusi.size()), 0, int(uusi.size()));
            syote = uusi;
        }
        const VarikentanTila tila = varitekstinTila(t);
        // An unfinished or wrong pair may stand in the field while it is edited, but it is not
        // acceptable input, so QLineEdit does not emit returnPressed for it.
        return tila == VarikentanTila::tyhja || tila == VarikentanTila::valmis ? Acceptable
                                                                               : Intermediate;
    }
};

} // namespace

htmlvarikentta::htmlvarikentta(QWidget* parent) : QLineEdit(parent)
{
    // The field is the validator's parent and deletes it. textChanged, unlike textEdited, also
    // fires when code sets the text, so colours, mark and TextChange follow that as well.
    setValidator(new VariTarkistin(this));
    connect(this, &QLineEdit::textChanged, this, &htmlvarikentta::tekstiMuuttui);
    connect(this, &QLineEdit::inputRejected, this, [this] {
        torjuttu_ = true;
        paivitaMerkki();
    });
}

// An empty field counts as valid, just as a finished colour does; callers that need a colour must
// test for empty text themselves.
bool htmlvarikentta::kelpaa() const
{
    const VarikentanTila tila = varitekstinTila(text().toStdString());
    return tila == VarikentanTila::tyhja || tila == VarikentanTila::valmis;
}

void htmlvarikentta::tekstiMuuttui()
{
    // A change that went through ends the mark of an earlier refused key. This must precede
    // paivitaMerkki, which reads the flag.
    torjuttu_ = false;
    // The position is read before the colouring and restored after it. None of these steps changes
    // the text, so textChanged does not call this method again.
    const int kohta = cursorPosition();
    varitaVarikentta(this);
    deselect();
    setCursorPosition(kohta);
    paivitaMerkki();
    emit TextChange();
}

void htmlvarikentta::paivitaMerkki()
{
    const VarikentanTila tila = varitekstinTila(text().toStdString());
    // While digits are still being typed a short text is no fault yet.
    const bool merkitse = torjuttu_ || tila == VarikentanTila::vaaraPari ||
                          (tila == VarikentanTila::kesken && !hasFocus());
    // The palette and tooltip are touched only when the mark turns on or off, not at each key
    // press.
    if (merkitse == merkitty_)
        return;
    merkitty_ = merkitse;
    // Unmarked, the field takes its window's colours again.
    QPalette p;
    if (merkitse) {
        p = palette();
        p.setColor(QPalette::Base, QColor(255, 205, 205));
    }
    setPalette(p);
    setToolTip(merkitse ? teksti(tk_kielet::htmllukkari_vari_ei_kelpaa()) : QString());
}

void htmlvarikentta::showEvent(QShowEvent* tapahtuma)
{
    QLineEdit::showEvent(tapahtuma);
    // Only the first showing colours the text and puts the cursor at its end; later ones leave the
    // cursor alone. TextChange is not emitted, as the text stays the same.
    if (!avattu_) {
        avattu_ = true;
        varitaVarikentta(this);
        setCursorPosition(int(text().size()));
    }
}

void htmlvarikentta::focusInEvent(QFocusEvent* tapahtuma)
{
    QLineEdit::focusInEvent(tapahtuma);
    // Gaining focus takes the mark off a text that is merely unfinished; a wrong pair keeps it.
    paivitaMerkki();
}

void htmlvarikentta::focusOutEvent(QFocusEvent* tapahtuma)
{
    QLineEdit::focusOutEvent(tapahtuma);
    // A refused key is forgotten on leaving the field, so afterwards the mark depends on the text
    // alone. An unfinished text is marked now, since hasFocus() is already false.
    torjuttu_ = false;
    paivitaMerkki();
}

// Differs from its base only in the filter given; the key handling is that of suodinkentta.
numerokentta::numerokentta(QWidget* parent) : suodinkentta(suodataNumerokentta, parent) {}

varikangasluokka::varikangasluokka(QWidget* parent) : QWidget(parent)
{
    // A click on the surface leaves the keyboard focus where it was, for instance in a field being
    // edited.
    setFocusPolicy(Qt::NoFocus);
}

void varikangasluokka::paintEvent(QPaintEvent*)
{
    // A one-time request: this paint leaves the background bare and clears the flag, so the next
    // paint fills with tayttovari again.
    if (tyhjenna) {
        tyhjenna = false;
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), tayttovari);
}

void varikangasluokka::mousePressEvent(QMouseEvent* tapahtuma)
{
    const QPoint k = tapahtuma->position().toPoint();
    emit MouseDown(k.x(), k.y());
}

void varikangasluokka::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    // With mouse tracking on, moves also come without a button; only those with one held are
    // drags. Qt keeps sending them here after the pointer leaves the widget, so the coordinates
    // can be negative or past its size.
    if (tapahtuma->buttons() == Qt::NoButton)
        return;
    const QPoint k = tapahtuma->position().toPoint();
    emit MouseDrag(k.x(), k.y());
}

void varikangasluokka::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    const QPoint k = tapahtuma->position().toPoint();
    emit MouseUp(k.x(), k.y());
}

void varikangasluokka::dragEnterEvent(QDragEnterEvent* tapahtuma)
{
    // Every kind of drag is accepted here, because Qt delivers no drop after a refused enter.
    // Whether it holds text is told only at the drop.
    tapahtuma->acceptProposedAction();
}

void varikangasluokka::dropEvent(QDropEvent* tapahtuma)
{
    const QMimeData* tiedot = tapahtuma->mimeData();
    const bool onTeksti = tiedot && tiedot->hasText();
    // A drop without text is reported too, with false and an empty string, so receivers should
    // test the flag and not the string: dropped text may itself be empty.
    emit DropObject(onTeksti, onTeksti ? tiedot->text() : QString());
    tapahtuma->acceptProposedAction();
}
