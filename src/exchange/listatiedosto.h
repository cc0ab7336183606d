// Reading a list text file from the disk: bounded in size, refused when its
// bytes are no text, decoded by the import page's encoding.
#pragma once

#include "exchange/listatietueet.h"

#include <string>

// The decoded text of the file, or false with the reason in virhe (the
// system's reason, or why the bytes are no list text); teksti is then
// untouched. Only a regular file is read: a pipe or device is refused at
// once, and so is a file over suurinListatiedosto, before it is read.
// Progress is reported in bytes read of the file's size. A file that is
// UTF-8 text past ASCII (onUtf8Teksti) is read as UTF-8 even when utf8 is
// false; luettuUtf8na then tells it was.
bool lueListatiedosto(const std::string& polku, bool utf8, std::string& teksti, std::string& virhe,
                      const Edistyminen& edistyminen = {}, bool* luettuUtf8na = nullptr);
