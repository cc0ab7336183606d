// The sheet over a timetable window, the Edit Font List dialog opened from
// its font popup, and the three closed one after another: in each way the
// sheet can go, nothing is left behind and nothing answers from a window
// that is being destroyed.
#include "htmlkiinnike.h"

#include "display/gui/lukkarinaytto.h"
#include "model/appdata_omistaja.h"
#include "shell/tkikkuna.h"

#include <QPushButton>

#include <functional>

namespace
{

QWidget* fonttiDialogi()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("muokkaaHTMLfontteja") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

using HtmlSheetClosing = HtmlSheetTest;

TEST_F(HtmlSheetClosing, SheetFontListAndTimetableWindowCloseInTurn)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(htmlteko*)> sulje;
    };
    const Tapaus tapaukset[] = {
        {"Cancel", [](htmlteko* w) { w->Painike(1)->click(); }},
        {"title bar", [](htmlteko* w) { w->close(); }},
        {"reject", [](htmlteko* w) { w->reject(); }},
        {"left open", [](htmlteko*) {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        OhjelmanSulku sulku; // no close here is the user's last window
        QPointer<lukkarinaytto> naytto = new lukkarinaytto;
        naytto->show();
        fokus(naytto);
        QPointer<htmlteko> w = avaa();
        ASSERT_EQ(w->parentWidget(), naytto.data());

        fokus(w->fonttikentta(1));
        valikot::avaaValikko(w->fonttilista());
        valikot::napsautaRivia(w->fonttilista(), "Edit Font List");
        QPointer<QWidget> fontit = fonttiDialogi();
        ASSERT_TRUE(fontit);
        fontit->close();
        QApplication::processEvents();

        t.sulje(w);
        QApplication::processEvents();
        naytto->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();

        EXPECT_TRUE(fontit.isNull());
        EXPECT_TRUE(naytto.isNull());
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(htmlteko::avoin(), nullptr);
        EXPECT_FALSE(muokattavaApp().htmltekoikkunaOnAuki);
        // The command opens a fresh, visible sheet again.
        QPointer<htmlteko> uusi = htmlteko::avaa();
        EXPECT_TRUE(uusi->isVisible());
        delete uusi;
    }
}
