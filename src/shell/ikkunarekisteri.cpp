/*
 * Runs the options, display, builder and conflict areas' registrations one after another, so one
 * call covers all four.
 */
#include "shell/ikkunarekisteri.h"

#include "builder/gui/lukkarinluonti.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "display/gui/lukkarinaytto.h"
#include "settings/gui/optiot.h"

void rekisteroiAlueidenIkkunat()
{
    rekisteroiOptioikkuna();
    rekisteroiNayttoikkuna();
    rekisteroiLuontiIkkuna();
    rekisteroiKonfliktiIkkuna();
}
