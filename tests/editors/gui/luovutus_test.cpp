// Edits still in the editors' fields when a command comes, and presses in a
// window in the background: driven with real key and mouse events, through
// the application's own commands, and the saved project file read back.
#include "ainesyottokiinnike.h"

#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "builder/gui/lukkarinluonti.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "model/viitteet.h"
#include "shell/ikkunajarjestys.h"
#include "shell/tallevaroitus.h"
#include "tests/support/sovelluskiinnike.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{

class PendingEdits : public AineTesti
{
  protected:
    void SetUp() override
    {
        // The program stands on the editors' test school, made after it.
        ohjelma.vastaus = TallennusVastaus::tallenna;
        ohjelma.luo();
        AineTesti::SetUp();
        ohjelma.sovellus->asetaPreffienTallennus([](QString&) { return true; });
        muokattavaApp().osut.clear();
        muokattavaApp().tiedostonimi = polku();
        alussa = muokattavaApp();
    }
    void TearDown() override
    {
        ohjelma.lopeta();
        AineTesti::TearDown();
    }
    std::string polku() const { return ohjelma.polku("koulu.ljpr").toStdString(); }
    // The project as the file holds it.
    AppData tiedosto() const
    {
        AppData luettu;
        std::string virhe;
        EXPECT_TRUE(lataaProjektiTiedosto(polku(), luettu, virhe)) << virhe;
        return luettu;
    }
    // The file holds the project as it was, but for what `muuta` changes.
    void vertaaTiedostoon(const std::function<void(AppData&)>& muuta) const
    {
        AppData odotettu = alussa;
        muuta(odotettu);
        // Bo is unavailable on period 50, which the week lacks: reading the
        // file drops it, as a delete of the period would have.
        korjaaViitteet(odotettu);
        const AppData luettu = tiedosto();
        EXPECT_EQ(luettu.opet, odotettu.opet);
        EXPECT_EQ(luettu.ryh, odotettu.ryh);
        EXPECT_EQ(luettu.tilat, odotettu.tilat);
        EXPECT_EQ(luettu.tuntiajat, odotettu.tuntiajat);
        EXPECT_EQ(luettu.aineet, odotettu.aineet);
    }
    // Keys as the keyboard gives them to the window in front.
    static void paina(QWidget* w, int avain, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QApplication::setActiveWindow(w->window());
        QTest::keyClick(w, Qt::Key(avain), m);
        QApplication::processEvents();
    }
    // A press on the list of a window that is not active: Qt moves the
    // focus inside it without telling the field that had it.
    static void painaTaustalla(QTreeWidget* l, int rivi)
    {
        ASSERT_FALSE(l->window()->isActiveWindow());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                          l->visualItemRect(l->topLevelItem(rivi)).center());
        QApplication::processEvents();
    }
    // Typing into a field of a window that is not active, after a press on it.
    static void kirjoitaTaustalla(QLineEdit* kentta, const QString& teksti)
    {
        ASSERT_FALSE(kentta->window()->isActiveWindow());
        QTest::mouseClick(kentta, Qt::LeftButton);
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    }
    // The fields show the record of the chosen row, or nothing with none.
    static void tarkistaYhtenevat(syottoIkkuna* w, int k)
    {
        const int r = valittu(w->kirjatut(k));
        if (r < 0) {
            EXPECT_TRUE(w->nimiketta(k)->text().isEmpty()) << w->nimiketta(k)->text().toStdString();
            EXPECT_TRUE(w->idnumero(k)->text().isEmpty());
            return;
        }
        const QTreeWidgetItem* rivi = w->kirjatut(k)->topLevelItem(r);
        EXPECT_EQ(w->nimiketta(k)->text(), rivi->text(0));
        EXPECT_EQ(w->idnumero(k)->text(), rivi->text(3));
    }

    // The editors' own fixture takes the messages, into `viestit`.
    Sovelluskiinnike ohjelma{Sovelluskiinnike::Viestit::testinOmat};
    AppData alussa;
};

