// Command routing, enabling, the editing lock and the exception reports.
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/komennot.h"
#include "shell/projektidokumentti.h"
#include "shell/tkikkuna.h"
#include "shell/virheraportit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

// Application-level end of the command chain. It records what it ran, so a test can tell whether a
// command got past the window. FileSave is also handled by TestiIkkuna, which makes the order of
// the two visible.
struct TestiSovellus : KomentoKohde {
    QStringList ajetut;
    bool kasitteleKomento(const QString& k) override
    {
        if (k == "FileOpen" || k == "FileSave" || k == "FileUusiProje") {
            ajetut << k;
            return true;
        }
        // Thrown from inside a handler: the exception test expects it back as the message "Error
        // oob mmn".
        if (k == "FileSaveAs")
            throw std::out_of_range("x");
        return false;
    }
    void paivitaKomennot(KomentoTila& t) override
    {
        // FileSaveAs has to be allowed too, because a command that is not enabled does not run and
        // its throw would not be reached.
        for (const char* k : {"FileOpen", "FileSave", "FileUusiProje", "FileSaveAs"})
            t.salli(k);
    }
};

// Window-level end of the chain. It handles FileSave but does not allow it in its own pass, so
// that command runs in the window on the strength of the application's permission. Names it
// returns false for go on to the application.
struct TestiIkkuna : tkIkkuna {
    QStringList ajetut;
    bool kasitteleKomento(const QString& k) override
    {
        if (k == "FileClose" || k == "EditUndo" || k == "FileSave") {
            ajetut << k;
            return true;
        }
        // The second kind of failure, expected back as "Error noe mmn".
        if (k == "FilePrint")
            throw NilObjectException();
        return false;
    }
    void paivitaKomennot(KomentoTila& t) override
    {
        for (const char* k : {"FileClose", "EditUndo", "FilePrint"})
            t.salli(k);
    }
};

class KomennotTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The routing keeps a pointer to a member of this fixture, and the message hook captures
        // the fixture itself. TearDown must take both away before the fixture is destroyed.
        asetaSovelluksenKomennot(&sovellus);
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        // The editing lock lives in the shared application data, so a value left by another test
        // would disable commands here.
        muokattavaApp().laadintaOnMenossa = false;
    }
    void TearDown() override
    {
        asetaSovelluksenKomennot(nullptr);
        dialogit::poistaKoukut();
        muokattavaApp().laadintaOnMenossa = false;
    }
    TestiSovellus sovellus;
    QStringList viestit;
};

// Every window closes through the base window's File > Close, which would
// report a failure the program's way.
using CommandsTest = KomennotTest;

TEST_F(CommandsTest, FileCloseGoesThroughTheBaseWindow)
{
    // Allows FileClose without handling it, so the close must come from the base class.
    struct Ikkuna : tkIkkuna {
        void paivitaKomennot(KomentoTila& t) override { t.salli("FileClose"); }
    };
    auto* muu = new Ikkuna; // closing the last window would quit instead
    muu->show();
    // Closing may delete the window or merely hide it. QPointer turns null in the first case, so
    // the checks below accept both and the final delete is harmless.
    QPointer<Ikkuna> w = new Ikkuna;
    w->show();
    EXPECT_TRUE(suoritaKomento("FileClose", w));
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_FALSE(IkkunaJarjestys::instanssi().avoimet<tkIkkuna>().contains(w.data()));
    EXPECT_TRUE(viestit.isEmpty());
    delete w.data();
    delete muu;
}

TEST_F(CommandsTest, WindowHandlerComesBeforeTheApplication)
{
    auto* w = new TestiIkkuna;
    // Both ends can handle FileSave, but it must show up in the window's list alone. FileOpen is
    // refused by the window and lands in the application's list.
    EXPECT_TRUE(suoritaKomento("FileSave", w));
    EXPECT_TRUE(suoritaKomento("FileOpen", w));
    EXPECT_EQ(w->ajetut, QStringList{"FileSave"});
    EXPECT_EQ(sovellus.ajetut, QStringList{"FileOpen"});
    // Not enabled by anyone: nothing runs.
    EXPECT_FALSE(suoritaKomento("FilePrintAll", w));
    delete w;
}

