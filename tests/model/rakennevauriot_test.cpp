// Damage that changes the structure of a project or timetable file (lines
// swapped, chunks repeated or lost, a file of the other kind) is refused with
// a reason, and whatever reading has to mend is counted: nothing of it reads
// silently as a different project.
#include "tests/support/tietueet.h"
#include "tiedostoapu.h"

#include "model/kpsalaus.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "model/viitteet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

namespace fs = std::filesystem;

std::string lukkariTeksti(const std::string& runko)
{
    // The body is encoded but the id section is plain text. The id is the one of the example
    // project, so reading into that project raises no question about differing ids.
    return "ljljfile 1.0\r<1.0.0.0>\r" + KPSalaus::KPSkoodaaTeksti(runko, true) +
           "\r<1.0.0.0>\r\r<1.0.0.1>\r1234567890\r<1.0.0.1>\r";
}

// Placement lines as the writer writes them: number n, block links.
std::string osumaRivi(int n, int seuraava = 0, int edellinen = 0)
{
    // The parameters take the next link first, but the line has the previous link before the next
    // one. n is the fifth field, and reading expects it to equal the line's position counted from
    // 0.
    return "1\t1\t1\t1\t" + std::to_string(n) + "\t0\t1|2\t0\t1\tMa\t" + std::to_string(edellinen) +
           "\t" + std::to_string(seuraava);
}

// The text with its lines i and j (from 0, split at CR) swapped.
std::string vaihdaRivit(const std::string& teksti, size_t i, size_t j)
{
    std::vector<std::string> rivit;
    size_t alku = 0;
    // Text after the last CR is not collected, and each line gets its CR back when joined, so a
    // text that ends in a CR keeps its length. at() throws if an index is past the last line.
    for (size_t cr = teksti.find('\r'); cr != std::string::npos; cr = teksti.find('\r', alku)) {
        rivit.push_back(teksti.substr(alku, cr - alku));
        alku = cr + 1;
    }
    std::swap(rivit.at(i), rivit.at(j));
    std::string tulos;
    for (const std::string& r : rivit)
        tulos += r + '\r';
    return tulos;
}

// The example project with a second teacher of the same id.
std::string kahdestiKaytettyId()
{
    AppData app = esimerkkiProjekti();
    // The copy keeps id 1 and only its name is changed, so the two teachers differ in everything a
    // reader could see except the id that references use.
    app.opet.push_back(app.opet[0]);
    app.opet[1].nimi = "T2";
    return keraaVietavat(app, 0);
}

TEST(StructureDamage, ProjectsThatChangedShapeAreRefusedWithTheirReason)
{
    const std::string hyva = lueTestiTiedosto("example.ljpr");
    const std::string lukkari = lueTestiTiedosto("example.ljlj");
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        ProjektiLuku tulos;
    };
    // After the header line each section takes four lines: an empty line, the tag, the content and
    // the tag again. Section k, counted from 0, therefore has its empty line at 4k + 1 and its
    // content at 4k + 3, which gives 1 and 3 for the first section and 9 and 11 for the third.
    const Tapaus tapaukset[] = {
        // The teachers' line and the empty line before them swapped: the
        // teachers' section is empty and their line stands outside it.
        {"swapped with the empty line", vaihdaRivit(hyva, 1, 3), ProjektiLuku::ulkopuolista},
        {"courses swapped with the empty line", vaihdaRivit(hyva, 9, 11),
         ProjektiLuku::ulkopuolista},
        {"text after the last section", hyva + "x\r", ProjektiLuku::ulkopuolista},
        {"a line between sections", std::string(hyva).insert(hyva.find("\r<1.1.1.1>") + 1, "abc\r"),
         ProjektiLuku::ulkopuolista},
        {"a timetable section inside", hyva + "\r<1.0.0.0>\rAAAA\r<1.0.0.0>\r",
         ProjektiLuku::ulkopuolista},
        {"an id used twice", kahdestiKaytettyId(), ProjektiLuku::idKahdesti},
        {"a timetable", lukkari, ProjektiLuku::lukkari},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app = esimerkkiProjekti();
        // The texts made from the example carry another id. A refused read that had already stored
        // the id would show here, although the teachers are the same in both.
        app.projektiID = "earlier";
        const AppData ennen = app;
        EXPECT_EQ(sijoitaTuodut(app, t.teksti), t.tulos) << t.nimi;
        EXPECT_EQ(app.opet, ennen.opet) << t.nimi;
        EXPECT_EQ(app.projektiID, "earlier") << t.nimi;
        // Each refusal needs a text to show the user, and the two kinds compared after the loop
        // must not share one.
        EXPECT_FALSE(projektiLuvunSyy(t.tulos).empty()) << t.nimi;
    }
    EXPECT_NE(projektiLuvunSyy(ProjektiLuku::lukkari),
              projektiLuvunSyy(ProjektiLuku::ulkopuolista));
}

