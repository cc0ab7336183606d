// The "Make HTML Timetables" sheet: which timetables the web-page export
// writes, the pages' colours, cell border, fonts and sizes, and the export
// run itself, which it follows and can discontinue.
//
// The sheet shows the web-page settings of App() and writes each back
// through the project document when its control is left or changed; Make,
// Cancel and closing write nothing. Make asks for the folder and runs the
// export on a worker thread over a copy of the project, so the sheet stays
// responsive; Discontinue (or closing the sheet) asks the worker to stop
// before its next page and the sheet goes at once. The window object itself
// lives until the worker has ended.
#pragma once

#include "html/sivusto.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QThread;
class QTimer;
class htmlvarikentta;
class numerokentta;
class varikangasluokka;
struct AppData;
struct Muutos;

class htmlteko : public QDialog
{
    Q_OBJECT
  public:
    explicit htmlteko(QWidget* parent = nullptr);
    ~htmlteko() override;

    // The open sheet, or null. At most one is open.
    static htmlteko* avoin();
    // Raises the open sheet, or opens one over the active window.
    static htmlteko* avaa();

    // --- controls, one accessor per name (an array's by index) ---------------
    QGroupBox* GrBox(int i) const { return GrBox_.at(size_t(i)); }
    QCheckBox* ChBoxValinta(int i) const { return ChBoxValinta_.at(size_t(i)); }
    QLabel* Steksti(int i) const { return Steksti_.at(size_t(i)); }
    QPushButton* Painike(int i) const { return Painike_.at(size_t(i)); }
    htmlvarikentta* varikentta(int i) const { return varikentta_.at(size_t(i)); }
    varikangasluokka* varikangas(int i) const { return varikangas_.at(size_t(i)); }
    QComboBox* solurajapop() const { return solurajapop_; }
    numerokentta* kehyspaksuus() const { return kehyspaksuus_; }
    QLineEdit* fonttikentta(int i) const { return fonttikentta_.at(size_t(i)); }
    QLineEdit* teksikokokentta(int i) const { return teksikokokentta_.at(size_t(i)); }
    QSlider* variliuku(int i) const { return variliuku_.at(size_t(i)); }
    QLineEdit* variliukukentta(int i) const { return variliukukentta_.at(size_t(i)); }
    varikangasluokka* variliukukangas() const { return variliukukangas_; }
    QComboBox* fonttilista() const { return fonttilista_; }
    QLabel* StaticText1(int i) const { return i == 0 ? StaticText1_ : nullptr; }
    QLineEdit* formaattikentta(int i) const { return formaattikentta_.at(size_t(i)); }
    QComboBox* PopupMenu1() const { return PopupMenu1_; }
    QComboBox* PopupMenu2() const { return PopupMenu2_; }
    QTimer* Timer1() const { return Timer1_; }
    QTimer* Timer2() const { return Timer2_; }
    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    QLabel* tilanneilmo() const { return tilanneilmo_; }

    bool onKokonaanAuki() const { return onKokonaanAuki_; }
    bool fonttikentallaonfocus(int rivi) const { return fonttikentallaonfocus_.at(size_t(rivi)); }
    bool vientiKaynnissa() const;

    // Refills the font popup from App().htmlfonttilista.
    void paivitafonttilista();
    // Make is enabled only while no timetable is being built.
    void paivitaKayttoRajoitus();
    // The 21 settings of an export as the controls hold them now.
    HtmlVientiAsetukset lueAsetukset() const;

