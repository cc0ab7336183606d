/*
 * Keeps the rows in the order shown and, beside them, paikat_, which leads from a placement's
 * index to its row, so that a sorted list can still be refreshed from the placements in their own
 * order. asetaRivit starts the two in step, sort rearranges both together, and paivitaMuuttuneet
 * goes through paikat_ to rewrite just the rows that differ. Each cell is held twice, as the text
 * to show and as the number to sort by. The widest text of each column is gathered as rows come
 * in.
 */
#include "builder/gui/osumalistamalli.h"

#include "builder/laadinta.h"
#include "model/records.h"
#include "texts/tk_kielet.h"

#include <algorithm>

double alkuarvo(const QString& teksti)
{
    int i = 0;
    const int n = int(teksti.size());
    while (i < n && (teksti[i] == QLatin1Char(' ') || teksti[i] == QLatin1Char('\t')))
        ++i;
    bool miinus = false;
    if (i < n && (teksti[i] == QLatin1Char('-') || teksti[i] == QLatin1Char('+')))
        miinus = teksti[i++] == QLatin1Char('-');
    double arvo = 0;
    while (i < n && teksti[i] >= QLatin1Char('0') && teksti[i] <= QLatin1Char('9'))
        arvo = arvo * 10 + (teksti[i++].unicode() - '0');
    if (i < n && teksti[i] == QLatin1Char('.')) {
        double paikka = 0.1;
        for (++i; i < n && teksti[i] >= QLatin1Char('0') && teksti[i] <= QLatin1Char('9'); ++i) {
            arvo += (teksti[i].unicode() - '0') * paikka;
            paikka /= 10;
        }
    }
    return miinus ? -arvo : arvo;
}

ListaRivi teeListaRivi(const std::vector<std::string>& solut)
{
    ListaRivi r;
    // Cells without a text stay empty with the number 0, and texts past the last column are
    // dropped.
    for (size_t s = 0; s < r.solut.size() && s < solut.size(); ++s) {
        r.solut[s] = QString::fromStdString(solut[s]);
        r.arvot[s] = alkuarvo(r.solut[s]);
    }
    return r;
}

OsumaListaMalli::OsumaListaMalli(QObject* parent) : QAbstractTableModel(parent)
{
    // The same order as the cells of a row; the texts are read once, when the model is made.
    otsikot_ = {QStringLiteral("ID"),
                QString::fromStdString(tk_kielet::taulukkoOtsiAika()),
                QString::fromStdString(tk_kielet::taulukkoOtsiRyhma()),
                QString::fromStdString(tk_kielet::taulukkoOtsiOpe()),
                QString::fromStdString(tk_kielet::taulukkoOtsiAine()),
                QString::fromStdString(tk_kielet::taulukkoOtsiPaikka()),
                QString::fromStdString(tk_kielet::taulukkoOtsiViikossa()),
                QString::fromStdString(tk_kielet::taulukkoOtsiTunteja()),
                QString::fromStdString(tk_kielet::taulukkoOtsiEdellinen()),
                QString::fromStdString(tk_kielet::taulukkoOtsiSeuraava()),
                QString::fromStdString(tk_kielet::taulukkoOtsiTerveys())};
}

void OsumaListaMalli::asetaRivit(std::vector<ListaRivi> rivit)
{
    beginResetModel();
    rivit_ = std::move(rivit);
    paikat_.resize(rivit_.size());
    // Rows arrive in the placements' order, so placement i starts at row i.
    for (size_t i = 0; i < paikat_.size(); ++i)
        paikat_[i] = int(i);
    jarjestysSarake_ = -1;
    // Only here can a column's widest text become shorter again; the other writers of rows just
    // add to it.
    leveimmat_ = {};
    for (const ListaRivi& r : rivit_)
        otaLeveimmat(r);
    endResetModel();
}

