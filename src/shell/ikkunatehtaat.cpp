/*
 * Keeps a map from item name to opening function and, apart from it, a single slot for the text
 * document opener. Registering again replaces what stood there before. Opening answers false, and
 * calls nothing, when the function is missing or empty.
 */
#include "shell/ikkunatehtaat.h"

#include <QHash>

namespace
{
QHash<QString, std::function<void()>>& tehtaat()
{
    static QHash<QString, std::function<void()>> t;
    return t;
}

std::function<void(const QString&)>& tekstiAvaaja()
{
    static std::function<void(const QString&)> a;
    return a;
}
} // namespace

void rekisteroiIkkunatehdas(const QString& kohdeNimi, std::function<void()> avaa)
{
    tehtaat().insert(kohdeNimi, std::move(avaa));
}

bool onIkkunatehdas(const QString& kohdeNimi)
{
    auto it = tehtaat().constFind(kohdeNimi);
    return it != tehtaat().constEnd() && *it;
}

bool avaaIkkunatehtaalla(const QString& kohdeNimi)
{
    auto it = tehtaat().constFind(kohdeNimi);
    if (it == tehtaat().constEnd() || !*it)
        return false;
    auto avaa = *it; // a factory may register others while it runs
    avaa();
    return true;
}

void rekisteroiTekstiDokumentinAvaaja(std::function<void(const QString&)> avaa)
{
    tekstiAvaaja() = std::move(avaa);
}

bool avaaTekstiDokumentti(const QString& polku)
{
    if (!tekstiAvaaja())
        return false;
    // Called through a copy, so an opener that registers a replacement while running does not
    // destroy itself.
    auto avaa = tekstiAvaaja();
    avaa(polku);
    return true;
}
