#include "shell/lomakeapu.h"

#include <QFont>
#include <QWidget>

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
    QPoint kulma(0, 0);
    for (const QWidget* v = w->parentWidget(); v && v != pohja; v = v->parentWidget())
        kulma += v->pos();
    paikka(w, kulma, x, y, l, k);
}

void kirjasin(QWidget* w, int koko)
{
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
