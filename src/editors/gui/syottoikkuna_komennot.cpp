// The resource editor's icon buttons (add, delete, empty the fields), their
// hidden twins and the hidden size triangle.
#include "editors/gui/syottoikkuna.h"

#include "editors/resurssimuokkaus.h"
#include "model/appdata.h"
#include "shell/projektidokumentti.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>

void syottoIkkuna::BevBut_Action(QObject* lahettaja)
{
    suoritaPainike(jasenenIndeksi<syotto::BevBut>(lahettaja));
}

void syottoIkkuna::PBlisaa_Action(QObject* lahettaja)
{
    jasenenIndeksi<syotto::PBlisaa>(lahettaja);
    suoritaPainike(0);
}

void syottoIkkuna::Bpoisto_Action()
{
    suoritaPainike(1);
}

void syottoIkkuna::PBclear_Action()
{
    suoritaPainike(2);
}

void syottoIkkuna::suoritaPainike(int painike)
{
    // Like the fields, the buttons wait while a build runs.
    if (App().laadintaOnMenossa)
        return;
    const int p = sivu();
    if (painike == 0) {
        if (!nimiketta(p)->text().isEmpty())
            lisaaObjektiin(p);
    } else if (painike == 1) {
        const int rivi = valittuRivi(p);
        if (rivi >= 0 && onMuokattavaLaji(p))
            poistaObjekti(p, rivi);
    } else if (painike == 2) {
        luovutaFokus(); // an edit in progress reaches its record first
        valitseRivi(p, -1);
        tyhjennaKentat(p);
        tyhjennaKruksit();
        aikaTaulukko_->setEnabled(false);
        tyhjennaAineet();
        // Emptied for the next record, whose name is typed first.
        if (!nimiketta(p)->isReadOnly())
            nimiketta(p)->setFocus(Qt::OtherFocusReason);
    }
}

void syottoIkkuna::lisaaObjektiin(int32_t laji)
{
    const bool valittuna = valittuRivi(laji) >= 0;
    // The document's signal lists the kind again in every editor.
    // A period goes to its weekday and start's place in the week.
    Projektidokumentti& d = Projektidokumentti::instanssi();
    const int32_t id = laji == lajiTuntiaika ? d.lisaaJakso(kenttienTietue(laji), this)
                                             : d.lisaaResurssi(laji, kenttienTietue(laji), this);
    // Fields typed over a chosen row made the new record: that row keeps what
    // it holds, and the new record's row is chosen, so a later edit goes there.
    if (id <= 0 || !valittuna)
        return;
    for (int i = 0; i < kirjatut(laji)->topLevelItemCount(); ++i)
        if (rivinTietue(laji, i).id == id) {
            valitseRivi(laji, i);
            naytaValittu(laji);
            break;
        }
}

void syottoIkkuna::poistaObjekti(int32_t laji, int rivi)
{
    const Lahde l = rivinTietue(laji, rivi);
    const resurssi* r = tietue(laji, l);
    if (!r || !vahvistaPoisto(r->nimi, laji, l.id, l.vihje))
        return;
    Projektidokumentti::instanssi().poistaResurssi(laji, l.id, l.vihje, this);
}

void syottoIkkuna::PBPaivita_Action(QObject* lahettaja)
{
    const int k = jasenenIndeksi<syotto::PBPaivita>(lahettaja);
    if (valittuRivi(k) >= 0)
        paivitaKenttaTiedot(k);
}

void syottoIkkuna::kaantopyora_Action()
{
    kaantopyora_->hide();
    // The largest size is what the screen can show.
    const QScreen* naytto = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize koko = centralWidget()->minimumSize();
    if (kaantopyora_->isChecked() && naytto)
        koko = naytto->availableGeometry().size() - (frameGeometry().size() - size());
    // Anchored to the right edge, the triangle ends at the width - 15.
    resize(koko.width(), koko.height() + (height() - centralWidget()->height()));
    kaantopyora_->show();
    update();
}
