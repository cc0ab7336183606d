// The order in which the documents of one hand-over open. The shell lists
// `koulu.lj*` timetable first, and a file manager may too; a timetable is
// read against the project open at that moment, so each project comes
// before the timetables that go with it.
#pragma once

#include "app/sovellus.h"

#include <QString>
#include <QStringList>

// A file the import window takes (.txt, .text, .htm, .html).
bool onTekstiDokumentti(const QString& polku);
// The kind as an open routes the file: a text file and one of an unknown
// kind are tuntematon; .ljpr and .ljlj by their extension; any other by its
// first line.
DokumentinLaji luovutettavanLaji(const QString& polku);
// Each project followed by the timetables of the same folder and name
// (koulu.ljpr, koulu.ljlj), then the timetables that match no project of
// the hand-over, then the rest: each group in the order given.
QStringList jarjestaLuovutus(const QStringList& polut);
