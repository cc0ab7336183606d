// A file written by a writer that takes only a path, such as a PDF engine:
// the writer opens kirjoituspolku(), one end of a pipe of ours, and a thread
// of ours copies what comes through it into a ValmistuvaTiedosto, which checks
// each write. The file takes its name only when the writer has closed its end
// and every write and its flush succeeded; otherwise it is removed.
#pragma once

#include "model/levy.h"

#include <string>
#include <thread>

class PutkiTiedostoon
{
  public:
    // fdKansio is where the system shows a process its open descriptors.
    explicit PutkiTiedostoon(const Levykutsut& kutsut = oikeatLevykutsut(),
                             std::string fdKansio = "/proc/self/fd");
    ~PutkiTiedostoon();
    PutkiTiedostoon(const PutkiTiedostoon&) = delete;
    PutkiTiedostoon& operator=(const PutkiTiedostoon&) = delete;

    // The temporary file beside polku, the pipe and the thread. False, with
    // the reason in virhe, when the file layer refuses polku or the pipe
    // cannot be reached by its path; its temporary file goes with this.
    bool avaa(const std::string& polku, std::string& virhe);

    // The path the writer opens for writing.
    const std::string& kirjoituspolku() const { return kirjoituspolku_; }

    // Call once the writer holds its own end, or failed to open it: ours is
    // closed, so the pipe ends when the writer closes its end.
    void kirjoittajaAvasi();

    // After the writer has closed its end: waits for the copy to end, then
    // puts the file in place as ValmistuvaTiedosto::paikalleen does.
    bool paikalleen(std::string& virhe);

  private:
    void siirra();
    void lopeta();

    ValmistuvaTiedosto tiedosto_;
    std::string fdKansio_, kirjoituspolku_, lukuvirhe_;
    int luettava_ = -1, kirjoitettava_ = -1;
    std::thread siirtaja_;
};
