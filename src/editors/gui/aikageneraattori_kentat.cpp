// The time generator's text fields: only fitting keys get in, a typed clock
// time is tidied when its field loses the focus, and while the days share
// their times the first ticked day's start and end go to the other days.
#include "editors/gui/aikageneraattori.h"

#include "editors/kellonajat.h"

#include <QKeyEvent>

bool aikageneraattori::kentanNappain(QObject* kohde, const QKeyEvent& n)
{
    if (dynamic_cast<aika::PaivanAlku*>(kohde))
        return PaivanAlku_KeyDown(kohde, n);
    if (dynamic_cast<aika::PaivanLoppu*>(kohde))
        return PaivanLoppu_KeyDown(kohde, n);
    if (dynamic_cast<aika::kestoAika*>(kohde))
        return kestoAika_KeyDown(kohde, n);
    return false;
}

bool aikageneraattori::nappain(const QLineEdit* kentta, bool kellonaika, const QKeyEvent& n) const
{
    // Commands (select all, copy, paste) are no typing: they pass as the
    // menu's shortcuts would.
    if (n.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    char32_t merkki = 0;
    switch (n.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        merkki = 9;
        break;
    case Qt::Key_Backspace:
        merkki = 8;
        break;
    case Qt::Key_Delete:
        merkki = 127;
        break;
    default:
        if (!n.text().isEmpty())
            merkki = n.text().toUcs4().value(0);
        break;
    }
    const bool nuoli = n.key() == Qt::Key_Left || n.key() == Qt::Key_Right ||
                       n.key() == Qt::Key_Up || n.key() == Qt::Key_Down;
    const QString t = kentta->text();
    KentanTila tila;
    tila.kellonaika = kellonaika;
    tila.merkkeja = int(t.size());
    tila.valittu = kentta->hasSelectedText();
    tila.erotin = t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(':'));
    return !paastaNappain(merkki, nuoli, tila);
}

bool aikageneraattori::PaivanAlku_KeyDown(QObject* lahettaja, const QKeyEvent& n)
{
    return nappain(PaivanAlku(indeksi<aika::PaivanAlku>(lahettaja)), true, n);
}

bool aikageneraattori::PaivanLoppu_KeyDown(QObject* lahettaja, const QKeyEvent& n)
{
    return nappain(PaivanLoppu(indeksi<aika::PaivanLoppu>(lahettaja)), true, n);
}

bool aikageneraattori::kestoAika_KeyDown(QObject* lahettaja, const QKeyEvent& n)
{
    const int i = indeksi<aika::kestoAika>(lahettaja);
    return nappain(kestoAika(i), i == 3 || i == 5, n);
}

void aikageneraattori::kenttaPoistui(QObject* kohde)
{
    if (dynamic_cast<aika::PaivanAlku*>(kohde))
        PaivanAlku_LostFocus(kohde);
    else if (dynamic_cast<aika::PaivanLoppu*>(kohde))
        PaivanLoppu_LostFocus(kohde);
    else if (dynamic_cast<aika::kestoAika*>(kohde))
        kestoAika_LostFocus(kohde);
}

namespace
{

void sievenna(QLineEdit* kentta, bool kaksitoista)
{
    kentta->setText(QString::fromStdString(
        sievennaTunneiksiJaMinuuteiksi(kentta->text().toStdString(), kaksitoista)));
}

} // namespace

void aikageneraattori::PaivanAlku_LostFocus(QObject* lahettaja)
{
    sievenna(PaivanAlku(indeksi<aika::PaivanAlku>(lahettaja)), !CBajoitus(2)->isChecked());
}

void aikageneraattori::PaivanLoppu_LostFocus(QObject* lahettaja)
{
    sievenna(PaivanLoppu(indeksi<aika::PaivanLoppu>(lahettaja)), !CBajoitus(2)->isChecked());
}

void aikageneraattori::kestoAika_LostFocus(QObject* lahettaja)
{
    // The earliest starts are read on the 24-hour clock, so they are kept
    // in that form whatever clock the day's times use; lengths stay as typed.
    const int i = indeksi<aika::kestoAika>(lahettaja);
    if (i == 3 || i == 5)
        sievenna(kestoAika(i), false);
}

void aikageneraattori::PaivanAlku_TextChange(QObject* lahettaja)
{
    kopioiSamatAjat(true, indeksi<aika::PaivanAlku>(lahettaja));
}

void aikageneraattori::PaivanLoppu_TextChange(QObject* lahettaja)
{
    kopioiSamatAjat(false, indeksi<aika::PaivanLoppu>(lahettaja));
}

void aikageneraattori::kopioiSamatAjat(bool alku, int i)
{
    const int eka = ensimmainenPaiva();
    if (!CBajoitus(1)->isChecked() || i != eka)
        return;
    auto kentta = [&](int d) -> QLineEdit* {
        return alku ? static_cast<QLineEdit*>(PaivanAlku(d)) : PaivanLoppu(d);
    };
    const QString t = kentta(eka)->text();
    for (int d = eka + 1; d < viikonpaivia; ++d)
        if (CBoxPaiva(d)->isChecked())
            kentta(d)->setText(t);
}
