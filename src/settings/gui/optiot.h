// The options window: the builder's switches, the early-start hour, the day
// titles and the button palette at launch. No OK or Cancel: every box writes
// App at once; the day titles reach App when the window closes (or at quit).
#pragma once

#include "settings/optioasetus.h"
#include "settings/paivanimet.h"
#include "shell/tkikkuna.h"

#include <array>

struct AppData;

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class optiot : public tkIkkuna
{
    Q_OBJECT
  public:
    explicit optiot(QWidget* parent = nullptr);

    QGroupBox* GrBox(int indeksi) const { return grBox_.at(indeksi); }
    QCheckBox* CBoptio(int indeksi) const { return cbOptio_.at(indeksi); }
    QComboBox* PoPoptimointitunti() const { return popOptimointitunti_; }
    QFrame* Separator1() const { return separator1_; }
    QFrame* Separator2() const { return separator2_; }
    QLineEdit* viikonpaivannimi(int indeksi) const { return paivanNimi_.at(indeksi); }
    QLabel* viikonpaivanAlkunimet(int indeksi) const { return alkunimi_.at(indeksi); }
    QRadioButton* RButton(int indeksi) const { return rButton_.at(indeksi); }

    // Group boxes 0 and 1 are off while a build runs; the palette group stays.
    void paivitaKayttoRajoitus();
    // Puts the typed day titles into App when any was edited.
    void kirjaaPaivanimet();
    // The same for every open options window; the quit runs it before the
    // preferences file is written.
    static void kirjaaKaikkienPaivanimet();

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    void ikkunaSuljetaan() override;

  protected:
    void changeEvent(QEvent* tapahtuma) override;

  private:
    void CreateControls();
    void PoPoptimointitunti_Open();
    void asetaRuudunTeksti(int indeksi, const QString& teksti);
    void Event_Open();
    void asetaTekstit();
    void lataaRuudut(const AppData& app);
    void lataaPaivanimet(const AppData& app);
    void lataaPaletti(const AppData& app);
    void sijoitaKeskelle();

    void CBoptio_Action(int indeksi);
    void PoPoptimointitunti_Change();
    void viikonpaivannimi_TextChange();
    void RButton_Action();
    void palettisaanto();
    // A switch the user changed; loading the form changes nothing.
    void muuta(Optio optio, bool paalla);

    bool viikonpaiviaOnMuutettu = false;
    bool avattuKokonaan = false;

    std::array<QGroupBox*, 3> grBox_{};
    std::array<QCheckBox*, 8> cbOptio_{};
    QComboBox* popOptimointitunti_ = nullptr;
    QFrame* separator1_ = nullptr;
    QFrame* separator2_ = nullptr;
    std::array<QLineEdit*, viikonpaivia> paivanNimi_{};
    std::array<QLabel*, viikonpaivia> alkunimi_{};
    std::array<QRadioButton*, 2> rButton_{};
    QButtonGroup* rButtonRyhma_ = nullptr;
};

// Lets Edit > Preferences... open a new options window each time.
void rekisteroiOptioikkuna();
