/*
 * Drives the preferences window through its widgets and checks what lands in the shared AppData.
 * The fixture resets that object before a test and closes the windows left open after it; table
 * tests call SetUp again for each row, because a change made in one row would otherwise shape the
 * next. Ticking a box or picking a radio button or popup row writes its field at once, while typed
 * day titles reach AppData when the window closes or when the program saves at quit. Further tests
 * cover the edit lock, two windows at once, a save and reload, and the layout in two languages.
 */
#include "settings/gui/optiot.h"
#include "settings/gui/preffipolku.h"

#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "settings/preferenssit.h"
#include "shell/ikkunatehtaat.h"
#include "shell/projektidokumentti.h"
#include "tests/support/testikieli.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>
#include <QValidator>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class Optiot : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The assignment puts the whole object back to its initial state before the defaults go
        // in. With the day list equal to the language's own, the title fields open empty and the
        // titles show only in viikonpaivanAlkunimet.
        AppData& app = muokattavaApp();
        app = AppData();
        asetaPreffienOletukset(app);
        app.g_paivalista_taysi = tk_kielet::Viikonpaivalista();
    }
    void TearDown() override
    {
        // auki() returns a list of its own, so deleting windows inside the loop does not disturb
        // it.
        for (optiot* o : auki())
            sulje(o);
        muokattavaApp().laadintaOnMenossa = false;
    }
    // Closes the window and deletes it before returning, so the pointer must not be used
    // afterwards. No event loop runs here to carry out a queued deletion, which is why the
    // DeferredDelete events are sent by hand, after the guard has ended.
    static void sulje(optiot* o)
    {
        {
            OhjelmanSulku sulku; // not the user closing the last window
            o->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static optiot* avaa() { return new optiot; }
    static std::vector<optiot*> auki()
    {
        std::vector<optiot*> ikkunat;
        // Qt promises no order for its top-level widgets, so callers must not expect the oldest
        // window first.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<optiot*>(w))
                ikkunat.push_back(o);
        return ikkunat;
    }
};

// One letter a box: T ticked, U unticked; lower case while disabled.
std::string ruudut(optiot* o)
{
    std::string s;
    for (int i = 0; i < 8; ++i) {
        const QCheckBox* c = o->CBoptio(i);
        const char kirjain = c->isChecked() ? 'T' : 'U';
        // Shifting by 'a' - 'A' turns T into t and U into u, so a box that is ticked but disabled
        // reads as t.
        s += c->isEnabled() ? kirjain : char(kirjain - 'A' + 'a');
    }
    return s;
}

} // namespace

using OptionsWindow = Optiot;

TEST_F(OptionsWindow, OpensOnTheDefaultsWithoutMarkingAChange)
{
    optiot* o = avaa();
    EXPECT_EQ(ruudut(o), "TTTTTTTT");
    EXPECT_TRUE(o->RButton(0)->isChecked());
    EXPECT_TRUE(o->RButton(0)->isEnabled());
    EXPECT_TRUE(o->PoPoptimointitunti()->isEnabled());
    EXPECT_EQ(o->PoPoptimointitunti()->currentText(), "1");
    EXPECT_EQ(o->viikonpaivanAlkunimet(0)->text(), "Monday");
    EXPECT_EQ(o->viikonpaivanAlkunimet(6)->text(), "Sunday");
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(o->viikonpaivannimi(i)->text().isEmpty());
    EXPECT_EQ(o->windowTitle(), "Preferences");
    // Filling the widgets must not look like an edit: a raised flag would make the next quit write
    // the file after a mere look.
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
}

