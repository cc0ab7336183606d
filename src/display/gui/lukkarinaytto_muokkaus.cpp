// Editing by hand in the display window: dragging a lesson to another
// period, the classroom menu of a lesson, and undo.
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "display/gui/mallikangasluokka.h"
#include "display/mallitunti.h"
#include "display/ruudukko.h"
#include "model/appdata.h"
#include "model/siirto.h"
#include "shell/projektidokumentti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

namespace
{

// What a classroom menu row stands for, kept with its action.
constexpr int riviTyhjenna = -1;
constexpr int riviOpettaja = -2;

constexpr int kurssiRivi = 3; // the kind pop-up's row of courses

} // namespace

void lukkarinaytto::naytaSyy(const QString& syy)
{
    syyteksti_->setPlainText(syy);
    syyteksti_->show();
}

void lukkarinaytto::piilotaSyy()
{
    syyteksti_->clear();
    syyteksti_->hide();
}

void lukkarinaytto::rakennaMuokkaus()
{
    mallikangas_->setGeometry(width() + 10, 447, 10, 10);
    mallikangas_->asetafontti(kangas_->kerrofonttinimi(false));
    mallikangas_->asetafontti(kangas_->kerrofonttikoko(false));
    mallikangas_->asetafontti(kangas_->kerrofonttipaksu(false));
    mallikangas_->raise();

    kontekstivalikko_ = new QMenu(this);
    connect(kontekstivalikko_, &QMenu::triggered, this,
            [this](QAction* a) { suojaa("mmn", [&] { ContextualMenu1_Action(a); }); });
}

// Every change redraws; one that replaced the placements also drops what
// this window remembers by position (undo records, the classroom menu, the
// lesson of each cell, which a press before the next drawing would read).
// A reason in the box belongs to the attempt before: any change of the
// placements takes it away. Changed records change the pop-up lists.
void lukkarinaytto::projektiMuuttui(const Muutos& m)
{
    if (m.laji == MuutosLaji::lukitus) {
        paivitaKayttoRajoitus();
        return;
    }
    if (m.korvattu || m.laji == MuutosLaji::projekti)
        unohdaOsumat();
    else if (m.perumaton)
        valintaMuuttui(); // empties the undo records
    if (m.korvattu || m.laji == MuutosLaji::projekti || m.laji == MuutosLaji::osut)
        piilotaSyy();
    if (m.laji == MuutosLaji::projekti || m.laji == MuutosLaji::resurssit ||
        m.laji == MuutosLaji::aineet)
        paivitaRivitaulut();
    paivita();
}

void lukkarinaytto::unohdaOsumat()
{
    poistettu_.tyhjenna();
    kangas_->paikkojenOsumaIDt.clear();
    valikko_ = Tilavalikko{};
    kontekstivalikko_->clear();
    siirrettavaOsuma = -1;
    raahataan_ = false;
    paivitaValikot();
}

void lukkarinaytto::valintaMuuttui()
{
    poistettu_.tyhjenna();
    paivitaValikot();
}

int32_t lukkarinaytto::mallikankaanpaikka(bool isX, int32_t c) const
{
    const std::vector<int32_t>& viivat = isX ? kangas_->gridix : kangas_->gridiy;
    return ::mallikankaanpaikka(viivat, isX, c, LastScrollValue,
                                rivienMaara(naytarivi(0)->isChecked(), naytarivi(1)->isChecked()));
}

void lukkarinaytto::naytaMalliTunti(int, int)
{
    int32_t laji = 0, id = 0;
    if (!naytettava(laji, id) || id < 1 || laji == lajiAine)
        return;
    mallikangas_->piirraKohta(App(), laji, id, LastScrollValue);
}

bool lukkarinaytto::voikoSiirtaa(int32_t indeksi, int32_t kohde, bool naytaSyy)
{
    int32_t laji = 0, id = 0;
    if (!naytettava(laji, id) || indeksi < 0)
        return false;
    unsigned esteet = 0;
    if (Projektidokumentti::instanssi().siirraOsuma(indeksi, kohde, esteet, this)) {
        // Shown after the change is heard, which clears the box.
        const std::string huomautus = estyneidenHuomautus(estyneetAjalla(App(), indeksi, kohde));
        if (naytaSyy && !huomautus.empty())
            this->naytaSyy(QString::fromStdString(huomautus));
        return true;
    }
    if (naytaSyy && esteet != 0)
        this->naytaSyy(QString::fromStdString(esteidenSyy(esteet)));
    return false;
}

int32_t lukkarinaytto::osumaPisteessa(int x, int y, int32_t& aika) const
{
    aika = std::max(kangas_->aikaPisteessa(x, y + LastScrollValue), 0);
    const auto& kartta = kangas_->paikkojenOsumaIDt;
    return aika > 0 && static_cast<size_t>(aika) < kartta.size() ? kartta[static_cast<size_t>(aika)]
                                                                 : -1;
}

void lukkarinaytto::pysakoiMallikangas()
{
    mallikangas_->move(-200, mallikangas_->y());
}

