// Editing in the chart with the mouse and the keys, through the view's HandleEvent as the toolkit delivers
// events: a click selects a bar's row, a double click opens the task's properties, dragging a bar moves or
// resizes its task by the scale's cells, dragging an end onto another bar links the two (each drop one undo
// step, Escape cancels), hovering explains bars and lines, the wheel and the arrows scroll and zoom.

#include "OxChartEditor.h"
#include "OxModalScript.h"
#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxApplication.h"
#include "OxChartHitMap.h"
#include "OxComboBox.h"
#include "OxDateRuler.h"
#include "OxHistory.h"
#include "OxHorizScrollBar.h"
#include "OxKeyEvent.h"
#include "OxMouseEvent.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxRulerMath.h"
#include "OxTaskProperties.h"
#include "OxTreeModelIndex.h"
#include "OxTreeSelection.h"
#include "OxTreeView.h"
#include "OxWheelEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxKeyEvent;
using OX::OxGui::OxMouseEvent;
using OX::OxGui::OxWheelEvent;
using OX::OxProject::OxDateTime;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;
using OX::OxProject::OxProjTaskConstType;
using OxTest::Date;
using OxViewTest::Text;

/// A shown view framed (0, 900, 0, 650), its ruler on days from 1 January 2016 (x = 250 + 50 per day), with
/// A (1 to 5 January) and its subtask A1 (2 to 4 January) and B (6 to 9 January) in rows 0, 1 and 2.
class OxChartEditTest : public ::testing::Test {
protected:
    // The dates are set straight on the tasks, so the history starts empty and tests can count
    // steps from zero. The refresh and the paint must come last: they give the bars their frames
    // and fill the look-up that mouse events depend on.
    OxChartEditTest() {
        view.Set_objFrame(OxRectI(0, 900, 0, 650));
        view.Show();
        a = view.GetModelPtr()->CreateSubTask("A");
        a1 = a->CreateSubTask("A1");
        b = view.GetModelPtr()->CreateSubTask("B");
        Dates(a, Date(2016, 1, 1), Date(2016, 1, 5));
        Dates(a1, Date(2016, 1, 2), Date(2016, 1, 4));
        Dates(b, Date(2016, 1, 6), Date(2016, 1, 9));
        view.RefreshAfterChange();
        Paint();
    }

