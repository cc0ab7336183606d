// The File commands' dialogs in Qt: open and save dialogs, the save-changes
// dialog, the project-id question and the messages, all through dialogit.h
// and tallevaroitus so that tests can answer them.
#pragma once

#include "model/tiedostoistunto.h"

#include <QString>
#include <QStringList>

class QtTiedostoYmparisto : public TiedostoYmparisto
{
  public:
    std::optional<std::string> valitseAvattava(TiedostoLaji laji,
                                               const std::string& alkukansio) override;
    std::optional<std::string> valitseTallennettava(TiedostoLaji laji,
                                                    const std::string& alkukansio,
                                                    const std::string& ehdotus) override;
    TallennusVastaus kysyTallennetaanko(TiedostoLaji laji) override;
    bool kysyAvataankoSilti() override;
    void naytaViesti(TiedostoViesti viesti, const std::string& tiedosto,
                     const std::string& syy) override;

    // A message of its own, shown or gathered like those above.
    void naytaTeksti(const QString& viesti);
    // Many documents opened in a row: until lopetaKerays their messages are
    // gathered into `viestit` for one window, and a Don't Save holds for the
    // rest of the row instead of being asked again.
    void aloitaKerays(QStringList* viestit);
    void lopetaKerays();

  private:
    QStringList* keratyt_ = nullptr;
    bool alaTallenna_[2] = {false, false};
};

// Name filters of the two document types.
QString projektiSuodatin();
QString lukkariSuodatin();
// The path with `paate` added when it has no extension of its own.
QString paatteellinen(const QString& polku, const QString& paate);
