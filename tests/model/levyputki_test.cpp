#include "tiedostoapu.h"

#include "model/levyputki.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

const std::string vanhaSisalto = "an older print";

class PipeToFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const auto* testi = ::testing::UnitTest::GetInstance()->current_test_info();
        kansio = fs::temp_directory_path() /
                 ("tk_putki_" + std::string(testi->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(kansio);
        fs::create_directories(kansio);
        polku = (kansio / "plan.pdf").string();
        std::ofstream(polku, std::ios::binary) << vanhaSisalto;
    }
    void TearDown() override { fs::remove_all(kansio); }

    std::vector<std::string> nimet() const
    {
        std::vector<std::string> tulos;
        for (const auto& e : fs::directory_iterator(kansio))
            tulos.push_back(e.path().filename().string());
        return tulos;
    }

    fs::path kansio;
    std::string polku;
};

// Writes tavut as a writer that knows only the path would, in pieces of
// every size. The pipe is written without waiting, so a pipe nobody empties
// fails here after a long while instead of holding the test; false then.
bool kirjoitaPolkuun(const std::string& polku, std::string_view tavut)
{
    const int fd = ::open(polku.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::size_t pala = 1;
    while (!tavut.empty()) {
        const ssize_t n = ::write(fd, tavut.data(), std::min(pala, tavut.size()));
        if (n > 0) {
            tavut.remove_prefix(std::size_t(n));
            pala = pala * 7 % 100003 + 1;
            continue;
        }
        pollfd odotus{fd, POLLOUT, 0};
        if (n < 0 && errno == EAGAIN && ::poll(&odotus, 1, 30000) == 1)
            continue;
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0;
}

std::string kuvio(std::size_t koko)
{
    std::string s(koko, '\0');
    for (std::size_t i = 0; i < koko; ++i)
        s[i] = char('a' + i * 31 % 26);
    return s;
}

} // namespace

// What the writer writes through the path becomes the file, put in place
// whole, whatever the size; a failed write drops the rest without making the
// writer wait, and the older file stays.
TEST_F(PipeToFile, WhatIsWrittenThroughThePathBecomesTheFileOrTheOlderFileStays)
{
    Levykutsut taysi = oikeatLevykutsut();
    taysi.kirjoita = [](int, const char*, std::size_t) {
        errno = ENOSPC;
        return -1L;
    };
    struct Tapaus {
        const char* nimi;
        std::size_t koko;
        const Levykutsut* kutsut;
    };
    const Tapaus tapaukset[] = {
        {"nothing written", 0, &oikeatLevykutsut()},
        {"a small file", 3186, &oikeatLevykutsut()},
        {"many times the pipe", 3 * 65536 + 17, &oikeatLevykutsut()},
        {"full disk, a small file", 3186, &taysi},
        {"full disk, many times the pipe", 1 << 20, &taysi},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        std::ofstream(polku, std::ios::binary) << vanhaSisalto;
        const std::string sisalto = kuvio(t.koko);
        const bool onnistuu = t.kutsut == &oikeatLevykutsut();
        PutkiTiedostoon putki(*t.kutsut);
        std::string virhe;
        ASSERT_TRUE(putki.avaa(polku, virhe)) << virhe;
        EXPECT_TRUE(kirjoitaPolkuun(putki.kirjoituspolku(), sisalto));
        putki.kirjoittajaAvasi();
        EXPECT_EQ(putki.paikalleen(virhe), onnistuu);
        EXPECT_EQ(virhe, onnistuu ? "" : "No space left on device");
        EXPECT_EQ(lueTavut(polku), onnistuu ? sisalto : vanhaSisalto);
        EXPECT_EQ(nimet(), std::vector<std::string>{"plan.pdf"});
    }
}

// Where the system shows no descriptors by path (no /proc), the copier says
// which path failed and why, leaves nothing behind and closes each of its
// descriptors once: a number closed twice may be another file's by then.
TEST_F(PipeToFile, WithoutThePathToThePipeItSaysWhyAndClosesEachEndOnce)
{
    const std::string eiKansiota = (kansio / "no-proc").string();
    int toinen = -1;
    {
        PutkiTiedostoon putki(oikeatLevykutsut(), eiKansiota);
        std::string virhe;
        EXPECT_FALSE(putki.avaa(polku, virhe));
        EXPECT_EQ(virhe, taytaTeksti(tk_kielet::tulostus_putki_puuttuu(),
                                     {putki.kirjoituspolku(), "No such file or directory"}));
        EXPECT_TRUE(putki.kirjoituspolku().starts_with(eiKansiota + "/"));
        // Takes the lowest free number, one the pipe had.
        toinen = ::open(polku.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(toinen, 0);
    }
    EXPECT_NE(::fcntl(toinen, F_GETFD), -1) << "the copier closed a descriptor not its own";
    ::close(toinen);
    EXPECT_EQ(lueTavut(polku), vanhaSisalto);
    EXPECT_EQ(nimet(), std::vector<std::string>{"plan.pdf"});
}