    static void Dates(OxProjectTask* task, const OxDateTime& start, const OxDateTime& end) {
        task->Set_objStart(start);
        task->Set_objEnd(end);
    }
    // Puts a link into the plan without going through the view's history, so it leaves no undo
    // step. Paint must follow before the line can be found by hovering.
    OxProjectConstraint* Link(OxProjectTask* from, OxProjectTask* to, OxProjTaskConstType type) {
        auto* constraint = new OxProjectConstraint(nullptr);
        from->AddConstraint(constraint);
        constraint->SetTaskBPtr(to);
        constraint->Set_enmConstraintType(type);
        return constraint;
    }
    /// Paints into the log, as a repaint would (which also fills the look-up of what lies where).
    int Paint() {
        // Clearing first means that a search in the log sees the calls of the latest paint and
        // none from before a drag.
        log.Clear();
        OX::OxGui::OxPainter painter(log);
        return view.OnPaint(&painter);
    }
    /// The y of the middle of row's bar.
    int RowY(unsigned row) {
        // Rows count every line of the tree, subtasks included, so B is row 2 although it is the
        // model's second task. The frame is read afresh because layout and scrolling can move it.
        const OxRectI cell = view.Get_ptrTreeView()->GetCellPtr(row)->Get_objFrame();
        return (cell.Get_intTop() + cell.Get_intBottom()) / 2;
    }
    // The button is the one that caused the event, buttons are those still held down. The result
    // is the view's answer: 1 when it took the event, 0 when it left it to others.
    int Send(int type, int x, int y, int button, int buttons, int modifiers = 0) {
        OxMouseEvent event(type, OxPoint3DI(x, y), button, buttons, modifiers);
        return view.HandleEvent(&event);
    }
    void Press(int x, int y) { Send(OxMouseEvent::OxMousePress, x, y, OxMouseEvent::OxLeftButton, 1); }
    // A drag and a hover are both moves without a causing button; only the held button, 1 against
    // 0, tells them apart.
    void Drag(int x, int y) { Send(OxMouseEvent::OxMouseMove, x, y, OxMouseEvent::OxNoButton, 1); }
    void Hover(int x, int y) { Send(OxMouseEvent::OxMouseMove, x, y, OxMouseEvent::OxNoButton, 0); }
    // Nothing is held any more once the left button has gone up, hence the 0.
    void Release(int x, int y) { Send(OxMouseEvent::OxMouseRelease, x, y, OxMouseEvent::OxLeftButton, 0); }
    /// Press at (x0, y0), move in a few steps to (x1, y1), release there; painting after each move.
    void DragFromTo(int x0, int y0, int x1, int y1) {
        Press(x0, y0);
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing makes the fourth step land exactly on the target: for
            // 262 pixels the moves reach 65, 131, 196 and 262.
            Drag(x0 + (x1 - x0) * step / 4, y0 + (y1 - y0) * step / 4);
            Paint();
        }
        // The drop changes the dates; the paint after it brings the frames of the bars up to date
        // for the checks that follow.
        Release(x1, y1);
        Paint();
    }
    int Key(int key, int modifiers = 0) {
        OxKeyEvent event(key, modifiers);
        return view.HandleEvent(&event);
    }
    int Wheel(int x, int y, int deltaY, int modifiers = 0) {
        // The horizontal delta stays 0. A negative deltaY turns the wheel down, towards later
        // dates or lower rows.
        OxWheelEvent event(OxPoint3DI(x, y), 0, deltaY, modifiers);
        return view.HandleEvent(&event);
    }
    OxProjectTask* Selected() { return view.GetSelectedTask(); }
    /// Chooses a scale in the ruler's selector (0 years, 1 months, 2 days) and paints.
    void Scale(int entry) {
        // Frames read before this call are out of date afterwards, since the same dates take other
        // widths at another scale.
        view.Get_ptrDateRuler()->Get_ptrSelMode()->Set_intCurrIndex(entry);
        Paint();
    }
    std::string Undo() {
        // The name must be read before the undo, which takes that step off the done ones.
        const std::string name = view.GetHistoryPtr()->GetUndoName();
        view.Get_ptrActTaskUndo()->Trigger();
        Paint();
        return name;
    }

    OxProjectView view{nullptr};
    // The view's model owns the tasks; these pointers are borrowed and must not be deleted here.
    OxProjectTask* a = nullptr;
    OxProjectTask* a1 = nullptr;
    OxProjectTask* b = nullptr;
    OX::OxGui::OxPaintLog log;
};

TEST_F(OxChartEditTest, AClickOnABarSelectsItsRowAndNothingElseChanges) {
    // B begins at 250 + 5 * 50 = 500 and runs to 650, so 550 is well inside its body.
    Press(550, RowY(2));
    Release(550, RowY(2));
    EXPECT_EQ(Selected(), b);
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 0u) << "a click is no drag";
    EXPECT_EQ(Text(b->Get_objStart()), "2016/1/6");
    Press(120, 200); // beside the bars, in the tree's column: not the chart's
    // A1's bar ends at 400, so this point is in its row but on no bar.
    Press(800, RowY(1));
    Release(800, RowY(1));
    EXPECT_EQ(Selected(), b) << "a click beside every bar leaves the selection";
}

TEST_F(OxChartEditTest, ADoubleClickOnABarOrARowOpensTaskPropertiesForIt) {
    OxTest::ModalScript script;
    std::string opened;
    // The step has to be set before the double click, because the dialog opens and is answered
    // while Send is still running.
    script.Then<OX::OxProject::OxTaskProperties>(
        [&opened](OX::OxProject::OxTaskProperties& dialog) { opened = dialog.Get_ptrTask()->Get_strName(); });
    Send(OxMouseEvent::OxMouseDoubleClick, 350, RowY(1), OxMouseEvent::OxLeftButton, 1);
    EXPECT_EQ(opened, "A1");
    EXPECT_EQ(Selected(), a1);

    script.Then<OX::OxProject::OxTaskProperties>(
        [&opened](OX::OxProject::OxTaskProperties& dialog) { opened = dialog.Get_ptrTask()->Get_strName(); });
    // The tree's signal carries the row number; sending it directly checks the view's handler
    // without any mouse position in the tree.
    view.Get_ptrTreeView()->sigRowDoubleClicked.Emit(2);
    EXPECT_EQ(opened, "B");
    EXPECT_EQ(Selected(), b);
}

