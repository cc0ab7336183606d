// The "Edit Font List" dialog: the font-family values offered for the web
// pages, the families of the selected one, and the installed fonts with the
// five generic families to copy from. OK stores the whole list through the
// project document (the open settings sheets refill their font popup from
// its signal); Cancel and closing drop every edit. Not modal, and it does
// not follow the sheet that opened it.
#pragma once

#include "html/htmlasetukset_fontit.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class muokkaaHTMLfontteja : public QWidget
{
    Q_OBJECT
  public:
    explicit muokkaaHTMLfontteja(QWidget* parent = nullptr);
    ~muokkaaHTMLfontteja() override;

    // A new dialog, shown.
    static muokkaaHTMLfontteja* avaa();

    QListWidget* Listaus(int i) const { return Listaus_.at(size_t(i)); }
    QLabel* Otsikko(int i) const { return Otsikko_.at(size_t(i)); }
    QToolButton* siirtoPainike(int i) const { return siirtoPainike_.at(size_t(i)); }
    QPushButton* Painike(int i) const { return Painike_.at(size_t(i)); }
    QToolButton* poisto() const { return poisto_; }

    void Listaus_Change(int i);
    void siirtoPainike_Action(int i); // 0 "<<" copy in, 1 ">>" take out
    void Painike_Action(int i);       // 0 OK, 1 Cancel
    void poisto_Action();

  protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;

  private:
    void CreateControls();
    void Listaus_Open();
    // Shows the model's entries, chosen families and selection again.
    void listaa();
    void rivitSiirtyivat(int lista, int alku, int kohde);

    FonttilistanMuokkaus malli_;
    std::array<QListWidget*, 3> Listaus_{};
    std::array<QLabel*, 3> Otsikko_{};
    std::array<QToolButton*, 2> siirtoPainike_{};
    std::array<QPushButton*, 2> Painike_{};
    QToolButton* poisto_ = nullptr;
    bool listataan_ = false; // the lists are refilled: their signals mean nothing
};
