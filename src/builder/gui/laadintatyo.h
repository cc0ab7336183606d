// One step of a build (a first generation, a further generation or the final
// squeeze) run on a worker thread over a copy of the project. The result
// reaches the main thread through the relay's queued signal; the window that
// asked for it applies it only when the step is still the one it waits for.
#pragma once

#include "builder/gui/osumalistamalli.h"
#include "builder/laadinta.h"
#include "builder/laadintahuomiot.h"
#include "builder/tarkkailija.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

enum class TyonLaji {
    alusta,        // create the placements from the courses, then a generation
    sukupolvi,     // a generation on the placements as they stand
    loppurutistus, // the final squeeze
};

// What the worker tells while it runs: only the latest status and progress
// are kept, and the window reads them on its timer, so a busy builder cannot
// flood the main thread.
struct TyonEdistyminen {
    std::mutex lukko;
    TilaSana sana = TilaSana::tyhja;
    std::string jalkiliite;
    bool tilaUusi = false;
    int32_t arvo = 0, maksimi = 0;
    bool edistyminenUusi = false;
};

struct TyonTulos {
    TyonLaji laji = TyonLaji::sukupolvi;
    std::vector<osuma> osut;
    LaadinnanTila tila;
    std::vector<std::string> virheet;
    // What the step told of the courses and the week, when it told what a
    // build's start tells (ilmoitettu), and the courses with lessons it left
    // without a time, one line each; no fault, which virheet carry.
    LaadinnanHuomiot huomiot;
    bool ilmoitettu = false;
    std::string poikkeus; // not empty: the step ended on an exception, osut are not to be used
};

struct TyonPyynto {
    TyonLaji laji = TyonLaji::sukupolvi;
    AppData kopio;
    LaadinnanTila tila;
    bool ilmoitaAlussa = false; // report skipped courses and what keeps the school from
                                // being finished (the first step of a build)
    std::shared_ptr<std::atomic<bool>> lopeta;
    std::shared_ptr<TyonEdistyminen> edistyminen;
};

// Rows of the placement list for the given placements.
std::vector<ListaRivi> teeListaRivit(const std::vector<osuma>& osut);

// Runs one step in the calling thread; the worker and the tests use it.
TyonTulos ajaTyo(TyonPyynto& pyynto);

// Lives for the whole run, so a worker never signals through an object that a
// closed window took along.
class LaadintaValitys : public QObject
{
    Q_OBJECT
  public:
    static LaadintaValitys& instanssi();
    // Starts the step on the thread pool; returns its number (never 0).
    quint64 aloita(TyonPyynto pyynto);

  signals:
    void tyoValmis(quint64 tyo, std::shared_ptr<TyonTulos> tulos);

  private:
    LaadintaValitys() = default;
};
