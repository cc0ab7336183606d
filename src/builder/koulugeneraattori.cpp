/*
 * Fills an AppData with a made-up school in one pass: periods, classes, courses, teachers, special
 * rooms. The order matters, since classes and courses need the period count, and teachers and
 * rooms are dealt out over the finished course list. Running load counters keep classes, teachers
 * and rooms within their weekly limits. A single random source feeds every step.
 */
#include "builder/koulugeneraattori.h"

#include "builder/arpoja.h"

#include <algorithm>
#include <cstdio>

namespace
{

const char* const paivat[] = {"Ma", "Ti", "Ke", "To", "Pe"};
const char* const aineet[] = {"Äidinkieli", "Matematiikka", "Englanti",   "Ruotsi",
                              "Historia",   "Biologia",     "Maantieto",  "Fysiikka",
                              "Kemia",      "Uskonto",      "Kuvataide",  "Musiikki",
                              "Liikunta",   "Käsityö",      "Kotitalous", "Terveystieto"};

std::string kaksiNumeroa(int32_t n)
{
    char p[16];
    std::snprintf(p, sizeof p, "%02d", n);
    return p;
}

std::string kello(int32_t minuutit)
{
    char p[16];
    std::snprintf(p, sizeof p, "%02d:%02d", minuutit / 60, minuutit % 60);
    return p;
}

// The kind goes into resurssiID and the running number into idnro, so numbers start from 1 again
// for each kind.
resurssi uusiResurssi(int32_t laji, int32_t id, std::string nimi, std::string apunimi)
{
    resurssi r;
    r.resurssiID = laji;
    r.idnro = id;
    r.nimi = std::move(nimi);
    r.apunimi = std::move(apunimi);
    return r;
}

} // namespace

// On an unknown text `koko` keeps the value it had.
bool koulunKokoTekstista(const std::string& teksti, KoulunKoko& koko)
{
    if (teksti == "small")
        koko = KoulunKoko::pieni;
    else if (teksti == "medium")
        koko = KoulunKoko::keski;
    else if (teksti == "large")
        koko = KoulunKoko::suuri;
    else
        return false;
    return true;
}

