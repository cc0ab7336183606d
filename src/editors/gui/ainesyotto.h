// The course editor: the project's courses in a list, and the fields of one
// course beside it: names, classes, teacher, classroom, periods a week,
// lesson blocks and curriculum reference, the classes, teacher and
// classroom chosen from pickers, and the students of the chosen classes
// against the classroom's seats. Several can be open at once.
//
// Every change goes through the project document, and a course is reached
// by its id: the fields remember the course they were filled from and write
// only to it, and only while it exists. Each editor follows the document:
// it lists the courses again after an add or a delete made anywhere, shows
// again the course another window changed, refills its pickers when the
// resources change, and locks its fields, list, add and delete while a
// build runs.
#pragma once

#include "editors/gui/ainesyottojasenet.h"
#include "editors/gui/editoriikkuna.h"
#include "model/records.h"
#include "model/undoluokka.h"
#include "shell/windowsplitter.h"

#include <array>
#include <cstdint>
#include <vector>

class QPlainTextEdit;
struct KurssiLomake;
struct Muutos;

class ainesyotto : public editoriIkkuna
{
    Q_OBJECT
  public:
    explicit ainesyotto(QWidget* parent = nullptr);
    ~ainesyotto() override;

    // Every open course editor, in the order opened.
    static QList<ainesyotto*> avoimet();

    // --- controls (members of an array by course field index or number) ------
    aine::GBox* GBox(int i) const { return i == 0 ? GBox_ : nullptr; }
    aine::StaticTeksti* StaticTeksti(int i) const { return StaticTeksti_.at(size_t(i)); }
    aine::askentta* askentta(int i) const { return askentta_.at(size_t(i)); }
    aine::PopVali* PopVali(int i) const { return PopVali_.at(size_t(i)); }
    aine::idnumerot* idnumerot(int i) const { return idnumerot_.at(size_t(i)); }
    QPlainTextEdit* askenttaA() const { return askenttaA_; }
    aine::pituustieto* pituustieto(int i) const { return pituustieto_.at(size_t(i)); }
    QLabel* maaratieto() const { return maaratieto_; }
    // Says, in red, when the periods do not divide into the lesson blocks.
    QLabel* jakotieto() const { return jakotieto_; }
    aine::kirjatut* kirjatut(int i) const { return i == 0 ? kirjatut_ : nullptr; }
    aine::Painike* Painike(int i) const { return Painike_.at(size_t(i)); }
    aine::BevBut* BevBut(int i) const { return BevBut_.at(size_t(i)); }
    QLabel* helppi() const { return helppi_; }
    windowSplitter* jakaja() const { return jakaja_; }

    const std::vector<int32_t>& pop2idVarasto() const { return pop2idVarasto_; }
    const std::vector<int32_t>& pop3idVarasto() const { return pop3idVarasto_; }
    const std::vector<int32_t>& pop5idVarasto() const { return pop5idVarasto_; }
    bool kenttaTiedotMuuttuneet() const { return kenttaTiedotMuuttuneet_; }
    const std::vector<undoluokka>& poistettu() const { return poistettu_; }
    // The id of the course the fields show; 0 while they show none.
    int32_t naytettyAine() const { return lahde_.id; }

    // --- list and fields (ainesyotto_kentat.cpp) -------------------------------
    // Lists App().aineet; the row of course `valittava` is selected again
    // (without filling the fields), none when 0. Returns that row or -1.
    int listaaAineet(int32_t valittava = 0);
    // Shows the course of a row; a row below 0, or one whose course is gone,
    // empties the fields for the next course.
    void taytaKentat(int rivi);
    // Writes the fields into the course they show, while it exists.
    void paivita();
    bool laskeMaaraTieto(const opetusaine& aine);
    // After resources changed: lists again and shows the course again.
    void haePaivitetytTiedotListaanJaKentille();
    // Edit > Undo: puts back the text of the last edited field and writes
    // the course it was edited for.
    bool _EditUndo_Action();

