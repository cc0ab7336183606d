// Conflict rows are kept as placements and kinds, found without a walk over
// every pair, and give the same rows as that walk.
#include "conflicts/konfliktianalyysi.h"
#include "conflicts/konfliktipaivitys.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// The walk over every pair, straight from the rules of the rows.
template <typename Tietue> const Tietue* ekaIdlla(const std::vector<Tietue>& v, int32_t id)
{
    // The first record with the id wins, which matters when an id is listed twice. Ids of 0 and
    // below name nothing, even if a record carried one.
    for (const Tietue& t : v)
        if (id > 0 && t.idnro == id)
            return &t;
    return nullptr;
}
template <typename Tietue> std::string nimi(const std::vector<Tietue>& v, int32_t id)
{
    const Tietue* t = ekaIdlla(v, id);
    return t ? t->nimi : "";
}
std::string jakso(const AppData& app, int32_t id)
{
    const resurssi* t = ekaIdlla(app.tuntiajat, id);
    return t ? t->apunimi : "";
}
// An unknown class leaves an empty name but keeps its separator, so the ids {0, 3} give ", 8C".
std::string luokat(const AppData& app, const osuma& o)
{
    std::string s;
    for (size_t k = 0; k < o.ryhmanID.size(); ++k)
        s += (k ? ", " : "") + nimi(app.ryh, o.ryhmanID[k]);
    return s;
}

// Rows come in pair order, first by i and then by j, and within a pair as room, teacher, classes.
// The comparison with the analysis is exact, so this order is part of what is tested.
std::vector<KonfliktiRivi> kaikkiParit(const AppData& app, bool h, bool o, bool r)
{
    std::vector<KonfliktiRivi> rivit;
    const auto& osut = app.osut;
    for (size_t i = 0; i < osut.size(); ++i)
        for (size_t j = i + 1; j < osut.size(); ++j) {
            const osuma &a = osut[i], &b = osut[j];
            // Checking that a has a period is enough, since b must have the same one.
            if (a.aikatauluID <= 0 || a.aikatauluID != b.aikatauluID)
                continue;
            const std::string aika = jakso(app, a.aikatauluID);
            const std::string opeA = nimi(app.opet, a.opettajanID);
            const std::string opeB = nimi(app.opet, b.opettajanID);
            if (h && a.paikanID > 0 && a.paikanID == b.paikanID)
                rivit.push_back({aika, nimi(app.tilat, a.paikanID), "Classrooms", opeA, opeB});
            if (o && a.opettajanID > 0 && a.opettajanID == b.opettajanID) {
                KonfliktiRivi rivi{aika, opeA, "Teachers", "", ""};
                // A teacher row tells the two lessons apart by room when the rooms differ, even if
                // one of them is 0 and has an empty name. In one room it uses the classes, but
                // only if both lessons have some; otherwise both parts stay empty.
                if (a.paikanID != b.paikanID) {
                    rivi.osa1 = nimi(app.tilat, a.paikanID);
                    rivi.osa2 = nimi(app.tilat, b.paikanID);
                } else if (!a.ryhmanID.empty() && !b.ryhmanID.empty()) {
                    rivi.osa1 = luokat(app, a);
                    rivi.osa2 = luokat(app, b);
                }
                rivit.push_back(rivi);
            }
            // Every matching pair of entries gives a row, so a class named twice counts each time:
            // {2, 2} against {2} gives two rows, and {2, 2} against {2, 2} four.
            for (int32_t ra : a.ryhmanID)
                for (int32_t rb : b.ryhmanID)
                    if (r && ra > 0 && ra == rb)
                        rivit.push_back({aika, nimi(app.ryh, ra), "Classes", opeA, opeB});
        }
    return rivit;
}