TEST_F(OptionsWindow, CheckBoxRulesFollowTheirTable)
{
    struct Askel {
        int ruutu;
        bool paalle;
    };
    // Unticking box 7 also clears and disables boxes 2 and 5, giving TTuTTuTU; ticking it again
    // only enables them, so they stay clear as TTUTTUTT. Box 3 does the same to box 5 alone. The
    // fourth row shows that the latest click decides: ticking box 3 enables box 5 although box 7
    // is still off.
    struct {
        const char* nimi;
        std::vector<Askel> askeleet;
        const char* odotettu; // boxes 0..7
        bool pudotusValikko, hyppytunnit, aamu;
    } const tapaukset[] = {
        {"untick class reservation", {{7, false}}, "TTuTTuTU", false, false, false},
        {"and tick it again", {{7, false}, {7, true}}, "TTUTTUTT", false, false, false},
        {"untick long days", {{3, false}}, "TTTUTuTT", false, true, false},
        {"long days ticked again enables early start also while class is off",
         {{3, false}, {7, false}, {3, true}},
         "TTuTTUTU",
         false,
         false,
         false},
        {"untick early start", {{5, false}}, "TTTTTUTT", false, true, false},
        {"untick room reservation", {{0, false}}, "UTTTTTTT", true, true, true},
        {"untick gaps then class", {{2, false}, {7, false}}, "TTuTTuTU", false, false, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        SetUp();
        optiot* o = avaa();
        for (const Askel& a : t.askeleet)
            o->CBoptio(a.ruutu)->setChecked(a.paalle);
        EXPECT_EQ(ruudut(o), t.odotettu);
        // In these rows the popup is enabled exactly where box 5 stays ticked. Boxes 2 and 5 are
        // seen in AppData as optimoiRyhHyppytunnit and painota_aamua, so a box cleared by a rule
        // must clear its field too.
        EXPECT_EQ(o->PoPoptimointitunti()->isEnabled(), t.pudotusValikko);
        const AppData& app = muokattavaApp();
        EXPECT_EQ(app.optimoiRyhHyppytunnit, t.hyppytunnit);
        EXPECT_EQ(app.painota_aamua, t.aamu);
        EXPECT_EQ(app.tutkiTilaVaraukset, o->CBoptio(0)->isChecked());
        EXPECT_EQ(app.optimoiRyhPaivanPituudet, o->CBoptio(3)->isChecked());
        EXPECT_EQ(app.tutkiRyhmaVaraukset, o->CBoptio(7)->isChecked());
        EXPECT_TRUE(app.preferenssejaOnMuutettu);
        sulje(o);
    }
}

TEST_F(OptionsWindow, LoadedStatesGiveTheRulesEnabling)
{
    AppData& app = muokattavaApp();
    // The settings are in place before the window opens, and it must work out the enabling from
    // them: the same picture as unticking box 7 by hand, but with no change marked.
    app.tutkiRyhmaVaraukset = false;
    app.optimoiRyhHyppytunnit = false;
    app.painota_aamua = false;
    optiot* o = avaa();
    EXPECT_EQ(ruudut(o), "TTuTTuTU");
    EXPECT_FALSE(o->PoPoptimointitunti()->isEnabled());
    EXPECT_FALSE(app.preferenssejaOnMuutettu);
}

TEST_F(OptionsWindow, PaletteRuleKeepsTheRadioSelection)
{
    // One number holds two controls: 0 means box 6 is unticked, 1 and 2 mean it is ticked with
    // RButton(0) or RButton(1) selected. Unticking stores 0 but leaves the radio selection
    // standing, so a saved 2 goes to 0 and back to 2. With a saved 0 neither button is selected,
    // and ticking the box gives 1.
    struct {
        int32_t tallennettu;
        bool ruutu6, vaaka, pysty, napitKaytossa;
        int32_t ruksinPoistonJalkeen, uudelleenRuksattuna;
    } const tapaukset[] = {
        {0, false, false, false, false, 0, 1},
        {1, true, true, false, true, 0, 1},
        {2, true, false, true, true, 0, 2},
        {3, true, true, false, true, 0, 1}, // outside 0-2 means horizontal
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tallennettu);
        SetUp();
        muokattavaApp().avaaPainikPaletti = t.tallennettu;
        optiot* o = avaa();
        EXPECT_EQ(o->CBoptio(6)->isChecked(), t.ruutu6);
        EXPECT_EQ(o->RButton(0)->isChecked(), t.vaaka);
        EXPECT_EQ(o->RButton(1)->isChecked(), t.pysty);
        EXPECT_EQ(o->RButton(0)->isEnabled(), t.napitKaytossa);
        EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
        // For a saved 0 the box is already clear and this call changes nothing; ticking it below
        // is then the first real change.
        o->CBoptio(6)->setChecked(false);
        EXPECT_EQ(muokattavaApp().avaaPainikPaletti, t.ruksinPoistonJalkeen);
        EXPECT_FALSE(o->RButton(0)->isEnabled());
        EXPECT_FALSE(o->RButton(1)->isEnabled());
        EXPECT_EQ(o->RButton(1)->isChecked(), t.pysty);
        o->CBoptio(6)->setChecked(true);
        EXPECT_EQ(muokattavaApp().avaaPainikPaletti, t.uudelleenRuksattuna);
        EXPECT_TRUE(o->RButton(1)->isEnabled());
        EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
        sulje(o);
    }
    // There is no SetUp here: the last row left 1 in the setting, so the window opens with box 6
    // ticked and both buttons usable.
    optiot* o = avaa();
    o->RButton(1)->setChecked(true);
    EXPECT_EQ(muokattavaApp().avaaPainikPaletti, 2);
    o->RButton(0)->setChecked(true);
    EXPECT_EQ(muokattavaApp().avaaPainikPaletti, 1);
}

