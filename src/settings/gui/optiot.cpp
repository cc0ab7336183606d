/*
 * Fills the options form from App and passes what the user changes on to Projektidokumentti.
 * Loading sets the same controls the user does and so runs the same handlers; avattuKokonaan,
 * false until Event_Open has loaded everything, keeps those runs from reaching the project. The
 * handlers also keep dependent controls in step, one box clearing or disabling others. Switches,
 * hour and palette go out as they change, while typed day titles wait behind
 * viikonpaiviaOnMuutettu until kirjaaPaivanimet collects them.
 */
#include "settings/gui/optiot.h"

#include "model/appdata.h"
#include "settings/preferenssit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

optiot::optiot(QWidget* parent) : tkIkkuna(parent)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // Must come before Event_Open, which uses the controls through pointers that are null until
    // they are created here.
    CreateControls();
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) {
                if (m.laji == MuutosLaji::lukitus)
                    paivitaKayttoRajoitus();
            });
    Event_Open();
}

void optiot::Event_Open()
{
    const AppData& app = App();
    sijoitaKeskelle();
    asetaTekstit();
    lataaRuudut(app);
    lataaPaivanimet(app);
    lataaPaletti(app);
    // Only after the three loads: set earlier, it would send the loaded values back to the
    // document as the user's changes.
    avattuKokonaan = true;
    paivitaKayttoRajoitus();
}

// Replaces the captions CreateControls gave. Box texts go through asetaRuudunTeksti because the
// caption of box 4 has to be broken into lines.
void optiot::asetaTekstit()
{
    setWindowTitle(teksti(tk_kielet::optiot_Title()));

    asetaRuudunTeksti(0, teksti(tk_kielet::optiot_CBoptio_0_Caption()));
    asetaRuudunTeksti(1, teksti(tk_kielet::optiot_CBoptio_1_Caption()));
    asetaRuudunTeksti(2, teksti(tk_kielet::optiot_CBoptio_2_Caption()));
    asetaRuudunTeksti(3, teksti(tk_kielet::optiot_CBoptio_3_Caption()));
    asetaRuudunTeksti(4, teksti(tk_kielet::optiot_CBoptio_4_Caption()));
    asetaRuudunTeksti(5, teksti(tk_kielet::optiot_CBoptio_5_Caption()));
    asetaRuudunTeksti(6, teksti(tk_kielet::asetukset_paneeli_on()));
    asetaRuudunTeksti(7, teksti(tk_kielet::optiot_CBoptio_7_Caption()));
    RButton(0)->setText(teksti(tk_kielet::asetukset_paneeli_vaaka()));
    RButton(1)->setText(teksti(tk_kielet::asetukset_paneeli_pysty()));
    GrBox(0)->setTitle(teksti(tk_kielet::asetukset_box_nimi()));
    GrBox(1)->setTitle(teksti(tk_kielet::asetukset_box_viikonpaivanimet()));
    GrBox(2)->setTitle(teksti(tk_kielet::asetukset_box_paneeli()));
}

void optiot::lataaRuudut(const AppData& app)
{
    // Loading runs each box's handler; avattuKokonaan is still false, so
    // nothing counts as a change.
    const bool arvot[] = {app.tutkiTilaVaraukset,    app.tutkiOpeVaraukset,
                          app.optimoiRyhHyppytunnit, app.optimoiRyhPaivanPituudet,
                          app.vainPerakkaisTunnit,   app.painota_aamua};
    // The array follows the box numbers 0 to 5; box 7 is loaded apart.
    for (int i = 0; i < 6; ++i)
        CBoptio(i)->setChecked(arvot[i]);
    CBoptio(7)->setChecked(app.tutkiRyhmaVaraukset);
    // A box loaded unticked ran no handler; give its dependants the state
    // its rule would, without touching their ticks or App.
    if (!CBoptio(7)->isChecked()) {
        CBoptio(2)->setEnabled(false);
        CBoptio(5)->setEnabled(false);
    }
    // Has to follow the load of box 7, whose handler enables box 5 when ticked. With 7 ticked and
    // 3 not, box 5 is enabled there and disabled again here.
    if (!CBoptio(3)->isChecked())
        CBoptio(5)->setEnabled(false);
    if (!CBoptio(5)->isChecked())
        PoPoptimointitunti()->setEnabled(false);
}

