// The chart painting of the project view: chart area, bars from the ruler and the rows, the state stored in
// every task, and the constraint lines between the stored bars, checked with the recording painter.

#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxDateRuler.h"
#include "OxHorizScrollBar.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxQtWidget.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <QTreeView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxPainter;
using OX::OxGui::OxPaintLog;
using OX::OxProject::OxBeginToBegin;
using OX::OxProject::OxBeginToEnd;
using OX::OxProject::OxEndToBegin;
using OX::OxProject::OxEndToEnd;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;
using OX::OxProject::OxProjTaskConstType;
using OxTest::Date;
using OxViewTest::Text;

// Blue marks tasks with subtasks and red marks leaf tasks. Bars() recognises bars by these two
// fills, so a new bar colour in the view must be added there as well.
const OxColor kBlue(0, 0, 255, 255);
const OxColor kRed(255, 0, 0, 255);
const OxColor kWhite(255, 255, 255, 255);
const OxColor kBlack(0, 0, 0, 255);

/// A shown view framed (0, 900, 0, 650), its ruler on days from 1 January 2016 (x = 250 + 50 per day), and
/// three tasks in rows A, A1 (A's subtask) and B.
class OxChartPaintTest : public ::testing::Test {
protected:
    // The tasks are made and dated before the model is synchronised and the tree reset, in that
    // order; the deletion test makes the same two calls after changing the task list. Changes of
    // dates alone need neither, only a new paint. By the fixture's scale A runs from 250 to 450,
    // A1 from 300 to 400 and B from 500 to 650.
    OxChartPaintTest() {
        view.Set_objFrame(OxRectI(0, 900, 0, 650));
        view.Show();
        a = view.GetModelPtr()->CreateSubTask("A");
        a1 = a->CreateSubTask("A1");
        b = view.GetModelPtr()->CreateSubTask("B");
        Dates(a, Date(2016, 1, 1), Date(2016, 1, 5));
        Dates(a1, Date(2016, 1, 2), Date(2016, 1, 4));
        Dates(b, Date(2016, 1, 6), Date(2016, 1, 9));
        view.GetModelPtr()->UpdateSyncModel();
        view.Get_ptrTreeView()->Reset();
    }

    static void Dates(OxProjectTask* task, const OX::OxProject::OxDateTime& start,
                      const OX::OxProject::OxDateTime& end) {
        task->Set_objStart(start);
        task->Set_objEnd(end);
    }
    // Adds the constraint to from and gives it its other task and kind; from receives it and the
    // fixture doesn't delete it. The tests go on to Paint() without a refresh, so the lines must
    // be read from the tasks' constraints at paint time.
    OxProjectConstraint* Link(OxProjectTask* from, OxProjectTask* to, OxProjTaskConstType type) {
        auto* constraint = new OxProjectConstraint(nullptr);
        from->AddConstraint(constraint);
        constraint->SetTaskBPtr(to);
        constraint->Set_enmConstraintType(type);
        return constraint;
    }
    /// The cell frame of row as the tree reports it.
    OxRectI Cell(unsigned row) { return view.Get_ptrTreeView()->GetCellPtr(row)->Get_objFrame(); }
    // The log is emptied first so that counts cover a single paint. The frames and visible flags
    // that the tests read from the tasks are those the latest paint stored.
    int Paint() {
        log.Clear();
        OxPainter painter(log);
        return view.OnPaint(&painter);
    }
    /// The bars drawn: rectangles filled blue or red.
    std::vector<OxPaintLog::Call> Bars() const {
        // The white chart area is a rectangle too, and the colour test keeps it out. The bars come
        // in drawing order, from the top row down, so bars[2] is B while all three rows are shown.
        std::vector<OxPaintLog::Call> bars;
        for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindRect))
            if (call.objBrush.Get_objColor() == kBlue || call.objBrush.Get_objColor() == kRed)
                bars.push_back(call);
        return bars;
    }
    /// The constraint lines drawn: lines with the 3 pixel pen.
    std::vector<OxPaintLog::Call> ConstraintLines() const {
        // The width tells these lines from thin ones, whatever their colour. Changing the width of
        // the constraint pen would empty this list.
        std::vector<OxPaintLog::Call> lines;
        for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindLine))
            if (call.objPen.Get_sngWidth() == 3.0f)
                lines.push_back(call);
        return lines;
    }

    OxProjectView view{nullptr};
    OxProjectTask* a = nullptr;
    OxProjectTask* a1 = nullptr;
    OxProjectTask* b = nullptr;
    OxPaintLog log;
};

