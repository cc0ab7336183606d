// The application object: start-up (the Open event), the project-wide menu
// commands, documents handed over by the desktop, and quit.
#pragma once

#include "shell/komennot.h"
#include "shell/qtiedostoymparisto.h"

#include <QApplication>
#include <QStringList>

#include <functional>

enum class DokumentinLaji { projekti, lukkari, tuntematon };
// The kind of a document by its first line ("ljprfile", "ljljfile"). A file
// that cannot be read is tuntematon, and syy, when given, says why in the
// file layer's words.
DokumentinLaji tunnistaDokumentti(const QString& polku, QString* syy = nullptr);
// The documents a start names on its command line, each made absolute from
// the folder the start ran in: a bare or relative name is saved back where
// it is, and a program already running, in another folder, finds it.
QStringList komentorivinDokumentit(const QStringList& argumentit);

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
    // Documents handed over together (a start's command line, one message
    // of the one-program socket). They wait while a dialog, a menu or another
    // open is running, since an open may close the window that dialog stands
    // on, and while a build runs; then they open in turn. Failures are told
    // in one window, and a window is always shown afterwards. Cancel at a
    // save question drops the rest of its hand-over: a project and its
    // timetable go together or not at all.
    void avaaDokumentit(const QStringList& polut);
    // The event loop level at which documents may open: the program's main
    // loop. Deeper levels are dialogs and menus.
    void asetaPerustaso(int taso) { perustaso_ = taso; }
    // Documents still waiting.
    const QStringList& odottavatDokumentit() const { return jono_; }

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
    // Runs on the main thread as each document starts to open; tests slow
    // an opening down with it.
    void asetaAvauksenKoukku(std::function<void(const QString& polku)> koukku);

    QtTiedostoYmparisto& ymparisto() { return ymp_; }

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    bool dokumentinOnOdotettava() const;
    void ajastaDokumentit();
    void avaaOdottavat();
    // False when the planner cancelled its save question; avattu tells
    // whether the document opened.
    bool avaaDokumentti(const QString& polku, bool& avattu);
    // A message of one document's open: avaus numbers the opens of a row.
    struct Avausviesti {
        QString polku, viesti;
        bool avattu = false;
        int avaus = 0;
    };
    void kerroAvaamattomat(const QList<Avausviesti>& viat);
    void avaaProjekti();
    void uusiProjekti();
    QtTiedostoYmparisto ymp_;
    MuokkaustenVahti vahti_;
    std::function<bool(QString&)> tallennaPreffit_;
    std::function<void(const QString&)> avauksenKoukku_;
    bool lopetettu_ = false;
    QStringList jono_;
    QList<quint64> jononErat_; // which hand-over each of jono_ came in
    quint64 eria_ = 0;
    bool avataan_ = false;
    bool ajastettu_ = false;
    int perustaso_ = 0;
};

// Shows the palette when no window is shown (a minimised one does not
// count), so that the program can always be reached.
void naytaJokinIkkuna();

class Dokumenttikuuntelija;
// Documents of the one-program socket go to the application.
void kytkeDokumentit(Dokumenttikuuntelija& kuuntelija, Sovellus& sovellus);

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
