// Generated schools: each admits the timetable it was built around, under
// every rule the builder keeps; the same settings give the same school.
#include "model/viikko.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

struct Tapaus {
    KoulunKoko koko;
    uint64_t siemen;
    double tayttoaste;
    int32_t luokkia;
    bool valinnaiset;
    int32_t laajoja = 0, laajanLuokkia = 0; // lessons of many classes at once
};

KoulunAsetukset asetukset(const Tapaus& t)
{
    KoulunAsetukset a;
    a.koko = t.koko;
    a.siemen = t.siemen;
    a.tayttoaste = t.tayttoaste;
    a.luokkia = t.luokkia;
    a.valinnaiset = t.valinnaiset;
    a.laajoja = t.laajoja;
    a.laajanLuokkia = t.laajanLuokkia;
    return a;
}

// What the planted timetable books, read from the records alone.
struct Varaukset {
    std::vector<int32_t> luokanTunnit; // by class position
    std::vector<int32_t> opettajanTunnit;
    int32_t suurinRyhma = 0;
    int32_t kaksoistunteja = 0, yksittaisia = 0, tilallisia = 0, varattujaAikoja = 0;
    int32_t ilmanOpettajaa = 0; // periods of courses without a teacher
};

// Checks the planted timetable against every rule a finished timetable
// keeps: blocks within one day and one side of lunch, a course's blocks on
// different days, nobody booked twice, no reserved time used.
void tarkista(const AppData& app, const IstutettuLukujarjestys& ist, Varaukset& v)
{
    const int32_t jaksoja = int32_t(app.tuntiajat.size());
    auto paikka = [](const std::vector<resurssi>& r, int32_t id) {
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].idnro == id)
                return int32_t(i);
        return -1;
    };
    std::vector<std::vector<int32_t>>
        kaytossa[4]; // by kind, resource position: bookings per period
    const std::vector<resurssi>* lajit[4] = {&app.opet, &app.ryh, nullptr, &app.tilat};
    for (int32_t k : {0, 1, 3})
        kaytossa[k].assign(lajit[k]->size(), std::vector<int32_t>(size_t(jaksoja) + 1, 0));
    auto varaa = [&](int32_t laji, int32_t id, int32_t aika) {
        const int32_t i = paikka(*lajit[laji], id);
        ASSERT_GE(i, 0) << "kind " << laji << " id " << id;
        ++kaytossa[laji][size_t(i)][size_t(aika)];
        const auto& varatut = (*lajit[laji])[size_t(i)].varatutAjat;
        EXPECT_EQ(std::count(varatut.begin(), varatut.end(), aika), 0)
            << "kind " << laji << " id " << id << " reserved at " << aika;
    };

    EXPECT_TRUE(app.vainPerakkaisTunnit);
    EXPECT_EQ(ist.palikoidenAlut.size(), app.aineet.size());
    for (size_t c = 0; c < app.aineet.size() && c < ist.palikoidenAlut.size(); ++c) {
        const opetusaine& a = app.aineet[c];
        SCOPED_TRACE(a.nimi);
        const std::vector<int32_t>& alut = ist.palikoidenAlut[c];
        EXPECT_EQ(int32_t(alut.size()), a.kerratKokoJaksoaKohti);
        EXPECT_EQ(a.kokoTuntimaara, a.kerratKokoJaksoaKohti * a.tuntiaKerrallaan);
        EXPECT_GE(a.tuntiaKerrallaan, 1);
        EXPECT_FALSE(a.ryhmanID.empty());
        EXPECT_GE(a.opettajanID, 0);
        v.ilmanOpettajaa += a.opettajanID == 0 ? a.kokoTuntimaara : 0;
        v.suurinRyhma = std::max(v.suurinRyhma, int32_t(a.ryhmanID.size()));
        (a.tuntiaKerrallaan == 2 ? v.kaksoistunteja : v.yksittaisia) += 1;
        v.tilallisia += a.erityistilaID > 0;
        std::set<std::string> paivat;
        for (int32_t alku : alut) {
            ASSERT_GE(alku, 1);
            ASSERT_LE(alku + a.tuntiaKerrallaan - 1, jaksoja);
            const resurssi& eka = app.tuntiajat[size_t(alku - 1)];
            const std::string paiva = paivaEtuliite(eka.nimi);
            const int32_t lounas = std::stoi(eka.kuvaus.substr(0, 2));
            paivat.insert(paiva);
            for (int32_t t = alku; t < alku + a.tuntiaKerrallaan; ++t) {
                const resurssi& r = app.tuntiajat[size_t(t - 1)];
                EXPECT_EQ(paivaEtuliite(r.nimi), paiva) << "block across days at " << alku;
                const int32_t n = std::stoi(r.nimi.substr(r.nimi.size() - 2));
                if (t > alku) {
                    EXPECT_NE(n - 1, lounas) << "block across lunch at " << alku;
                }
                if (a.opettajanID > 0)
                    varaa(0, a.opettajanID, t);
                for (int32_t g : a.ryhmanID)
                    varaa(1, g, t);
                if (a.erityistilaID > 0)
                    varaa(3, a.erityistilaID, t);
            }
        }
        if (a.kerratKokoJaksoaKohti > 1) {
            EXPECT_EQ(int32_t(paivat.size()), a.kerratKokoJaksoaKohti) << "two blocks on a day";
        }
    }
    for (int32_t k : {0, 1, 3})
        for (size_t i = 0; i < kaytossa[k].size(); ++i) {
            int32_t tunnit = 0;
            for (int32_t t = 1; t <= jaksoja; ++t) {
                EXPECT_LE(kaytossa[k][i][size_t(t)], 1)
                    << "kind " << k << " position " << i << " booked twice at " << t;
                tunnit += kaytossa[k][i][size_t(t)] > 0;
            }
            if (k == 1)
                v.luokanTunnit.push_back(tunnit);
            if (k == 0)
                v.opettajanTunnit.push_back(tunnit);
            v.varattujaAikoja += int32_t((*lajit[k])[i].varatutAjat.size());
        }
}

} // namespace

