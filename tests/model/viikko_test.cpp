// The week module, and the one thing every output must agree on: which
// weekdays a week of periods shows and how many rows it has.
#include "model/viikko.h"

#include "display/lukkaripiirros.h"
#include "html/lukkaritaulukko.h"
#include "html/vanhalukkari.h"
#include "model/appdata.h"
#include "model/jaksonaika.h"
#include "model/tekstiapu.h"
#include "tests/support/tietueet.h"
#include "tools/valinnat.h"

#include <gtest/gtest.h>

namespace
{

using Tekstit = std::vector<std::string>;

const char* englanniksi = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
const char* suomeksi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";

// One period per full name, short names "<prefix>01", "<prefix>02", ...
// counted within each day word; one teacher with one lesson in period 1.
AppData viikolla(const Tekstit& apunimet, const std::string& paivalista)
{
    AppData app;
    app.g_paivalista_taysi = paivalista;
    std::string edellinen;
    int32_t numero = 0;
    for (const std::string& n : apunimet) {
        const std::string sana = kentta(n, ' ', 1);
        numero = sana == edellinen ? numero + 1 : 1;
        edellinen = sana;
        const int32_t id = int32_t(app.tuntiajat.size()) + 1;
        app.tuntiajat.push_back(
            teeResurssi(lajiTuntiaika, id, sana + "0" + std::to_string(numero)).apunimella(n));
    }
    app.opet = {teeResurssi(lajiOpettaja, 1, "T")};
    osuma o;
    o.aikatauluID = 1;
    o.opettajanID = 1;
    app.osut = {o};
    return app;
}

double kuusiPikselia(const std::string& s, Fontti)
{
    return 6.0 * double(s.size());
}

// The day headings of a drawing: the heading texts on the line above the grid.
Tekstit piirretytPaivat(const AppData& app, bool tulostus)
{
    PiirtoAsetukset a;
    a.tulostus = tulostus;
    const Piirros p = teeLukkariPiirros(app, lajiOpettaja, 1, a, kuusiPikselia);
    Tekstit paivat;
    for (const PiirtoTeksti& t : p.tekstit)
        if (t.fontti == Fontti::otsikko && t.y == p.mitat.o + 30)
            paivat.push_back(t.teksti);
    return paivat;
}

// The texts of the cells of a web table's first row that open with avaus.
Tekstit solut(const std::string& sivu, const std::string& avaus)
{
    const std::string taulu = sivu.substr(0, sivu.find("</tr>"));
    Tekstit tekstit;
    for (size_t k = taulu.find(avaus); k != std::string::npos; k = taulu.find(avaus, k + 1)) {
        const size_t alku = k + avaus.size();
        tekstit.push_back(taulu.substr(alku, taulu.find("</td>", alku) - alku));
    }
    return tekstit;
}

} // namespace

TEST(Week, FieldsOfAText)
{
    EXPECT_EQ(kentta("Ma 8:00", ' ', 1), "Ma");
    EXPECT_EQ(kentta("Ma 8:00", ' ', 2), "8:00");
    EXPECT_EQ(kentta("Ma", ' ', 2), "");
    EXPECT_EQ(kentta("a,,c", ',', 3), "c");
    EXPECT_EQ(kentta("a,,c", ',', 2), "");
    EXPECT_EQ(kentta("a,b", ',', 0), "");
    EXPECT_EQ(kentta("", ',', 1), "");
}

TEST(Week, DayWordsCompareWithoutLetterCaseOrAccents)
{
    EXPECT_TRUE(samaPaivasana("ma", "Ma"));
    EXPECT_TRUE(samaPaivasana("MA", "mA"));
    EXPECT_TRUE(samaPaivasana("", ""));
    EXPECT_FALSE(samaPaivasana("Ma", "Mo"));
    EXPECT_FALSE(samaPaivasana("Ma", "Maa"));
    // Letters outside ASCII fold too, case and accent: "Lö", "LÖ", "lo".
    EXPECT_TRUE(samaPaivasana("l\xC3\xB6", "L\xC3\xB6"));
    EXPECT_TRUE(samaPaivasana("L\xC3\xB6", "L\xC3\x96"));
    EXPECT_TRUE(samaPaivasana("\xC5\x9Ar", "sr")); // Śr
    EXPECT_TRUE(samaPaivasana("S\xC3\x81"
                              "B",
                              "sab")); // SÁB
    // Other characters must be equal.
    EXPECT_FALSE(samaPaivasana("\xE6\x9C\x88", "\xE7\x81\xAB"));
}

