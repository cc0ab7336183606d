#include "display/gui/tulostus.h"

#include "display/ruudukko.h"
#include "model/appdata.h"
#include "shell/projektidokumentti.h"
#include "shell/sivuasetukset.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tulostus
{

namespace
{

std::function<bool(QPrinter&)>& koukku()
{
    static std::function<bool(QPrinter&)> k;
    return k;
}

// Room above the grid for the printed name, whose baseline is at 25.
constexpr int ylavara = 10;
constexpr int alavara = 10;

} // namespace

void asetaTulostinKoukku(std::function<bool(QPrinter&)> k)
{
    koukku() = std::move(k);
}

bool valmisteleTulostin(QPrinter& tulostin, QWidget* isanta)
{
    // A stored page setup is used without asking; while none is stored the
    // page setup dialog comes first and what it confirms is kept.
    const auto asettelu = lueSivuasetukset(QString::fromStdString(App().sivuasetukset));
    if (asettelu)
        tulostin.setPageLayout(*asettelu);
    if (koukku())
        return koukku()(tulostin);
    if (!asettelu) {
        QPageSetupDialog sivuasetus(&tulostin, isanta);
        if (sivuasetus.exec() != QDialog::Accepted)
            return false;
        const std::string teksti = sivuasetusTeksti(tulostin.pageLayout()).toStdString();
        Projektidokumentti::instanssi().asetaSivuasetukset(teksti, nullptr);
    }
    QPrintDialog dialogi(&tulostin, isanta);
    return dialogi.exec() == QDialog::Accepted;
}

int tulostaSivut(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                 const std::vector<Tulostettava>& lista)
{
    if (lista.empty())
        return 0;
    QPainter g;
    if (!g.begin(&tulostin))
        return 0;
    const QRectF sivu = tulostin.pageLayout().paintRect(QPageLayout::Point);
    const double pisteelle = tulostin.resolution() / 72.0;
    const RuudukonMitat mitat =
        laskeRuudukko(app, app.lukkari_toinenrivi, app.lukkari_kolmasrivi, true);
    const double mittakaava = sivunMittakaava(mitat.leveys, mitat.korkeus + ylavara + alavara,
                                              sivu.width(), sivu.height());
    int sivuja = 0;
    for (const Tulostettava& t : lista) {
        if (sivuja > 0 && !tulostin.newPage())
            break;
        g.save();
        g.scale(pisteelle * mittakaava, pisteelle * mittakaava);
        g.translate(0, ylavara);
        LukkariPiirtaja::piirra(g, fontit, app, t.laji, t.id, 0, true);
        g.restore();
        ++sivuja;
    }
    g.end();
    return sivuja;
}

int tulosta(const NayttoFontit& fontit, const AppData& app, const std::vector<Tulostettava>& lista,
            QWidget* isanta)
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!valmisteleTulostin(tulostin, isanta))
        return 0;
    return tulostaSivut(tulostin, fontit, app, lista);
}

} // namespace tulostus