TEST_F(OxChartEditTest, DraggingABodyMovesTheTaskByWholeDaysAsOneUndoStep) {
    // The pointer travels 262 pixels, 5.24 days, which rounds to 5. The three pixels down have no
    // effect on a body's drag.
    DragFromTo(560, RowY(2), 560 + 5 * 50 + 12, RowY(2) + 3);
    EXPECT_EQ(Text(b->Get_objStart()), "2016/1/11") << "5 days, the 12 pixels over rounded away";
    EXPECT_EQ(Text(b->Get_objEnd()), "2016/1/14");
    // Four moves and a release make one step, because the plan is changed on the drop and not on
    // the way.
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 1u);
    EXPECT_FALSE(view.GetHistoryPtr()->IsClean()) << "the plan is changed";
    // 11 January is ten days after the axis begins: 250 + 10 * 50 = 750.
    EXPECT_EQ(b->Get_objDrawFrame().Get_intLeft(), 750) << "the bar follows at once";
    EXPECT_EQ(Undo(), "Move Task");
    EXPECT_EQ(Text(b->Get_objStart()), "2016/1/6");
    EXPECT_EQ(Text(b->Get_objEnd()), "2016/1/9");
}

TEST_F(OxChartEditTest, AParentMovesAloneAndItsSubtasksKeepTheirDates) {
    // 100 pixels are two days, so A goes from 1 to 3 January and now begins after its own subtask
    // does.
    DragFromTo(350, RowY(0), 450, RowY(0));
    EXPECT_EQ(Text(a->Get_objStart()), "2016/1/3");
    EXPECT_EQ(Text(a1->Get_objStart()), "2016/1/2");
    EXPECT_EQ(Text(a1->Get_objEnd()), "2016/1/4");
}

