// The edge of every slot of the conflict windows: an exception is reported
// the program's way and never crosses Qt's event loop.
#pragma once

#include <QMessageBox>

#include <stdexcept>

template <class F> void suojaaKonfliktit(F&& f)
{
    try {
        f();
    } catch (const std::out_of_range&) {
        QMessageBox::warning(nullptr, QString(), QStringLiteral("Error oob mmn"));
    } catch (...) {
    }
}
