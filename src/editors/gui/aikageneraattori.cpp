// The time generator's life: opening and closing, File > Close, the editing
// lock, the option and day boxes, and the button that makes the periods.
#include "editors/gui/aikageneraattori.h"

#include "model/appdata.h"
#include "model/tekstiapu.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"
#include "texts/tk_kielet.h"

#include <QPointer>

namespace
{

constexpr size_t ikkunaRivi = 1; // the generator's row of the position table
constexpr int sisaltoLeveys = 699;
constexpr int sisaltoKorkeus = 340;

} // namespace

aikageneraattori::aikageneraattori(QWidget* parent)
    : editoriIkkuna(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(teksti(tk_kielet::aikageneraattori_Title()));
    CreateControls();
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) { suojaa("mmn", [&] { projektiMuuttui(m); }); });
    avaa();
}

aikageneraattori::~aikageneraattori() = default;

QList<aikageneraattori*> aikageneraattori::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<aikageneraattori>();
}

void aikageneraattori::avaa()
{
    // First ticks, in the order the boxes were made: the same times for all
    // days, then the weekdays (which ticks Monday to Friday).
    CBajoitus(1)->setChecked(true);
    CBajoitus(0)->setChecked(true);

    centralWidget()->setFixedSize(sisaltoLeveys, sisaltoKorkeus);
    const QWidget* valikko = menuWidget();
    const int valikonKorkeus = valikko && !valikko->isHidden() ? valikko->sizeHint().height() : 0;
    setFixedSize(sisaltoLeveys, sisaltoKorkeus + valikonKorkeus);
    move(avausPaikka(App().ikkunoidenpaikat[ikkunaRivi], size()));
    nimeaPaivat();
    // A window opened while a build runs starts locked.
    paivitaKayttoRajoitus();
}

void aikageneraattori::nimeaPaivat()
{
    const std::vector<std::string> nimet = pilko(App().g_paivalista_taysi, ',');
    for (int d = 0; d < viikonpaivia; ++d)
        CBoxPaiva(d)->setText(size_t(d) < nimet.size() ? teksti(nimet[size_t(d)]) : QString());
}

void aikageneraattori::ikkunaSuljetaan()
{
    Projektidokumentti::instanssi().muistaIkkunanPaikka(ikkunaRivi, y(), x());
}

bool aikageneraattori::kasitteleKomento(const QString& kohdeNimi)
{
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void aikageneraattori::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
}

void aikageneraattori::paivitaKayttoRajoitus()
{
    const bool lukossa = App().laadintaOnMenossa;
    GBox(0)->setEnabled(!lukossa);
    GBox(3)->setEnabled(!lukossa);
    Painike(0)->setEnabled(!lukossa);
}

void aikageneraattori::projektiMuuttui(const Muutos& m)
{
    if (m.laji == MuutosLaji::lukitus)
        paivitaKayttoRajoitus();
    else if (m.laji == MuutosLaji::asetukset || m.laji == MuutosLaji::projekti)
        nimeaPaivat(); // the options or another project may have renamed the days
}

void aikageneraattori::CBajoitus_Action(QObject* lahettaja)
{
    const int i = indeksi<aika::CBajoitus>(lahettaja);
    const bool paalla = CBajoitus(i)->isChecked();
    switch (i) {
    case 0: // weekdays only
        if (paalla) {
            for (int d = 0; d < viikonpaivia; ++d)
                CBoxPaiva(d)->setChecked(d < 5);
            GBox(1)->setEnabled(false);
        } else {
            GBox(1)->setEnabled(true);
        }
        break;
    case 1: // the same times for every day
        for (int d = 1; d < viikonpaivia; ++d) {
            PaivanAlku(d)->setEnabled(!paalla);
            PaivanLoppu(d)->setEnabled(!paalla);
        }
        break;
    case 2: // the 24-hour clock; the typed times stay as they are
        for (aika::radiob* r : radiob_)
            r->setVisible(!paalla);
        break;
    default:
        break;
    }
}

void aikageneraattori::CBoxPaiva_Action(QObject* lahettaja)
{
    indeksi<aika::CBoxPaiva>(lahettaja);
    const int eka = ensimmainenPaiva();
    if (eka == 0)
        return;
    // The stored fields of the days before the first ticked one wait; the
    // visible pair serves every day and stays as it is.
    for (int d = 1; d < eka; ++d) {
        PaivanAlku(d)->setEnabled(false);
        PaivanLoppu(d)->setEnabled(false);
    }
    PaivanAlku(eka)->setEnabled(true);
    PaivanLoppu(eka)->setEnabled(true);
}

int aikageneraattori::ensimmainenPaiva() const
{
    for (int d = 0; d < viikonpaivia; ++d)
        if (CBoxPaiva(d)->isChecked())
            return d;
    return 0;
}

void aikageneraattori::Painike_Action(QObject* lahettaja)
{
    if (indeksi<aika::Painike>(lahettaja) != 0)
        return;
    luovutaFokus();
    // This window, whichever other generators are open.
    if (luoAjat())
        close();
}

AikaAsetukset aikageneraattori::asetukset() const
{
    AikaAsetukset a;
    for (int d = 0; d < viikonpaivia; ++d)
        a.paivat[size_t(d)] = CBoxPaiva(d)->isChecked();
    a.alku = PaivanAlku(0)->text().toStdString();
    a.loppu = PaivanLoppu(0)->text().toStdString();
    a.kaksitoista = !CBajoitus(2)->isChecked();
    a.alkuAamulla = radiob(0)->isChecked();
    a.loppuAamulla = radiob(2)->isChecked();
    a.tunti = kestoAika(0)->text().toStdString();
    a.tauko = kestoAika(1)->text().toStdString();
    a.lounas = kestoAika(2)->text().toStdString();
    a.lounaanAlku = kestoAika(3)->text().toStdString();
    a.kahvi = kestoAika(4)->text().toStdString();
    a.kahvinAlku = kestoAika(5)->text().toStdString();
    return a;
}

bool aikageneraattori::luoAjat()
{
    bool luotu = false;
    suojaa("agla", [&] {
        // Made aside first: a failure on the way leaves the project's periods.
        std::vector<resurssi> jaksot = ::luoAjat(asetukset(), tk_kielet::Viikonpaivalista());
        if (jaksot.empty()) {
            dialogit::naytaViesti(teksti(tk_kielet::aikageneraattori_ei_jaksoja()));
            return;
        }
        // A week that takes lessons off their time or drops unavailable
        // times is asked first, with the counts; the question says it all.
        luotu = Projektidokumentti::instanssi().korvaaTuntiajat(std::move(jaksot), this);
    });
    return luotu;
}

void rekisteroiAikageneraattori()
{
    rekisteroiIkkunatehdas(QLatin1String(komento::ToolsAikaGene),
                           [] { (new aikageneraattori)->show(); });
}
