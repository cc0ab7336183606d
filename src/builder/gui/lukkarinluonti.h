// The timetable builder window: New Timetable builds from scratch, Start
// continues and, pressed again, stops. Each step (a generation or the final
// squeeze) runs on a worker over a copy of the project and is applied here on
// the main thread, which starts the next step at once, so the window keeps
// answering whatever the size of the school. A 500 ms timer refreshes what is
// shown and closes a stopped run. While a build runs the editing lock
// (App().laadintaOnMenossa) is set. A run ends on the best complete
// timetable it has seen. What a build leaves out or without a time is named
// in the notes under the list and counted in the status line.
#pragma once

#include "builder/gui/osumalistamalli.h"
#include "builder/laadinta.h"
#include "builder/laadintahuomiot.h"
#include "shell/tkikkuna.h"

#include <QPointer>

#include <array>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSlider;
class QTableView;
class QTimer;
class QToolButton;
class OsumaListaMalli;
class mittakangas;
class RajaSuodatin;
struct Muutos;
struct TyonEdistyminen;
struct TyonTulos;
enum class TyonLaji;

class lukkarinLuonti : public tkIkkuna
{
    Q_OBJECT
  public:
    explicit lukkarinLuonti(QWidget* parent = nullptr);
    ~lukkarinLuonti() override;

    // An open builder window, or a new one when none is open.
    static lukkarinLuonti* instanssi();
    static QList<lukkarinLuonti*> avoimet();

    // --- controls --------------------------------------------------------------
    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    QTableView* ListBox1() const { return ListBox1_; }
    OsumaListaMalli* listaMalli() const { return malli_; }
    QMenu* ContextualMenu1() const { return ContextualMenu1_; }
    QLineEdit* naytto(int i) const { return naytto_.at(size_t(i)); }
    QLabel* menossa() const { return menossa_; }
    QLineEdit* hyvyysluku(int i) const { return hyvyysluku_.at(size_t(i)); }
    QLabel* rajatieto() const { return rajatieto_; }
    QLineEdit* EditField1() const { return EditField1_; }
    QTimer* lukkarilooppi() const { return lukkarilooppi_; }
    QLabel* sukupolvi() const { return sukupolvi_; }
    QSlider* Slider1() const { return Slider1_; }
    mittakangas* mitta() const { return mitta_; }
    QToolButton* kokokolmio() const { return kokokolmio_; }
    QLabel* StaticText2() const { return StaticText2_; }
    QToolButton* BevBut(int i) const { return BevBut_.at(size_t(i)); }
    QLabel* aika() const { return aika_; }
    // Read-only; shown, under the list, only when it has something to say.
    QPlainTextEdit* huomiot() const { return huomiot_; }

    // --- run control -----------------------------------------------------------
    // 0: Start / Stop, 1: New Timetable.
    void BevBut_Action(int indeksi);
    void lukkarilooppi_Action();
    // After the placements were emptied elsewhere (a new project, say).
    void nollaa();
    void asetaLopetusLippuPaalle(bool arvo);
    void asetaMuidenKayttoOikeudet(bool arvo);
    // Rescores every placement and shows the new scores.
    void laskeTerveysluvut();

    // --- the list ----------------------------------------------------------------
    void listaa();
    void aktivointilistaus();
    void listaayksirivi(int rivi, int32_t id);
    // The candidate times of the selected placement, as the contextual menu
    // offers them (one text per item).
    QStringList ehdokasAjat() const;
    // Gives the selected placement the period that a menu item names.
    void ContextualMenu1_Action(const QString& kohta);

    // --- limit -------------------------------------------------------------------
    void Slider1_ValueChanged();
    void EditField1_Vahvista();
    // The limit field's text becomes the limit, or, when it is no number,
    // shows the limit again; the slider follows.
    void otaRajaKentasta();

    // --- state, read by tests ---------------------------------------------------
    const LaadinnanTila& tila() const { return tila_; }
    double terveysraja() const { return tila_.terveysraja; }
    bool lukkarilooppikaynnissa() const { return lukkarilooppikaynnissa_; }
    bool lopeta() const { return lopeta_; }
    bool tyoKaynnissa() const { return tyo_ != 0; }
    int32_t laskurikierros() const { return laskurikierros_; }

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    void ikkunaSuljetaan() override;
    bool suljetaanProjektinVaihtuessa() const override { return true; }

