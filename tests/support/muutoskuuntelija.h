// Records every change the project document announces while it lives, so a
// test can tell what went out, how often and in which order.
#pragma once

#include "shell/projektidokumentti.h"

#include <QObject>

#include <vector>

class Muutoskuuntelija
{
  public:
    Muutoskuuntelija()
    {
        yhteys_ = QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui,
                                   [this](const Muutos& m) { kuultu.push_back(m); });
    }
    ~Muutoskuuntelija() { QObject::disconnect(yhteys_); }
    Muutoskuuntelija(const Muutoskuuntelija&) = delete;
    Muutoskuuntelija& operator=(const Muutoskuuntelija&) = delete;

    std::vector<Muutos> kuultu;

  private:
    QMetaObject::Connection yhteys_;
};
