// The page setup kept in App().sivuasetukset as a text of our own:
//   "tkpage1;w=210;h=297;o=0;m=20,20,20,20"   (millimetres; o 1 = landscape)
// Printing reads it back with lueSivuasetukset; an unreadable or empty text
// counts as no setup (the printer's default page).
#pragma once

#include <QPageLayout>

#include <QString>
#include <functional>

#include <optional>

QString sivuasetusTeksti(const QPageLayout& asettelu);
std::optional<QPageLayout> lueSivuasetukset(const QString& teksti);

// File > Page Setup: the page setup dialog starting from App().sivuasetukset;
// a confirmed dialog stores the new setup and marks the preferences changed.
// The hook lets tests answer instead of the dialog (null: cancelled).
void pagesetuppi();
void asetaSivuasetusKoukku(
    std::function<std::optional<QPageLayout>(const QPageLayout& alku)> koukku);