TEST_F(CommandsTest, MenuBarHasEveryItemAndEnablesFromThePass)
{
    auto* w = new TestiIkkuna;
    ASSERT_NE(w->valikkoKohta("FileOpen"), nullptr);
    EXPECT_EQ(w->valikkoKohta("FileOpen")->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_EQ(w->valikkoKohta("FileOpen")->text(), "Open Project File...");
    EXPECT_EQ(w->valikkoKohta("HelpMenu")->text(), "Help");
    // The items take their enabled state from this pass, so it has to run before isEnabled is
    // read. FileClose is allowed by the window, FilePrintAll by neither end.
    w->paivitaValikot();
    EXPECT_TRUE(w->valikkoKohta("FileClose")->isEnabled());
    EXPECT_FALSE(w->valikkoKohta("FilePrintAll")->isEnabled());
    const QList<QAction*> valikot = w->menuBar()->actions();
    ASSERT_EQ(valikot.size(), 5);
    QStringList nimet;
    for (QAction* a : valikot)
        nimet << a->objectName();
    EXPECT_EQ(nimet, (QStringList{"FileMenu", "EditMenu", "ToolsMenu", "WindowMenu", "HelpMenu"}));
    delete w;
}

TEST_F(CommandsTest, BuildLockDisablesDataChangingCommands)
{
    auto* w = new TestiIkkuna;
    // Sets the lock through the document, not through the flag, so the test also covers the link
    // between the two.
    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    const KomentoTila tila = laskeKomentotila(w);
    // Without the lock all three would be allowed: FileOpen and FileUusiProje by the application,
    // EditUndo by the window. A false here therefore comes from the lock. FileSave stays allowed
    // during a build.
    for (const char* k : {"FileOpen", "FileUusiProje", "EditUndo"})
        EXPECT_FALSE(tila.onSallittu(k)) << k;
    EXPECT_TRUE(tila.onSallittu("FileSave"));
    // Running a command obeys the same lock as the menu state: the call returns false and the
    // application's handler records nothing.
    EXPECT_FALSE(suoritaKomento("FileOpen", w));
    EXPECT_TRUE(sovellus.ajetut.isEmpty());
    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(laskeKomentotila(w).onSallittu("FileOpen"));
    delete w;
}

TEST_F(CommandsTest, ExceptionsInHandlersAreReportedNotPropagated)
{
    auto* w = new TestiIkkuna;
    // FileSaveAs passes through the window, which returns false, and throws in the application;
    // FilePrint throws in the window itself. Both levels must be guarded, with one message per
    // failure in the order they happened.
    EXPECT_NO_THROW(suoritaKomento("FileSaveAs", w));
    EXPECT_NO_THROW(suoritaKomento("FilePrint", w));
    EXPECT_EQ(viestit, (QStringList{"Error oob mmn", "Error noe mmn"}));
    delete w;
}

TEST(ErrorReportsTest, TextsByKind)
{
    // Packs the exception by its concrete type, which virheTeksti must recognise from the pointer
    // alone.
    auto poikkeus = [](auto e) { return std::make_exception_ptr(e); };
    EXPECT_EQ(virheTeksti(poikkeus(std::out_of_range("i")), "pknflt"), "Error oob pknflt");
    EXPECT_EQ(virheTeksti(poikkeus(NilObjectException()), "pknflt"), "Error noe pknflt");
    // An empty optional is reported with the same code as a nil object.
    EXPECT_EQ(virheTeksti(poikkeus(std::bad_optional_access()), "mmn"), "Error noe mmn");
    // The last argument changes the first word to lower case: "error oob koes" in place of "Error
    // oob koes".
    EXPECT_EQ(virheTeksti(poikkeus(std::out_of_range("i")), "koes", true), "error oob koes");
    // A kind without a short code gives an empty text.
    EXPECT_EQ(virheTeksti(poikkeus(std::runtime_error("type")), "mmn"), "");
}

TEST(ErrorReportsTest, ContractChecksAndHandleException)
{
    EXPECT_NO_THROW(DBCModule::Require(true));
    EXPECT_THROW(DBCModule::Require(false), RequireException);
    EXPECT_THROW(DBCModule::Ensure(false), EnsureException);
    // CheckException goes by a name that differs from its class name, while RequireException keeps
    // its own.
    EXPECT_EQ(DBCModule::ExceptionName(std::make_exception_ptr(CheckException())),
              "Assertion Exception");
    EXPECT_EQ(DBCModule::ExceptionName(std::make_exception_ptr(RequireException())),
              "RequireException");
    auto e = std::make_exception_ptr(EnsureException());
    try {
        // LogException must throw the exception on again; a plain return would reach FAIL.
        DBCModule::LogException(e, "x.y");
        FAIL();
    } catch (const EnsureException&) {
    }
    QStringList viestit;
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    // Unlike LogException, this ends the exception with a general message that does not name the
    // kind or the place.
    DBCModule::HandleException(e, "ln.FileClose");
    dialogit::poistaKoukut();
    EXPECT_EQ(viestit,
              QStringList{"An exception was thrown.  Please see the error log for more details."});
}

TEST(ErrorReportsTest, OtherKindsAreReportedWithTheirKindOnStandardError)
{
    QStringList viestit;
    // The hook holds a reference to a local list and there is no fixture to clean up, so it must
    // be removed before the test returns.
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    testing::internal::CaptureStderr();
    // bad_alloc has no short code of its own, so the user gets the general message and the details
    // go to standard error, where the kind is written as OutOfMemoryException.
    suojaa("mmn", [] { throw std::bad_alloc(); });
    const std::string loki = testing::internal::GetCapturedStderr();
    dialogit::poistaKoukut();
    EXPECT_EQ(viestit,
              QStringList{"An exception was thrown.  Please see the error log for more details."});
    EXPECT_NE(loki.find("Exception type: OutOfMemoryException"), std::string::npos) << loki;
    EXPECT_NE(loki.find("Location: mmn"), std::string::npos) << loki;
}

} // namespace