// Ctrl+S in the resource editor, with a typed name and a toggled cell of
// the grid for Bo: whichever came last (and so still holds the focus), both
// are in the saved file, in Bo's record, and nothing else changed.
TEST_F(PendingEdits, CtrlSSavesTheTypedNameAndTheToggledCell)
{
    for (const bool nimiViimeksi : {true, false}) {
        SCOPED_TRACE(nimiViimeksi ? "name typed last" : "cell toggled last");
        muokattavaApp() = alussa;
        syottoIkkuna* w = avaa();
        valitse(w, 0, 1);
        if (nimiViimeksi) {
            napsautaSolu(w, 0, 1);
            kirjoita(w->nimiketta(0), "Bob");
        } else {
            kirjoita(w->nimiketta(0), "Bob");
            napsautaSolu(w, 0, 1);
        }
        paina(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

        EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
        vertaaTiedostoon([](AppData& a) {
            a.opet[1].nimi = "Bob";
            a.opet[1].varatutAjat = {1, 2, 6, 50};
        });
        EXPECT_EQ(w->nimiketta(0)->text(), QStringLiteral("Bob"));
        OhjelmanSulku sulku;
        w->close();
    }
    EXPECT_EQ(ohjelma.tallennuskysymykset.size(), 0);
}

// Ctrl+Q with an edit that alone changed the project asks to save it; the
// answer Save writes it.
TEST_F(PendingEdits, CtrlQAsksAboutAPendingEditAndSavesIt)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 0);
    kirjoita(w->apunimi(0), "Ann Archer");
    ASSERT_FALSE(muokattavaApp().tietojamuutettuPR);
    paina(w->apunimi(0), Qt::Key_Q, Qt::ControlModifier);

    EXPECT_EQ(ohjelma.tallennuskysymykset.size(), 1);
    EXPECT_TRUE(ohjelma.sovellus->lopetettu());
    vertaaTiedostoon([](AppData& a) { a.opet[0].apunimi = "Ann Archer"; });
}

// A course editor in front and a resource editor behind it both hold an
// edit; Ctrl+S in the course editor saves both.
TEST_F(PendingEdits, CtrlSSavesTheEditOfAWindowBehindToo)
{
    syottoIkkuna* resurssit = avaa();
    valitse(resurssit, 0, 2);
    ainesyotto* kurssit = avaaKurssit();
    valitseKurssi(kurssit, 1);
    kirjoita(kurssit->askentta(1), "Art and design");
    kirjoitaTaustalla(resurssit->nimiketta(0), "Cyril");
    EXPECT_EQ(muokattavaApp().opet[2].nimi, "Cy");

    paina(kurssit->askentta(1), Qt::Key_S, Qt::ControlModifier);
    vertaaTiedostoon([](AppData& a) {
        a.opet[2].nimi = "Cyril";
        a.aineet[1].apunimi = "Art and design";
    });
}

