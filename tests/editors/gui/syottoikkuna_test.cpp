// The resource editor window: its form, the lists and fields, the grid, the
// icon buttons, the editing lock, the splitters and the size.
#include "syottokiinnike.h"

#include "exchange/listatuonti.h"
#include "model/appdata_omistaja.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komennot.h"

using ResourceEditorWindow = SyottoTesti;

// Checks a fresh editor before any row is chosen. Pages are numbered by kind: 0 is teachers, 2
// periods and 3 classrooms. There are five pages but only four entries in the kind menu.
TEST_F(ResourceEditorWindow, OpensWithItsPagesCaptionsAndTheTeachersListed)
{
    syottoIkkuna* w = avaa();
    EXPECT_EQ(w->windowTitle(), "Resources");
    EXPECT_EQ(w->PagePanel1()->count(), 5);
    EXPECT_EQ(w->sivu(), 0);
    ASSERT_EQ(w->PopupMenu1()->count(), 4);
    EXPECT_EQ(w->PopupMenu1()->itemText(3), "Classrooms");
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Ann", "Bo", "Cy"}));
    // Hidden cells: full name, position, id.
    EXPECT_EQ(w->kirjatut(0)->topLevelItem(2)->text(2), "2");
    // Position and id differ once ids have gaps: Cy is third in the list, at position 2, but has
    // id 5.
    EXPECT_EQ(w->kirjatut(0)->topLevelItem(2)->text(3), "5");
    EXPECT_EQ(w->kirjatut(0)->topLevelItem(0)->text(1), "Ann Ash");
    EXPECT_EQ(w->kirjatut(0)->headerItem()->text(0), "Teachers");
    EXPECT_EQ(w->listaotsi(0)->text(), "Teachers");
    EXPECT_EQ(w->kirjatut(4)->topLevelItemCount(), 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(w->listaotsi(k)->isHidden(), k != 3) << k;
        EXPECT_FALSE(w->nimiketta(k)->isReadOnly()) << k;
        EXPECT_TRUE(w->idnumero(k)->isReadOnly());
        EXPECT_TRUE(w->kuvauskentta(k)->isReadOnly());
        // Dark red marks a required field that is empty. A name is required on each page except
        // the periods' page 2, and a size only on pages 1 and 3.
        EXPECT_EQ(w->Otsinimi(k)->palette().color(QPalette::WindowText),
                  k == 2 ? QColor(0, 0, 0) : QColor(190, 0, 0));
        EXPECT_EQ(w->Otsimaara(k)->palette().color(QPalette::WindowText),
                  k == 1 || k == 3 ? QColor(190, 0, 0) : QColor(0, 0, 0));
        EXPECT_TRUE(w->PBPaivita(k)->isHidden());
    }
    EXPECT_EQ(w->BevBut(1)->toolTip(), "Clear");
    EXPECT_EQ(w->TauluOtsi()->text(), "Unavailable times");
    EXPECT_EQ(w->ainevalikoima()->headerItem()->text(1), "h/week");

    QTableWidget* t = w->aikaTaulukko();
    EXPECT_FALSE(t->isEnabled());
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "Periods");
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Ti");
    // The six periods are two days of three, which gives three rows. Column 0 holds the times,
    // columns 1 and 2 the days, and the day columns from 3 on are hidden.
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(1, 0)->text(), "9:00—9:45");
    EXPECT_FALSE(t->isColumnHidden(2));
    EXPECT_TRUE(t->isColumnHidden(3));
    EXPECT_GE(t->columnWidth(0), 85);
    // 85 pixels is the least width; with a wider font the column must still fit a full time range.
    EXPECT_GE(t->columnWidth(0), t->fontMetrics().horizontalAdvance("10:00—10:45"));

    EXPECT_TRUE(laskeKomentotila(w).onSallittu("FileClose"));
    EXPECT_FALSE(laskeKomentotila(w).onSallittu("EditUndo"));
}

// The factory makes a new window at each call instead of raising the open one, and the single
// instance accessor then gives the newest.
TEST_F(ResourceEditorWindow, ToolsResourcesOpensANewEditorEveryTime)
{
    rekisteroiResurssiIkkuna();
    EXPECT_TRUE(avaaIkkunatehtaalla("ExtraSyotto"));
    EXPECT_TRUE(avaaIkkunatehtaalla("ExtraSyotto"));
    EXPECT_EQ(syottoIkkuna::avoimet().size(), 2);
    EXPECT_EQ(syottoIkkuna::instanssi(), syottoIkkuna::avoimet().back());
}