    // --- pickers and commands (ainesyotto_valinnat.cpp) ------------------------
    void taytaPopValikot(const std::vector<resurssi>& lista, int i);
    // The lesson blocks the periods a week divide into.
    void paivitaPopVali9();
    // The row of picker i that names the record of field i, -1 for none.
    int avausRivi(int i) const;
    void PopVali_Change(QObject* lahettaja, int rivi);
    void BevBut_Action(QObject* lahettaja);
    void Painike_Action(QObject* lahettaja);
    void poista();
    void paivitaKayttoRajoitus() override;

    // --- splitter and size (ainesyotto_jakaja.cpp) --------------------------------
    void saadaJakaja(int delta, bool tallenna);

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    bool suljetaanProjektinVaihtuessa() const override { return true; }
    void ikkunaSuljetaan() override;
    // Fields edited since they were filled go to the course they show.
    void luovutaMuokkaus() override;

  protected:
    void kenttaPoistui(QObject* kohde) override;
    bool kentanNappain(QObject* kohde, const QKeyEvent& nappain) override;
    void sisaltoMuuttui() override { Event_Resized(edellinenKoko_); }

  private:
    // The course the fields were filled from.
    struct Lahde {
        int32_t id = 0;
        int32_t vihje = -1; // its position when it was listed
    };

    // ainesyotto_lomake.cpp
    void CreateControls();
    void asetaSarkainJarjestys();
    void kytkeTapahtumat();

    // ainesyotto.cpp
    void Event_Open();
    void projektiMuuttui(const Muutos& m);
    void muutkinAineet(const Muutos& m);

    // ainesyotto_kentat.cpp
    int valittuRivi() const;
    void valitseRivi(int rivi);
    int rivinAine(int32_t id) const;
    KurssiLomake lomake() const;
    // Writes the texts that differ; a fill by code is not an edit.
    void naytaLomake(const KurssiLomake& l);
    void naytaJohdetut(const opetusaine& aine);
    void askentta_TextChange(int i);
    void naytaJako();
    void askentta_LostFocus(int i);
    void askenttaA_LostFocus();
    void kirjatut_Change();
    void paivitaPoistoPainike();

    // ainesyotto_valinnat.cpp
    void suoritaPainike(int painike);
    void lisaa();
    void tyhjennaKentat();

    // ainesyotto_jakaja.cpp
    void Event_Resized(QSize vanha);
    void siirra(QWidget* w, int dx, int dy, int dl, int dk);

    aine::GBox* GBox_ = nullptr;
    std::array<aine::StaticTeksti*, 11> StaticTeksti_{};
    std::array<aine::askentta*, 10> askentta_{};
    std::array<aine::PopVali*, 10> PopVali_{};
    std::array<aine::idnumerot*, 10> idnumerot_{};
    QPlainTextEdit* askenttaA_ = nullptr;
    std::array<aine::pituustieto*, 2> pituustieto_{};
    QLabel* maaratieto_ = nullptr;
    QLabel* jakotieto_ = nullptr;
    aine::kirjatut* kirjatut_ = nullptr;
    std::array<aine::Painike*, 4> Painike_{};
    std::array<aine::BevBut*, 3> BevBut_{};
    QLabel* helppi_ = nullptr;
    windowSplitter* jakaja_ = nullptr;

    std::vector<int32_t> pop2idVarasto_;
    std::vector<int32_t> pop3idVarasto_;
    std::vector<int32_t> pop5idVarasto_;
    bool kenttaTiedotMuuttuneet_ = false;
    std::vector<undoluokka> poistettu_;
    int32_t poistettuAine_ = 0; // the course the undo records were made for
    Lahde lahde_;
    bool listataan_ = false; // the list is being refilled: its signals mean nothing
    bool taytetaan_ = false; // the fields are being filled by code
    QSize edellinenKoko_;    // the content size the anchored controls follow
};

// Registers Tools > Edit Courses and the palette's course button.
void rekisteroiAineIkkuna();
