// The builder window's notes under the list: the courses a build leaves out,
// what keeps the school from being finished, the warnings, a fault, and the
// courses with lessons left without a time. They stay in the window rather
// than in a box that every build would bring up again, and they follow the
// project: a change made elsewhere counts them afresh. The status line at a
// run's end counts what is missing and says "Done!" only when nothing is.
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"

#include "builder/jaaneet.h"
#include "builder/laadintahuomiot.h"
#include "model/appdata.h"
#include "texts/tk_kielet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

void lukkarinLuonti::otaHuomiot(const TyonTulos& tulos)
{
    if (tulos.ilmoitettu) {
        huomiotTila_.ohitetut = tulos.ohitetut;
        huomiotTila_.esteet = tulos.esteet;
        huomiotTila_.varoitukset = tulos.varoitukset;
    }
    // A fault's code goes to the console; the notes say once what to do.
    for (const std::string& v : tulos.virheet)
        if (naytetytVirheet_.insert(v).second)
            DBCModule::TellConsole(teksti(v));
    huomiotTila_.sisainenVirhe = !naytetytVirheet_.empty();
    huomiotTila_.jaaneet = tulos.jaaneet;
    naytaHuomiot(true);
}

void lukkarinLuonti::naytaHuomiot(bool saaAvata)
{
    const QString uusi = teksti(huomiotTekstina(huomiotTila_));
    if (uusi != huomiot_->toPlainText()) {
        // A later step rewrites the lines; the place read stays.
        QScrollBar* vieritys = huomiot_->verticalScrollBar();
        const int kohta = vieritys->value();
        huomiot_->setPlainText(uusi);
        vieritys->setValue(kohta);
    }
    const bool nakyva = !uusi.isEmpty();
    if (huomiot_->isHidden() == nakyva) {
        huomiot_->setVisible(nakyva);
        asetaKorkeus(kokokolmio_->isChecked());
    }
    // The first notes of a run open the window to them, as the box that
    // came with every build did; folded again, it stays folded.
    if (saaAvata && nakyva && !huomiotAvattu_) {
        huomiotAvattu_ = true;
        if (!kokokolmio_->isChecked())
            asetaKorkeus(true);
    }
}

void lukkarinLuonti::huomiotMuutoksenJalkeen(const Muutos& m)
{
    // A run's end counts everything itself.
    if (lukkarilooppikaynnissa_ || lopeta_ || tyoKaynnissa())
        return;
    if (lopputilaNakyvissa_) {
        const QString jaaneita = jaamisTeksti();
        if (!jaaneita.isEmpty()) {
            menossa_->setText(jaaneita);
            jaaneitaNakyvissa_ = true;
        } else if (jaaneitaNakyvissa_) {
            // Nothing is missing any more, but no run made it so.
            menossa_->clear();
            lopputilaNakyvissa_ = jaaneitaNakyvissa_ = false;
        }
    }
    if (huomiot_->isHidden())
        return;
    // The lessons and the fault were the last run's; what the courses and
    // the week give, a build of the project as it is now would tell again.
    huomiotTila_.jaaneet.clear();
    huomiotTila_.sisainenVirhe = false;
    if (m.laji != MuutosLaji::osut) {
        TyonTulos t = alkuilmoitukset(App());
        huomiotTila_.ohitetut = std::move(t.ohitetut);
        huomiotTila_.esteet = std::move(t.esteet);
        huomiotTila_.varoitukset = std::move(t.varoitukset);
    }
    naytaHuomiot(false);
}

QString lukkarinLuonti::jaamisTeksti() const
{
    return teksti(jaamisenTeksti(App()));
}

void lukkarinLuonti::naytaLopputila()
{
    // The kept best put back has other lessons without a time than the last
    // step had.
    if (parasPalautettu_) {
        const auto ajaton = [](const osuma& o) { return o.aikatauluID < 1; };
        huomiotTila_.jaaneet.clear();
        if (std::any_of(App().osut.begin(), App().osut.end(), ajaton))
            huomiotTila_.jaaneet = jaaneetRiveina(App(), jaaneetAineet(App()));
        naytaHuomiot(false);
    }
    const QString jaaneita = jaamisTeksti();
    jaaneitaNakyvissa_ = !jaaneita.isEmpty();
    lopputilaNakyvissa_ = true;
    if (jaaneitaNakyvissa_)
        menossa_->setText(jaaneita);
    else
        menossa_->setText(parasPalautettu_ ? teksti(tk_kielet::lukkarinLuonti_tiedote_paras())
                                           : teksti(tk_kielet::yleinen_valmis_done()));
}
