// What an activation of the builder window does to its list: nothing when
// nothing changed, the changed rows alone when some did, a new listing when
// placements came or went.
#include "lukkarinluonti_kiinnike.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace
{

void lisaaOsuma(int32_t terveys)
{
    AppData& app = muokattavaApp();
    osuma o;
    o.osumaID = int32_t(app.osut.size());
    o.aikatauluID = app.tuntiajat.at(app.osut.size() % app.tuntiajat.size()).idnro;
    o.aineenID = app.aineet.front().idnro;
    o.opettajanID = app.opet.front().idnro;
    o.ryhmanID = {app.ryh.front().idnro};
    o.terveys = terveys;
    app.osut.push_back(o);
}

} // namespace

TEST_F(BuilderWindow, AnActivationRewritesOnlyTheRowsWhosePlacementChanged)
{
    for (int i = 0; i < 40; ++i)
        lisaaOsuma(1000 + 37 * ((i * 7) % 40));
    QWidget muu;
    muu.show();
    QApplication::processEvents(); // the window system's own activations come first
    auto aktivoi = [&] {
        QApplication::setActiveWindow(&muu);
        QApplication::setActiveWindow(ikkuna);
        QApplication::processEvents();
        ASSERT_TRUE(ikkuna->isActiveWindow());
    };
    QTest::mouseClick(ikkuna->kokokolmio(), Qt::LeftButton);
    aktivoi();
    OsumaListaMalli* malli = ikkuna->listaMalli();
    ASSERT_EQ(malli->rowCount(), 40);
    tarkistaNakyma();

    QSignalSpy nollaukset(malli, &QAbstractItemModel::modelReset);
    QSignalSpy muutokset(malli, &QAbstractItemModel::dataChanged);
    aktivoi();
    aktivoi();
    EXPECT_EQ(nollaukset.count(), 0);
    EXPECT_EQ(muutokset.count(), 0);

    // Sorted by goodness with a row selected, one placement changes: only its
    // row is rewritten, the list stays sorted and the selection stays put.
    QHeaderView* otsake = ikkuna->ListBox1()->horizontalHeader();
    QTest::mouseClick(otsake->viewport(), Qt::LeftButton, {},
                      QPoint(otsake->sectionViewportPosition(10) + 5, otsake->height() / 2));
    ASSERT_TRUE(otsake->isSortIndicatorShown());
    ikkuna->ListBox1()->selectRow(3);
    const int32_t valittu = malli->rivi(3).osumaID();
    muokattavaApp().osut[7].terveys = 99999;
    aktivoi();
    EXPECT_EQ(nollaukset.count(), 0);
    ASSERT_EQ(muutokset.count(), 1);
    const auto ala = muutokset[0][0].value<QModelIndex>(),
               yla = muutokset[0][1].value<QModelIndex>();
    EXPECT_EQ(ala.row(), yla.row());
    EXPECT_EQ(malli->rivi(39).osumaID(), 7);
    for (int r = 1; r < malli->rowCount(); ++r)
        EXPECT_LE(malli->rivi(r - 1).arvot[10], malli->rivi(r).arvot[10]) << "row " << r;
    const QModelIndexList valitut = ikkuna->ListBox1()->selectionModel()->selectedRows();
    ASSERT_EQ(valitut.size(), 1);
    EXPECT_EQ(malli->rivi(valitut.front().row()).osumaID(), valittu);
    tarkistaNakyma();

    // A placement more: the list is made anew.
    lisaaOsuma(5);
    aktivoi();
    EXPECT_EQ(nollaukset.count(), 1);
    tarkistaNakyma();
}
