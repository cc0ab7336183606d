// The sheet offscreen: opening from the stored settings, each row storing
// what the user leaves in it, the popups that fill the focused row, the lock
// and the colour mixer.
#include "htmlkiinnike.h"
#include "model/appdata_omistaja.h"

#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace
{

QColor ruutu(const htmlteko* w, int i)
{
    return w->varikangas(i)->tayttovari;
}

using HtmlSettingsWindow = HtmlSheetTest;

TEST_F(HtmlSettingsWindow, OpensFromTheStoredSettingsWithoutSaving)
{
    htmlteko* w = avaa();
    EXPECT_TRUE(muokattavaApp().htmltekoikkunaOnAuki);
    EXPECT_EQ(htmlteko::avoin(), w);
    EXPECT_EQ(htmlteko::avaa(), w); // one sheet at a time
    EXPECT_EQ(w->solurajapop()->currentIndex(), -1);
    EXPECT_EQ(w->kehyspaksuus()->text(), "");
    EXPECT_EQ(w->varikentta(0)->text(), "FFFFFF");
    EXPECT_EQ(w->varikentta(1)->text(), "000000");
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(w->varikentta(i)->text(), "") << i;
    EXPECT_EQ(ruutu(w, 0), QColor(255, 255, 255));
    EXPECT_EQ(ruutu(w, 1), QColor(0, 0, 0));
    EXPECT_EQ(valikot::valikonRivit(w->fonttilista()),
              (QStringList{"Arial, Helvetica, sans-serif", "Times New Roman, Times, serif",
                           "Courier New, Courier, monospace", "Edit Font List"}));
    EXPECT_EQ(w->fonttilista()->currentIndex(), -1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w->ChBoxValinta(i)->isChecked());
    EXPECT_TRUE(w->ChBoxValinta(4)->isChecked());
    EXPECT_TRUE(w->Painike(2)->isHidden());
    EXPECT_FALSE(w->Steksti(8)->isEnabled());
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);

    w->close();
    EXPECT_FALSE(muokattavaApp().htmltekoikkunaOnAuki);
    EXPECT_EQ(htmlteko::avoin(), nullptr);
}

TEST_F(HtmlSettingsWindow, StoredBorderAndFontsShow)
{
    struct Tapaus {
        int32_t tapa, leveys;
        int rivi;
        QString kentta;
    };
    for (const Tapaus& t : {Tapaus{1, 3, 1, "3"}, Tapaus{0, 15, 0, "15"}, Tapaus{-1, 5, -1, ""},
                            Tapaus{7, 5, -1, ""}}) {
        muokattavaApp().htmlkehys = {t.tapa, t.leveys};
        muokattavaApp().htmlfonttikokokentta[1] = "x-small";
        muokattavaApp().htmlformatkentta[2] = "h3";
        muokattavaApp().htmlfonttikentta[0] = "Georgia, serif";
        htmlteko* w = avaa();
        EXPECT_EQ(w->solurajapop()->currentIndex(), t.rivi) << t.tapa;
        EXPECT_EQ(w->kehyspaksuus()->text(), t.kentta) << t.tapa;
        EXPECT_EQ(w->teksikokokentta(1)->text(), "x-small");
        EXPECT_EQ(w->formaattikentta(2)->text(), "h3");
        EXPECT_EQ(w->fonttikentta(0)->text(), "Georgia, serif");
        EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
        delete w;
    }
}

