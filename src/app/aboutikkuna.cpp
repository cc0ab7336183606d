/*
 * Builds a small fixed-size window with a picture, the name, the version, the translators and a
 * web address that works as a link. The constructor lays out the labels with the helper functions
 * and installs the window as event filter on the address label. From then on eventFilter colours
 * the address under the pointer and opens it on a click. When the build gives no address, the
 * label stays empty and the filter leaves its events to the base class.
 */
#include "app/aboutikkuna.h"

#include "shell/ikkunavalikko.h"
#include "shell/komentonimet.h"
#include "shell/kuvat.h"
#include "texts/tk_kielet.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>

// Product settings given at build time; empty by default.
#ifndef TK_WEB_ADDRESS
#define TK_WEB_ADDRESS ""
#endif
#ifndef TK_TRANSLATOR_FRENCH
// A build that sets this must give a quoted string literal in UTF-8, since it is passed straight
// to QString::fromUtf8.
#define TK_TRANSLATOR_FRENCH ""
#endif
#ifndef TK_TRANSLATOR_SPANISH
#define TK_TRANSLATOR_SPANISH ""
#endif

namespace
{
QLabel* teksti(QWidget* emo, const QRect& alue, int koko, bool lihava = false)
{
    // The label belongs to emo, which deletes it, so callers keep only a plain pointer.
    auto* l = new QLabel(emo);
    l->setGeometry(alue);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = l->font();
    f.setPointSize(koko);
    f.setBold(lihava);
    l->setFont(f);
    return l;
}

void asetaVari(QLabel* l, const QColor& vari)
{
    // Changes a copy of the label's palette, so its other colours stay as they were.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vari);
    l->setPalette(p);
}
} // namespace

QString aboutikkuna::kaantajat()
{
    return QString::fromStdString(tk_kielet::translation_French()) + QLatin1Char(' ') +
           QString::fromUtf8(TK_TRANSLATOR_FRENCH) + QLatin1Char('\n') +
           QString::fromStdString(tk_kielet::translation_Spanish()) + QLatin1Char(' ') +
           QString::fromUtf8(TK_TRANSLATOR_SPANISH);
}

aboutikkuna::aboutikkuna()
    : tkIkkuna(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, false)
{
    auto* sisalto = new QWidget(this);
    setCentralWidget(sisalto);
    // The labels have fixed coordinates that count on a width of 300: the picture has 118 on both
    // sides of its 64, the texts 3 on both sides of 294. The size must also be set before the move
    // below, which uses width().
    setFixedSize(300, 226);
    auto* kuva = new QLabel(sisalto);
    kuva->setGeometry(118, 14, 64, 64);
    if (const QPixmap* p = aboutkuva())
        kuva->setPixmap(*p);
    steksti_[0] = teksti(sisalto, QRect(3, 87, 294, 20), 14);
    steksti_[0]->setText(QStringLiteral("Tuntikaari"));
    steksti_[1] = teksti(sisalto, QRect(3, 104, 294, 20), 10);
    steksti_[1]->setText(QStringLiteral(TK_VERSION));
    steksti_[2] = teksti(sisalto, QRect(3, 122, 294, 35), 10);
    steksti_[2]->setText(kaantajat());
    StaticText1_ = teksti(sisalto, QRect(3, 184, 294, 20), 10, true);
    StaticText1_->setText(QString::fromUtf8(TK_WEB_ADDRESS));
    // QLabel has no signal for a plain click, so the window watches the label's events itself.
    StaticText1_->installEventFilter(this);
    if (!StaticText1_->text().isEmpty())
        StaticText1_->setCursor(Qt::PointingHandCursor);

    const QRect alue = ikkunavalikonNayttoalue();
    move(static_cast<int>(alue.width() / 2.0 - width() / 2.0), alue.top() + 100);
}

bool aboutikkuna::kasitteleKomento(const QString& kohdeNimi)
{
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void aboutikkuna::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
}

bool aboutikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == StaticText1_ && !StaticText1_->text().isEmpty()) {
        switch (tapahtuma->type()) {
        case QEvent::Enter:
            asetaVari(StaticText1_, QColor(0, 0, 255));
            break;
        case QEvent::Leave:
            asetaVari(StaticText1_, QColor(0, 0, 0));
            break;
        case QEvent::MouseButtonRelease:
            QDesktopServices::openUrl(QUrl(StaticText1_->text()));
            // Returning true ends the handling of the release here, while the colour changes above
            // still go on to the base class.
            return true;
        default:
            break;
        }
    }
    return tkIkkuna::eventFilter(kohde, tapahtuma);
}