TEST_F(OxChartEditTest, DraggingAnEndChangesThatDateOnlyAndNeverPastTheOther) {
    struct Case {
        const char* name;
        int fromX, toX;
        const char *start, *end;
    };
    // B's bar runs from x 500 (6 January) to 650 (9 January).
    const Case cases[] = {
        {"the end two days later", 649, 749, "2016/1/6", "2016/1/11"},
        {"the start a day earlier", 501, 451, "2016/1/5", "2016/1/9"},
        {"the end far before the start stops at the start", 649, 260, "2016/1/6", "2016/1/6"},
        {"the start far after the end stops at the end", 501, 880, "2016/1/9", "2016/1/9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from the same dates, and the paint puts the grips back where the case
        // expects them. The undo steps of earlier cases stay, so only the newest name is checked.
        Dates(b, Date(2016, 1, 6), Date(2016, 1, 9));
        Paint();
        DragFromTo(c.fromX, RowY(2), c.toX, RowY(2));
        EXPECT_EQ(Text(b->Get_objStart()), c.start);
        EXPECT_EQ(Text(b->Get_objEnd()), c.end);
        EXPECT_EQ(view.GetHistoryPtr()->GetUndoName(), "Resize Task");
    }
}

TEST_F(OxChartEditTest, DatesSnapToTheFirstOfAMonthOrAYearAtThoseScales) {
    struct Case {
        const char* name;
        int entry;
        int dx;
        const char *start, *end;
    };
    // B: 6 to 9 January 2016. A month is 150 pixels, a year too.
    const Case cases[] = {
        {"months: the start to the nearest first, the length kept", 1, 160, "2016/2/1", "2016/2/4"},
        {"months: back to January", 1, -10, "2016/1/1", "2016/1/4"},
        {"years: to the next first of January", 1 - 1, 140, "2017/1/1", "2017/1/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dates(b, Date(2016, 1, 6), Date(2016, 1, 9));
        Scale(c.entry);
        const OxRectI bar = b->Get_objDrawFrame();
        // At the year scale four days are only 150 * 4 / 366, about 1.6 pixels. The test needs at
        // least 2 so that the middle is a point inside the bar.
        ASSERT_GE(bar.Width(), 2);
        const int x = bar.Get_intLeft() + bar.Width() / 2;
        DragFromTo(x, RowY(2), x + c.dx, RowY(2));
        EXPECT_EQ(Text(b->Get_objStart()), c.start);
        EXPECT_EQ(Text(b->Get_objEnd()), c.end);
    }
}

TEST_F(OxChartEditTest, AnEndSnapsToAFirstAtTheMonthScale) {
    Scale(1);
    const OxRectI bar = b->Get_objDrawFrame();
    // The bar ends near x 293 and the pointer moves 151 pixels, to about 444: 1 February at 400 is
    // nearer than 1 March at 550.
    DragFromTo(bar.Get_intRight() - 1, RowY(2), bar.Get_intRight() + 150, RowY(2));
    EXPECT_EQ(Text(b->Get_objStart()), "2016/1/6");
    EXPECT_EQ(Text(b->Get_objEnd()), "2016/2/1");
}

TEST_F(OxChartEditTest, EscapeAndAShortWiggleChangeNothing) {
    Press(560, RowY(2));
    // Two pixels across and one down are the same wiggle that the drag's own test keeps below the
    // threshold.
    Drag(562, RowY(2) + 1);
    Release(562, RowY(2) + 1);
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 0u) << "under the drag threshold";

    Press(560, RowY(2));
    Drag(700, RowY(2));
    Drag(860, RowY(2));
    // A tooltip here proves that a drag is under way, so that the Escape below has something to
    // cancel.
    EXPECT_NE(view.Get_strToolTip(), "");
    EXPECT_EQ(Key(OxKeyEvent::OxKeyEscape), 1);
    EXPECT_EQ(view.Get_strToolTip(), "");
    // The button is still held when Escape comes, so its release must find no drag left and drop
    // nothing.
    Release(860, RowY(2));
    EXPECT_EQ(Text(b->Get_objStart()), "2016/1/6");
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 0u);
    EXPECT_EQ(Key(OxKeyEvent::OxKeyEscape), 0) << "without a drag, Escape is left to others";
}

TEST_F(OxChartEditTest, TheTooltipTellsTheNewDatesWhileDraggingAndTheBarWhenHovering) {
    Press(560, RowY(2));
    // 50 pixels are one day, which takes 6 to 9 January to 7 to 10 January. The length counts both
    // the first and the last day: 10 - 7 + 1 = 4.
    Drag(610, RowY(2));
    EXPECT_EQ(view.Get_strToolTip(), "Start: 2016-01-07\nEnd: 2016-01-10\nLength: 4 days");
    EXPECT_EQ(view.Get_enmCursor(), OX::OxGui::OxClosedHandCursor);
    // Ends the drag without a drop, so the hover below describes the unmoved task, now with its
    // name on the first line.
    Key(OxKeyEvent::OxKeyEscape);
    Hover(560, RowY(2));
    EXPECT_EQ(view.Get_strToolTip(), "B\nStart: 2016-01-06\nEnd: 2016-01-09\nLength: 4 days");
    EXPECT_EQ(view.Get_enmCursor(), OX::OxGui::OxOpenHandCursor);
    Hover(649, RowY(2));
    EXPECT_EQ(view.Get_enmCursor(), OX::OxGui::OxSizeHorCursor) << "over the end's grip";
    Hover(800, RowY(2));
    EXPECT_EQ(view.Get_strToolTip(), "");
    EXPECT_EQ(view.Get_enmCursor(), OX::OxGui::OxArrowCursor);
}

