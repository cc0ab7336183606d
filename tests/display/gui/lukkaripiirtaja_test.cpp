// The one painter with the real display fonts, on screen and in print: a
// name too long for its cell is drawn cut with the sign that says so, and
// fits; a name that fits is drawn as it is. A time label keeps to its column.
#include "../naytto_fixture.h"
#include "display/gui/lukkaripiirtaja.h"
#include "display/solutekstit.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace naytto_testi;

TEST(Painter, ANameCutToItsCellIsDrawnWithTheSign)
{
    AppData app = nayttoKoulu();
    app.aineet[1].nimi = "Terveystieto 7H2 yhteinen opetus";
    const NayttoFontit fontit = NayttoFontit::sovelluksesta(app);
    const QFontMetricsF mitat(fontit.fontti(Fontti::teksti));
    for (bool tulostus : {false, true}) {
        SCOPED_TRACE(tulostus ? "print" : "screen");
        QImage kuva(1400, 1400, QImage::Format_RGB32);
        QPainter g(&kuva);
        const LukkariPiirtaja piirtaja(fontit, app);
        const std::optional<Piirros> p = piirtaja.piirra(g, lajiOpettaja, 2, 0, tulostus);
        ASSERT_TRUE(p);
        std::vector<std::string> aineet;
        for (const PiirtoTeksti& t : p->tekstit)
            if (t.teksti.rfind("Terveys", 0) == 0 || t.teksti == "Maths")
                aineet.push_back(t.teksti);
        ASSERT_EQ(aineet.size(), 1u);
        const std::string& leikattu = aineet[0];
        ASSERT_GT(leikattu.size(), std::string(katkaisumerkki).size());
        EXPECT_EQ(leikattu.substr(leikattu.size() - 3), katkaisumerkki);
        const std::string alku = leikattu.substr(0, leikattu.size() - 3);
        EXPECT_EQ(app.aineet[1].nimi.rfind(alku, 0), 0u) << leikattu;
        EXPECT_LE(mitat.horizontalAdvance(QString::fromStdString(leikattu)), p->mitat.c - 4);

        // Virtanen's Maths fits and is drawn whole.
        const std::optional<Piirros> q = piirtaja.piirra(g, lajiOpettaja, 1, 0, tulostus);
        ASSERT_TRUE(q);
        EXPECT_EQ(std::count_if(q->tekstit.begin(), q->tekstit.end(),
                                [](const PiirtoTeksti& t) { return t.teksti == "Maths"; }),
                  2);
    }
}

namespace
{

// Pixels not white in columns [x1, x2) between rows y1 and y2.
int tummia(const QImage& kuva, int x1, int x2, int y1, int y2)
{
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = std::max(x1, 0); x < x2; ++x)
            n += kuva.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

} // namespace

TEST(Painter, TimeLabelsLeaveTheFirstDayBlank)
{
    for (bool ampm : {false, true}) {
        AppData app = nayttoKoulu();
        app.tuntiajat.clear();
        app.osut.clear(); // the frame alone: nothing of the day columns is drawn but lines
        lisaaKellonajat(app, ampm);
        const NayttoFontit fontit = NayttoFontit::sovelluksesta(app);
        const QFontMetricsF mitat(fontit.fontti(Fontti::otsikko));
        for (bool tulostus : {false, true}) {
            SCOPED_TRACE(std::string(ampm ? "am/pm" : "24 h") + (tulostus ? ", print" : ""));
            QImage kuva(700, 450, QImage::Format_RGB32);
            kuva.fill(Qt::white);
            std::optional<Piirros> p;
            {
                QPainter g(&kuva);
                p = LukkariPiirtaja(fontit, app).piirra(g, lajiOpettaja, 1, 0, tulostus);
            }
            ASSERT_TRUE(p);
            const RuudukonMitat& m = p->mitat;
            ASSERT_EQ(m.S, 8);
            for (int32_t i = 0; i < m.S; ++i) {
                SCOPED_TRACE(m.aikaTekstit[size_t(i)]);
                // Inside the row's lines: the label's column holds its text, the
                // first day's column and what lies left of the frame nothing.
                const int y1 = m.gridiy[size_t(i)] + 2, y2 = m.gridiy[size_t(i) + 1];
                EXPECT_GT(tummia(kuva, 7, m.c, y1, y2), 0);
                EXPECT_EQ(tummia(kuva, m.c + 2, 2 * m.c, y1, y2), 0);
                EXPECT_EQ(tummia(kuva, 0, 5, y1, y2), 0);
            }
            // The 24-hour labels fit, and stand as they always did.
            for (const PiirtoTeksti& t : p->tekstit) {
                if (ampm || t.fontti != Fontti::otsikko || t.y <= m.gridiy[0])
                    continue;
                const int leveys = int(mitat.horizontalAdvance(QString::fromStdString(t.teksti)));
                EXPECT_EQ(t.mittakaava, 1.0) << t.teksti;
                EXPECT_EQ(t.x, m.c / 2 + 2 - leveys / 2) << t.teksti;
            }
        }
    }
}
