// The import and export window. On the import page a list text file is read,
// shown record by record, its columns mapped to fields and its records
// imported as new teachers, classes, periods, classrooms or courses; on the
// export page one list is written out with the fields ticked. Several can be
// open at once; they share only the remembered position.
//
// The text, the mapping and the export text are the exchange logic's; the
// window shows and chooses. Every change goes through the project document.
#pragma once

#include "exchange/kenttakartta.h"
#include "exchange/listatietueet.h"
#include "shell/tkikkuna.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
struct Muutos;

class tuonti : public tkIkkuna
{
    Q_OBJECT
  public:
    explicit tuonti(QWidget* parent = nullptr);
    ~tuonti() override;

    // Every open import and export window, in the order opened.
    static QList<tuonti*> avoimet();
    // The front import and export window, or a new one (shown) when none is open.
    static tuonti* instanssi();

    // The page of both panels: 0 import, 1 export. The title is the opener's.
    void asetaSivu(int sivu);
    int sivu() const;

    // --- controls; an index no member has gives null --------------------------
    QStackedWidget* PagePanel1() const { return PagePanel1_; }
    QStackedWidget* PagePanel2() const { return PagePanel2_; }
    QComboBox* valintapop(int i) const { return jasen(valintapop_, i); }
    QCheckBox* vientikruksi(int i) const { return jasen(vientikruksi_, i); }
    QLabel* kentta(int i) const { return jasen(kentta_, i); }
    QComboBox* resurssivalinta(int i) const { return jasen(resurssivalinta_, i); }
    QCheckBox* UTF8(int i) const { return jasen(UTF8_, i); }
    QCheckBox* uudeksi() const { return uudeksi_; }
    QToolButton* BevBut(int i) const { return jasen(BevBut_, i); }
    QPushButton* suunta(int i) const { return jasen(suunta_, i); }
    QPushButton* Bavaa() const { return Bavaa_; }
    QPushButton* Btuo() const { return Btuo_; }
    QPushButton* Bvie() const { return Bvie_; }
    QPushButton* BekaTietue() const { return BekaTietue_; }
    QLabel* helppi() const { return helppi_; }

    const std::string& tuontiteksti() const { return tietueet_.teksti(); }
    void asetaTuontiteksti(std::string teksti);
    size_t tuontitietueita() const { return tietueet_.koko(); }
    int32_t menossa() const { return menossa_; }
    int32_t viimeinenIndeksi() const { return viimeinenIndeksi_; }
    // The height of the content area that sivunkoko set.
    int sisallonKorkeus() const { return sisallonKorkeus_; }

    // --- files (tuonti_tiedostot.cpp) ----------------------------------------------
    // The text of a file chosen in the open dialog, "" when cancelled; none
    // when the file could not be read (the user was told and the preview
    // was emptied).
    std::optional<std::string> lueTekstiTiedosto();
    std::optional<std::string> lueTekstiTiedosto(const QString& polku);
    // Asks for a file and writes the export text; true when a file was written.
    bool tallennaVientiTiedostoksi();
    std::string keraaVietavatTiedot() const;
    // A text document from the desktop: the import page, its text, record 1.
    void avaaDokumentti(const QString& polku);
    // A text read from a file put in the window, shown from record 1. The
    // mapping stays when its first record has as many fields as the first
    // of the text before: a second file of the same columns is mapped.
    void otaTeksti(std::string teksti);

    // --- rows (tuonti_rivit.cpp) -------------------------------------------------
    void naytaTietue(int32_t n);
    void sivunkoko(int rivit);
    void nollaaKentat();
    bool onkoSamoja(int rivi) const;
    // The target chosen in each row.
    Kartta kartta() const;

    // --- handlers (tuonti_rivit.cpp, tuonti.cpp) ----------------------------------
    void valintapop_Change(int rivi);
    void resurssivalinta_Change(int sivu);
    void PagePanel1_Change();
    void BevBut_Action(int i);
    void Bavaa_Action();
    void Btuo_Action();
    void Bvie_Action();
    void suunta_Action(int i);
    void paivitaKayttoRajoitus();

    void paivitaKomennot(KomentoTila& tila) override;
    void ikkunaSuljetaan() override;

  protected:
    void changeEvent(QEvent* tapahtuma) override;
    void dragEnterEvent(QDragEnterEvent* tapahtuma) override;
    void dropEvent(QDropEvent* tapahtuma) override;

  private:
    template <class T, size_t N> static T* jasen(const std::array<T*, N>& a, int i)
    {
        return i >= 0 && size_t(i) < N ? a[size_t(i)] : nullptr;
    }
    void CreateControls(); // tuonti_lomake.cpp
    void Event_Open();
    void projektiMuuttui(const Muutos& m);
    void tuo(); // the import button
    void naytaVientiRivit(bool tyhjenna);
    // Shows a long step's progress in the status line while it runs, as the
    // part from alku to loppu percent of the whole.
    Edistyminen edistyminen(std::string (*teksti)(), int alku = 0, int loppu = 100);

    QStackedWidget* PagePanel1_ = nullptr;
    QStackedWidget* PagePanel2_ = nullptr;
    std::array<QComboBox*, kenttarivit> valintapop_{};
    std::array<QCheckBox*, kenttarivit> vientikruksi_{};
    std::array<QLabel*, kenttarivit> kentta_{};
    std::array<QComboBox*, 2> resurssivalinta_{};
    std::array<QCheckBox*, 2> UTF8_{};
    QCheckBox* uudeksi_ = nullptr;
    std::array<QToolButton*, 5> BevBut_{};
    std::array<QPushButton*, 2> suunta_{};
    QPushButton* Bavaa_ = nullptr;
    QPushButton* Btuo_ = nullptr;
    QPushButton* Bvie_ = nullptr;
    QPushButton* BekaTietue_ = nullptr;
    QLabel* helppi_ = nullptr;

    Listatietueet tietueet_; // the text read last and its records
    int32_t menossa_ = 0;
    int32_t viimeinenIndeksi_ = 0;
    int sisallonKorkeus_ = 0;
    bool tayttaa_ = false;      // the program itself changes a menu: its signal means nothing
    bool luettuUtf8na_ = false; // the last file was UTF-8 text read with UTF8 unticked
};

// Registers Tools > Import, Tools > Export, the palette's import button and
// the text documents handed over by the desktop.
void rekisteroiTuontiIkkuna();
