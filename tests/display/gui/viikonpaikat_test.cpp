// The timetable window draws every lesson under its own weekday and beside
// its own start, whatever shape the week has: a right click in the cell that
// the lesson's weekday and start give finds that lesson.
#include "builder/laadinta.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "display/gui/tulostus.h"
#include "model/appdata_omistaja.h"
#include "model/siirto.h"
#include "support/koulugeneraattori.h"
#include "tests/support/oudotviikot.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{

// A word of a PDF page and the middle of its box, in points.
struct Sana {
    QString teksti;
    double x = 0, y = 0;
};

// The words of the first page of a PDF, as pdftotext places them.
std::vector<Sana> pdfSanat(const QString& pdf)
{
    // Runs pdftotext and reads its output from stdout ("-") rather than a file; "-bbox" gives each
    // word with its box and "-l 1" stops after the first page. If the tool gives no output within
    // 30 seconds the list comes back empty, and the caller then finds no headings.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression sana(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Sana> sanat;
    // Groups 1 to 4 are xMin, yMin, xMax and yMax, and group 5 is the word. The middle is the mean
    // of opposite edges: xMin 100 and xMax 140 give x = 120.
    for (auto it = sana.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        sanat.push_back({m.captured(5), (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                         (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2});
    }
    return sanat;
}

// Places the lessons of app in its own periods. The builder's working state is a local that ends
// with the call, so the result has to be read from app.
void rakenna(AppData& app)
{
    LaadinnanTila tila;
    Laadinta(app, tila).osumanluontiLooppi();
}

// Ends in a slash because file names are appended to it.
const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

// Runs each test on the process-wide model: SetUp copies it and TearDown puts the copy back, so a
// test may reshape the week freely without leaking into the next one.
class Viikonpaikat : public ::testing::Test
{
  protected:
    void SetUp() override { tallessa = muokattavaApp(); }
    void TearDown() override
    {
        // The window is destroyed before the model is replaced, so it never sees the restored
        // data.
        ikkuna.reset();
        muokattavaApp() = tallessa;
    }
    // Sends a right press and release at p, in canvas coordinates. sendEvent delivers each event
    // before it returns, so what the click found can be read straight after the call. On release
    // the set of held buttons is already empty, as Qt reports it for a real mouse.
    void oikea(QPoint p)
    {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(
                t, QPointF(p), ikkuna->Canvas1()->mapToGlobal(QPointF(p)), Qt::RightButton,
                t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(ikkuna->Canvas1(), &e);
        }
        // The menu is put away so that it is not still open when the next lesson is clicked.
        ikkuna->ContextualMenu1()->hide();
    }

    AppData tallessa;
    std::unique_ptr<lukkarinaytto> ikkuna;
};

} // namespace

using LessonCells = Viikonpaikat;

TEST_F(LessonCells, TheWindowShowsEveryLessonAtItsWeekdayAndStart)
{
    const auto koulut = oudotviikot::koulut(rakenna, esimerkit);
    ASSERT_EQ(koulut.size(), 2u);
    for (const auto& [koulu, rakennettu] : koulut)
        for (const auto& [muoto, nimi] : oudotviikot::muodot) {
            SCOPED_TRACE(koulu + ", " + nimi);
            // Each shape starts from a fresh copy of the built school, because muotoile changes
            // the model it is given. Without this the shapes would pile up on one another.
            muokattavaApp() = rakennettu;
            const std::vector<oudotviikot::Aika> ajat =
                oudotviikot::muotoile(muokattavaApp(), muoto);
            // Both ajat and ruudut are indexed by period id, the same number a lesson carries in
            // aikatauluID. Ids start at 1, and a lesson with 0 or less has no place in the week.
            const std::vector<oudotviikot::Ruutu> ruudut = oudotviikot::ruudut(ajat);
            const AppData& app = App();
            ikkuna = std::make_unique<lukkarinaytto>();
            for (int k = 0; k < 3 && k < int(app.ryh.size()); ++k) {
                // The first list chooses the kind, here classes, and the second the row within it,
                // so k is also the index in app.ryh. Three classes at most keep the run short.
                ikkuna->PopupHaku0()->setCurrentIndex(1);
                ikkuna->PopupHaku1()->setCurrentIndex(k);
                // Painting is forced here, so the grid lines read below belong to the class just
                // chosen.
                ikkuna->Canvas1()->grab();
                const lukkarikangas* c = ikkuna->Canvas1();
                const int32_t luokka = app.ryh[size_t(k)].idnro;
                int32_t loydetty = 0, tunteja = 0;
                for (size_t i = 0; i < app.osut.size(); ++i) {
                    const osuma& o = app.osut[i];
                    if (o.aikatauluID <= 0 ||
                        std::find(o.ryhmanID.begin(), o.ryhmanID.end(), luokka) == o.ryhmanID.end())
                        continue;
                    ++tunteja;
                    const oudotviikot::Ruutu& r = ruudut[size_t(o.aikatauluID)];
                    // A cell needs its closing line as well as its opening one: column 4 uses
                    // gridix[4] and gridix[5], so the list must hold at least six lines. The same
                    // goes for rows.
                    ASSERT_LT(size_t(r.sarake) + 1, c->gridix.size());
                    ASSERT_LT(size_t(r.rivi) + 1, c->gridiy.size());
                    // The point is 50 right of the cell's left line and 10 below its top line, so
                    // it falls inside the cell and not on a border shared with a neighbour.
                    oikea({c->gridix[size_t(r.sarake)] + 50, c->gridiy[size_t(r.rivi)] + 10});
                    // The click leaves the index of the lesson it found here. It is checked
                    // against both ends of app.osut before it is used as an index.
                    const int32_t nahty = ikkuna->tilavalikko().sopivatTilatOsumaIDt;
                    // The lesson, or one of the class's at the same weekday and
                    // start when the class has two there.
                    const bool oikein = nahty >= 0 && size_t(nahty) < app.osut.size() &&
                                        app.osut[size_t(nahty)].aikatauluID > 0 &&
                                        ajat[size_t(app.osut[size_t(nahty)].aikatauluID)] ==
                                            ajat[size_t(o.aikatauluID)];
                    loydetty += oikein;
                    EXPECT_TRUE(oikein) << "class " << luokka << " lesson " << i << " period "
                                        << o.aikatauluID << " found " << nahty;
                }
                // Guards against an empty pass: a class with hardly any placed lessons would
                // otherwise succeed without testing much.
                EXPECT_GT(tunteja, 10);
                EXPECT_EQ(loydetty, tunteja);
            }
        }
}

// On paper too: each lesson's course stands in the column headed by its
// weekday and on the line of the time that begins with its start.
TEST_F(LessonCells, ThePrintedTimetableShowsEveryLessonAtItsWeekdayAndStart)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir kansio;
    const QString pdf = kansio.filePath(QStringLiteral("viikko.pdf"));
    // The hook sends the print job to a PDF file. It holds pdf by reference, so it is valid only
    // while this test's locals live. Every pass writes to the same path, so the words must be read
    // before the next one prints.
    tulostus::asetaTulostinKoukku([&pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    const auto koulut = oudotviikot::koulut(rakenna, esimerkit);
    ASSERT_EQ(koulut.size(), 2u);
    for (const auto& [koulu, rakennettu] : koulut)
        for (const auto& [muoto, nimi] : oudotviikot::muodot) {
            SCOPED_TRACE(koulu + ", " + nimi);
            muokattavaApp() = rakennettu;
            // With the second and third lines off, the course name that is looked for has to come
            // from a cell's first line, whose height can be compared with the time label's.
            muokattavaApp().lukkari_toinenrivi = muokattavaApp().lukkari_kolmasrivi = false;
            muokattavaApp().nayttokirjasin = {"Helvetica", "Helvetica"};
            const std::vector<oudotviikot::Aika> ajat =
                oudotviikot::muotoile(muokattavaApp(), muoto);
            // The full weekday names in order, so day number n is found at index n - 1.
            const std::vector<std::string> paivat = pilko(App().g_paivalista_taysi, ',');
            const AppData& app = App();
            const int32_t luokka = app.ryh.front().idnro;
            lukkarikangas kangas;
            kangas.avaa(app);
            // No window is needed for printing: a canvas opened on the model is enough. A result
            // of 1 is required before the PDF is read.
            ASSERT_EQ(kangas.tulostalukkari(app, lajiRyhma, luokka), 1);
            const std::vector<Sana> sanat = pdfSanat(pdf);
            // The headings: a weekday name's column, a start's line.
            auto otsikko = [&sanat](const QString& alku) -> const Sana* {
                // The first word that starts with alku wins, so a label that goes on after the
                // start time still matches. The pointer refers into sanat, which must stay
                // unchanged while it is used; null means no such heading.
                for (const Sana& s : sanat)
                    if (s.teksti.startsWith(alku))
                        return &s;
                return nullptr;
            };
            int32_t tunteja = 0;
            for (const osuma& o : app.osut) {
                if (o.aikatauluID <= 0 ||
                    std::find(o.ryhmanID.begin(), o.ryhmanID.end(), luokka) == o.ryhmanID.end())
                    continue;
                ++tunteja;
                const oudotviikot::Aika& a = ajat[size_t(o.aikatauluID)];
                const Sana* sarake = otsikko(QString::fromStdString(paivat[size_t(a.paiva - 1)]));
                // Its first word: the PDF's text splits "8 am-8:45 am" at blanks.
                const Sana* rivi =
                    otsikko(QString::fromStdString(oudotviikot::rivinAlku(muoto, a.alku))
                                .section(u' ', 0, 0));
                // Both headings are dereferenced below, so the test stops here if either is absent
                // from the page.
                ASSERT_TRUE(sarake && rivi) << "period " << o.aikatauluID;
                // The first words of the class's courses at this weekday and start.
                std::set<QString> oikeat;
                // A class can have several lessons at one time, for instance in split groups, and
                // any of their courses is accepted. Just the first word is kept, since the PDF's
                // text is split at blanks.
                for (const osuma& q : app.osut)
                    if (q.aikatauluID > 0 && ajat[size_t(q.aikatauluID)] == a &&
                        std::find(q.ryhmanID.begin(), q.ryhmanID.end(), luokka) != q.ryhmanID.end())
                        for (const opetusaine& c : app.aineet)
                            if (c.idnro == q.aineenID)
                                oikeat.insert(QString::fromStdString(c.nimi).section(u' ', 0, 0));
                // One word must meet all three conditions at once: it equals an accepted first
                // word, its middle is less than 30 points sideways from the weekday heading, and
                // less than 6 points up or down from the time label. A word 25 points aside
                // passes, one 30 aside does not.
                const bool loytyi = std::any_of(sanat.begin(), sanat.end(), [&](const Sana& s) {
                    return oikeat.count(s.teksti) && std::abs(s.x - sarake->x) < 30 &&
                           std::abs(s.y - rivi->y) < 6;
                });
                EXPECT_TRUE(loytyi)
                    << "period " << o.aikatauluID << " day " << a.paiva << " start " << a.alku;
            }
            EXPECT_GT(tunteja, 10);
        }
    tulostus::asetaTulostinKoukku({});
}

// A lesson dropped on a cell takes the period of that column's weekday and
// that row's start, in a week without Wednesday as in any other.
TEST_F(LessonCells, ALessonDroppedOnACellTakesItsWeekdayAndStart)
{
    AppData rakennettu;
    teeKoulu(rakennettu, KoulunKoko::pieni, 7);
    rakenna(rakennettu);
    muokattavaApp() = rakennettu;
    const std::vector<oudotviikot::Aika> ajat =
        oudotviikot::muotoile(muokattavaApp(), {oudotviikot::Siirto::ilmanKeskiviikkoa});
    const std::vector<oudotviikot::Ruutu> ruudut = oudotviikot::ruudut(ajat);
    const AppData& app = App();
    ikkuna = std::make_unique<lukkarinaytto>();
    ikkuna->PopupHaku0()->setCurrentIndex(0);
    ikkuna->PopupHaku1()->setCurrentIndex(0);
    ikkuna->Canvas1()->grab();
    const lukkarikangas* c = ikkuna->Canvas1();
    // Gives a point inside the cell of a period, reading the grid lines of the painted canvas. It
    // may therefore be called only after the grab above.
    auto keskella = [&](int32_t jakso) {
        const oudotviikot::Ruutu& r = ruudut[size_t(jakso)];
        return QPoint(c->gridix[size_t(r.sarake)] + 50, c->gridiy[size_t(r.rivi)] + 10);
    };
    // The first teacher's first lesson of one period, and a free period on a
    // day after the one left out.
    const int32_t ope = app.opet.front().idnro;
    // Stays -1 until a lesson qualifies, which also ends the loop. Lessons linked to a previous or
    // next one are passed over, as the test is about moving a single period.
    int32_t i = -1;
    for (size_t k = 0; k < app.osut.size() && i < 0; ++k) {
        const osuma& o = app.osut[k];
        if (o.opettajanID == ope && o.aikatauluID > 0 && o.yhteistunnitSeuraava <= 0 &&
            o.yhteistunnitEdellinen <= 0)
            i = int32_t(k);
    }
    ASSERT_GE(i, 0);
    // 0 means no target yet, since period ids start at 1. Days from 4 on lie past the missing
    // Wednesday, so their column no longer equals the day number less one: Thursday, day 4, stands
    // in column index 2. The period must also be free of obstacles to the move, or the drop could
    // be refused for another reason.
    int32_t kohde = 0;
    for (int32_t t = 1; t < int32_t(ajat.size()) && kohde == 0; ++t)
        if (ajat[size_t(t)].paiva >= 4 && t != app.osut[size_t(i)].aikatauluID &&
            siirronEsteet(app, i, t) == 0)
            kohde = t;
    ASSERT_GT(kohde, 0);

    // Builds the events of a left-button drag. A move names no changed button but reports the left
    // one as held; a release names the left button and reports none held.
    auto hiiri = [&](QEvent::Type tyyppi, QPoint p) {
        QMouseEvent e(tyyppi, QPointF(p), ikkuna->Canvas1()->mapToGlobal(QPointF(p)),
                      tyyppi == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      tyyppi == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(ikkuna->Canvas1(), &e);
    };
    // Both points are worked out before the drag, because the drop changes the aikatauluID that
    // the starting point is taken from.
    const QPoint mista = keskella(app.osut[size_t(i)].aikatauluID), minne = keskella(kohde);
    hiiri(QEvent::MouseButtonPress, mista);
    hiiri(QEvent::MouseMove, minne);
    hiiri(QEvent::MouseButtonRelease, minne);
    // app refers to the live model, so this reads the period after the drop.
    EXPECT_EQ(app.osut[size_t(i)].aikatauluID, kohde);
}
