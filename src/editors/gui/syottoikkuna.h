// The resource editor: the teachers, classes, periods and classrooms of the
// project, one kind per page, with the fields of the chosen resource, its
// unavailable periods in a grid of days by periods and the courses that use
// it. Several can be open at once.
//
// Every change goes through the project document, and every record is
// reached by kind and id: the fields and the grid remember the record they
// were filled from and write only to that record, and only while it exists.
// Each editor follows the document: after an add or a delete it lists its
// page again, it rebuilds its grid when the periods change, refreshes the
// record it shows when another window changed it, and locks its pages and
// icon buttons while a build runs.
#pragma once

#include "editors/gui/editoriikkuna.h"
#include "editors/gui/syottojasenet.h"
#include "model/records.h"
#include "model/undoluokka.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class QComboBox;
class QStackedWidget;
class QTableWidget;
struct Muutos;
struct ResurssiLomake;

class syottoIkkuna : public editoriIkkuna
{
    Q_OBJECT
  public:
    explicit syottoIkkuna(QWidget* parent = nullptr);
    ~syottoIkkuna() override;

    // Every open resource editor, in the order opened.
    static QList<syottoIkkuna*> avoimet();
    // The front resource editor, or a new one when none is open.
    static syottoIkkuna* instanssi();

    // --- controls (members of an array by page kind or button number) -------
    QStackedWidget* PagePanel1() const { return PagePanel1_; }
    syotto::kirjatut* kirjatut(int k) const { return sivut_.at(size_t(k)).kirjatut; }
    syotto::nimiketta* nimiketta(int k) const { return sivut_.at(size_t(k)).nimiketta; }
    syotto::idnumero* idnumero(int k) const { return sivut_.at(size_t(k)).idnumero; }
    syotto::PBPaivita* PBPaivita(int k) const { return sivut_.at(size_t(k)).PBPaivita; }
    syotto::apunimi* apunimi(int k) const { return sivut_.at(size_t(k)).apunimi; }
    syotto::kuvauskentta* kuvauskentta(int k) const { return sivut_.at(size_t(k)).kuvauskentta; }
    syotto::maarakentta* maarakentta(int k) const { return sivut_.at(size_t(k)).maarakentta; }
    syotto::Otsinimi* Otsinimi(int k) const { return sivut_.at(size_t(k)).Otsinimi; }
    syotto::Otsiapunimi* Otsiapunimi(int k) const { return sivut_.at(size_t(k)).Otsiapunimi; }
    syotto::Otsimaara* Otsimaara(int k) const { return sivut_.at(size_t(k)).Otsimaara; }
    syotto::Otsikuvaus* Otsikuvaus(int k) const { return sivut_.at(size_t(k)).Otsikuvaus; }
    syotto::listaotsi* listaotsi(int k) const { return sivut_.at(size_t(k)).listaotsi; }
    syotto::jakaja1* jakaja1(int k) const { return sivut_.at(size_t(k)).jakaja1; }
    syotto::PBlisaa* PBlisaa(int i) const { return i == 0 ? PBlisaa_ : nullptr; }
    QComboBox* PopupMenu1() const { return PopupMenu1_; }
    QTableWidget* aikaTaulukko() const { return aikaTaulukko_; }
    QTreeWidget* ainevalikoima() const { return ainevalikoima_; }
    QLabel* tunnityhteensa() const { return tunnityhteensa_; }
    QPushButton* PBclear() const { return PBclear_; }
    QPushButton* Bpoisto() const { return Bpoisto_; }
    QLabel* TauluOtsi() const { return TauluOtsi_; }
    QToolButton* kaantopyora() const { return kaantopyora_; }
    syotto::BevBut* BevBut(int i) const { return BevBut_.at(size_t(i)); }
    QLabel* helppi() const { return helppi_; }
    windowSplitter* jakaja2() const { return jakaja2_; }
    windowSplitter* jakaja3() const { return jakaja3_; }

