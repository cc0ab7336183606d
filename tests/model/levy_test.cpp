#include "tiedostoapu.h"

#include "model/levy.h"
#include "tests/support/putki.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

const std::string vanhaSisalto = "old content\r";
const std::string uusiSisalto = "new content, longer than the old\r";

// A folder of its own holding one file with the old content.
class Disk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const auto* testi = ::testing::UnitTest::GetInstance()->current_test_info();
        kansio = fs::temp_directory_path() /
                 ("tk_levy_" + std::string(testi->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(kansio);
        fs::create_directories(kansio);
        polku = (kansio / "plan.ljpr").string();
        std::ofstream(polku, std::ios::binary) << vanhaSisalto;
    }
    void TearDown() override { fs::remove_all(kansio); }

    // Names in the folder: only the files a test made, no temporary ones.
    std::vector<std::string> nimet() const
    {
        std::vector<std::string> tulos;
        for (const auto& e : fs::directory_iterator(kansio))
            tulos.push_back(e.path().filename().string());
        std::sort(tulos.begin(), tulos.end());
        return tulos;
    }

    static mode_t tila(const std::string& p)
    {
        struct stat s;
        return ::stat(p.c_str(), &s) == 0 ? s.st_mode & 07777 : 0;
    }

    fs::path kansio;
    std::string polku;
};

// A file written in pieces as the PDF printer writes it: small ones, one
// larger than any buffer, then small ones again.
bool kirjoitaPaloina(const std::string& polku, const std::string& sisalto, std::string& virhe,
                     const Levykutsut& kutsut)
{
    ValmistuvaTiedosto tiedosto(kutsut);
    if (!tiedosto.avaa(polku, virhe))
        return false;
    const std::size_t suuri = 200000;
    std::size_t kohta = 0;
    for (std::size_t pala : {std::size_t(1), std::size_t(7), suuri, std::size_t(3)}) {
        pala = std::min(pala, sisalto.size() - kohta);
        tiedosto.kirjoita(std::string_view(sisalto).substr(kohta, pala));
        kohta += pala;
    }
    for (; kohta < sisalto.size(); kohta += 5)
        tiedosto.kirjoita(std::string_view(sisalto).substr(kohta, 5));
    return tiedosto.paikalleen(virhe);
}

using Kirjoittaja = bool (*)(const std::string&, const std::string&, std::string&,
                             const Levykutsut&);
const std::pair<const char*, Kirjoittaja> kirjoittajat[] = {
    {"whole", [](const std::string& p, const std::string& s, std::string& v,
                 const Levykutsut& k) { return kirjoitaAtomisesti(p, s, v, k); }},
    {"in pieces", kirjoitaPaloina},
};

// Many small pieces go to the disk in a few large writes.
TEST_F(Disk, FlushesTheWholeFileBeforeTheRenameAndTheFolderAfter)
{
    const std::string sisalto(300000, 'y');
    for (const auto& [tapa, kirjoita] : kirjoittajat) {
        SCOPED_TRACE(tapa);
        std::ofstream(polku, std::ios::binary) << vanhaSisalto;
        std::vector<std::string> kutsut;
        int kirjoituksia = 0;
        Levykutsut k = oikeatLevykutsut();
        k.kirjoita = [&](int fd, const char* data, std::size_t koko) {
            ++kirjoituksia;
            return long(::write(fd, data, koko));
        };
        k.synkronoi = [&](int fd) {
            struct stat s;
            ::fstat(fd, &s);
            kutsut.push_back(S_ISDIR(s.st_mode) ? "flush folder"
                                                : "flush file of " + std::to_string(s.st_size));
            return ::fsync(fd);
        };
        k.nimeaUudelleen = [&](const char* vanha, const char* uusi) {
            kutsut.push_back("rename over " + lueTavut(uusi));
            return ::rename(vanha, uusi);
        };
        std::string virhe;
        ASSERT_TRUE(kirjoita(polku, sisalto, virhe, k)) << virhe;
        EXPECT_EQ(kutsut,
                  (std::vector<std::string>{"flush file of " + std::to_string(sisalto.size()),
                                            "rename over " + vanhaSisalto, "flush folder"}));
        EXPECT_LT(kirjoituksia, 10);
        EXPECT_EQ(lueTavut(polku), sisalto);
        EXPECT_EQ(nimet(), std::vector<std::string>{"plan.ljpr"});
    }
}

