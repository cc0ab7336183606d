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

#include "builder/laadintahuomiot.h"
#include "model/appdata.h"
#include "texts/tk_kielet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

void lukkarinLuonti::otaHuomiot(const TyonTulos& tulos)
{
    // What the courses and the week give, only the first step of a build
    // tells; every step tells what it left without a time.
    const LaadinnanHuomiot ennen = huomiotTila_;
    huomiotTila_ = tulos.huomiot;
    if (!tulos.ilmoitettu) {
        huomiotTila_.ohitetut = ennen.ohitetut;
        huomiotTila_.esteet = ennen.esteet;
        huomiotTila_.varoitukset = ennen.varoitukset;
    }
    // A fault's code goes to the console; the notes say once what to do.
    for (const std::string& v : tulos.virheet)
        if (naytetytVirheet_.insert(v).second)
            DBCModule::TellConsole(teksti(v));
    huomiotTila_.sisainenVirhe = !naytetytVirheet_.empty();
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

void lukkarinLuonti::huomiotMuutoksenJalkeen(const Muutos&)
{
    // A run's end counts everything itself.
    if (lukkarilooppikaynnissa_ || lopeta_ || tyoKaynnissa())
        return;
    naytaHuomiotProjektista();
}

void lukkarinLuonti::naytaHuomiotProjektista()
{
    // Before any build and without a timetable there is nothing to tell.
    if (App().osut.empty() && huomiot_->isHidden() && !lopputilaNakyvissa_)
        return;
    // The fault was the last run's; the rest is made afresh from the
    // project and the timetable as they are now, so a cause mended leaves
    // the others named and nothing that is gone stays.
    huomiotTila_ = teeLaadinnanHuomiot(App());
    naytaHuomiot(false);
    const QString jaaneita = jaamisTeksti();
    if (!jaaneita.isEmpty()) {
        menossa_->setText(jaaneita);
        lopputilaNakyvissa_ = jaaneitaNakyvissa_ = true;
    } else if (jaaneitaNakyvissa_) {
        // Nothing is missing any more, but no run made it so.
        menossa_->clear();
        lopputilaNakyvissa_ = jaaneitaNakyvissa_ = false;
    }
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
        const LaadinnanHuomiot h = teeLaadinnanHuomiot(App());
        huomiotTila_.jaaneet = h.jaaneet;
        huomiotTila_.varatuilla = h.varatuilla;
        huomiotTila_.varatuillaAineet = h.varatuillaAineet;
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