TEST_F(ResourceEditorWindow, ChoosingARowShowsTheResourceItsMarksAndItsCourses)
{
    syottoIkkuna* w = avaa();
    // A row chosen without the list's focus (a press in a window behind)
    // shows its record all the same.
    fokus(w->PopupMenu1());
    w->kirjatut(0)->setCurrentItem(w->kirjatut(0)->topLevelItem(0));
    EXPECT_EQ(w->nimiketta(0)->text(), "Ann");
    EXPECT_TRUE(w->BevBut(1)->isEnabled());

    valitse(w, 0, 1);
    EXPECT_TRUE(w->listaAktiivinen(0));
    EXPECT_EQ(w->nimiketta(0)->text(), "Bo");
    EXPECT_EQ(w->idnumero(0)->text(), "2");
    EXPECT_EQ(w->maarakentta(0)->text(), "0");
    EXPECT_TRUE(w->aikaTaulukko()->isEnabled());
    // Six periods give cells 1 to 6. Mark 50 stays in the record without being shown, and later
    // writes have to preserve it.
    EXPECT_EQ(merkit(w), (std::vector<int32_t>{2, 6})); // 50 has no cell
    EXPECT_EQ(rivit(w->ainevalikoima()), (QStringList{"Music"}));
    EXPECT_EQ(w->tunnityhteensa()->text(), "4");

    valitse(w, 0, 0);
    EXPECT_EQ(w->kuvauskentta(0)->toPlainText(), "part time");
    EXPECT_TRUE(merkit(w).empty());
    EXPECT_EQ(rivit(w->ainevalikoima(), 1), (QStringList{"1.5", "1.5"}));
    // The total counts whole hours for each course: 1.5 and 1.5 count as 1 and 1, so it shows 2
    // and not 3.
    EXPECT_EQ(w->tunnityhteensa()->text(), "2");

    valitseLaji(w, lajiTuntiaika);
    EXPECT_FALSE(w->aikaTaulukko()->isEnabled());
    EXPECT_TRUE(w->ainevalikoima()->topLevelItemCount() == 0);
    // Position 4 with three periods a day is the second day's second period (4 = 3 + 1), hence
    // Tuesday at 9:00.
    valitse(w, lajiTuntiaika, 4);
    EXPECT_EQ(w->nimiketta(2)->text(), "Ti5");
    EXPECT_EQ(w->apunimi(2)->text(), "Ti 9:00—9:45");
    EXPECT_FALSE(w->aikaTaulukko()->isEnabled());
    EXPECT_EQ(w->tunnityhteensa()->text(), "0");
    // A period can be chosen but not deleted here, so the minus button stays off even with a row
    // selected.
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(ResourceEditorWindow, LeavingAFieldWritesTheFieldsIntoTheRecordTheyShow)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 0);
    kirjoita(w->nimiketta(0), "Anna");
    kirjoita(w->maarakentta(0), "24");
    muokattavaApp().tietojamuutettuPR = false;
    // The order matters: focus moves to the list first, which writes Ann's fields, and only then
    // is Cy shown. The other way round, Ann's text would be lost or land in Cy's record.
    valitse(w, 0, 2); // the size field loses the focus first
    EXPECT_EQ(muokattavaApp().opet[0].nimi, "Anna");
    EXPECT_EQ(muokattavaApp().opet[0].maaraResurssi, 24);
    EXPECT_EQ(muokattavaApp().opet[0].apunimi, "Ann Ash");
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Anna", "Bo", "Cy"}));
    EXPECT_EQ(valittu(w->kirjatut(0)), 2);
    EXPECT_EQ(w->nimiketta(0)->text(), "Cy");

    // The list's row moved under the fields by code: they still belong to Cy.
    kirjoita(w->apunimi(0), "Cy Cole");
    // The current row is now Bo while the typed text still belongs to Cy. The write must follow
    // the record the fields were filled from; going by the current row would give Bo the name Cy
    // Cole.
    w->kirjatut(0)->setCurrentItem(w->kirjatut(0)->topLevelItem(1));
    fokus(w->kirjatut(0));
    EXPECT_EQ(muokattavaApp().opet[2].apunimi, "Cy Cole");
    EXPECT_EQ(muokattavaApp().opet[1].apunimi, "");
    EXPECT_EQ(muokattavaApp().opet[1].nimi, "Bo");

    // A period's fields left as they were write nothing.
    valitseLaji(w, lajiTuntiaika);
    valitse(w, lajiTuntiaika, 0);
    // The whole list is compared, since a write that merely reformatted an untouched period would
    // also be a change.
    const auto jaksot = muokattavaApp().tuntiajat;
    fokus(w->nimiketta(2));
    fokus(w->kirjatut(2));
    EXPECT_EQ(muokattavaApp().tuntiajat, jaksot);
}

