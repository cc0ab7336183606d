// The time generator's form: 47 controls in the order the window builds
// them, placed in the content area's coordinates also inside a frame. The
// frame "varastoidut" below the content holds a start and an end field per
// day and the "Same times" box; it is never shown.
#include "editors/gui/aikageneraattori.h"

#include "shell/lomakeapu.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QEvent>

namespace
{

// A control given in window coordinates, placed inside its frame.
template <class W> W* aseta(const QWidget* pohja, W* w, int x, int y, int l, int k, int koko = 10)
{
    lomake::paikka(w, pohja, x, y, l, k);
    lomake::kirjasin(w, koko);
    return w;
}

QString kaannetty(std::string (*avain)())
{
    return teksti(avain());
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): builds the form from its control table
void aikageneraattori::CreateControls()
{
    auto* pohja = new QWidget(this);
    setCentralWidget(pohja);

    // 1-14: the stored per-day times.
    GroupBox1_ =
        aseta(pohja, new QGroupBox(QStringLiteral("varastoidut 340"), pohja), 162, 349, 137, 218);
    CBajoitus_[1] = aseta(pohja, new aika::CBajoitus(1, GroupBox1_), 178, 536, 80, 20);
    CBajoitus_[1]->setText(kaannetty(tk_kielet::aikageneraattori_CBajoitus_1_Caption));
    for (int i = 1; i < viikonpaivia; ++i)
        PaivanAlku_[size_t(i)] =
            aseta(pohja, new aika::PaivanAlku(i, GroupBox1_), 178, 379 + 25 * (i - 1), 40, 20);
    for (int i = 1; i < viikonpaivia; ++i)
        PaivanLoppu_[size_t(i)] =
            aseta(pohja, new aika::PaivanLoppu(i, GroupBox1_), 233, 379 + 25 * (i - 1), 40, 20);

    // 15-33: days, start and end.
    GBox_[0] = aseta(pohja, new aika::GBox(0, pohja), 20, 14, 290, 306);
    GBox_[0]->setTitle(kaannetty(tk_kielet::aikageneraattori_GBox_0_Caption));
    CBajoitus_[0] = aseta(pohja, new aika::CBajoitus(0, GBox_[0]), 45, 41, 247, 20);
    CBajoitus_[0]->setText(kaannetty(tk_kielet::aikageneraattori_CBajoitus_0_Caption));
    // Made before the days, Start and End: the Tab key goes in reading order.
    CBajoitus_[2] = aseta(pohja, new aika::CBajoitus(2, GBox_[0]), 45, 73, 247, 20);
    CBajoitus_[2]->setText(kaannetty(tk_kielet::aikageneraattori_kayta_24_jarjestelmaa));
    CBajoitus_[2]->setChecked(true);
    GBox_[1] = aseta(pohja, new aika::GBox(1, GBox_[0]), 36, 106, 109, 198);
    GBox_[1]->setTitle(kaannetty(tk_kielet::aikageneraattori_GBox_1_Caption));
    // The day boxes reach to the frame's edge: "Wednesday" and "Keskiviikko"
    // would be cut at 90 pixels in our font.
    for (int d = 0; d < viikonpaivia; ++d)
        CBoxPaiva_[size_t(d)] =
            aseta(pohja, new aika::CBoxPaiva(d, GBox_[1]), 45, 127 + 25 * d, 98, 20);
    GBox_[2] = aseta(pohja, new aika::GBox(2, GBox_[0]), 163, 106, 129, 80);
    GBox_[2]->setTitle(kaannetty(tk_kielet::aikageneraattori_GBox_2_Caption1));
    PaivanAlku_[0] = aseta(pohja, new aika::PaivanAlku(0, GBox_[2]), 172, 128, 45, 20);
    radiob_[0] = aseta(pohja, new aika::radiob(0, GBox_[2]), 231, 128, 47, 20);
    radiob_[1] = aseta(pohja, new aika::radiob(1, GBox_[2]), 231, 152, 47, 20);
    GBox_[4] = aseta(pohja, new aika::GBox(4, GBox_[0]), 163, 211, 129, 80);
    GBox_[4]->setTitle(kaannetty(tk_kielet::aikageneraattori_GBox_2_Caption2));
    PaivanLoppu_[0] = aseta(pohja, new aika::PaivanLoppu(0, GBox_[4]), 172, 235, 45, 20);
    radiob_[2] = aseta(pohja, new aika::radiob(2, GBox_[4]), 231, 234, 47, 20);
    radiob_[3] = aseta(pohja, new aika::radiob(3, GBox_[4]), 231, 259, 47, 20);
    for (int i = 0; i < 4; ++i) {
        radiob_[size_t(i)]->setText(i % 2 == 0 ? QStringLiteral("am") : QStringLiteral("pm"));
        radiob_[size_t(i)]->hide();
    }
    // Each frame's pair is its own group: the start's am, the end's pm.
    radiob_[0]->setChecked(true);
    radiob_[3]->setChecked(true);

    // 34-46: the durations, each row a caption and its field.
    GBox_[3] = aseta(pohja, new aika::GBox(3, pohja), 330, 14, 340, 260);
    GBox_[3]->setTitle(kaannetty(tk_kielet::aikageneraattori_GBox_3_Caption));
    struct Rivi {
        int otsikonYla, otsikonKorkeus, kentanYla;
        std::string (*otsikko)();
    };
    const Rivi rivit[6] = {
        {46, 18, 44, tk_kielet::aikageneraattori_StaticTeksti_0_Text},
        {84, 18, 82, tk_kielet::aikageneraattori_StaticTeksti_1_Text},
        {117, 28, 120, tk_kielet::aikageneraattori_StaticTeksti_2_Text},
        {160, 18, 158, tk_kielet::aikageneraattori_StaticTeksti_3_Text},
        {198, 18, 196, tk_kielet::aikageneraattori_StaticTeksti_4_Text},
        {236, 18, 234, tk_kielet::aikageneraattori_StaticTeksti_5_Text},
    };
    // Built in the form's order: four captions, their fields, then the
    // last two rows.
    auto otsikko = [&](int i) {
        const Rivi& r = rivit[i];
        StaticTeksti_[size_t(i)] = aseta(pohja, new aika::StaticTeksti(i, GBox_[3]), 339,
                                         r.otsikonYla, 270, r.otsikonKorkeus);
        StaticTeksti_[size_t(i)]->setText(kaannetty(r.otsikko));
    };
    auto kentta = [&](int i) {
        kestoAika_[size_t(i)] =
            aseta(pohja, new aika::kestoAika(i, GBox_[3]), 609, rivit[i].kentanYla, 50, 20);
    };
    for (int i = 0; i < 4; ++i)
        otsikko(i);
    for (int i = 0; i < 4; ++i)
        kentta(i);
    otsikko(4);
    otsikko(5);
    kentta(4);
    kentta(5);

    // 47: the command button.
    Painike_[0] = aseta(pohja, new aika::Painike(0, pohja), 330, 297, 340, 23, 13);
    Painike_[0]->setText(kaannetty(tk_kielet::aikageneraattori_Painike_0_Caption));
    Painike_[0]->setAutoDefault(false);

    // A field takes five characters at most: each shows them whole.
    const QString viisi = QStringLiteral("00000");
    for (QLineEdit* k : PaivanAlku_)
        lomake::sovitaLeveys(k, viisi);
    for (QLineEdit* k : PaivanLoppu_)
        lomake::sovitaLeveys(k, viisi);
    for (QLineEdit* k : kestoAika_)
        lomake::sovitaLeveys(k, viisi);

    // The hidden frame's controls stay hidden should the frame ever show.
    GroupBox1_->hide();
    for (QWidget* w : GroupBox1_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    kytkeTapahtumat();
}

void aikageneraattori::kytkeTapahtumat()
{
    for (aika::CBajoitus* b : CBajoitus_)
        connect(b, &QCheckBox::toggled, this,
                [this, b] { suojaa("mmn", [&] { CBajoitus_Action(b); }); });
    for (aika::CBoxPaiva* b : CBoxPaiva_)
        connect(b, &QCheckBox::toggled, this,
                [this, b] { suojaa("mmn", [&] { CBoxPaiva_Action(b); }); });
    for (aika::PaivanAlku* k : PaivanAlku_) {
        k->installEventFilter(this);
        connect(k, &QLineEdit::textChanged, this,
                [this, k] { suojaa("mmn", [&] { PaivanAlku_TextChange(k); }); });
    }
    for (aika::PaivanLoppu* k : PaivanLoppu_) {
        k->installEventFilter(this);
        connect(k, &QLineEdit::textChanged, this,
                [this, k] { suojaa("mmn", [&] { PaivanLoppu_TextChange(k); }); });
    }
    for (aika::kestoAika* k : kestoAika_)
        k->installEventFilter(this);
    connect(Painike_[0], &QPushButton::clicked, this,
            [this] { suojaa("mmn", [&] { Painike_Action(Painike_[0]); }); });
}
