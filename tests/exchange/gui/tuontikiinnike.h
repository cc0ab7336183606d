// The import and export window's tests: the small list school in muokattavaApp(),
// message and file dialogs answered by hooks, and helpers that act as the
// user does.
#pragma once

#include "../listafixture.h"
#include "exchange/gui/tuonti.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/projektidokumentti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Gives each test a fresh project and a temporary directory, then drives the window through its
// own widgets. The hooks link test and window: a test sets the path to answer before it clicks,
// and reads the collected messages afterwards. Project and hooks outlive a single test, so both
// are put back at the end.
class TuontiTesti : public testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = listaKoulu();
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        // Open and save requests share one counter; the flag only picks which path is returned,
        // read at the time of the call.
        dialogit::asetaTiedostoKoukku([this](bool tallennus, const QString&) {
            ++dialogeja;
            return tallennus ? tallennettava : avattava;
        });
        ASSERT_TRUE(kansio.isValid());
    }
    void TearDown() override
    {
        {
            OhjelmanSulku sulku;
            // A copy, so a window that leaves the register as it closes cannot disturb the loop.
            const QList<QWidget*> ikkunat = IkkunaJarjestys::instanssi().ikkunat();
            for (QWidget* w : ikkunat)
                w->close();
        }
        // Carries out pending deleteLater() calls now, while the hooks and the project still
        // exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogit::poistaKoukut();
        muokattavaApp() = AppData{};
    }

    static tuonti* avaa(int sivu = 0)
    {
        auto* w = new tuonti;
        w->asetaSivu(sivu);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // The user picks an item of a menu.
    static void valitse(QComboBox* valikko, int indeksi)
    {
        // Choosing the index already current emits no change signal.
        valikko->setCurrentIndex(indeksi);
        QApplication::processEvents();
    }
    // isHidden() tells of a field's own hiding, so a field on a page not in front still counts.
    static QStringList nakyvat(const tuonti* w)
    {
        QStringList t;
        for (int i = 0; i < kenttarivit; ++i)
            if (!w->kentta(i)->isHidden())
                t << w->kentta(i)->text();
        return t;
    }
    static QStringList kohteet(const QComboBox* c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    }
    QString polku(const char* nimi) const { return kansio.filePath(QString::fromLatin1(nimi)); }
    static void kirjoitaTiedosto(const QString& p, const std::string& tavut)
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the window reads them; binary mode keeps \r and NUL as given.
        std::ofstream(p.toStdString(), std::ios::binary) << tavut;
    }
    static std::string lueTiedosto(const QString& p)
    {
        std::ifstream f(p.toStdString(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    QTemporaryDir kansio;
    QStringList viestit;
    QString avattava, tallennettava; // what the file dialogs answer
    int dialogeja = 0;
};
