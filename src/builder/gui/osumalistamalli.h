// The builder window's placement list as a model: one row per placement in
// eleven columns of numbers as text (ID, period, classes, teacher, course,
// room, in week, periods, previous, next, goodness). Every column sorts by
// the number its text begins with.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct osuma;

constexpr int listanSarakkeita = 11;

struct ListaRivi {
    std::array<QString, listanSarakkeita> solut;
    std::array<double, listanSarakkeita> arvot{}; // the number each cell begins with
    int32_t osumaID() const { return int32_t(arvot[0]); }
};

// The number a text begins with ("3|5" gives 3, "1.5" 1.5); 0 when none.
double alkuarvo(const QString& teksti);
// A row from the eleven cell texts of a placement.
ListaRivi teeListaRivi(const std::vector<std::string>& solut);

class OsumaListaMalli : public QAbstractTableModel
{
    Q_OBJECT
  public:
    explicit OsumaListaMalli(QObject* parent = nullptr);

    // Replaces every row at once (rows in the order given); the i-th row
    // stands for the i-th placement.
    void asetaRivit(std::vector<ListaRivi> rivit);
    // Rewrites the rows whose placement now reads otherwise and returns how
    // many there were; a sorted list is sorted again. -1 when the number of
    // placements changed: then only a whole new listing fits them.
    int paivitaMuuttuneet(const std::vector<osuma>& osut);
    void tyhjenna();
    // Rewrites the cells of one row; false when there is no such row.
    bool asetaRivi(int rivi, ListaRivi uusi);
    const ListaRivi& rivi(int rivi) const { return rivit_.at(size_t(rivi)); }
    // The first row whose ID is `id`, or -1.
    int riviTunnukselle(int32_t id) const;
    // The text of a column that needs the most room, found without measuring
    // every cell: the longest, of equal lengths the one with the most digits
    // (the widest of the characters the list shows). A row rewritten by
    // asetaRivi or paivitaMuuttuneet only ever widens it.
    const QString& levein(int sarake) const { return leveimmat_.at(size_t(sarake)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // By the cells' numbers; rows with equal numbers keep their order.
    void sort(int column, Qt::SortOrder order) override;

  private:
    void otaLeveimmat(const ListaRivi& r);

    std::vector<ListaRivi> rivit_;
    std::vector<int> paikat_;  // the row of each placement, in the placements' order
    int jarjestysSarake_ = -1; // the column last sorted by, -1 for the placements' order
    Qt::SortOrder jarjestys_ = Qt::AscendingOrder;
    std::array<QString, listanSarakkeita> leveimmat_;
    std::array<QString, listanSarakkeita> otsikot_;
};