TEST_F(OxChartPaintTest, BarsTakeTheirEdgesFromTheRulerAndTheirRowsAndAreStoredInTheTasks) {
    // A1 gets blue, the colour of tasks with subtasks, so a red bar below shows that the choice
    // comes from the task's place in the tree.
    a1->Set_objColor(kBlue); // the task's own colour plays no part
    ASSERT_EQ(Paint(), 1);
    struct Case {
        const char* name;
        OxProjectTask* task;
        unsigned row;
        int left, right;
        OxColor brush;
    };
    // Both edges stand at the beginning of their day: A1 starts on 2 January at 250 + 50 = 300 and
    // ends on 4 January at 250 + 150 = 400. The last day adds no width of its own.
    const Case cases[] = {
        {"a task with subtasks is blue; its start is the view start", a, 0, 250, 450, kBlue},
        {"a leaf task is red", a1, 1, 300, 400, kRed},
        {"a later top-level leaf", b, 2, 500, 650, kRed},
    };
    const std::vector<OxPaintLog::Call> bars = Bars();
    ASSERT_EQ(bars.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const OxRectI cell = Cell(c.row);
        ASSERT_EQ(cell.Height(), 24);
        // The bar keeps 5 pixels clear at the top and bottom of its row, 24 - 5 - 5 = 14. The same
        // rectangle is expected in the log and in the task, because constraint lines start from
        // the stored one.
        const OxRectI expected(c.left, c.right, cell.Get_intTop() + 5, cell.Get_intBottom() - 5);
        EXPECT_EQ(Text(bars[i].objRect), Text(expected));
        EXPECT_EQ(bars[i].objRect.Height(), 14) << "a 24 pixel row gives a 14 pixel bar";
        EXPECT_EQ(bars[i].objBrush.Get_objColor(), c.brush);
        EXPECT_EQ(bars[i].objBrush.Get_enmStyle(), OX::OxCore::OxSolidBrush);
        EXPECT_EQ(bars[i].objPen.Get_objColor(), kBlack);
        EXPECT_EQ(bars[i].objPen.Get_sngWidth(), 1.0f);
        EXPECT_FALSE(bars[i].blnAntiAlias);
        EXPECT_EQ(Text(c.task->Get_objDrawFrame()), Text(expected));
        EXPECT_TRUE(c.task->Get_blnVisible());
    }
}

TEST_F(OxChartPaintTest, ChartAreaIsDrawnWhiteBeforeTheBars) {
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> rects = log.Calls(OxPaintLog::KindRect);
    // The size stands for not found. The assertion after the loop is needed before the subtraction
    // below: with unsigned numbers, size - size - 1 would wrap to a huge count.
    std::size_t area = rects.size();
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (Text(rects[i].objRect) == "(250, 900, 50, 625)")
            area = i;
    ASSERT_LT(area, rects.size());
    EXPECT_EQ(rects[area].objBrush.Get_objColor(), kWhite);
    EXPECT_EQ(rects[area].objPen.Get_objColor(), kBlack);
    EXPECT_EQ(rects[area].objPen.Get_sngWidth(), 1.0f);
    // The area is filled white, so a bar drawn before it would be painted over. The three
    // rectangles that come after it must be the bars.
    EXPECT_EQ(rects.size() - area - 1, 3u) << "the three bars follow the area";
}

TEST_F(OxChartPaintTest, BarsFollowTheScrollBar) {
    // A's start would now lie at 150 and is held at the left edge, 250, while its end on 5 January
    // moves to 250 + 2 * 50 = 350. B starts on 6 January at 400.
    view.Get_ptrHorizScroll()->Set_intValue(2); // 3 January at the left edge
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> bars = Bars();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].objRect.Get_intLeft(), 250);
    EXPECT_EQ(bars[0].objRect.Get_intRight(), 350);
    EXPECT_EQ(bars[2].objRect.Get_intLeft(), 400);
}

TEST_F(OxChartPaintTest, BarsOutsideTheWindowCollapseToItsEdges) {
    struct Case {
        const char* name;
        OxProjectTask* task;
        OX::OxProject::OxDateTime start, end;
        int left, right;
    };
    // The window shows 650 / 50 = 13 days from 1 January 2016. Each edge is held within 250 to 900
    // by itself, so a bar outside the window ends up with no width at the nearer edge, and one
    // that covers the window fills it.
    const Case cases[] = {
        {"wholly before the window: zero width at L", a, Date(2015, 3, 1), Date(2015, 4, 1), 250, 250},
        {"wholly after the window: zero width at R", a1, Date(2020, 3, 1), Date(2020, 4, 1), 900, 900},
        {"spanning the window: edge to edge", b, Date(2015, 3, 1), Date(2020, 4, 1), 250, 900},
    };
    for (const Case& c : cases)
        Dates(c.task, c.start, c.end);
    ASSERT_EQ(Paint(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task->Get_objDrawFrame().Get_intLeft(), c.left);
        EXPECT_EQ(c.task->Get_objDrawFrame().Get_intRight(), c.right);
    }
}