TEST_F(OxChartEditTest, DraggingAnEndOntoAnotherBarLinksTheTasksByTheEndsChosen) {
    struct Case {
        const char* name;
        bool fromEnd;
        bool toEnd;
        OxProjTaskConstType kind;
    };
    // B's bar runs from 500 to 650 with its middle at 575, so a drop at 520 chooses its begin and
    // one at 630 its end. On A1, 399 takes the end and 300 the begin.
    const Case cases[] = {
        {"end to the left half: end to begin", true, false, OX::OxProject::OxEndToBegin},
        {"begin to the left half: begin to begin", false, false, OX::OxProject::OxBeginToBegin},
        {"end to the right half: end to end", true, true, OX::OxProject::OxEndToEnd},
        {"begin to the right half: begin to end", false, true, OX::OxProject::OxBeginToEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the link and emptying the history lets each case count from zero; the paint
        // then takes the old line out of the look-up.
        a1->DeleteAllConstraints();
        view.GetHistoryPtr()->Clear();
        Paint();
        // A1's bar runs from 300 to 400, B's from 500 to 650.
        DragFromTo(c.fromEnd ? 399 : 300, RowY(1), c.toEnd ? 630 : 520, RowY(2));
        // The count is asserted because the next line takes link 0 and uses it.
        ASSERT_EQ(a1->CountConstraints(), 1);
        OxProjectConstraint* link = a1->GetConstPtr(0);
        EXPECT_EQ(link->GetTaskAPtr(), a1) << "owned by A";
        EXPECT_EQ(link->GetTaskBPtr(), b);
        EXPECT_EQ(link->Get_enmConstraintType(), c.kind);
        EXPECT_EQ(link->Get_strName(), "A1_TO_B");
        EXPECT_EQ(Text(a1->Get_objEnd()), "2016/1/4") << "a link changes no date";
        EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 1u);
        EXPECT_EQ(Undo(), "Link Tasks");
        EXPECT_EQ(a1->CountConstraints(), 0);
    }
}

TEST_F(OxChartEditTest, ALinkShowsWhereItGoesAndATaskIsNeverLinkedToItself) {
    Press(399, RowY(1));
    // Going 30 pixels below the bar's middle leaves A1's row and turns the end's drag into a link;
    // the next move brings that link over the left half of B.
    Drag(420, RowY(1) + 30);
    Drag(520, RowY(2));
    EXPECT_EQ(view.Get_strToolTip(), "A1 → B: End to Begin");
    EXPECT_EQ(view.Get_enmCursor(), OX::OxGui::OxCrossCursor);
    Paint();
    bool band = false;
    // The dashed line must begin at the bar's edge, x 400 at half its height, and not at 399 where
    // the button went down.
    for (const auto& call : log.Calls(OX::OxGui::OxPaintLog::KindLine))
        band = band || (call.objPen.Get_enmStyle() == OX::OxCore::OxPen::OxDashLine &&
                        call.objFrom == OxPoint3DI(400, (a1->Get_objDrawFrame().Get_intTop() +
                                                         a1->Get_objDrawFrame().Get_intBottom()) /
                                                            2) &&
                        call.objTo == OxPoint3DI(520, RowY(2)));
    EXPECT_TRUE(band) << "a dashed line from A1's end to the pointer";
    // Back onto A1 itself: refused.
    Drag(350, RowY(1));
    EXPECT_EQ(view.Get_strToolTip(), "A task cannot be linked to itself");
    // The pointer is back in A1's row, yet the drag is still a link, so the release neither links
    // nor resizes.
    Release(350, RowY(1));
    EXPECT_EQ(a1->CountConstraints(), 0);
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 0u);
}

TEST_F(OxChartEditTest, HoveringALineNamesItsTasksAndKindAndWhatBreaksIt) {
    Link(a1, b, OX::OxProject::OxEndToBegin);
    Paint();
    // The line runs from A1's bottom right (400) to B's bottom left (500).
    const int y0 = a1->Get_objDrawFrame().Get_intBottom(), y1 = b->Get_objDrawFrame().Get_intBottom();
    // The middle between the two ends lies on the straight line itself, so no margin is needed to
    // hit it. A1 ends on the 4th and B begins on the 6th, so the link holds and the tooltip has no
    // second line.
    Hover(450, (y0 + y1) / 2);
    EXPECT_EQ(view.Get_strToolTip(), "A1 → B: End to Begin");
    // B now begins on the 3rd, before A1 ends, which breaks the link. Its bar starts at 250 + 2 *
    // 50 = 350, so the line's middle moves to (400 + 350) / 2 = 375. The rows stay put, and y0 and
    // y1 with them.
    Dates(b, Date(2016, 1, 3), Date(2016, 1, 9));
    Paint();
    const int x = (400 + b->Get_objDrawFrame().Get_intLeft()) / 2;
    Hover(x, (y0 + y1) / 2);
    EXPECT_EQ(view.Get_strToolTip(),
              "A1 → B: End to Begin\nBroken constraint: \"A1\" → \"B\" (End to Begin): "
              "\"B\" begins 2016-01-03, not after \"A1\" ends 2016-01-04");
}

