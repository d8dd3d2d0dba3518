// What the chart marks beside the bars, checked by the painter's calls and by the pixels of the view
// rendered offscreen: the selected task's outline, an arrowhead at task B's end of each line, lines cut at
// the chart's edge, bars never thinner than 2 pixels, today's line, constraints broken by their tasks' dates
// in red and dashed, the critical path; and the menu entries that go to the selected task and fit the
// project to its tasks.

#include "OxCriticalMarks.h"
#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxTestFolder.h"
#include "OxTestPicture.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxComboBox.h"
#include "OxDateRuler.h"
#include "OxHistory.h"
#include "OxHorizScrollBar.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxPlanFile.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxColor;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxPaintLog;
using OX::OxProject::OxDateTime;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;
using OX::OxProject::OxProjTaskConstType;
using OxTest::Date;
using OxTest::OxTestPicture;
using OxViewTest::Text;

namespace fs = std::filesystem;

// These stand for the expected marks: black for plain lines and outlines, red for leaf bars and
// broken links, magenta for critical links, gold for the selection and green for today. Each is
// compared either with the colour of a logged pen or brush or, through Rgb(), with a rendered
// pixel, so a change of a mark's colour in the view has to be made here too.
const OxColor kBlack(0, 0, 0, 255);
const OxColor kRed(255, 0, 0, 255);
const OxColor kMagenta(200, 0, 200, 255);
const OxColor kGold(255, 190, 0, 255);
const OxColor kGreen(0, 160, 0, 255);

/// A view framed (0, 900, 0, 650), its ruler on days from 1 January 2016 (x = 250 + 50 per day), with
/// Design (2 to 6 January) and its subtask Sketch (2 to 4 January) in rows 0 and 1 and Build (7 to 12
/// January) in row 2; Sketch ends to Build's begin.
class OxChartMarksTest : public ::testing::Test {
protected:
    // Today is pinned to the year 2000, far before the window, so that its line stays out of the
    // picture and no result depends on the day the tests run. The tasks are dated and linked first
    // and the view refreshed last. A date's x is 250 + 50 per day after 1 January, so Design runs
    // from 300 to 450, Sketch from 300 to 400 and Build from 550 to 800.
    OxChartMarksTest() {
        view.Set_objFrame(OxRectI(0, 900, 0, 650));
        view.Set_objToday(Date(2000, 1, 1));
        design = view.GetModelPtr()->CreateSubTask("Design");
        sketch = design->CreateSubTask("Sketch");
        build = view.GetModelPtr()->CreateSubTask("Build");
        Dates(design, Date(2016, 1, 2), Date(2016, 1, 6));
        Dates(sketch, Date(2016, 1, 2), Date(2016, 1, 4));
        Dates(build, Date(2016, 1, 7), Date(2016, 1, 12));
        link = Link(sketch, build, OX::OxProject::OxEndToBegin);
        view.RefreshAfterChange();
    }
    // Sets the dates straight on the task, which adds no step to the history: the fit test still
    // counts a single step after two of these calls. Tests that need an undoable change go through
    // the tree's cell or a menu entry instead.
    static void Dates(OxProjectTask* task, const OxDateTime& start, const OxDateTime& end) {
        task->Set_objStart(start);
        task->Set_objEnd(end);
    }
    // The constraint is made without an owner and handed to from, the task whose list it joins; to
    // becomes its task B, where the arrowhead is expected. The fixture keeps a plain pointer and
    // deletes nothing itself.
    static OxProjectConstraint* Link(OxProjectTask* from, OxProjectTask* to, OxProjTaskConstType type) {
        auto* constraint = new OxProjectConstraint(nullptr);
        from->AddConstraint(constraint);
        constraint->SetTaskBPtr(to);
        constraint->Set_enmConstraintType(type);
        return constraint;
    }
    // Paints into the recording log, emptied first so that what Lines() and Fills() return belongs
    // to this paint alone. Painting also stores the bars' frames in the tasks, so
    // Get_objDrawFrame() is read after this call or after Render(), not straight after a change of
    // dates or scroll position.
    int Paint() {
        log.Clear();
        OX::OxGui::OxPainter painter(log);
        return view.OnPaint(&painter);
    }
    /// The view rendered into an artifact named name, and its pixels.
    OxTestPicture Render(const std::string& name) {
        const fs::path artifacts = OX_ARTIFACTS_DIR;
        fs::create_directories(artifacts);
        const fs::path png = artifacts / name;
        // A function that returns a value can't use ASSERT, which leaves with a bare return. A
        // failed rendering is therefore noted here and the reading of the picture still goes
        // ahead.
        EXPECT_EQ(view.RenderToPng(png.string()), 1);
        return OxTestPicture::FromPng(png.string());
    }
    // Gives the text form that the pictures' At() returns, such as "255,190,0" for gold; alpha is
    // left out.
    static std::string Rgb(const OxColor& color) {
        return std::to_string(color.Get_intRed()) + "," + std::to_string(color.Get_intGreen()) + "," +
               std::to_string(color.Get_intBlue());
    }
    /// The constraint lines drawn: lines with a 3 pixel pen.
    std::vector<OxPaintLog::Call> Lines() const {
        // The pen's width is what tells constraint lines from others. Today's line has a 1 pixel
        // pen and so stays out of the count, while black, red, dashed and magenta links are all
        // found, which lets the tests check colour and style afterwards.
        std::vector<OxPaintLog::Call> lines;
        for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindLine))
            if (call.objPen.Get_sngWidth() == 3.0f)
                lines.push_back(call);
        return lines;
    }
    /// The fills of colour color.
    std::vector<OxPaintLog::Call> Fills(const OxColor& color) const {
        // Looks at plain fills, which the log keeps apart from rectangles and polygons. Bars and
        // arrowheads are therefore not returned, even when their brush has the same colour.
        std::vector<OxPaintLog::Call> fills;
        for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindFill))
            if (call.objBrush.Get_objColor() == color)
                fills.push_back(call);
        return fills;
    }

    // GoogleTest builds a new fixture for each test, so the scroll position, selection, history
    // and critical path switch start afresh and no test has to put them back.
    OxProjectView view{nullptr};
    OxProjectTask* design = nullptr;
    OxProjectTask* sketch = nullptr;
    OxProjectTask* build = nullptr;
    OxProjectConstraint* link = nullptr;
    OxPaintLog log;
};