TEST_F(OxChartPaintTest, AnEndBeforeTheStartIsDrawnAsItStands) {
    // The start on 5 January gives left 450 and the end on 3 January gives right 350. The edges
    // are neither swapped nor widened to the least width, so code that reads a stored frame must
    // not count on left being smaller than right.
    Dates(b, Date(2016, 1, 5), Date(2016, 1, 3));
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> bars = Bars();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[2].objRect.Get_intLeft(), 450);
    EXPECT_EQ(bars[2].objRect.Get_intRight(), 350);
}

TEST_F(OxChartPaintTest, ConstraintLinesJoinTheCornersOfTheirKind) {
    struct Case {
        const char* name;
        OxProjTaskConstType type;
        bool fromRight, toRight;
    };
    // The first half of a kind's name picks the edge of the task that holds the constraint, the
    // second half the edge of the other task. End to begin joins A1's right at 400 with B's left
    // at 500; begin to end joins 300 with 650.
    const Case cases[] = {
        {"end to begin", OxEndToBegin, true, false},
        {"begin to end", OxBeginToEnd, false, true},
        {"begin to begin", OxBeginToBegin, false, false},
        {"end to end", OxEndToEnd, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier round's constraint has to go, or the second round would find two lines and
        // fail on the count.
        a1->DeleteAllConstraints();
        Link(a1, b, c.type);
        ASSERT_EQ(Paint(), 1);
        // The frames are read after the paint because it is the paint that stores them. Both ends
        // of a line sit on the bars' bottom edges.
        const OxRectI from = a1->Get_objDrawFrame();
        const OxRectI to = b->Get_objDrawFrame();
        const std::vector<OxPaintLog::Call> lines = ConstraintLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(
            Text(lines[0].objFrom),
            Text(OxPoint3DI(c.fromRight ? from.Get_intRight() : from.Get_intLeft(), from.Get_intBottom())));
        EXPECT_EQ(Text(lines[0].objTo),
                  Text(OxPoint3DI(c.toRight ? to.Get_intRight() : to.Get_intLeft(), to.Get_intBottom())));
        EXPECT_EQ(lines[0].objPen.Get_objColor(), kBlack);
        EXPECT_FALSE(lines[0].blnAntiAlias);
    }
}

TEST_F(OxChartPaintTest, LinesLieOverAllBarsAndLeaveTheThinPen) {
    // The link leaves the first row. If lines were drawn together with their own row's bar, this
    // one would come before the bars of A1 and B, and B's frame would not be up to date yet.
    Link(a, b, OxEndToBegin);
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call>& calls = log.Get_arrCalls();
    // With no line in the log firstLine keeps the size and the comparison below would pass. The
    // count of ConstraintLines() after it rules that case out.
    std::size_t lastRect = 0, firstLine = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].enmKind == OxPaintLog::KindRect)
            lastRect = i;
        if (calls[i].enmKind == OxPaintLog::KindLine && firstLine == calls.size())
            firstLine = i;
    }
    EXPECT_LT(lastRect, firstLine);
    ASSERT_EQ(ConstraintLines().size(), 1u);
    // The last call of the whole paint sets the pen back to 1 pixel, so that whatever is painted
    // next doesn't inherit the wide one.
    EXPECT_EQ(calls.back().enmKind, OxPaintLog::KindPen);
    EXPECT_EQ(calls.back().objPen.Get_sngWidth(), 1.0f);
}

TEST_F(OxChartPaintTest, AnEndToBeginLineAcrossTwoDaysSpans100Pixels) {
    // Moving the project's start moves the ruler's origin with it, so 1 March is now at 250. A1
    // ends on 10 March at 250 + 9 * 50 = 700 and B begins on 12 March at 800.
    view.SetProjectStart(Date(2016, 3, 1));
    Dates(a1, Date(2016, 3, 3), Date(2016, 3, 10));
    Dates(b, Date(2016, 3, 12), Date(2016, 3, 14));
    Link(a1, b, OxEndToBegin);
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> lines = ConstraintLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].objFrom.Get_intX(), 700);
    EXPECT_EQ(lines[0].objTo.Get_intX() - lines[0].objFrom.Get_intX(), 100);
}

