#include "app/ikkunarekisteri.h"

#include "builder/gui/lukkarinluonti.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "display/gui/lukkarinaytto.h"
#include "editors/gui/aikageneraattori.h"
#include "editors/gui/ainesyotto.h"
#include "editors/gui/syottoikkuna.h"
#include "exchange/gui/tuonti.h"
#include "html/gui/htmlteko.h"
#include "settings/gui/optiot.h"
#include "shell/ikkunajarjestys.h"
#include "tools/gui/optitools.h"

#include <QPlainTextEdit>
#include <QPointer>

void rekisteroiAlueidenIkkunat()
{
    rekisteroiOptioikkuna();
    rekisteroiNayttoikkuna();
    rekisteroiLuontiIkkuna();
    rekisteroiKonfliktiIkkuna();
    rekisteroiResurssiIkkuna();
    rekisteroiAineIkkuna();
    rekisteroiAikageneraattori();
    rekisteroiTuontiIkkuna();
    rekisteroiHtmlIkkuna();

    // A lesson moved by hand is rescored at once in every open builder window;
    // with none open the move leaves the rescoring pending.
    const auto laskeTerveys = [] {
        const QList<lukkarinLuonti*> ikkunat = lukkarinLuonti::avoimet();
        for (lukkarinLuonti* ikkuna : ikkunat)
            ikkuna->laskeTerveysluvut();
        return !ikkunat.isEmpty();
    };
    lukkarinaytto::asetaTerveyslaskenta(laskeTerveys);

    // The optimising tools work on what the display windows show, front to
    // back, and tell a refused move in the display's reason box.
    rekisteroiOptitools(
        [] {
            std::vector<NaytettyLukkari> naytot;
            for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat()) {
                auto* naytto = qobject_cast<lukkarinaytto*>(w);
                if (!naytto)
                    continue;
                NaytettyLukkari n;
                if (!naytto->naytettava(n.laji, n.id))
                    n.laji = -1;
                n.naytaSyy = [p = QPointer<lukkarinaytto>(naytto)](const QString& syy) {
                    if (p) {
                        p->syyteksti()->setPlainText(syy);
                        p->syyteksti()->show();
                    }
                };
                naytot.push_back(std::move(n));
            }
            return naytot;
        },
        laskeTerveys);
}