// Every output shows the same days and rows of one week, whatever the case
// of its day words and whatever the weekday names are.
TEST(Week, EveryOutputShowsTheSameDays)
{
    const struct {
        const char* nimi;
        Tekstit jaksot;
        std::string paivalista;
        Tekstit paivat;
        size_t riveja;
        Tekstit tyokaluille; // the days the tools offer: those with periods
    } tapaukset[] = {
        {"English, mixed case",
         {"tu 8", "Tu 9", "WE 8", "we 9"},
         englanniksi,
         {"Tuesday", "Wednesday"},
         2,
         {"Tuesday", "Wednesday"}},
        {"Finnish, lower case",
         {"ke 8", "ke 9", "ke 10", "to 8", "pe 8"},
         suomeksi,
         {"Keskiviikko", "Torstai", "Perjantai"},
         3,
         {"Keskiviikko", "Torstai", "Perjantai"}},
        {"renamed in lower case",
         {"Ti 8", "Ti 9", "To 8", "To 9"},
         "maanantai,tiistai,keskiviikko,torstai,perjantai,lauantai,sunnuntai",
         {"tiistai", "keskiviikko", "torstai"},
         2,
         {"tiistai", "torstai"}},
        {"renamed in capitals",
         {"mo 8", "sa 8"},
         "MON,TUE,WED,THU,FRI,SAT,SUN",
         {"MON", "TUE", "WED", "THU", "FRI", "SAT"},
         1,
         {"MON", "SAT"}},
        {"renamed to another language",
         {"Mo 8", "Mo 9", "Fr 8", "Fr 9"},
         "Lundi,Mardi,Mercredi,Jeudi,Vendredi,Samedi,Dimanche",
         {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"},
         2,
         {"Lundi", "Vendredi"}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = viikolla(t.jaksot, t.paivalista);

        const Viikko viikko = teeViikko(app);
        Tekstit paivat;
        for (int32_t k = viikko.ekaPaiva; k <= viikko.vikaPaiva; ++k)
            paivat.push_back(viikko.paivanNimi(k));
        EXPECT_EQ(paivat, t.paivat);
        EXPECT_EQ(viikko.aikaTekstit.size(), t.riveja);

        for (bool tulostus : {false, true}) {
            EXPECT_EQ(piirretytPaivat(app, tulostus), t.paivat) << "printed " << tulostus;
            EXPECT_EQ(laskeRuudukko(app, true, true, tulostus).gridiy.size(), t.riveja + 1);
        }

        const std::string sivu = palautaHTMLlukkari(app, lajiOpettaja, 1);
        EXPECT_EQ(solut(sivu, "<td class=wd>"), t.paivat) << sivu;
        size_t aikoja = 0;
        for (size_t k = sivu.find("<td class=tm>"); k != std::string::npos;
             k = sivu.find("<td class=tm>", k + 1))
            ++aikoja;
        EXPECT_EQ(aikoja, t.riveja);

        const VanhaLukkari vanha = palautaHTMLlukkariVanha(app, app.opet, 1, {});
        EXPECT_EQ(solut(vanha.teksti, "<td align=\"center\">"), t.paivat) << vanha.teksti;

        Tekstit tyokaluille;
        for (const Opetuspaiva& p : opetuspaivat(app))
            tyokaluille.push_back(p.nimi);
        EXPECT_EQ(tyokaluille, t.tyokaluille);
    }
}

TEST(Week, RunsAndThePeriodTable)
{
    // Monday in two cases is one day; Tuesday comes back after Wednesday; a
    // period without a full name stands on the day before it, after it.
    AppData app = viikolla({"Ma 8", "ma 9", "Ti 8", "Ke 8", "Ti 9", "", "Pe 8"}, suomeksi);
    app.tuntiajat[0].nimi = "Ma01";
    app.tuntiajat[1].nimi = "XX02"; // the short name tells no day
    app.tuntiajat[5].nimi = "";
    for (resurssi& r : app.tuntiajat)
        r.kuvaus = "04;05-06";
    const Viikko v = teeViikko(app);

    Tekstit etuliitteet;
    std::vector<std::pair<int32_t, int32_t>> rajat;
    for (const Paivaruni& r : v.runit) {
        etuliitteet.push_back(r.etuliite);
        rajat.emplace_back(r.alku, r.loppu);
    }
    EXPECT_EQ(etuliitteet, (Tekstit{"Ma", "Ti", "Ke", "Pe"}));
    EXPECT_EQ(rajat, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {2, 5}, {5, 6}, {6, 7}}));

    ASSERT_EQ(v.jaksot.size(), 7u);
    std::vector<int32_t> paivat, paivaNrot, paikat;
    for (const ViikonJakso& j : v.jaksot) {
        paivat.push_back(j.paiva);
        paivaNrot.push_back(j.paivaNro);
        paikat.push_back(j.aikaNro);
    }
    EXPECT_EQ(paivat, (std::vector<int32_t>{1, 1, 2, 3, 2, 2, 5}));
    EXPECT_EQ(paivaNrot, (std::vector<int32_t>{1, 1, 2, 3, 2, 2, 4}));
    EXPECT_EQ(paikat, (std::vector<int32_t>{0, 1, 2, 5, 3, 4, 6}));
    EXPECT_EQ(v.paivaAvaimia, 6);
    const ViikonJakso& ma2 = v.jaksot[1];
    EXPECT_EQ(ma2.numero, 2);
    EXPECT_EQ(ma2.siirtoNumero, 2);
    EXPECT_EQ(ma2.ennenLounasta, 4);
    EXPECT_EQ(ma2.lounaanJalkeen, 5);
    EXPECT_EQ(ma2.lounasRaja, 4);
    // The days are the same whatever language the weekday list is in.
    app.g_paivalista_taysi = englanniksi;
    for (size_t k = 0; k < paivat.size(); ++k)
        EXPECT_EQ(teeViikko(app).jaksot[k].paivaNro, paivaNrot[k]) << k;
}