TEST(StructureDamage, TimetablesWhosePlacementsMovedAreRefused)
{
    // Placement 0 points on to 1, which points back to 0, and placement 2 stands alone. In this
    // order the numbers match the lines.
    const std::string a = osumaRivi(0, 1, 0), b = osumaRivi(1, 0, 0), c = osumaRivi(2);
    const std::string hyva = lukkariTeksti(a + "\r" + b + "\r" + c);
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        LukkariLuku tulos;
    };
    // The numbers give the first three rows away. A repeated first line has 0 where 1 is due, a
    // lost first line leaves 1 where 0 is due, and the swap puts 2 where 1 is due. In the fourth
    // row substr(13) skips the header "ljljfile 1.0" with its CR, so that a new header and a stray
    // line can stand before the sections.
    const Tapaus tapaukset[] = {
        {"a placement repeated", lukkariTeksti(a + "\r" + a + "\r" + b + "\r" + c),
         LukkariLuku::numeroVaarin},
        {"the first placement lost", lukkariTeksti(b + "\r" + c), LukkariLuku::numeroVaarin},
        {"two placements swapped", lukkariTeksti(a + "\r" + c + "\r" + b),
         LukkariLuku::numeroVaarin},
        {"text outside the sections", "ljljfile 1.0\rxyz\r" + hyva.substr(13),
         LukkariLuku::ulkopuolista},
        {"the placements twice", hyva + "\r<1.0.0.0>\rAAAA\r<1.0.0.0>\r",
         LukkariLuku::ulkopuolista},
        {"a project", lueTestiTiedosto("example.ljpr"), LukkariLuku::projekti},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app;
        app.projektiID = "1234567890";
        // Five placements differ from the number in any of these texts, so a partial replacement
        // would change the size.
        app.osut.resize(5);
        // Damage has to be refused before the user is asked anything: a yes from this callback
        // must not be able to let the text in.
        bool kysyttiin = false;
        EXPECT_EQ(sijoitaLukkariTuodut(app, t.teksti,
                                       [&] {
                                           kysyttiin = true;
                                           return true;
                                       }),
                  t.tulos)
            << t.nimi;
        EXPECT_FALSE(kysyttiin) << t.nimi;
        EXPECT_EQ(app.osut.size(), 5u) << t.nimi;
        EXPECT_FALSE(lukkariLuvunSyy(t.tulos).empty()) << t.nimi;
    }
    AppData app;
    app.projektiID = "1234567890";
    // The ids agree, so the question is never needed and a null callback will do. This also shows
    // that the undamaged text is accepted, which gives the refusals above their meaning.
    ASSERT_EQ(sijoitaLukkariTuodut(app, hyva, nullptr), LukkariLuku::korvattu);
    EXPECT_EQ(app.osut.size(), 3u);
}

// Links and references reading has to mend are mended and counted, never
// taken off in silence.
TEST(StructureDamage, MendedLinksAndReferencesAreCounted)
{
    AppData projekti = esimerkkiProjekti();
    for (int32_t jakso : {1, 3, 4})
        projekti.tuntiajat.push_back(teeResurssi(lajiTuntiaika, jakso, "Ma").apunimella("Ma"));
    // The line has the same layout as in osumaRivi, but all three numbers must be given, so each
    // row below spells out its links.
    const auto kurssinOsuma = [](int n, int seuraava, int edellinen) {
        return "1\t1\t1\t1\t" + std::to_string(n) + "\t0\t1|2\t0\t1\tMa\t" +
               std::to_string(edellinen) + "\t" + std::to_string(seuraava);
    };
    struct Tapaus {
        const char* nimi;
        std::string runko;
        int32_t linkit;
    };
    // A next link of 0 means that there is none. In the second row placement 1 points to 9
    // although there are only two placements. In the third row placement 1 points to 2, but
    // placement 2 has 0 and not 1 as its previous one. Each of these rows has one bad link in one
    // placement.
    const Tapaus tapaukset[] = {
        {"whole block", kurssinOsuma(0, 1, 0) + "\r" + kurssinOsuma(1, 0, 0), 0},
        {"a link past the end", kurssinOsuma(0, 0, 0) + "\r" + kurssinOsuma(1, 9, 0), 1},
        {"a link not returned",
         kurssinOsuma(0, 0, 0) + "\r" + kurssinOsuma(1, 2, 0) + "\r" + kurssinOsuma(2, 0, 0), 1},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app = projekti;
        // Reading accepts bad links and replaces the placements; korjaaViitteet is the step that
        // mends them and counts what it mended.
        ASSERT_EQ(sijoitaLukkariTuodut(app, lukkariTeksti(t.runko), nullptr), LukkariLuku::korvattu)
            << t.nimi;
        const ViiteKorjaus k = korjaaViitteet(app);
        EXPECT_EQ(k.linkit, t.linkit) << t.nimi;
        // The expected link count also serves for the placements, because no row has more than one
        // bad link. A new row with two bad links in one placement would need a number of its own.
        EXPECT_EQ(k.osumat, t.linkit) << t.nimi;
        EXPECT_EQ(k.tyhja(), t.linkit == 0) << t.nimi;
        EXPECT_EQ(korjauksenRivit(k).empty(), t.linkit == 0) << t.nimi;
        // After mending, a next link can be used as an index into the placements without running
        // past the end.
        for (const osuma& o : app.osut)
            EXPECT_LT(o.yhteistunnitSeuraava, int32_t(app.osut.size())) << t.nimi;
    }
}