TEST_F(OxChartEditTest, TheWheelScrollsTheTimeAxisTheRowsAndTheScale) {
    OX::OxGui::OxHorizScrollBar* scroll = view.Get_ptrHorizScroll();
    EXPECT_EQ(Wheel(600, 300, -OxWheelEvent::c_intNotch), 1);
    EXPECT_EQ(scroll->Get_intValue(), 3) << "down: later dates";
    // Two notches up would go from 3 to -3; the value stops at 0.
    Wheel(600, 300, 2 * OxWheelEvent::c_intNotch);
    EXPECT_EQ(scroll->Get_intValue(), 0) << "not before the range's start";
    Wheel(600, 300, -60);
    EXPECT_EQ(scroll->Get_intValue(), 0) << "half a notch waits for the other half";
    Wheel(600, 300, -60);
    EXPECT_EQ(scroll->Get_intValue(), 3);

    // Ctrl: one scale coarser, then finer again; each time the day under the pointer stays under it (within
    // the new scale's cell).
    OX::OxProject::OxDateRuler* ruler = view.Get_ptrDateRuler();
    // A range of twenty years leaves room to scroll both ways, without which the day could not be
    // held under the pointer.
    view.SetProjectStart(Date(2010, 1, 1));
    view.SetProjectEnd(Date(2030, 1, 1));
    ruler->OnUpdateRange(2);
    // The value counts days at this scale: 2191 from 1 January 2010 to 1 January 2016 and 199 more
    // to 18 July.
    scroll->Set_intValue(2390); // 18 July 2016 at x 250
    auto dayUnder = [ruler](int x) {
        const OX::OxProject::OxRulerMath::Date day = ruler->GetAxis().DayAt(x);
        return Date(static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day));
    };
    struct Step {
        int delta;
        OX::OxProject::OxProjDateView scale;
        float cell;
    };
    const Step steps[] = {{-OxWheelEvent::c_intNotch, OX::OxProject::OxMonthScale, 150.0f},
                          {-OxWheelEvent::c_intNotch, OX::OxProject::OxYearScale, 150.0f},
                          {-OxWheelEvent::c_intNotch, OX::OxProject::OxYearScale, 150.0f}, // none coarser
                          {OxWheelEvent::c_intNotch, OX::OxProject::OxMonthScale, 150.0f},
                          {OxWheelEvent::c_intNotch, OX::OxProject::OxDayScale, 50.0f}};
    for (const Step& step : steps) {
        // The day is read anew before each step, because a coarser scale may leave it anywhere
        // within a cell. Its left edge must then lie in the cell ending at 700: at the day scale
        // above 650 and up to 700.
        const OxDateTime before = dayUnder(700);
        Wheel(700, 300, step.delta, OX::OxGui::OxControlModifier);
        EXPECT_EQ(ruler->Get_enmViewMode(), step.scale);
        const float x = ruler->GetDatePos(before);
        EXPECT_GT(x, 700.0f - step.cell) << Text(before);
        EXPECT_LE(x, 700.0f) << Text(before);
    }
    // At the range's start the date under the pointer can only come as far as the scroll range allows.
    scroll->Set_intValue(0);
    // The day under x 700 is 10 January 2010. At the month scale it would lie near x 293, and
    // bringing it to 700 would need a scroll value below 0.
    Wheel(700, 300, -OxWheelEvent::c_intNotch, OX::OxGui::OxControlModifier);
    EXPECT_EQ(scroll->Get_intValue(), 0);
}