    // The page shown, which is the resource kind (0 to 3).
    int32_t sivu() const;
    bool listaAktiivinen(int k) const { return listaAktiivinen_.at(size_t(k)); }
    const std::vector<undoluokka>& poistettu() const { return poistettu_; }

    // --- list and fields (syottoikkuna_lista.cpp) ------------------------------
    void listaaResurssi(int32_t laji);
    void taytaKentat(int32_t laji);
    void tyhjennaKentat(int32_t laji);
    // Writes the fields of a page into the record they were filled from (the
    // document's signal tells the course editors); true when that record
    // held something else.
    bool paivitaKenttaTiedot(int32_t laji);
    // The Periods page writes a period through the week's change (see
    // Projektidokumentti::paivitaJakso), asking first when lessons lose their
    // time; Cancel shows the period as it is.
    bool paivitaJakso();
    void virkista();
    void paivitaNakyvaPaneli();

    // --- grid and course list (syottoikkuna_ruudukko.cpp) ------------------------
    void alustaAikaTaulukko();
    void listaaAjat();
    void tyhjennaKruksit();
    void taytaKruksit();
    // Writes the marks into the record they show, when a mark was toggled.
    void paivitaVaratutTunnit();
    void taytaAineet();
    void tyhjennaAineet();

    // --- commands (syottoikkuna_komennot.cpp) --------------------------------------
    void lisaaObjektiin(int32_t laji);
    void poistaObjekti(int32_t laji, int rivi);
    void paivitaKayttoRajoitus() override;
    void saadaJakaja1(int k, int dx, bool tallenna);
    void saadaJakaja2(int dx, bool tallenna);
    void saadaJakaja3(int dy, bool tallenna);

    // --- event handlers; a shared one gets the control that raised it ------------
    void PopupMenu1_Change(int rivi);
    void PagePanel1_Change(int uusiSivu);
    void kirjatut_Change(QObject* lahettaja);
    void aikaTaulukko_CellClick(int rivi, int sarake);
    // A key pressed on the grid; true when the grid took it.
    bool aikaTaulukko_KeyDown(const QKeyEvent& nappain);
    void BevBut_Action(QObject* lahettaja);
    void PBlisaa_Action(QObject* lahettaja);
    void PBclear_Action();
    void Bpoisto_Action();
    void PBPaivita_Action(QObject* lahettaja);
    void kaantopyora_Action();
    // Edit > Undo stays disabled here; the handler still swaps a field's
    // text with the one kept before the last edit.
    bool _EditUndo_Action();

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    bool suljetaanProjektinVaihtuessa() const override { return true; }
    void ikkunaSuljetaan() override;
    // The fields of the page shown and the grid go to their record.
    void luovutaMuokkaus() override;

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void kenttaPoistui(QObject* kohde) override;
    void kenttaTuli(QObject* kohde) override;
    bool kentanNappain(QObject* kohde, const QKeyEvent& nappain) override;
    void painettiin() override;
    void sisaltoMuuttui() override { Event_Resized(edellinenKoko_); }

  private:
    // Moves the grid's cursor by rows and day columns (syottoikkuna_ruudukko.cpp).
    void asetaRuudukonKohdistin(int dRivi, int dSarake);

    // What the fields of a page or the grid were filled from.
    struct Lahde {
        int32_t id = 0;
        int32_t vihje = -1; // the record's position when it was listed
    };
    struct Sivu {
        syotto::kirjatut* kirjatut = nullptr;
        syotto::nimiketta* nimiketta = nullptr;
        syotto::idnumero* idnumero = nullptr;
        syotto::PBPaivita* PBPaivita = nullptr;
        syotto::apunimi* apunimi = nullptr;
        syotto::kuvauskentta* kuvauskentta = nullptr;
        syotto::maarakentta* maarakentta = nullptr;
        syotto::Otsinimi* Otsinimi = nullptr;
        syotto::Otsiapunimi* Otsiapunimi = nullptr;
        syotto::Otsimaara* Otsimaara = nullptr;
        syotto::Otsikuvaus* Otsikuvaus = nullptr;
        syotto::listaotsi* listaotsi = nullptr;
        syotto::jakaja1* jakaja1 = nullptr;
        Lahde lahde; // the record the fields show
    };

