// The unavailable-times grid of a week without Wednesday: every column is
// its weekday, a mark lands on the period at that weekday and start, and a
// weekday without periods takes no mark.
#include "model/appdata_omistaja.h"
#include "syottokiinnike.h"
#include "tests/support/tallennustarkistus.h"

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
