// A time marked unavailable where the resource already has a lesson: the
// planner is told how many of its lessons stand there now.
#include "syottokiinnike.h"

using ResourceEditorMarks = SyottoTesti;

TEST_F(ResourceEditorMarks, MarkingATimeWithALessonTellsHowManyStandThere)
{
    AppData& app = muokattavaApp();
    app.tutkiOpeVaraukset = true;
    // Bo (id 2) teaches at Monday's first and third periods.
    app.osut.clear();
    for (const int32_t aika : {1, 3}) {
        osuma o;
        o.osumaID = int32_t(app.osut.size());
        o.aikatauluID = aika;
        o.aineenID = 3;
        o.opettajanID = 2;
        o.ryhmanID = {1};
        app.osut.push_back(o);
    }
    syottoIkkuna* w = avaa();

    valitse(w, lajiOpettaja, 1); // Bo
    napsautaSolu(w, 1, 2);       // Tuesday 9:00: no lesson there
    valitse(w, lajiOpettaja, 0);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join("|").toStdString();

    valitse(w, lajiOpettaja, 1);
    napsautaSolu(w, 0, 1); // Monday 8:00
    napsautaSolu(w, 2, 1); // Monday 10:00
    valitse(w, lajiOpettaja, 0);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0].toStdString(),
              "2 lessons of Bo stand at a time now marked unavailable. Start or New Timetable in "
              "Tools > Construction gives them another time.");

    // Marks taken off again tell nothing.
    valitse(w, lajiOpettaja, 1);
    napsautaSolu(w, 0, 1);
    valitse(w, lajiOpettaja, 0);
    EXPECT_EQ(viestit.size(), 1);
}
