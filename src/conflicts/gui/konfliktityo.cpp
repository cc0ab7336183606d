#include "conflicts/gui/konfliktityo.h"

#include <QThreadPool>

#include <atomic>

KonfliktiValitys& KonfliktiValitys::instanssi()
{
    // Never deleted: workers still running at exit may signal through it
    // while the application waits for the thread pool.
    static KonfliktiValitys* valitys = new KonfliktiValitys;
    return *valitys;
}

quint64 KonfliktiValitys::aloita(std::function<KonfliktiTulos()> laske)
{
    static std::atomic<quint64> seuraava{0};
    const quint64 tyo = ++seuraava;
    QThreadPool::globalInstance()->start([this, tyo, laske = std::move(laske)] {
        auto tulos = std::make_shared<KonfliktiTulos>();
        try {
            *tulos = laske();
        } catch (...) {
            // Exceptions never leave a worker; the list is shown empty.
            *tulos = KonfliktiTulos{};
        }
        emit tulosValmis(tyo, tulos);
    });
    return tyo;
}
