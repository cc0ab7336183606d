// The timetable display window: the week of one teacher, class, classroom
// or course on its canvas, chosen in two pop-up menus, with the cell-line
// switches, the font panel, scrolling by whole rows and printing.
#pragma once

#include "display/muutospino.h"
#include "display/tilavalikko.h"
#include "shell/tkikkuna.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QScrollBar;
class QToolButton;
class lukkarikangas;
class mallikangasluokka;

// Registers the window's factory for Tools > Timetable and the palette.
void rekisteroiNayttoikkuna();

struct Muutos;

class lukkarinaytto : public tkIkkuna
{
    Q_OBJECT
  public:
    explicit lukkarinaytto(QWidget* parent = nullptr);

    // The front-most open display window, or a new one shown when none is.
    static lukkarinaytto* annaLukkarinaytto();
    // Every open display window, front-most first.
    static QList<lukkarinaytto*> avoimet();

    lukkarikangas* Canvas1() const { return kangas_; }
    QComboBox* PopupHaku0() const { return popupLaji_; }
    QComboBox* PopupHaku1() const { return popupResurssi_; }
    QGroupBox* GroupBox1() const { return naytaRyhma_; }
    QCheckBox* naytarivi(int i) const { return naytarivit_.at(static_cast<size_t>(i)); }
    QGroupBox* fonttimaarittely(int i) const { return fonttiryhmat_.at(static_cast<size_t>(i)); }
    QComboBox* fonttimenu(int i) const { return fonttimenut_.at(static_cast<size_t>(i)); }
    QComboBox* kokomenu(int i) const { return kokomenut_.at(static_cast<size_t>(i)); }
    QCheckBox* CheckBoxBold(int i) const { return lihavat_.at(static_cast<size_t>(i)); }
    QLabel* avaafonttiteksti() const { return fonttiteksti_; }
    QToolButton* avaafonttikolmio() const { return fonttikolmio_; }
    QScrollBar* ScrollBar1() const { return rullaus_; }
    QPlainTextEdit* syyteksti() const { return syyteksti_; }
    mallikangasluokka* mallikangas() const { return mallikangas_; }
    QMenu* ContextualMenu1() const { return kontekstivalikko_; }

    // Rows of each kind as the project has them now: id and name.
    using RiviTaulu = std::vector<std::pair<int32_t, QString>>;
    RiviTaulu v_opet, v_ryhmat, v_tilat, v_aineet;
    // The rows of the kind pop-up's row (0 teachers .. 3 courses).
    const RiviTaulu* lajinTaulu(int rivi) const;
    // Kind (0, 1, 3 or 4) and id of the timetable shown; false with none.
    bool naytettava(int32_t& laji, int32_t& id) const;

    int32_t LastScrollValue = 0;

    // Draws the shown timetable again from the current project.
    void paivita();
    // Locks the editing controls while a timetable is being built.
    void paivitaKayttoRajoitus();
    void tarkistaRullausjana();
    void saadaIkkunanKoko();

    // Moves placement indeksi to period kohde when nothing clashes (marking
    // it moved by hand and its scores pending); a refusal shows its
    // reason when naytaSyy. Refreshes no window and records no undo step.
    bool voikoSiirtaa(int32_t indeksi, int32_t kohde, bool naytaSyy);
    // Snaps a canvas coordinate to the grid line where its cell starts.
    int32_t mallikankaanpaikka(bool isX, int32_t c) const;
    // Has the box show the lesson picked at its pressed point.
    void naytaMalliTunti(int x, int y);
    // A row of the classroom menu was chosen.
    void ContextualMenu1_Action(QAction* valinta);
    // Edit > Undo: takes back the newest move or classroom change; where
    // another lesson has taken its place since, says why as a drop does and
    // keeps it.
    bool _EditUndo_Action();
    const Muutospino& poistettu() const { return poistettu_; }
    const Tilavalikko& tilavalikko() const { return valikko_; }
    int32_t siirrettavaOsuma = -1;
    int32_t vanhaaika = 0;

    // Shows why a move was refused, or what a move went past, in the reason
    // box until the next press on the grid or change of the placements.
    void naytaSyy(const QString& syy);
    void piilotaSyy();

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    bool suljetaanProjektinVaihtuessa() const override { return true; }
    void ikkunaSuljetaan() override;

  protected:
    void changeEvent(QEvent* tapahtuma) override;
    void resizeEvent(QResizeEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

    // Mouse on the grid (canvas coordinates, without the scroll offset):
    // where picking up, dragging and dropping lessons and the classroom
    // menu come in.
    virtual void Canvas1_MouseDown(int x, int y, bool kontekstuaalinen);
    virtual void Canvas1_MouseDrag(int x, int y);
    virtual void Canvas1_MouseUp(int x, int y, bool kontekstuaalinen);
    // Either pop-up menu changed what is shown.
    virtual void valintaMuuttui();

  private:
    void rakennaLomake();
    void rakennaMuokkaus();
    // The placements were replaced: positions held here name nothing now.
    void unohdaOsumat();
    void avaaTilavalikko(int x, int y);
    // The placement shown in the cell under a canvas point, -1 for none;
    // aika gets the cell's period, 0 off the cells.
    int32_t osumaPisteessa(int x, int y, int32_t& aika) const;
    void pysakoiMallikangas();
    void projektiMuuttui(const Muutos& muutos);
    void rakennaFonttiryhma(int i);
    void lueRivitaulut();
    // Fills the resource menu with the rows, choosing the row of id valittu
    // (none when 0 or absent) without announcing a choice.
    void taytaResurssivalikko(const RiviTaulu& taulu, int32_t valittu);
    void paivitaRivitaulut();
    void Event_Open();
    void Event_Activate();
    void sijoitaSaatimet();
    void Canvas1_Paint(QPainter& g);
    void PopupHaku0_Change();
    void PopupHaku1_Change();
    void naytarivi_Action(int i);
    void fonttimenu_Change(int i);
    void kokomenu_Change(int i);
    void CheckBoxBold_Action(int i);
    void avaafonttikolmio_Action(bool auki);
    void ScrollBar1_ValueChanged(int arvo);
    void sovitaLeveys();
    void asetaOtsikko();
    void _FilePrint_Action();
    void _FilePrintAll_Action();
    int32_t alueenKorkeus() const;

    lukkarikangas* kangas_ = nullptr;
    QComboBox* popupLaji_ = nullptr;
    QComboBox* popupResurssi_ = nullptr;
    QGroupBox* naytaRyhma_ = nullptr;
    std::array<QCheckBox*, 2> naytarivit_{};
    std::array<QGroupBox*, 2> fonttiryhmat_{};
    std::array<QComboBox*, 2> fonttimenut_{};
    std::array<QComboBox*, 2> kokomenut_{};
    std::array<QCheckBox*, 2> lihavat_{};
    QLabel* fonttiteksti_ = nullptr;
    QToolButton* fonttikolmio_ = nullptr;
    QScrollBar* rullaus_ = nullptr;
    QPlainTextEdit* syyteksti_ = nullptr;
    mallikangasluokka* mallikangas_ = nullptr;
    QMenu* kontekstivalikko_ = nullptr;

    Muutospino poistettu_;
    Tilavalikko valikko_;
    bool kontekstuaaliolikaytossa = false;
    bool raahataan_ = false; // a lesson was picked up by a left press
    bool avattukokonaan = false;
    bool aktivoituEkakerran = false;
    bool suurennettu = false;
    bool kayttajaValitsee = false;
};
