// The Optimizing Tools window: a small floating window kept beside the
// timetable displays. It books one classroom for the teachers and classes
// that the open display windows show, on one day or over the week, and
// compresses the front display's timetable towards the morning, one period
// a click. Beside its visible area, where no one can reach them, lie the
// builder-pass controls, made and filled all the same. Several can be open.
//
// The window only chooses and calls: the booking rule and the compression
// are core functions (tools/), applied through the project document, which
// marks the timetable changed and tells the displays, the conflict windows
// and the builder. The window follows the document: its lists are refilled
// when a record is deleted, it locks while a build runs, and it closes when
// the project is replaced.
#pragma once

#include "shell/tkikkuna.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Muutos;

// A timetable on show in an open display window.
struct NaytettyLukkari {
    int32_t laji = -1; // 0 teacher, 1 class, 3 classroom, 4 course; -1 none shown
    int32_t id = 0;
    // Shows the reason of a refused move in that display.
    std::function<void(const QString&)> naytaSyy;
};

// Registers Tools > Optimizing Tools and the palette's button 7. naytot
// lists the open display windows front to back.
void rekisteroiOptitools(std::function<std::vector<NaytettyLukkari>()> naytot);

class optitools : public tkIkkuna
{
    Q_OBJECT
  public:
    explicit optitools(QWidget* parent = nullptr);

    // The front open tools window, or a new one shown when none is open.
    static optitools* annaOptitools();
    static QList<optitools*> avoimet();

    // --- controls (members of an array by index) ----------------------------
    QGroupBox* GrBox(int i) const { return grBox_.at(size_t(i)); }
    QLabel* OtsiTeksti(int i) const { return otsiTeksti_.at(size_t(i)); }
    QComboBox* Poppi(int i) const { return poppi_.at(size_t(i)); }
    QCheckBox* CBtiloitus(int i) const { return cbTiloitus_.at(size_t(i)); }
    QPushButton* BOptimoi(int i) const { return bOptimoi_.at(size_t(i)); }
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PBsiirraAamuun() const { return pbSiirraAamuun_; }
    QComboBox* PopupHaku0() const { return popupHaku0_; }
    QLabel* StaticText1() const { return staticText1_; }
    QLabel* StaticText2() const { return staticText2_; }

    // Rows as the lists were last filled: id and name.
    using RiviTaulu = std::vector<std::pair<int32_t, QString>>;
    RiviTaulu o_ryhmat, o_opet, o_tilat;
    std::vector<int32_t> paivat; // the weekday of each row of the day list

    // --- lists (optitools_valinnat.cpp) -------------------------------------
    void alustus();
    void taytaViikonpaivat(int m);
    // The weekday chosen in the day list; 0 when none is.
    int32_t valittuPaiva() const;
    void CBtiloitus_Action(int i);
    void PopupHaku0_Change();

    // --- commands (optitools_komennot.cpp) ----------------------------------
    // Book Rooms for every display that shows a teacher or a class.
    void PushButton1_Action();
    void PBsiirraAamuun_Action();
    // Compresses the front display's timetable towards the morning.
    void siirraAamuun();
    // The builder passes of the hidden groups.
    void BOptimoi_Action(int i);

    // The visible group is usable only while no build runs.
    void paivitaKayttoRajoitus();

    void paivitaKomennot(KomentoTila& tila) override;
    bool listataanIkkunavalikkoon() const override { return false; }
    bool suljetaanProjektinVaihtuessa() const override { return true; }
    void ikkunaSuljetaan() override;

    // Set by the registration; tests may set their own.
    static void asetaNaytot(std::function<std::vector<NaytettyLukkari>()> naytot);

  protected:
    void changeEvent(QEvent* tapahtuma) override;

  private:
    // What the commands see of the displays.
    static std::vector<NaytettyLukkari> naytetytLukkarit();
    void CreateControls(); // optitools_lomake.cpp
    void Event_Open();
    void projektiMuuttui(const Muutos& m);

    std::array<QGroupBox*, 4> grBox_{};
    std::array<QLabel*, 5> otsiTeksti_{};
    std::array<QComboBox*, 5> poppi_{};
    std::array<QCheckBox*, 3> cbTiloitus_{};
    std::array<QPushButton*, 4> bOptimoi_{};
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pbSiirraAamuun_ = nullptr;
    QComboBox* popupHaku0_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
};