TEST(SchoolGenerator, TheSchoolAllowsTheTimetableItWasBuiltAround)
{
    const Tapaus tapaukset[] = {
        {KoulunKoko::pieni, 1, 0, 0, true},          {KoulunKoko::pieni, 2, 1.0, 0, true},
        {KoulunKoko::keski, 3, 0, 0, true},          {KoulunKoko::keski, 4, 0.7, 0, true},
        {KoulunKoko::suuri, 5, 0.9, 0, true},        {KoulunKoko::suuri, 6, 1.0, 0, true},
        {KoulunKoko::pieni, 7, 0.05, 0, true},       {KoulunKoko::pieni, 8, 0.5, 1, true},
        {KoulunKoko::keski, 9, 1.0, 1500, true},     {KoulunKoko::keski, 10, 0, 0, false},
        {KoulunKoko::suuri, 11, 1.0, 0, false},      {KoulunKoko::keski, 12, 0, 200, true, 3, 150},
        {KoulunKoko::keski, 13, 0, 0, true, 2, 500},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message()
                     << "size " << int(t.koko) << " seed " << t.siemen << " fill " << t.tayttoaste
                     << " classes " << t.luokkia << " options " << t.valinnaiset);
        AppData app;
        IstutettuLukujarjestys ist;
        teeKoulu(app, asetukset(t), &ist);
        const int32_t luokkia = t.luokkia > 0 ? t.luokkia : luokkiaKoolle(t.koko);
        ASSERT_EQ(int32_t(app.ryh.size()), luokkia);
        ASSERT_EQ(app.tuntiajat.size(), 45u);
        Varaukset v;
        tarkista(app, ist, v);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(v.ilmanOpettajaa, 0);

        // Each class's load is the share asked, or 25-35 periods by default;
        // and the courses give exactly the load the timetable books.
        for (size_t g = 0; g < app.ryh.size(); ++g) {
            int32_t kuorma = 0;
            for (const opetusaine& a : app.aineet)
                kuorma +=
                    int32_t(std::count(a.ryhmanID.begin(), a.ryhmanID.end(), app.ryh[g].idnro)) *
                    a.kokoTuntimaara;
            EXPECT_EQ(kuorma, v.luokanTunnit[g]);
            if (t.tayttoaste > 0) {
                EXPECT_EQ(kuorma, std::max(1L, std::lround(t.tayttoaste * 45)));
            } else {
                EXPECT_GE(kuorma, 25);
                EXPECT_LE(kuorma, 35);
            }
        }
        for (int32_t tunnit : v.opettajanTunnit)
            EXPECT_LE(tunnit, 25);
        if (t.tayttoaste == 0 || t.tayttoaste >= 0.7) {
            // A school of the usual kind: single and double lessons, special
            // rooms, reserved times, teachers with a fair week on average.
            EXPECT_GT(v.kaksoistunteja, 0);
            EXPECT_GT(v.yksittaisia, 0);
            EXPECT_GT(v.tilallisia * 6, int32_t(app.aineet.size()));
            EXPECT_GT(v.varattujaAikoja, 0);
            int32_t yhteensa = 0;
            for (int32_t tunnit : v.opettajanTunnit)
                yhteensa += tunnit;
            EXPECT_GE(yhteensa, 15 * int32_t(v.opettajanTunnit.size()));
        }
        // Option blocks bind up to 20 classes; schools with years of 8 or
        // more classes have them. Without them a course has 3 classes at most.
        // A lesson of many classes takes as many as asked, or the whole school.
        if (t.laajoja > 0)
            EXPECT_EQ(v.suurinRyhma, std::min(t.laajanLuokkia, luokkia));
        else
            EXPECT_LE(v.suurinRyhma, t.valinnaiset ? 20 : 3);
        if (t.valinnaiset && luokkia >= 24 && (t.tayttoaste == 0 || t.tayttoaste >= 0.5)) {
            EXPECT_GE(v.suurinRyhma, 8);
        }
    }
}

