// A hostile project and timetable made from fuzzer bytes: texts of any bytes
// (broken UTF-8, tabs, line ends, markup), ids of 0, below 0, repeated or at
// the ends of Int32, references to records that do not exist, counts that
// do not divide. The sizes are capped, so every input costs bounded time
// and memory.
#pragma once

#include "model/appdata.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

struct VihamielisetRajat {
    size_t resursseja = 8; // of each kind
    size_t jaksoja = 24;   // periods of the week
    size_t aineita = 12;
    size_t osumia = 64; // placements
    size_t tekstinPituus = 24;
};

class VihamielinenLahde
{
  public:
    explicit VihamielinenLahde(FuzzedDataProvider& d) : d_(d) {}

    // Mostly small ids that name records, now and then one that names none.
    int32_t id()
    {
        switch (d_.ConsumeIntegralInRange<int>(0, 15)) {
        case 0:
            return 0;
        case 1:
            return -d_.ConsumeIntegralInRange<int32_t>(1, 3);
        case 2:
            return std::numeric_limits<int32_t>::max();
        case 3:
            return std::numeric_limits<int32_t>::min();
        case 4:
            return d_.ConsumeIntegral<int32_t>();
        default:
            return d_.ConsumeIntegralInRange<int32_t>(1, 10);
        }
    }

    // A count as a course or period holds it: mostly small, now and then
    // none, below zero or huge.
    int32_t maara()
    {
        switch (d_.ConsumeIntegralInRange<int>(0, 11)) {
        case 0:
            return 0;
        case 1:
            return -d_.ConsumeIntegralInRange<int32_t>(1, 5);
        case 2:
            return std::numeric_limits<int32_t>::max();
        case 3:
            return d_.ConsumeIntegral<int32_t>();
        default:
            return d_.ConsumeIntegralInRange<int32_t>(1, 6);
        }
    }

    std::string teksti(size_t pituus) { return d_.ConsumeRandomLengthString(pituus); }

    std::vector<int32_t> idt(size_t enintaan)
    {
        std::vector<int32_t> v(d_.ConsumeIntegralInRange<size_t>(0, enintaan));
        for (int32_t& x : v)
            x = id();
        return v;
    }

    FuzzedDataProvider& d() { return d_; }

  private:
    FuzzedDataProvider& d_;
};

// A period's names in the form the week is built from ("Mo 1", "Mo 08:00"),
// now and then anything at all.
inline void taytaJakso(VihamielinenLahde& l, resurssi& t, size_t k, size_t tekstinPituus)
{
    static const char* const paivat[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su", "X"};
    if (l.d().ConsumeBool()) {
        const std::string paiva = paivat[l.d().ConsumeIntegralInRange<size_t>(0, 7)];
        t.nimi = paiva + " " + std::to_string(k % 9 + 1);
        t.apunimi = paiva + " 0" + std::to_string(k % 9 + 1) + ":00";
        t.kuvaus = l.d().ConsumeBool() ? "04-05" : l.teksti(tekstinPituus);
    } else {
        t.nimi = l.teksti(tekstinPituus);
        t.apunimi = l.teksti(tekstinPituus);
        t.kuvaus = l.teksti(tekstinPituus);
    }
}

inline void teeVihamielinenProjekti(FuzzedDataProvider& d, AppData& app,
                                    const VihamielisetRajat& rajat = {})
{
    VihamielinenLahde l(d);
    const size_t n = rajat.tekstinPituus;
    auto resurssit = [&](std::vector<resurssi>& lista, int32_t laji, size_t enintaan) {
        lista.resize(d.ConsumeIntegralInRange<size_t>(0, enintaan));
        for (size_t k = 0; k < lista.size(); ++k) {
            resurssi& r = lista[k];
            r.idnro = d.ConsumeBool() ? int32_t(k + 1) : l.id();
            r.resurssiID = laji;
            if (laji == lajiTuntiaika) {
                taytaJakso(l, r, k, n);
            } else {
                r.nimi = l.teksti(n);
                r.apunimi = l.teksti(n);
                r.kuvaus = l.teksti(n);
            }
            r.varatutAjat = l.idt(4);
            r.maaraResurssi = l.maara();
        }
    };
    resurssit(app.opet, lajiOpettaja, rajat.resursseja);
    resurssit(app.ryh, lajiRyhma, rajat.resursseja);
    resurssit(app.tuntiajat, lajiTuntiaika, rajat.jaksoja);
    resurssit(app.tilat, lajiTila, rajat.resursseja);

    app.aineet.resize(d.ConsumeIntegralInRange<size_t>(0, rajat.aineita));
    for (size_t k = 0; k < app.aineet.size(); ++k) {
        opetusaine& a = app.aineet[k];
        a.idnro = d.ConsumeBool() ? int32_t(k + 1) : l.id();
        a.nimi = l.teksti(n);
        a.apunimi = l.teksti(n);
        a.opsTieto = l.teksti(n);
        a.ryhmanID = l.idt(4);
        a.opettajanID = l.id();
        a.erityistilaID = l.id();
        a.kokoTuntimaara = l.maara();
        a.kerratKokoJaksoaKohti = l.maara();
        a.kurssinViikkomaara = l.maara();
        a.tuntiaKerrallaan = l.maara();
    }

    app.g_paivalista_taysi = d.ConsumeBool() ? "Monday,Tuesday,Wednesday,Thursday,Friday,"
                                               "Saturday,Sunday"
                                             : l.teksti(4 * n);
    app.lukkari_toinenrivi = d.ConsumeBool();
    app.lukkari_kolmasrivi = d.ConsumeBool();
    app.vainPerakkaisTunnit = d.ConsumeBool();
    app.optimoiRyhHyppytunnit = d.ConsumeBool();
    app.optimoiRyhPaivanPituudet = d.ConsumeBool();
    app.painota_aamua = d.ConsumeBool();
    app.painota_aamua_tunti = l.maara();
}

// Placements that name the records above, or none, or ones that do not exist;
// their ids are mostly their positions, as the program keeps them.
inline void teeVihamielisetOsumat(FuzzedDataProvider& d, AppData& app,
                                  const VihamielisetRajat& rajat = {})
{
    VihamielinenLahde l(d);
    app.osut.resize(d.ConsumeIntegralInRange<size_t>(0, rajat.osumia));
    for (size_t i = 0; i < app.osut.size(); ++i) {
        osuma& o = app.osut[i];
        o.osumaID = d.ConsumeIntegralInRange<int>(0, 7) ? int32_t(i) : l.id();
        o.aikatauluID = l.id();
        o.opettajanID = l.id();
        o.ryhmanID = l.idt(3);
        o.paikanID = l.id();
        o.aineenID = l.id();
        o.tuntiaKerrallaan = l.maara();
        o.kertaaViikossa = l.maara();
        o.yhteistunnitSeuraava = d.ConsumeBool() ? int32_t(i + 1) : l.id();
        o.yhteistunnitEdellinen = d.ConsumeBool() ? int32_t(i) - 1 : l.id();
        o.terveys = l.maara();
        o.viikonpaiva = l.teksti(rajat.tekstinPituus);
        o.aputieto = l.teksti(rajat.tekstinPituus);
        o.manualSiirto = d.ConsumeBool();
    }
}