// Every stored file still reads as it did: the examples and test files read
// whole and write back byte for byte.
TEST(StructureDamage, StoredFilesReadExactlyAsWritten)
{
    // Counts the files that were really read. Without the check at the end the test would pass on
    // empty folders, where the loops have nothing to do.
    size_t luettuja = 0;
    for (const fs::path& kansio :
         {fs::path(TK_TEST_DATA_DIR), fs::path(TK_TEST_DATA_DIR) / "../../examples"}) {
        for (const fs::directory_entry& e : fs::directory_iterator(kansio)) {
            if (e.path().extension() != ".ljpr")
                continue;
            AppData app;
            const std::string projekti = lueTavut(e.path().string());
            ASSERT_EQ(sijoitaTuodut(app, projekti), ProjektiLuku::ok) << e.path();
            EXPECT_EQ(keraaVietavat(app, 0), projekti) << e.path();
            ++luettuja;
            // A timetable is looked for beside its project under the same name, and it is read
            // into the project just loaded, because its placements refer to that project's
            // records.
            fs::path lukkari = e.path();
            lukkari.replace_extension(".ljlj");
            if (!fs::exists(lukkari))
                continue;
            const std::string teksti = lueTavut(lukkari.string());
            // The callback says yes, so a timetable made under another project id is still read.
            ASSERT_EQ(sijoitaLukkariTuodut(app, teksti, [] { return true; }), LukkariLuku::korvattu)
                << lukkari;
            // Only the part before the id section is compared. The cut position comes from the
            // stored text and is used for both sides, so a difference in length before it shows as
            // well.
            EXPECT_EQ(keraaLukkarivietavat(app).substr(0, teksti.find("\r<1.0.0.1>")),
                      teksti.substr(0, teksti.find("\r<1.0.0.1>")))
                << lukkari;
            ++luettuja;
        }
    }
    EXPECT_GE(luettuja, 7u);
}

} // namespace

// What editors and copy tools add after the last line, a line feed, blanks
// or tabs, is read as nothing; text there is still refused.
TEST(StructureDamage, BlankSpaceAfterTheLastSectionIsReadAsNothing)
{
    const std::string projekti = lueTestiTiedosto("example.ljpr");
    const std::string lukkari = lueTestiTiedosto("example.ljlj");
    AppData ehja;
    ASSERT_EQ(sijoitaTuodut(ehja, projekti), ProjektiLuku::ok);
    // The timetable is read into a copy, so ehja keeps the project without placements for the last
    // check below.
    AppData ehjaLukkari = ehja;
    ASSERT_EQ(sijoitaLukkariTuodut(ehjaLukkari, lukkari, nullptr), LukkariLuku::korvattu);
    // Blanks, tabs, line feeds and CRs may follow the last section in any mix. One other character
    // is enough for refusal, also with blanks around it, as in " x ".
    const struct {
        const char* loppu;
        bool luetaan;
    } tapaukset[] = {{"\n", true},      {" ", true},    {"\t", true},  {"\r\n", true},
                     {" \t\n\n", true}, {"\nx", false}, {" x ", false}};
    for (const auto& t : tapaukset) {
        AppData app;
        EXPECT_EQ(sijoitaTuodut(app, projekti + t.loppu),
                  t.luetaan ? ProjektiLuku::ok : ProjektiLuku::ulkopuolista)
            << "[" << t.loppu << "]";
        // A refused project leaves app empty, so there is nothing for the timetable to be read
        // into.
        if (!t.luetaan)
            continue;
        EXPECT_EQ(app.opet, ehja.opet);
        EXPECT_EQ(app.aineet.size(), ehja.aineet.size());
        EXPECT_EQ(sijoitaLukkariTuodut(app, lukkari + t.loppu, nullptr), LukkariLuku::korvattu)
            << "[" << t.loppu << "]";
        EXPECT_EQ(app.osut, ehjaLukkari.osut);
    }
    AppData app = ehja;
    // The project is whole here, so the refusal can only come from the text after the timetable's
    // last section.
    EXPECT_EQ(sijoitaLukkariTuodut(app, lukkari + "\nx", nullptr), LukkariLuku::ulkopuolista);
}