// Both ways of writing take the same steps, and whichever fails, the reason
// is the system's and the old file stands.
TEST_F(Disk, AFailedStepKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const auto epaonnistuu = [](int virhenumero) {
        return [virhenumero](auto&&...) {
            errno = virhenumero;
            return -1;
        };
    };
    struct Tapaus {
        const char* nimi;
        Levykutsut kutsut;
        const char* syy;
    };
    Levykutsut eiAvaa = oikeatLevykutsut(), taysi = eiAvaa, eiSynkronoi = eiAvaa, eiNimea = eiAvaa,
               tayttyy = eiAvaa;
    eiAvaa.avaa = epaonnistuu(EACCES);
    taysi.kirjoita = epaonnistuu(ENOSPC);
    eiSynkronoi.synkronoi = epaonnistuu(EIO);
    eiNimea.nimeaUudelleen = epaonnistuu(EXDEV);
    // Room for part of the file, then none: the write takes a part and
    // then says nothing more went in.
    std::size_t tilaa = 0;
    tayttyy.kirjoita = [&tilaa](int fd, const char* data, std::size_t koko) {
        const long n = long(::write(fd, data, std::min(koko, tilaa)));
        tilaa -= std::size_t(std::max(n, 0L));
        return n;
    };
    const Tapaus tapaukset[] = {
        {"folder takes no file", eiAvaa, "Permission denied"},
        {"full disk", taysi, "No space left on device"},
        {"disk fills while writing", tayttyy, "No space left on device"},
        {"flush fails", eiSynkronoi, "Input/output error"},
        {"rename fails", eiNimea, "Invalid cross-device link"},
    };
    const std::string suuri(300000, 'x');
    for (const auto& [tapa, kirjoita] : kirjoittajat)
        for (const auto& t : tapaukset)
            for (const std::string* sisalto : {&uusiSisalto, &suuri}) {
                SCOPED_TRACE(std::string(tapa) + ", " + t.nimi + ", " +
                             std::to_string(sisalto->size()) + " bytes");
                tilaa = 20;
                std::string virhe;
                EXPECT_FALSE(kirjoita(polku, *sisalto, virhe, t.kutsut));
                EXPECT_EQ(virhe, t.syy);
                EXPECT_EQ(lueTavut(polku), vanhaSisalto);
                EXPECT_EQ(nimet(), std::vector<std::string>{"plan.ljpr"});
            }
}

TEST_F(Disk, AWriteBeyondTheFileSizeLimitKeepsTheOldFile)
{
    std::string virhe;
    bool kirjoitettu;
    {
        Tiedostokokoraja raja(8);
        kirjoitettu = kirjoitaAtomisesti(polku, std::string(4096, 'x'), virhe);
    }
    EXPECT_FALSE(kirjoitettu);
    EXPECT_EQ(virhe, "File too large");
    EXPECT_EQ(lueTavut(polku), vanhaSisalto);
    EXPECT_EQ(nimet(), std::vector<std::string>{"plan.ljpr"});
}

TEST_F(Disk, TheNewFileKeepsTheOldMode)
{
    // Execute bits: a fresh file never gets them, whatever the umask.
    ASSERT_EQ(::chmod(polku.c_str(), 0750), 0);
    std::string virhe;
    ASSERT_TRUE(kirjoitaAtomisesti(polku, uusiSisalto, virhe)) << virhe;
    EXPECT_EQ(lueTavut(polku), uusiSisalto);
    EXPECT_EQ(tila(polku), mode_t(0750));
}