TEST(Week, OnlyTheFirstSevenRunsAreUsable)
{
    Tekstit nimet;
    for (const char* p : {"Ma", "Ti", "Ke", "To", "Pe", "La", "Su", "Xx"})
        nimet.push_back(std::string(p) + " 8");
    const Viikko v = teeViikko(viikolla(nimet, suomeksi));
    ASSERT_EQ(v.runit.size(), 8u);
    EXPECT_EQ(v.paivaNimia, 7);
    EXPECT_EQ(teeViikko(viikolla(nimet, "Ma,Ti,Ke,To,Pe,La,Su,Xx")).paivaNimia, 8);
    EXPECT_TRUE(v.jaksot[6].kaytettava);
    EXPECT_FALSE(v.jaksot[7].kaytettava);
}

// A week is in time order only when every period stands at its own place
// and no time is given twice; the order puts a repeat after all others.
TEST(Week, TimeOrder)
{
    const struct {
        Tekstit nimet;
        bool jarjestyksessa;
        std::vector<int32_t> jarjestys;
    } tapaukset[] = {
        {{"Ma 08:00", "Ma 14:00", "Ti 08:00"}, true, {0, 1, 2}},
        {{"Ma 14:00", "Ma 08:00", "Ti 08:00"}, false, {1, 0, 2}},
        {{"Ti 08:00", "Ma 08:00", "Ma 14:00"}, false, {1, 2, 0}},
        {{"Ma 08:00", "Ma 08:00", "Ti 08:00"}, false, {0, 2, 1}},
        {{"Ti 08:00", "Ma 08:00", "Ti 08:00", "Ma 14:00"}, false, {1, 3, 0, 2}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimet[0] + ", " + t.nimet[1] + ", " + t.nimet[2]);
        const Viikko v = teeViikko(viikolla(t.nimet, suomeksi));
        EXPECT_EQ(v.aikajarjestyksessa(), t.jarjestyksessa);
        EXPECT_EQ(v.aikajarjestys(), t.jarjestys);
    }
}

TEST(Week, WhereEachPeriodStands)
{
    // Without clock times, each day's periods stand in list order from the
    // top: three rows from Monday, Wednesday beside Tuesday's first.
    const Viikko v = teeViikko(viikolla({"Ma 8", "Ma 9", "Ma 10", "Ti 8", "Ke 8"}, suomeksi));
    const struct {
        int32_t id;
        bool on;
        int32_t sarake, rivi;
    } tapaukset[] = {{1, true, 0, 0}, {3, true, 0, 2},  {4, true, 1, 0},
                     {5, true, 2, 0}, {0, false, 0, 0}, {6, false, 0, 0}};
    for (const auto& t : tapaukset) {
        JaksonPaikka p;
        ASSERT_EQ(v.paikka(t.id, p), t.on) << t.id;
        if (t.on) {
            EXPECT_EQ(p.sarake, t.sarake) << t.id;
            EXPECT_EQ(p.rivi, t.rivi) << t.id;
        }
    }
    EXPECT_EQ(v.sarakkeita(), 3);
    JaksonPaikka p;
    EXPECT_FALSE(Viikko{}.paikka(1, p));
}

