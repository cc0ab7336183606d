/*
 * Converts a resource record to editable texts and back, reading the typed size leniently.
 */
#include "editors/resurssilomake.h"

#include "model/luvut.h"

#include <string_view>

ResurssiLomake lomakeResurssista(const resurssi& r)
{
    return {r.nimi, r.apunimi, std::to_string(r.idnro), std::to_string(r.maaraResurssi), r.kuvaus};
}

resurssi resurssiLomakkeesta(const ResurssiLomake& lomake, resurssi pohja)
{
    // pohja is the function's own copy, so the record passed in stays unchanged until the result
    // is stored.
    pohja.nimi = lomake.nimi;
    pohja.apunimi = lomake.apunimi;
    pohja.maaraResurssi = lueKoko(lomake.koko);
    return pohja;
}

int32_t lueKoko(const std::string& teksti)
{
    const size_t alku = teksti.find_first_not_of(" \t");
    return alku == std::string::npos ? 0 : lueInt32(std::string_view(teksti).substr(alku));
}
