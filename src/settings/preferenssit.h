// The preferences file "TuntikaariPref": the settings that outlive a run.
// Header line, tagged entries (tag, value, tag; each line ended by CR) and a
// closing line nobody reads. Written whole at quit, read once at start-up.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>

// "1" for true, "0" for false, and back: only exactly "1" reads as true.
std::string palautaTotuusarvo(bool arvo);
bool palautaTotuusarvo(const std::string& arvo);
// Without this a string literal would convert to bool and always be true.
bool palautaTotuusarvo(const char* arvo);

// The settings a fresh start has before the file is read.
void asetaPreffienOletukset(AppData& app);

// The whole file. The day list is left out while it equals the day list of
// the language the program runs in (or paikallinenPaivalista where given).
std::string keraaPreffiTiedot(const AppData& app);
std::string keraaPreffiTiedot(const AppData& app, const std::string& paikallinenPaivalista);

// Stores every entry found in tiedosto into app; absent or undecodable
// entries leave their setting alone. Sets no flag and reports nothing. A day
// list read with fewer than seven titles (or empty ones) is completed from the
// language's list (or paikallinenPaivalista where given) and cut to seven.
void sijoitaPreffiTiedot(const std::string& tiedosto, AppData& app);
void sijoitaPreffiTiedot(const std::string& tiedosto, AppData& app,
                         const std::string& paikallinenPaivalista);

// Reads the file at polku into app; a missing or unreadable file leaves the
// settings as they are.
void luepreffit(AppData& app, const std::string& polku);

// Writes the file through a temporary file beside it that is renamed into
// place. On failure the old file stays and virhe holds a one-line reason
// that names the file once.
bool tallennaPreffit(const AppData& app, const std::string& polku, std::string& virhe);
bool tallennaPreffit(const AppData& app, const std::string& polku,
                     const std::string& paikallinenPaivalista, std::string& virhe);

// Stored values are taken as they stand; these give what the users of a value
// should do with one that is out of range.
int32_t kaytettavaPalettiasento(int32_t avaaPainikPaletti);   // 0, 1 or 2; others 1
int32_t kaytettavaRivi(int32_t indeksi, int32_t riveja);      // others 0
int32_t kaytettavaKirjasinkoko(int32_t koko, int32_t oletus); // below 1 -> oletus