TEST_F(ResourceEditorWindow, RequiredFieldCaptionsTurnDarkRedWhileEmpty)
{
    syottoIkkuna* w = avaa();
    const QColor punainen(190, 0, 0), musta(0, 0, 0);
    auto vari = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    struct T {
        int k;
        bool nimi; // name field, else size field
        const char* teksti;
        QColor odotettu;
    } tapaukset[] = {
        {1, true, "", punainen},  {1, true, " ", musta}, {1, false, "", punainen},
        {1, false, "abc", musta}, {0, false, "", musta}, {0, true, "", punainen},
        {3, false, "", punainen}, {2, true, "x", musta}, {2, true, "", musta},
    };
    for (const T& t : tapaukset) {
        QLineEdit* kentta = t.nimi ? static_cast<QLineEdit*>(w->nimiketta(t.k))
                                   : static_cast<QLineEdit*>(w->maarakentta(t.k));
        // QLineEdit signals a change only when the text differs. Passing through "-" makes sure
        // that setting an empty text on an already empty field still triggers the colouring.
        kentta->setText(QStringLiteral("-"));
        kentta->setText(QString::fromUtf8(t.teksti));
        EXPECT_EQ(vari(t.nimi ? static_cast<QLabel*>(w->Otsinimi(t.k)) : w->Otsimaara(t.k)),
                  t.odotettu)
            << t.k << (t.nimi ? " name " : " size ") << '"' << t.teksti << '"';
    }
}

TEST_F(ResourceEditorWindow, TheGridWritesItsMarksBackOnlyWhenOneWasToggled)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1); // Bo: 2, 6 and 50
    muokattavaApp().tietojamuutettuPR = false;
    // Entering and leaving the grid is what normally writes the marks, so this pass shows that
    // focus alone does not count as an edit.
    fokus(w->aikaTaulukko());
    fokus(w->kirjatut(0));
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR) << "nothing toggled, nothing written";

    // A cell's number is (column - 1) * 3 + row + 1, so row 0 of column 1 is cell 1 and row 2 of
    // column 2 is cell 6.
    napsautaSolu(w, 0, 1); // cell 1 on
    napsautaSolu(w, 1, 1); // cell 2 off
    napsautaSolu(w, 2, 0); // the times column takes no mark
    napsautaSolu(w, 2, 2);
    napsautaSolu(w, 2, 2); // twice: as it was
    EXPECT_EQ(merkit(w), (std::vector<int32_t>{1, 6}));
    // Toggling changes only the grid; the record keeps its old marks until the grid loses the
    // focus.
    EXPECT_EQ(muokattavaApp().opet[1].varatutAjat, (std::vector<int32_t>{2, 6, 50}));
    valitse(w, 0, 2); // the grid loses the focus before Cy is shown
    // Cell 1 was added and 2 removed, and 6 was toggled twice. The 50 that the grid cannot show is
    // carried over from the record.
    EXPECT_EQ(muokattavaApp().opet[1].varatutAjat, (std::vector<int32_t>{1, 6, 50}));
    EXPECT_TRUE(muokattavaApp().opet[2].varatutAjat.empty());
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    EXPECT_TRUE(merkit(w).empty());
    EXPECT_TRUE(w->aikaTaulukko()->selectedItems().isEmpty());
}

