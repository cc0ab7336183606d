// The small controls of the web-page export settings window: the colour
// field that shows its pairs in red, green and blue and marks a text that is
// no colour it keeps, the digits-only field, and the colour swatch.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QWidget>

struct NappainTulos;
struct KenttaTila;
enum class Erikoisnappain;

// A key as the GUI-free filters know it (htmlasetukset.h): Backspace, Delete,
// Tab, the moving keys and shortcuts (copy, paste: pasted text is not
// filtered) are special, a printable key gives its character, any other key
// the character 0.
Erikoisnappain nappaimenLaji(const QKeyEvent* tapahtuma, char& merkki);
KenttaTila kentanTila(const QLineEdit* kentta);
// Puts a filter's answer into the field; false when the key goes on to the
// field's own handling.
bool toteutaSuodin(QLineEdit* kentta, const NappainTulos& tulos);

// Gives each pair of a field's text the colour of its channel without
// touching the text (no textChanged); characters after the sixth keep the
// field's own colour.
void varitaParit(QLineEdit* kentta, const QColor& punainen, const QColor& vihrea,
                 const QColor& sininen);

// A field whose typed keys go through one of the GUI-free filters first; the
// filter is the field's kind.
class suodinkentta : public QLineEdit
{
    Q_OBJECT
  public:
    using Suodin = NappainTulos (*)(const KenttaTila& tila, Erikoisnappain erikois, char merkki);
    explicit suodinkentta(Suodin suodin, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* tapahtuma) override;

  private:
    Suodin suodin_;
};

// Six hex digits, typed or pasted one to one; a key or a paste that would
// make anything else of the text is refused. A text that is no colour the
// field keeps (a pair outside 00, 33, 66, 99, CC, FF, or fewer than six
// digits once the field is left) stands on a red ground with a tip saying
// why, and the window does not take it.
class htmlvarikentta : public QLineEdit
{
    Q_OBJECT
  public:
    explicit htmlvarikentta(QWidget* parent = nullptr);

    // The text is empty or a colour the field keeps.
    bool kelpaa() const;
    // The red ground and its tip show.
    bool merkitty() const { return merkitty_; }

  signals:
    // Raised after each change of the text, typed or set, once the pairs
    // are recoloured.
    void TextChange();

  protected:
    void showEvent(QShowEvent* tapahtuma) override;
    void focusInEvent(QFocusEvent* tapahtuma) override;
    void focusOutEvent(QFocusEvent* tapahtuma) override;

  private:
    void tekstiMuuttui();
    void paivitaMerkki();
    bool avattu_ = false;
    bool torjuttu_ = false; // the last key or paste was refused
    bool merkitty_ = false;
};

class numerokentta : public suodinkentta
{
    Q_OBJECT
  public:
    explicit numerokentta(QWidget* parent = nullptr);
};

// The swatch: one colour over its whole area, or once nothing at all.
class varikangasluokka : public QWidget
{
    Q_OBJECT
  public:
    explicit varikangasluokka(QWidget* parent = nullptr);

    QColor tayttovari{255, 255, 255};
    bool tyhjenna = false; // paint empty once; the painting clears it

    // Dragged text may be dropped here from now on.
    void AcceptTextDrop() { setAcceptDrops(true); }

  signals:
    // A press, a move with the button held and the release that ends that
    // press, in the swatch's own coordinates.
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    // A dropped item; teksti is empty and onTeksti false when it had none.
    void DropObject(bool onTeksti, const QString& teksti);

  protected:
    void paintEvent(QPaintEvent* tapahtuma) override;
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;
    void dragEnterEvent(QDragEnterEvent* tapahtuma) override;
    void dropEvent(QDropEvent* tapahtuma) override;
};