TEST(Week, WhichBlocksFit)
{
    // Two days of four periods; lunch after the second period of each.
    AppData app =
        viikolla({"Ma 1", "Ma 2", "Ma 3", "Ma 4", "Ti 1", "Ti 2", "Ti 3", "Ti 4"}, suomeksi);
    for (resurssi& r : app.tuntiajat)
        r.kuvaus = "02;03";
    const Viikko v = teeViikko(app);
    const struct {
        int32_t t, lisa;
        bool mahtuu;
    } tapaukset[] = {
        {1, 1, true},   // periods 1-2, before lunch
        {2, 1, false},  // across lunch
        {3, 1, true},   // after lunch
        {4, 1, false},  // into the next day
        {8, 0, true},   // the last period alone
        {8, 1, false},  // past the week
        {0, 0, false},  // no such period
        {1, -1, false}, // no block
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(v.lohkoMahtuu(t.t, t.lisa), t.mahtuu) << t.t << "+" << t.lisa;
}

TEST(Week, BlockOfAPlacement)
{
    // 1-2-3 linked both ways; 3 links on to 4, which does not link back.
    std::vector<osuma> osut(5);
    osut[1].yhteistunnitSeuraava = 2;
    osut[2].yhteistunnitEdellinen = 1;
    osut[2].yhteistunnitSeuraava = 3;
    osut[3].yhteistunnitEdellinen = 2;
    osut[3].yhteistunnitSeuraava = 4;
    using Lohko = std::pair<int32_t, int32_t>;
    EXPECT_EQ(osumanLohko(osut, 0), (Lohko{0, 1}));
    EXPECT_EQ(osumanLohko(osut, 1), (Lohko{1, 3}));
    EXPECT_EQ(osumanLohko(osut, 3), (Lohko{1, 3}));
    EXPECT_EQ(osumanLohko(osut, 4), (Lohko{4, 1}));
}

TEST(Week, CellLinesByKind)
{
    AppData app;
    app.opet = {teeResurssi(lajiOpettaja, 1, "Virtanen"), teeResurssi(lajiOpettaja, 1, "Second")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A"), teeResurssi(lajiRyhma, 2, "7B<"),
               teeResurssi(lajiRyhma, 3, "7C")};
    app.tilat = {teeResurssi(lajiTila, 1, "B12")};
    opetusaine a;
    a.idnro = 1;
    a.nimi = "Maths";
    app.aineet = {a};
    using R = std::array<std::string, 3>;

    const Nimisto nimet(app);
    const std::vector<int32_t> ryhmat{1, 2};
    EXPECT_EQ(solunRivit(nimet, lajiOpettaja, 1, 1, 1, ryhmat), (R{"7A & 7B<", "Maths", "B12"}));
    EXPECT_EQ(solunRivit(nimet, lajiRyhma, 1, 1, 1, ryhmat), (R{"Maths", "Virtanen", "B12"}));
    EXPECT_EQ(solunRivit(nimet, lajiTila, 1, 1, 1, ryhmat), (R{"7A & 7B<", "Maths", "Virtanen"}));
    EXPECT_EQ(solunRivit(nimet, lajiAine, 1, 1, 1, ryhmat), (R{"Virtanen", "B12", "7A & 7B<"}));
    EXPECT_EQ(solunRivit(nimet, lajiTuntiaika, 1, 1, 1, ryhmat), (R{"", "", ""}));
    EXPECT_EQ(nimet.ryhmat({1, 77, 3}), "7A &  & 7C");
    EXPECT_EQ(nimet.ryhmat({}), "");
    EXPECT_EQ(nimet.lukkari(lajiAine, 1), "Maths");
    EXPECT_EQ(nimet.lukkari(lajiTuntiaika, 1), "");

    // A converting table converts each name and the separator once.
    int kutsuja = 0;
    const Nimisto muunnetut(app, [&kutsuja](std::string_view s) {
        ++kutsuja;
        return "[" + std::string(s) + "]";
    });
    EXPECT_EQ(kutsuja, 7); // the second teacher 1 is never looked at
    EXPECT_EQ(solunRivit(muunnetut, lajiOpettaja, 1, 1, 2, ryhmat),
              (R{"[7A][ & ][7B<]", "[Maths]", ""}));
}

// Each period stands under its own weekday and beside its own start, however
// the days run: a day left out, a shorter first day, days that start at
// different times, a list out of order, one weekday and start twice.
TEST(Week, EveryPeriodStandsAtItsWeekdayAndStart)
{
    const struct {
        const char* nimi;
        Tekstit jaksot;
        Tekstit paivat;
        Tekstit rivit;
    } tapaukset[] = {
        {"no Wednesday",
         {"Mo 08:00-08:45", "Mo 08:55-09:40", "Tu 08:00-08:45", "Tu 08:55-09:40", "Th 08:00-08:45",
          "Th 08:55-09:40", "Fr 08:00-08:45"},
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"},
         {"08:00-08:45", "08:55-09:40"}},
        {"a shorter first day",
         {"Mo 08:55-09:40", "Tu 08:00-08:45", "Tu 08:55-09:40", "Tu 09:50-10:35"},
         {"Monday", "Tuesday"},
         {"08:00-08:45", "08:55-09:40", "09:50-10:35"}},
        {"days that start apart",
         {"Mo 08:00-08:45", "Mo 08:55-09:40", "Tu 09:00-09:45", "Tu 09:55-10:40"},
         {"Monday", "Tuesday"},
         {"08:00-08:45", "08:55-09:40", "09:00-09:45", "09:55-10:40"}},
        {"out of order",
         {"We 08:55-09:40", "Tu 08:00-08:45", "We 08:00-08:45", "Tu 08:55-09:40"},
         {"Tuesday", "Wednesday"},
         {"08:00-08:45", "08:55-09:40"}},
        {"a weekday and start twice",
         {"Mo 08:00-08:45", "Mo 08:55-09:40", "Mo 08:00-08:45", "Tu 08:00-08:45"},
         {"Monday", "Tuesday"},
         {"08:00-08:45", "08:55-09:40"}},
        {"the 12-hour clock",
         {"Mo 11:30-12:15", "Mo 1:05-1:50", "Tu 11:30-12:15", "Tu 1:05-1:50"},
         {"Monday", "Tuesday"},
         {"11:30-12:15", "1:05-1:50"}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const AppData app = viikolla(t.jaksot, englanniksi);
        const Viikko v = teeViikko(app);
        Tekstit paivat;
        for (int32_t k = v.ekaPaiva; k <= v.vikaPaiva; ++k)
            paivat.push_back(v.paivanNimi(k));
        EXPECT_EQ(paivat, t.paivat);
        EXPECT_EQ(v.aikaTekstit, t.rivit);
        const std::vector<JaksonAika> ajat = jaksojenAjat(app);
        for (int32_t id = 1; id <= v.jaksoja; ++id) {
            JaksonPaikka p;
            ASSERT_TRUE(v.paikka(id, p)) << id;
            const JaksonAika& oma = ajat[size_t(id - 1)];
            EXPECT_EQ(v.ekaPaiva + p.sarake, oma.paiva) << id;
            EXPECT_EQ(v.aikaTekstit[size_t(p.rivi)],
                      kentta(app.tuntiajat[size_t(id - 1)].apunimi, ' ', 2))
                << id;
            const int32_t haltija = v.jaksoPaikassa(p);
            EXPECT_EQ(ajat[size_t(haltija - 1)], oma) << id;
        }
        EXPECT_GT(v.jaksoPaikassa({0, v.riveja()}), v.jaksoja);
    }
}

// A file may name one weekday and start twice: a lesson on the second period
// is shown in their one cell on the screen and on both web pages.
TEST(Week, ALessonOnARepeatedWeekdayAndStartIsShownInItsCell)
{
    AppData app = viikolla({"Mo 08:00-08:45", "Mo 08:55-09:40", "Mo 08:00-08:45"}, englanniksi);
    opetusaine a;
    a.idnro = 7;
    a.nimi = "Maths";
    app.aineet = {a};
    app.ryh = {teeResurssi(lajiRyhma, 5, "5A")};
    app.osut[0].aikatauluID = 3;
    app.osut[0].aineenID = 7;
    app.osut[0].ryhmanID = {5};
    const Viikko v = teeViikko(app);
    EXPECT_EQ(v.haltijat(), (std::vector<int32_t>{0, 1, 2, 1}));

    PiirtoAsetukset asetukset;
    const Piirros p = teeLukkariPiirros(app, lajiOpettaja, 1, asetukset, kuusiPikselia);
    EXPECT_EQ(p.tunteja, 1);
    EXPECT_EQ(p.paikkojenOsumaIDt[1], 0);
    EXPECT_NE(palautaHTMLlukkari(app, lajiOpettaja, 1).find("<td class=cll>5A"), std::string::npos);
    EXPECT_NE(palautaHTMLlukkariVanha(app, app.opet, 1, {}).teksti.find("5A"), std::string::npos);
}