// A group other than this process's main one that it may give a file: any
// group for root, else one of its own supplementary groups; nullopt if none.
std::optional<gid_t> toinenRyhma(gid_t paitsi)
{
    if (::geteuid() == 0) {
        std::optional<gid_t> loytyi;
        ::setgrent();
        while (const group* r = ::getgrent()) {
            if (r->gr_gid != paitsi) {
                loytyi = r->gr_gid;
                break;
            }
        }
        ::endgrent();
        return loytyi;
    }
    std::vector<gid_t> ryhmat(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    ryhmat.resize(std::size_t(std::max(::getgroups(int(ryhmat.size()), ryhmat.data()), 0)));
    for (gid_t r : ryhmat)
        if (r != paitsi)
            return r;
    return std::nullopt;
}

// In a folder with the set-group-id bit a new file gets the folder's group:
// a private project of the user's own group saved there must not pass to the
// folder's group, whose members could then read it.
TEST_F(Disk, ASaveInASharedFolderKeepsTheFilesGroupAndMode)
{
    const gid_t oma = ::getegid();
    const std::optional<gid_t> yhteinen = toinenRyhma(oma);
    if (!yhteinen)
        GTEST_SKIP() << "no second group to give the folder";
    ASSERT_EQ(::chown(kansio.c_str(), uid_t(-1), *yhteinen), 0);
    ASSERT_EQ(::chmod(kansio.c_str(), 02770), 0);
    // The folder's group reaches new files here, or the test shows nothing.
    const std::string koe = (kansio / "probe").string();
    std::ofstream(koe) << "x";
    struct stat s;
    ASSERT_EQ(::stat(koe.c_str(), &s), 0);
    if (s.st_gid != *yhteinen)
        GTEST_SKIP() << "the file system does not pass on a folder's group";
    fs::remove(koe);

    for (const mode_t vanha : {mode_t(0640), mode_t(0600), mode_t(0664)}) {
        SCOPED_TRACE(vanha);
        ASSERT_EQ(::chown(polku.c_str(), uid_t(-1), oma), 0);
        ASSERT_EQ(::chmod(polku.c_str(), vanha), 0);
        std::string virhe;
        ASSERT_TRUE(kirjoitaAtomisesti(polku, uusiSisalto, virhe)) << virhe;
        ASSERT_EQ(::stat(polku.c_str(), &s), 0);
        EXPECT_EQ(s.st_uid, ::geteuid());
        EXPECT_EQ(s.st_gid, oma);
        EXPECT_EQ(s.st_mode & 07777, vanha);
        EXPECT_EQ(lueTavut(polku), uusiSisalto);
    }
}

// A user who may not give the file its old group back (one they are not a
// member of) must not leave the old group's rights to the folder's group:
// the file keeps them for its owner alone.
TEST_F(Disk, AGroupThatCannotBeGivenBackGetsNoRights)
{
    constexpr uid_t kukaan = 65534;
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    std::optional<gid_t> vieras;
    ::setgrent();
    while (const group* r = ::getgrent())
        if (r->gr_gid != 0 && r->gr_gid != kukaan) {
            vieras = r->gr_gid;
            break;
        }
    ::endgrent();
    if (!vieras)
        GTEST_SKIP() << "no group to give the file";
    const fs::path jaettu = kansio / "shared";
    fs::create_directory(jaettu);
    ASSERT_EQ(::chown(jaettu.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(jaettu.c_str(), 02777), 0);
    const std::string p = (jaettu / "plan.ljpr").string();
    std::ofstream(p) << vanhaSisalto;
    ASSERT_EQ(::chown(p.c_str(), kukaan, *vieras), 0);
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);

    const pid_t lapsi = ::fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        std::string virhe;
        const bool vaihdettu =
            ::setgroups(0, nullptr) == 0 && ::setgid(kukaan) == 0 && ::setuid(kukaan) == 0;
        ::_exit(!vaihdettu ? 3 : kirjoitaAtomisesti(p, uusiSisalto, virhe) ? 0 : 4);
    }
    int tila = 0;
    ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
    ASSERT_TRUE(WIFEXITED(tila));
    if (WEXITSTATUS(tila) == 3)
        GTEST_SKIP() << "could not become another user";
    ASSERT_EQ(WEXITSTATUS(tila), 0);
    struct stat s;
    ASSERT_EQ(::stat(p.c_str(), &s), 0);
    EXPECT_EQ(lueTavut(p), uusiSisalto);
    EXPECT_EQ(s.st_uid, kukaan);
    EXPECT_EQ(s.st_gid, 0u); // the folder's group, which this user could not change
    EXPECT_EQ(s.st_mode & 07777, mode_t(0600));
}

