/*
 * Places, widens and sets up the controls of fixed-place forms. Form coordinates become the
 * parent's by taking off the parent's corner; the overload given an ancestor first adds up the
 * corners between and then uses the other.
 */
#include "shell/lomakeapu.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lomake
{

void paikka(QWidget* w, int x, int y, int l, int k)
{
    w->setGeometry(x, y, l, k);
}

void paikka(QWidget* w, QPoint kulma, int x, int y, int l, int k)
{
    w->setGeometry(x - kulma.x(), y - kulma.y(), l, k);
}

void paikka(QWidget* w, const QWidget* pohja, int x, int y, int l, int k)
{
    // For a parent at (10, 20) in a box at (100, 50) of pohja, kulma becomes (110, 70), and form
    // place (130, 90) becomes (20, 20) in the parent.
    QPoint kulma(0, 0);
    for (const QWidget* v = w->parentWidget(); v && v != pohja; v = v->parentWidget())
        kulma += v->pos();
    paikka(w, kulma, x, y, l, k);
}

QString suurinLuku()
{
    return QString::number(std::numeric_limits<int32_t>::max());
}

int sovitaLeveys(QLineEdit* e, const QString& suurin)
{
    // A line edit draws its text inside its frame, 2 px in from each side,
    // and keeps a pixel for the cursor behind the last character.
    const int kehys =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins reunat = e->textMargins();
    const int tarve = e->fontMetrics().horizontalAdvance(suurin) + 2 * kehys + 2 * 2 +
                      reunat.left() + reunat.right() + 2;
    // A need of 80 in a field 60 wide gives 20; a need of 50 gives 0, so a field never shrinks.
    const int kasvu = std::max(0, tarve - e->width());
    e->resize(e->width() + kasvu, e->height());
    return kasvu;
}

void vainNumerot(QLineEdit* e)
{
    static const QRegularExpression numerot(QStringLiteral("[0-9]*"));
    // The pattern must match the whole text, and its star lets the field be emptied. The field
    // owns the validator.
    e->setValidator(new QRegularExpressionValidator(numerot, e));
}

void sarkainJarjestys(const QList<QWidget*>& ketju)
{
    // Starts from the second control to link pairs; a list of none or one sets nothing.
    for (qsizetype i = 1; i < ketju.size(); ++i)
        QWidget::setTabOrder(ketju[i - 1], ketju[i]);
}

void kirjasin(QWidget* w, int koko)
{
    // Starting from the current font keeps its family and other traits.
    QFont f = w->font();
    f.setPointSize(koko);
    w->setFont(f);
}

void kirjasin(QWidget* w, int koko, bool lihava)
{
    QFont f = w->font();
    f.setPointSize(koko);
    f.setBold(lihava);
    w->setFont(f);
}

} // namespace lomake
