// The builder window's rescoring of placements that changed elsewhere: a
// lesson moved by hand or by an optimising tool leaves the scores pending
// (App().lasketerveysluvutOnJonossa). An open builder window takes that up
// as it hears of the change, or, with none open, the next one as it opens.
#include "builder/gui/lukkarinluonti.h"

#include "model/appdata.h"
#include "shell/projektidokumentti.h"

void lukkarinLuonti::pisteytaMuutoksenJalkeen(const Muutos& m)
{
    // A builder's own changes bring their scores with them. A record deleted
    // replaces the placements under a change of its own kind.
    if ((m.laji != MuutosLaji::osut && !m.korvattu) ||
        qobject_cast<const lukkarinLuonti*>(m.lahettaja))
        return;
    otaPisteytysJonosta();
}

void lukkarinLuonti::otaPisteytysJonosta()
{
    // A step in flight replaces the placements anyway; a window already
    // closing leaves it to the next one.
    if (!App().lasketerveysluvutOnJonossa || App().osut.empty() || tyoKaynnissa() ||
        !avoimet().contains(this))
        return;
    // The first window to take it clears it, so the lessons moved by hand
    // get their bonus once.
    Projektidokumentti::instanssi().pisteytaJonosta(tila_, this);
}