TEST_F(OxChartMarksTest, TheSelectedTasksBarHasAGoldOutlineOnePixelAway) {
    ASSERT_EQ(Paint(), 1);
    EXPECT_TRUE(Fills(kGold).empty()) << "nothing selected";
    // Row 2 is Build. The selection is made after the first paint, so the same view is checked
    // both without and with the outline.
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(2), 1);
    const OxTestPicture picture = Render("chart-selection.png");
    const OxRectI bar = build->Get_objDrawFrame(); // 550 .. 800
    const int middle = (bar.Get_intTop() + bar.Get_intBottom()) / 2;
    // Across the left edge at 550 the pixels read: 549 white, 548 and 547 gold, 546 white again.
    // That is a gap of one pixel and then an outline two pixels wide.
    EXPECT_EQ(picture.At(bar.Get_intLeft() - 1, middle), "255,255,255") << "a pixel's gap";
    EXPECT_EQ(picture.At(bar.Get_intLeft() - 2, middle), Rgb(kGold));
    EXPECT_EQ(picture.At(bar.Get_intLeft() - 3, middle), Rgb(kGold));
    EXPECT_EQ(picture.At(bar.Get_intLeft() - 4, middle), "255,255,255");
    // Right and bottom edges are exclusive, so the offsets differ from those on the left and top.
    // The bar ends with pixel 799, 800 is the gap and 801 is gold; on the left the same gap puts
    // gold at left - 2.
    EXPECT_EQ(picture.At(bar.Get_intRight() + 1, middle), Rgb(kGold)) << "the bar's last pixel is right - 1";
    EXPECT_EQ(picture.At(600, bar.Get_intTop() - 2), Rgb(kGold));
    EXPECT_EQ(picture.At(600, bar.Get_intBottom() + 1), Rgb(kGold));
    EXPECT_EQ(picture.At(600, middle), "255,0,0") << "the bar itself as before";
}

