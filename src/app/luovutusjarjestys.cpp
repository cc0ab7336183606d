/*
 * Sorts the files of one hand-over into opening order. Each path first gets a kind, by its
 * extension or else by its content. The ordering then goes over the indices in passes and marks
 * those taken, so no entry comes out twice, while a path given twice keeps both its places.
 */
#include "app/luovutusjarjestys.h"

#include <QFileInfo>

#include <vector>

namespace
{

// Folder and name without the extension: what pairs a timetable with its project.
QString parinAvain(const QString& polku)
{
    const QFileInfo f(polku);
    // Only the last suffix goes: /a/koulu.v2.ljpr gives /a/koulu.v2. Keys are compared as text, so
    // case counts and links are not resolved.
    return f.path() + QLatin1Char('/') + f.completeBaseName();
}

} // namespace

bool onTekstiDokumentti(const QString& polku)
{
    const QString paate = QFileInfo(polku).suffix().toLower();
    return paate == QLatin1String("txt") || paate == QLatin1String("text") ||
           paate == QLatin1String("htm") || paate == QLatin1String("html");
}

DokumentinLaji luovutettavanLaji(const QString& polku)
{
    if (onTekstiDokumentti(polku))
        return DokumentinLaji::tuntematon;
    const QString paate = QFileInfo(polku).suffix().toLower();
    if (paate == QLatin1String("ljpr"))
        return DokumentinLaji::projekti;
    if (paate == QLatin1String("ljlj"))
        return DokumentinLaji::lukkari;
    // Reached only without a known extension, since this call has to read the file.
    return tunnistaDokumentti(polku);
}

QStringList jarjestaLuovutus(const QStringList& polut)
{
    std::vector<DokumentinLaji> lajit;
    lajit.reserve(static_cast<size_t>(polut.size()));
    for (const QString& p : polut)
        lajit.push_back(luovutettavanLaji(p));
    std::vector<bool> otettu(lajit.size(), false);
    QStringList jarjestys;
    auto ota = [&](size_t i) {
        otettu[i] = true;
        jarjestys << polut[static_cast<qsizetype>(i)];
    };
    for (size_t i = 0; i < lajit.size(); ++i) {
        if (lajit[i] != DokumentinLaji::projekti)
            continue;
        ota(i);
        const QString avain = parinAvain(polut[static_cast<qsizetype>(i)]);
        // Searches the whole list, as a timetable may stand before its project: b.ljlj, a.ljlj,
        // a.ljpr becomes a.ljpr, a.ljlj, b.ljlj.
        for (size_t j = 0; j < lajit.size(); ++j)
            if (!otettu[j] && lajit[j] == DokumentinLaji::lukkari &&
                parinAvain(polut[static_cast<qsizetype>(j)]) == avain)
                ota(j);
    }
    for (const DokumentinLaji laji : {DokumentinLaji::lukkari, DokumentinLaji::tuntematon})
        for (size_t i = 0; i < lajit.size(); ++i)
            if (!otettu[i] && lajit[i] == laji)
                ota(i);
    return jarjestys;
}
