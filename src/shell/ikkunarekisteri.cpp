#include "shell/ikkunarekisteri.h"

#include "settings/gui/optiot.h"

void rekisteroiAlueidenIkkunat()
{
    rekisteroiOptioikkuna();
}
