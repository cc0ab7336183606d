#include "shell/dialogit.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace dialogit
{
namespace
{
std::function<void(const QString&)> viestiKoukku;
std::function<bool(const QString&)> kysymysKoukku;
TiedostoKoukku tiedostoKoukku;

QWidget* emo()
{
    return QApplication::activeWindow();
}
} // namespace

void naytaViesti(const QString& teksti)
{
    if (viestiKoukku) {
        viestiKoukku(teksti);
        return;
    }
    QMessageBox laatikko(QMessageBox::NoIcon, QString(), teksti, QMessageBox::Ok, emo());
    laatikko.exec();
}

void asetaViestiKoukku(std::function<void(const QString&)> koukku)
{
    viestiKoukku = std::move(koukku);
}

bool kysy(const QString& teksti)
{
    if (kysymysKoukku)
        return kysymysKoukku(teksti);
    QMessageBox laatikko(QMessageBox::Question, QString(), teksti,
                         QMessageBox::Yes | QMessageBox::No, emo());
    laatikko.setDefaultButton(QMessageBox::No);
    return laatikko.exec() == QMessageBox::Yes;
}

bool kysyVaihtoehdoin(const QString& viesti, const QString& selitys, const QString& vaihtoehto,
                      const QString& oletus)
{
    if (kysymysKoukku)
        return kysymysKoukku(viesti);
    QMessageBox laatikko(QMessageBox::Warning, QString(), viesti, QMessageBox::NoButton, emo());
    laatikko.setInformativeText(selitys);
    QPushButton* kylla = laatikko.addButton(vaihtoehto, QMessageBox::AcceptRole);
    QPushButton* ei = laatikko.addButton(oletus, QMessageBox::RejectRole);
    laatikko.setDefaultButton(ei);
    laatikko.setEscapeButton(ei);
    laatikko.exec();
    return laatikko.clickedButton() == kylla;
}

void asetaKysymysKoukku(std::function<bool(const QString&)> koukku)
{
    kysymysKoukku = std::move(koukku);
}

QString valitseAvattava(const QString& otsikko, const QString& kansio, const QString& suodatin)
{
    if (tiedostoKoukku)
        return tiedostoKoukku(false, suodatin);
    return QFileDialog::getOpenFileName(emo(), otsikko, kansio, suodatin);
}

QString valitseTallennettava(const QString& otsikko, const QString& ehdotus,
                             const QString& suodatin)
{
    if (tiedostoKoukku)
        return tiedostoKoukku(true, suodatin);
    return QFileDialog::getSaveFileName(emo(), otsikko, ehdotus, suodatin);
}

void asetaTiedostoKoukku(TiedostoKoukku koukku)
{
    tiedostoKoukku = std::move(koukku);
}

void poistaKoukut()
{
    viestiKoukku = nullptr;
    kysymysKoukku = nullptr;
    tiedostoKoukku = nullptr;
}

} // namespace dialogit
