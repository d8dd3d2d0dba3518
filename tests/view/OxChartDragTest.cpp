// The rules of a drag apart from the view: a press becomes a drag past its threshold and an end's drag a
// link once it leaves the row; dates move by whole days or to the scale's boundaries, the end never before
// the start; the kind of link each pair of ends gives; and the look-up of what lies under the pointer.

#include "OxChartDrag.h"
#include "OxChartHitMap.h"
#include "OxTestDate.h"
#include "OxViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxProject::OxChartAxis;
using OX::OxProject::OxChartDrag;
using OX::OxProject::OxChartHitMap;
using OX::OxProject::OxDateTime;
using OX::OxProject::OxProjectTask;
using OxTest::Date;
using OxViewTest::Text;

/// A task pointer the drag only carries and compares, never reaches.
OxProjectTask* const kTask = reinterpret_cast<OxProjectTask*>(16);

// The row spans y 60 to 84, so half its height is 12 and the link begins at 84 + 12 = 96; y 95 is
// still an end's drag.
TEST(OxChartDragTest, APressBecomesADragPastTheThresholdAndAnEndsDragALinkOutsideItsRow) {
    OxChartDrag drag;
    drag.Press(OxChartDrag::OxEndDrag, kTask, OxPoint3DI(400, 70), 60, 84);
    EXPECT_TRUE(drag.IsPressed());
    drag.Follow(OxPoint3DI(402, 71));
    EXPECT_FALSE(drag.IsDragging()) << "two pixels are a wiggle";
    EXPECT_EQ(drag.Get_enmKind(), OxChartDrag::OxNoDrag);
    drag.Follow(OxPoint3DI(403, 75));
    EXPECT_EQ(drag.Get_enmKind(), OxChartDrag::OxEndDrag);
    drag.Follow(OxPoint3DI(450, 95));
    EXPECT_EQ(drag.Get_enmKind(), OxChartDrag::OxEndDrag) << "within half a row below its row";
    drag.Follow(OxPoint3DI(450, 96));
    EXPECT_EQ(drag.Get_enmKind(), OxChartDrag::OxLinkDrag);
    // The link remembers that it was pulled from the task's end, which later decides its kind.
    EXPECT_TRUE(drag.Get_blnFromEnd());
    drag.Follow(OxPoint3DI(450, 70));
    EXPECT_EQ(drag.Get_enmKind(), OxChartDrag::OxLinkDrag) << "a link stays one";

    // Pressing again without Clear replaces the link drag above, so no state of it may leak into
    // this one.
    drag.Press(OxChartDrag::OxMoveDrag, kTask, OxPoint3DI(400, 70), 60, 84);
    drag.Follow(OxPoint3DI(400, 300));
    EXPECT_EQ(drag.Get_enmKind(), OxChartDrag::OxMoveDrag) << "a body's drag never links";
    drag.Clear();
    EXPECT_FALSE(drag.IsPressed());
    drag.Press(OxChartDrag::OxLinkDrag, kTask, OxPoint3DI(400, 70), 60, 84);
    EXPECT_FALSE(drag.IsPressed()) << "a press starts a move or an end's drag only";
}

