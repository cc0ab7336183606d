/*
 * Draws the gauge into an image in memory and checks single pixels, so no window is shown. The
 * tests have piirra make a fresh picture from a value and a limit and read its colours with vari.
 * The scale starts at x = 6 with one pixel to a tenth, so 5.0 is 50 pixels long and its tick falls
 * at x = 56.
 */
#include "builder/gui/mittakangas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

// The gauge at the builder window's size, drawn on white.
QImage piirra(int maara, int raja)
{
    mittakangas m;
    m.maara = maara;
    m.terveysraja = raja;
    QImage kuva(412, 20, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter g(&kuva);
    m.piirra(g, kuva.width(), kuva.height());
    return kuva;
}

QColor vari(const QImage& k, int x, int y)
{
    return k.pixelColor(x, y);
}

const QColor pinkki(255, 0, 180), punainen(255, 0, 0), vihrea(0, 255, 0), keltainen(255, 255, 0),
    harmaa(180, 180, 180), musta(0, 0, 0), valkoinen(255, 255, 255);

TEST(GaugeCanvas, ZeroShowsAPinkLineAndAnEmptyScale)
{
    const QImage k = piirra(0, 100);
    EXPECT_EQ(vari(k, 4, 2), pinkki);
    // White is the image's own fill: the line does not spread to this column.
    EXPECT_EQ(vari(k, 3, 2), valkoinen);
    EXPECT_EQ(vari(k, 7, 2), harmaa);
    EXPECT_EQ(vari(k, 406, 2), harmaa);
    // Long ticks every 5.0 reach the bottom, short ones half way.
    EXPECT_EQ(vari(k, 56, 19), musta);
    EXPECT_EQ(vari(k, 16, 9), musta);
    EXPECT_EQ(vari(k, 16, 15), valkoinen);
}

TEST(GaugeCanvas, ANegativeAverageIsAStripedBlockLeftOfTheScale)
{
    const QImage k = piirra(-25, 100);
    for (int x : {0, 2, 4})
        EXPECT_EQ(vari(k, x, 1), pinkki) << x;
    for (int x : {1, 3, 5})
        EXPECT_EQ(vari(k, x, 1), keltainen) << x;
    EXPECT_EQ(vari(k, 30, 1), harmaa);
}

TEST(GaugeCanvas, BarColourFollowsTheLimit)
{
    struct Tapaus {
        int maara, raja;
        QColor odotettu;
    };
    // A value equal to the limit already counts as reaching it, and a limit of zero or below is
    // met by 50.
    const Tapaus tapaukset[] = {
        {80, 100, punainen}, {100, 100, vihrea}, {50, 0, vihrea}, {50, -10, vihrea}};
    for (const Tapaus& t : tapaukset) {
        const QImage k = piirra(t.maara, t.raja);
        EXPECT_EQ(vari(k, 6, 2), t.odotettu) << t.maara << " " << t.raja;
        // The last pixel of the bar: 80 fills x = 6 to 85, and 86 is grey again.
        EXPECT_EQ(vari(k, 6 + t.maara - 1, 2), t.odotettu);
        EXPECT_EQ(vari(k, 6 + t.maara, 2), harmaa);
        EXPECT_NE(vari(k, 6, 6), t.odotettu); // the band is a quarter of the height
    }
}

TEST(GaugeCanvas, ALongBarRunsPastTheScale)
{
    // 450 would end at x = 455, outside the 412-pixel image, so the bar fills the space beyond the
    // scale up to the edge.
    const QImage k = piirra(450, 100);
    EXPECT_EQ(vari(k, 410, 2), vihrea);
}

} // namespace