  protected:
    void changeEvent(QEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    // (lukkarinluonti_pisteytys.cpp) Rescoring what changed elsewhere.
    void pisteytaMuutoksenJalkeen(const Muutos& m);
    void otaPisteytysJonosta();
    // The list, the run and the kept best after a change made elsewhere.
    void paivitaMuutoksenJalkeen(const Muutos& m);

    // (lukkarinluonti_huomiot.cpp) The notes and the count of what is missing.
    void otaHuomiot(const TyonTulos& tulos);
    // The notes as the state holds them; a run may unfold the window to them
    // once, when saaAvata.
    void naytaHuomiot(bool saaAvata);
    void huomiotMuutoksenJalkeen(const Muutos& m);
    // The notes and the status line's count made afresh from the project and
    // the timetable, once there is a timetable or a run has told anything.
    void naytaHuomiotProjektista();
    // The status line's count of the periods of courses with no lesson and of
    // the lessons without a time; empty when nothing is missing.
    QString jaamisTeksti() const;
    // At a run's end: "Done!" only when nothing is missing.
    void naytaLopputila();

    void CreateControls();
    void Event_Open();
    void kokokolmio_Action();
    void asetaKorkeus(bool auki);
    // The progress bar, and the status line as wide as the row allows
    // without it.
    void naytaEdistymispalkki(bool nakyva);
    void ListBox1_Change();
    void ListBox1_ContextMenu(const QPoint& kohta);
    void jarjestaSarake(int sarake);
    void sovitaSarakkeet();

    void aloitaAjo(bool uusi);
    // New Timetable enabled again, with the focus it had when the run began.
    void salliUusi();
    void jatkaAjoa();
    void aloitaTyo(TyonLaji laji);
    void tyoValmis(quint64 tyo, const std::shared_ptr<TyonTulos>& tulos);
    void hylkaaTyo();
    bool palautaAjonParas();
    void sulkemisjakso(bool valmiina);
    void paivitaNakyma();
    void naytaEdistyminen();
    void naytaRivit(std::vector<ListaRivi> rivit);
    void naytaSummat();
    int32_t valittuTunnus() const;
    void asetaKaynnistysKuva(bool pysayta);
    void naytaKulunutAika();

    // Run state.
    LaadinnanTila tila_;
    bool lopeta_ = false;
    bool lukkarilooppikaynnissa_ = false;
    int32_t laskurikierros_ = 0;
    double alkuaika_ = 0.0; // seconds of a steady clock when the build started
    bool ikkunaAvattuKokonaan_ = false;
    bool ilmoitaSeuraavassa_ = false; // the next step reports skipped courses
    bool listaVanhentunut_ = false;   // osut changed since the list was last filled
    bool parasPalautettu_ = false;    // this run's kept best was put back
    std::set<std::string> naytetytVirheet_;
    bool lukitsi_ = false;    // this window set the editing lock
    bool uudenFokus_ = false; // New Timetable had the focus when its run began
    LaadinnanHuomiot huomiotTila_;
    bool huomiotAvattu_ = false;      // this run has shown its notes
    bool lopputilaNakyvissa_ = false; // the status line tells how the last run ended
    bool jaaneitaNakyvissa_ = false;  // ... with a count of what is missing

    // The step in flight: its number (0: none), stop flag and progress.
    quint64 tyo_ = 0;
    std::shared_ptr<std::atomic<bool>> tyonLopetus_;
    std::shared_ptr<TyonEdistyminen> tyonEdistyminen_;

    QProgressBar* ProgressBar1_ = nullptr;
    QTableView* ListBox1_ = nullptr;
    OsumaListaMalli* malli_ = nullptr;
    QMenu* ContextualMenu1_ = nullptr;
    std::array<QLineEdit*, 10> naytto_{};
    QLabel* menossa_ = nullptr;
    std::array<QLineEdit*, 2> hyvyysluku_{};
    QLabel* rajatieto_ = nullptr;
    QLineEdit* EditField1_ = nullptr;
    RajaSuodatin* rajaSuodatin_ = nullptr;
    QTimer* lukkarilooppi_ = nullptr;
    QLabel* sukupolvi_ = nullptr;
    QSlider* Slider1_ = nullptr;
    mittakangas* mitta_ = nullptr;
    QToolButton* kokokolmio_ = nullptr;
    QLabel* StaticText2_ = nullptr;
    std::array<QToolButton*, 2> BevBut_{};
    QLabel* helppi_ = nullptr;
    QLabel* aika_ = nullptr;
    QPlainTextEdit* huomiot_ = nullptr;
    QWidget* kangaspainike_ = nullptr;
    int jarjestysSarake_ = -1;
    Qt::SortOrder jarjestys_ = Qt::AscendingOrder;
};

// Lets Tools > Construction and the palette's builder button open a window.
void rekisteroiLuontiIkkuna();
