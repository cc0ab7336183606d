// The rows of the conflict list as a table model: the list view asks only
// for the rows it shows, so their texts are made then and not for every
// conflict found.
#pragma once

#include "conflicts/konfliktitekstit.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <vector>

class KonfliktiMalli : public QAbstractTableModel
{
    Q_OBJECT
  public:
    explicit KonfliktiMalli(QObject* parent = nullptr);

    // New rows, in the order found; with muita > 0 a last row says how many
    // conflicts the list leaves out. That row stays last in every sort.
    void asetaRivit(KonfliktiRivit rivit, uint64_t muita = 0);
    // The row of the note on conflicts left out, -1 when there is none.
    int muitaRivi() const;
    // Orders the rows by the texts of a column, keeping the present order
    // among equal texts, as a sorted tree widget does.
    void sort(int sarake, Qt::SortOrder suunta = Qt::AscendingOrder) override;

    int rowCount(const QModelIndex& vanhempi = QModelIndex()) const override;
    int columnCount(const QModelIndex& vanhempi = QModelIndex()) const override;
    QVariant data(const QModelIndex& kohta, int rooli = Qt::DisplayRole) const override;
    QVariant headerData(int sarake, Qt::Orientation suunta,
                        int rooli = Qt::DisplayRole) const override;

  private:
    KonfliktiRivit rivit_;
    std::vector<uint32_t> jarjestys_; // found row of each shown row
    uint64_t muita_ = 0;
    QStringList otsikot_;
};
