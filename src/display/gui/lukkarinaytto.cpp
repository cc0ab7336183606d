/*
 * Runs the timetable window: two menus choose a kind and a record, naytettava turns their rows
 * into a kind number and an id, and each canvas paint draws that week and then fits the scroll bar
 * to it. The resource menu is filled from id and name tables copied from the project, so a menu
 * row and its table row must stay in step. Choices, activation and refreshes clear the shown name
 * and ask for a paint; the paint finds the name again and puts it in the title.
 */
#include "display/gui/lukkarinaytto.h"

#include "display/gui/lukkarikangas.h"
#include "display/gui/mallikangasluokka.h"
#include "display/gui/ryhmaprinttiwindow.h"
#include "display/ruudukko.h"
#include "model/appdata.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

namespace
{

// Row of the window-position table that every display window shares.
constexpr size_t paikkarivi = 4;

// Kind number of each row of the kind pop-up.
constexpr std::array<int32_t, 4> rivinLaji{lajiOpettaja, lajiRyhma, lajiTila, lajiAine};

// Keeps the order of the list, because a row's position is later the way back to its id.
template <typename T> lukkarinaytto::RiviTaulu riviTaulu(const std::vector<T>& lista)
{
    lukkarinaytto::RiviTaulu taulu;
    taulu.reserve(lista.size());
    for (const T& r : lista)
        taulu.emplace_back(r.idnro, QString::fromStdString(r.nimi));
    return taulu;
}

} // namespace

void rekisteroiNayttoikkuna()
{
    // Each call of the factory opens another window, even when one is open already;
    // annaLukkarinaytto is the way to reuse one.
    rekisteroiIkkunatehdas(QLatin1String(komento::ExtraLukuj), [] { (new lukkarinaytto)->show(); });
}

lukkarinaytto::lukkarinaytto(QWidget* parent) : tkIkkuna(parent)
{
    // The form comes first because Event_Open fills its controls. The menu signals are connected
    // after that, or filling the menus would run the change handlers in a half-built window.
    rakennaLomake();
    rakennaMuokkaus();
    Event_Open();
    connect(popupLaji_, &QComboBox::currentIndexChanged, this, &lukkarinaytto::PopupHaku0_Change);
    connect(popupResurssi_, &QComboBox::currentIndexChanged, this,
            &lukkarinaytto::PopupHaku1_Change);
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            &lukkarinaytto::projektiMuuttui);
    // A window opened while a build runs starts locked, not at its first
    // choice or activation.
    paivitaKayttoRajoitus();
}

lukkarinaytto* lukkarinaytto::annaLukkarinaytto()
{
    if (lukkarinaytto* etu = IkkunaJarjestys::instanssi().etuinen<lukkarinaytto>())
        return etu;
    auto* uusi = new lukkarinaytto;
    uusi->show();
    return uusi;
}

QList<lukkarinaytto*> lukkarinaytto::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<lukkarinaytto>();
}

void lukkarinaytto::Event_Open()
{
    move(avausPaikka(App().ikkunoidenpaikat[paikkarivi], size()));

    setWindowTitle(teksti(tk_kielet::lukkarinaytto_Title()));
    popupLaji_->clear();
    // The row order is shared with rivinLaji, lajinTaulu and the caption table in
    // PopupHaku0_Change; moving a row here means moving it in each of them.
    popupLaji_->addItems({teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_1()),
                          teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_2()),
                          teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_4()),
                          teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_5())});
    // A combo box selects its first row when rows are added to an empty one, so the empty choice
    // has to be set afterwards.
    popupLaji_->setCurrentIndex(-1);
    naytaRyhma_->setTitle(teksti(tk_kielet::lukkarinaytto_GroupBox1_Caption()));
    fonttiryhmat_[0]->setTitle(teksti(tk_kielet::lukkarinaytto_GroupBox1_fonttimaarittely_0()));
    fonttiryhmat_[1]->setTitle(teksti(tk_kielet::lukkarinaytto_GroupBox1_fonttimaarittely_1()));
    lueRivitaulut();
    // From here on naytarivi_Action passes switch changes to the document.
    avattukokonaan = true;
}

void lukkarinaytto::lueRivitaulut()
{
    v_opet = riviTaulu(App().opet);
    v_ryhmat = riviTaulu(App().ryh);
    v_tilat = riviTaulu(App().tilat);
    v_aineet = riviTaulu(App().aineet);
}

void lukkarinaytto::taytaResurssivalikko(const RiviTaulu& taulu, int32_t valittu)
{
    // Without the blocker, clearing and refilling would run PopupHaku1_Change, which wipes the
    // name and reports a new choice.
    const QSignalBlocker esto(popupResurssi_);
    popupResurssi_->clear();
    int rivi = -1;
    for (const auto& [id, nimi] : taulu) {
        // The count before adding is the index the row will get: with ids 7, 9, 12 and valittu 9,
        // rivi becomes 1. The first match wins if an id repeats.
        if (rivi < 0 && valittu > 0 && id == valittu)
            rivi = popupResurssi_->count();
        popupResurssi_->addItem(nimi);
    }
    // Needed even when rivi is -1, since adding the first row has already selected it.
    popupResurssi_->setCurrentIndex(rivi);
}