// Other ways a command comes: the window closed by hand, a palette button,
// the builder's Start. Each first takes the edit into the project.
TEST_F(PendingEdits, ClosingThePaletteAndStartTakeThePendingEdit)
{
    painikeikkuna* paletti = painikeikkuna::instanssi();
    paletti->show();
    struct Tapa {
        const char* nimi;
        std::function<void(syottoIkkuna*)> toimi;
    };
    const Tapa tavat[] = {
        {"close", [](syottoIkkuna* w) { w->close(); }},
        {"palette Save",
         [&](syottoIkkuna*) { QTest::mouseClick(paletti->BBpainike(2), Qt::LeftButton); }},
        {"builder Start",
         [](syottoIkkuna*) {
             auto* rakentaja = new lukkarinLuonti;
             rakentaja->show();
             QTest::mouseClick(rakentaja->BevBut(0), Qt::LeftButton);
             EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
         }},
    };
    for (const Tapa& t : tavat) {
        SCOPED_TRACE(t.nimi);
        muokattavaApp() = alussa;
        QPointer<syottoIkkuna> w = avaa();
        valitse(w, 0, 1);
        kirjoita(w->nimiketta(0), "Bob");
        t.toimi(w);
        QApplication::processEvents();
        EXPECT_EQ(muokattavaApp().opet[1].nimi, "Bob");
        EXPECT_EQ(muokattavaApp().opet[0].nimi, "Ann");
        OhjelmanSulku sulku;
        for (QWidget* ikkuna : IkkunaJarjestys::instanssi().ikkunat())
            if (ikkuna != paletti)
                ikkuna->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    vertaaTiedostoon([](AppData& a) { a.opet[1].nimi = "Bob"; });
}

// A press on another row of a resource editor in the background: the edit
// typed there goes to the record it was typed for, the fields show the row
// pressed, and what is typed next goes to that row's record.
TEST_F(PendingEdits, PressInAnEditorBehindFillsTheFieldsFromTheRowPressed)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 0);
    ainesyotto* edessa = avaaKurssit();
    QApplication::setActiveWindow(edessa);
    kirjoitaTaustalla(w->nimiketta(0), "Anna");

    painaTaustalla(w->kirjatut(0), 1);
    EXPECT_EQ(valittu(w->kirjatut(0)), 1);
    EXPECT_EQ(w->nimiketta(0)->text(), QStringLiteral("Bo"));
    EXPECT_EQ(muokattavaApp().opet[0].nimi, "Anna");
    kirjoitaTaustalla(w->nimiketta(0), "Bob");
    painaTaustalla(w->kirjatut(0), 2);
    tarkistaYhtenevat(w, 0);

    paina(edessa->askentta(0), Qt::Key_S, Qt::ControlModifier);
    vertaaTiedostoon([](AppData& a) {
        a.opet[0].nimi = "Anna";
        a.opet[1].nimi = "Bob";
    });
}

// The fields never show another record than the chosen row: after a delete,
// a kind switched back and forth, and an add over a chosen row.
TEST_F(PendingEdits, FieldsAndTheChosenRowAgree)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1);
    w->BevBut(1)->click(); // Bo deleted
    tarkistaYhtenevat(w, 0);
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);

    valitse(w, 0, 1); // Cy
    valitseLaji(w, lajiRyhma);
    tarkistaYhtenevat(w, lajiRyhma);
    valitseLaji(w, lajiOpettaja);
    tarkistaYhtenevat(w, lajiOpettaja);

    // A name typed over Cy and added makes a new teacher; Cy stays Cy and
    // the next edit goes to the new one.
    valitse(w, 0, 1);
    kirjoita(w->nimiketta(0), "Di");
    w->BevBut(0)->click();
    tarkistaYhtenevat(w, 0);
    kirjoita(w->apunimi(0), "Di Dale");
    fokus(w->kirjatut(0));
    EXPECT_EQ(nimet(muokattavaApp().opet), (std::vector<std::string>{"Ann", "Cy", "Di"}));
    EXPECT_EQ(muokattavaApp().opet[1].apunimi, "");
    EXPECT_EQ(muokattavaApp().opet[2].apunimi, "Di Dale");
}

// The course editor keeps to the same rule: a press on another course in a
// window behind stores the edit in the course it was typed for first.
TEST_F(PendingEdits, PressInACourseEditorBehindKeepsEachEditToItsCourse)
{
    ainesyotto* w = avaaKurssit();
    valitseKurssi(w, 0);
    syottoIkkuna* edessa = avaa();
    QApplication::setActiveWindow(edessa);
    kirjoitaTaustalla(w->askentta(0), "Algebra");

    painaTaustalla(w->kirjatut(0), 2);
    EXPECT_EQ(w->askentta(0)->text(), QStringLiteral("Music"));
    kirjoitaTaustalla(w->askentta(0), "Choir");

    paina(edessa->kirjatut(0), Qt::Key_S, Qt::ControlModifier);
    vertaaTiedostoon([](AppData& a) {
        a.aineet[0].nimi = "Algebra";
        a.aineet[2].nimi = "Choir";
    });
}

} // namespace
