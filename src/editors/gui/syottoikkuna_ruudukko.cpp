// The unavailable-times grid (days by periods, "X" where the resource is not
// available) and the list of courses that use the resource shown.
#include "editors/gui/syottoikkuna.h"

#include "builder/jaaneet.h"
#include "editors/resurssimuokkaus.h"
#include "editors/resurssinaineet.h"
#include "editors/varausruudukko.h"
#include "model/appdata.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include <algorithm>

namespace
{

// Makes one cell; setItem hands it over to the table, which deletes it. The enabled flag alone
// means it can be neither edited nor selected, and aikaTaulukko_CellClick tests that same flag
// before it marks a cell.
QTableWidgetItem* solu(const QString& teksti, bool paiva)
{
    auto* s = new QTableWidgetItem(teksti);
    s->setTextAlignment(Qt::AlignCenter);
    s->setFlags(Qt::ItemIsEnabled);
    if (paiva)
        s->setForeground(QColor(255, 0, 0));
    return s;
}

} // namespace

// Sets the headings and column widths for the current week and then fills the rows.
// ruudukonPaivat_, the limit of the keyboard cursor, is set here, so a change in the number of
// days needs this call and not just listaaAjat.
void syottoIkkuna::alustaAikaTaulukko()
{
    suojaa("siaat", [&] {
        const VarausRuudukko g = laskeVarausRuudukko(App());
        ruudukonPaivat_ = int32_t(g.paivat.size());
        QStringList otsikot{teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_3())};
        // In a five-day week columns 1 to 5 get names and the rest get empty headings, which are
        // hidden further down.
        for (int c = 1; c <= viikonpaivia; ++c)
            otsikot << (c <= ruudukonPaivat_ ? teksti(g.paivat[size_t(c - 1)]) : QString());
        aikaTaulukko_->setHorizontalHeaderLabels(otsikot);
        QHeaderView* otsake = aikaTaulukko_->horizontalHeader();
        otsake->setDefaultAlignment(Qt::AlignCenter);
        // Lets the stretched day columns become as narrow as the space requires; the style's own
        // minimum could push the last ones out of view, and there is no horizontal scroll bar.
        otsake->setMinimumSectionSize(0);
        otsake->setSectionResizeMode(0, QHeaderView::Fixed);
        // 85 pixels, or what the widest time needs in this platform's font.
        int aikaleveys = 85;
        for (const std::string& aika : g.ajat)
            aikaleveys = std::max(
                aikaleveys, aikaTaulukko_->fontMetrics().horizontalAdvance(teksti(aika)) + 12);
        aikaTaulukko_->setColumnWidth(0, aikaleveys);
        // The days share what is left; columns past the last day are not seen.
        for (int c = 1; c <= viikonpaivia; ++c) {
            otsake->setSectionResizeMode(c, QHeaderView::Stretch);
            aikaTaulukko_->setColumnHidden(c, c > ruudukonPaivat_);
        }
        lisaaAikaRivit();
    });
}

void syottoIkkuna::listaaAjat()
{
    // Renews the rows and greyed cells but leaves the headings and widths alone.
    suojaa("silaj", [&] { lisaaAikaRivit(); });
}

void syottoIkkuna::lisaaAikaRivit()
{
    const VarausRuudukko g = laskeVarausRuudukko(App());
    // The cells are about to be thrown away, so the record of whose marks they showed goes first.
    // Marks not yet stored are lost here; paivitaVaratutTunnit has to run before this if they are
    // to be kept.
    merkkienLahde_ = {};
    merkkienLaji_ = -1;
    merkitMuuttuneet_ = false;
    // Going through zero rows deletes the old cells, so no text or grey background carries over to
    // the new week.
    aikaTaulukko_->setRowCount(0);
    aikaTaulukko_->setRowCount(g.rivit());
    for (int r = 0; r < g.rivit(); ++r) {
        aikaTaulukko_->setItem(r, 0, solu(teksti(g.ajat[size_t(r)]), false));
        for (int c = 1; c <= viikonpaivia; ++c) {
            QTableWidgetItem* s = solu(QString(), true);
            // A weekday without a period at this start has nothing to mark,
            // and is greyed so that it does not look like a free period.
            if (g.jakso(r, c) <= 0) {
                s->setFlags(Qt::NoItemFlags);
                s->setBackground(QColor(200, 200, 200));
            }
            aikaTaulukko_->setItem(r, c, s);
        }
    }
}