TEST_F(ResourceEditorWindow, AddingTakesTheNextIdAndChoosesTheNewRecord)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1);
    // Leaves the name field empty, which is the case the add button must refuse.
    w->BevBut(2)->click(); // empty the fields first
    muokattavaApp().tietojamuutettuPR = false;
    w->BevBut(0)->click(); // no name: nothing
    EXPECT_EQ(muokattavaApp().opet.size(), 3u);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);

    valitse(w, 0, 0);
    kirjoita(w->nimiketta(0), "Dee");
    w->BevBut(0)->click();
    ASSERT_EQ(muokattavaApp().opet.size(), 4u);
    EXPECT_EQ(muokattavaApp().opet.back().nimi, "Dee");
    // The next id is one above the highest, 5, and not the number of records plus one: 4 would
    // fill a gap and might bring back the id of a deleted teacher.
    EXPECT_EQ(muokattavaApp().opet.back().idnro, 6);
    // An add takes all the fields on the page, so Dee also gets the second name left over from
    // Ann.
    EXPECT_EQ(muokattavaApp().opet.back().apunimi, "Ann Ash");
    EXPECT_EQ(rivit(w->kirjatut(0)).last(), "Dee");
    // The fields typed over Ann made Dee: they now show Dee, and leaving
    // them leaves Ann as she was.
    EXPECT_EQ(valittu(w->kirjatut(0)), 3);
    EXPECT_EQ(w->idnumero(0)->text(), "6");
    fokus(w->kirjatut(0));
    EXPECT_EQ(muokattavaApp().opet[0].nimi, "Ann");
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);

    // A copy of a period would be its weekday and start twice: refused.
    valitseLaji(w, lajiTuntiaika);
    valitse(w, lajiTuntiaika, 0);
    viestit.clear();
    w->BevBut(0)->click();
    // The refused add leaves the six periods as they were and says why in one message; an add
    // without a name, above, changes nothing either.
    EXPECT_EQ(muokattavaApp().tuntiajat.size(), 6u);
    EXPECT_EQ(viestit.size(), 1);
}

TEST_F(ResourceEditorWindow, DeletingTakesTheResourceOutOfTheCoursesAndEmptiesThePage)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 0); // Ann teaches Maths and Art
    muokattavaApp().tietojamuutettuLJ = false;
    w->BevBut(1)->click();
    EXPECT_EQ(nimet(muokattavaApp().opet), (std::vector<std::string>{"Bo", "Cy"}));
    // Id 0 in a course means no teacher. Maths and Art lose Ann, while Music keeps teacher 2,
    // although Bo has moved up to position 0: courses refer to ids, not positions.
    EXPECT_EQ(muokattavaApp().aineet[0].opettajanID, 0);
    EXPECT_EQ(muokattavaApp().aineet[1].opettajanID, 0);
    EXPECT_EQ(muokattavaApp().aineet[2].opettajanID, 2);
    EXPECT_EQ(muokattavaApp().osut.size(), 3u); // no lesson named Ann: nothing changed
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_EQ(rivit(w->kirjatut(0)), (QStringList{"Bo", "Cy"}));
    EXPECT_EQ(w->kirjatut(0)->topLevelItem(1)->text(2), "1");
    // No neighbour is chosen in place of the deleted row, so the emptied fields belong to no
    // record and cannot be written into one.
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);
    EXPECT_TRUE(w->nimiketta(0)->text().isEmpty());
    EXPECT_FALSE(w->aikaTaulukko()->isEnabled());
    EXPECT_EQ(w->ainevalikoima()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->BevBut(1)->isEnabled());

    valitseLaji(w, lajiRyhma);
    valitse(w, lajiRyhma, 0); // 7A stands twice in Maths
    w->BevBut(1)->click();
    // A class can be listed more than once in a course, so the delete has to remove each
    // occurrence and not stop at the first.
    EXPECT_TRUE(muokattavaApp().aineet[0].ryhmanID.empty());
    EXPECT_TRUE(muokattavaApp().aineet[2].ryhmanID.empty());
    EXPECT_EQ(muokattavaApp().aineet[1].ryhmanID, (std::vector<int32_t>{2}));
}