TEST_F(OxChartMarksTest, EachLineEndsInAnArrowheadAtTaskBsEnd) {
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const OxRectI b = build->Get_objDrawFrame();
    EXPECT_EQ(Text(lines[0].objTo), Text(OxPoint3DI(b.Get_intLeft(), b.Get_intBottom()))) << "geometry kept";
    const std::vector<OxPaintLog::Call> heads = log.Calls(OxPaintLog::KindPolygon);
    ASSERT_EQ(heads.size(), 1u);
    ASSERT_EQ(heads[0].arrPoints.size(), 3u);
    // The first of the three corners is the tip, and it must be the very point where the line
    // ends, not merely lie close to it.
    EXPECT_EQ(heads[0].arrPoints[0], lines[0].objTo) << "its tip at B's end";
    EXPECT_EQ(heads[0].objBrush.Get_objColor(), kBlack) << "the line's colour";

    const OxTestPicture picture = Render("chart-arrowhead.png");
    // The line runs from Sketch's bottom right (400) to Build's bottom left (550), down to the right: the
    // head's body lies a few pixels back along the line, where the plain line is 3 pixels wide.
    const OxPoint3DI tip = lines[0].objTo, tail = lines[0].objFrom;
    const double dx = tip.Get_intX() - tail.Get_intX(), dy = tip.Get_intY() - tail.Get_intY();
    const double length = std::hypot(dx, dy);
    // Reads the pixel that lies back pixels from the tip against the line's direction and side
    // pixels off the line at a right angle; a positive side is below this line, as y grows
    // downwards. With dx 150 and dy 24 the length is about 151.9, so across(7, 2.5) reads x 543,
    // one pixel below the tip, and across(7, -2.5) reads x 543, four pixels above it.
    auto across = [&](double back, double side) {
        const double x = tip.Get_intX() - dx / length * back - dy / length * side;
        const double y = tip.Get_intY() - dy / length * back + dx / length * side;
        return picture.At(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    // A 3 pixel line reaches about 1.5 pixels to either side, so black at 2.5 can come from the
    // head alone. Both sides are read to show that the head is centred on the line.
    EXPECT_EQ(across(7, 2.5), "0,0,0") << "beside the line, inside the head";
    EXPECT_EQ(across(7, -2.5), "0,0,0");
    // Four pixels off the line and 20 back there must be neither line nor head, which bounds the
    // head's length.
    EXPECT_NE(across(20, 4), "0,0,0") << "further back, the line alone";
}

TEST_F(OxChartMarksTest, ALineToABarOutsideTheWindowIsCutAtTheChartsEdgeWithoutAStub) {
    // Scrolled 8 days in: Sketch (ending 4 January) lies wholly before the window, Build from 7 to 12
    // January starts before it.
    view.Get_ptrHorizScroll()->Set_intValue(8);
    ASSERT_EQ(Paint(), 1);
    EXPECT_EQ(sketch->Get_objDrawFrame().Width(), 0) << "a bar wholly before the window stays at L";
    const std::vector<OxPaintLog::Call> lines = Lines();
    EXPECT_TRUE(lines.empty()) << "the whole line lies left of the window: nothing, no stub at x 250";

    // Sketch back in the window, Build far after it: the line leaves at the right edge, headless.
    view.Get_ptrHorizScroll()->Set_intValue(0);
    // Build's true begin is 60 days after 1 January, 31 in January and 29 in February of a leap
    // year. Its bar is off the chart, yet its row is on screen, so the line still has a direction
    // to follow.
    Dates(build, Date(2016, 3, 1), Date(2016, 3, 9));
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> cut = Lines();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(Text(cut[0].objFrom), Text(OxPoint3DI(400, sketch->Get_objDrawFrame().Get_intBottom())));
    // The window ends at 900 exclusive, so 899 is the last column a line may touch, although a bar
    // beyond the window is stored at 900.
    EXPECT_EQ(cut[0].objTo.Get_intX(), 899) << "the chart's last column";
    // The true line runs to 1 March (x 250 + 50 * 60 = 3250): at x 899 it has come down by as much.
    const int y0 = sketch->Get_objDrawFrame().Get_intBottom(), y1 = build->Get_objDrawFrame().Get_intBottom();
    // The cut must keep the slope. The line has covered 499 of its 2850 pixels at x 899, about
    // 0.175, so over one 24 pixel row it has come down by some 4 pixels. One pixel of tolerance
    // allows for rounding.
    EXPECT_NEAR(cut[0].objTo.Get_intY(), y0 + (y1 - y0) * (899.0 - 400.0) / (3250.0 - 400.0), 1.0);
    EXPECT_TRUE(log.Calls(OxPaintLog::KindPolygon).empty()) << "B's end is off the chart: no arrowhead";
}

TEST_F(OxChartMarksTest, NoTaskInTheWindowIsThinnerThanTwoPixels) {
    // At this scale Sketch and Design begin and end within one month and get the same x for both
    // dates, so without a least width their bars would vanish.
    view.Get_ptrDateRuler()->Get_ptrSelMode()->Set_intCurrIndex(0); // years: January at 250
    Dates(build, Date(2014, 1, 1), Date(2015, 6, 1));               // before the window
    ASSERT_EQ(Paint(), 1);
    struct Case {
        const char* name;
        OxProjectTask* task;
        int left, right;
    };
    // The least width is for bars with a part in the window: 250 to 252 for the two short tasks.
    // Build ends before the window and must stay at 250 to 250, or every past task would leave a 2
    // pixel mark at the chart's edge.
    const Case cases[] = {
        {"a task shorter than a month at the year scale", sketch, 250, 252},
        {"its parent, as short", design, 250, 252},
        {"a task wholly before the window keeps no width", build, 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task->Get_objDrawFrame().Get_intLeft(), c.left) << "the stored bar is the drawn one";
        EXPECT_EQ(c.task->Get_objDrawFrame().Get_intRight(), c.right);
    }
    const OxTestPicture picture = Render("chart-thin-bars.png");
    const int middle =
        (sketch->Get_objDrawFrame().Get_intTop() + sketch->Get_objDrawFrame().Get_intBottom()) / 2;
    // Two pixels are just enough for the left and right outline, so no fill shows; 252 is white
    // because the right edge is exclusive.
    EXPECT_EQ(picture.At(250, middle), "0,0,0") << "its outline";
    EXPECT_EQ(picture.At(251, middle), "0,0,0");
    EXPECT_EQ(picture.At(252, middle), "255,255,255");

    // A one-day task at the day scale: its end lies at its start.
    view.Get_ptrDateRuler()->Get_ptrSelMode()->Set_intCurrIndex(2);
    Dates(build, Date(2016, 1, 9), Date(2016, 1, 9));
    ASSERT_EQ(Paint(), 1);
    // 9 January lies at 250 + 50 * 8 = 650 and the bar is widened to 652. The first ten characters
    // of the text hold the left and right edges; the top and bottom depend on the row and are left
    // out of the comparison.
    EXPECT_EQ(Text(build->Get_objDrawFrame()).substr(0, 10), "(650, 652,");
}

TEST_F(OxChartMarksTest, TodaysLineStandsInTheChartWhenTodayIsInView) {
    ASSERT_EQ(Paint(), 1);
    // Reads the log as it stands at the time of the call, so it has to follow a Paint(). The
    // colour singles out today's line.
    auto todayLines = [this] {
        std::vector<OxPaintLog::Call> lines;
        for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindLine))
            if (call.objPen.Get_objColor() == kGreen)
                lines.push_back(call);
        return lines;
    };
    EXPECT_TRUE(todayLines().empty()) << "2000 lies before the window";
    view.Set_objToday(Date(2016, 1, 8));
    ASSERT_EQ(Paint(), 1);
    const std::vector<OxPaintLog::Call> lines = todayLines();
    ASSERT_EQ(lines.size(), 1u);
    // 8 January lies at 250 + 50 * 7 = 600. The line keeps off the area's 1 pixel border: it
    // starts at 51 below the border at 50 and ends at 623 above the one at 624, the last row
    // before 625.
    EXPECT_EQ(Text(lines[0].objFrom), "(600, 51)");
    EXPECT_EQ(Text(lines[0].objTo), "(600, 623)") << "inside the chart area (250, 900, 50, 625)";
    EXPECT_EQ(lines[0].objPen.Get_sngWidth(), 1.0f);
    const OxTestPicture picture = Render("chart-today.png");
    // Three rows of 24 pixels below y 50 end long before y 300, so no bar can hide the line at
    // this point.
    EXPECT_EQ(picture.At(600, 300), Rgb(kGreen));
}