TEST_F(OptionsWindow, EarlyStartPopupShowsAndStoresTheHourIndex)
{
    // The setting is a row index while the popup counts from one, so 2 shows as "3" and picking
    // index 1 stores 1.
    muokattavaApp().painota_aamua_tunti = 2;
    optiot* o = avaa();
    EXPECT_EQ(o->PoPoptimointitunti()->currentText(), "3");
    o->PoPoptimointitunti()->setCurrentIndex(1);
    EXPECT_EQ(muokattavaApp().painota_aamua_tunti, 1);
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    sulje(o);

    // The first half changed both the hour and the flag, so they are reset before trying an index
    // that has no row.
    SetUp();
    muokattavaApp().painota_aamua_tunti = 9;
    o = avaa();
    EXPECT_EQ(o->PoPoptimointitunti()->currentText(), "1");
    EXPECT_EQ(muokattavaApp().painota_aamua_tunti, 9); // shown as row 1, kept until picked
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
}

TEST_F(OptionsWindow, DayTitlesReachAppWhenTheWindowCloses)
{
    AppData& app = muokattavaApp();
    const std::string paikallinen = tk_kielet::Viikonpaivalista();

    // Closing an untouched window must neither rewrite the list nor mark a change.
    optiot* o = avaa();
    sulje(o);
    EXPECT_EQ(app.g_paivalista_taysi, paikallinen);
    EXPECT_FALSE(app.preferenssejaOnMuutettu);

    o = avaa();
    o->viikonpaivannimi(0)->setText(QString::fromUtf8("Maanantai"));
    sulje(o);
    EXPECT_EQ(app.g_paivalista_taysi,
              "Maanantai,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday");
    EXPECT_TRUE(app.preferenssejaOnMuutettu);

    // An own list shows in the fields; emptying one keeps that day's title.
    app.g_paivalista_taysi = "Ma,Ti,Ke,To,Pe,L\xC3\xA4,Su";
    app.preferenssejaOnMuutettu = false;
    o = avaa();
    EXPECT_EQ(o->viikonpaivannimi(5)->text(), QString::fromUtf8("L\xC3\xA4"));
    // The emptied field falls back to Ke, so the list stays the same, yet the flag goes up: it
    // follows the editing, not a comparison of the two lists.
    o->viikonpaivannimi(2)->clear();
    sulje(o);
    EXPECT_EQ(app.g_paivalista_taysi, "Ma,Ti,Ke,To,Pe,L\xC3\xA4,Su");
    EXPECT_TRUE(app.preferenssejaOnMuutettu);

    // Typing and restoring the text still counts as an edit.
    app.preferenssejaOnMuutettu = false;
    o = avaa();
    o->viikonpaivannimi(1)->setText("x");
    o->viikonpaivannimi(1)->setText("Ti");
    sulje(o);
    EXPECT_TRUE(app.preferenssejaOnMuutettu);
}

