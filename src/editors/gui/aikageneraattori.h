// The lesson time generator: the planner ticks the days, types the start and
// the end of the school day and the lengths of a period, a break, lunch and
// coffee with their earliest starts, and the one button puts one period per
// lesson of every ticked day in place of the project's periods, then closes
// this window. The window keeps no project data: what the user chose lives
// in its controls. Several can be open at once.
//
// The periods change only through the project document, and only when the
// values give at least one period; otherwise the user is told why and the
// window stays open with what was typed. The window follows the document
// for the editing lock and the weekday names.
#pragma once

#include "editors/aikageneraattori.h"
#include "editors/gui/aikageneraattorijasenet.h"
#include "editors/gui/editoriikkuna.h"
#include "shell/virheraportit.h"

#include <array>

class QKeyEvent;
struct Muutos;

class aikageneraattori : public editoriIkkuna
{
    Q_OBJECT
  public:
    explicit aikageneraattori(QWidget* parent = nullptr);
    ~aikageneraattori() override;

    // Every open time generator, in the order opened.
    static QList<aikageneraattori*> avoimet();

    // --- controls (members of an array by index) ------------------------------
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    aika::CBajoitus* CBajoitus(int i) const { return CBajoitus_.at(size_t(i)); }
    aika::PaivanAlku* PaivanAlku(int i) const { return PaivanAlku_.at(size_t(i)); }
    aika::PaivanLoppu* PaivanLoppu(int i) const { return PaivanLoppu_.at(size_t(i)); }
    aika::GBox* GBox(int i) const { return GBox_.at(size_t(i)); }
    aika::CBoxPaiva* CBoxPaiva(int i) const { return CBoxPaiva_.at(size_t(i)); }
    aika::radiob* radiob(int i) const { return radiob_.at(size_t(i)); }
    aika::StaticTeksti* StaticTeksti(int i) const { return StaticTeksti_.at(size_t(i)); }
    aika::kestoAika* kestoAika(int i) const { return kestoAika_.at(size_t(i)); }
    aika::Painike* Painike(int i) const { return Painike_.at(size_t(i)); }

    // --- the periods (aikageneraattori.cpp) --------------------------------------
    // What the controls hold, as the generation reads it.
    AikaAsetukset asetukset() const;
    // Replaces the project's periods; false when nothing was replaced (the
    // user has been told why).
    bool luoAjat();
    void paivitaKayttoRajoitus() override;

    // --- event handlers; a shared one gets the control that raised it ------------
    void CBajoitus_Action(QObject* lahettaja);
    void CBoxPaiva_Action(QObject* lahettaja);
    void Painike_Action(QObject* lahettaja);
    // aikageneraattori_kentat.cpp: true swallows the key.
    bool PaivanAlku_KeyDown(QObject* lahettaja, const QKeyEvent& nappain);
    bool PaivanLoppu_KeyDown(QObject* lahettaja, const QKeyEvent& nappain);
    bool kestoAika_KeyDown(QObject* lahettaja, const QKeyEvent& nappain);
    void PaivanAlku_LostFocus(QObject* lahettaja);
    void PaivanLoppu_LostFocus(QObject* lahettaja);
    void kestoAika_LostFocus(QObject* lahettaja);
    void PaivanAlku_TextChange(QObject* lahettaja);
    void PaivanLoppu_TextChange(QObject* lahettaja);

    bool kasitteleKomento(const QString& kohdeNimi) override;
    void paivitaKomennot(KomentoTila& tila) override;
    void ikkunaSuljetaan() override;

  protected:
    // aikageneraattori_kentat.cpp
    void kenttaPoistui(QObject* kohde) override;
    bool kentanNappain(QObject* kohde, const QKeyEvent& nappain) override;

  private:
    // aikageneraattori_lomake.cpp
    void CreateControls();
    void kytkeTapahtumat();

    // aikageneraattori.cpp
    void avaa();
    void nimeaPaivat();
    void projektiMuuttui(const Muutos& m);

    // The index of the member that raised an event; a sender that is no
    // member of that array is a missing object.
    template <class Jasen> static int indeksi(const QObject* lahettaja)
    {
        const auto* jasen = dynamic_cast<const Jasen*>(lahettaja);
        if (!jasen)
            throw NilObjectException();
        return jasen->Index();
    }

    // aikageneraattori_kentat.cpp
    bool nappain(const QLineEdit* kentta, bool kellonaika, const QKeyEvent& nappain) const;
    // While the days share their times, a start or end typed for the first
    // ticked day goes to the stored field of every later ticked day.
    void kopioiSamatAjat(bool alku, int indeksi);
    // The first ticked day, 0 when none is.
    int ensimmainenPaiva() const;

    QGroupBox* GroupBox1_ = nullptr;
    std::array<aika::CBajoitus*, 3> CBajoitus_{};
    std::array<aika::PaivanAlku*, viikonpaivia> PaivanAlku_{};
    std::array<aika::PaivanLoppu*, viikonpaivia> PaivanLoppu_{};
    std::array<aika::GBox*, 5> GBox_{};
    std::array<aika::CBoxPaiva*, viikonpaivia> CBoxPaiva_{};
    std::array<aika::radiob*, 4> radiob_{};
    std::array<aika::StaticTeksti*, 6> StaticTeksti_{};
    std::array<aika::kestoAika*, 6> kestoAika_{};
    std::array<aika::Painike*, 1> Painike_{};
};

// Registers Tools > Time Generator and the palette's button for it.
void rekisteroiAikageneraattori();