TEST_F(OxChartMarksTest, AConstraintItsDatesBreakIsRedDashedAndTurnsBlackWhenMended) {
    // End dates are inclusive: Sketch still occupies 4 January, so an end to begin link is kept
    // from 5 January on. Equal dates are the closest case that breaks it.
    Dates(build, Date(2016, 1, 4), Date(2016, 1, 12)); // Build begins the day Sketch ends: broken
    ASSERT_EQ(Paint(), 1);
    std::vector<OxPaintLog::Call> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].objPen.Get_objColor(), kRed);
    EXPECT_EQ(lines[0].objPen.Get_enmStyle(), OX::OxCore::OxPen::OxDashLine);
    EXPECT_EQ(lines[0].objPen.Get_sngWidth(), 3.0f);
    ASSERT_EQ(log.Calls(OxPaintLog::KindPolygon).size(), 1u);
    EXPECT_EQ(log.Calls(OxPaintLog::KindPolygon)[0].objBrush.Get_objColor(), kRed) << "its arrowhead too";

    // Offscreen pixels: the line from Sketch's bottom right (400) to Build's bottom left (400) runs straight
    // down two rows; its dashes are red, with white gaps between them.
    const OxTestPicture picture = Render("chart-broken-link.png");
    const OxRectI from = sketch->Get_objDrawFrame();
    int red = 0, white = 0;
    // Both ends lie at x 400, so the line is upright and column 401 falls within its 3 pixels. The
    // last 12 pixels are left out because the solid arrowhead there would hide the gaps. The two
    // bars' bottoms are one row of 24 pixels apart, which leaves 11 pixels to count.
    for (int y = from.Get_intBottom() + 1; y < build->Get_objDrawFrame().Get_intBottom() - 12; ++y) {
        const std::string pixel = picture.At(401, y);
        red += pixel == "255,0,0" ? 1 : 0;
        white += pixel == "255,255,255" ? 1 : 0;
    }
    EXPECT_GT(red, 5) << "red dashes";
    EXPECT_GT(white, 0) << "with gaps between them";
    EXPECT_EQ(picture.At(401, from.Get_intBottom() + 20).find("0,0,0"), std::string::npos) << "no black";

    // One day later is the first date that satisfies the link. The date is set straight on the
    // task and followed by a paint alone, with no refresh, so the colour must come from a
    // judgement made while painting.
    Dates(build, Date(2016, 1, 5), Date(2016, 1, 12)); // begins after Sketch ends: holds
    ASSERT_EQ(Paint(), 1);
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].objPen.Get_objColor(), kBlack) << "judged on every paint, never stale";
    EXPECT_EQ(lines[0].objPen.Get_enmStyle(), OX::OxCore::OxPen::OxSolidLine);
}