TEST_F(Disk, WritesThroughASymbolicLinkAndKeepsTheLink)
{
    fs::create_directories(kansio / "real");
    const fs::path kohde = kansio / "real" / "plan.ljpr";
    fs::rename(polku, kohde);
    fs::create_symlink("real/plan.ljpr", polku);
    fs::create_symlink("real/later.ljpr", kansio / "later.ljpr"); // target not there yet

    std::string virhe;
    ASSERT_TRUE(kirjoitaAtomisesti(polku, uusiSisalto, virhe)) << virhe;
    ASSERT_TRUE(kirjoitaAtomisesti((kansio / "later.ljpr").string(), vanhaSisalto, virhe)) << virhe;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(polku)));
    EXPECT_EQ(fs::read_symlink(polku), "real/plan.ljpr");
    EXPECT_EQ(lueTavut(kohde.string()), uusiSisalto);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(kansio / "later.ljpr")));
    EXPECT_EQ(lueTavut((kansio / "real" / "later.ljpr").string()), vanhaSisalto);
    EXPECT_EQ(nimet(), (std::vector<std::string>{"later.ljpr", "plan.ljpr", "real"}));
    std::vector<std::string> todelliset;
    for (const auto& e : fs::directory_iterator(kansio / "real"))
        todelliset.push_back(e.path().filename().string());
    std::sort(todelliset.begin(), todelliset.end());
    EXPECT_EQ(todelliset, (std::vector<std::string>{"later.ljpr", "plan.ljpr"}));
}

// Root may write anything, so the refusal must come from the file's own mode.
TEST_F(Disk, AReadOnlyFileIsRefusedEvenForRoot)
{
    ASSERT_EQ(::chmod(polku.c_str(), 0444), 0);
    std::string virhe;
    EXPECT_FALSE(kirjoitaAtomisesti(polku, uusiSisalto, virhe));
    EXPECT_EQ(virhe, "Permission denied");
    EXPECT_EQ(lueTavut(polku), vanhaSisalto);
    EXPECT_EQ(tila(polku), mode_t(0444));
    EXPECT_EQ(nimet(), std::vector<std::string>{"plan.ljpr"});
}