// Records were added, renamed, deleted or replaced: the menu offers them as
// they are now and keeps showing the record it showed while that exists.
void lukkarinaytto::paivitaRivitaulut()
{
    int32_t laji = 0, id = 0;
    // The id must be read before the tables are replaced, because the menu row points into the old
    // table. If id 12 was on row 2 and a record above it is deleted, it is found again on row 1.
    const bool oli = naytettava(laji, id);
    lueRivitaulut();
    const RiviTaulu* taulu = lajinTaulu(popupLaji_->currentIndex());
    if (!taulu)
        return;
    taytaResurssivalikko(*taulu, oli ? id : 0);
    // The shown record is gone. The refill was silent, so the work of a changed choice is done
    // here by hand.
    if (oli && popupResurssi_->currentIndex() < 0) {
        kangas_->kenenlukkari.clear();
        kangas_->update();
        valintaMuuttui();
        setWindowTitle(teksti(tk_kielet::lukkarinaytto_Title()));
    }
    paivitaKayttoRajoitus();
}

const lukkarinaytto::RiviTaulu* lukkarinaytto::lajinTaulu(int rivi) const
{
    switch (rivi) {
    case 0:
        return &v_opet;
    case 1:
        return &v_ryhmat;
    case 2:
        return &v_tilat;
    case 3:
        return &v_aineet;
    default:
        return nullptr;
    }
}

bool lukkarinaytto::naytettava(int32_t& laji, int32_t& id) const
{
    const int rivi = popupLaji_->currentIndex();
    const RiviTaulu* taulu = lajinTaulu(rivi);
    const int valinta = popupResurssi_->currentIndex();
    // On false both outputs are left as the caller set them. The upper bound keeps a menu row from
    // reading past its table.
    if (!taulu || valinta < 0 || static_cast<size_t>(valinta) >= taulu->size())
        return false;
    laji = rivinLaji[static_cast<size_t>(rivi)];
    id = (*taulu)[static_cast<size_t>(valinta)].first;
    return true;
}

void lukkarinaytto::PopupHaku0_Change()
{
    const int k = popupLaji_->currentIndex();
    naytaRyhma_->setVisible(k >= 0);
    const RiviTaulu* taulu = lajinTaulu(k);
    if (taulu) {
        // What the second and third line show for the kind.
        static const std::array<std::array<int, 2>, 4> kuvatekstit{
            {{5, 4}, {1, 4}, {5, 1}, {4, 2}}};
        // These numbers are the item numbers of the menu texts, neither rows nor kinds. For row 1
        // the pair is {1, 4}, so the first switch gets item 1 and the second item 4; number 5 is
        // the default branch.
        auto nimi = [](int n) {
            switch (n) {
            case 1:
                return tk_kielet::kaikki_resurssimenuvalinnat_item_1();
            case 2:
                return tk_kielet::kaikki_resurssimenuvalinnat_item_2();
            case 4:
                return tk_kielet::kaikki_resurssimenuvalinnat_item_4();
            default:
                return tk_kielet::kaikki_resurssimenuvalinnat_item_5();
            }
        };
        for (size_t i = 0; i < 2; ++i)
            naytarivit_[i]->setText(teksti(nimi(kuvatekstit[static_cast<size_t>(k)][i])));
        // A kind without records leaves the resource menu empty, never
        // showing the names of the kind before.
        taytaResurssivalikko(*taulu, 0);
    }
    // Runs after the refill, because the resource menu is enabled only when the new kind has
    // records.
    paivitaKayttoRajoitus();
    kangas_->update();
    // The event filter sets this flag on a mouse press in either menu. A change made by code, with
    // no press before it, leaves the reason on view.
    if (kayttajaValitsee) {
        syyteksti_->clear();
        syyteksti_->hide();
    }
    kayttajaValitsee = false;
    valintaMuuttui();
    setWindowTitle(teksti(tk_kielet::lukkarinaytto_Title()));
}

void lukkarinaytto::PopupHaku1_Change()
{
    kangas_->kenenlukkari.clear();
    kangas_->update();
    valintaMuuttui();
    if (kayttajaValitsee) {
        syyteksti_->clear();
        syyteksti_->hide();
    }
    kayttajaValitsee = false;
}

