// Base of every main window of the program.
//
// A tkIkkuna gets its own QMenuBar built from the one menu definition
// (valikkomaaritys.h): File, Edit, Tools, Window, Help, with the same item
// names, texts and shortcuts in every window. A window without a visible menu
// bar (valikkorivi false) still carries the items' shortcuts.
//
// File > Close is handled here for every window (enable it in
// paivitaKomennot); a failure while closing is reported through
// DBCModule::HandleException. Overrides pass on what they do not handle.
//
// Commands: an item chosen in this window's menu bar first reaches this
// window's kasitteleKomento(); when that returns false it goes on to the
// application's handlers. Override it for the items the window handles
// (named by the constants of shell/komentonimet.h: komento::FileClose,
// komento::EditUndo, komento::FilePrint, ...), returning true for those, and
// override paivitaKomennot() to enable them:
//
//   bool kasitteleKomento(const QString& k) override {
//       if (k == komento::FileClose) { close(); return true; }
//       return false;
//   }
//   void paivitaKomennot(KomentoTila& t) override { t.salli(komento::FileClose); }
//
// The editing lock is applied after paivitaKomennot(): while a build runs the
// shell disables New Project, Open Project, Open Timetable and Undo whatever
// the window enables. Exceptions thrown by either method are caught by the
// shell and reported as "Error oob mmn"/"Error noe mmn".
//
// Window menu: the window is listed under its windowTitle() (first 31
// characters) while it is open, unless listataanIkkunavalikkoon() says no.
//
// Closing: the window is deleted when closed (WA_DeleteOnClose). Closing the
// last open window by hand runs File > Quit; Cancel there keeps it open. Put
// what must happen when the window goes (ending a build, storing a position)
// in ikkunaSuljetaan(), which runs only for a close that goes through; do not
// override closeEvent().
// Windows that File > New Project and File > Open close return true from
// suljetaanProjektinVaihtuessa().
#pragma once

#include "shell/ikkunavalikko.h"
#include "shell/komennot.h"

#include <QMainWindow>
#include <QRect>

#include <functional>

class QAction;
class QMenuBar;

class tkIkkuna : public QMainWindow, public KomentoKohde, public IkkunavalikonJasen
{
    Q_OBJECT
  public:
    explicit tkIkkuna(QWidget* parent = nullptr, Qt::WindowFlags liput = {},
                      bool valikkorivi = true);
    ~tkIkkuna() override;

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;

    bool listataanIkkunavalikkoon() const override { return true; }
    virtual bool suljetaanProjektinVaihtuessa() const { return false; }
    // Called once when a close of this window goes through.
    virtual void ikkunaSuljetaan() {}

    // The item of this window's menu bar by name (menus included), or null.
    QAction* valikkoKohta(const QString& kohdeNimi) const;
    // Runs the enabling pass for this window's menu items now.
    void paivitaValikot() override;

    // Zoom Window: toggles between the zoomed frame and the one before.
    void vaihdaZoomaus() override;
    bool onZoomattu() const { return zoomattu_; }

  protected:
    void closeEvent(QCloseEvent* tapahtuma) override;
    void changeEvent(QEvent* tapahtuma) override;

  private:
    void rakennaValikot(bool nakyva);
    QList<QAction*> kohdat_;
    QMenuBar* valikkorivi_ = nullptr;
    bool zoomattu_ = false;
    QRect ennenZoomausta_;
};

// Takes the focus from the field of `ikkuna` that has it, so an edit in it is
// written before a command. A window in the background gets no focus-out
// from Qt, so `poistui` is called for the field then; `poistumisia` is the
// window's count of focus-outs it has handled.
void luovutaFokus(QWidget* ikkuna, const int& poistumisia,
                  const std::function<void(QObject*)>& poistui);

// Set while the program itself closes windows (the closing walks, quitting),
// so that those closes do not count as the user closing the last window.
class OhjelmanSulku
{
  public:
    OhjelmanSulku();
    ~OhjelmanSulku();
    OhjelmanSulku(const OhjelmanSulku&) = delete;
    OhjelmanSulku& operator=(const OhjelmanSulku&) = delete;
    static bool kaynnissa();
};
