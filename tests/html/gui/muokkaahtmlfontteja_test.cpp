// The Edit Font List dialog: opened from the sheet's popup, edited with its
// buttons, stored by OK into the settings and every open sheet's popup.
#include "htmlkiinnike.h"
#include "model/appdata_omistaja.h"

#include "html/gui/muokkaahtmlfontteja.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace
{

// Scans the application's top-level windows for a visible dialog of this type. One that is closed
// but not yet destroyed is passed over, and null means none is showing, so callers assert the
// result before using it.
muokkaaHTMLfontteja* avoinDialogi()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<muokkaaHTMLfontteja*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Copies the row texts in display order, so a whole list can be compared with a QStringList in one
// expectation.
QStringList listan(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

using HtmlSettingsWindow = HtmlSheetTest;

TEST_F(HtmlSettingsWindow, FontListIsEditedAndStoredWithOk)
{
    htmlteko* w = avaa();
    valitse(w->fonttilista(), "Edit Font List"); // no row needs the focus for this
    EXPECT_TRUE(viestit.isEmpty());
    muokkaaHTMLfontteja* d = avoinDialogi();
    ASSERT_TRUE(d);
    EXPECT_EQ(listan(d->Listaus(0)).size(), 3);
    const QStringList saatavat = listan(d->Listaus(2));
    ASSERT_GE(saatavat.size(), 5);
    // Only the tail is compared: the five generic families close the list, whatever comes before
    // them. This also makes the last row "serif", which is picked further down.
    EXPECT_EQ(saatavat.mid(saatavat.size() - 5),
              (QStringList{"cursive", "fantasy", "monospace", "sans-serif", "serif"}));
    EXPECT_FALSE(d->poisto()->isEnabled());

    d->Listaus(0)->setCurrentRow(0);
    EXPECT_EQ(listan(d->Listaus(1)), (QStringList{"Arial", "Helvetica", "sans-serif"}));
    EXPECT_TRUE(d->poisto()->isEnabled());
    d->Listaus(1)->setCurrentRow(1);
    d->siirtoPainike(1)->click(); // ">>" takes Helvetica out
    d->Listaus(2)->setCurrentRow(saatavat.size() - 1);
    EXPECT_TRUE(d->siirtoPainike(0)->isEnabled());
    d->siirtoPainike(0)->click(); // "<<" adds serif
    // The entry was Arial, Helvetica, sans-serif; without row 1 it is Arial, sans-serif, and the
    // added family goes to the end.
    EXPECT_EQ(d->Listaus(0)->item(0)->text(), "Arial, sans-serif, serif");

    d->Listaus(0)->setCurrentRow(2);
    d->poisto()->click();
    EXPECT_EQ(listan(d->Listaus(0)).size(), 2);
    EXPECT_TRUE(listan(d->Listaus(1)).isEmpty());

    d->Painike(0)->click();
    QApplication::processEvents();
    // A carriage return separates entries and none follows the last one, while commas stay inside
    // an entry.
    EXPECT_EQ(muokattavaApp().htmlfonttilista,
              "Arial, sans-serif, serif\rTimes New Roman, Times, serif");
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    // The sheet was open throughout, so its popup must be refilled by OK itself.
    EXPECT_EQ(valikot::valikonRivit(w->fonttilista()),
              (QStringList{"Arial, sans-serif, serif", "Times New Roman, Times, serif",
                           "Edit Font List"}));
}

TEST_F(HtmlSettingsWindow, AnEmptyFontListIsNotStoredNorACancelledChange)
{
    // 0 presses OK after all three entries are deleted, 1 presses Cancel after one deletion.
    for (int painike : {0, 1}) {
        auto* d = muokkaaHTMLfontteja::avaa();
        d->Listaus(0)->setCurrentRow(0);
        d->poisto()->click();
        if (painike == 0) { // OK with every entry deleted stores nothing
            d->Listaus(0)->setCurrentRow(0);
            d->poisto()->click();
            d->Listaus(0)->setCurrentRow(0);
            d->poisto()->click();
        }
        d->Painike(painike)->click();
        // Runs pending deferred deletions, which processEvents() alone may leave waiting, before
        // the next pass opens a dialog.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Five characters are enough: the Arial entry was deleted first, so a stored change would
        // start with "Times" or be empty.
        EXPECT_EQ(muokattavaApp().htmlfonttilista.substr(0, 5), "Arial") << painike;
        EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu) << painike;
    }
}

} // namespace
