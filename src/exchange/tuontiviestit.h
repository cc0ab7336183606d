// The import's words to the planner: why a file is refused, what an import
// did, and the values it would not take.
#pragma once

#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"

#include <string>
#include <vector>

// Why the file's bytes are refused; "" when they are not.
std::string tekstivianSelitys(const Tekstitarkistus& tarkistus);

// The status line after an import of `maara` records; with none, whether
// it was the mapping that chose no field.
std::string tuonninTulos(size_t maara, bool uudeksi, bool tyhjaKartta = false);
// What the planner should look at after an import, one a line: the names
// now twice in the list (the first few of them), the lines of courses the
// batch holds more than once, the lines of courses the project has already
// (projektissa, from projektinKurssit), the lines whose number
// columns were empty or missing, the lines of courses whose periods their
// sessions do not divide, how many courses came without periods or blocks
// as no column gave them, and the periods whose start cannot be read
// (lukemattomatAlut); "" when there is nothing.
std::string tuonninHuomiot(const std::vector<std::string>& kahdesti, const Tuontiera& era,
                           size_t ilmanTunteja = 0, const std::vector<size_t>& projektissa = {});
// The notes joined with what an import of periods tells, one a line: the
// periods named without a day word that were given their day's word, unless
// the question before the import (asked when something is lost) said it.
std::string jaksojenHuomiot(const std::string& huomiot, const ViikonVaihto& jaksot);
// How many imported periods were left out as the week had their weekday and
// start already, after erotin; empty when none was.
std::string jaksojaPois(size_t pois, const std::string& erotin = "");

// The question before a list is replaced, without its last line: how many
// courses and lessons name records the new list lacks, then why each was
// mended (korjauksenRivit).
std::string korvauksenKysymys(const ViiteKorjaus& korjaus);

// Why a text of too many records is not imported.
std::string liianMontaTietuetta();

// The values the batch does not take, at most `enintaan` of them one a line
// with the count of the rest, and the question whether to import without
// them; "" when every value was taken.
std::string arvovikojenKysymys(const Tuontiera& era, size_t enintaan = 20);