TEST(OxChartDragTest, DatesMoveByTheCellsOfTheScale) {
    // A day is 50 pixels here and distances round to the nearest day: 24 / 50 gives 0, 26 / 50
    // gives 1, and -1500 / 50 gives -30, from 30 January back to 31 December.
    const OxChartAxis days(OX::OxProject::OxDayScale, {2016, 1, 1}, 250, 900);
    // A month is 150 pixels wide. 30 January lies at about 250 + 150 * 29 / 31 = 390; with 150
    // added it is at 540, nearest to 1 March at 550.
    const OxChartAxis months(OX::OxProject::OxMonthScale, {2016, 1, 1}, 250, 900);
    // A year is 150 pixels wide too. 30 January lies near 262, so 290 pixels more give 552, next
    // to 1 January 2018 at 550.
    const OxChartAxis years(OX::OxProject::OxYearScale, {2016, 1, 1}, 250, 900);
    struct Case {
        const char* name;
        const OxChartAxis& axis;
        int dx;
        const char *start, *end;
    };
    // The task: 30 January to 2 February 2016.
    const Case cases[] = {
        {"days: 24 pixels are no day", days, 24, "2016/1/30", "2016/2/2"},
        {"days: 26 pixels are one", days, 26, "2016/1/31", "2016/2/3"},
        {"days: back across a month", days, -50 * 30, "2015/12/31", "2016/1/3"},
        {"months: to the nearest first, the 4 days kept", months, 0, "2016/2/1", "2016/2/4"},
        {"months: a leap February's end", months, 150, "2016/3/1", "2016/3/4"},
        {"months: back into the year before", months, -300, "2015/12/1", "2015/12/4"},
        {"years: the nearest first of January", years, 0, "2016/1/1", "2016/1/4"},
        {"years: two later", years, 290, "2018/1/1", "2018/1/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OxDateTime start, end;
        // The end follows the start at the old length instead of snapping by itself; that is why
        // the month and year cases end on the 4th.
        OxChartDrag::Moved(c.axis, Date(2016, 1, 30), Date(2016, 2, 2), c.dx, start, end);
        EXPECT_EQ(Text(start), c.start);
        EXPECT_EQ(Text(end), c.end);
    }
}

// At the day scale 100 pixels are two days, so the end goes from 20 to 22 January; -1000 would be
// twenty days back, to 31 December, and stops at the start.
TEST(OxChartDragTest, AnEndOrAStartMovesAloneAndNeverPastTheOther) {
    const OxChartAxis days(OX::OxProject::OxDayScale, {2016, 1, 1}, 250, 900);
    const OxChartAxis months(OX::OxProject::OxMonthScale, {2016, 1, 1}, 250, 900);
    const OxDateTime start = Date(2016, 1, 10), end = Date(2016, 1, 20);
    EXPECT_EQ(Text(OxChartDrag::ResizedEnd(days, start, end, 100)), "2016/1/22");
    EXPECT_EQ(Text(OxChartDrag::ResizedEnd(days, start, end, -1000)), "2016/1/10") << "not before the start";
    EXPECT_EQ(Text(OxChartDrag::ResizedStart(days, start, end, -75)), "2016/1/8") << "1.5 days round to 2";
    EXPECT_EQ(Text(OxChartDrag::ResizedStart(days, start, end, 1000)), "2016/1/20") << "not after the end";
    EXPECT_EQ(Text(OxChartDrag::ResizedEnd(months, start, end, 150)), "2016/3/1");
    EXPECT_EQ(Text(OxChartDrag::ResizedStart(months, start, end, -60)), "2016/1/1");
    EXPECT_EQ(Text(OxChartDrag::ResizedStart(months, start, end, 0)), "2016/1/1") << "the nearest first";
}

// The first argument tells whether the link leaves from the end of its first task, the second
// whether it arrives at the end of the other.
TEST(OxChartDragTest, TheEndsOfALinkGiveItsKind) {
    EXPECT_EQ(OxChartDrag::LinkKind(true, false), OX::OxProject::OxEndToBegin);
    EXPECT_EQ(OxChartDrag::LinkKind(false, true), OX::OxProject::OxBeginToEnd);
    EXPECT_EQ(OxChartDrag::LinkKind(false, false), OX::OxProject::OxBeginToBegin);
    EXPECT_EQ(OxChartDrag::LinkKind(true, true), OX::OxProject::OxEndToEnd);
}

TEST(OxChartHitMapTest, BarsAndLinesAreFoundWhereTheyWereDrawn) {
    OxChartHitMap map;
    map.Reset(OxRectI(250, 900, 50, 625));
    OxProjectTask* const first = kTask;
    // The made-up addresses 16, 32 and 48 only have to differ; the map hands them back and nothing
    // here may dereference them.
    OxProjectTask* const second = reinterpret_cast<OxProjectTask*>(32);
    // Rectangles are given as left, right, top, bottom: first the bar, then the row's cell, then
    // the row number. The cell adds its height to the area that answers for the bar, not its x
    // range.
    map.AddBar(first, OxRectI(300, 400, 56, 70), OxRectI(0, 200, 51, 75), 0);
    map.AddBar(second, OxRectI(402, 500, 80, 94), OxRectI(0, 200, 75, 99), 1);
    auto* const line = reinterpret_cast<OX::OxProject::OxProjectConstraint*>(48);
    map.AddLine(line, first, second, OxPoint3DI(400, 70), OxPoint3DI(402, 500));
    struct Case {
        const char* name;
        OxPoint3DI at;
        OxProjectTask* bar;
    };
    // With a margin of 4 the first bar, which ends at 400, reaches to 404: 403 hits and 405
    // misses. 403 is also within the second bar's x range, but its y lies in the first row.
    const Case cases[] = {
        {"inside the first", {350, 60}, first},
        {"in its row above the bar", {350, 52}, first},
        {"a grip's width right of it", {403, 60}, first},
        {"too far right", {405, 60}, nullptr},
        {"in the second's row, beside it", {401, 90}, second},
        {"below every row", {350, 300}, nullptr},
        {"outside the chart", {100, 60}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OxChartHitMap::Bar* bar = map.BarAt(c.at, 4);
        EXPECT_EQ(bar ? bar->ptrTask : nullptr, c.bar);
    }
    // At y 300 the line is at x 401, so 403 is two pixels off and within the margin of 4, while
    // 420 is 19 off. The assertion stops the test before the next line would use a null pointer.
    ASSERT_NE(map.LineAt(OxPoint3DI(403, 300), 4), nullptr) << "bands away from the line's ends";
    EXPECT_EQ(map.LineAt(OxPoint3DI(403, 300), 4)->ptrConstraint, line);
    EXPECT_EQ(map.LineAt(OxPoint3DI(420, 300), 4), nullptr);
    EXPECT_EQ(map.BarOf(second)->intRow, 1);
    EXPECT_EQ(map.BarOf(nullptr), nullptr);
}

} // namespace
