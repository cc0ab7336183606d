// The one painter with the real display fonts, on screen and in print: a
// name too long for its cell is drawn cut with the sign that says so, and
// fits; a name that fits is drawn as it is.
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
