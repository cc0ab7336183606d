// The conflict window: the conflicts of the current timetable in a
// five-column list, the four kind boxes, the row count and the note on
// placements without a time. Several can be open at once; each keeps its own
// list, boxes and sort. Each follows the project document: a change asked
// for now (an undo, a build's end) refreshes the list at once, any other
// leaves it to the one-second timer.
#pragma once

#include "conflicts/konfliktipaivitys.h"
#include "shell/tkikkuna.h"
#include <QPointer>

#include <array>
#include <map>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeView;
class KonfliktiMalli;

class konfliktiikkuna : public tkIkkuna
{
    Q_OBJECT
  public:
    explicit konfliktiikkuna(QWidget* parent = nullptr);
    ~konfliktiikkuna() override;

    // Brings the list up to date: at once for up to 201 placements, else in
    // the background. Does nothing while a build runs.
    void paivitakonfliktit();
    void paivitakonfliktitsuoraan();

    // The list is out of date; the one-second timer rebuilds it.
    bool onPaivitysTarve() const;
    void asetaPaivitysTarve();
    bool paivitysthreadiOnKaynnissa() const;

    // Every open conflict window, in the order opened.
    static QList<konfliktiikkuna*> avoimet();
    // The front conflict window, or a new one when none is open.
    static konfliktiikkuna* instanssi();

    QCheckBox* CBsaato(int indeksi) const { return CBsaato_[static_cast<size_t>(indeksi)]; }
    QTreeView* ListBox1() const { return ListBox1_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QLineEdit* EditField1() const { return EditField1_; }
    QPushButton* BevelButton1() const { return BevelButton1_; }
    bool saadotNakyvat() const { return saadotnakyy_; }

    // File > Close closes the window.
    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    bool suljetaanProjektinVaihtuessa() const override { return true; }

  public slots:
    void BevelButton1_Action();

  protected:
    void ikkunaSuljetaan() override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    void rakennaLomake();
    void sijoita();
    void CBsaato_Action(int indeksi);
    void Timer1_Action();
    void ListBox1_HeaderPressed(int sarake);
    void naytaTulos(const KonfliktiTulos& tulos);
    void sovitaSarakkeet(bool mittaa);
    void tulosSaapui(quint64 tyo, const std::shared_ptr<const KonfliktiTulos>& tulos);
    KonfliktiKruksit kruksit() const;
    void kytkeTapahtumiin();

    QTreeView* ListBox1_ = nullptr;
    KonfliktiMalli* malli_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QLineEdit* EditField1_ = nullptr;
    std::array<QCheckBox*, 4> CBsaato_{};
    QPushButton* BevelButton1_ = nullptr;
    QTimer* Timer1_ = nullptr;

    bool kayttajaSortannut_ = false;
    std::array<int, 2> sorttaustieto_{0, 0}; // column, Qt::SortOrder
    std::array<int, 5> sarakkeidenTarve_{};  // widths of heading and rows, last measured
    bool saadotnakyy_ = false;
    bool avattukokonaan_ = false;

    std::unique_ptr<KonfliktiPaivitys> paivitys_;
    std::map<quint64, std::function<void(KonfliktiTulos)>> odottavat_;
};

// The label of kind box 0-3, shared by the window and the settings drawer.
QString konfliktiLajinOtsikko(int laji);

// Registers Tools > Show Conflicts with the shell's window factories.
void rekisteroiKonfliktiIkkuna();
