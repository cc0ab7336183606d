/*
 * Decodes the same Base64 twice: the constructor checks it and measures the lines, then jokaRivi
 * decodes again and hands them out. The first pass supplies maara_, by which a caller can size its
 * array, and pisin_, which reserves the one buffer that joins split lines. When luettu gives the
 * bytes already read away, as the project reader's can, jokaRivi cannot be run again.
 */
#include "model/osiorivit.h"

#include "model/base64.h"
#include "model/kpsalaus.h"

#include <algorithm>
#include <string>

OsionRivit::OsionRivit(std::string_view sisalto, ViimeinenRivi loppu)
    : sisalto_(sisalto), loppu_(loppu)
{
    const Base64& koodi = KPSalaus::koodekki();
    const std::optional<size_t> pituus = koodi.WholeLength(sisalto);
    base64_ = pituus.has_value();
    if (!pituus || *pituus == 0)
        return;
    size_t crt = 0, pituusNyt = 0;
    koodi.DecodeWholeInPieces(sisalto, [&](std::string_view pala, size_t) {
        for (size_t cr = pala.find('\r'); cr != std::string_view::npos; cr = pala.find('\r')) {
            pisin_ = std::max(pisin_, pituusNyt + cr);
            pituusNyt = 0;
            ++crt;
            pala.remove_prefix(cr + 1);
        }
        pituusNyt += pala.size();
        return true;
    });
    pisin_ = std::max(pisin_, pituusNyt);
    // For "a CR b" crt is 1: ilman counts two lines, cr only one.
    maara_ = loppu == ViimeinenRivi::ilman ? crt + 1 : crt;
}

bool OsionRivit::jokaRivi(const std::function<bool(std::string_view rivi)>& rivi,
                          const std::function<void(size_t luettu)>& luettu) const
{
    if (!base64_)
        return false;
    std::string kesken; // a line that runs on into the next piece
    kesken.reserve(pisin_);
    bool ehja = true, tyhja = true;
    KPSalaus::koodekki().DecodeWholeInPieces(sisalto_, [&](std::string_view pala, size_t n) {
        tyhja = tyhja && pala.empty();
        for (size_t cr = pala.find('\r'); ehja && cr != std::string_view::npos;
             cr = pala.find('\r')) {
            std::string_view r = pala.substr(0, cr);
            // With "ab" kept and "c CR d" arriving, rivi gets "abc" and "d" is kept. The view is
            // good only during the call.
            if (!kesken.empty())
                r = (kesken += r);
            ehja = rivi(r);
            kesken.clear();
            pala.remove_prefix(cr + 1);
        }
        kesken += pala;
        if (luettu)
            luettu(n);
        return ehja;
    });
    // Empty decoded content has no lines, so rivi must not get an empty last one.
    if (!ehja || tyhja)
        return ehja;
    return loppu_ == ViimeinenRivi::ilman ? rivi(kesken) : kesken.empty();
}
