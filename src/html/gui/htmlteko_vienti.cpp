// The export run started by Make: the folder question, then the writer on a
// worker thread over a copy of the project taken before it starts, so the
// sheet keeps answering. Discontinue sets a flag the writer reads before each
// page; progress comes back by queued signal; the result is taken on the
// main thread, where the sheet closes.
#include "html/gui/htmlteko.h"

#include "model/appdata.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/qtiedostoymparisto.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QProgressBar>
#include <QThread>

namespace
{

std::function<QString(const QString&)> kansioKoukku;

QString kysyKansio(QWidget* vanhempi, const QString& alku)
{
    if (kansioKoukku)
        return kansioKoukku(alku);
    QFileDialog d(vanhempi, teksti(tk_kielet::htmllukkari_tee_ryhmille_prompti()), alku);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setLabelText(QFileDialog::Accept,
                   teksti(tk_kielet::htmllukkari_tee_ryhmille_painike_valitse()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

} // namespace

void htmlteko::asetaKansioKoukku(std::function<QString(const QString& alku)> koukku)
{
    kansioKoukku = std::move(koukku);
}

htmlteko::~htmlteko()
{
    // Never left running behind the window: the writer stops before its next
    // page, and the thread is joined before the copy it reads goes.
    if (vienti_ && vienti_->saie) {
        vienti_->keskeyta = true;
        vienti_->saie->wait();
        delete vienti_->saie;
    }
    // Deleted without a close, with the window it stood over: that window is
    // being destroyed around the sheet yet still hears the document, so the
    // document is told once the deletion is over.
    if (avoin() == this)
        QMetaObject::invokeMethod(
            &Projektidokumentti::instanssi(),
            [] {
                if (!avoin() && App().htmltekoikkunaOnAuki)
                    Projektidokumentti::instanssi().asetaHtmlIkkunaAuki(false, nullptr);
            },
            Qt::QueuedConnection);
}

bool htmlteko::vientiKaynnissa() const
{
    return vienti_ && vienti_->saie;
}

void htmlteko::aloitaVienti()
{
    const HtmlVientiAsetukset asetukset = lueAsetukset();
    const std::string paivays =
        QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();

    QtTiedostoYmparisto ymparisto;
    const QString kansio = kysyKansio(this, teksti(vientikansionAlku(App(), ymparisto)));
    if (kansio.isEmpty()) {
        close();
        return;
    }
    const std::string polku = QDir::toNativeSeparators(kansio).toStdString();
    // The folder is remembered for the next export, but alone it does not
    // make the preferences count as changed.
    Projektidokumentti::instanssi().asetaHtmlKansio(polku, this);

    vienti_ = std::make_unique<Vienti>();
    vienti_->kopio = std::make_shared<const AppData>(App());
    Vienti* v = vienti_.get();
    connect(
        this, &htmlteko::edistyi, this,
        [this](int tehty, int kaikkiaan) {
            ProgressBar1_->setRange(0, std::max(kaikkiaan, 0));
            ProgressBar1_->setValue(tehty);
        },
        Qt::QueuedConnection);
    v->saie = QThread::create([this, v, asetukset, polku, paivays] {
        try {
            v->tulos = teeHTMLsarja(
                *v->kopio, asetukset, polku, paivays, [v] { return !v->keskeyta.load(); },
                [this](int tehty, int kaikkiaan) { emit edistyi(tehty, kaikkiaan); });
        } catch (const std::exception& e) {
            v->tulos.virhe = e.what(); // nothing may leave the thread
        } catch (...) {
            v->tulos.virhe = "Error noe mmn";
        }
    });
    connect(
        v->saie, &QThread::finished, this, [this] { suojaa("mmn", [&] { vientiPaattyi(); }); },
        Qt::QueuedConnection);
    v->saie->start();
}

void htmlteko::keskeytaVienti()
{
    if (vienti_)
        vienti_->keskeyta = true;
}

void htmlteko::vientiPaattyi()
{
    if (!vienti_ || !vienti_->saie)
        return;
    vienti_->saie->wait();
    delete vienti_->saie;
    vienti_->saie = nullptr;
    const HtmlVientiTulos tulos = vienti_->tulos;
    vienti_.reset();
    if (!tulos.virhe.empty())
        dialogit::naytaViesti(teksti(tulos.virhe));
    // Every run ends with the sheet closed; one closed already by
    // Discontinue only waited for the worker.
    if (suljettu_)
        deleteLater();
    else
        close();
}
