// The mutable application data. The project document, start-up and tests are
// its only owners: the build defines TK_PROJEKTIN_OMISTAJA for their sources
// alone, so a window that includes this header does not compile. Windows read
// through App() and change the project through the project document.
#pragma once

#ifndef TK_PROJEKTIN_OMISTAJA
#error "only the project document, start-up and tests change the application data"
#endif

#include "model/appdata.h"

AppData& muokattavaApp();