TEST_F(OxChartMarksTest, ShowCriticalPathMarksTheChainThatDecidesTheEnd) {
    // Sketch (ends 4 January) right before Build (5 to 12 January, the latest end): both critical, and the
    // link that holds Build back; Design (2 to 6 January) has slack.
    Dates(build, Date(2016, 1, 5), Date(2016, 1, 12));
    view.RefreshAfterChange();
    OX::OxGui::OxAction* entry = view.Get_ptrActTaskShowCriticalPath();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Get_blnCheckable());
    EXPECT_FALSE(view.Get_blnShowCriticalPath());
    ASSERT_EQ(Paint(), 1);
    EXPECT_EQ(Lines()[0].objPen.Get_objColor(), kBlack);
    // No marks exist while the path is hidden, so callers must expect a null pointer here. The
    // test below that reads IsCritical() switches the path on first.
    EXPECT_EQ(view.GetCriticalMarks(), nullptr) << "not computed while not shown";

    entry->Trigger();
    EXPECT_TRUE(view.Get_blnShowCriticalPath());
    EXPECT_TRUE(entry->Get_blnChecked());
    ASSERT_EQ(Paint(), 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].objPen.Get_objColor(), kMagenta) << "a critical link";
    // The thicker outline: black bands inside the critical bars, none inside Design's.
    auto outlined = [this](OxProjectTask* task) {
        const OxRectI bar = task->Get_objDrawFrame();
        for (const OxPaintLog::Call& call : Fills(kBlack))
            if (call.objRect.Get_intLeft() == bar.Get_intLeft() &&
                call.objRect.Get_intTop() == bar.Get_intTop())
                return true;
        return false;
    };
    EXPECT_TRUE(outlined(sketch));
    EXPECT_TRUE(outlined(build));
    EXPECT_FALSE(outlined(design));
    const OxTestPicture picture = Render("chart-critical-path.png");
    const OxRectI bar = build->Get_objDrawFrame();
    // Build's bar now starts at 450. Pixel 452 is still black and 453 is the red fill, so the
    // critical outline is 3 pixels thick in place of the usual 1, and it grows inwards without
    // changing the bar's frame.
    EXPECT_EQ(picture.At(bar.Get_intLeft() + 2, (bar.Get_intTop() + bar.Get_intBottom()) / 2), "0,0,0");
    EXPECT_EQ(picture.At(bar.Get_intLeft() + 3, (bar.Get_intTop() + bar.Get_intBottom()) / 2), "255,0,0");

    // The tree's tooltip tells each task's slack.
    OX::OxCore::OxTreeModelIndex* row = view.Get_ptrTreeView()->GetCellPtr(0);
    // Slack counts the days a task may slip before it moves the latest end: Design ends on 6
    // January and Build on 12 January, which gives 6. Lengths count both end dates, so 2 to 6
    // January are 5 days.
    EXPECT_EQ(view.TreeToolTip(*row),
              "Design\nStart: 2016-01-02\nEnd: 2016-01-06\nLength: 5 days\nSlack: 6 days");
    EXPECT_EQ(view.TreeToolTip(*view.Get_ptrTreeView()->GetCellPtr(2)),
              "Build\nStart: 2016-01-05\nEnd: 2016-01-12\nLength: 8 days\nSlack: 0 days (critical)");

    entry->Trigger();
    EXPECT_FALSE(view.Get_blnShowCriticalPath());
    ASSERT_EQ(Paint(), 1);
    EXPECT_EQ(Lines()[0].objPen.Get_objColor(), kBlack);
    // With the marks switched off the slack line must go from the tooltip too, while the lines
    // above it stay as they were.
    EXPECT_EQ(view.TreeToolTip(*row), "Design\nStart: 2016-01-02\nEnd: 2016-01-06\nLength: 5 days");
}

