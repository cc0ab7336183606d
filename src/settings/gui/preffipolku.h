// Where the preferences file lives and the two moments it is touched: read
// once at start-up, written at quit when a setting changed during the run.
#pragma once

#include "model/appdata.h"

#include <QString>

#include <string>

// "<configuration folder>/TuntikaariPref"; the folder is made when missing.
// Empty when the system gives no configuration folder.
QString preffiTiedostonPolku();

// Start-up: the file's text, for sijoitaPreffiTiedot over the defaults. A
// missing or unreadable file gives an empty text; nothing is shown.
std::string luePreffitKaynnistyksessa();

// Quit: takes in the day titles typed into open options windows, then writes
// the file when a setting changed. False with the reason in virhe when the
// write failed (the caller tells the user and quits all the same).
bool tallennaPreffitLopetuksessa(const AppData& app, QString& virhe);
