// A small school for the conflict tests: two days of four periods, three
// teachers, three classes, three classrooms, a few courses.
#pragma once

#include "model/appdata.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <initializer_list>
#include <string>

struct KonfliktiKoulu {
    AppData app;

    KonfliktiKoulu()
    {
        // Period ids are positions in the week: 1-4 Monday, 5-8 Tuesday.
        testiviikko::lisaa(
            app, {"Ma", "Ti"}, testiviikko::tasan(2, 4),
            [](resurssi& r, const testiviikko::Jakso& j) {
                static const char* const ajat[] = {"08:00", "09:00", "10:00", "11:00"};
                const std::string aika = ajat[j.tunti - 1];
                r.nimi = j.etuliite + " " + aika;
                r.apunimi = r.nimi + "\u2014" + aika;
            });
        app.opet = {teeResurssi(lajiOpettaja, 1, "Aalto"), teeResurssi(lajiOpettaja, 2, "Berg"),
                    teeResurssi(lajiOpettaja, 3, "Corte")};
        app.ryh = {teeResurssi(lajiRyhma, 1, "7A"), teeResurssi(lajiRyhma, 2, "7B"),
                   teeResurssi(lajiRyhma, 3, "8C")};
        app.tilat = {teeResurssi(lajiTila, 1, "Lab"), teeResurssi(lajiTila, 2, "Gym"),
                     teeResurssi(lajiTila, 3, "Hall")};
        for (auto [id, nimi] : {std::pair{1, "Math"}, {2, "Art"}, {3, "Music"}}) {
            opetusaine a;
            a.idnro = id;
            a.nimi = nimi;
            app.aineet.push_back(a);
        }
    }

    // Appends a placement; its osumaID is its position.
    osuma& lisaa(int32_t aika, int32_t ope, int32_t tila, std::initializer_list<int32_t> ryhmat,
                 int32_t aine = 1, double tuntia = 1.0)
    {
        osuma o;
        o.aikatauluID = aika;
        o.opettajanID = ope;
        o.paikanID = tila;
        o.ryhmanID = ryhmat;
        o.aineenID = aine;
        o.tuntiaKerrallaan = tuntia;
        o.osumaID = static_cast<int32_t>(app.osut.size());
        app.osut.push_back(o);
        return app.osut.back();
    }

    // Appends one lesson block of a course: its periods linked in order.
    void lisaaLohko(std::initializer_list<int32_t> ajat, int32_t tila, int32_t aine = 2,
                    std::initializer_list<int32_t> ryhmat = {1})
    {
        const size_t eka = app.osut.size();
        for (int32_t aika : ajat)
            lisaa(aika, 1, tila, ryhmat, aine, static_cast<double>(ajat.size()));
        for (size_t i = eka; i + 1 < app.osut.size(); ++i) {
            app.osut[i].yhteistunnitSeuraava = app.osut[i + 1].osumaID;
            app.osut[i + 1].yhteistunnitEdellinen = app.osut[i].osumaID;
        }
    }
};
