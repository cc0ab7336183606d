/*
 * Writes projects to text with keraaVietavat and reads them back with sijoitaTuodut, comparing the
 * results with stored files, with the records that went in and with the expected refusals. Where a
 * test is about lines and columns alone, lisaaObjektiin gets one plain section body directly,
 * without tags or encoding. A read either fills the project or returns a reason and leaves it as
 * it was, so failed reads are checked against the project's earlier contents.
 */
#include "tiedostoapu.h"

#include "model/base64.h"
#include "model/kpsalaus.h"
#include "model/osiot.h"
#include "model/projektitiedosto.h"

#include <gtest/gtest.h>

namespace
{

TEST(ProjectFile, WritesTheGoldenFiles)
{
    AppData tyhja;
    // With an id already set, the clock value 99 given below is not used, which keeps the output
    // equal to the stored file.
    tyhja.projektiID = "1234567890";
    EXPECT_EQ(keraaVietavat(tyhja, 99), lueTestiTiedosto("empty.ljpr"));
    AppData app = esimerkkiProjekti();
    const std::string teksti = keraaVietavat(app, 99);
    EXPECT_EQ(teksti.size(), 375u);
    EXPECT_EQ(teksti, lueTestiTiedosto("example.ljpr"));
    EXPECT_EQ(app.projektiID, "1234567890"); // an id is kept
}

TEST(ProjectFile, MakesAnIdOnlyWhenThereIsNone)
{
    // The id is empty here, so the clock value becomes the id, both in the project and in the
    // text's id section.
    AppData app;
    const std::string teksti = keraaVietavat(app, 1700000000);
    EXPECT_EQ(app.projektiID, "1700000000");
    EXPECT_NE(teksti.find("\r\r<1.0.0.1>\r1700000000\r<1.0.0.1>\r"), std::string::npos);
    EXPECT_EQ(teksti.size(), 155u);
}

TEST(ProjectFile, ReadsBackWhatItWrote)
{
    AppData app = esimerkkiProjekti();
    // The text is split into two literals because a hex escape takes in all hex digits that
    // follow: the 8 of "8:45" would otherwise become part of \x94.
    resurssi jakso = teeResurssi(lajiTuntiaika, 3, "Ma01")
                         .apunimella("Ma 8:00\xE2\x80\x94"
                                     "8:45")
                         .varattuna({5});
    app.tuntiajat.push_back(jakso);
    app.tilat.push_back(teeResurssi(lajiTila, 3, "Lab \xC3\xA4").varattuna({1}).koolla(-1));
    // Placements belong to the timetable file. These two must not come back from the project text,
    // and the file name set on the target below must survive the read.
    app.osut.resize(2);
    AppData luettu;
    luettu.tiedostonimi = "/keep";
    ASSERT_EQ(sijoitaTuodut(luettu, keraaVietavat(app, 0)), ProjektiLuku::ok);
    jakso.varatutAjat.clear(); // a period's reserved times are not stored
    app.tuntiajat.back() = jakso;
    EXPECT_EQ(luettu.opet, app.opet);
    EXPECT_EQ(luettu.ryh, app.ryh);
    EXPECT_EQ(luettu.tuntiajat, app.tuntiajat);
    EXPECT_EQ(luettu.tilat, app.tilat);
    EXPECT_EQ(luettu.aineet, app.aineet);
    EXPECT_EQ(luettu.projektiID, "1234567890");
    EXPECT_TRUE(luettu.osut.empty());
    EXPECT_EQ(luettu.tiedostonimi, "/keep");
}

TEST(ProjectFile, TabsAndCarriageReturnsInTextsBecomeBlanks)
{
    AppData app;
    // A tab parts fields and a CR parts lines, so either one inside a text would shift the
    // record's columns or cut its line. A vertical tab parts nothing and is kept.
    app.opet.push_back(teeResurssi(lajiOpettaja, 1, "A\tB")
                           .apunimella("C\rD")
                           .kuvauksella("E\x0B"
                                        "F"));
    AppData luettu;
    ASSERT_EQ(sijoitaTuodut(luettu, keraaVietavat(app, 0)), ProjektiLuku::ok);
    ASSERT_EQ(luettu.opet.size(), 1u);
    EXPECT_EQ(luettu.opet[0].nimi, "A B");
    EXPECT_EQ(luettu.opet[0].apunimi, "C D");
    EXPECT_EQ(luettu.opet[0].kuvaus, "E\x0B"
                                     "F");
}

// A record counts only when a CR ends its line: "A\t1\rB\t2" gives one record and "A\t1" gives
// none. An empty line that has its CR still counts, as a record with default values.
TEST(ProjectFile, ParsesSectionBodies)
{
    struct Tapaus {
        const char* nimi;
        int laji;
        std::string runko;
        size_t maara;
    };
    const Tapaus tapaukset[] = {
        {"last line without CR is dropped", 0, "A\t1\rB\t2", 1},
        {"no CR at all", 0, "A\t1", 0},
        {"single CR is one default record", 1, "\r", 1},
        {"empty line between records", 3, "A\t1\r\rB\t2\r", 3},
        {"unknown kind", 7, "A\t1\r", 0},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app;
        lisaaObjektiin(app, t.laji, t.runko);
        // The course count stands in when resurssitLajille gives no list for the kind, so that an
        // unknown kind can be checked for having added nothing.
        size_t n = app.aineet.size();
        if (const auto* lista = app.resurssitLajille(t.laji))
            n = lista->size();
        EXPECT_EQ(n, t.maara) << t.nimi;
    }
    AppData app;
    lisaaObjektiin(app, 1, "A\t1\r\rB\t2\r");
    // The empty line in the middle keeps its place as the second record, with id 0 and an empty
    // name, instead of being skipped.
    EXPECT_EQ(app.ryh[1], (teeResurssi(lajiRyhma, 0, "")));
}

TEST(ProjectFile, ConvertsColumns)
{
    struct Tapaus {
        std::string rivi;
        resurssi odotettu;
    };
    // Numbers are read up to the first character that does not fit, so "-12x" is -12 and "abc" is
    // 0, and values past the 32-bit range stop at its ends. Columns after the sixth are ignored.
    // In the reserved times an empty piece becomes 0, so "3;;4;" gives 3, 0, 4, 0, but a list that
    // starts with a separator gives nothing at all.
    const Tapaus tapaukset[] = {
        {"N\t5\tFull", teeResurssi(0, 5, "N").apunimella("Full")},
        {"N\t-12x\t\t\t\tabc\tmore\tcols", teeResurssi(0, -12, "N")},
        {"N\t99999999999\t\t\t3;4\t-99999999999",
         teeResurssi(0, 2147483647, "N").varattuna({3, 4}).koolla(-2147483647 - 1)},
        {"N\t1\t\t\t3;;4;\t0", teeResurssi(0, 1, "N").varattuna({3, 0, 4, 0})},
        {"N\t1\t\t\t;3;4\t0", teeResurssi(0, 1, "N")},
        {"N\t1\t\t\t7\t0", teeResurssi(0, 1, "N").varattuna({7})},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app;
        lisaaObjektiin(app, lajiOpettaja, t.rivi + "\r");
        ASSERT_EQ(app.opet.size(), 1u);
        EXPECT_EQ(app.opet[0], t.odotettu) << t.rivi;
    }
    // Class ids are parted by a bar and each empty piece becomes 0. Unlike the reserved times
    // above, a leading separator does not empty the list: "|4" gives 0 and 4.
    const std::pair<const char*, std::vector<int32_t>> luokat[] = {
        {"", {}}, {"4", {4}}, {"4|9", {4, 9}}, {"4|", {4, 0}}, {"|4", {0, 4}}, {"4||9", {4, 0, 9}},
    };
    for (const auto& [sarake, idt] : luokat) {
        AppData app;
        // Ten fields come before the class list, which is the eleventh, and two come after it. The
        // check of "ops" in the last field shows that an odd class list does not shift the columns
        // behind it.
        lisaaObjektiin(app, lajiAine,
                       std::string("MA\t1\t\t0\t1\t3\t3\t1\t\t1\t") + sarake + "\t1\tops\r");
        ASSERT_EQ(app.aineet.size(), 1u);
        EXPECT_EQ(app.aineet[0].ryhmanID, idt) << sarake;
        EXPECT_EQ(app.aineet[0].resurssiID, lajiAine);
        EXPECT_EQ(app.aineet[0].opsTieto, "ops");
    }
    AppData lyhyt;
    // This line ends after its tenth field. Fields that are not there keep an empty list and 0
    // here, while sijoitaTuodut refuses a whole project with a line that is too short.
    lisaaObjektiin(lyhyt, lajiAine, "MA\t1\t\t0\t1\t3\t3\t1\t\t1\r");
    EXPECT_TRUE(lyhyt.aineet[0].ryhmanID.empty());
    EXPECT_EQ(lyhyt.aineet[0].tuntiaKerrallaan, 0);
}

TEST(ProjectFile, ReadingIsAllOrNothing)
{
    const std::string hyva = lueTestiTiedosto("example.ljpr");
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        ProjektiLuku tulos;
    };
    // These copies differ from the good file in their line ends alone. Only a CR that stands
    // directly beside a tag makes it a tag line, so neither copy has a section that can be found.
    std::string lf = hyva, crlf;
    for (char& c : lf)
        if (c == '\r')
            c = '\n';
    for (char c : hyva)
        crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
    std::string rikki = hyva;
    // Taking one character out leaves the section's length no multiple of four, so it fails as
    // base64 while all the tags stay intact.
    rikki.replace(rikki.find("VDEJ"), 4, "VDE"); // teachers no longer decode
    const Tapaus tapaukset[] = {
        {"empty text", "", ProjektiLuku::eiProjekti},
        {"line feeds", lf, ProjektiLuku::eiProjekti},
        {"CR LF", crlf, ProjektiLuku::eiProjekti},
        {"undecodable section", rikki, ProjektiLuku::virheellinen},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app = esimerkkiProjekti();
        // The stored file holds the same records as this project, so equal teachers alone would
        // not reveal a read that went through. A successful read drops the placements, so three of
        // them left shows that nothing was replaced.
        app.osut.resize(3);
        const AppData ennen = app;
        EXPECT_EQ(sijoitaTuodut(app, t.teksti), t.tulos) << t.nimi;
        EXPECT_EQ(app.opet, ennen.opet) << t.nimi;
        EXPECT_EQ(app.osut.size(), 3u) << t.nimi;
        EXPECT_EQ(app.projektiID, ennen.projektiID) << t.nimi;
    }
}