TEST_F(OptionsWindow, TitleFieldsRefuseCommas)
{
    optiot* o = avaa();
    // The titles are kept as one comma-separated list, so a comma inside a title would make an
    // extra day. Invalid is needed rather than Intermediate, because a QLineEdit lets intermediate
    // text be typed.
    const QValidator* v = o->viikonpaivannimi(0)->validator();
    ASSERT_NE(v, nullptr);
    for (const char* teksti : {"Mo,Tu", ",", "a\nb"}) {
        QString s = QString::fromUtf8(teksti);
        int kohta = 0;
        EXPECT_EQ(v->validate(s, kohta), QValidator::Invalid) << teksti;
    }
    QString hyva = QString::fromUtf8("S\xC3\xB6ndag");
    int kohta = 0;
    EXPECT_EQ(v->validate(hyva, kohta), QValidator::Acceptable);
}

TEST_F(OptionsWindow, EditLockDisablesBuilderOptionsAndTitlesOnly)
{
    optiot* o = avaa();
    // Box 3 going off makes its rule disable box 5 before the lock comes on. The lock disables
    // whole group boxes, and when Qt enables a parent again it leaves alone the children that were
    // disabled in their own right.
    o->CBoptio(3)->setChecked(false);
    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    EXPECT_FALSE(o->GrBox(0)->isEnabled());
    EXPECT_FALSE(o->GrBox(1)->isEnabled());
    EXPECT_FALSE(o->viikonpaivannimi(0)->isEnabled());
    EXPECT_TRUE(o->GrBox(2)->isEnabled());
    EXPECT_TRUE(o->RButton(1)->isEnabled());
    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(o->CBoptio(0)->isEnabled());
    EXPECT_FALSE(o->CBoptio(5)->isEnabled()); // as its rule left it
}

