/*
 * Makes a line edit take only a number, and converts between that text and a double. Each key
 * press passes the filter first, which commits, accepts or swallows it; the validator then judges
 * the text an accepted key would give. What a commit does is left to the callbacks, which get no
 * text passed to them.
 */
#include "builder/gui/rajakentta.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

RajaNappain luokitteleRajaNappain(int avain, const QString& teksti, Qt::KeyboardModifiers muuntimet)
{
    switch (avain) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return RajaNappain::vahvista;
    // Keys that move, select or delete, never type: a typo can be mended.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return RajaNappain::kelpaa;
    case Qt::Key_A:
        if (muuntimet & Qt::ControlModifier)
            return RajaNappain::kelpaa; // select all
        // An A without Ctrl goes on to the text test and is swallowed there.
        break;
    default:
        break;
    }
    // The typed text is tested rather than the key code, so digits count wherever the keyboard has
    // them.
    if (teksti.size() == 1 && QStringLiteral("0123456789.,").contains(teksti.at(0)))
        return RajaNappain::kelpaa;
    return RajaNappain::niele;
}

bool tulkitseRaja(const QString& teksti, double& raja)
{
    const QString t = teksti.trimmed();
    bool ok = false;
    // A "," is never read as a thousands separator: 1,5 is one and a half.
    QLocale paikallinen;
    paikallinen.setNumberOptions(QLocale::RejectGroupSeparator);
    double arvo = paikallinen.toDouble(t, &ok);
    if (!ok) {
        // Under a locale with a decimal comma "1.5" fails above and is read here; under one with a
        // point, "1,5" is.
        QString piste = t;
        piste.replace(QLatin1Char(','), QLatin1Char('.'));
        arvo = QLocale::c().toDouble(piste, &ok);
    }
    // On failure raja keeps its old value.
    if (ok)
        raja = arvo;
    return ok;
}

QString rajaTekstiksi(double raja)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as "0.3".
    return QString::number(raja, 'g', 15);
}

RajaSuodatin::RajaSuodatin(QObject* parent, std::function<void()> vahvistettu,
                           std::function<void()> poistuttu)
    : QObject(parent), vahvistettu_(std::move(vahvistettu)), poistuttu_(std::move(poistuttu))
{
}

bool RajaSuodatin::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The event still goes on to the field, which has its own work to do on losing the focus.
    if (tapahtuma->type() == QEvent::FocusOut && poistuttu_)
        poistuttu_();
    if (tapahtuma->type() != QEvent::KeyPress)
        return QObject::eventFilter(kohde, tapahtuma);
    auto* nappain = static_cast<QKeyEvent*>(tapahtuma);
    switch (luokitteleRajaNappain(nappain->key(), nappain->text(), nappain->modifiers())) {
    case RajaNappain::vahvista:
        if (vahvistettu_)
            vahvistettu_();
        // Return ends here even without a callback, so the field never sees it.
        return true;
    case RajaNappain::kelpaa:
        return false;
    case RajaNappain::niele:
        break;
    }
    return true;
}

RajaSuodatin* asetaRajaKentaksi(QLineEdit* kentta, std::function<void()> vahvistettu,
                                std::function<void()> poistuttu)
{
    auto* suodatin = new RajaSuodatin(kentta, std::move(vahvistettu), std::move(poistuttu));
    kentta->installEventFilter(suodatin);
    // The key filter lets each separator through; the validator sees the
    // whole text, with the selection a key replaces, and refuses a second.
    static const QRegularExpression luku(QStringLiteral("[0-9]*[.,]?[0-9]*"));
    // Every part of the pattern is optional, so an empty field or a lone "." passes; tulkitseRaja
    // returns false for those.
    kentta->setValidator(new QRegularExpressionValidator(luku, kentta));
    return suodatin;
}