TEST_F(ResourceEditorWindow, EmptyingTheFieldsWritesTheEditInProgressFirst)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1);
    napsautaSolu(w, 0, 2);
    kirjoita(w->nimiketta(0), "Bob");
    // Two edits are pending here, the name and the mark for cell 4. Both must reach Bo before the
    // fields are emptied, or the button would throw them away.
    w->BevBut(2)->click();
    EXPECT_EQ(muokattavaApp().opet[1].nimi, "Bob");
    EXPECT_EQ(muokattavaApp().opet[1].varatutAjat, (std::vector<int32_t>{2, 4, 6, 50}));
    EXPECT_EQ(valittu(w->kirjatut(0)), -1);
    EXPECT_TRUE(w->nimiketta(0)->text().isEmpty());
    EXPECT_TRUE(merkit(w).empty());
    EXPECT_FALSE(w->aikaTaulukko()->isEnabled());
    EXPECT_TRUE(w->tunnityhteensa()->text().isEmpty());
    // The fields belong to no record now: typing and leaving writes nothing.
    kirjoita(w->nimiketta(0), "Zed");
    // Leaving a field normally writes it. With no record behind the page, "Zed" must neither
    // rename a teacher nor add one.
    fokus(w->kirjatut(0));
    EXPECT_EQ(nimet(muokattavaApp().opet), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
}

TEST_F(ResourceEditorWindow, WhileABuildRunsThePagesAndIconButtonsWait)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1);
    auto& dokumentti = Projektidokumentti::instanssi();
    dokumentti.asetaLaadinta(true, nullptr);
    EXPECT_FALSE(w->PagePanel1()->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w->BevBut(i)->isEnabled()) << i;
    // Only the pages and the icon buttons are locked. The kind menu and the grid stay enabled, so
    // the user can still look around during a build.
    EXPECT_TRUE(w->PopupMenu1()->isEnabled());
    EXPECT_TRUE(w->aikaTaulukko()->isEnabled());
    // A disabled button stops clicks but not a direct call, so the handlers have to check the lock
    // themselves. The three teachers and the chosen row must survive both calls.
    w->BevBut_Action(w->BevBut(1)); // even reached from code
    w->PBclear_Action();
    EXPECT_EQ(muokattavaApp().opet.size(), 3u);
    EXPECT_EQ(valittu(w->kirjatut(0)), 1);

    dokumentti.asetaLaadinta(false, nullptr);
    EXPECT_TRUE(w->PagePanel1()->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w->BevBut(i)->isEnabled()) << i;
}

TEST_F(ResourceEditorWindow, NewPeriodsRebuildTheGridOfEveryEditor)
{
    syottoIkkuna* a = avaa();
    syottoIkkuna* b = avaa();
    valitse(a, 0, 1);
    // The lesson time generator's work: three days of two periods.
    muokattavaApp().tuntiajat.clear();
    for (int i = 0; i < 6; ++i) {
        resurssi r = teeResurssi(lajiTuntiaika, i + 1, "P" + std::to_string(i + 1));
        // The second name starts with the weekday, and that is where the grid gets its days: Mo,
        // Tu and We with two periods each.
        r.apunimi = std::string(i < 2 ? "Mo" : i < 4 ? "Tu" : "We") + " " + std::to_string(i);
        muokattavaApp().tuntiajat.push_back(r);
    }
    Muutos m;
    m.laji = MuutosLaji::tuntiajat;
    // Writing straight into the data announces nothing, so the test sends the change itself;
    // without it neither editor would rebuild its grid.
    emit Projektidokumentti::instanssi().muuttui(m);
    for (syottoIkkuna* w : {a, b}) {
        EXPECT_EQ(w->aikaTaulukko()->rowCount(), 2);
        EXPECT_EQ(w->aikaTaulukko()->horizontalHeaderItem(3)->text(), "We");
        EXPECT_FALSE(w->aikaTaulukko()->isColumnHidden(3));
    }
    // Marks are period numbers, so the new layout moves them: with two periods a day, 6 is now the
    // second period of the third day.
    EXPECT_EQ(merkit(a), (std::vector<int32_t>{2, 6})); // Bo's marks in the new grid
    EXPECT_TRUE(merkit(b).empty());
}