std::vector<KonfliktiRivi> kaikkiAineParit(const AppData& app)
{
    const auto& osut = app.osut;
    // Blocks: placements joined by links to a placement of their course.
    std::vector<size_t> lohko(osut.size());
    for (size_t i = 0; i < osut.size(); ++i)
        lohko[i] = i;
    // A merge changes only two labels, so other placements of the block may keep a higher one
    // until a later pass. Each merge lowers one label and none ever rises, so the loop ends.
    for (bool muuttui = true; muuttui;) {
        muuttui = false;
        for (size_t i = 0; i < osut.size(); ++i)
            for (int32_t linkki : {osut[i].yhteistunnitSeuraava, osut[i].yhteistunnitEdellinen}) {
                size_t k = 0;
                while (k < osut.size() && osut[k].osumaID != linkki)
                    ++k;
                // A link is dropped if it is 0 or below, names no placement, points to itself or
                // leads to another course. A link back to placement 0 is therefore not followed,
                // but the forward link from 0 to 1 joins the two, and one direction is enough.
                if (linkki <= 0 || k == osut.size() || k == i ||
                    osut[k].aineenID != osut[i].aineenID || lohko[k] == lohko[i])
                    continue;
                lohko[i] = lohko[k] = std::min(lohko[i], lohko[k]);
                muuttui = true;
            }
    }
    // A period without a full name stands on the day of the one listed
    // before it.
    auto paiva = [&](int32_t id) {
        const auto& ajat = app.tuntiajat;
        size_t k = 0;
        while (k < ajat.size() && ajat[k].idnro != id)
            ++k;
        if (k == ajat.size())
            return std::string();
        // Stops at the first period at the latest. Period 9 of the random test has no full name
        // and follows Tuesday's periods, so it counts as "Ti".
        while (k > 0 && ajat[k].apunimi.empty())
            --k;
        return ajat[k].apunimi.substr(0, 2);
    };
    std::vector<KonfliktiRivi> rivit;
    for (size_t i = 0; i < osut.size(); ++i)
        for (size_t j = i + 1; j < osut.size(); ++j) {
            const osuma &a = osut[i], &b = osut[j];
            // Period and classes are asked of the earlier placement only. The later one may lack
            // either, so swapping two placements can change the rows.
            if (a.aineenID <= 0 || a.aineenID != b.aineenID || a.aikatauluID <= 0 ||
                a.ryhmanID.empty())
                continue;
            // Periods that are not found have an empty day, and two empty days must not count as
            // the same day.
            const bool samaPaiva =
                !paiva(a.aikatauluID).empty() && paiva(a.aikatauluID) == paiva(b.aikatauluID);
            std::string tyyppi;
            if (a.tuntiaKerrallaan > 1.0 && lohko[i] == lohko[j]) {
                // Periods of a block belong together if their ids lie as far apart as their
                // placements, in either direction, and on one day. Periods {3, 2} pass with 1 and
                // 1, {2, 4} fail with 2 against 1, and {4, 5} fail because Monday ends at 4.
                const bool yhdessa =
                    std::abs(a.aikatauluID - b.aikatauluID) == std::abs(a.osumaID - b.osumaID) &&
                    samaPaiva;
                if (!yhdessa)
                    tyyppi = "Bad double period";
                else if (a.paikanID != b.paikanID)
                    tyyppi = "Double period in different rooms";
            } else if (samaPaiva) {
                tyyppi = "Period in the same day";
            }
            if (tyyppi.empty())
                continue;
            // The class list is not empty here, but its first id may be 0 or below, and then the
            // teacher names the row.
            const int32_t eka = a.ryhmanID.front();
            rivit.push_back({jakso(app, a.aikatauluID),
                             eka > 0 ? nimi(app.ryh, eka) : nimi(app.opet, a.opettajanID), tyyppi,
                             nimi(app.aineet, a.aineenID), nimi(app.aineet, b.aineenID)});
        }
    return rivit;
}

} // namespace

