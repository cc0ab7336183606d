// Command routing. Every command is a menu item with a fixed name (see
// valikkomaaritys.h). A chosen item goes first to the window whose menu bar
// it came from (the front window), then to the application; the first
// handler that answers true has handled it.
//
// Enabling: before a menu opens, when a window comes to the front and when
// the project changes, an enabling pass builds a KomentoTila: every item
// starts disabled, the application enables what it handles, then the front
// window enables (or disables) its own items, and last the editing lock
// (laadintaOnMenossa) turns off New Project, Open Project, Open Timetable and
// Undo. A command is carried out only when the pass enables it.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

class KomentoTila
{
  public:
    void salli(const QString& kohdeNimi, bool sallittu = true);
    bool onSallittu(const QString& kohdeNimi) const;

  private:
    QSet<QString> sallitut_;
};

// The handler side of the application object and of every window.
class KomentoKohde
{
  public:
    virtual ~KomentoKohde() = default;
    // Carries out the command of the item; true when this target handled it.
    virtual bool kasitteleKomento(const QString& kohdeNimi) = 0;
    // Enables the items this target handles, from its own state.
    virtual void paivitaKomennot(KomentoTila& tila) = 0;
    // A window brings the enabled state of its own menu items up to date.
    virtual void paivitaValikot() {}
    // A window writes an edit still in progress (a field or grid the focus
    // has not left) into the record it was made for. Writes nothing when the
    // record already holds what is shown.
    virtual void luovutaMuokkaus() {}
};

// The application's handlers (the shell's Sovellus sets itself at start-up;
// tests may set their own). May be null.
void asetaSovelluksenKomennot(KomentoKohde* kohde);
KomentoKohde* sovelluksenKomennot();

// The commands every window shares (the Window menu's): asked after the
// front window and before the application. May be null.
void asetaYhteisetKomennot(KomentoKohde* kohde);

// Items that change project data: off while a build runs.
bool onLukittuLaadinnanAjaksi(const QString& kohdeNimi);

// The enabling pass for a menu bar shown by etuikkuna (may be null).
KomentoTila laskeKomentotila(KomentoKohde* etuikkuna);

// Carries out an item as if chosen in etuikkuna's menu bar (null: the front
// window), after every window has written its edit in progress. Returns
// true when some handler took it. Exceptions are caught and reported
// ("Error oob mmn"/"Error noe mmn"); they never reach Qt.
bool suoritaKomento(const QString& kohdeNimi, KomentoKohde* etuikkuna = nullptr);

// Brings the enabled state of every window's menu items up to date.
void paivitaKaikkiValikot();

// Every open window but `paitsi` writes its edit in progress. A command acts
// on what the planner sees, whatever window or way it came from, so this
// runs before each one (suoritaKomento does it first).
void luovutaMuokkaukset(const QWidget* paitsi = nullptr);

// Watches the application's input: a mouse press or a key in one window
// first has every other window write its edit in progress. Qt tells a
// window in the background nothing when a palette button or another
// window's own button is pressed (neither takes the focus from it).
class MuokkaustenVahti : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
};
