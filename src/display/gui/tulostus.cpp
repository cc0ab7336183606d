#include "display/gui/tulostus.h"

#include "display/ruudukko.h"
#include "model/appdata.h"
#include "model/levy.h"
#include "model/levyputki.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "shell/sivuasetukset.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMetaMethod>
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

// A print to a PDF file never lets Qt open a path of its choosing: a target
// the file layer refuses (a pipe, a device, a read-only file) ends the print
// before a page, and otherwise Qt writes into a pipe of the file layer, which
// writes a temporary file beside the target, checks each write, since Qt's
// PDF engine reports none, and puts the file in place after the last page.
class PdfKohde
{
  public:
    explicit PdfKohde(QPrinter& tulostin) : tulostin_(tulostin)
    {
        if (tulostin.outputFormat() != QPrinter::PdfFormat || tulostin.outputFileName().isEmpty())
            return;
        kohde_ = tulostin.outputFileName();
        std::string syy;
        if (!putki_.avaa(QFile::encodeName(kohde_).toStdString(), syy)) {
            virhe_ = viesti(syy);
            return;
        }
        tulostin.setOutputFileName(QFile::decodeName(putki_.kirjoituspolku().c_str()));
    }
    ~PdfKohde()
    {
        if (!kohde_.isEmpty())
            tulostin_.setOutputFileName(kohde_);
    }
    PdfKohde(const PdfKohde&) = delete;
    PdfKohde& operator=(const PdfKohde&) = delete;

    // Why the target was refused; empty when the print may go on.
    const QString& virhe() const { return virhe_; }

    // Once the painter has begun, Qt holds an end of the pipe of its own, and
    // the pipe ends when Qt closes it.
    void alkoi() { putki_.kirjoittajaAvasi(); }

    // The finished file into place. Call after the painter has ended.
    bool paikalleen(QString& virhe)
    {
        if (kohde_.isEmpty())
            return true;
        std::string syy;
        if (putki_.paikalleen(syy))
            return true;
        virhe = viesti(syy);
        return false;
    }

    // A failure in words: for a PDF with the file's name first, as a failed
    // save is told.
    QString viesti(const std::string& syy) const
    {
        return kohde_.isEmpty() ? teksti(syy) : kohde_ + QStringLiteral(": ") + teksti(syy);
    }

  private:
    QPrinter& tulostin_;
    QString kohde_, virhe_;
    PutkiTiedostoon putki_;
};

// The pages of tulostaSivut; syy says why a print that was not stopped
// failed.
int piirraSivut(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                const std::vector<Tulostettava>& lista, const JatketaankoTulostusta& jatketaanko,
                QString& syy)
{
    if (lista.empty())
        return 0;
    PdfKohde pdf(tulostin);
    syy = pdf.virhe();
    if (!syy.isEmpty())
        return 0;
    QPainter g;
    const bool alkoi = g.begin(&tulostin);
    pdf.alkoi();
    if (!alkoi) {
        syy = pdf.viesti(tk_kielet::tulostus_epaonnistui());
        return 0;
    }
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
            syy = pdf.viesti(tk_kielet::tulostus_epaonnistui());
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
    const bool loppui = g.end();
    if (kesken)
        return 0;
    if (!loppui) {
        syy = pdf.viesti(tk_kielet::tulostus_epaonnistui());
        return 0;
    }
    return pdf.paikalleen(syy) ? sivuja : 0;
}

// Qt's print dialog opens the PDF file it was given, to see that it may be
// written, before it closes; at a pipe that open would wait for good. So its
// Print asks the file layer first, and only a file the file layer would
// replace reaches Qt's own checks (and its question whether to overwrite).
// A refused file is told and the dialog stays open for another choice.
void kysyTiedostoaEnsin(QPrintDialog& dialogi)
{
    auto* painikkeet = dialogi.findChild<QDialogButtonBox*>();
    auto* tiedosto = dialogi.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!painikkeet || !tiedosto) {
        // A Qt that has moved these gets no file target at all.
        dialogi.setOption(QAbstractPrintDialog::PrintToFile, false);
        return;
    }
    QObject::disconnect(painikkeet, QMetaMethod::fromSignal(&QDialogButtonBox::accepted), &dialogi,
                        QMetaMethod());
    QObject::connect(painikkeet, &QDialogButtonBox::accepted, &dialogi, [&dialogi, tiedosto] {
        const QString polku = tiedosto->text();
        std::string syy;
        if (tiedosto->isEnabled() && !polku.isEmpty() &&
            !tarkistaKorvattava(QFile::encodeName(polku).toStdString(), syy)) {
            dialogit::naytaViesti(polku + QStringLiteral(": ") + teksti(syy));
            return;
        }
        if (!QMetaObject::invokeMethod(&dialogi, "_q_checkFields"))
            dialogi.accept();
    });
}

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
    kysyTiedostoaEnsin(dialogi);
    return dialogi.exec() == QDialog::Accepted;
}

int tulostaSivut(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                 const std::vector<Tulostettava>& lista, const JatketaankoTulostusta& jatketaanko,
                 QString* virhe)
{
    QString syy;
    const int sivuja = piirraSivut(tulostin, fontit, app, lista, jatketaanko, syy);
    if (virhe)
        *virhe = syy;
    return sivuja;
}

namespace
{

// The pages, with the progress and its Cancel for a long job.
int tulostaNakyvasti(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                     const std::vector<Tulostettava>& lista, QWidget* isanta, QString& virhe)
{
    if (static_cast<int>(lista.size()) <= edistyminenNakyyYli)
        return tulostaSivut(tulostin, fontit, app, lista, {}, &virhe);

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
    return tulostaSivut(
        tulostin, fontit, app, lista,
        [&](int tehty, int) {
            if (tehty < kaikki)
                edistyminen.setLabelText(viesti(tehty));
            edistyminen.setValue(tehty); // runs the dialog's events
            return !edistyminen.wasCanceled();
        },
        &virhe);
}

} // namespace

int tulosta(const NayttoFontit& fontit, const AppData& app, const std::vector<Tulostettava>& lista,
            QWidget* isanta)
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!valmisteleTulostin(tulostin, isanta))
        return 0;
    QString virhe;
    const int sivuja = tulostaNakyvasti(tulostin, fontit, app, lista, isanta, virhe);
    // As a failed save is told: the file and the reason, once the progress
    // has gone.
    if (!virhe.isEmpty())
        dialogit::naytaViesti(virhe);
    return sivuja;
}

} // namespace tulostus