void lukkarinaytto::Canvas1_MouseDown(int x, int y, bool kontekstuaalinen)
{
    int32_t laji = 0, id = 0;
    if (!naytettava(laji, id))
        return;
    try {
        piilotaSyy();
        if (kontekstuaalinen) {
            avaaTilavalikko(x, y);
            return;
        }
        // A menu closed by a click elsewhere never sends its release here.
        kontekstuaaliolikaytossa = false;
        if (PopupHaku0()->currentIndex() == kurssiRivi)
            return;
        mallikangas_->resize(kangas_->laatikonkoko[0], kangas_->laatikonkoko[1]);
        mallikangas_->move(mallikankaanpaikka(true, x) + 1, mallikankaanpaikka(false, y) + 1);
        mallikangas_->xkohta = x;
        mallikangas_->ykohta = y;
        mallikangas_->setFocus();
        naytaMalliTunti(x, y);
        siirrettavaOsuma = osumaPisteessa(x, y, vanhaaika);
        raahataan_ = true;
    } catch (...) {
        // A press that fails picks nothing up.
        siirrettavaOsuma = -1;
        raahataan_ = false;
    }
}

void lukkarinaytto::Canvas1_MouseDrag(int x, int y)
{
    int32_t laji = 0, id = 0;
    if (!raahataan_ || !naytettava(laji, id) || PopupHaku0()->currentIndex() == kurssiRivi)
        return;
    mallikangas_->move(mallikankaanpaikka(true, x) + 1, mallikankaanpaikka(false, y) + 1);
    naytaMalliTunti(x, y);
}

void lukkarinaytto::Canvas1_MouseUp(int x, int y, bool kontekstuaalinen)
{
    int32_t laji = 0, id = 0;
    if (!naytettava(laji, id))
        return;
    setFocus();
    const bool pudotus = raahataan_ && !kontekstuaaliolikaytossa && !kontekstuaalinen &&
                         PopupHaku0()->currentIndex() != kurssiRivi;
    raahataan_ = false;
    kontekstuaaliolikaytossa = false;
    pysakoiMallikangas();
    if (!pudotus || App().laadintaOnMenossa)
        return;
    const auto& osut = App().osut;
    if (siirrettavaOsuma < 0 || static_cast<size_t>(siirrettavaOsuma) >= osut.size())
        return;
    // Off the cells, on a cell of no period, or back on its own period, the
    // lesson stays put.
    const int32_t kohde = kangas_->aikaPisteessa(x, y + LastScrollValue);
    const int32_t vanha = osut[static_cast<size_t>(siirrettavaOsuma)].aikatauluID;
    if (kohde <= 0 || kohde > kangas_->jaksoja || kohde == vanha)
        return;
    const bool merkitty = osut[static_cast<size_t>(siirrettavaOsuma)].manualSiirto;
    if (voikoSiirtaa(siirrettavaOsuma, kohde, true)) {
        poistettu_.lisaaAikamuutos(App(), siirrettavaOsuma, vanha, merkitty);
        paivitaValikot();
    }
}

void lukkarinaytto::avaaTilavalikko(int x, int y)
{
    kontekstuaaliolikaytossa = true;
    int32_t aika = 0;
    const int32_t p = osumaPisteessa(x, y, aika);
    valikko_ = rakennaTilavalikko(App(), aika, p, kangas_->porukankoko);
    if (App().tilat.empty() || App().osut.empty())
        return;
    kontekstivalikko_->clear();
    for (size_t r = 0; r < valikko_.sopivatTilatNimet.size(); ++r)
        kontekstivalikko_->addAction(QString::fromStdString(valikko_.sopivatTilatNimet[r]))
            ->setData(static_cast<int>(r));
    kontekstivalikko_->addAction(QString::fromStdString(tk_kielet::kontekstimenupoista()))
        ->setData(riviTyhjenna);
    kontekstivalikko_->addSeparator();
    for (const std::string& nimi : valikko_.sopivatOpetNimet)
        kontekstivalikko_->addAction(QString::fromStdString(nimi))->setData(riviOpettaja);
    if (valikko_.avataan)
        kontekstivalikko_->popup(kangas_->mapToGlobal(QPoint(x, y)));
}

void lukkarinaytto::ContextualMenu1_Action(QAction* valinta)
{
    const int32_t p = valikko_.sopivatTilatOsumaIDt;
    if (!valinta || p < 0 || App().laadintaOnMenossa)
        return;
    bool ok = false;
    const int rivi = valinta->data().toInt(&ok);
    if (!ok || rivi == riviOpettaja)
        return; // the teacher rows only show who is free
    int32_t tila = 0;
    if (rivi >= 0) {
        if (static_cast<size_t>(rivi) >= valikko_.sopivatTilatIDnrot.size())
            return;
        tila = valikko_.sopivatTilatIDnrot[static_cast<size_t>(rivi)];
    } else if (rivi != riviTyhjenna) {
        return;
    }
    const AppData& app = App();
    if (static_cast<size_t>(p) >= app.osut.size())
        return;
    const int32_t vanha = app.osut[static_cast<size_t>(p)].paikanID;
    if (!Projektidokumentti::instanssi().asetaOsumanTila(p, tila, this))
        return;
    poistettu_.lisaaTilamuutos(app, p, vanha);
    paivitaValikot();
}

bool lukkarinaytto::_EditUndo_Action()
{
    if (App().laadintaOnMenossa || poistettu_.tyhja())
        return false;
    // Another window may have filled the cell since: refused as a drop
    // there is, and the record stays for when the cell is free again.
    if (const unsigned esteet = poistettu_.viimeisimmanEsteet(App())) {
        naytaSyy(QString::fromStdString(esteidenSyy(esteet)));
        return false;
    }
    Projektidokumentti::instanssi().peru(poistettu_, this);
    paivitaValikot();
    return false;
}
