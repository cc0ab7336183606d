#include "builder/gui/laadintatyo.h"

#include "builder/aikajarjestys.h"
#include "builder/jaaneet.h"
#include "builder/laadintahuomiot.h"

#include <QMetaObject>
#include <QThreadPool>

#include <exception>
#include <limits>

namespace
{

class Valittaja : public HuomioidenKeraaja
{
  public:
    Valittaja(TyonEdistyminen& e, TyonTulos& t) : HuomioidenKeraaja(t.huomiot), e_(e), t_(t) {}
    void tila(TilaSana sana, const std::string& jalkiliite) override
    {
        std::lock_guard<std::mutex> l(e_.lukko);
        e_.sana = sana;
        e_.jalkiliite = jalkiliite;
        e_.tilaUusi = true;
    }
    void edistyminen(int32_t arvo, int32_t maksimi) override
    {
        std::lock_guard<std::mutex> l(e_.lukko);
        e_.arvo = arvo;
        e_.maksimi = maksimi;
        e_.edistyminenUusi = true;
    }
    void virhe(const std::string& viesti) override { t_.virheet.push_back(viesti); }

  private:
    TyonEdistyminen& e_;
    TyonTulos& t_;
};

} // namespace

std::vector<ListaRivi> teeListaRivit(const std::vector<osuma>& osut)
{
    std::vector<ListaRivi> rivit;
    rivit.reserve(osut.size());
    for (const osuma& o : osut)
        rivit.push_back(teeListaRivi(listausRivi(o)));
    return rivit;
}

TyonTulos ajaTyo(TyonPyynto& p)
{
    TyonTulos tulos;
    tulos.laji = p.laji;
    TyonEdistyminen varalla;
    Valittaja valittaja(p.edistyminen ? *p.edistyminen : varalla, tulos);
    // A week listed out of order is built in time order; the placements and
    // the kept best timetable come back on the project's ids.
    const auto aja = [&](AppData& kopio) {
        Laadinta l(kopio, p.tila, p.lopeta.get(), &valittaja);
        // Improvement steps run in slices short enough that the window
        // shows their progress; a stop ends a slice between two steps.
        l.asetaParannusEra(std::numeric_limits<int64_t>::max(), 0.25);
        if (p.ilmoitaAlussa)
            l.ilmoitaAlussa();
        tulos.ilmoitettu = p.ilmoitaAlussa;
        switch (p.laji) {
        case TyonLaji::alusta:
            // Made afresh from the courses as they are now, never the
            // lessons of an earlier build.
            l.osumanluontiLooppi();
            break;
        case TyonLaji::sukupolvi:
            l.ajatosumilleLooppi();
            break;
        case TyonLaji::loppurutistus:
            l.loppurutistusLooppi();
            break;
        }
        // Named by course and resource, so the ordered week may stand.
        tulos.huomiot.jaaneet = jaaneetRiveina(kopio, l.jaaneet());
        lisaaVaratuilla(kopio, tulos.huomiot);
    };
    try {
        ajaAikajarjestyksessa(p.kopio, aja, &p.tila);
        tulos.osut = std::move(p.kopio.osut);
    } catch (const std::exception& e) {
        tulos.poikkeus = e.what();
        if (tulos.poikkeus.empty())
            tulos.poikkeus = "error";
    } catch (...) {
        tulos.poikkeus = "error";
    }
    tulos.tila = p.tila;
    return tulos;
}

LaadintaValitys& LaadintaValitys::instanssi()
{
    static LaadintaValitys valitys;
    return valitys;
}

quint64 LaadintaValitys::aloita(TyonPyynto pyynto)
{
    static quint64 seuraava = 0;
    const quint64 tyo = ++seuraava;
    auto p = std::make_shared<TyonPyynto>(std::move(pyynto));
    QThreadPool::globalInstance()->start([p, tyo] {
        LaadintaValitys* v = &LaadintaValitys::instanssi();
        auto tulos = std::make_shared<TyonTulos>(ajaTyo(*p));
        QMetaObject::invokeMethod(
            v, [v, tyo, tulos] { emit v->tyoValmis(tyo, tulos); }, Qt::QueuedConnection);
    });
    return tyo;
}
