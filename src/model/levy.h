// The file layer, the one place that opens, reads and writes files: reading a
// whole file or its start (levyluku.h), replacing one whole, and writing the
// files of an export. A failure leaves in virhe the system's reason alone ("No such
// file or directory", "No space left on device"); the caller names the file.
#pragma once

#include "model/levyluku.h"

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The reason of a failed read in words: the system's, or that the file is no
// regular file or larger than its bound (in MB).
std::string lukuvianSyy(const Lukutulos& tulos);

// A project, timetable or preferences file: lueRajattuTiedosto with
// suurinLuettavaTiedosto, the reason in words in virhe.
bool lueKokoTiedosto(const std::string& polku, std::string& sisalto, std::string& virhe);

// The system calls of the writer whose failures and order matter; each
// returns what its POSIX namesake returns and sets errno the same way.
struct Levykutsut {
    std::function<int(const char*, int, unsigned)> avaa;
    std::function<long(int, const char*, std::size_t)> kirjoita;
    std::function<int(int)> synkronoi;
    std::function<int(const char*, const char*)> nimeaUudelleen;
};
const Levykutsut& oikeatLevykutsut();

// Writes a temporary file beside the file polku names, flushes it to the disk
// and renames it into place, so after a crash the file is either the old one
// or the new one whole. A symbolic link is followed: its target is replaced
// and the link stays. The temporary file is made readable by its owner alone
// and only then given the old file's owner and group (where allowed) and mode,
// or for a new file the mode the umask allows; a file that could not get its
// old group back keeps no rights for the group it has. A file its owner may not write is
// refused, even for root, and so is anything at the target that is not a
// regular file. On failure the old file is untouched and no temporary file is
// left. Temporary files of the same target left by a save that was killed are
// removed first; a running save holds a lock on its own, which keeps it.
bool kirjoitaAtomisesti(const std::string& polku, const std::string& sisalto, std::string& virhe);
bool kirjoitaAtomisesti(const std::string& polku, const std::string& sisalto, std::string& virhe,
                        const Levykutsut& kutsut);

// Whether kirjoitaAtomisesti would accept polku as its target, asked without
// opening anything there, so a pipe at the name can hold nobody up. For a
// dialog that would open the file itself. A file not there yet needs a
// folder it may be made in.
bool tarkistaKorvattava(const std::string& polku, std::string& virhe);

// A file written in pieces and then put in place whole, the one way a file is
// replaced: avaa() makes a temporary file beside the target as
// kirjoitaAtomisesti describes, kirjoita() adds bytes to it in large writes,
// and paikalleen() gives it the old file's owner, group and mode, flushes it
// and renames it into place. Until then the old file stands. After a failed
// write the rest is dropped and paikalleen() gives the reason; a file never
// put in place is removed when this goes. kirjoita() may be called from
// another thread than the rest, one at a time.
class ValmistuvaTiedosto
{
  public:
    explicit ValmistuvaTiedosto(const Levykutsut& kutsut = oikeatLevykutsut());
    ~ValmistuvaTiedosto();
    ValmistuvaTiedosto(const ValmistuvaTiedosto&) = delete;
    ValmistuvaTiedosto& operator=(const ValmistuvaTiedosto&) = delete;

    bool avaa(const std::string& polku, std::string& virhe);
    bool kirjoita(std::string_view tavut);
    bool paikalleen(std::string& virhe);

  private:
    bool tyhjennaPuskuri();
    void hylkaa();

    Levykutsut kutsut_;
    std::string kohde_, valiaikainen_, puskuri_;
    struct stat vanha_ {
    };
    bool vanhaOn_ = false;
    int fd_ = -1;
    int virhenumero_ = 0; // of the first write that failed
};

// One file of an export that is written whole again each time: what stands
// at the name (a file, a link, a pipe, never what a link points to) is
// removed and a new regular file made there, with the mode the umask allows.
// No flush and no rename, so a run of thousands of pages stays quick; a
// folder at the name is refused.
bool kirjoitaUusiTiedosto(const std::string& polku, const std::string& sisalto, std::string& virhe);

// A write past the file-size limit (ulimit -f) then fails with EFBIG, which a
// save reports, instead of ending the process with SIGXFSZ. For main().
void ohitaTiedostokokosignaali();