TEST_F(HtmlSettingsWindow, AColourIsTakenAsTypedOrRefusedWithAVisibleSign)
{
    htmlteko* w = avaa();
    htmlvarikentta* k = w->varikentta(3);
    auto tyhjennaJaKirjoita = [&](const char* napit) {
        fokus(k);
        QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(k, Qt::Key_Backspace);
        QTest::keyClicks(k, QString::fromLatin1(napit));
    };
    auto poistu = [&] { QTest::keyClick(k, Qt::Key_Tab); };

    // Six digits give exactly those, lower case read as upper case.
    tyhjennaJaKirjoita("99ccff");
    EXPECT_EQ(k->text(), "99CCFF");
    EXPECT_EQ(ruutu(w, 3), QColor(0x99, 0xCC, 0xFF)); // the swatch follows while typing
    poistu();
    EXPECT_FALSE(k->hasFocus());
    EXPECT_EQ(muokattavaApp().htmltaustaaikaotsikot, "99CCFF");
    EXPECT_FALSE(k->merkitty());
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);

    // Backspace takes one digit, the next key writes one.
    fokus(k);
    QTest::keyClick(k, Qt::Key_End);
    QTest::keyClick(k, Qt::Key_Backspace);
    EXPECT_EQ(k->text(), "99CCF");
    EXPECT_FALSE(k->merkitty()); // still being typed
    QTest::keyClick(k, Qt::Key_F);
    EXPECT_EQ(k->text(), "99CCFF");

    // Anything else is refused and marked, and the colour stored before stays.
    struct Tapaus {
        const char* nimi;
        const char* napit;
        const char* kentta;      // what the field shows once left
        bool merkitty;           // red ground and tip
        const char* tallennettu; // the colour in force
    };
    const Tapaus tapaukset[] = {
        {"a pair outside the six", "99CCFE", "99CCFE", true, "99CCFF"},
        {"too few digits", "FFCC", "FFCC", true, "99CCFF"},
        {"no hex digit", "33x", "33", true, "99CCFF"},
        {"a seventh digit", "336699F", "336699", false, "336699"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tyhjennaJaKirjoita(t.napit);
        poistu();
        EXPECT_EQ(k->text(), t.kentta);
        EXPECT_EQ(k->merkitty(), t.merkitty);
        EXPECT_EQ(k->toolTip().isEmpty(), !t.merkitty);
        EXPECT_EQ(k->palette().color(QPalette::Base) ==
                      w->varikentta(4)->palette().color(QPalette::Base),
                  !t.merkitty);
        EXPECT_EQ(muokattavaApp().htmltaustaaikaotsikot, t.tallennettu);
    }
    // A refused key marks the field while it is typed in.
    tyhjennaJaKirjoita("33");
    QTest::keyClick(k, Qt::Key_X);
    EXPECT_EQ(k->text(), "33");
    EXPECT_TRUE(k->merkitty());
    QTest::keyClick(k, Qt::Key_6);
    EXPECT_FALSE(k->merkitty());

    // Pasted: six digits (a "#" before them is no digit of the colour), and
    // eight refused whole.
    for (const auto& [liitos, tulos] :
         {std::pair<QString, QString>{"#336699", "336699"}, {"CCFFCC00", ""}}) {
        SCOPED_TRACE(liitos.toStdString());
        QApplication::clipboard()->setText(liitos);
        tyhjennaJaKirjoita("");
        QTest::keyClick(k, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(k->text(), tulos);
        EXPECT_EQ(k->merkitty(), tulos.isEmpty());
    }

    // Emptied: the page colours get white and black back, a cell colour
    // stays empty and the swatch shows nothing.
    w->varikentta(0)->clear();
    w->varikentta_LostFocus(0);
    EXPECT_EQ(muokattavaApp().htmltaustavari, "FFFFFF");
    w->varikentta(1)->clear();
    w->varikentta_LostFocus(1);
    EXPECT_EQ(w->varikentta(1)->text(), "000000");
    k->clear();
    w->varikentta_LostFocus(3);
    EXPECT_EQ(muokattavaApp().htmltaustaaikaotsikot, "");
    EXPECT_EQ(ruutu(w, 3).alpha(), 0);

    // A drop recolours the swatch only.
    w->varikangas_DropObject(4, true, "51,102,153");
    EXPECT_EQ(ruutu(w, 4), QColor(51, 102, 153));
    EXPECT_EQ(muokattavaApp().htmltaustaopptunnit, "");
    w->varikangas_DropObject(4, false, "");
    EXPECT_EQ(ruutu(w, 4), QColor(51, 102, 153));
}

// What the swatch shows on screen: the middle of its painted face.
QColor nakyvaVari(const htmlteko* w, int i)
{
    varikangasluokka* kangas = w->varikangas(i);
    return kangas->grab().toImage().pixelColor(kangas->rect().center());
}

TEST_F(HtmlSettingsWindow, ASwatchShowsTheStoredColourWhileItsFieldHoldsARefusedOne)
{
    htmlteko* w = avaa();
    w->show();
    const QColor tyhja = nakyvaVari(w, 4); // an empty cell colour: no colour painted
    struct Tapaus {
        int rivi;
        const char* napit;
        const char* tallennettu;
        QColor naytetty;
    };
    // 99CCFE is no web colour; FFC is too short.
    for (const Tapaus& t :
         {Tapaus{0, "99CCFE", "FFFFFF", QColor(255, 255, 255)}, Tapaus{3, "FFC", "", tyhja}}) {
        SCOPED_TRACE(t.napit);
        htmlvarikentta* k = w->varikentta(t.rivi);
        fokus(k);
        QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(k, QString::fromLatin1(t.napit));
        EXPECT_EQ(nakyvaVari(w, t.rivi), t.naytetty); // while typed
        QTest::keyClick(k, Qt::Key_Tab);
        EXPECT_TRUE(k->merkitty());
        EXPECT_EQ(w->varikentta(t.rivi)->text(), t.napit);
        EXPECT_EQ(t.rivi == 0 ? App().htmltaustavari : App().htmltaustaaikaotsikot, t.tallennettu);
        EXPECT_EQ(nakyvaVari(w, t.rivi), t.naytetty); // once left
    }
}

TEST_F(HtmlSettingsWindow, SmallFieldsTakeOnlyTheirDigits)
{
    htmlteko* w = avaa();
    kirjoita(w->kehyspaksuus(), "1-2a");
    EXPECT_EQ(w->kehyspaksuus()->text(), "12");

    // A mixer field: Backspace empties it, one doubled pair goes in and
    // moves its slider, further keys are swallowed.
    QLineEdit* sekoitin = w->variliukukentta(1);
    fokus(sekoitin);
    sekoitin->setText("66");
    nappain(sekoitin, Qt::Key_Backspace);
    EXPECT_EQ(sekoitin->text(), "");
    kirjoita(sekoitin, "xc9");
    EXPECT_EQ(sekoitin->text(), "CC");
    EXPECT_EQ(w->variliuku(1)->value(), 4);
}

TEST_F(HtmlSettingsWindow, PresetColoursAreReadWithinChannelLimits)
{
    muokattavaApp().htmltaustavari = "ZZ00ff"; // a hand-edited preferences file
    muokattavaApp().htmltaustaopptunnit = "C";
    htmlteko* w = avaa();
    EXPECT_EQ(ruutu(w, 0), QColor(0, 0, 255));
    EXPECT_EQ(ruutu(w, 4), QColor(204, 0, 0));
}

TEST_F(HtmlSettingsWindow, BorderAndWidthStayTogether)
{
    htmlteko* w = avaa();
    w->kehyspaksuus()->setText("15");
    valitse(w->solurajapop(), "Cell Pad");
    EXPECT_EQ(muokattavaApp().htmlkehys, (std::array<int32_t, 2>{1, 15}));
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);

    valitse(w->solurajapop(), "Neither");
    EXPECT_EQ(w->solurajapop()->currentIndex(), -1);
    EXPECT_EQ(w->kehyspaksuus()->text(), "");
    EXPECT_EQ(muokattavaApp().htmlkehys, (std::array<int32_t, 2>{-1, 15}));

    // Digits without a mode are dropped when the field is left.
    w->kehyspaksuus()->setText("4");
    w->kehyspaksuus_LostFocus();
    EXPECT_EQ(w->kehyspaksuus()->text(), "");
    EXPECT_EQ(muokattavaApp().htmlkehys[0], -1);

    valitse(w->solurajapop(), "Cell Border");
    EXPECT_EQ(muokattavaApp().htmlkehys, (std::array<int32_t, 2>{0, 0}));
    w->kehyspaksuus()->setText("007");
    w->kehyspaksuus_LostFocus();
    EXPECT_EQ(muokattavaApp().htmlkehys, (std::array<int32_t, 2>{0, 7}));
    EXPECT_EQ(w->lueAsetukset().kehystapa, 0);
    EXPECT_EQ(w->lueAsetukset().kehysleveys, 7);
}

