// The project document's changes of the week of periods: the time
// generator's new week and the Periods page's added and renamed periods.
#include "shell/projektidokumentti.h"

#include "editors/resurssimuokkaus.h"
#include "model/appdata_omistaja.h"
#include "model/jaksonaika.h"
#include "model/tuntiaikavaihto.h"
#include "model/viikonjarjestys.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <limits>

bool Projektidokumentti::kysyViikonVaihto(const ViikonVaihto& v, const std::string& huomiot)
{
    const std::string kysymys = viikonVaihdonKysymys(v);
    if (kysymys.empty())
        return true;
    // The reasons, one a line, under the counts.
    std::string syyt = tuntiaikavaihdonRivit(v.vaihto);
    if (!syyt.empty() && syyt.front() == '\n')
        syyt.erase(0, 1);
    if (!huomiot.empty())
        syyt += (syyt.empty() ? "" : "\n") + huomiot;
    // Names the change writes, said where the planner decides.
    if (const std::string sanat = paivasanojenRivi(v); !sanat.empty())
        syyt += (syyt.empty() ? "" : "\n\n") + sanat;
    return dialogit::kysyVaihtoehdoin(teksti(kysymys), teksti(syyt),
                                      teksti(tk_kielet::viikonvaihto_ok()),
                                      teksti(tk_kielet::viikonvaihto_peruuta()));
}

bool Projektidokumentti::vaihdaViikko(std::vector<resurssi> ehdokkaat, const QObject* lahettaja,
                                      ViikonVaihto* tulos)
{
    // The periods the change brings whose start cannot be read are named
    // once: under the question when one is asked, else after the change.
    const std::string alut = lukemattomatAlut(ehdokkaat, App().tuntiajat);
    // Counted on a copy first: Cancel leaves the project as it was.
    const ViikonVaihto koe = koeViikonVaihto(App(), ehdokkaat);
    if (!kysyViikonVaihto(koe, alut))
        return false;
    const ViikonVaihto v = ::vaihdaViikko(muokattavaApp(), std::move(ehdokkaat));
    if (!v.muuttui)
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    // Lessons that followed their period to its new id, or lost their time,
    // change the timetable; a move remembered for undo names an old id.
    const bool osutMuuttuivat = v.vaihto.osutMuuttuivat();
    if (osutMuuttuivat)
        muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::tuntiajat, lahettaja, -1, osutMuuttuivat, true, lajiTuntiaika);
    // Told once: in the question when one was asked, else in one message.
    if (!koe.menettaa()) {
        std::string huomiot = alut;
        if (const std::string sanat = paivasanojenRivi(v); !sanat.empty())
            huomiot += (huomiot.empty() ? "" : "\n\n") + sanat;
        if (!huomiot.empty())
            dialogit::naytaViesti(teksti(huomiot));
    }
    if (tulos)
        *tulos = v;
    return true;
}

bool Projektidokumentti::korvaaTuntiajat(std::vector<resurssi> jaksot, const QObject* lahettaja,
                                         ViikonVaihto* tulos)
{
    if (jaksot.empty())
        return false;
    return vaihdaViikko(std::move(jaksot), lahettaja, tulos);
}

int32_t Projektidokumentti::vaihdaJakso(std::vector<resurssi> ehdokkaat, size_t kohta,
                                        const QObject* lahettaja)
{
    // A period more left out than the week leaves out now is one whose
    // weekday and start the week has already: refused rather than merged
    // into the other, which would move lessons without a word.
    const std::vector<std::string> paivalistat = tunnetutPaivalistat(App());
    if (jarjestaViikko(ehdokkaat, paivalistat).pois >
        jarjestaViikko(App().tuntiajat, paivalistat).pois) {
        dialogit::naytaViesti(teksti(taytaTeksti(tk_kielet::viikonvaihto_jakso_on_jo(),
                                                 {std::string(ehdokkaat[kohta].apunimi)})));
        return 0;
    }
    ViikonVaihto v;
    if (!vaihdaViikko(std::move(ehdokkaat), lahettaja, &v))
        return 0;
    return v.uusiId(kohta);
}

int32_t Projektidokumentti::lisaaJakso(const resurssi& uusi, const QObject* lahettaja)
{
    if (uusi.nimi.empty() || App().tuntiajat.size() >= size_t(std::numeric_limits<int32_t>::max()))
        return 0;
    std::vector<resurssi> ehdokkaat = App().tuntiajat;
    resurssi r = uusi;
    r.resurssiID = lajiTuntiaika;
    r.varatutAjat.clear();
    // Every period of a generated week carries where lunch and coffee fall.
    if (!ehdokkaat.empty())
        r.kuvaus = ehdokkaat.front().kuvaus;
    ehdokkaat.push_back(std::move(r));
    const size_t kohta = ehdokkaat.size() - 1;
    return vaihdaJakso(std::move(ehdokkaat), kohta, lahettaja);
}

int32_t Projektidokumentti::paivitaJakso(int32_t id, int32_t vihje, const resurssi& uusi,
                                         const QObject* lahettaja)
{
    const int32_t i = etsiResurssi(App().tuntiajat, id, vihje);
    if (i < 0)
        return 0;
    std::vector<resurssi> ehdokkaat = App().tuntiajat;
    resurssi& r = ehdokkaat[size_t(i)];
    // The names are what the page writes; the rest stays the period's.
    if (r.nimi == uusi.nimi && r.apunimi == uusi.apunimi)
        return id;
    r.nimi = uusi.nimi;
    r.apunimi = uusi.apunimi;
    return vaihdaJakso(std::move(ehdokkaat), size_t(i), lahettaja);
}
