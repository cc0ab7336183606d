// The unavailable-times grid of a week without Wednesday: every column is
// its weekday, a mark lands on the period at that weekday and start, and a
// weekday without periods takes no mark.
#include "model/appdata_omistaja.h"
#include "syottokiinnike.h"
#include "tests/support/tallennustarkistus.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

using ResourceEditorWeek = SyottoTesti;

TEST_F(ResourceEditorWeek, AMarkLandsOnThePeriodAtItsWeekdayAndStart)
{
    AppData& app = muokattavaApp();
    app.g_paivalista_taysi = testiviikko::paivatSuomeksi;
    app.tuntiajat.clear();
    testiviikko::lisaaNimilla(
        app, {"Ma 8:00—8:45", "Ma 9:00—9:45", "Ti 9:00—9:45", "To 8:00—8:45", "To 9:00—9:45"});
    app.opet[1].varatutAjat = {3};
    app.osut.clear();
    syottoIkkuna* w = avaa();
    QTableWidget* t = w->aikaTaulukko();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), "Ke");
    EXPECT_EQ(t->horizontalHeaderItem(4)->text(), "To");

    valitse(w, lajiOpettaja, 1); // Bo: Tuesday 9:00, the second row
    EXPECT_EQ(t->item(1, 2)->text(), "X");
    EXPECT_EQ(t->item(0, 2)->text(), "");

    valitse(w, lajiOpettaja, 2); // Cy
    napsautaSolu(w, 0, 4);       // Thursday 8:00
    napsautaSolu(w, 0, 3);       // Wednesday: no period
    napsautaSolu(w, 0, 2);       // Tuesday 8:00: no period
    EXPECT_EQ(t->item(0, 3)->text(), "");
    valitse(w, lajiOpettaja, 0);
    EXPECT_EQ(app.opet[2].varatutAjat, (std::vector<int32_t>{4}));
    EXPECT_EQ(app.opet[1].varatutAjat, (std::vector<int32_t>{3}));

    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(app, kansio.path().toStdString()),
              std::vector<std::string>{});
}

// The cells of no period, the whole of the missing Wednesday among them,
// are painted grey; a cell of a period keeps the grid's white.
TEST_F(ResourceEditorWeek, AWeekdayWithoutPeriodsIsGrey)
{
    AppData& app = muokattavaApp();
    app.g_paivalista_taysi = testiviikko::paivatSuomeksi;
    app.tuntiajat.clear();
    testiviikko::lisaaNimilla(
        app, {"Ma 8:00—8:45", "Ma 9:00—9:45", "Ti 9:00—9:45", "To 8:00—8:45", "To 9:00—9:45"});
    app.osut.clear();
    app.opet[1].varatutAjat.clear(); // no mark drawn over a cell
    syottoIkkuna* w = avaa();
    w->show();
    valitse(w, lajiOpettaja, 1);
    QTableWidget* t = w->aikaTaulukko();
    ASSERT_EQ(t->rowCount(), 2);
    const QImage kuva = t->viewport()->grab().toImage();
    const auto vari = [&](int rivi, int sarake) {
        return kuva.pixelColor(t->visualItemRect(t->item(rivi, sarake)).center());
    };
    const QColor valkoinen = vari(0, 1); // Monday 8:00
    for (const auto& [rivi, sarake] : {std::pair{0, 3}, {1, 3}, {0, 2}}) {
        const QColor c = vari(rivi, sarake);
        EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue() &&
                    c.lightness() < valkoinen.lightness() - 30)
            << rivi << "," << sarake << ": " << c.name().toStdString();
    }
    for (const auto& [rivi, sarake] : {std::pair{1, 1}, {1, 2}, {0, 4}})
        EXPECT_EQ(vari(rivi, sarake), valkoinen) << rivi << "," << sarake;
}