// The language's day names stand beside the fields; the fields show the
// project's own titles only where they differ from those.
void optiot::lataaPaivanimet(const AppData& app)
{
    const std::string paikallinen = tk_kielet::Viikonpaivalista();
    const std::vector<std::string> alkunimet = erottelePaivat(paikallinen);
    // A list that splits into fewer than two names is not used, and a short one leaves the
    // remaining labels empty.
    if (alkunimet.size() > 1)
        for (size_t i = 0; i < alkunimet.size() && i < size_t(viikonpaivia); ++i)
            viikonpaivanAlkunimet(int(i))->setText(teksti(alkunimet[i]));
    if (app.g_paivalista_taysi != paikallinen) {
        const std::vector<std::string> omat = erottelePaivat(app.g_paivalista_taysi);
        if (omat.size() > 1)
            for (size_t i = 0; i < omat.size() && i < size_t(viikonpaivia); ++i)
                viikonpaivannimi(int(i))->setText(teksti(omat[i]));
        // Filling the fields ran viikonpaivannimi_TextChange; without this reset, closing an
        // untouched window would write the titles.
        viikonpaiviaOnMuutettu = false;
    }
}

void optiot::lataaPaletti(const AppData& app)
{
    // A stored value outside 0-2 shows as a horizontal palette.
    switch (kaytettavaPalettiasento(app.avaaPainikPaletti)) {
    case 0:
        // The box starts unticked, so this runs no handler and the radio buttons must be disabled
        // here.
        CBoptio(6)->setChecked(false);
        RButton(0)->setEnabled(false);
        RButton(1)->setEnabled(false);
        break;
    case 1:
        CBoptio(6)->setChecked(true);
        RButton(0)->setChecked(true);
        break;
    default:
        // Ticking the box runs palettisaanto, which picks the horizontal button as none is chosen
        // yet; the next line then moves the choice to the vertical one.
        CBoptio(6)->setChecked(true);
        RButton(1)->setChecked(true);
        break;
    }
}

void optiot::sijoitaKeskelle()
{
    const QScreen* naytto = QGuiApplication::primaryScreen();
    if (!naytto)
        return;
    const QRect alue = naytto->availableGeometry();
    const QSize koko = sizeHint();
    // From the usable area's own corner: it need not start at 0,0 (a panel
    // at the top or left, a primary screen right of another).
    move(alue.x() + int(alue.width() / 2.0 - koko.width() / 2.0),
         alue.y() + int((alue.height() - koko.height()) / 2.0));
}

// Loading the form runs the handlers too; only the user's changes reach the
// project, through the document.
void optiot::muuta(Optio optio, bool paalla)
{
    if (avattuKokonaan)
        Projektidokumentti::instanssi().asetaOptio(optio, paalla, this);
}

// Runs on every toggle, whether by the user or by setChecked, so a box cleared by another's rule
// reports its own change too.
void optiot::CBoptio_Action(int indeksi)
{
    const bool paalla = CBoptio(indeksi)->isChecked();
    switch (indeksi) {
    case 0:
        muuta(Optio::tutkiTilaVaraukset, paalla);
        break;
    case 1:
        muuta(Optio::tutkiOpeVaraukset, paalla);
        break;
    case 2:
        muuta(Optio::optimoiRyhHyppytunnit, paalla);
        break;
    case 3:
        muuta(Optio::optimoiRyhPaivanPituudet, paalla);
        // If box 5 was ticked, this runs case 5, which turns painota_aamua off and disables the
        // hour list.
        if (!paalla)
            CBoptio(5)->setChecked(false);
        CBoptio(5)->setEnabled(paalla);
        break;
    case 4:
        muuta(Optio::vainPerakkaisTunnit, paalla);
        break;
    case 5:
        muuta(Optio::painota_aamua, paalla);
        PoPoptimointitunti()->setEnabled(paalla);
        break;
    case 6:
        palettisaanto();
        break;
    case 7:
        muuta(Optio::tutkiRyhmaVaraukset, paalla);
        // With 2 and 5 ticked, unticking 7 sends three changes: its own, then those of 2 and 5.
        // Box 3 keeps its tick.
        if (!paalla) {
            CBoptio(2)->setChecked(false);
            CBoptio(5)->setChecked(false);
        }
        CBoptio(2)->setEnabled(paalla);
        CBoptio(5)->setEnabled(paalla);
        break;
    default:
        break;
    }
}

