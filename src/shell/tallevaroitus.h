// The save-changes dialog: "Do you want to save changes to Project File
// before closing?" with Save, Cancel and Don't Save. It saves nothing itself;
// the unsaved-changes check reads mitapainettu and acts on it.
#pragma once

#include "model/tiedostoistunto.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class tallevaroitus : public QDialog
{
    Q_OBJECT
  public:
    explicit tallevaroitus(TiedostoLaji laji, QWidget* parent = nullptr);

    // 0 until answered; then 1 Save (also Return), 2 Cancel (also Escape
    // or closing the window), 3 Don't Save.
    int mitapainettu = 0;

    QString kysymys() const;
    QPushButton* painike(int indeksi) const { return painikkeet_[indeksi]; }

    // Shows the dialog modally and gives the answer; closing it without a
    // button counts as Cancel. A test hook answers instead of the user.
    static TallennusVastaus kysy(TiedostoLaji laji);
    static void asetaVastausKoukku(std::function<TallennusVastaus(TiedostoLaji)> koukku);

    void reject() override;

  protected:
    void paintEvent(QPaintEvent* tapahtuma) override;

  private:
    void nimea();
    void Painike_Action(int indeksi);
    TiedostoLaji laji_;
    QLabel* StaticText1_ = nullptr;
    QLabel* StaticText2_ = nullptr;
    QPushButton* painikkeet_[3] = {};
};
