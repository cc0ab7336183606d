/*
 * Serves the conflict rows to the list view through an order table, so a sort moves indices and
 * leaves the found rows where they are. asetaRivit sets that table to 0, 1, 2 and so on, sort
 * rearranges it, and data looks up each cell through it. The note on left-out conflicts is no
 * stored row: it exists one past the table's end while muita_ is above zero.
 */
#include "conflicts/gui/konfliktimalli.h"

#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <numeric>

KonfliktiMalli::KonfliktiMalli(QObject* parent)
    : QAbstractTableModel(parent), otsikot_{teksti(tk_kielet::konflikti_ikkuna_Otsi_Aika()),
                                            teksti(tk_kielet::konflikti_ikkuna_Otsi_Nimi()),
                                            teksti(tk_kielet::konflikti_ikkuna_Otsi_Tyyppi()),
                                            teksti(tk_kielet::konflikti_ikkuna_Otsi_Part1()),
                                            teksti(tk_kielet::konflikti_ikkuna_Otsi_Part2())}
{
}

void KonfliktiMalli::asetaRivit(KonfliktiRivit rivit, uint64_t muita)
{
    // The reset makes attached views drop their old indexes, selection included, so none points
    // into the replaced rows.
    beginResetModel();
    rivit_ = std::move(rivit);
    muita_ = muita;
    jarjestys_.resize(rivit_.size());
    std::iota(jarjestys_.begin(), jarjestys_.end(), uint32_t{0});
    endResetModel();
}

void KonfliktiMalli::sort(int sarake, Qt::SortOrder suunta)
{
    if (sarake < 0 || sarake >= otsikot_.size())
        return;
    // Persistent indexes are read after this signal, since a view may create some in answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A selected row stays selected where the sort takes it.
    const QModelIndexList vanhat = persistentIndexList();
    // The note row has no found row: it keeps its place at the end.
    constexpr uint32_t muistutus = UINT32_MAX;
    // Found rows survive the sort, while the shown rows of these indexes do not.
    std::vector<uint32_t> loydetyt;
    for (const QModelIndex& i : vanhat)
        loydetyt.push_back(size_t(i.row()) < jarjestys_.size() ? jarjestys_[size_t(i.row())]
                                                               : muistutus);
    // The column's texts of every row, for this sort only.
    std::vector<QString> avaimet(rivit_.size());
    for (size_t k = 0; k < rivit_.size(); ++k)
        avaimet[k] = teksti(rivit_.kentta(k, sarake));
    // Descending swaps the operands instead of reversing the result, so ties keep their order both
    // ways: from 0, 1, 2 with texts b, a, a, ascending gives 1, 2, 0 and descending 0, 1, 2.
    if (suunta == Qt::AscendingOrder)
        std::stable_sort(jarjestys_.begin(), jarjestys_.end(),
                         [&](uint32_t a, uint32_t b) { return avaimet[a] < avaimet[b]; });
    else
        std::stable_sort(jarjestys_.begin(), jarjestys_.end(),
                         [&](uint32_t a, uint32_t b) { return avaimet[b] < avaimet[a]; });
    // The inverse of jarjestys_: an order of 2, 0, 1 gives places 1, 2, 0.
    std::vector<int> paikka(jarjestys_.size());
    for (size_t r = 0; r < jarjestys_.size(); ++r)
        paikka[jarjestys_[r]] = int(r);
    QModelIndexList uudet;
    for (qsizetype k = 0; k < vanhat.size(); ++k) {
        const uint32_t l = loydetyt[size_t(k)];
        uudet << (l == muistutus ? vanhat[k] : index(paikka[l], vanhat[k].column()));
    }
    changePersistentIndexList(vanhat, uudet);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int KonfliktiMalli::muitaRivi() const
{
    return muita_ > 0 ? int(jarjestys_.size()) : -1;
}

int KonfliktiMalli::rowCount(const QModelIndex& vanhempi) const
{
    return vanhempi.isValid() ? 0 : int(jarjestys_.size()) + (muita_ > 0 ? 1 : 0);
}

int KonfliktiMalli::columnCount(const QModelIndex& vanhempi) const
{
    return vanhempi.isValid() ? 0 : int(otsikot_.size());
}

QVariant KonfliktiMalli::data(const QModelIndex& kohta, int rooli) const
{
    if (rooli != Qt::DisplayRole || !kohta.isValid())
        return {};
    // Tested before the bounds check, which would blank the note; without a note the -1 matches no
    // valid index.
    if (kohta.row() == muitaRivi())
        return kohta.column() == 0 ? teksti(muitaKonfliktejaTeksti(muita_)) : QVariant();
    if (size_t(kohta.row()) >= jarjestys_.size())
        return {};
    return teksti(rivit_.kentta(jarjestys_[size_t(kohta.row())], kohta.column()));
}

QVariant KonfliktiMalli::headerData(int sarake, Qt::Orientation suunta, int rooli) const
{
    if (suunta != Qt::Horizontal || rooli != Qt::DisplayRole || sarake < 0 ||
        sarake >= otsikot_.size())
        return {};
    return otsikot_[sarake];
}
