// Which field of a record a column of a list text fills on import, and which
// fields the export writes, per resource kind (0 teachers, 1 classes,
// 2 periods, 3 classrooms, 4 courses).
#pragma once

#include "model/appdata.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kenttarivit = 15; // a record shows and imports at most 15 fields

enum class Kohde {
    nimi,
    apunimi,
    maara, // maaraResurssi
    kuvaus,
    tila, // erityistilaID
    opettaja,
    ryhmat, // ryhmanID
    tunnit, // kokoTuntimaara
    viikot, // kurssinViikkomaara
    kerrat, // kerratKokoJaksoaKohti
    ops,    // opsTieto
    ei,     // "Item will not be selected"
};

struct Kenttavalinta {
    Kohde kohde;
    std::string (*teksti)(); // the localized caption
};

// The targets a column can take on import, in menu order; the last item
// fills nothing. Empty for no kind.
const std::vector<Kenttavalinta>& tuontiKohteet(int32_t laji);

// The fields the export writes, in column order, with the captions of the
// preview rows. Empty for no kind.
const std::vector<Kenttavalinta>& vientiKentat(int32_t laji);

// Per field row the index chosen in its target menu, -1 for none.
using Kartta = std::array<int32_t, kenttarivit>;
inline Kartta tyhjaKartta()
{
    Kartta k;
    k.fill(-1);
    return k;
}

// True when row's choice is also chosen in another row from 0 to
// viimeinenIndeksi; rows without a choice never clash.
bool onkoSamoja(const Kartta& kartta, int rivi, int viimeinenIndeksi);

// True when no row of the mapping chooses a field of the kind: nothing
// would be imported from any record.
bool onTyhjaKartta(int32_t laji, const Kartta& kartta);

// The mapping that reads back a text the export wrote with every field
// ticked.
Kartta vientitekstinKartta(int32_t laji);

// The number of records of a kind (0 for no kind).
size_t tietueita(const AppData& app, int32_t laji);

// A field of record `indeksi` of a kind as the preview shows it and the export
// writes it: texts as stored, numbers in decimal, classes joined by ", ".
std::string kentanArvo(const AppData& app, int32_t laji, size_t indeksi, Kohde kohde);

// The export text of a kind with the ticked fields (box j for field j),
// encoded for the file; "" when no kind is chosen. Every record gives one
// line ended by CR; a text field loses its tabs and line ends.
std::string keraaVietavatTiedot(const AppData& app, int32_t laji,
                                const std::array<bool, kenttarivit>& kruksit, bool utf8);