TEST_F(OxChartMarksTest, TheCriticalPathFollowsEveryChangeMadeThroughTheHistory) {
    view.Set_blnShowCriticalPath(true);
    ASSERT_EQ(Paint(), 1);
    ASSERT_TRUE(view.GetCriticalMarks()->IsCritical(build));
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(0), 1);
    // Design now ends last: it is the critical one, Build has slack.
    ASSERT_EQ(view.Get_ptrTreeView()->CommitCell(0, 2, "2016-02-01"), 1);
    ASSERT_EQ(Paint(), 1);
    EXPECT_TRUE(view.GetCriticalMarks()->IsCritical(design));
    EXPECT_FALSE(view.GetCriticalMarks()->IsCritical(build));
    view.Get_ptrActTaskUndo()->Trigger();
    // The marks are asked for right after the undo, with no paint between, so they may not depend
    // on a repaint to become current.
    EXPECT_TRUE(view.GetCriticalMarks()->IsCritical(build));
}

TEST_F(OxChartMarksTest, ShowingTheCriticalPathIsNotSavedWithThePlan) {
    const fs::path folder = OxTest::OxTestFolder::Fresh("chart-marks");
    std::string error;
    ASSERT_TRUE(OX::OxProject::OxPlanFile::Save(*view.GetModelPtr(), (folder / "off.xml").string(), error))
        << error;
    view.Set_blnShowCriticalPath(true);
    // The paint makes sure the marks have really been computed before the second save; otherwise a
    // trace of them in the file could go unnoticed.
    ASSERT_EQ(Paint(), 1);
    ASSERT_TRUE(OX::OxProject::OxPlanFile::Save(*view.GetModelPtr(), (folder / "on.xml").string(), error))
        << error;
    // A file that can't be opened gives an empty text, and two of those would compare equal. The
    // saves above are therefore asserted, not just expected.
    auto text = [](const fs::path& path) {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    EXPECT_EQ(text(folder / "off.xml"), text(folder / "on.xml"));
}

TEST_F(OxChartMarksTest, GoToSelectedScrollsTheSelectedTasksStartIntoView) {
    Dates(build, Date(2016, 6, 10), Date(2016, 6, 20));
    OX::OxGui::OxHorizScrollBar* scroll = view.Get_ptrHorizScroll();
    view.Get_ptrActTaskGoToSelected()->Trigger();
    EXPECT_EQ(scroll->Get_intValue(), 0) << "nothing selected";
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(2), 1);
    view.Get_ptrActTaskGoToSelected()->Trigger();
    // 10 June is 161 days after 1 January 2016, so the scroll bar must have gone 161 days for this
    // date to stand at 250. The position is a whole number of pixels, which a float holds exactly.
    EXPECT_EQ(view.Get_ptrDateRuler()->GetDatePos(Date(2016, 6, 10)), 250.0f) << "at the left edge";
    // Three days back puts the date at 250 + 3 * 50 = 400, well inside the window. A second
    // trigger must leave it there and not pull it to the left edge again.
    scroll->Set_intValue(scroll->Get_intValue() - 3);
    view.Get_ptrActTaskGoToSelected()->Trigger();
    EXPECT_EQ(view.Get_ptrDateRuler()->GetDatePos(Date(2016, 6, 10)), 400.0f) << "in view already: it stays";
    // This date lies before the ruler's start, where no scroll value can reach it, so the bar
    // stops at its lower end.
    Dates(build, Date(2015, 6, 10), Date(2015, 6, 20));
    view.Get_ptrActTaskGoToSelected()->Trigger();
    EXPECT_EQ(scroll->Get_intValue(), 0) << "before the project's start: as far as the range goes";
}

