#include "app/ikkunarekisteri.h"

#include "builder/gui/lukkarinluonti.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "display/gui/lukkarinaytto.h"
#include "editors/gui/aikageneraattori.h"
#include "editors/gui/ainesyotto.h"
#include "editors/gui/syottoikkuna.h"
#include "settings/gui/optiot.h"

void rekisteroiAlueidenIkkunat()
{
    rekisteroiOptioikkuna();
    rekisteroiNayttoikkuna();
    rekisteroiLuontiIkkuna();
    rekisteroiKonfliktiIkkuna();
    rekisteroiResurssiIkkuna();
    rekisteroiAineIkkuna();
    rekisteroiAikageneraattori();

    // A lesson moved by hand is rescored at once in every open builder window;
    // with none open the move leaves the rescoring pending.
    lukkarinaytto::asetaTerveyslaskenta([] {
        const QList<lukkarinLuonti*> ikkunat = lukkarinLuonti::avoimet();
        for (lukkarinLuonti* ikkuna : ikkunat)
            ikkuna->laskeTerveysluvut();
        return !ikkunat.isEmpty();
    });
}