    // --- handlers (htmlteko.cpp) -------------------------------------------------
    void Painike_Action(int i); // 0 Make, 1 Cancel, 2 Discontinue
    void ChBoxValinta_Action(int i);
    void Timer1_Action();
    // --- colours (htmlteko_varit.cpp) ----------------------------------------------
    void varikentta_LostFocus(int i);
    void tallennaVari(int i);
    void varikentta_TextChange(int i);
    void varikangas_DropObject(int i, bool onTeksti, const QString& teksti);
    void variliuku_ValueChanged(int n);
    void variliukukentta_TextChange(int n);
    void variliukukangas_MouseDrag(int x, int y);
    void variliukukangas_MouseUp(int x, int y);
    // --- border, fonts, sizes and formats (htmlteko_fontit.cpp) --------------------
    void solurajapop_Change(int rivi);
    void kehyspaksuus_LostFocus();
    // The font list, PopupMenu1 (format) and PopupMenu2 (size).
    void valikko_Change(QComboBox* valikko, int rivi);

    // Tests answer the folder question (an empty answer cancels) and take the
    // mixer's drag text in place of a real drag.
    static void asetaKansioKoukku(std::function<QString(const QString& alku)> koukku);
    static void asetaVetoKoukku(std::function<void(const QString& teksti)> koukku);

  signals:
    // Queued from the export's worker after each page.
    void edistyi(int tehty, int kaikkiaan);

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void changeEvent(QEvent* tapahtuma) override;
    void closeEvent(QCloseEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;

  private:
    // One export run: the copy of the project the worker reads (App() is
    // never touched there), the stop flag and the worker's result.
    struct Vienti {
        std::shared_ptr<const AppData> kopio;
        std::atomic<bool> keskeyta{false};
        QThread* saie = nullptr;
        HtmlVientiTulos tulos;
    };

    // htmlteko_lomake.cpp
    void CreateControls();
    void kytkeTapahtumat();
    // htmlteko.cpp
    void Event_Open();
    void Event_Close();
    void projektiMuuttui(const Muutos& m);
    void naytaKiireinen();
    // htmlteko_fontit.cpp
    void fonttienAvaus();
    void kenttaSaiFokuksen(QObject* kentta);
    void kenttaMenettiFokuksen(QObject* kentta);
    void paivitaPopupit();
    // The row whose font, size or format field has the focus, -1 for none.
    int kohderivi() const;
    void tallennaKehys(int32_t tapa, bool leveysMukaan);
    // htmlteko_varit.cpp
    void asetaSwatch(varikangasluokka* kangas, const QColor& vari);
    // htmlteko_vienti.cpp
    void aloitaVienti();
    void vientiPaattyi();
    void keskeytaVienti();

    std::array<QGroupBox*, 3> GrBox_{};
    std::array<QCheckBox*, 5> ChBoxValinta_{};
    std::array<QLabel*, 13> Steksti_{};
    std::array<QPushButton*, 3> Painike_{};
    std::array<htmlvarikentta*, 5> varikentta_{};
    std::array<varikangasluokka*, 5> varikangas_{};
    QComboBox* solurajapop_ = nullptr;
    numerokentta* kehyspaksuus_ = nullptr;
    std::array<QLineEdit*, 3> fonttikentta_{};
    std::array<QLineEdit*, 3> teksikokokentta_{};
    std::array<QSlider*, 3> variliuku_{};
    std::array<QLineEdit*, 3> variliukukentta_{};
    varikangasluokka* variliukukangas_ = nullptr;
    QWidget* vientinkangas_ = nullptr;
    QComboBox* fonttilista_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    std::array<QLineEdit*, 3> formaattikentta_{};
    QComboBox* PopupMenu1_ = nullptr;
    QComboBox* PopupMenu2_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QTimer* Timer2_ = nullptr;
    QLabel* tilanneilmo_ = nullptr;

    bool onKokonaanAuki_ = false;
    std::array<bool, 3> fonttikentallaonfocus_{};
    bool valikkoAsetetaan_ = false; // a popup is set back to no selection
    bool vedetaan_ = false;         // a drag from the mixer is under way
    std::unique_ptr<Vienti> vienti_;
    bool suljettu_ = false; // closed for the user; the object waits for the worker
};

// Registers File > Save Timetables as HTML Files... (the display window's).
void rekisteroiHtmlIkkuna();
