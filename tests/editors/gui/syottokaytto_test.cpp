// The resource editor driven as a planner would, with a second editor open
// on the same page, and the project file written afterwards.
#include "model/appdata_omistaja.h"
#include "syottokiinnike.h"

#include "model/tiedostot.h"

#include <QTemporaryDir>

// Keeps the base's two-day week but empties the records, so whatever the test finds in the lists
// was typed through one of the windows.
class SyottoKaytto : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        // The base replaces the whole AppData and fills in sample records, so the clearing must
        // come after it. The periods in tuntiajat stay, because the grid is built on them.
        SyottoTesti::SetUp();
        muokattavaApp().opet.clear();
        muokattavaApp().ryh.clear();
        muokattavaApp().tilat.clear();
        muokattavaApp().aineet.clear();
        muokattavaApp().osut.clear();
    }
    static void lisaa(syottoIkkuna* w, const QString& nimi, const QString& apunimi,
                      const QString& koko)
    {
        // The record goes to the page w shows now, so a caller switches page with valitseLaji
        // first.
        const int k = w->sivu();
        w->BevBut(2)->click(); // empty fields: the new resource is no copy of another
        kirjoita(w->nimiketta(k), nimi);
        kirjoita(w->apunimi(k), apunimi);
        kirjoita(w->maarakentta(k), koko);
        w->BevBut(0)->click();
    }
    // What a window shows of every record of a kind: chosen one by one.
    struct Naytetty {
        QString nimi, apunimi, koko;
        // merkit numbers cells down each column. With both days holding all three periods, these
        // numbers equal the period ids 1 to 6, so they can be compared with varatutAjat directly.
        std::vector<int32_t> merkit;
    };
    std::vector<Naytetty> naytetyt(syottoIkkuna* w, int laji)
    {
        valitseLaji(w, laji);
        std::vector<Naytetty> n;
        for (int r = 0; r < w->kirjatut(laji)->topLevelItemCount(); ++r) {
            valitse(w, laji, r);
            n.push_back({w->nimiketta(laji)->text(), w->apunimi(laji)->text(),
                         w->maarakentta(laji)->text(), merkit(w)});
        }
        return n;
    }
    static void vertaa(const std::vector<Naytetty>& n, const std::vector<resurssi>& tiedosto)
    {
        // Keeps the loop from indexing past the shorter list. A fatal assertion leaves only this
        // function, so the test itself runs on.
        ASSERT_EQ(n.size(), tiedosto.size());
        for (size_t i = 0; i < n.size(); ++i) {
            EXPECT_EQ(n[i].nimi.toStdString(), tiedosto[i].nimi) << i;
            EXPECT_EQ(n[i].apunimi.toStdString(), tiedosto[i].apunimi) << i;
            // toInt gives 0 for an empty field, and also for text with letters after the digits. A
            // stored 22 therefore matches only if the field shows the bare number, not "22
            // pupils".
            EXPECT_EQ(n[i].koko.toInt(), tiedosto[i].maaraResurssi) << i;
            EXPECT_EQ(n[i].merkit, tiedosto[i].varatutAjat) << i;
        }
    }
};

using ResourceEditorUse = SyottoKaytto;

TEST_F(ResourceEditorUse, TwoEditorsOnOnePageWriteEveryChangeToItsOwnRecord)
{
    syottoIkkuna* a = avaa();
    syottoIkkuna* b = avaa();

    lisaa(a, "Ann", "Ann Ash", "");
    lisaa(a, "Bo", "Bo Berg", "");
    lisaa(a, "Cy", "", "");
    valitseLaji(a, lajiRyhma);
    lisaa(a, "7A", "Class 7A", "20");
    lisaa(a, "7B", "", "22 pupils");
    valitseLaji(a, lajiTila);
    lisaa(a, "Lab", "Science lab", "30");
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Ann", "Bo", "Cy"}));

    valitseLaji(a, lajiOpettaja);
    valitse(a, 0, 1); // Bo: unavailable first thing Monday and last on Tuesday
    // Row 0 of column 1 is period 1. Row 2 of column 2 is (2 - 1) * 3 + 2 + 1 = 6.
    napsautaSolu(a, 0, 1);
    napsautaSolu(a, 2, 2);
    valitse(a, 0, 2); // Cy: Monday's second period
    napsautaSolu(a, 1, 1);
    valitse(a, 0, 0);

    valitse(b, 0, 2);      // B shows Cy, listed third
    a->BevBut(1)->click(); // A deletes Ann: Cy is now second
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Bo", "Cy"}));
    // B chose Cy at row 2, which no longer exists. The edit has to follow the record, not the row
    // remembered from the click.
    kirjoita(b->apunimi(0), "Cy Cole");
    napsautaSolu(b, 2, 1);
    valitse(b, 0, 0);
    kirjoita(b->maarakentta(0), "3");
    a->BevBut(2)->click();
    // click() on a button moves no focus, so until this call B's window is still the active one,
    // with the size 3 just typed.
    fokus(a->kirjatut(0)); // B's last edit leaves with its window

    EXPECT_EQ(nimet(muokattavaApp().opet), (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(muokattavaApp().opet[0].apunimi, "Bo Berg");
    EXPECT_EQ(muokattavaApp().opet[0].maaraResurssi, 3);
    EXPECT_EQ(muokattavaApp().opet[0].varatutAjat, (std::vector<int32_t>{1, 6}));
    EXPECT_EQ(muokattavaApp().opet[1].apunimi, "Cy Cole");
    EXPECT_EQ(muokattavaApp().opet[1].varatutAjat, (std::vector<int32_t>{2, 3}));
    // Cy was the third teacher added and keeps that id after Ann's deletion moves the record to
    // index 1.
    EXPECT_EQ(muokattavaApp().opet[1].idnro, 3);

    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const std::string polku = kansio.filePath("koulu.ljpr").toStdString();
    std::string virhe;
    ASSERT_TRUE(tallennaProjektiTiedostoon(polku, muokattavaApp(), virhe)) << virhe;
    AppData tiedosto;
    ASSERT_TRUE(lataaProjektiTiedosto(polku, tiedosto, virhe)) << virhe;

    for (syottoIkkuna* w : {a, b}) {
        vertaa(naytetyt(w, lajiOpettaja), tiedosto.opet);
        vertaa(naytetyt(w, lajiRyhma), tiedosto.ryh);
        vertaa(naytetyt(w, lajiTila), tiedosto.tilat);
    }
    EXPECT_EQ(tiedosto.tuntiajat, muokattavaApp().tuntiajat);
    // Compared after both windows have clicked through every record, so merely looking at records
    // must not have changed the model since it was saved.
    EXPECT_EQ(tiedosto.opet, muokattavaApp().opet);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
}