TEST_F(ResourceEditorWindow, SplittersMoveTheirNeighboursAndAreRememberedForTheNextEditor)
{
    syottoIkkuna* w = avaa();
    const int maara = w->maarakentta(1)->width();
    // The list splitter of page 1 dragged from 136 to 200.
    w->saadaJakaja1(1, 64, true);
    EXPECT_EQ(muokattavaApp().resurssijakajat[1], 200);
    EXPECT_EQ(w->kirjatut(1)->width(), 114 + 64);
    // What the list gains the name field loses: 114 + 64 on one side, 246 - 64 on the other. The
    // size field keeps its width, and the other pages do not move.
    EXPECT_EQ(w->nimiketta(1)->width(), 246 - 64);
    EXPECT_EQ(w->maarakentta(1)->width(), maara);
    EXPECT_EQ(w->kirjatut(0)->width(), 114);

    w->saadaJakaja2(50, true);
    // This splitter starts at 403, so a move of 50 gives 453. The panel to its left ends ten
    // pixels short of it, at 443.
    EXPECT_EQ(muokattavaApp().resurssijakajat[5], 453);
    EXPECT_EQ(w->PagePanel1()->width(), 443);
    EXPECT_EQ(w->nimiketta(3)->width(), 296);
    EXPECT_EQ(w->aikaTaulukko()->width(), 429);
    // The list splitter may go no closer than 100 to the panel's right edge, and its x lies 8 left
    // of the position that is remembered. The bound therefore moves whenever the panel's width
    // does.
    EXPECT_EQ(w->jakaja1(0)->maxX, 443 - 100 - 8);
    w->saadaJakaja3(30, true);
    EXPECT_EQ(muokattavaApp().resurssijakajat[6], 266);
    EXPECT_EQ(w->kirjatut(2)->height(), 206);
    EXPECT_EQ(w->aikaTaulukko()->y(), 302);

    // The list splitter of the page shown follows a narrowing panel.
    w->saadaJakaja1(0, 244, false); // window x 380
    w->saadaJakaja2(-50, false);    // panel 393: bound 293, splitter moves by 50
    EXPECT_EQ(w->jakaja1(0)->x() + 8, 330);
    EXPECT_EQ(w->jakaja1(1)->x() + 8, 200) << "other pages stay";

    syottoIkkuna* uusi = avaa();
    EXPECT_EQ(uusi->jakaja1(1)->x() + 8, 200);
    // The last two moves were made with false as the third argument and are not remembered. The
    // first editor's splitter went back to 403, yet a new editor opens with 453.
    EXPECT_EQ(uusi->jakaja2()->x(), 453);
    EXPECT_EQ(uusi->jakaja3()->y(), 266);
    EXPECT_EQ(uusi->kirjatut(1)->width(), 114 + 64);
}

TEST_F(ResourceEditorWindow, ASmallWindowHidesTheGridAndTheCourseList)
{
    syottoIkkuna* w = avaa();
    auto sisalto = [&](int l, int k) {
        // The sizes under test are those of the content. The height taken up by the rest of the
        // window is added first, so that the central widget ends up exactly l by k.
        w->resize(l, k + (w->height() - w->centralWidget()->height()));
        QApplication::processEvents();
        ASSERT_EQ(w->centralWidget()->size(), QSize(l, k));
    };
    // These sizes sit on the edge: at height 335 the grid is still shown and at 334 it is hidden.
    // The course list depends on the width and is already hidden at 499.
    sisalto(499, 335);
    EXPECT_FALSE(w->aikaTaulukko()->isHidden());
    EXPECT_TRUE(w->ainevalikoima()->isHidden());
    sisalto(410, 334);
    EXPECT_TRUE(w->aikaTaulukko()->isHidden());
    EXPECT_TRUE(w->TauluOtsi()->isHidden());
    EXPECT_EQ(muokattavaApp().ikkunoidenkoot[0], (std::array<int32_t, 2>{410, 334}));
    // At width 410 the splitter's old place, 403, would be too near the edge, so it is pulled in
    // to 398. That value is remembered too and does not go back when the window grows.
    EXPECT_EQ(w->jakaja2()->x(), 410 - 12) << "kept inside the window";
    EXPECT_EQ(muokattavaApp().resurssijakajat[5], 398);
    // The course list went below zero width on the way and comes back exactly,
    // its right edge on the window's.
    sisalto(700, 500);
    EXPECT_FALSE(w->aikaTaulukko()->isHidden());
    EXPECT_FALSE(w->ainevalikoima()->isHidden());
    // 416 + 284 = 700, the full width of the content. Had the negative width been cut to zero on
    // the way down, the list would come back too wide.
    EXPECT_EQ(w->ainevalikoima()->geometry(), QRect(416, 77, 244 + 5 + 35, 341 + 62));
    EXPECT_EQ(w->tunnityhteensa()->x(), 543 + 35);
}