TEST_F(OxChartPaintTest, AHugeYearPaintsAtOnce) {
    // A hundred million years hold far more days than an int can count, so the scroll bar's
    // maximum stops at the largest int. Stepping through the days one by one from the project's
    // start would take about two billion steps for a single date; the position has to be
    // calculated.
    view.SetProjectStart(Date(2000000000, 1, 1));
    view.SetProjectEnd(Date(2100000000, 1, 1));
    // The range is brought up to date before the maximum is read in the next line, which would
    // otherwise still belong to the old range.
    view.Get_ptrDateRuler()->OnUpdateRange(0);
    view.Get_ptrHorizScroll()->Set_intValue(view.Get_ptrHorizScroll()->Get_intMax());
    view.Get_ptrDateRuler()->GetDatePos(Date(2016, 1, 1)); // computes the view start, 2^31 - 1 days in
    const OX::OxProject::OxDateTime viewStart = view.Get_ptrDateRuler()->Get_dtViewStart();
    // B begins exactly at the left edge and ends in the next year, beyond the window's 13 days, so
    // its bar must fill the window from 250 to 900.
    Dates(b, viewStart, Date(viewStart.Get_intYear() + 1, 1, 1));
    ASSERT_EQ(Paint(), 1);
    EXPECT_EQ(b->Get_objDrawFrame().Get_intLeft(), 250);
    EXPECT_EQ(b->Get_objDrawFrame().Get_intRight(), 900);
    EXPECT_EQ(a->Get_objDrawFrame().Get_intRight(), 250) << "2016 lies before the window";
}

TEST_F(OxChartPaintTest, LinesSkipMissingOtherTasksAndUnknownKinds) {
    // The two constraints that can't be drawn are added before the good one. The painting must
    // pass over them and go on: stopping at the first would lose the line from A1 to A.
    auto* loose = new OxProjectConstraint(nullptr); // no other task
    a1->AddConstraint(loose);
    Link(a1, b, static_cast<OxProjTaskConstType>(9));
    Link(a1, a, OxBeginToBegin);
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> lines = ConstraintLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Text(lines[0].objTo),
              Text(OxPoint3DI(a->Get_objDrawFrame().Get_intLeft(), a->Get_objDrawFrame().Get_intBottom())));
}

TEST_F(OxChartPaintTest, RowsOffScreenGetAZeroRectangleAndNoLines) {
    Link(a1, b, OxEndToBegin);
    Link(a, a1, OxBeginToBegin);
    // With all rows on screen both lines are there, which shows that the missing line further down
    // is due to the hidden row alone.
    ASSERT_EQ(Paint(), 1);
    ASSERT_TRUE(b->Get_blnVisible());
    ASSERT_EQ(ConstraintLines().size(), 2u);

    // Only two rows fit now: B's row leaves the screen.
    view.Get_ptrTreeView()->Set_objFrame(OxRectI(0, 250, 50, 100));
    ASSERT_FALSE(view.Get_ptrTreeView()->GetCellPtr(2)->Get_blnVisible());
    ASSERT_EQ(Paint(), 1);
    EXPECT_FALSE(b->Get_blnVisible());
    // The frame is set to zeros and not left as it was, so a stale bar can't be taken for the
    // place of a task that is off the screen.
    EXPECT_EQ(Text(b->Get_objDrawFrame()), "(0, 0, 0, 0)");
    EXPECT_TRUE(a1->Get_blnVisible());
    EXPECT_EQ(Bars().size(), 2u);
    const std::vector<OxPaintLog::Call> lines = ConstraintLines();
    // A line needs both of its tasks visible. A1 is still shown, but its link to B goes because B
    // is not; the link from A to A1 stays.
    ASSERT_EQ(lines.size(), 1u) << "only the line between the two shown bars";
    EXPECT_EQ(Text(lines[0].objTo),
              Text(OxPoint3DI(a1->Get_objDrawFrame().Get_intLeft(), a1->Get_objDrawFrame().Get_intBottom())));
}

