/*
 * Calls the areas' registration functions one after another and hands the optimising tools a
 * callback that lists the open display windows. The list is built afresh at each call, so it
 * follows windows opened, closed or reordered since.
 */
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

    // The optimising tools work on what the display windows show, front to
    // back, and tell a refused move in that display.
    rekisteroiOptitools([] {
        std::vector<NaytettyLukkari> naytot;
        for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat()) {
            auto* naytto = qobject_cast<lukkarinaytto*>(w);
            if (!naytto)
                continue;
            NaytettyLukkari n;
            // A display that gives nothing to show stays in the list with kind -1, so the others
            // keep their places.
            if (!naytto->naytettava(n.laji, n.id))
                n.laji = -1;
            // The callback may outlive the window: the QPointer turns null once the window is
            // destroyed, and the reason is then dropped.
            n.naytaSyy = [p = QPointer<lukkarinaytto>(naytto)](const QString& syy) {
                if (p)
                    p->naytaSyy(syy);
            };
            naytot.push_back(std::move(n));
        }
        return naytot;
    });
}
