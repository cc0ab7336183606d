// Every number field of the editors shows the longest value it can hold
// whole: its start and its end at once, nothing scrolled out of sight.
#include "editorikiinnike.h"

#include <QLineEdit>
#include <QStyle>

#include <limits>

namespace
{

// Fills e as the editor fills it (the cursor after the last character) and
// tells which characters the first and the last pixel inside the frame
// stand on: 0 and the length when the whole text shows.
std::pair<int, int> reunoilla(QLineEdit* e, const QString& teksti)
{
    e->setText(teksti);
    e->grab(); // a line edit scrolls its text when it paints
    const int kehys = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    const int y = e->height() / 2;
    return {e->cursorPositionAt(QPoint(kehys + 1, y)),
            e->cursorPositionAt(QPoint(e->width() - kehys - 2, y))};
}

using NumberFields = EditoriTesti;

TEST_F(NumberFields, EveryNumberFieldShowsItsLongestValueWhole)
{
    const QString suurin = QString::number(std::numeric_limits<int32_t>::max());
    const QString viisi = QStringLiteral("00000");
    syottoIkkuna* resurssit = avaa();
    ainesyotto* kurssit = avaaKurssit();
    aikageneraattori* ajat = avaaGeneraattori();

    struct Kentta {
        std::string nimi;
        QLineEdit* kentta;
        QString arvo;
    };
    std::vector<Kentta> kentat;
    for (int k = 0; k < 4; ++k) {
        kentat.push_back({"id " + std::to_string(k), resurssit->idnumero(k), suurin});
        kentat.push_back({"count " + std::to_string(k), resurssit->maarakentta(k), suurin});
    }
    kentat.push_back({"periods a week", kurssit->askentta(6), suurin});
    kentat.push_back({"lesson blocks", kurssit->askentta(9), suurin});
    kentat.push_back({"day start", ajat->PaivanAlku(0), viisi});
    kentat.push_back({"day end", ajat->PaivanLoppu(0), viisi});
    for (int i = 0; i < 6; ++i)
        kentat.push_back({"length " + std::to_string(i), ajat->kestoAika(i), viisi});

    for (const Kentta& k : kentat) {
        SCOPED_TRACE(k.nimi);
        EXPECT_EQ(reunoilla(k.kentta, k.arvo), std::make_pair(0, int(k.arvo.size())))
            << "field " << k.kentta->width() << " px";
    }
    // The widened fields still stand clear of the description beside them.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const QRect kuvaus = resurssit->kuvauskentta(k)->geometry();
        EXPECT_FALSE(resurssit->maarakentta(k)->geometry().intersects(kuvaus));
        EXPECT_FALSE(resurssit->idnumero(k)->geometry().intersects(kuvaus));
        EXPECT_EQ(resurssit->Otsikuvaus(k)->x(), kuvaus.x());
    }
}

} // namespace