void OsumaListaMalli::otaLeveimmat(const ListaRivi& r)
{
    auto numeroita = [](const QString& t) {
        return std::count_if(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    };
    for (size_t s = 0; s < r.solut.size(); ++s) {
        const QString& uusi = r.solut[s];
        QString& vanha = leveimmat_[s];
        // Of "1|1" and "111", equally long, the second wins with three digits against two; with
        // equal digits too, the earlier text stays.
        if (uusi.size() > vanha.size() ||
            (uusi.size() == vanha.size() && numeroita(uusi) > numeroita(vanha)))
            vanha = uusi;
    }
}

void OsumaListaMalli::tyhjenna()
{
    asetaRivit({});
}

bool OsumaListaMalli::asetaRivi(int rivi, ListaRivi uusi)
{
    if (rivi < 0 || size_t(rivi) >= rivit_.size())
        return false;
    // Measured before the move below, which leaves uusi without its texts.
    otaLeveimmat(uusi);
    rivit_[size_t(rivi)] = std::move(uusi);
    // The row is not sorted again even if its number no longer fits the order, so the caller's row
    // number still holds.
    emit dataChanged(index(rivi, 0), index(rivi, listanSarakkeita - 1));
    return true;
}

int OsumaListaMalli::paivitaMuuttuneet(const std::vector<osuma>& osut)
{
    // An equal count is taken to mean the same placements by index; one replaced by another then
    // shows up as changed cells.
    if (osut.size() != rivit_.size())
        return -1;
    // A row's cells are compared with the placement's texts as they read
    // now, which makes no QString; a row made anew makes eleven.
    int muuttuneita = 0, ylin = int(rivit_.size()), alin = -1;
    for (size_t i = 0; i < osut.size(); ++i) {
        const std::vector<std::string> solut = listausRivi(osut[i]);
        const int r = paikat_[i];
        const ListaRivi& vanha = rivit_[size_t(r)];
        bool sama = true;
        // The comparison stops at the first cell that differs. It relies on listausRivi giving a
        // text for every column, and on ASCII texts, where Latin-1 and UTF-8 agree.
        for (size_t s = 0; s < vanha.solut.size() && sama; ++s)
            sama = vanha.solut[s] == QLatin1StringView(solut[s].data(), qsizetype(solut[s].size()));
        if (sama)
            continue;
        ListaRivi uusi = teeListaRivi(solut);
        otaLeveimmat(uusi);
        rivit_[size_t(r)] = std::move(uusi);
        ++muuttuneita;
        // One signal serves all the changes: rows 3 and 7 give the span 3 to 7, with the unchanged
        // rows between them.
        ylin = std::min(ylin, r);
        alin = std::max(alin, r);
    }
    if (muuttuneita == 0)
        return 0;
    emit dataChanged(index(ylin, 0), index(alin, listanSarakkeita - 1));
    // Sorting waits until the loop is over because it rewrites paikat_, and until the signal is
    // out because ylin and alin are row numbers from before it.
    if (jarjestysSarake_ >= 0)
        sort(jarjestysSarake_, jarjestys_);
    return muuttuneita;
}

int OsumaListaMalli::riviTunnukselle(int32_t id) const
{
    for (size_t r = 0; r < rivit_.size(); ++r)
        if (rivit_[r].osumaID() == id)
            return int(r);
    return -1;
}

int OsumaListaMalli::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(rivit_.size());
}

int OsumaListaMalli::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : listanSarakkeita;
}

QVariant OsumaListaMalli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= rivit_.size() || index.column() < 0 ||
        index.column() >= listanSarakkeita)
        return {};
    if (role == Qt::DisplayRole)
        return rivit_[size_t(index.row())].solut[size_t(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant OsumaListaMalli::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= listanSarakkeita)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return otsikot_[size_t(section)];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

void OsumaListaMalli::sort(int column, Qt::SortOrder order)
{
    // A column of -1, Qt's way of saying unsorted, changes nothing; the placements' order returns
    // only with asetaRivit.
    if (column < 0 || column >= listanSarakkeita)
        return;
    const size_t s = size_t(column);
    jarjestysSarake_ = column;
    jarjestys_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal above, since a view may make persistent indexes in answer to it.
    const QModelIndexList vanhat = persistentIndexList();
    // Persistent indexes (the selection) follow their row by its position.
    std::vector<size_t> jarjestys(rivit_.size());
    // Positions are sorted rather than rows, because the old position of each row is needed below.
    for (size_t i = 0; i < jarjestys.size(); ++i)
        jarjestys[i] = i;
    // Descending order swaps the operands instead of negating the result, so equal numbers never
    // count as less and keep their order.
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [&](size_t a, size_t b) {
        return order == Qt::AscendingOrder ? rivit_[a].arvot[s] < rivit_[b].arvot[s]
                                           : rivit_[b].arvot[s] < rivit_[a].arvot[s];
    });
    std::vector<ListaRivi> uudet;
    uudet.reserve(rivit_.size());
    std::vector<int> uusiPaikka(rivit_.size());
    for (size_t i = 0; i < jarjestys.size(); ++i) {
        // The inverse of jarjestys: with {2, 0, 1} old row 2 goes to 0, row 0 to 1 and row 1 to 2.
        uusiPaikka[jarjestys[i]] = int(i);
        uudet.push_back(std::move(rivit_[jarjestys[i]]));
    }
    rivit_ = std::move(uudet);
    // Without this step the next refresh would write placements into the wrong rows.
    for (int& p : paikat_)
        p = uusiPaikka[size_t(p)];
    QModelIndexList uudetIndeksit;
    uudetIndeksit.reserve(vanhat.size());
    for (const QModelIndex& v : vanhat)
        uudetIndeksit.push_back(index(uusiPaikka[size_t(v.row())], v.column()));
    // Old and new indexes pair up by position, so both lists must have the same length and order.
    changePersistentIndexList(vanhat, uudetIndeksit);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
