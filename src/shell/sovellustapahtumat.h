// The application's signal hub. A window that changes the project calls the
// named core function and then emits one of these; every other window
// refreshes itself from the signal instead of being called by name.
#pragma once

#include <QObject>

class SovellusTapahtumat : public QObject
{
    Q_OBJECT
  public:
    static SovellusTapahtumat& instanssi();

    // Sets App().laadintaOnMenossa and tells every window when it changed.
    // The builder window is the only caller that starts or ends a build.
    void asetaLaadinta(bool kaynnissa);

  signals:
    // The placements were replaced, built, moved or cleared.
    void osutMuuttuivat();
    // The records (teachers, classes, periods, classrooms, courses) were
    // replaced or edited, or a new project was started.
    void projektiMuuttui();
    // The editing lock laadintaOnMenossa was turned on or off: every window
    // that changes project data disables or enables its editing controls.
    void laadintaTilaMuuttui(bool kaynnissa);
    // A setting (options, fonts, web-page settings, conflict kinds) changed.
    void asetuksetMuuttuivat();

  private:
    SovellusTapahtumat() = default;
};