// The handlers find the index of a control by looking it up in their own array. A control from
// another array throws before anything is changed, so it cannot be taken for index 0.
TEST_F(ResourceEditorWindow, AHandlerTellsItsArrayFromAnyOtherControl)
{
    syottoIkkuna* w = avaa();
    EXPECT_THROW(w->kirjatut_Change(w->nimiketta(0)), NilObjectException);
    EXPECT_THROW(w->BevBut_Action(w->PBlisaa(0)), NilObjectException);
    EXPECT_THROW(w->PBPaivita_Action(w->BevBut(0)), NilObjectException);
    EXPECT_EQ(muokattavaApp().opet.size(), 3u);
    w->PBlisaa_Action(w->PBlisaa(0)); // the add twin: an empty name adds nothing
    EXPECT_EQ(muokattavaApp().opet.size(), 3u);
}

TEST_F(ResourceEditorWindow, UndoSwapsAFieldsTextOnlyWhileItsRowHoldsTheSameRecord)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1);
    kirjoita(w->apunimi(0), "abc", false);
    fokus(w->kirjatut(0));
    ASSERT_EQ(muokattavaApp().opet[1].apunimi, "abc");
    w->_EditUndo_Action();
    EXPECT_EQ(muokattavaApp().opet[1].apunimi, "");
    EXPECT_EQ(w->apunimi(0)->text(), "");
    // Undo swaps the stored text with the current one, so a second undo acts as a redo.
    w->_EditUndo_Action();
    EXPECT_EQ(muokattavaApp().opet[1].apunimi, "abc");

    // After a delete moved Bo up a row, the record is dropped, not misapplied.
    valitse(w, 0, 0);
    // The undo record was made for Bo at position 1. With Ann gone Cy stands there, and without
    // comparing ids the undo would write Bo's old text into Cy.
    Projektidokumentti::instanssi().poistaResurssi(lajiOpettaja, 1, 0, nullptr);
    w->_EditUndo_Action();
    EXPECT_EQ(muokattavaApp().opet[0].apunimi, "abc");
    // The record that no longer fits is also removed, so it cannot be tried again later.
    EXPECT_TRUE(w->poistettu().empty());
}

TEST_F(ResourceEditorWindow, AListReplacedWholesaleLeavesNoPageShowingAnOldRecord)
{
    syottoIkkuna* w = avaa();
    valitse(w, 0, 1); // Bo, id 2
    // The import window replaces the teachers: the new ones take ids above
    // the old ones (6 and 7).
    Tuontiera era;
    era.laji = lajiOpettaja;
    era.uudeksi = true;
    // The id 0 is a placeholder; the document gives the new teachers 6 and 7. No new id equals an
    // old one, so a page can tell that its record is gone.
    era.resurssit = {teeResurssi(lajiOpettaja, 0, "Dee"), teeResurssi(lajiOpettaja, 0, "Eve")};
    ASSERT_TRUE(Projektidokumentti::instanssi().tuoListasta(era, nullptr));
    // Eve now stands at position 1, where Bo was. A page that kept only the position would take
    // her for the record it shows.
    ASSERT_EQ(muokattavaApp().opet.at(1).idnro, 7);
    EXPECT_TRUE(w->nimiketta(0)->text().isEmpty());
    EXPECT_TRUE(w->idnumero(0)->text().isEmpty());
    EXPECT_FALSE(w->aikaTaulukko()->isEnabled());
    // Leaving the emptied field writes nothing into Eve.
    fokus(w->nimiketta(0));
    // Leaving the field is the moment of writing. If the page still pointed at position 1, its
    // empty name would overwrite Eve's or bring up a message.
    fokus(w->PopupMenu1());
    EXPECT_EQ(muokattavaApp().opet.at(1).nimi, "Eve");
    EXPECT_TRUE(viestit.isEmpty());
}