void lukkarinaytto::Canvas1_Paint(QPainter& g)
{
    int32_t laji = lajiTuntiaika, id = 0;
    const bool valittu = naytettava(laji, id);
    // The drawing fills in the name again only when it has gathered one, so an old name would
    // otherwise stay in the title.
    if (valittu)
        kangas_->kenenlukkari.clear();
    kangas_->piirraLukkari(g, App(), valittu ? laji : lajiTuntiaika, valittu ? id : 0,
                           LastScrollValue);
    if (valittu)
        asetaOtsikko();
    // Read after the drawing, when piirrosKorkeus belongs to the week just drawn rather than the
    // one before.
    const RullausArvot r =
        rullausArvot(rivienMaara(naytarivit_[0]->isChecked(), naytarivit_[1]->isChecked()),
                     kangas_->piirrosKorkeus(), alueenKorkeus());
    // The maximum is held at 0 or more. If the new range is shorter than the current scroll value,
    // Qt pulls the value in, and that runs ScrollBar1_ValueChanged.
    rullaus_->setRange(0, std::max(r.maksimi, 0));
    rullaus_->setSingleStep(r.rivi);
    rullaus_->setPageStep(r.sivu);
    // resizeEvent could judge the scroll bar only by the earlier drawing; this repeats the check
    // once with the new height.
    if (suurennettu) {
        suurennettu = false;
        tarkistaRullausjana();
    }
}

void lukkarinaytto::asetaOtsikko()
{
    QString otsikko = teksti(tk_kielet::lukkarinaytto_Title());
    if (!kangas_->kenenlukkari.isEmpty())
        otsikko += QStringLiteral(" \u2014 ") + kangas_->kenenlukkari;
    setWindowTitle(otsikko);
}

void lukkarinaytto::paivita()
{
    if (popupLaji_->currentIndex() < 0 || popupResurssi_->currentIndex() < 0)
        return;
    kangas_->kenenlukkari.clear();
    kangas_->update();
    asetaOtsikko();
    // The box is 2 smaller than a cell each way, so a cell of 100 by 40 gives 98 by 38. Before the
    // first drawing the cell is 0 by 0, and the floor keeps the size from going negative.
    mallikangas_->resize(std::max(kangas_->laatikonkoko[0] - 2, 0),
                         std::max(kangas_->laatikonkoko[1] - 2, 0));
}

void lukkarinaytto::Event_Activate()
{
    setFocus();
    paivita();
    paivitaKayttoRajoitus();
    naytarivit_[0]->setChecked(App().lukkari_toinenrivi);
    naytarivit_[1]->setChecked(App().lukkari_kolmasrivi);
    // The height is fitted on the first activation only, so a height the user sets later survives
    // switching windows.
    if (!aktivoituEkakerran) {
        saadaIkkunanKoko();
        aktivoituEkakerran = true;
    }
}

void lukkarinaytto::changeEvent(QEvent* tapahtuma)
{
    tkIkkuna::changeEvent(tapahtuma);
    // Qt sends this event both when the window gains and when it loses activation; only the gain
    // counts.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void lukkarinaytto::ikkunaSuljetaan()
{
    // The top edge goes before the left one, and is stored as at least 1: a y of -20 is kept as 1.
    Projektidokumentti::instanssi().muistaIkkunanPaikka(paikkarivi, std::max(y(), 1), x());
}

bool lukkarinaytto::kasitteleKomento(const QString& k)
{
    if (k == QLatin1String(komento::FileUusi)) {
        (new lukkarinaytto)->show();
    } else if (k == QLatin1String(komento::FilePrint)) {
        _FilePrint_Action();
    } else if (k == QLatin1String(komento::FilePrintAll)) {
        _FilePrintAll_Action();
    } else if (k == QLatin1String(komento::EditUndo)) {
        _EditUndo_Action();
    } else if (k == QLatin1String(komento::ToolsOptionTools) ||
               k == QLatin1String(komento::TalleHTML)) {
        return avaaIkkunatehtaalla(k);
    } else {
        return tkIkkuna::kasitteleKomento(k);
    }
    return true;
}

void lukkarinaytto::paivitaKomennot(KomentoTila& tila)
{
    for (const char* k :
         {komento::FileUusi, komento::FilePrint, komento::FilePrintAll, komento::FileClose})
        tila.salli(QString::fromLatin1(k));
    tila.salli(QLatin1String(komento::EditUndo), !poistettu_.tyhja());
    // A command whose factory is not registered stays disabled instead of leading nowhere.
    for (const char* k : {komento::ToolsOptionTools, komento::TalleHTML})
        if (onIkkunatehdas(QString::fromLatin1(k)))
            tila.salli(QString::fromLatin1(k));
}

void lukkarinaytto::_FilePrint_Action()
{
    int32_t laji = 0, id = 0;
    if (!naytettava(laji, id) || id <= 0)
        return;
    kangas_->tulostalukkari(App(), laji, id);
}

void lukkarinaytto::_FilePrintAll_Action()
{
    // The dialog is given a function instead of a canvas pointer, so the canvas is looked up when
    // it is asked for, and a window is opened if none is left.
    ryhmaprinttiwindow dialogi([] { return annaLukkarinaytto()->Canvas1(); });
    // The dialog is the context object, so the connection ends with it and the captured reference
    // cannot outlive it.
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, &dialogi,
            [&dialogi](const Muutos& m) {
                if (m.laji == MuutosLaji::lukitus)
                    dialogi.paivitaKayttoRajoitus();
            });
    dialogi.exec();
}