void optiot::RButton_Action()
{
    palettisaanto();
}

// Works out the palette value from the controls: 0 for none, 1 horizontal, 2 vertical.
void optiot::palettisaanto()
{
    int32_t asento = 0;
    if (CBoptio(6)->isChecked()) {
        if (RButton(1)->isChecked()) {
            asento = 2;
        } else {
            // When neither shape was chosen, this toggles the button and runs the rule once more,
            // nested. There the button is already ticked, so it goes no deeper, and both runs give
            // 1.
            RButton(0)->setChecked(true);
            asento = 1;
        }
        RButton(0)->setEnabled(true);
        RButton(1)->setEnabled(true);
    } else {
        // The buttons keep their choice while disabled, so a vertical palette switched off and on
        // again goes from 2 to 0 and back to 2.
        RButton(0)->setEnabled(false);
        RButton(1)->setEnabled(false);
    }
    if (avattuKokonaan)
        Projektidokumentti::instanssi().asetaPainikepaletti(asento, this);
}

void optiot::PoPoptimointitunti_Change()
{
    const int rivi = PoPoptimointitunti()->currentIndex();
    if (rivi < 0)
        return;
    // The row's data is one less than the number shown: the row reading 3 gives 2.
    const int tunti = PoPoptimointitunti()->itemData(rivi).toInt();
    if (avattuKokonaan)
        Projektidokumentti::instanssi().asetaAamunPainotunti(tunti, this);
}

void optiot::viikonpaivannimi_TextChange()
{
    viikonpaiviaOnMuutettu = true;
}

void optiot::kirjaaPaivanimet()
{
    if (!viikonpaiviaOnMuutettu)
        return;
    std::array<std::string, viikonpaivia> kirjoitetut;
    // All fields are sent once one was edited, empty ones included.
    for (int i = 0; i < viikonpaivia; ++i)
        kirjoitetut[size_t(i)] = viikonpaivannimi(i)->text().toStdString();
    // Cleared so that closing the window after a quit has collected the titles does not send them
    // again.
    viikonpaiviaOnMuutettu = false;
    Projektidokumentti::instanssi().kirjaaPaivanimet(kirjoitetut, this);
}

void optiot::kirjaaKaikkienPaivanimet()
{
    for (optiot* ikkuna : IkkunaJarjestys::instanssi().avoimet<optiot>())
        ikkuna->kirjaaPaivanimet();
}

void optiot::paivitaKayttoRajoitus()
{
    const bool sallittu = !App().laadintaOnMenossa;
    // Disabling a group leaves its ticks alone, and boxes disabled by their own rule stay so when
    // the group is enabled again.
    GrBox(0)->setEnabled(sallittu);
    GrBox(1)->setEnabled(sallittu);
}

void optiot::changeEvent(QEvent* tapahtuma)
{
    tkIkkuna::changeEvent(tapahtuma);
    // The event also comes when the window loses activation, hence the second test.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        paivitaKayttoRajoitus();
}

bool optiot::kasitteleKomento(const QString& kohdeNimi)
{
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void optiot::paivitaKomennot(KomentoTila& tila)
{
    tkIkkuna::paivitaKomennot(tila);
    tila.salli(QLatin1String(komento::FileClose));
}

void optiot::ikkunaSuljetaan()
{
    kirjaaPaivanimet();
}

void rekisteroiOptioikkuna()
{
    // No pointer is kept and several windows can be open together, which is why
    // kirjaaKaikkienPaivanimet goes through them all.
    rekisteroiIkkunatehdas(QLatin1String(komento::ExtraOptiot), [] { (new optiot)->show(); });
}
