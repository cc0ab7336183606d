// The printing tests' fixture: a small school on a canvas, a hook that
// prints to a PDF file in a folder of the test's own, and the messages shown.
#pragma once

#include "../naytto_fixture.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/ryhmaprinttiwindow.h"
#include "display/gui/tulostus.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace naytto_testi
{

class Tulostus : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(hakemisto.isValid());
        pdf = hakemisto.filePath("lukkarit.pdf");
        tulostus::asetaTulostinKoukku([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return vastaus;
        });
        tallessa = muokattavaApp();
        muokattavaApp() = koulu();
        muokattavaApp().lukkari_toinenrivi = muokattavaApp().lukkari_kolmasrivi = true;
        muokattavaApp().nayttokirjasin = {"Helvetica", "Helvetica"};
        muokattavaApp().nayttokirjasinkoko = {12, 10};
        lisaaOsuma(muokattavaApp(), 1, 1, 1, {1, 2}, 1);
        lisaaOsuma(muokattavaApp(), 10, 2, 2, {3}, 2);
        kangas.avaa(muokattavaApp());
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
    }
    void TearDown() override
    {
        dialogit::poistaKoukut();
        tulostus::asetaTulostinKoukku({});
        muokattavaApp() = tallessa;
    }

    // The text of each page of the PDF.
    QStringList sivut()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            return {};
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        QStringList s = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
        if (!s.isEmpty() && s.last().trimmed().isEmpty())
            s.removeLast();
        return s;
    }

    // Presses Print in a print-all dialog with the kinds ticked.
    int tulostaKaikki(std::array<bool, 4> lajit)
    {
        ryhmaprinttiwindow d([this] { return &kangas; });
        for (int i = 0; i < 4; ++i)
            d.ChBoxValinta(i)->setChecked(lajit[static_cast<size_t>(i)]);
        d.Painike(0)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        return d.tulostetutSivut();
    }

    // The bytes of the PDF file, and every file of its folder.
    QByteArray pdfTavut() const
    {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList kansionTiedostot() const
    {
        return QDir(hakemisto.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir hakemisto;
    QStringList viestit;
    QString pdf;
    bool vastaus = true;
    AppData tallessa;
    lukkarikangas kangas;
};

// Opens the pipe for reading after raja and empties it until it is
// told to stop, so that a print that waits on the pipe goes on and its test
// fails instead of hanging.
class Vahti
{
  public:
    explicit Vahti(const QString& putki, std::chrono::seconds raja = std::chrono::seconds(20))
        : putki_(QFile::encodeName(putki).toStdString()), raja_(raja), saie_([this] { vartioi(); })
    {
    }
    ~Vahti()
    {
        {
            std::lock_guard lukko(m_);
            loppu_ = true;
        }
        cv_.notify_all();
        saie_.join();
    }
    bool laukesi() const { return laukesi_; }

  private:
    void vartioi()
    {
        std::unique_lock lukko(m_);
        if (cv_.wait_for(lukko, raja_, [this] { return loppu_; }))
            return;
        laukesi_ = true;
        const int fd = ::open(putki_.c_str(), O_RDONLY | O_NONBLOCK);
        while (!cv_.wait_for(lukko, std::chrono::milliseconds(10), [this] { return loppu_; })) {
            char roska[65536];
            while (fd >= 0 && ::read(fd, roska, sizeof roska) > 0) {
            }
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::string putki_;
    std::chrono::seconds raja_;
    std::mutex m_;
    std::condition_variable cv_;
    bool loppu_ = false;
    std::atomic<bool> laukesi_ = false;
    std::thread saie_;
};

} // namespace naytto_testi