// Random small timetables: ids of 0 and below, periods that do not exist, a
// period id twice, a period without a full name, classes named twice,
// blocks and broken links.
TEST(ConflictRows, SameRowsAsAWalkOverEveryPair)
{
    std::mt19937 arpa(24);
    auto luku = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(arpa); };
    for (int kierros = 0; kierros < 300; ++kierros) {
        SCOPED_TRACE(kierros);
        KonfliktiKoulu k;
        // Period 9 gets no full name. The second period 2 is a Tuesday at the end of the list, so
        // a lookup that took the last match would move lessons from Monday to Tuesday.
        k.app.tuntiajat.push_back(teeResurssi(lajiTuntiaika, 9, "Ke 08:00"));
        k.app.tuntiajat.push_back(
            teeResurssi(lajiTuntiaika, 2, "Ti 08:00").apunimella("Ti 08:00\u201408:00"));
        const int n = luku(0, 40);
        // A block adds two or three placements at a time, so the timetable can end up to two above
        // n.
        while (int(k.app.osut.size()) < n) {
            std::initializer_list<int32_t> ryhmat[] = {{}, {1}, {2}, {1, 2}, {2, 2}, {0, 3}, {-1}};
            const auto ryhma = ryhmat[luku(0, 6)];
            if (luku(0, 4) == 0) {
                std::initializer_list<int32_t> ajat[] = {{1, 2}, {3, 2}, {2, 4},
                                                         {4, 5}, {0, 3}, {6, 7, 9}};
                k.lisaaLohko(ajat[luku(0, 5)], luku(-1, 3), luku(1, 3), ryhma);
            } else {
                // The hours are 0, 0.75, 1.5 or 2.25, on both sides of the 1.0 above which linked
                // placements are judged as a block.
                osuma& o = k.lisaa(luku(-1, 9), luku(-1, 3), luku(-1, 3), ryhma, luku(-1, 3),
                                   luku(0, 3) * 0.75);
                // The link may point to the placement itself, to another course, to nothing or to
                // a placement added later. It is set at once because o is a reference into the
                // vector, which the next addition may invalidate.
                if (luku(0, 5) == 0)
                    o.yhteistunnitSeuraava = luku(-1, n);
            }
        }
        const bool h = luku(0, 1), o = luku(0, 1), r = luku(0, 1);
        EXPECT_EQ(etsiKaksoisvaraukset(k.app, h, o, r), kaikkiParit(k.app, h, o, r));
        EXPECT_EQ(etsiKaksoisvaraukset(k.app, true, true, true),
                  kaikkiParit(k.app, true, true, true));
        EXPECT_EQ(etsiTuntiKonfliktit(k.app), kaikkiAineParit(k.app));
    }
}

// A row holds its two placements and its kind; its texts come from the
// project the analysis saw, whatever happens to the project after.
TEST(ConflictRows, RowsAreFindingsWhoseTextsComeFromTheirSnapshot)
{
    KonfliktiKoulu k;
    k.lisaa(1, 1, 1, {1});
    k.lisaa(1, 1, 1, {1}, 2);
    const KonfliktiTulos tulos = laskeKonfliktit(k.app, {true, true, true, true});
    // The two lessons belong to different courses, so there is no same-day row beside the three
    // double bookings.
    ASSERT_EQ(tulos.rivit.size(), 3u);
    EXPECT_EQ(tulos.rivit.konflikti(0), (Konflikti{0, 1, 0, KonfliktiLaji::huoneet}));
    EXPECT_EQ(tulos.rivit.konflikti(1), (Konflikti{0, 1, 0, KonfliktiLaji::opettajat}));
    EXPECT_EQ(tulos.rivit.konflikti(2), (Konflikti{0, 1, 1, KonfliktiLaji::ryhmat}));

    k.app.tilat[0].nimi = "Renamed";
    k.app.osut.clear();
    const std::string ma1 = "Ma 08:00\u201408:00";
    EXPECT_EQ(tulos.rivit[0], (KonfliktiRivi{ma1, "Lab", "Classrooms", "Aalto", "Aalto"}));
    // Columns count from 0 in the order period, name, type, first part, second part. The teacher
    // row has the classes in its parts because both lessons are in one room.
    EXPECT_EQ(tulos.rivit.kentta(2, 1), "7A");
    EXPECT_EQ(tulos.rivit.kentta(1, 4), "7A");
}

// One period of 60,000 lessons, each with a teacher, class and room of its
// own, and one clash among them: a walk over every pair would keep this test
// busy for seconds.
TEST(ConflictRows, ALargePeriodWithoutClashesIsNoPairWalk)
{
    KonfliktiKoulu k;
    const int32_t n = 60000;
    for (int32_t i = 1; i <= n; ++i)
        k.lisaa(1, i, i, {i}, i);
    // Teacher 7 already has the lesson at position 6, so the pair is 6 and 59999. The school lists
    // only three teachers: a clash goes by id and needs no record.
    k.app.osut[n - 1].opettajanID = 7;
    const std::vector<Konflikti> varaukset = etsiVarausKonfliktit(k.app, true, true, true);
    const std::vector<Konflikti> aineet = etsiAineKonfliktit(k.app);
    EXPECT_EQ(varaukset,
              (std::vector<Konflikti>{{6, uint32_t(n - 1), 0, KonfliktiLaji::opettajat}}));
    // Each lesson has a course of its own, so no two can form a course pair.
    EXPECT_TRUE(aineet.empty());
}
