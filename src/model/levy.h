// The file layer's two touches of the disk: reading a whole file and replacing
// one whole. A failure leaves in virhe the system's reason alone ("No such
// file or directory", "No space left on device"); the caller names the file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The largest project or timetable file read: many times the largest school
// seen (a few MB) and the 1,500-class test school (65 MB).
inline constexpr std::size_t suurinLuettavaTiedosto = std::size_t(256) << 20;

// Reads a regular file of at most suurinLuettavaTiedosto bytes; a folder is
// refused as "Is a directory", a device, pipe or socket as not a regular
// file (without waiting on it), a larger file before anything is read.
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

// A write past the file-size limit (ulimit -f) then fails with EFBIG, which a
// save reports, instead of ending the process with SIGXFSZ. For main().
void ohitaTiedostokokosignaali();
