// The application object: start-up (the Open event), the project-wide menu
// commands, documents handed over by the desktop, and quit.
#pragma once

#include "shell/komennot.h"
#include "shell/qtiedostoymparisto.h"

#include <QApplication>
#include <QStringList>

#include <functional>

enum class DokumentinLaji { projekti, lukkari, tuntematon };
// The kind of a document by its first line ("ljprfile", "ljljfile").
DokumentinLaji tunnistaDokumentti(const QString& polku);

class Sovellus : public QObject, public KomentoKohde
{
    Q_OBJECT
  public:
    // Registers itself as the application's command handler.
    Sovellus();
    ~Sovellus() override;

    // Settings defaults, the Base64 codec, the preferences file, the palette
    // (always shown: without a window the program could not be reached) and
    // the weekday names.
    void Event_Open();
    // A file handed over by the desktop, routed by its extension: .ljpr a
    // project, .ljlj a timetable, .txt/.text the import window; others are
    // ignored before anything is asked.
    void Event_OpenDocument(const QString& polku);

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;

    // File > Quit; true when the user cancelled.
    bool _FileQuit_Action();
    bool lopetettu() const { return lopetettu_; }

    // Closes the editors, builder, displays, optimizing tools and conflict
    // windows (File > New Project, File > Open) and resets the builder.
    void suljeTyoikkunat();

    // Where the quit asks the preferences to be written; tests replace it.
    void asetaPreffienTallennus(std::function<bool(QString& virhe)> tallenna);

    QtTiedostoYmparisto& ymparisto() { return ymp_; }

  private:
    void avaaProjekti();
    void uusiProjekti();
    QtTiedostoYmparisto ymp_;
    MuokkaustenVahti vahti_;
    std::function<bool(QString&)> tallennaPreffit_;
    bool lopetettu_ = false;
};

// The QApplication of the real program: exceptions that reach Qt's event
// delivery are reported ("Error oob mmn"/"Error noe mmn") and the program
// goes on.
class TkSovellus : public QApplication
{
  public:
    TkSovellus(int& argc, char** argv);
    bool notify(QObject* kohde, QEvent* tapahtuma) override;
};

// Starts the application and runs its event loop; returns the exit code.
// kunAuki, when given, runs once the documents of the command line are open:
// the documentation tool beside the program starts its steps there.
int ajaSovellus(int argc, char** argv, std::function<void(Sovellus&)> kunAuki = {});
