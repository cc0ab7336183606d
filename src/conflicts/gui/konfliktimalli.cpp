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

void KonfliktiMalli::asetaRivit(KonfliktiRivit rivit)
{
    beginResetModel();
    rivit_ = std::move(rivit);
    jarjestys_.resize(rivit_.size());
    std::iota(jarjestys_.begin(), jarjestys_.end(), uint32_t{0});
    endResetModel();
}

void KonfliktiMalli::sort(int sarake, Qt::SortOrder suunta)
{
    if (sarake < 0 || sarake >= otsikot_.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A selected row stays selected where the sort takes it.
    const QModelIndexList vanhat = persistentIndexList();
    std::vector<uint32_t> loydetyt;
    for (const QModelIndex& i : vanhat)
        loydetyt.push_back(jarjestys_[size_t(i.row())]);
    // The column's texts of every row, for this sort only.
    std::vector<QString> avaimet(rivit_.size());
    for (size_t k = 0; k < rivit_.size(); ++k)
        avaimet[k] = teksti(rivit_.kentta(k, sarake));
    if (suunta == Qt::AscendingOrder)
        std::stable_sort(jarjestys_.begin(), jarjestys_.end(),
                         [&](uint32_t a, uint32_t b) { return avaimet[a] < avaimet[b]; });
    else
        std::stable_sort(jarjestys_.begin(), jarjestys_.end(),
                         [&](uint32_t a, uint32_t b) { return avaimet[b] < avaimet[a]; });
    std::vector<int> paikka(jarjestys_.size());
    for (size_t r = 0; r < jarjestys_.size(); ++r)
        paikka[jarjestys_[r]] = int(r);
    QModelIndexList uudet;
    for (qsizetype k = 0; k < vanhat.size(); ++k)
        uudet << index(paikka[loydetyt[size_t(k)]], vanhat[k].column());
    changePersistentIndexList(vanhat, uudet);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int KonfliktiMalli::rowCount(const QModelIndex& vanhempi) const
{
    return vanhempi.isValid() ? 0 : int(jarjestys_.size());
}

int KonfliktiMalli::columnCount(const QModelIndex& vanhempi) const
{
    return vanhempi.isValid() ? 0 : int(otsikot_.size());
}

QVariant KonfliktiMalli::data(const QModelIndex& kohta, int rooli) const
{
    if (rooli != Qt::DisplayRole || !kohta.isValid() || size_t(kohta.row()) >= jarjestys_.size())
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