TEST_F(OxChartPaintTest, ACollapsedRowHidesItsSubtasksBarsAndTheRowsBelowMoveUp) {
    ASSERT_EQ(Paint(), 1);
    ASSERT_TRUE(a1->Get_blnVisible());
    // The collapse is made on the Qt tree itself, past the view's own methods, so the chart has to
    // learn from the tree which rows are left. The cast relies on the tree's widget being a
    // QTreeView.
    auto* tree = static_cast<QTreeView*>(OX::OxGui::OxQtWidget(view.Get_ptrTreeView()));
    tree->collapse(tree->model()->index(0, 0)); // A, as a click on its arrow does

    ASSERT_EQ(Paint(), 1);
    EXPECT_FALSE(a1->Get_blnVisible());
    EXPECT_EQ(Text(a1->Get_objDrawFrame()), "(0, 0, 0, 0)");
    ASSERT_TRUE(b->Get_blnVisible());
    // Once A1's row is gone, B's row begins where A's ends, and the usual 5 pixel margin is added.
    // B's bar therefore takes the place A1's had.
    EXPECT_EQ(b->Get_objDrawFrame().Get_intTop(), Cell(0).Get_intBottom() + 5) << "B's bar in the second row";
    EXPECT_EQ(Bars().size(), 2u);
}

TEST_F(OxChartPaintTest, ATaskDeletedAfterBeingShownIsNeverReachedAgain) {
    ASSERT_EQ(Paint(), 1);
    ASSERT_TRUE(b->Get_blnVisible());
    // From here on b must not be used. The first paint has left its frame and flag in the task, so
    // the second one must reach tasks through the new rows and not through anything remembered
    // from before.
    view.GetModelPtr()->DeleteSubTask(b);
    view.GetModelPtr()->UpdateSyncModel();
    view.Get_ptrTreeView()->Reset();
    ASSERT_EQ(Paint(), 1);
    EXPECT_EQ(Bars().size(), 2u);
}

TEST_F(OxChartPaintTest, WithoutRowsOnlyTheAreaIsDrawn) {
    // The action is triggered without a sync or reset from the test, so it has to bring the tree
    // up to date itself. The pointers a, a1 and b are not to be used afterwards.
    view.Get_ptrActTaskDeleteAll()->Trigger();
    ASSERT_EQ(Paint(), 1);
    EXPECT_TRUE(Bars().empty());
    EXPECT_TRUE(log.Calls(OxPaintLog::KindLine).empty());
}

TEST_F(OxChartPaintTest, DrawingConstraintsNeedsAPainterAndATask) {
    Link(a1, b, OxEndToBegin);
    ASSERT_EQ(Paint(), 1);
    OxPainter painter(log);
    // Emptied after the painter is made, so that nothing logged by the earlier paint or by making
    // the painter counts against the two refused calls.
    log.Clear();
    EXPECT_EQ(view.DrawContraints(nullptr, a1), 0);
    EXPECT_EQ(view.DrawContraints(&painter, nullptr), 0);
    EXPECT_TRUE(log.Get_arrCalls().empty()) << "nothing, not even the pen, changes";

    // Whatever pen the painter had, the thin black one is set afterwards; a task not shown draws nothing.
    painter.Set_objPen(OxPen(kRed, 7.0f));
    a1->Set_blnVisible(false);
    EXPECT_EQ(view.DrawContraints(&painter, a1), 1);
    EXPECT_TRUE(log.Calls(OxPaintLog::KindLine).empty());
    EXPECT_EQ(painter.Get_objPen().Get_objColor(), kBlack);
    EXPECT_EQ(painter.Get_objPen().Get_sngWidth(), 1.0f);
}

TEST_F(OxChartPaintTest, AnOffsetViewDrawsItsRowsInItsOwnCoordinates) {
    // The size stays 900 by 650 and just the position moves, by 20 and 10. Whatever differs from
    // the other tests therefore comes from the offset.
    view.Set_objFrame(OxRectI(20, 920, 10, 660));
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> bars = Bars();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(Text(bars[1].objOrigin), "(20, 10)");
    EXPECT_EQ(bars[1].objRect.Get_intLeft(), 300) << "the ruler's x, in the view's coordinates";
    int areas = 0;
    for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindRect)) {
        // In the parent's coordinates the area (250, 900, 50, 625) moves by 20 across and 10 down.
        // It is drawn before the painter is moved, hence its origin (0, 0), while the bars are
        // drawn after it.
        if (Text(call.objRect) == "(270, 920, 60, 635)") {
            ++areas;
            EXPECT_EQ(Text(call.objOrigin), "(0, 0)") << "the chart area is in the parent's coordinates";
        }
    }
    // Without this count the check inside the loop would pass even if no area were found.
    EXPECT_EQ(areas, 1);
    const std::vector<OxPaintLog::Call> moves = log.Calls(OxPaintLog::KindTranslate);
    // One move to the view's corner and one back by the same amount. The sum is zero, so a later
    // user of the painter finds its origin where it was.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(Text(moves[0].objFrom), "(20, 10)");
    EXPECT_EQ(Text(moves[1].objFrom), "(-20, -10)") << "the painter is given back unmoved";
}

} // namespace
