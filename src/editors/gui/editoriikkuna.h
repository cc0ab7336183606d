// Base of the editor windows: the focus and event plumbing of their fields.
//
// The window filters the events of its fields (installEventFilter(this)) and
// of its content area. A field that loses the focus goes to kenttaPoistui(),
// where the editor hands what was typed over to its record; a key in a field
// goes to kentanNappain() before the field acts on it. luovutaFokus() takes
// the focus from the field that has it, so an edit in progress is handed
// over before a command, also in a window in the background, where clearing
// the focus sends no focus-out.
//
// Whenever the window becomes active it applies the editing lock again
// (paivitaKayttoRajoitus()). Once merkitseAvatuksi() has run, a resize of
// the content area goes to sisaltoMuuttui(). Errors in the hooks (other than
// kenttaTuli) are reported as "Error oob mmn"/"Error noe mmn".
#pragma once

#include "shell/tkikkuna.h"

#include <cstdint>
#include <string>

class QKeyEvent;

class editoriIkkuna : public tkIkkuna
{
    Q_OBJECT
  public:
    using tkIkkuna::tkIkkuna;

    // Enables the controls that change project data unless a build runs.
    virtual void paivitaKayttoRajoitus() = 0;

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void changeEvent(QEvent* tapahtuma) override;

    // The focus leaves every control, so that a pending edit is handed over.
    void luovutaFokus();
    // The open steps have run: resizes now move the anchored controls.
    void merkitseAvatuksi() { avattu_ = true; }

    // A watched field lost the focus: what it holds goes to its record.
    virtual void kenttaPoistui(QObject* kohde) = 0;
    // A watched field got the focus.
    virtual void kenttaTuli(QObject* /*kohde*/) {}
    // A key in a watched field, before the field gets it; true swallows it.
    virtual bool kentanNappain(QObject* /*kohde*/, const QKeyEvent& /*nappain*/) { return false; }
    // A mouse press on a watched object.
    virtual void painettiin() {}
    // The content area changed size after the window was opened.
    virtual void sisaltoMuuttui() {}

    // When deleting the record named nimi (kind laji, lajiAine for a
    // course) would remove or change lessons, the planner is asked first,
    // told how many and that it cannot be undone; otherwise nothing is
    // asked. True when the delete may go ahead: not when the answer was No,
    // nor when, while the question was open, a build began or this window
    // was closed (then nothing of it may be touched).
    bool vahvistaPoisto(const std::string& nimi, int32_t laji, int32_t id, int32_t vihje);

  private:
    void poistui(QObject* kohde);

    int fokusPoistumisia_ = 0; // focus-outs handled, see luovutaFokus()
    bool avattu_ = false;
};