// A folder with a file in it on a file system of its own, then mounted
// read-only; unmounted at the end. Needs the right to mount.
class SalaKansio
{
  public:
    explicit SalaKansio(const fs::path& kansio) : kansio_(kansio)
    {
        fs::create_directories(kansio_);
        if (::mount("tmpfs", kansio_.c_str(), "tmpfs", 0, "size=64k") != 0)
            return;
        liitetty_ = true;
        std::ofstream((kansio_ / "plan.ljpr").string(), std::ios::binary) << vanhaSisalto;
        lukittu_ =
            ::mount("tmpfs", kansio_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
    ~SalaKansio()
    {
        if (liitetty_)
            ::umount2(kansio_.c_str(), MNT_DETACH);
    }
    SalaKansio(const SalaKansio&) = delete;
    SalaKansio& operator=(const SalaKansio&) = delete;
    bool lukittu() const { return lukittu_; }

  private:
    fs::path kansio_;
    bool liitetty_ = false;
    bool lukittu_ = false;
};

// The system's own words for a read-only file system, for a file there and
// for one to be made there, and the old file kept whole.
TEST_F(Disk, AReadOnlyFileSystemIsToldAsSuch)
{
    const SalaKansio ro(kansio / "ro");
    if (!ro.lukittu())
        GTEST_SKIP() << "no right to mount a read-only file system here";
    const std::string vanha = (kansio / "ro" / "plan.ljpr").string();
    const std::string uusi = (kansio / "ro" / "new.pdf").string();
    const std::string syy = std::generic_category().message(EROFS);
    for (const auto& [nimi, kirjoita] : kirjoittajat) {
        SCOPED_TRACE(nimi);
        std::string virhe;
        EXPECT_FALSE(kirjoita(vanha, uusiSisalto, virhe, oikeatLevykutsut()));
        EXPECT_EQ(virhe, syy);
        virhe.clear();
        EXPECT_FALSE(kirjoita(uusi, uusiSisalto, virhe, oikeatLevykutsut()));
        EXPECT_EQ(virhe, syy);
    }
    for (const std::string& kohde : {vanha, uusi}) {
        std::string virhe;
        EXPECT_FALSE(tarkistaKorvattava(kohde, virhe)) << kohde;
        EXPECT_EQ(virhe, syy) << kohde;
    }
    EXPECT_EQ(lueTavut(vanha), vanhaSisalto);
    EXPECT_FALSE(fs::exists(uusi));
}

TEST_F(Disk, ReadsWholeFilesAndNamesWhatWentWrong)
{
    const std::string suuri(200000, 'z'); // more than one read
    std::string virhe, sisalto;
    ASSERT_TRUE(kirjoitaAtomisesti(polku, suuri, virhe)) << virhe;
    ASSERT_TRUE(lueKokoTiedosto(polku, sisalto, virhe)) << virhe;
    EXPECT_EQ(sisalto, suuri);

    sisalto = "kept";
    EXPECT_FALSE(lueKokoTiedosto(kansio.string(), sisalto, virhe));
    EXPECT_EQ(virhe, "Is a directory");
    EXPECT_EQ(sisalto, "kept");
    EXPECT_FALSE(kirjoitaAtomisesti(kansio.string(), uusiSisalto, virhe));
    EXPECT_EQ(virhe, "Is a directory");
}

TEST_F(Disk, TheNextSaveRemovesTemporaryFilesLeftByAKilledSave)
{
    // A save killed in the middle of its write, in a child of its own.
    Levykutsut kuoleva = oikeatLevykutsut();
    kuoleva.kirjoita = [](int fd, const char* data, std::size_t) {
        [[maybe_unused]] const auto n = ::write(fd, data, 4);
        ::raise(SIGKILL);
        return -1L;
    };
    const pid_t lapsi = ::fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        std::string virhe;
        kirjoitaAtomisesti(polku, uusiSisalto, virhe, kuoleva);
        ::_exit(0);
    }
    int tila = 0;
    ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
    ASSERT_TRUE(WIFSIGNALED(tila) && WTERMSIG(tila) == SIGKILL);
    ASSERT_EQ(nimet().size(), 2u); // the target and the temporary file
    EXPECT_EQ(lueTavut(polku), vanhaSisalto);

    // Names that only look like ours, and things that are no regular file of
    // ours, stay.
    const std::vector<std::string> vieraat = {
        ".plan.ljpr.tmp",   ".plan.ljpr.tmp1234567", ".plan.ljpr.tmp12a",    ".plan.ljpr.tmp-1",
        "plan.ljpr.tmp123", ".other.ljpr.tmp123",    ".plan.ljpr.tmp123.bak"};
    for (const std::string& nimi : vieraat)
        std::ofstream((kansio / nimi).string()) << "keep";
    fs::create_directory(kansio / ".plan.ljpr.tmp55");
    std::ofstream((kansio / "elsewhere").string()) << "keep";
    fs::create_symlink("elsewhere", kansio / ".plan.ljpr.tmp66");
    std::ofstream((kansio / ".plan.ljpr.tmp77").string()) << "another user's";
    ASSERT_EQ(::chown((kansio / ".plan.ljpr.tmp77").c_str(), 65534, 65534), 0);
    std::ofstream((kansio / ".plan.ljpr.tmp8").string()) << "ours";

    std::string virhe;
    ASSERT_TRUE(kirjoitaAtomisesti(polku, uusiSisalto, virhe)) << virhe;
    std::vector<std::string> odotetut = vieraat;
    for (const char* n :
         {".plan.ljpr.tmp55", ".plan.ljpr.tmp66", ".plan.ljpr.tmp77", "elsewhere", "plan.ljpr"})
        odotetut.push_back(n);
    std::sort(odotetut.begin(), odotetut.end());
    EXPECT_EQ(nimet(), odotetut);
    EXPECT_EQ(lueTavut(polku), uusiSisalto);
    EXPECT_EQ(lueTavut((kansio / "elsewhere").string()), "keep");
}

TEST_F(Disk, AProcessThatIgnoresTheFileSizeSignalReportsTheWriteInstead)
{
    // In a child: with the default action SIGXFSZ would end it.
    const pid_t lapsi = ::fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        ohitaTiedostokokosignaali();
        rlimit raja{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &raja);
        std::string virhe;
        const bool kirjoitettu = kirjoitaAtomisesti(polku, std::string(4096, 'x'), virhe);
        ::_exit(!kirjoitettu && virhe == "File too large" ? 0 : 3);
    }
    int tila = 0;
    ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
    EXPECT_TRUE(WIFEXITED(tila)) << "ended by signal " << WTERMSIG(tila);
    EXPECT_EQ(WEXITSTATUS(tila), 0);
    EXPECT_EQ(lueTavut(polku), vanhaSisalto);
    EXPECT_EQ(nimet(), std::vector<std::string>{"plan.ljpr"});
}