TEST_F(OptionsWindow, EachCommandOpensAnIndependentWindowAndFileCloseClosesIt)
{
    rekisteroiOptioikkuna();
    ASSERT_TRUE(avaaIkkunatehtaalla("ExtraOptiot"));
    ASSERT_TRUE(avaaIkkunatehtaalla("ExtraOptiot"));
    const std::vector<optiot*> ikkunat = auki();
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(ikkunat.size(), 2u);
    // Both windows write to the same AppData but keep their own boxes, so an open window does not
    // follow a change made in another.
    ikkunat[0]->CBoptio(1)->setChecked(false);
    EXPECT_TRUE(ikkunat[1]->CBoptio(1)->isChecked());

    // A QPointer turns null when its object is destroyed, which makes the deletion visible; the
    // plain pointer in the list would dangle.
    QPointer<optiot> eka = ikkunat[0];
    {
        OhjelmanSulku sulku;
        EXPECT_TRUE(eka->kasitteleKomento("FileClose"));
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(eka.isNull());
    EXPECT_EQ(auki().size(), 1u);
}

// Options, palette and the titles typed into a window still open at quit.
TEST_F(OptionsWindow, ChangesSurviveQuitAndTheNextStart)
{
    // Test mode moves the standard folders to a test location, so it must be on before the path is
    // asked for, or the user's own preference file would be removed and overwritten.
    QStandardPaths::setTestModeEnabled(true);
    const QString polku = preffiTiedostonPolku();
    ASSERT_FALSE(polku.isEmpty());
    QFile::remove(polku);

    QString virhe;
    EXPECT_TRUE(tallennaPreffitLopetuksessa(muokattavaApp(), virhe));
    EXPECT_FALSE(QFile::exists(polku)); // nothing changed: nothing written

    optiot* o = avaa();
    // The window stays open on purpose: the save has to fetch the typed title itself, since no
    // close has passed it on.
    o->viikonpaivannimi(6)->setText(QString::fromUtf8("S\xC3\xB6ndag"));
    o->CBoptio(3)->setChecked(false);
    o->RButton(1)->setChecked(true);
    ASSERT_TRUE(tallennaPreffitLopetuksessa(muokattavaApp(), virhe)) << virhe.toStdString();

    // The next start: defaults, then the file.
    AppData luettu;
    asetaPreffienOletukset(luettu);
    sijoitaPreffiTiedot(luePreffitKaynnistyksessa(), luettu);
    EXPECT_EQ(luettu.g_paivalista_taysi,
              "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,S\xC3\xB6ndag");
    EXPECT_FALSE(luettu.optimoiRyhPaivanPituudet);
    // Unticking box 3 took box 5 with it, so this is saved as false although the test never
    // touches box 5.
    EXPECT_FALSE(luettu.painota_aamua);
    EXPECT_TRUE(luettu.optimoiRyhHyppytunnit);
    EXPECT_EQ(luettu.avaaPainikPaletti, 2);
    EXPECT_FALSE(luettu.preferenssejaOnMuutettu);
    QFile::remove(polku);
}

// Every caption has the room its text needs, in English and in Finnish, and
// no control lies over another.
TEST_F(OptionsWindow, EveryCaptionFitsAndNoControlsOverlapInEachLanguage)
{
    for (const char* kieli : {"C", "fi"}) {
        SCOPED_TRACE(kieli);
        // The language comes first because SetUp takes the day list, and the window its captions,
        // from the language in use at that moment.
        tekstihaku::kaytaKielta(kieli);
        SetUp();
        optiot* o = avaa();
        o->show();
        // Lays the window out at once, so that the geometry read below is final without waiting
        // for events.
        o->layout()->activate();
        const QString ruutu6 = QString::fromStdString(tk_kielet::asetukset_paneeli_on());
        EXPECT_EQ(o->CBoptio(6)->text(), ruutu6);

        // The controls of the form and of each group box, by parent.
        QWidget* lomake = o->centralWidget();
        std::vector<std::vector<QWidget*>> sisarukset;
        // Gathers direct children only, since siblings share one coordinate system and their
        // rectangles can be compared. Hidden widgets and separate windows take no room in the
        // parent and are left out.
        auto saatimet = [](QWidget* isanta) {
            std::vector<QWidget*> l;
            for (QWidget* w : isanta->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isWindow() && !w->isHidden())
                    l.push_back(w);
            return l;
        };
        // The form goes in at index 0, which puts group box g at index g + 1.
        sisarukset.push_back(saatimet(lomake));
        for (int g = 0; g < 3; ++g)
            sisarukset.push_back(saatimet(o->GrBox(g)));

        for (const auto& ryhma : sisarukset) {
            for (size_t i = 0; i < ryhma.size(); ++i) {
                QWidget* w = ryhma[i];
                SCOPED_TRACE(std::string(w->metaObject()->className()) + " " +
                             w->property("text").toString().toStdString());
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
                // These kinds have a size hint that grows with their text; a line edit's hint says
                // nothing about its contents.
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                    qobject_cast<QComboBox*>(w)) {
                    EXPECT_LE(w->sizeHint().width(), w->width());
                    EXPECT_LE(w->sizeHint().height(), w->height());
                }
                // Starting at i + 1 tests each pair once and never a widget against itself.
                for (size_t j = i + 1; j < ryhma.size(); ++j)
                    EXPECT_FALSE(w->geometry().intersects(ryhma[j]->geometry()))
                        << ryhma[j]->metaObject()->className();
            }
        }
        // The group boxes leave room under their captions for their controls.
        for (int g = 0; g < 3; ++g) {
            QGroupBox* ryhma = o->GrBox(g);
            const int otsikko = ryhma->fontMetrics().height();
            for (QWidget* w : sisarukset[size_t(g) + 1])
                EXPECT_GE(w->y(), otsikko) << g;
        }
        sulje(o);
    }
    // The language is shared by the whole test program, so it is put back for the tests that
    // follow.
    testikieli::englanniksi();
}
