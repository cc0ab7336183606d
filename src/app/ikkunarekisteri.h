// Registers the window factories of every area (see ikkunatehtaat.h). Each
// area gives one registration function; its call is listed here.
#pragma once

void rekisteroiAlueidenIkkunat();
