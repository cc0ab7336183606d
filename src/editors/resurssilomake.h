// The resource editor's form without its window: what the fields of a page
// show of a teacher, class, period or classroom, and the record written back
// from them. A field the record gains is read, shown and written here; the
// window only moves these texts in and out of its controls.
#pragma once

#include "model/records.h"

#include <cstdint>
#include <string>

struct ResurssiLomake {
    std::string nimi;     // the name field
    std::string apunimi;  // the full name
    std::string idnumero; // the id, only shown
    std::string koko;     // the size as typed
    std::string kuvaus;   // the description, only shown
    bool operator==(const ResurssiLomake&) const = default;
};

// What the fields show of a record: the id and size in decimal.
ResurssiLomake lomakeResurssista(const resurssi& r);

// The record the form makes of pohja: the names and the size (lueKoko) from
// the fields; what the form only shows or does not carry (id, description,
// kind, unavailable periods) stays pohja's. A new record starts from an
// empty one.
resurssi resurssiLomakkeesta(const ResurssiLomake& lomake, resurssi pohja = {});

// A size as typed: the whole number the text begins with after any leading
// blanks ("24 pupils" and "24.5" give 24), clamped to Int32; 0 when the text
// does not begin with a number.
int32_t lueKoko(const std::string& teksti);