TEST(SchoolGenerator, TheSameSettingsGiveTheSameSchool)
{
    auto tee = [](const KoulunAsetukset& a) {
        AppData app;
        IstutettuLukujarjestys ist;
        teeKoulu(app, a, &ist);
        return std::make_pair(app, ist.palikoidenAlut);
    };
    auto samat = [](const std::pair<AppData, std::vector<std::vector<int32_t>>>& x,
                    const std::pair<AppData, std::vector<std::vector<int32_t>>>& y) {
        const AppData &a = x.first, &b = y.first;
        return a.opet == b.opet && a.ryh == b.ryh && a.tuntiajat == b.tuntiajat &&
               a.aineet == b.aineet && a.tilat == b.tilat && x.second == y.second;
    };
    const KoulunAsetukset perus = asetukset({KoulunKoko::keski, 12, 0.8, 0, true});
    EXPECT_TRUE(samat(tee(perus), tee(perus)));
    for (const Tapaus& muu :
         {Tapaus{KoulunKoko::keski, 13, 0.8, 0, true}, Tapaus{KoulunKoko::keski, 12, 0.9, 0, true},
          Tapaus{KoulunKoko::keski, 12, 0.8, 51, true}, Tapaus{KoulunKoko::suuri, 12, 0.8, 0, true},
          Tapaus{KoulunKoko::keski, 12, 0.8, 0, false}})
        EXPECT_FALSE(samat(tee(perus), tee(asetukset(muu))));

    // The size-and-seed form is the default load without option blocks.
    AppData vanha, uusi;
    teeKoulu(vanha, KoulunKoko::pieni, 3);
    teeKoulu(uusi, asetukset({KoulunKoko::pieni, 3, 0, 0, false}));
    EXPECT_EQ(vanha.aineet, uusi.aineet);
    EXPECT_EQ(vanha.opet, uusi.opet);

    // A second school replaces the first whole.
    teeKoulu(uusi, asetukset({KoulunKoko::pieni, 3, 0, 0, false}));
    EXPECT_EQ(vanha.aineet, uusi.aineet);
}

// Weeks of other lengths, and years of subgroups that share most lessons,
// still admit the timetable they were built around.
TEST(SchoolGenerator, OtherWeeksAndSubgroupsAllowTheirTimetable)
{
    struct Muoto {
        int32_t paivia, tunteja, luokkia;
        double tayttoaste;
        bool alaryhmat;
    };
    for (const Muoto& m : {Muoto{1, 4, 10, 1.0, false}, Muoto{2, 30, 10, 0, false},
                           Muoto{7, 9, 30, 0, false}, Muoto{5, 12, 200, 0, true}}) {
        SCOPED_TRACE(testing::Message() << m.paivia << " days of " << m.tunteja);
        KoulunAsetukset a = asetukset({KoulunKoko::keski, 3, m.tayttoaste, m.luokkia, true});
        a.paivia = m.paivia;
        a.paivanTunnit = m.tunteja;
        a.alaryhmat = m.alaryhmat;
        AppData app;
        IstutettuLukujarjestys ist;
        teeKoulu(app, a, &ist);
        ASSERT_EQ(int32_t(app.tuntiajat.size()), m.paivia * m.tunteja);
        EXPECT_EQ(teeViikko(app).runit.size(), size_t(m.paivia));
        Varaukset v;
        tarkista(app, ist, v);
        const int32_t jaksoja = m.paivia * m.tunteja;
        for (int32_t tunnit : v.luokanTunnit) {
            EXPECT_GE(tunnit, m.tayttoaste > 0 ? jaksoja : (25 * jaksoja + 22) / 45);
            EXPECT_LE(tunnit, m.tayttoaste > 0 ? jaksoja : (35 * jaksoja + 22) / 45);
        }
        // A band of subgroups meets in lessons of ten classes or more.
        if (m.alaryhmat) {
            EXPECT_GE(v.suurinRyhma, 10);
        }
    }
}

