// The columns of a list view as the user sees them once the window has laid
// itself out.
#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QWidget>

#include <gtest/gtest.h>

// Lays out and draws ikkuna, expects every column of the view at least as
// wide as its heading and its widest row, and gives the columns' total width.
inline int sarakkeetMahtuvat(QWidget* ikkuna, const QAbstractItemView* nakyma,
                             const QHeaderView* otsake)
{
    QCoreApplication::processEvents(); // the view lays itself out later
    ikkuna->grab();
    int leveys = 0;
    for (int s = 0; s < otsake->count(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_GE(otsake->sectionSize(s), otsake->sectionSizeHint(s));
        EXPECT_GE(otsake->sectionSize(s), nakyma->sizeHintForColumn(s));
        leveys += otsake->sectionSize(s);
    }
    return leveys;
}