// Empties the day cells and forgets their owner, while the rows, times and grey cells stay. Marks
// still waiting to be stored are dropped, as in lisaaAikaRivit.
void syottoIkkuna::tyhjennaKruksit()
{
    merkkienLahde_ = {};
    merkkienLaji_ = -1;
    merkitMuuttuneet_ = false;
    for (int r = 0; r < aikaTaulukko_->rowCount(); ++r)
        for (int c = 1; c <= viikonpaivia; ++c)
            if (QTableWidgetItem* s = aikaTaulukko_->item(r, c))
                s->setText(QString());
}

void syottoIkkuna::taytaKruksit()
{
    const int p = sivu();
    const int rivi = valittuRivi(p);
    const int rivit = aikaTaulukko_->rowCount();
    // With no row chosen, the marks on show and their owner are left as they are.
    if (rivi < 0 || rivit == 0)
        return;
    tyhjennaKruksit();
    // For a kind that cannot be edited the grid stays blank and has no owner, so
    // paivitaVaratutTunnit finds nothing to store.
    if (!onMuokattavaLaji(p))
        return;
    suojaa("sitkr", [&] {
        const Lahde l = rivinTietue(p, rivi);
        const resurssi* t = tietue(p, l);
        if (!t)
            return;
        const VarausRuudukko g = laskeVarausRuudukko(App());
        const std::vector<bool> merkit = g.merkitytSolut(t->varatutAjat);
        // The cells are numbered day by day: with 6 periods, day 2 at row 3 is (2 - 1) * 6 + 3 =
        // 9. paivitaVaratutTunnit uses the same order. The second limit on r guards against a week
        // that now has fewer rows than the table.
        for (int c = 1; c <= viikonpaivia; ++c)
            for (int r = 0; r < rivit && r < g.rivit(); ++r)
                if (merkit[size_t((c - 1) * g.rivit() + r)])
                    aikaTaulukko_->item(r, c)->setText(QStringLiteral("X"));
        // The owner is set after the marks are drawn, so if an exception cuts the drawing short, a
        // half-filled grid is not taken for this resource's times.
        merkkienLaji_ = p;
        // Subtracting the start of the kind's vector turns the pointer into a position, 2 for the
        // third record. It is kept beside the id as a hint, which requires t to point into that
        // same vector.
        merkkienLahde_ = {t->idnro, int32_t(t - App().resurssitLajille(p)->data())};
    });
}

