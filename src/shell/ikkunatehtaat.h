// Menu items that open a window of another area reach it through this
// registry, so the shell needs no include of that area's window. An area
// registers its factory once at start-up (ikkunarekisteri.cpp calls every
// area's registration function), keyed by the menu item name:
//
//   rekisteroiIkkunatehdas("ExtraLukuj", [] { (new lukkarinaytto)->show(); });
//
// Item names used by the shell and the button palette: "ExtraAineSyotto",
// "ExtraLuonti", "ExtraLukuj", "ExtraSyotto", "ExtraOptiot", "ToolsAikaGene",
// "ToolsTuonti", "ToolsVienti", "konfliktitauki" and "ToolsOptionTools" (the
// palette's Optimizing Tools button). A text document handed over by the
// desktop goes to the import window through rekisteroiTekstiDokumentinAvaaja.
// An item with no factory stays disabled in the menus and on the palette.
#pragma once

#include <QString>

#include <functional>

void rekisteroiIkkunatehdas(const QString& kohdeNimi, std::function<void()> avaa);
bool onIkkunatehdas(const QString& kohdeNimi);
// Runs the factory; false when there is none.
bool avaaIkkunatehtaalla(const QString& kohdeNimi);

// The import window's way to take a text document from the desktop: it
// reuses its open window (or opens one), shows the import page and reads the
// file. Registered by the import area.
void rekisteroiTekstiDokumentinAvaaja(std::function<void(const QString& polku)> avaa);
bool avaaTekstiDokumentti(const QString& polku);