// The subgroups of real schools: about the asked number of subgroups in a
// course, years whose subgroups have weeks of unequal length, blocks of 3-5
// periods, courses without a teacher, and classes of a few lessons in blocks
// of 2-3; each school still admits the timetable it was built around.
TEST(SchoolGenerator, RealSchoolShapesAllowTheirTimetable)
{
    struct Muoto {
        uint64_t siemen;
        int32_t ryhmiaTunnilla, epatasaisia;
        double pitkia, ilman;
        int32_t kevyita;
    };
    for (const Muoto& m : {Muoto{1, 36, 1, 0.15, 0.15, 0}, Muoto{2, 12, 0, 0.3, 0, 0},
                           Muoto{3, 0, 2, 0, 0.3, 0}, Muoto{4, 0, 0, 0, 0, 20}}) {
        SCOPED_TRACE(testing::Message() << "seed " << m.siemen);
        KoulunAsetukset a = asetukset({KoulunKoko::keski, m.siemen, 0.65, 240, true});
        a.paivia = 5;
        a.paivanTunnit = 12;
        a.alaryhmat = m.kevyita == 0;
        a.ryhmiaTunnilla = m.ryhmiaTunnilla;
        a.epatasaisiaVuosia = m.epatasaisia;
        a.pitkiaPalikoita = m.pitkia;
        a.ilmanOpettajaa = m.ilman;
        a.kevyita = m.kevyita;
        AppData app;
        IstutettuLukujarjestys ist;
        teeKoulu(app, a, &ist);
        ASSERT_EQ(app.ryh.size(), size_t(240 + m.kevyita));
        Varaukset v;
        tarkista(app, ist, v);
        if (HasFatalFailure())
            return;

        // Classes of the unequal years (the first of every three) differ in
        // their load; those of the others keep the share asked.
        std::set<int32_t> kuormat[2];
        for (size_t g = 0; g < 240; ++g)
            kuormat[int32_t(g % 3) < m.epatasaisia].insert(v.luokanTunnit[g]);
        EXPECT_EQ(kuormat[0], std::set<int32_t>{39});
        EXPECT_EQ(kuormat[1].size() > 1, m.epatasaisia > 0);

        int32_t tunteja = 0, pitkia = 0, jaettuja = 0, jaetuissaLuokkia = 0;
        for (const opetusaine& c : app.aineet) {
            tunteja += c.kokoTuntimaara;
            pitkia += c.tuntiaKerrallaan >= 3;
            EXPECT_LE(c.tuntiaKerrallaan, 5);
            if (c.ryhmanID.size() > 1) {
                ++jaettuja;
                jaetuissaLuokkia += int32_t(c.ryhmanID.size());
            }
        }
        EXPECT_EQ(pitkia > 0, m.pitkia > 0 || m.kevyita > 0);
        if (m.ryhmiaTunnilla > 0) {
            const double keskimaarin = double(jaetuissaLuokkia) / double(jaettuja);
            EXPECT_GT(keskimaarin, m.ryhmiaTunnilla / 2.0);
            EXPECT_LT(keskimaarin, m.ryhmiaTunnilla * 2.0);
        }
        EXPECT_NEAR(double(v.ilmanOpettajaa) / tunteja, m.ilman, m.ilman / 3 + 1e-9);

        // A class of few lessons has 5-10, in blocks of 2-3 periods.
        for (size_t g = 240; g < app.ryh.size(); ++g) {
            EXPECT_GE(v.luokanTunnit[g], 5);
            EXPECT_LE(v.luokanTunnit[g], 10);
            for (const opetusaine& c : app.aineet)
                if (c.ryhmanID == std::vector<int32_t>{app.ryh[g].idnro}) {
                    EXPECT_GE(c.tuntiaKerrallaan, 2);
                    EXPECT_LE(c.tuntiaKerrallaan, 3);
                }
        }
    }
}
