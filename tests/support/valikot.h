// A pop-up menu used as a hand uses it: a press opens its list for real,
// a click or the arrow keys choose a row of it.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace valikot
{

inline QStringList valikonRivit(const QComboBox* valikko)
{
    QStringList rivit;
    for (int i = 0; i < valikko->count(); ++i)
        rivit << valikko->itemText(i);
    return rivit;
}

// A press on the closed menu opens its list.
inline void avaaValikko(QComboBox* valikko)
{
    const QPoint p = valikko->rect().center();
    QMouseEvent alas(QEvent::MouseButtonPress, QPointF(p), valikko->mapToGlobal(QPointF(p)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(valikko, &alas);
    QApplication::processEvents();
}

// A click on a row of the open list; the pointer moves onto it first, as a
// hand does, so the click is not taken for the opening press.
inline void napsautaRivia(QComboBox* valikko, int rivi)
{
    QAbstractItemView* lista = valikko->view();
    ASSERT_TRUE(lista->isVisible());
    QWidget* pinta = lista->viewport();
    const QPoint p = lista->visualRect(valikko->model()->index(rivi, 0)).center();
    auto hiiri = [&](QEvent::Type tyyppi, Qt::MouseButton nappi, Qt::MouseButtons napit) {
        QMouseEvent e(tyyppi, QPointF(p), pinta->mapToGlobal(QPointF(p)), nappi, napit,
                      Qt::NoModifier);
        QApplication::sendEvent(pinta, &e);
    };
    hiiri(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    hiiri(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    hiiri(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

// The row by its text.
inline void napsautaRivia(QComboBox* valikko, const QString& rivi)
{
    const int i = valikko->findText(rivi);
    ASSERT_GE(i, 0) << rivi.toStdString();
    napsautaRivia(valikko, i);
}

// The open list walked with the arrow keys from its first row, Return on
// row `rivi`.
inline void valitseNappaimin(QComboBox* valikko, int rivi)
{
    QAbstractItemView* lista = valikko->view();
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < rivi; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace valikot
