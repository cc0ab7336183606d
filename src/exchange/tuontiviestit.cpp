#include "exchange/tuontiviestit.h"
#include "texts/taytto.h"

#include "texts/tk_kielet.h"

namespace tk = tk_kielet;

std::string tekstivianSelitys(const Tekstitarkistus& tarkistus)
{
    switch (tarkistus.vika) {
    case Tekstivika::liianSuuri:
        return taytaTeksti(tk::tuonti_liian_suuri(), {std::to_string(suurinListatiedosto >> 20)});
    case Tekstivika::nollatavu:
        return tk::tuonti_nollatavu();
    case Tekstivika::eiUtf8:
        return taytaTeksti(tk::tuonti_ei_utf8(), {std::to_string(tarkistus.kohta + 1)});
    case Tekstivika::ei:
        break;
    }
    return {};
}

std::string tuonninTulos(size_t maara, bool uudeksi)
{
    if (maara == 0)
        return tk::tuonti_ei_tietueita();
    return taytaTeksti(uudeksi ? tk::tuonti_korvattu() : tk::tuonti_lisatty(),
                       {std::to_string(maara)});
}

std::string jaksojaPois(size_t pois, const std::string& erotin)
{
    if (pois == 0)
        return {};
    return erotin + (pois == 1 ? tk::tuonti_jaksot_pois_yksi()
                               : taytaTeksti(tk::tuonti_jaksot_pois(), {std::to_string(pois)}));
}

std::string liianMontaTietuetta()
{
    return taytaTeksti(tk::tuonti_liian_monta(), {std::to_string(Tuontiera::suurinTuonti)});
}

namespace
{

std::string syy(const Arvovika& v)
{
    if (v.eiLuku)
        return tk::tuonti_vika_eiluku();
    switch (v.kohde) {
    case Kohde::opettaja:
        return tk::tuonti_vika_eiope();
    case Kohde::ryhmat:
        return tk::tuonti_vika_eiryhma();
    default:
        return tk::tuonti_vika_eitila();
    }
}

} // namespace

std::string arvovikojenKysymys(const Tuontiera& era, size_t enintaan)
{
    if (era.vikoja == 0)
        return {};
    std::string teksti = tk::tuonti_viat_alku() + "\n";
    size_t naytetty = 0;
    for (const Arvovika& v : era.viat) {
        if (naytetty == enintaan)
            break;
        teksti += taytaTeksti(tk::tuonti_vika(), {std::to_string(v.tietue),
                                                  std::to_string(v.sarake), v.arvo, syy(v)}) +
                  "\n";
        ++naytetty;
    }
    if (era.vikoja > naytetty)
        teksti +=
            taytaTeksti(tk::tuonti_viat_lisaa(), {std::to_string(era.vikoja - naytetty)}) + "\n";
    return teksti + "\n" + tk::tuonti_viat_kysymys();
}
