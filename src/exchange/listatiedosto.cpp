/*
 * Reads the file's bytes up to a size limit, settles their encoding, checks them under it and
 * decodes them last, so a refusal leaves teksti as it was.
 */
#include "exchange/listatiedosto.h"

#include "exchange/listateksti.h"
#include "exchange/tuontiviestit.h"
#include "model/levy.h"

bool lueListatiedosto(const std::string& polku, bool utf8, std::string& teksti, std::string& virhe,
                      const Edistyminen& edistyminen, bool* luettuUtf8na)
{
    if (luettuUtf8na)
        *luettuUtf8na = false;
    std::string tavut;
    const Lukutulos luku = lueRajattuTiedosto(polku, suurinListatiedosto, tavut, edistyminen);
    if (!luku) {
        virhe = luku.vika == Lukuvika::liianSuuri ? tekstivianSelitys({Tekstivika::liianSuuri, 0})
                                                  : lukuvianSyy(luku);
        return false;
    }
    // Valid UTF-8 past ASCII is what the planner's editor wrote, box or no
    // box: read as MacRoman it would become "Cegl√©di".
    const bool utf8na = !utf8 && onUtf8Teksti(tavut);
    // The check and the decoding take the same encoding, so what passes here is what
    // lueListateksti reads.
    const Tekstitarkistus tarkistus = tarkistaListatavut(tavut, utf8 || utf8na);
    if (tarkistus.vika != Tekstivika::ei) {
        virhe = tekstivianSelitys(tarkistus);
        return false;
    }
    teksti = lueListateksti(std::move(tavut), utf8 || utf8na);
    // Stays false when the caller asked for UTF-8 itself: true tells of a choice overruled.
    if (luettuUtf8na)
        *luettuUtf8na = utf8na;
    return true;
}