TEST_F(OxChartMarksTest, FitProjectToTasksSetsTheRangeToTheTasksAsOneStep) {
    // The earliest start and the latest end come from different tasks, Design and Build, so the
    // fit has to look through the whole project and not at one task.
    Dates(design, Date(2015, 12, 20), Date(2016, 1, 6));
    Dates(build, Date(2016, 1, 7), Date(2016, 3, 31));
    view.RefreshAfterChange();
    view.Get_ptrActFileFitProject()->Trigger();
    EXPECT_EQ(Text(view.GetProjectStart()), "2015/12/20");
    EXPECT_EQ(Text(view.GetProjectEnd()), "2016/3/31");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), "2015/12/20");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()), "2016/3/31");
    // 12 days from 20 December to 1 January and 90 more to 31 March, with 29 days in February,
    // make 102.
    EXPECT_EQ(view.Get_ptrHorizScroll()->Get_intMax(), 102) << "the scroll range spans the new range";
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 1u);
    EXPECT_EQ(view.GetHistoryPtr()->GetUndoName(), "Fit Project to Tasks");
    view.Get_ptrActFileFitProject()->Trigger();
    // The second fit must add no step. Otherwise the single undo below would take back an empty
    // step and leave the fitted range in place.
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 1u) << "fitting a fitted project changes nothing";
    view.Get_ptrActTaskUndo()->Trigger();
    // Before the fit the project's start and the ruler's start differ, 1900 against 2016. The undo
    // therefore has to bring back both values and can't derive one from the other.
    EXPECT_EQ(Text(view.GetProjectStart()), "1900/1/1");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), "2016/1/1");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()), "2017/5/25");
}

TEST_F(OxChartMarksTest, TheTreesColumnsAreNamedAboveThem) {
    ASSERT_EQ(Paint(), 1);
    std::vector<std::string> names;
    for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindText)) {
        // Keeps the texts in the strip right above the tree, y 25 to 49 and x below 250, and
        // passes over what the ruler and other parts of the view write elsewhere.
        if (call.objFrom.Get_intY() < 25 || call.objFrom.Get_intY() >= 50 || call.objFrom.Get_intX() >= 250)
            continue;
        names.push_back(call.strText);
        OxRectI span;
        // A name other than these two gives -1 and stops the test at the assertion, before
        // GetColumnSpan() is asked for a column that doesn't exist.
        const int column = call.strText == "Name" ? 0 : call.strText == "Start" ? 1 : -1;
        ASSERT_GE(column, 0) << call.strText << " lies beyond the tree's width";
        ASSERT_TRUE(view.Get_ptrTreeView()->GetColumnSpan(column, span));
        EXPECT_EQ(call.objFrom.Get_intX(), span.Get_intLeft() + 4) << call.strText << " over its column";
    }
    // The loop would pass without checking anything if no name were drawn. Comparing the whole
    // list makes sure that both names are there, once and in order.
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Start"})) << "End and Days lie right of the tree";
}

} // namespace