TEST_F(HtmlSettingsWindow, PopupsFillTheFocusedRow)
{
    htmlteko* w = avaa();
    EXPECT_FALSE(w->PopupMenu2()->isEnabled()); // no row has the focus
    fokus(w->fonttikentta(0));
    EXPECT_TRUE(w->fonttikentallaonfocus(0));
    EXPECT_TRUE(w->fonttilista()->isEnabled());

    // A popup opening moves the focus away for Qt, not for the sheet.
    QFocusEvent ulos(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(w->fonttikentta(0), &ulos);
    EXPECT_TRUE(w->fonttikentallaonfocus(0));
    valitse(w->fonttilista(), "Times New Roman, Times, serif");
    EXPECT_EQ(w->fonttikentta(0)->text(), "Times New Roman, Times, serif");
    EXPECT_EQ(w->fonttilista()->currentIndex(), -1);
    valitse(w->PopupMenu2(), "large"); // the size of the focused row
    EXPECT_EQ(w->teksikokokentta(0)->text(), "large");
    EXPECT_TRUE(viestit.isEmpty());
    // Kept at once, also the size field that never had the focus.
    EXPECT_EQ(muokattavaApp().htmlfonttikentta[0], "Times New Roman, Times, serif");
    EXPECT_EQ(muokattavaApp().htmlfonttikokokentta[0], "large");

    w->fonttikentta(0)->setText("Georgia, serif"); // typed: stored when left
    fokus(w->teksikokokentta(1));
    EXPECT_FALSE(w->fonttikentallaonfocus(0));
    EXPECT_EQ(muokattavaApp().htmlfonttikentta[0], "Georgia, serif");
    valitse(w->PopupMenu2(), "None");
    EXPECT_EQ(w->teksikokokentta(1)->text(), "");
    w->PopupMenu1()->setCurrentIndex(3);
    EXPECT_EQ(w->formaattikentta(1)->text(), "h3");

    // With no row flagged a choice changes nothing and says why.
    fokus(w->varikentta(0));
    w->Timer1_Action();
    EXPECT_FALSE(w->PopupMenu2()->isEnabled());
    w->PopupMenu2()->setCurrentIndex(2);
    EXPECT_EQ(viestit, QStringList{"Choose the field first!"});
    EXPECT_EQ(w->PopupMenu2()->currentIndex(), -1);
}

// Opening a list for real moves Qt's focus into it; the row whose field had
// the focus keeps the popups, the list stays open and the click on a row
// reaches the field and the settings.
TEST_F(HtmlSettingsWindow, AnOpenedListStaysOpenAndTheChoiceReachesTheField)
{
    struct Tapaus {
        const char* nimi;
        QLineEdit* (htmlteko::*kentta)(int) const;
        int rivi;
        QComboBox* (htmlteko::*valikko)() const;
        QString valinta;
        std::array<std::string, 3> AppData::*asetus;
    };
    const Tapaus tapaukset[] = {
        {"size", &htmlteko::teksikokokentta, 1, &htmlteko::PopupMenu2, "x-large",
         &AppData::htmlfonttikokokentta},
        {"size None", &htmlteko::teksikokokentta, 0, &htmlteko::PopupMenu2, "None",
         &AppData::htmlfonttikokokentta},
        {"font", &htmlteko::fonttikentta, 2, &htmlteko::fonttilista,
         "Courier New, Courier, monospace", &AppData::htmlfonttikentta},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        muokattavaApp().htmlfonttikokokentta[0] = "small";
        htmlteko* w = avaa();
        QLineEdit* kentta = (w->*t.kentta)(t.rivi);
        QComboBox* valikko = (w->*t.valikko)();
        fokus(kentta);
        valikot::avaaValikko(valikko);
        ASSERT_TRUE(valikko->view()->isVisible());
        EXPECT_TRUE(valikko->isEnabled());
        w->Timer1_Action(); // the poll keeps it so
        EXPECT_TRUE(valikko->view()->isVisible());
        EXPECT_TRUE(w->fonttikentallaonfocus(t.rivi));

        valikot::napsautaRivia(valikko, t.valinta);
        EXPECT_FALSE(valikko->view()->isVisible());
        const QString odotettu = t.valinta == "None" ? QString() : t.valinta;
        EXPECT_EQ(kentta->text(), odotettu);
        EXPECT_EQ((muokattavaApp().*t.asetus)[size_t(t.rivi)], odotettu.toStdString());
        EXPECT_EQ(valikko->currentIndex(), -1);
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join('|').toStdString();
        // The field has the focus back and its row the popups.
        EXPECT_TRUE(kentta->hasFocus());
        EXPECT_TRUE(w->fonttikentallaonfocus(t.rivi));
        EXPECT_TRUE(valikko->isEnabled());
        delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HtmlSettingsWindow, TheOpenedFontListLeadsToEditingIt)
{
    htmlteko* w = avaa();
    fokus(w->teksikokokentta(0));
    valikot::avaaValikko(w->fonttilista());
    valikot::napsautaRivia(w->fonttilista(), "Edit Font List");
    bool auki = false;
    for (QWidget* d : QApplication::topLevelWidgets())
        auki = auki || (d->inherits("muokkaaHTMLfontteja") && d->isVisible());
    EXPECT_TRUE(auki);
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_EQ(w->fonttikentta(0)->text(), "");
}

TEST_F(HtmlSettingsWindow, AListOfOneFontOffersThatFont)
{
    for (const auto& [lista, odotettu] : std::vector<std::pair<std::string, QStringList>>{
             {"Georgia, serif", {"Georgia, serif", "Edit Font List"}},
             {"", {"Edit Font List"}},
             {"a\rb\r", {"a", "b", "", "Edit Font List"}}}) {
        muokattavaApp().htmlfonttilista = lista;
        muokattavaApp().htmlfonttikentta[2].clear();
        htmlteko* w = avaa();
        EXPECT_EQ(valikot::valikonRivit(w->fonttilista()), odotettu);
        fokus(w->fonttikentta(2));
        w->fonttilista()->setCurrentIndex(0);
        EXPECT_EQ(w->fonttikentta(2)->text(),
                  odotettu.front() == "Edit Font List" ? QString() : odotettu.front());
        delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HtmlSettingsWindow, StyleSheetTickAndTheBuildLock)
{
    htmlteko* w = avaa();
    w->ChBoxValinta(4)->click();
    EXPECT_FALSE(w->GrBox(1)->isEnabled());
    EXPECT_FALSE(w->GrBox(2)->isEnabled());
    EXPECT_FALSE(w->variliuku(0)->isEnabled());
    EXPECT_FALSE(w->StaticText1(0)->isEnabled());
    EXPECT_FALSE(w->lueAsetukset().teeCSS);
    w->ChBoxValinta(4)->click();
    EXPECT_TRUE(w->GrBox(1)->isEnabled());

    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    EXPECT_FALSE(w->Painike(0)->isEnabled());
    EXPECT_TRUE(w->Painike(1)->isEnabled());
    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(w->Painike(0)->isEnabled());
}

TEST_F(HtmlSettingsWindow, MixerDragsAColourOntoARow)
{
    QStringList vedot;
    htmlteko::asetaVetoKoukku([&](const QString& t) { vedot << t; });
    htmlteko* w = avaa();
    w->variliuku(0)->setValue(1);
    w->variliuku(1)->setValue(4);
    w->variliuku(2)->setValue(5);
    EXPECT_EQ(w->variliukukentta(1)->text(), "CC");
    EXPECT_EQ(w->variliukukangas()->tayttovari, QColor(51, 204, 255));
    w->variliuku(1)->setValue(0);
    EXPECT_EQ(w->variliukukentta(1)->text(), "00");
    fokus(w->variliukukentta(1));
    w->variliukukentta(1)->deselect();
    nappain(w->variliukukentta(1), 0, "c");
    EXPECT_EQ(w->variliukukentta(1)->text(), "00"); // full: the pair does not fit
    nappain(w->variliukukentta(1), Qt::Key_Backspace);
    nappain(w->variliukukentta(1), 0, "c");
    EXPECT_EQ(w->variliuku(1)->value(), 4);

    // Press, drag and release over row 1's field, in the swatch's coordinates.
    varikangasluokka* s = w->variliukukangas();
    const QPoint kentta = s->mapFrom(w, QPoint(410, 140));
    emit s->MouseDrag(5, 5);
    EXPECT_EQ(vedot, QStringList{"51,204,255"});
    emit s->MouseUp(kentta.x(), kentta.y());
    EXPECT_EQ(w->varikentta(1)->text(), "33CCFF");
    EXPECT_EQ(muokattavaApp().htmltekstivari,
              "33CCFF"); // kept without the field ever having the focus

    // Window points around row 0's field (393, 104, 55 x 20): its left
    // column and top row do not count, its right column and bottom row do.
    struct Piste {
        int x, y;
        bool osuu;
    };
    for (const Piste& p : {Piste{393, 110, false}, Piste{394, 110, true}, Piste{447, 123, true},
                           Piste{448, 110, false}, Piste{410, 124, false}, Piste{460, 110, true}}) {
        w->varikentta(0)->setText("FFFFFF");
        const QPoint q = s->mapFrom(w, QPoint(p.x, p.y));
        w->variliukukangas_MouseUp(q.x(), q.y());
        EXPECT_EQ(w->varikentta(0)->text() == "33CCFF", p.osuu) << p.x << "," << p.y;
    }
}

} // namespace
