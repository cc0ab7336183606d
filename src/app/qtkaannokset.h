// Qt's own dialogs and buttons (file dialogs, standard buttons, printing and
// page setup) in the language of the program's texts. Qt's translations come
// from the system (Debian: qt6-translations-l10n); without them, or for a
// language they lack, Qt's words stay English.
#pragma once

// Installs Qt's translation for the language the texts use, in place of one
// installed before; true when one was found. English needs none.
bool asennaQtKaannokset();