void teeKoulu(AppData& app, KoulunKoko koko, uint64_t siemen)
{
    // Adding, dropping or reordering a draw anywhere below changes everything drawn after it, so
    // the same seed then gives another school.
    Arpoja arpa(siemen * 7919 + 17);
    // Both ends can come up: valilta(n) is used as 1 to n, so valilla(18, 28) draws from eleven
    // values and takes one off.
    auto valilla = [&](int32_t a, int32_t b) { return a + arpa.valilta(b - a + 1) - 1; };
    const int32_t luokkia = koko == KoulunKoko::pieni ? 10 : koko == KoulunKoko::keski ? 50 : 150;
    const int32_t paivanTunnit = 9;

    app.nollaaAikaisemmat();
    app.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = true;
    app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = true;
    app.vainPerakkaisTunnit = app.painota_aamua = true;

    // Periods as the lesson time generator writes them: lunch after the
    // fourth period, a coffee break after the second.
    int32_t id = 0;
    for (const char* p : paivat) {
        for (int32_t n = 1; n <= paivanTunnit; ++n) {
            // Minutes from midnight: 45-minute lessons start 55 minutes apart, and lunch pushes
            // the fifth and later ones by 30. Period 4 starts at 480 + 165 = 645 (10:45), period 5
            // at 480 + 220 + 30 = 730 (12:10).
            int32_t alku = 8 * 60 + (n - 1) * 55 + (n > 4 ? 30 : 0);
            resurssi r = uusiResurssi(lajiTuntiaika, ++id, std::string(p) + kaksiNumeroa(n),
                                      std::string(p) + " " + kello(alku) + "-" + kello(alku + 45));
            r.kuvaus = "04-05\v02-03";
            app.tuntiajat.push_back(std::move(r));
        }
    }
    const int32_t jaksoja = id;

    for (int32_t g = 1; g <= luokkia; ++g) {
        // Three classes share a letter: 1 to 3 are 7A, 8A, 9A and 4 is 7B. The letters wrap after
        // 78 classes, so class 79 is 7A again and only its id and second name tell it apart.
        resurssi r = uusiResurssi(lajiRyhma, g,
                                  std::to_string(7 + (g - 1) % 3) + char('A' + (g - 1) / 3 % 26),
                                  "Luokka " + std::to_string(g));
        r.maaraResurssi = valilla(18, 28);
        app.ryh.push_back(std::move(r));
    }

    // Courses, class by class; about a fifth shared with one or two classes
    // of the same group of three.
    std::vector<int32_t> kuorma(size_t(luokkia) + 1, 0), tavoite(size_t(luokkia) + 1, 0);
    // Every target is drawn before any course, because a shared course must check the room left in
    // classes whose turn comes later.
    for (int32_t g = 1; g <= luokkia; ++g)
        tavoite[size_t(g)] = std::min(valilla(25, 35), jaksoja - 5);
    int32_t aineId = 0;
    for (int32_t g = 1; g <= luokkia; ++g) {
        int32_t aine = 0;
        while (kuorma[size_t(g)] < tavoite[size_t(g)]) {
            const int32_t jaljella = tavoite[size_t(g)] - kuorma[size_t(g)];
            int32_t pituus = jaljella >= 2 && valilla(1, 10) <= 4 ? 2 : 1;
            int32_t kerrat = pituus == 2 ? valilla(1, 2) : valilla(1, 3);
            // Keeps the course within what is left, so the loop ends exactly on the target. With 3
            // periods left, a double drawn twice is cut to 3 / 2 = 1 time, leaving 1 for a single.
            kerrat = std::max(1, std::min(kerrat, jaljella / pituus));
            const int32_t tunnit = kerrat * pituus;
            opetusaine a;
            a.ryhmanID.push_back(g);
            if (valilla(1, 5) == 1) {
                // First class of the group of three: for class 5 it is 4 / 3 * 3 + 1 = 4. Only
                // later classes may join, as earlier ones are already full.
                const int32_t ryhmanAlku = (g - 1) / 3 * 3 + 1;
                for (int32_t h = ryhmanAlku; h < ryhmanAlku + 3 && h <= luokkia; ++h)
                    if (h > g && a.ryhmanID.size() < 3 &&
                        kuorma[size_t(h)] + tunnit <= tavoite[size_t(h)] && valilla(1, 3) > 1)
                        a.ryhmanID.push_back(h);
            }
            // Joined classes are charged now, so they start their own turn partly filled.
            for (int32_t h : a.ryhmanID)
                kuorma[size_t(h)] += tunnit;
            a.idnro = ++aineId;
            a.kokoTuntimaara = tunnit;
            a.kerratKokoJaksoaKohti = kerrat;
            a.tuntiaKerrallaan = pituus;
            a.kurssinViikkomaara = 1;
            a.nimi = std::string(aineet[aine % 16]) + " " + app.ryh[size_t(g - 1)].nimi;
            if (a.ryhmanID.size() > 1)
                a.nimi += " yht.";
            a.apunimi = a.nimi;
            ++aine;
            app.aineet.push_back(std::move(a));
        }
    }

    // Teachers take courses in a shuffled order until their week is full.
    std::vector<size_t> jarjestys(app.aineet.size());
    for (size_t i = 0; i < jarjestys.size(); ++i)
        jarjestys[i] = i;
    // Fisher-Yates shuffle from the end; valilta(i) - 1 picks a place from 0 to i - 1.
    for (size_t i = jarjestys.size(); i > 1; --i)
        std::swap(jarjestys[i - 1], jarjestys[size_t(arpa.valilta(int32_t(i)) - 1)]);
    int32_t opettaja = 0, opeKuorma = 0, opeTavoite = 0;
    for (size_t i : jarjestys) {
        opetusaine& a = app.aineet[i];
        // A course that would pass the target opens a new teacher, and earlier ones are never
        // revisited. Courses have at most 4 periods, so every teacher but the last ends at most 3
        // under target: at 18 of 20, a course of 4 goes to the next.
        if (opettaja == 0 || opeKuorma + a.kokoTuntimaara > opeTavoite) {
            ++opettaja;
            opeKuorma = 0;
            opeTavoite = valilla(15, 25);
            resurssi r = uusiResurssi(lajiOpettaja, opettaja, "Ope" + std::to_string(opettaja),
                                      "Opettaja " + std::to_string(opettaja));
            // The times are drawn independently, so the same period can come up twice.
            if (valilla(1, 10) == 1)
                for (int32_t k = valilla(2, 3); k > 0; --k)
                    r.varatutAjat.push_back(valilla(1, jaksoja));
            app.opet.push_back(std::move(r));
        }
        a.opettajanID = opettaja;
        opeKuorma += a.kokoTuntimaara;
    }

    // About a third of the courses need a special classroom.
    int32_t tila = 0, tilaKuorma = 0;
    for (opetusaine& a : app.aineet) {
        if (valilla(1, 3) != 1)
            continue;
        // Rooms fill the same way up to 24 periods, but in course order, so a room mostly serves
        // neighbouring classes.
        if (tila == 0 || tilaKuorma + a.kokoTuntimaara > 24) {
            ++tila;
            tilaKuorma = 0;
            resurssi r = uusiResurssi(lajiTila, tila, "Tila" + std::to_string(tila),
                                      "Erikoistila " + std::to_string(tila));
            r.maaraResurssi = 30;
            if (valilla(1, 8) == 1)
                r.varatutAjat.push_back(valilla(1, jaksoja));
            app.tilat.push_back(std::move(r));
        }
        a.erityistilaID = tila;
        tilaKuorma += a.kokoTuntimaara;
    }
}
