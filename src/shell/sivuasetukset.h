// The page setup kept in App().sivuasetukset as a text of our own:
//   "tkpage1;w=210;h=297;o=0;m=20,20,20,20"   (millimetres; o 1 = landscape)
// Printing reads it back with lueSivuasetukset; an unreadable or empty text
// counts as no setup (the printer's default page).
#pragma once

#include <QPageLayout>

class QPrinter;
class QWidget;

#include <QString>
#include <functional>

#include <optional>

QString sivuasetusTeksti(const QPageLayout& asettelu);
std::optional<QPageLayout> lueSivuasetukset(const QString& teksti);

// The page setup dialog on tulostin, whatever it prints to (with no printer
// installed Qt's printer writes PDF); a confirmed setup goes to the printer
// and is stored in App().sivuasetukset, which marks the preferences changed.
// False when cancelled. The hook lets tests answer instead of the dialog
// (null: cancelled).
bool kysySivuasetukset(QPrinter& tulostin, QWidget* isanta);

// File > Page Setup: the same dialog, starting from App().sivuasetukset.
void pagesetuppi();
void asetaSivuasetusKoukku(
    std::function<std::optional<QPageLayout>(const QPageLayout& alku)> koukku);
