#include "display/gui/tulostus.h"

#include "display/ruudukko.h"
#include "model/appdata.h"
#include "model/levy.h"
#include "shell/qteksti.h"
#include "shell/sivuasetukset.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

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

// A print to a PDF file goes to a temporary file beside it, which takes the
// file's name only when the last page is done; otherwise it is removed.
class PdfKohde
{
  public:
    explicit PdfKohde(QPrinter& tulostin) : tulostin_(tulostin)
    {
        if (tulostin.outputFormat() != QPrinter::PdfFormat || tulostin.outputFileName().isEmpty())
            return;
        kohde_ = tulostin.outputFileName();
        std::string virhe;
        if (!tiedosto_.avaa(QFile::encodeName(kohde_).toStdString(), virhe))
            return; // the folder takes no file: the print fails as it would
        tulostin.setOutputFileName(QFile::decodeName(tiedosto_.nimi().c_str()));
    }
    ~PdfKohde() { tulostin_.setOutputFileName(kohde_); }
    PdfKohde(const PdfKohde&) = delete;
    PdfKohde& operator=(const PdfKohde&) = delete;

    // The finished file into place, with the owner, group and mode of the
    // file it replaces.
    bool paikalleen()
    {
        if (tiedosto_.nimi().empty())
            return true;
        std::string virhe;
        return tiedosto_.paikalleen(virhe);
    }

  private:
    QPrinter& tulostin_;
    QString kohde_;
    ValmistuvaTiedosto tiedosto_;
};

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
    if (!asettelu && !kysySivuasetukset(tulostin, isanta))
        return false;
    QPrintDialog dialogi(&tulostin, isanta);
    return dialogi.exec() == QDialog::Accepted;
}

int tulostaSivut(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                 const std::vector<Tulostettava>& lista, const JatketaankoTulostusta& jatketaanko)
{
    if (lista.empty())
        return 0;
    PdfKohde pdf(tulostin);
    QPainter g;
    if (!g.begin(&tulostin))
        return 0;
    const QRectF sivu = tulostin.pageLayout().paintRect(QPageLayout::Point);
    const double pisteelle = tulostin.resolution() / 72.0;
    const RuudukonMitat mitat =
        laskeRuudukko(app, app.lukkari_toinenrivi, app.lukkari_kolmasrivi, true);
    const double mittakaava = sivunMittakaava(mitat.leveys, mitat.korkeus + ylavara + alavara,
                                              sivu.width(), sivu.height());
    const LukkariPiirtaja piirtaja(fontit, app, lista.size() > 1);
    const int kaikki = static_cast<int>(lista.size());
    int sivuja = 0;
    bool kesken = false;
    for (const Tulostettava& t : lista) {
        if (sivuja > 0 && !tulostin.newPage()) {
            kesken = true;
            break;
        }
        g.save();
        g.scale(pisteelle * mittakaava, pisteelle * mittakaava);
        g.translate(0, ylavara);
        piirtaja.piirra(g, t.laji, t.id, 0, true);
        g.restore();
        ++sivuja;
        if (jatketaanko && !jatketaanko(sivuja, kaikki) && sivuja < kaikki) {
            kesken = true;
            break;
        }
    }
    if (kesken)
        tulostin.abort();
    g.end();
    if (kesken || !pdf.paikalleen())
        return 0;
    return sivuja;
}

int tulosta(const NayttoFontit& fontit, const AppData& app, const std::vector<Tulostettava>& lista,
            QWidget* isanta)
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!valmisteleTulostin(tulostin, isanta))
        return 0;
    if (static_cast<int>(lista.size()) <= edistyminenNakyyYli)
        return tulostaSivut(tulostin, fontit, app, lista);

    // The dialog is modal: its events run between pages, and nothing else
    // can change the project meanwhile.
    const int kaikki = static_cast<int>(lista.size());
    auto viesti = [kaikki](int tehty) {
        return teksti(taytaTeksti(tk_kielet::tulostus_edistyminen(),
                                  {std::to_string(tehty + 1), std::to_string(kaikki)}));
    };
    QProgressDialog edistyminen(viesti(0), teksti(tk_kielet::tallennusvaroituspainike4()), 0,
                                kaikki, isanta);
    edistyminen.setWindowTitle(teksti(tk_kielet::tulostajoukko_otsikko()));
    edistyminen.setWindowModality(Qt::ApplicationModal);
    edistyminen.setAutoClose(false);
    edistyminen.setAutoReset(false);
    edistyminen.setMinimumDuration(0);
    edistyminen.show();
    return tulostaSivut(tulostin, fontit, app, lista, [&](int tehty, int) {
        if (tehty < kaikki)
            edistyminen.setLabelText(viesti(tehty));
        edistyminen.setValue(tehty); // runs the dialog's events
        return !edistyminen.wasCanceled();
    });
}

} // namespace tulostus