TEST(ProjectFile, ToleratesOtherOrderButNotMissingOrRepeatedSections)
{
    const std::string hyva = lueTestiTiedosto("example.ljpr");
    // Without its last CR the id section never closes: the file was cut.
    AppData app;
    ASSERT_EQ(sijoitaTuodut(app, hyva.substr(0, hyva.size() - 1)), ProjektiLuku::katkennut);
    EXPECT_TRUE(app.aineet.empty());
    // Sections in another order, another header, and a repeated tag.
    const auto osio = [&](const char* tagi) {
        const size_t alku = hyva.find(std::string("\r") + tagi + "\r");
        // The second search starts at alku + 1, since from alku it would find the opening tag
        // again. The piece runs from the CR before the opening tag up to the closing one, and the
        // closing tag line is then put back.
        return hyva.substr(alku, hyva.find(std::string("\r") + tagi + "\r", alku + 1) - alku) +
               "\r" + tagi + "\r";
    };
    std::string muu = "whatever\r" + osio("<1.0.0.1>") + osio("<1.1.1.1>") + osio("<1.1.1.3>") +
                      osio("<1.1.1.2>") + osio("<1.1.1.4>") + osio("<1.1.1.0>");
    AppData toinen;
    ASSERT_EQ(sijoitaTuodut(toinen, muu), ProjektiLuku::ok);
    EXPECT_EQ(toinen.projektiID, "1234567890");
    EXPECT_EQ(toinen.ryh.size(), 2u);
    EXPECT_EQ(toinen.opet.size(), 1u);
    // A section twice is no file any writer writes: which one holds the
    // records cannot be told.
    EXPECT_EQ(sijoitaTuodut(toinen, muu + "\r<1.1.1.1>\rN0EJMQ0=\r<1.1.1.1>\r"),
              ProjektiLuku::ulkopuolista);
    // A section lost whole leaves a file no writer writes.
    std::string ilmanOpettajia = hyva;
    // osio returns exactly as many characters as the section takes up in the file, from the CR
    // before its opening tag to the CR after its closing one, so its size is the length to erase.
    ilmanOpettajia.erase(ilmanOpettajia.find("\r<1.1.1.0>\r"), osio("<1.1.1.0>").size());
    EXPECT_EQ(sijoitaTuodut(toinen, ilmanOpettajia), ProjektiLuku::virheellinen);
    // The teacher is left from the successful read above: neither of the two refused reads took it
    // away.
    EXPECT_EQ(toinen.opet.size(), 1u);
}

