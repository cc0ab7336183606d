// Runs conflict analyses on the thread pool and hands each result back to the
// main thread through a queued signal. The relay lives for the whole run, so
// a worker never signals through an object that a closed window took along.
#pragma once

#include "conflicts/konfliktipaivitys.h"

#include <QObject>

#include <functional>
#include <memory>

class KonfliktiValitys : public QObject
{
    Q_OBJECT
  public:
    static KonfliktiValitys& instanssi();

    // Starts laske on a worker and returns the number of the job; its result
    // arrives through tulosValmis on the main thread. A failure inside laske
    // still delivers a result (with no rows), so no window waits forever.
    quint64 aloita(std::function<KonfliktiTulos()> laske);

  signals:
    void tulosValmis(quint64 tyo, std::shared_ptr<const KonfliktiTulos> tulos);

  private:
    KonfliktiValitys() = default;
};
