/*
 * Checks the number field of a limit at three levels: how one key press is classified, how text
 * and number convert both ways, and how the event filter applies the classification to a real line
 * edit. The last test sends synthetic key events, so the filter and the field's own editing run
 * together.
 */
#include "builder/gui/rajakentta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

TEST(LimitField, KeyFiltering)
{
    struct Tapaus {
        int avain;
        const char* teksti;
        RajaNappain odotettu;
    };
    // Delete and Left carry no text and must still pass, or the field could not be edited; a minus
    // is swallowed, so no negative limit can be typed.
    const Tapaus tapaukset[] = {
        {Qt::Key_Return, "\r", RajaNappain::vahvista},
        {Qt::Key_Enter, "\r", RajaNappain::vahvista},
        {Qt::Key_1, "1", RajaNappain::kelpaa},
        {Qt::Key_0, "0", RajaNappain::kelpaa},
        {Qt::Key_9, "9", RajaNappain::kelpaa},
        {Qt::Key_Period, ".", RajaNappain::kelpaa},
        {Qt::Key_Comma, ",", RajaNappain::kelpaa},
        {Qt::Key_A, "a", RajaNappain::niele},
        {Qt::Key_Minus, "-", RajaNappain::niele},
        {Qt::Key_Space, " ", RajaNappain::niele},
        {Qt::Key_Backspace, "\b", RajaNappain::kelpaa},
        {Qt::Key_Delete, "", RajaNappain::kelpaa},
        {Qt::Key_Left, "", RajaNappain::kelpaa},
        {Qt::Key_Tab, "\t", RajaNappain::kelpaa},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(luokitteleRajaNappain(t.avain, QString::fromLatin1(t.teksti)), t.odotettu)
            << t.teksti;
}

TEST(LimitField, TextToLimit)
{
    struct Tapaus {
        const char* teksti;
        bool ok;
        double raja;
    };
    // 7.0 is the value set before the call: a failed parse must leave it untouched.
    const Tapaus tapaukset[] = {
        {"15", true, 15.0}, {"12.5", true, 12.5}, {"12,5", true, 12.5},
        {"0", true, 0.0},   {"", false, 7.0},     {"1.2.3", false, 7.0},
    };
    for (const Tapaus& t : tapaukset) {
        double raja = 7.0;
        EXPECT_EQ(tulkitseRaja(QString::fromLatin1(t.teksti), raja), t.ok) << t.teksti;
        EXPECT_DOUBLE_EQ(raja, t.raja) << t.teksti;
    }
    EXPECT_EQ(rajaTekstiksi(10.0), QStringLiteral("10"));
    EXPECT_EQ(rajaTekstiksi(12.5), QStringLiteral("12.5"));
}

TEST(LimitField, FilterSwallowsAndConfirms)
{
    QLineEdit kentta;
    int vahvistettu = 0;
    kentta.installEventFilter(new RajaSuodatin(&kentta, [&] { ++vahvistettu; }));
    auto paina = [&](int avain, const QString& teksti) {
        // sendEvent delivers before it returns, so the event can live on the stack and the text be
        // checked at once.
        QKeyEvent e(QEvent::KeyPress, avain, Qt::NoModifier, teksti);
        QApplication::sendEvent(&kentta, &e);
    };
    paina(Qt::Key_1, QStringLiteral("1"));
    paina(Qt::Key_A, QStringLiteral("a"));
    paina(Qt::Key_Minus, QStringLiteral("-"));
    paina(Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(kentta.text(), QStringLiteral("15"));
    paina(Qt::Key_Backspace, QString());
    EXPECT_EQ(kentta.text(), QStringLiteral("1"));
    // The count of 1 also shows that no earlier key confirmed.
    paina(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(vahvistettu, 1);
}

} // namespace