TEST_F(OxChartEditTest, ShiftAndTheWheelScrollTheRows) {
    // Forty more rows give the tree something to scroll.
    for (int i = 0; i < 40; ++i)
        view.GetModelPtr()->CreateSubTask("More");
    view.RefreshAfterChange();
    OX::OxGui::GetAppInstancePtr()->RunFor(0); // the new rows are laid out from the event loop
    // With Shift the same notch that moved the dates moves the rows: row 0 leaves the top while
    // row 3 is still shown.
    Wheel(600, 300, -OxWheelEvent::c_intNotch, OX::OxGui::OxShiftModifier);
    EXPECT_FALSE(view.Get_ptrTreeView()->GetCellPtr(0)->Get_blnVisible());
    EXPECT_TRUE(view.Get_ptrTreeView()->GetCellPtr(3)->Get_blnVisible());
}

TEST_F(OxChartEditTest, ArrowKeysScrollTheTimeAxisAndMoveTheSelection) {
    // An arrow key moves the axis by 1 where a wheel's notch moves it by 3.
    EXPECT_EQ(Key(OxKeyEvent::OxKeyRight), 1);
    EXPECT_EQ(view.Get_ptrHorizScroll()->Get_intValue(), 1);
    Key(OxKeyEvent::OxKeyLeft);
    // The second Left starts from 0 already and must not go below it.
    Key(OxKeyEvent::OxKeyLeft);
    EXPECT_EQ(view.Get_ptrHorizScroll()->Get_intValue(), 0);
    // With nothing selected, Down takes the first row. Further presses follow the rows as shown,
    // so A1 comes between A and B.
    EXPECT_EQ(Key(OxKeyEvent::OxKeyDown), 1);
    EXPECT_EQ(Selected(), a);
    Key(OxKeyEvent::OxKeyDown);
    Key(OxKeyEvent::OxKeyDown);
    EXPECT_EQ(Selected(), b);
    Key(OxKeyEvent::OxKeyUp);
    EXPECT_EQ(Selected(), a1);
    EXPECT_EQ(Key(OxKeyEvent::OxKeyOther), 0) << "other keys go on to the window";
}

TEST_F(OxChartEditTest, UndoDuringADragEndsTheDragWithoutReachingAGoneTask) {
    // The task is added by the action and not by the model, so that there is a step for the undo
    // below to take back.
    view.Get_ptrActTaskAdd()->Trigger();
    view.RefreshAfterChange();
    Paint();
    // The new task is the model's third, index 2, but stands in row 3 of the tree because A1 has a
    // row of its own.
    OxProjectTask* added = view.GetModelPtr()->GetSubTaskPtr(2);
    ASSERT_NE(added, nullptr);
    const OxRectI bar = added->Get_objDrawFrame();
    // The bar must be wide enough for its middle to be away from the grips, so that the press
    // starts a move.
    ASSERT_GT(bar.Width(), 10);
    const int x = bar.Get_intLeft() + bar.Width() / 2, y = RowY(3);
    Press(x, y);
    Drag(x + 100, y);
    view.Get_ptrActTaskUndo()->Trigger(); // the task is taken out of the plan
    Drag(x + 200, y);
    // From the undo on, added may not be used. The move and the release must find no drag, or the
    // drop would add a step and the count below would not be 0.
    Release(x + 200, y);
    Paint();
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 0u);
    EXPECT_EQ(view.GetModelPtr()->CountSubTasks(), 2);
}