    // syottoikkuna_lomake.cpp
    void CreateControls();
    void luoSivu(int k, QWidget* sivu);
    void luoSivunOtsikot(int k, QWidget* sivu);
    void asetaSarkainJarjestys();
    void kytkeTapahtumat();

    // syottoikkuna.cpp
    void Event_Open();
    void Event_Resized(QSize vanha);
    void projektiMuuttui(const Muutos& m);
    void unohdaPoistuneet();
    void unohdaKorvatut(int ensin, int viimeinen);
    // After a new order of the week: true when the Periods page shows its
    // period again under the id it has now.
    bool seuraaJaksoa();

    // syottoikkuna_lista.cpp
    int valittuRivi(int k) const;
    void valitseRivi(int k, int rivi);
    Lahde rivinTietue(int k, int rivi) const;
    const resurssi* tietue(int32_t laji, Lahde lahde) const;
    // The fields of page k as a form, and a form shown in them.
    ResurssiLomake lueLomake(int k) const;
    void naytaLomake(int k, const ResurssiLomake& lomake);
    // The record the fields of page k make of pohja; a new one of an empty one.
    resurssi kenttienTietue(int k, const resurssi& pohja = {}) const;
    // A field of page k whose edit goes to the record when it loses the focus.
    bool onLomakkeenKentta(int k, const QObject* kohde) const;
    void nimiketta_TextChange(int k);
    void maarakentta_TextChange(int k);
    // The fields, the grid and the course list show the row chosen in the
    // list of page k, or nothing when none is.
    void naytaValittu(int k);
    void asetaPakollisuusVari(QLabel* otsikko, bool tyhja);
    void paivitaPoistoPainike();

    // syottoikkuna_komennot.cpp: 0 add, 1 delete, 2 empty the fields
    void suoritaPainike(int painike);

    // syottoikkuna_jakajat.cpp: controls moved by the splitters and the
    // window's edges keep their place here, so that a size that went below
    // zero on the way comes back exactly.
    struct Mitat {
        int x = 0, y = 0, l = 0, k = 0;
    };
    void muuta(QWidget* w, int dx, int dy, int dl, int dk);
    const Mitat& mitat(QWidget* w);
    std::map<const QWidget*, Mitat> mitat_;

    // syottoikkuna_ruudukko.cpp
    void lisaaAikaRivit();
    Lahde merkkienLahde_;
    int32_t merkkienLaji_ = -1;
    bool merkitMuuttuneet_ = false;
    int32_t ruudukonPaivat_ = 0;

    QStackedWidget* PagePanel1_ = nullptr;
    std::array<Sivu, 5> sivut_{};
    syotto::PBlisaa* PBlisaa_ = nullptr;
    QComboBox* PopupMenu1_ = nullptr;
    QTableWidget* aikaTaulukko_ = nullptr;
    QTreeWidget* ainevalikoima_ = nullptr;
    QLabel* tunnityhteensa_ = nullptr;
    QPushButton* PBclear_ = nullptr;
    QPushButton* Bpoisto_ = nullptr;
    QLabel* TauluOtsi_ = nullptr;
    QToolButton* kaantopyora_ = nullptr;
    std::array<syotto::BevBut*, 3> BevBut_{};
    QLabel* helppi_ = nullptr;
    windowSplitter* jakaja2_ = nullptr;
    windowSplitter* jakaja3_ = nullptr;

    std::array<bool, 5> listaAktiivinen_{};
    std::vector<undoluokka> poistettu_;
    bool listataan_ = false;        // a list is being refilled: its signals mean nothing
    bool luovutetaan_ = false;      // the fields are being written: they are not written again
    bool jaksotSiirtyivat_ = false; // the Periods list was put in a new order just now
    std::vector<resurssi> viikko_;  // the periods as the last change of the week left them
    QSize edellinenKoko_;           // the content size the anchored controls follow
};

// Registers Tools > Resources and the palette's resource button.
void rekisteroiResurssiIkkuna();
