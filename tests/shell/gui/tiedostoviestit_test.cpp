// The shell's file messages name the file, the validity messages included.
#include "shell/dialogit.h"
#include "shell/qtiedostoymparisto.h"
#include "texts/tk_kielet.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// Sends one message of each of five kinds through QtTiedostoYmparisto while a hook collects the
// texts, then compares the whole list at once, so the wording, the order and the number of
// messages all count.
TEST(FileMessageTexts, EveryMessageNamesTheFile)
{
    QStringList viestit;
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    QtTiedostoYmparisto ymp;
    ymp.naytaViesti(TiedostoViesti::eiValidiProjekti, "/a/x.ljpr", {});
    ymp.naytaViesti(TiedostoViesti::eiValidiLukkari, "/a/y.ljlj", {});
    // This reason must follow the path as given; the two validity kinds above pass an empty one
    // and must still come out with a text of their own.
    ymp.naytaViesti(TiedostoViesti::lukuEpaonnistui, "/a/z.ljpr",
                    tk_kielet::dialogiteksti_tiedosto_vioittunut());
    ymp.naytaViesti(TiedostoViesti::kirjoitusEpaonnistui, "/a/w.ljpr", "Is a directory");
    ymp.naytaViesti(TiedostoViesti::luettuKorjaten, "/a/v.ljpr", "mended");
    // The hook holds viestit by reference, so it is removed before the list goes away.
    dialogit::asetaViestiKoukku(nullptr);
    const QStringList odotetut = {
        "/a/x.ljpr: " + QString::fromStdString(tk_kielet::dialogiteksti_ei_validi_projekti()),
        "/a/y.ljlj: " + QString::fromStdString(tk_kielet::dialogiteksti_ei_validi_lukkari()),
        "/a/z.ljpr: " + QString::fromStdString(tk_kielet::dialogiteksti_tiedosto_vioittunut()),
        "/a/w.ljpr: Is a directory",
        "/a/v.ljpr: mended",
    };
    EXPECT_EQ(viestit, odotetut);
}

} // namespace