// Another user watching the folder must never find the data of a private
// project readable: the temporary file is made for its owner alone and gets
// the target's mode (or a new file's) only after that.
TEST_F(Disk, TheTemporaryFileIsPrivateFromItsCreation)
{
    const mode_t maski = ::umask(027);
    struct Tapaus {
        const char* nimi;
        mode_t vanha; // 0: no file yet
        mode_t odotettu;
    };
    const Tapaus tapaukset[] = {
        {"private project", 0600, 0600},
        {"shared project", 0664, 0664},
        {"new file", 0, 0640},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        fs::remove(polku);
        if (t.vanha != 0) {
            std::ofstream(polku) << vanhaSisalto;
            ASSERT_EQ(::chmod(polku.c_str(), t.vanha), 0);
        }
        std::vector<unsigned> luontitilat;
        Levykutsut k = oikeatLevykutsut();
        k.avaa = [&](const char* nimi, int liput, unsigned tila) {
            luontitilat.push_back(tila);
            return ::open(nimi, liput, tila);
        };
        std::string virhe;
        ASSERT_TRUE(kirjoitaAtomisesti(polku, uusiSisalto, virhe, k)) << virhe;
        ASSERT_EQ(luontitilat.size(), 1u);
        EXPECT_EQ(luontitilat[0] & 077, 0u);
        EXPECT_EQ(tila(polku), t.odotettu);
        EXPECT_EQ(lueTavut(polku), uusiSisalto);
    }
    ::umask(maski);
}

// A second save of the same target while the first is writing must leave the
// first one's temporary file alone; the later rename wins.
TEST_F(Disk, TwoSavesOfOneTargetAtOnceBothSucceed)
{
    bool sisempiTehty = false;
    std::string sisempiVirhe;
    bool sisempiOnnistui = false;
    Levykutsut ulompi = oikeatLevykutsut();
    ulompi.kirjoita = [&](int fd, const char* data, std::size_t koko) {
        if (!sisempiTehty) {
            sisempiTehty = true;
            sisempiOnnistui = kirjoitaAtomisesti(polku, "inner\r", sisempiVirhe);
        }
        return long(::write(fd, data, koko));
    };
    std::string virhe;
    EXPECT_TRUE(kirjoitaAtomisesti(polku, uusiSisalto, virhe, ulompi)) << virhe;
    EXPECT_TRUE(sisempiOnnistui) << sisempiVirhe;
    EXPECT_EQ(lueTavut(polku), uusiSisalto);
    EXPECT_EQ(nimet(), std::vector<std::string>{"plan.ljpr"});
}

// Only regular files are read or replaced: a device, pipe or socket is
// refused at once, the file left as it is; a huge file is refused unread.
TEST_F(Disk, OnlyRegularFilesOfABoundedSizeAreReadOrReplaced)
{
    const std::string putki = (kansio / "fifo.ljpr").string();
    ASSERT_EQ(::mkfifo(putki.c_str(), 0600), 0);
    const std::string pistoke = (kansio / "socket.ljpr").string();
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un osoite{};
    osoite.sun_family = AF_UNIX;
    pistoke.copy(osoite.sun_path, sizeof osoite.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&osoite), sizeof osoite), 0);
    // Only read through a link to the system's device; the writes go to a
    // twin of /dev/null in the test's folder (where one may be made), so
    // that a fault here can never replace a device the system needs.
    fs::create_symlink("/dev/zero", kansio / "zero.ljpr");
    const std::string laite = (kansio / "null.ljpr").string();
    const bool laiteOn = ::mknod(laite.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::string eiTavallinen = tk_kielet::dialogiteksti_ei_tavallinen_tiedosto();
    for (const char* nimi : {"fifo.ljpr", "socket.ljpr", "zero.ljpr", "null.ljpr"}) {
        SCOPED_TRACE(nimi);
        const std::string p = (kansio / nimi).string();
        if (p == laite && !laiteOn)
            continue;
        std::string virhe, sisalto = "kept";
        EXPECT_FALSE(lueKokoTiedosto(p, sisalto, virhe));
        EXPECT_EQ(virhe, eiTavallinen);
        EXPECT_EQ(sisalto, "kept");
        EXPECT_EQ(lueTiedostonAlku(p, 16, sisalto).vika, Lukuvika::eiTavallinen);
        EXPECT_EQ(sisalto, "kept");
        if (fs::is_symlink(fs::symlink_status(p)))
            continue;
        virhe.clear();
        EXPECT_FALSE(kirjoitaAtomisesti(p, uusiSisalto, virhe));
        EXPECT_EQ(virhe, eiTavallinen);
    }
    ::close(s);
    EXPECT_EQ(fs::status(putki).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status(pistoke).type(), fs::file_type::socket);
    if (laiteOn) {
        EXPECT_EQ(fs::status(laite).type(), fs::file_type::character);
    }

    // Sparse: the size costs no disk. One byte over the limit is refused
    // before anything is read.
    ASSERT_EQ(::truncate(polku.c_str(), off_t(suurinLuettavaTiedosto + 1)), 0);
    std::string virhe, sisalto = "kept";
    EXPECT_FALSE(lueKokoTiedosto(polku, sisalto, virhe));
    EXPECT_EQ(sisalto, "kept");
    EXPECT_NE(virhe.find(std::to_string(suurinLuettavaTiedosto >> 20) + " MB"), std::string::npos)
        << virhe;
}

} // namespace

