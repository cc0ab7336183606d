// A timetable saved before records were deleted, read into the project that
// lost them: it is mended as the delete would have mended it, the planner is
// told how many lessons changed, and what is saved then is whole.
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qtiedostoymparisto.h"
#include "tests/support/tallennustarkistus.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

struct Poisto {
    int32_t laji;
    int32_t id;
    const char* muutettuja; // lessons changed, as the message says it
};

class TimetableMend : public testing::TestWithParam<Poisto>
{
  protected:
    void SetUp() override
    {
        std::string virhe;
        muokattavaApp() = AppData{};
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkit + "small-school.ljpr", muokattavaApp(), virhe))
            << virhe;
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
    }
    void TearDown() override
    {
        dialogit::poistaKoukut();
        muokattavaApp() = AppData{};
    }
    QStringList viestit;
};

TEST_P(TimetableMend, AnOlderTimetableIsMendedToTheProjectAndSavesWhole)
{
    const Poisto p = GetParam();
    auto& d = Projektidokumentti::instanssi();
    ASSERT_TRUE(d.poistaResurssi(p.laji, p.id, -1, nullptr));
    QtTiedostoYmparisto ymp;
    ASSERT_TRUE(d.avaaLukkariPolusta(esimerkit + "small-school.ljlj", ymp));

    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].contains(QStringLiteral("so %1 of its lessons").arg(p.muutettuja)))
        << viestit[0].toStdString();
    EXPECT_TRUE(viestit[0].contains(QStringLiteral("gone: %1").arg(p.muutettuja)))
        << viestit[0].toStdString();
    EXPECT_EQ(muokattavaApp().osut.size(), 272u); // every lesson is still there
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ) << "the mended timetable is not the file";

    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DeletedRecords, TimetableMend,
                         testing::Values(Poisto{lajiOpettaja, 1, "20"}, Poisto{lajiTila, 1, "23"}));

} // namespace