void syottoIkkuna::aikaTaulukko_CellClick(int rivi, int sarake)
{
    QTableWidgetItem* s = aikaTaulukko_->item(rivi, sarake);
    // Turns away the time column and the greyed cells, where the week has no period to mark.
    if (sarake <= 0 || !s || !(s->flags() & Qt::ItemIsEnabled))
        return;
    s->setText(s->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
    // Only the table changes here. The flag is raised even when a second click takes the mark
    // back; paivitaVaratutTunnit compares the lists before it stores anything.
    merkitMuuttuneet_ = true;
}

void syottoIkkuna::asetaRuudukonKohdistin(int dRivi, int dSarake)
{
    const int rivit = aikaTaulukko_->rowCount();
    if (rivit < 1 || ruudukonPaivat_ < 1)
        return;
    // With no current cell yet, the first key press just puts the cursor on the first day of the
    // first row, whatever its direction.
    const QModelIndex nyt = aikaTaulukko_->currentIndex();
    const RuudukonSolu s = nyt.isValid() ? siirraRuudukossa({nyt.row(), nyt.column()}, dRivi,
                                                            dSarake, rivit, ruudukonPaivat_)
                                         : siirraRuudukossa({0, 1}, 0, 0, rivit, ruudukonPaivat_);
    aikaTaulukko_->setCurrentCell(s.rivi, s.sarake);
}

// The grid is one stop of the tab chain: the arrow keys move its cursor
// over the day cells, and Space marks or clears the cell under it as a
// click does.
bool syottoIkkuna::aikaTaulukko_KeyDown(const QKeyEvent& nappain)
{
    // A key with Shift, Ctrl or Alt is left to the caller. The keypad flag is let through because
    // arrow keys can carry it.
    if (nappain.modifiers() & ~Qt::KeypadModifier)
        return false;
    constexpr int kauas = 1 << 20; // to the edge, whatever the grid's size
    switch (nappain.key()) {
    case Qt::Key_Up:
        asetaRuudukonKohdistin(-1, 0);
        return true;
    case Qt::Key_Down:
        asetaRuudukonKohdistin(1, 0);
        return true;
    case Qt::Key_Left:
        asetaRuudukonKohdistin(0, -1);
        return true;
    case Qt::Key_Right:
        asetaRuudukonKohdistin(0, 1);
        return true;
    case Qt::Key_Home:
        asetaRuudukonKohdistin(0, -kauas);
        return true;
    case Qt::Key_End:
        asetaRuudukonKohdistin(0, kauas);
        return true;
    case Qt::Key_PageUp:
        asetaRuudukonKohdistin(-kauas, 0);
        return true;
    case Qt::Key_PageDown:
        asetaRuudukonKohdistin(kauas, 0);
        return true;
    case Qt::Key_Space: {
        const QModelIndex nyt = aikaTaulukko_->currentIndex();
        // Space goes through the click handler, so greyed cells are refused in the same way. The
        // key counts as handled even when there is no cell to mark.
        if (nyt.isValid() && nyt.column() >= 1)
            aikaTaulukko_CellClick(nyt.row(), nyt.column());
        return true;
    }
    default:
        return false;
    }
}

void syottoIkkuna::paivitaVaratutTunnit()
{
    const int rivit = aikaTaulukko_->rowCount();
    if (rivit < 1 || !merkitMuuttuneet_ || merkkienLahde_.id <= 0)
        return;
    // Lowered before the checks below, so each set of marks is tried once; if one of them gives
    // up, a later call does not try again.
    merkitMuuttuneet_ = false;
    const VarausRuudukko g = laskeVarausRuudukko(App());
    if (g.rivit() != rivit)
        return; // the week changed under the marks: they no longer say which periods
    // Gathers the marks day by day, in the order merkitytSolut gave them. The check above makes
    // the table's row count equal to the grid's, so either can be used in the index.
    std::vector<bool> solut(size_t(g.soluja()), false);
    for (int c = 1; c <= viikonpaivia; ++c)
        for (int r = 0; r < rivit; ++r)
            if (const QTableWidgetItem* s = aikaTaulukko_->item(r, c); s && !s->text().isEmpty())
                solut[size_t((c - 1) * rivit + r)] = true;
    const resurssi* t = tietue(merkkienLaji_, merkkienLahde_);
    if (!t)
        return; // deleted meanwhile: nothing to write to
    std::vector<int32_t> ajat = g.keraaVaratutAjat(solut, t->varatutAjat);
    if (ajat == t->varatutAjat)
        return; // a mark toggled back is no change
    // The name is copied and the lessons counted before the change: t points into the project's
    // data and is not used after asetaVaratutAjat.
    const std::string nimi = t->nimi;
    const int32_t ennen = resurssinOsutVarattuina(App(), merkkienLaji_, merkkienLahde_.id);
    Projektidokumentti::instanssi().asetaVaratutAjat(merkkienLaji_, merkkienLahde_.id,
                                                     merkkienLahde_.vihje, std::move(ajat), this);
    // Lessons already standing at a time just marked stay there until the
    // next build moves them: the planner is told how many.
    const int32_t jalkeen = resurssinOsutVarattuina(App(), merkkienLaji_, merkkienLahde_.id);
    // The message comes only when the number has grown, and it gives the new total. Going from 2
    // to 3 reports 3, while going from 3 to 2 says nothing.
    if (jalkeen > ennen)
        dialogit::naytaViesti(teksti(
            jalkeen == 1
                ? taytaTeksti(tk_kielet::syotto_varatulla_yksi(), {nimi})
                : taytaTeksti(tk_kielet::syotto_varatulla(), {std::to_string(jalkeen), nimi})));
}

void syottoIkkuna::taytaAineet()
{
    const int p = sivu();
    const int rivi = valittuRivi(p);
    if (rivi < 0)
        return;
    suojaa("sitai", [&] {
        ainevalikoima_->clear();
        // The id stays 0 for a kind that cannot be edited, and the courses are then gathered by
        // kind with that 0.
        int32_t id = 0;
        if (onMuokattavaLaji(p)) {
            const resurssi* t = tietue(p, rivinTietue(p, rivi));
            if (!t) {
                // The list is already empty at this point, but the total of the previous resource
                // would still be showing.
                tyhjennaAineet();
                return;
            }
            id = t->idnro;
        }
        const ResurssinAineet aineet = keraaResurssinAineet(App(), p, id);
        for (const ResurssinAine& a : aineet.rivit) {
            auto* r =
                new QTreeWidgetItem({teksti(a.nimi), teksti(viikkotuntiTeksti(a.viikkotunnit))});
            r->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            ainevalikoima_->addTopLevelItem(r);
        }
        // The total comes ready from keraaResurssinAineet and is not added up from the rows shown.
        tunnityhteensa_->setText(QString::number(aineet.yhteensa));
    });
}

// Clears the total together with the list, so that an old sum does not stand under an empty list.
void syottoIkkuna::tyhjennaAineet()
{
    tunnityhteensa_->clear();
    ainevalikoima_->clear();
}
