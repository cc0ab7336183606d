// The course editor's splitter and its edges: the splitter moves the
// boundary between the list and the frame; a resize moves the controls
// anchored to the window's edges and keeps the splitter inside the window.
// The splitter's place and the size are kept for the next editor of the run.
#include "editors/gui/ainesyotto.h"

#include "shell/projektidokumentti.h"

#include <QPlainTextEdit>

#include <algorithm>

void ainesyotto::siirra(QWidget* w, int dx, int dy, int dl, int dk)
{
    const QRect g = w->geometry();
    w->setGeometry(g.x() + dx, g.y() + dy, std::max(0, g.width() + dl),
                   std::max(0, g.height() + dk));
}

void ainesyotto::saadaJakaja(int delta, bool tallenna)
{
    siirra(kirjatut_, 0, 0, delta, 0);
    siirra(GBox_, delta, 0, -delta, 0);
    // Inside the frame, which moved: the fields keep their right edges and
    // the pickers their places. The curriculum area lines up with the fields.
    for (int i = 0; i < 10; ++i) {
        siirra(askentta_[size_t(i)], 0, 0, -delta, 0);
        siirra(PopVali_[size_t(i)], -delta, 0, 0, 0);
    }
    siirra(askenttaA_, 0, 0, -delta, 0);
    siirra(jakotieto_, 0, 0, -delta, 0);
    siirra(jakaja_, delta, 0, 0, 0);
    if (tallenna) {
        update();
        Projektidokumentti::instanssi().muistaAineJakaja(jakaja_->x());
    }
}

void ainesyotto::Event_Resized(QSize vanha)
{
    const QSize uusi = centralWidget()->size();
    const int dl = uusi.width() - vanha.width();
    const int dk = uusi.height() - vanha.height();
    edellinenKoko_ = uusi;
    // What stays anchored to the window's edges.
    siirra(kirjatut_, 0, 0, 0, dk);
    siirra(jakaja_, 0, 0, 0, dk);
    siirra(GBox_, 0, 0, dl, dk);
    siirra(askenttaA_, 0, 0, dl, dk);
    siirra(jakotieto_, 0, 0, dl, 0);
    for (int i = 0; i < 10; ++i) {
        siirra(askentta_[size_t(i)], 0, 0, dl, 0);
        siirra(PopVali_[size_t(i)], dl, 0, 0, 0);
        siirra(idnumerot_[size_t(i)], 0, dk, 0, 0);
    }
    // The frame keeps at least 372 pixels beside the splitter.
    const int raja = uusi.width() - 404;
    jakaja_->maxX = raja;
    if (raja < jakaja_->x())
        saadaJakaja(raja - jakaja_->x(), true);
    Projektidokumentti::instanssi().muistaIkkunanKoko(1, uusi.width(), uusi.height());
}
