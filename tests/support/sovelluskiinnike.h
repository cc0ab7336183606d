// The whole program as a GUI test starts it: the settings in a folder of the
// test's own, an empty project, every area's windows registered, the save
// question answered and recorded, the application object, and all of it
// closed again at the end.
#pragma once

#include "app/ikkunarekisteri.h"
#include "app/sovellus.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/tallevaroitus.h"
#include "shell/tkikkuna.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class Sovelluskiinnike
{
  public:
    // Who answers the program's messages: the program's own fixture, into
    // `viestit`, or the test's other fixture, which took them first.
    enum class Viestit { kerataan, testinOmat };

    explicit Sovelluskiinnike(Viestit viestinVastaaja = Viestit::kerataan)
        : viestinVastaaja_(viestinVastaaja)
    {
    }
    ~Sovelluskiinnike() { lopeta(); }
    Sovelluskiinnike(const Sovelluskiinnike&) = delete;
    Sovelluskiinnike& operator=(const Sovelluskiinnike&) = delete;

    // The application object on an empty project, before its Open event.
    void luo()
    {
        ASSERT_TRUE(kansio.isValid());
        qputenv("XDG_CONFIG_HOME", kansio.path().toLocal8Bit());
        muokattavaApp() = AppData{};
        if (viestinVastaaja_ == Viestit::kerataan)
            dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        tallevaroitus::asetaVastausKoukku([this](TiedostoLaji laji) {
            tallennuskysymykset << (laji == TiedostoLaji::projekti ? "projekti" : "lukkari");
            return vastaus;
        });
        rekisteroiAlueidenIkkunat();
        sovellus = std::make_unique<Sovellus>();
    }
    // The program as it stands once started: Open has run, the palette is up.
    void kaynnista()
    {
        luo();
        sovellus->Event_Open();
    }
    // Ends the program and closes every window it left; the hooks it set
    // are taken away and the project emptied. Safe to call again.
    void lopeta()
    {
        sovellus.reset();
        {
            OhjelmanSulku sulku;
            QList<QPointer<QWidget>> ikkunat;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!w->parentWidget())
                    ikkunat << w;
            for (const QPointer<QWidget>& w : ikkunat)
                delete w.data();
        }
        tallevaroitus::asetaVastausKoukku(nullptr);
        if (viestinVastaaja_ == Viestit::kerataan)
            dialogit::poistaKoukut();
        muokattavaApp() = AppData{};
    }

    QString polku(const QString& nimi) const { return QDir(kansio.path()).filePath(nimi); }

    QTemporaryDir kansio;
    std::unique_ptr<Sovellus> sovellus;
    QStringList viestit;
    // The kind of each save question asked, "projekti" or "lukkari", in order.
    QStringList tallennuskysymykset;
    TallennusVastaus vastaus = TallennusVastaus::peruuta;

  private:
    Viestit viestinVastaaja_;
};