namespace
{

// The start of a file tells its kind: at most the bytes asked for, however
// large the file.
TEST_F(Disk, TheStartOfAFileIsReadWhateverItsSize)
{
    std::string alku;
    ASSERT_TRUE(lueTiedostonAlku(polku, 3, alku));
    EXPECT_EQ(alku, "old");
    ASSERT_TRUE(lueTiedostonAlku(polku, 100, alku));
    EXPECT_EQ(alku, vanhaSisalto);
    ASSERT_EQ(::truncate(polku.c_str(), off_t(suurinLuettavaTiedosto + 1)), 0);
    ASSERT_TRUE(lueTiedostonAlku(polku, 5, alku));
    EXPECT_EQ(alku, "old c");
    const Lukutulos puuttuu = lueTiedostonAlku((kansio / "missing").string(), 5, alku);
    EXPECT_EQ(puuttuu.vika, Lukuvika::jarjestelma);
    EXPECT_EQ(lukuvianSyy(puuttuu), "No such file or directory");
    EXPECT_EQ(alku, "old c");
}

// An export's files replace whatever stands at their names with a new
// regular file: never written through a link or into a pipe, and a second
// name of the old file keeps the old content.
TEST_F(Disk, AnExportFileReplacesWhatStandsAtItsName)
{
    const fs::path ulkona = kansio / "elsewhere.html";
    std::ofstream(ulkona) << vanhaSisalto;
    fs::create_symlink(ulkona, kansio / "link.html");
    ASSERT_TRUE(teePutki((kansio / "fifo.html").string()));
    fs::create_hard_link(polku, kansio / "second.html");
    fs::create_directory(kansio / "folder.html");
    const mode_t maski = ::umask(027);
    struct Tapaus {
        const char* nimi;
        const char* virhe; // nullptr: written
    };
    const Tapaus tapaukset[] = {
        {"new.html", nullptr},
        {"link.html", nullptr},
        {"fifo.html", nullptr},
        {"plan.ljpr", nullptr},
        {"folder.html", "Is a directory"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::string p = (kansio / t.nimi).string();
        std::string virhe;
        bool kirjoitettu = false;
        ASSERT_TRUE(paattyyOdottamatta((kansio / "fifo.html").string(), [&] {
            kirjoitettu = kirjoitaUusiTiedosto(p, uusiSisalto, virhe);
        }));
        EXPECT_EQ(kirjoitettu, t.virhe == nullptr);
        if (t.virhe) {
            EXPECT_EQ(virhe, t.virhe);
            continue;
        }
        EXPECT_EQ(fs::symlink_status(p).type(), fs::file_type::regular);
        EXPECT_EQ(lueTavut(p), uusiSisalto);
        EXPECT_EQ(tila(p), mode_t(0640));
    }
    ::umask(maski);
    EXPECT_EQ(lueTavut(ulkona.string()), vanhaSisalto);
    EXPECT_EQ(lueTavut((kansio / "second.html").string()), vanhaSisalto);
    EXPECT_TRUE(fs::is_directory(kansio / "folder.html"));
}

} // namespace