TEST_F(OxChartEditTest, TheTreeShowsStartEndAndDaysAndEditsEachInPlaceAsOneStep) {
    OX::OxGui::OxTreeView* tree = view.Get_ptrTreeView();
    // Columns: 1 Start, 2 End, 3 Days. B is row 2: 6 to 9 January.
    struct Case {
        const char* name;
        int column;
        const char* value;
        int taken;
        const char *start, *end, *step;
    };
    // The cases build on each other: each starts from the dates the one before left. Ten days from
    // 2 January end on the 11th, as the first day counts. A refused edit leaves the newest step as
    // it was, hence "Change Days" in the last four.
    const Case cases[] = {
        {"a later start keeps the end", 1, "2016-01-07", 1, "2016/1/7", "2016/1/9", "Change Start"},
        {"a start past the end takes the end with it", 1, "2016-01-12", 1, "2016/1/12", "2016/1/12",
         "Change Start"},
        {"an end", 2, "2016-01-20", 1, "2016/1/12", "2016/1/20", "Change End"},
        {"an end before the start takes the start with it", 2, "2016-01-02", 1, "2016/1/2", "2016/1/2",
         "Change End"},
        {"days: the end follows from the start", 3, "10", 1, "2016/1/2", "2016/1/11", "Change Days"},
        {"no day is no length", 3, "0", 0, "2016/1/2", "2016/1/11", "Change Days"},
        {"not a number", 3, "ten", 0, "2016/1/2", "2016/1/11", "Change Days"},
        {"no such date", 1, "2016-02-30", 0, "2016/1/2", "2016/1/11", "Change Days"},
        {"the same date again", 1, "2016-01-02", 0, "2016/1/2", "2016/1/11", "Change Days"},
    };
    std::size_t steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tree->CommitCell(2, c.column, c.value), c.taken);
        EXPECT_EQ(Text(b->Get_objStart()), c.start);
        EXPECT_EQ(Text(b->Get_objEnd()), c.end);
        // A taken edit adds exactly one step, also when it moves both dates; a refused one adds
        // none.
        steps += static_cast<std::size_t>(c.taken);
        EXPECT_EQ(view.GetHistoryPtr()->CountDone(), steps);
        EXPECT_EQ(view.GetHistoryPtr()->GetUndoName(), c.step);
    }
    Paint();
    EXPECT_EQ(b->Get_objDrawFrame().Get_intLeft(), 300) << "the chart follows";
    EXPECT_EQ(Undo(), "Change Days");
    // The undo goes back to the state before the ten days, when start and end were both 2 January.
    EXPECT_EQ(Text(b->Get_objEnd()), "2016/1/2");
}

TEST_F(OxChartEditTest, ARowsNameIsEditedInPlaceAsOneStep) {
    OX::OxGui::OxTreeView* tree = view.Get_ptrTreeView();
    // Column 0 holds the name and row 1 is A1.
    EXPECT_EQ(tree->CommitCell(1, 0, "Sketch"), 1);
    EXPECT_EQ(a1->Get_strName(), "Sketch");
    EXPECT_EQ(tree->GetCellPtr(1)->Get_strText(), "Sketch") << "the row shows it without a rebuild";
    EXPECT_EQ(tree->CommitCell(1, 0, ""), 0) << "a task always has a name";
    EXPECT_EQ(tree->CommitCell(1, 0, "Sketch"), 0) << "the same name is no change";
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 1u);
    EXPECT_EQ(Undo(), "Rename Task");
    EXPECT_EQ(a1->Get_strName(), "A1");
    // The undo has to bring back the text in the tree's cell as well as the name in the task.
    EXPECT_EQ(tree->GetCellPtr(1)->Get_strText(), "A1");
}

TEST_F(OxChartEditTest, WhileDraggingTheBarWhereItWouldGoIsOutlined) {
    Press(560, RowY(2));
    // 100 pixels are two days, so the outline expected below is the bar's 500 to 650 moved to 600
    // to 750.
    Drag(660, RowY(2));
    Paint();
    bool ghost = false;
    // The dashed pen and the missing fill tell the outline from other rectangles in the log.
    for (const auto& call : log.Calls(OX::OxGui::OxPaintLog::KindRect))
        ghost = ghost || (call.objPen.Get_enmStyle() == OX::OxCore::OxPen::OxDashLine &&
                          call.objRect.Get_intLeft() == 600 && call.objRect.Get_intRight() == 750 &&
                          call.objBrush.Get_enmStyle() == OX::OxCore::OxNoBrush);
    EXPECT_TRUE(ghost) << "dashed, unfilled, two days on";
    EXPECT_EQ(b->Get_objDrawFrame().Get_intLeft(), 500) << "the task itself moves on the drop";
    Release(660, RowY(2));
    Paint();
    EXPECT_EQ(b->Get_objDrawFrame().Get_intLeft(), 600);
}

} // namespace