// Sections of many pieces and pages: the form that gives the text's memory
// back as it reads reads the same records, and refuses the same damage.
TEST(ProjectFile, ManyRecordsAndNonAsciiRoundTrip)
{
    AppData app;
    app.projektiID = "42";
    // Whole: every period and class named is there.
    for (int i = 1; i <= 10; ++i)
        app.tuntiajat.push_back(teeResurssi(lajiTuntiaika, i, "P" + std::to_string(i)));
    // Course i names classes i, i + 1 and i + 2, so the 4000th course needs classes up to 4002. In
    // the same way i % 11 reaches 10, the last of the ten periods.
    for (int i = 1; i <= 4002; ++i)
        app.ryh.push_back(teeResurssi(lajiRyhma, i, "R" + std::to_string(i)));
    for (int i = 1; i <= 4000; ++i) {
        app.opet.push_back(
            teeResurssi(lajiOpettaja, i, "Opettaja \xC3\xA5\xC3\xA4\xC3\xB6 " + std::to_string(i))
                .apunimella("T\xC3\xA9l\xC3\xA9")
                .varattuna({i % 7, i % 11})
                .koolla(i));
        if (i % 4 == 0)
            app.tilat.push_back(teeResurssi(lajiTila, i / 4, "Tila " + std::to_string(i)));
        opetusaine a;
        a.nimi = "Kurssi " + std::to_string(i);
        a.idnro = i;
        a.ryhmanID = {i, i + 1, i + 2};
        a.mahdollisetOpettajat = ",3,7,";
        a.resurssiID = lajiAine;
        app.aineet.push_back(a);
    }
    const std::string teksti = keraaVietavat(app, 0);
    AppData luettu;
    ASSERT_EQ(sijoitaTuodut(luettu, teksti), ProjektiLuku::ok);
    EXPECT_EQ(luettu.opet, app.opet);
    EXPECT_EQ(luettu.aineet, app.aineet);
    // Writing the project again and comparing the bytes also covers the kinds not compared one by
    // one here, such as classes, periods and rooms.
    EXPECT_EQ(keraaVietavat(luettu, 0), teksti);

    // The rvalue form may use up the text it is given, so it gets a copy: teksti is needed again
    // for the comparison and for the damaged version below.
    std::string annettu = teksti;
    AppData luettuAnnettuna;
    ASSERT_EQ(sijoitaTuodut(luettuAnnettuna, std::move(annettu)), ProjektiLuku::ok);
    EXPECT_EQ(luettuAnnettuna.opet, app.opet);
    EXPECT_EQ(luettuAnnettuna.tilat, app.tilat);
    EXPECT_EQ(luettuAnnettuna.aineet, app.aineet);
    EXPECT_EQ(keraaVietavat(luettuAnnettuna, 0), teksti);

    // The last teacher line cut to two fields, far into a large section.
    const std::string_view osio = *osionSisalto(teksti, projektiOsionTagi(lajiOpettaja));
    std::string rivit = *KPSalaus::koodekki().DecodeWhole(osio);
    // Id 4001 is free among the 4000 teachers, so the refusal comes from the missing fields and
    // not from an id used twice.
    rivit += "Vajaa\t4001\r";
    std::string vioittunut = teksti;
    vioittunut.replace(size_t(osio.data() - teksti.data()), osio.size(),
                       KPSalaus::KPSkoodaaTeksti(rivit, true));
    // Both forms of sijoitaTuodut must refuse the text and leave the project alone, also the one
    // that takes the text over while it reads.
    for (bool anna : {false, true}) {
        AppData ennallaan = app;
        std::string kopio = vioittunut;
        const ProjektiLuku luku =
            anna ? sijoitaTuodut(ennallaan, std::move(kopio)) : sijoitaTuodut(ennallaan, kopio);
        EXPECT_EQ(luku, ProjektiLuku::virheellinen) << anna;
        EXPECT_EQ(ennallaan.opet, app.opet) << anna;
    }
}

} // namespace
