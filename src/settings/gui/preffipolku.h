// Where the preferences file lives and the two moments it is touched: read
// once at start-up, written at quit when a setting changed during the run.
#pragma once

#include "model/appdata.h"

#include <QString>

// "<configuration folder>/TuntikaariPref"; the folder is made when missing.
// Empty when the system gives no configuration folder.
QString preffiTiedostonPolku();

// Start-up: reads the file over the defaults already in app. A missing or
// unreadable file leaves them; nothing is shown.
void luePreffitKaynnistyksessa(AppData& app);

// Quit: takes in the day titles typed into open options windows, then writes
// the file when a setting changed. False with the reason in virhe when the
// write failed (the caller tells the user and quits all the same).
bool tallennaPreffitLopetuksessa(AppData& app, QString& virhe);
