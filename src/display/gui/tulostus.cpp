#include "display/gui/tulostus.h"

#include "display/ruudukko.h"
#include "model/appdata.h"
#include "model/levy.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "shell/sivuasetukset.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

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
// before a page, and otherwise Qt writes into a pipe of ours, from which a
// thread of ours writes a temporary file beside the target through the file
// layer, which checks each write, since Qt's PDF engine reports none. The
// file takes the target's name only when the last page is done and every
// write and its flush succeeded; otherwise it is removed.
class PdfKohde
{
  public:
    explicit PdfKohde(QPrinter& tulostin) : tulostin_(tulostin)
    {
        if (tulostin.outputFormat() != QPrinter::PdfFormat || tulostin.outputFileName().isEmpty())
            return;
        kohde_ = tulostin.outputFileName();
        std::string syy;
        if (!tiedosto_.avaa(QFile::encodeName(kohde_).toStdString(), syy)) {
            virhe_ = syy;
            return;
        }
        int putki[2];
        if (::pipe2(putki, O_CLOEXEC) != 0) {
            virhe_ = std::generic_category().message(errno);
            return;
        }
        luettava_ = putki[0];
        kirjoitettava_ = putki[1];
        try {
            siirtaja_ = std::thread([this] { siirra(); });
        } catch (const std::system_error& e) {
            ::close(luettava_);
            suljeKirjoitettava();
            virhe_ = e.code().message();
            return;
        }
        tulostin.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(kirjoitettava_));
    }
    ~PdfKohde()
    {
        lopeta();
        tulostin_.setOutputFileName(kohde_);
    }
    PdfKohde(const PdfKohde&) = delete;
    PdfKohde& operator=(const PdfKohde&) = delete;

    // Why the target was refused; empty when the print may go on.
    QString virhe() const { return virhe_.empty() ? QString() : viesti(virhe_); }

    // Once the painter has begun, Qt holds an end of the pipe of its own, and
    // the pipe ends when Qt closes it.
    void alkoi() { suljeKirjoitettava(); }

    // The finished file into place, with the owner, group and mode of the
    // file it replaces. Call after the painter has ended.
    bool paikalleen(QString& virhe)
    {
        if (kohde_.isEmpty())
            return true;
        lopeta();
        std::string syy = lukuvirhe_;
        if (syy.empty() && tiedosto_.paikalleen(syy))
            return true;
        virhe = viesti(syy);
        return false;
    }

  private:
    QString viesti(const std::string& syy) const
    {
        return kohde_ + QStringLiteral(": ") + teksti(syy);
    }

    // On the thread: everything Qt writes goes into the file until the pipe
    // ends. After a failed write the rest is read and dropped, so Qt never
    // waits on a full pipe.
    void siirra()
    {
        std::vector<char> puskuri(std::size_t(1) << 16);
        for (;;) {
            const ssize_t n = ::read(luettava_, puskuri.data(), puskuri.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                lukuvirhe_ = std::generic_category().message(errno);
            if (n <= 0)
                break;
            tiedosto_.kirjoita(std::string_view(puskuri.data(), std::size_t(n)));
        }
    }

    void suljeKirjoitettava()
    {
        if (kirjoitettava_ >= 0)
            ::close(kirjoitettava_);
        kirjoitettava_ = -1;
    }

    // The read end is closed only after the join: Qt has closed its end by
    // then, so it never writes into a pipe nobody reads.
    void lopeta()
    {
        suljeKirjoitettava();
        if (siirtaja_.joinable())
            siirtaja_.join();
        if (luettava_ >= 0)
            ::close(luettava_);
        luettava_ = -1;
    }

    QPrinter& tulostin_;
    QString kohde_;
    std::string virhe_, lukuvirhe_;
    ValmistuvaTiedosto tiedosto_;
    int luettava_ = -1, kirjoitettava_ = -1;
    std::thread siirtaja_;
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
        syy = teksti(tk_kielet::tulostus_epaonnistui());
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
            syy = teksti(tk_kielet::tulostus_epaonnistui());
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
        syy = teksti(tk_kielet::tulostus_epaonnistui());
        return 0;
    }
    return pdf.paikalleen(syy) ? sivuja : 0;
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
