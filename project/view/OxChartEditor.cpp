/*
 * Turns the chart's mouse, wheel and key events into edits of tasks, scrolling and selection. A
 * press looks up a bar in the hit map and hands it to the drag object; each later move feeds that
 * object the pointer, and the release reads dates or a link kind from it and writes them to the
 * plan inside a history step. The tooltip, the ghost bar and the rubber band are worked out from
 * the same two members without changing a task. The dragged task is kept both as a pointer and as
 * a GUID, which a press sets together and Cancel clears together; DraggedTask compares the two
 * before the task is used.
 */
#include "OxChartEditor.h"

#include "OxChartRenderer.h"
#include "OxComboBox.h"
#include "OxConstraintSetStep.h"
#include "OxCriticalMarks.h"
#include "OxDateRuler.h"
#include "OxDayNumber.h"
#include "OxHistory.h"
#include "OxHorizScrollBar.h"
#include "OxKeyEvent.h"
#include "OxMouseEvent.h"
#include "OxPlanCheck.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxScheduleGraph.h"
#include "OxTaskValuesStep.h"
#include "OxTreeModelIndex.h"
#include "OxTreeSelection.h"
#include "OxTreeView.h"
#include "OxWheelEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace OX::OxProject {

using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxKeyEvent;
using OX::OxGui::OxMouseEvent;
using OX::OxGui::OxWheelEvent;

namespace {

/// How far right of and below the pointer a tooltip stands, in pixels.
constexpr int c_intTipOffset = 16;

// Three ints of at most 11 characters, two dashes and the terminator need 36 bytes, so the buffer
// holds whatever the date contains.
std::string DateText(const OxDateTime& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Get_intYear(), date.Get_intMonth(),
                  date.Get_intDay());
    return text;
}

/// "5 days", "1 day": the days from start to end, both included.
std::string LengthText(const OxDateTime& start, const OxDateTime& end) {
    // The + 1 counts the first day: from the 3rd to the 7th the day numbers differ by 4, which
    // gives 5, and a task that starts and ends on one day gives 1.
    const std::int64_t days = OxDayNumber::FromDate(end) - OxDayNumber::FromDate(start) + 1;
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

/// The selector entry of a scale (0 years, 1 months, 2 days).
int EntryOf(OxProjDateView scale) {
    switch (scale) {
    case OxYearScale:
        return 0;
    case OxMonthScale:
        return 1;
    case OxDayScale:
        return 2;
    }
    // A value outside the three scales counts as days, so the result is a valid entry in each
    // case.
    return 2;
}

} // namespace

OxChartEditor::OxChartEditor(OxProjectView& view) : m_objView(view) {}

// Sorts events by their dynamic type. Mouse and wheel events count as taken whatever they did;
// only OnKey can answer 0. An event of another class, or a null one, matches no cast and reaches
// the last return.
int OxChartEditor::HandleEvent(OX::OxCore::OxEvent* event) {
    if (auto* mouse = dynamic_cast<OxMouseEvent*>(event))
        return OnMouse(*mouse);
    if (auto* wheel = dynamic_cast<OxWheelEvent*>(event))
        return OnWheel(*wheel);
    if (auto* key = dynamic_cast<OxKeyEvent*>(event))
        return OnKey(*key);
    return 1;
}

void OxChartEditor::Cancel() {
    // Read before Clear, because IsDragging is false afterwards. Only a real drag has a ghost bar
    // or a rubber band on screen that a repaint must remove.
    const bool repaint = m_objDrag.IsDragging();
    m_objDrag.Clear();
    m_objDragGUID.setNull();
    m_objView.HideToolTip();
    m_objView.Set_enmCursor(OX::OxGui::OxArrowCursor);
    if (repaint)
        m_objView.PostPaint();
}

// Looks the task up afresh by its GUID and only compares the stored pointer, without following it.
// A task that is gone, or another object found under that GUID, therefore gives null. Code that
// reads or changes the dragged task should start here and not from Get_ptrTask.
OxProjectTask* OxChartEditor::DraggedTask() const {
    if (!m_objDrag.IsPressed())
        return nullptr;
    auto* task = dynamic_cast<OxProjectTask*>(OxProjectObject::Get_ProjRefPtr(m_objDragGUID));
    return task == m_objDrag.Get_ptrTask() ? task : nullptr;
}

int OxChartEditor::OnMouse(const OxMouseEvent& event) {
    const OxPoint3DI at = event.Get_objPosition();
    switch (event.Get_intType()) {
    case OxMouseEvent::OxMousePress:
        if (event.Get_intButton() == OxMouseEvent::OxLeftButton)
            OnPress(at);
        break;
    case OxMouseEvent::OxMouseMove:
        OnMove(at);
        break;
    case OxMouseEvent::OxMouseRelease:
        if (event.Get_intButton() == OxMouseEvent::OxLeftButton)
            OnRelease(at);
        break;
    case OxMouseEvent::OxMouseDoubleClick:
        if (event.Get_intButton() == OxMouseEvent::OxLeftButton)
            OnDoubleClick(at);
        break;
    case OxMouseEvent::OxMouseLeave:
        // While a button is held the drag goes on outside the chart, so leaving clears the tooltip
        // and the cursor only when nothing is pressed.
        if (!m_objDrag.IsPressed()) {
            m_objView.HideToolTip();
            m_objView.Set_enmCursor(OX::OxGui::OxArrowCursor);
        }
        break;
    default:
        break;
    }
    return 1;
}

// Splits the bar into start grip, body and end grip. A bar from 100 to 140 has grips of 4: x up to
// 103 is the start, 136 and beyond the end. A bar from 100 to 106 has grips of 6 / 3 = 2, which
// leaves 102 and 103 for moving. Points in the slack beside the bar fall to the nearer end.
OxChartDrag::Kind OxChartEditor::KindAt(const OxChartHitMap::Bar& bar, int x) {
    const int left = std::min(bar.objRect.Get_intLeft(), bar.objRect.Get_intRight());
    const int right = std::max(bar.objRect.Get_intLeft(), bar.objRect.Get_intRight());
    const int grip = std::min(c_intGrip, (right - left) / 3);
    if (x < left + grip)
        return OxChartDrag::OxStartDrag;
    if (x >= right - grip)
        return OxChartDrag::OxEndDrag;
    return OxChartDrag::OxMoveDrag;
}

void OxChartEditor::OnPress(const OxPoint3DI& at) {
    // Drops a press whose release never arrived, so that its task and GUID cannot mix with the new
    // ones.
    Cancel();
    const OxChartHitMap::Bar* bar = m_objHitMap.BarAt(at, c_intGrip);
    if (!bar || !bar->ptrTask)
        return;
    // The click selects the task's row (the tree scrolls to it).
    if (OX::OxGui::OxTreeView* tree = m_objView.Get_ptrTreeView(); tree && bar->intRow >= 0)
        tree->SelectRow(static_cast<unsigned>(bar->intRow));
    // The row bounds are those of the tree cell, not of the bar, so a resize becomes a link only
    // when the pointer has clearly left the row.
    m_objDrag.Press(KindAt(*bar, at.Get_intX()), bar->ptrTask, at, bar->objCell.Get_intTop(),
                    bar->objCell.Get_intBottom());
    // Without this copy DraggedTask would find no match and the next move would cancel the press.
    m_objDragGUID = bar->ptrTask->Get_objGUID();
}

void OxChartEditor::OnMove(const OxPoint3DI& at) {
    if (!m_objDrag.IsPressed()) {
        Hover(at);
        return;
    }
    // The plan can change between two moves; the press is given up as soon as its task can no
    // longer be found.
    if (!DraggedTask()) {
        Cancel();
        return;
    }
    m_objDrag.Follow(at);
    // Below the threshold nothing changes on screen, so a click with a slightly shaky hand stays a
    // click.
    if (!m_objDrag.IsDragging())
        return;
    switch (m_objDrag.Get_enmKind()) {
    case OxChartDrag::OxMoveDrag:
        m_objView.Set_enmCursor(OX::OxGui::OxClosedHandCursor);
        break;
    case OxChartDrag::OxStartDrag:
    case OxChartDrag::OxEndDrag:
        m_objView.Set_enmCursor(OX::OxGui::OxSizeHorCursor);
        break;
    case OxChartDrag::OxLinkDrag:
        m_objView.Set_enmCursor(OX::OxGui::OxCrossCursor);
        break;
    case OxChartDrag::OxNoDrag:
        break;
    }
    // Comes after Follow, since DragTip takes the kind and the pointer position from the drag.
    ShowTip(DragTip(), at);
    m_objView.PostPaint();
}

void OxChartEditor::OnRelease(const OxPoint3DI& at) {
    if (!m_objDrag.IsPressed())
        return;
    // The test precedes the last Follow, so only a press that an earlier move made into a drag is
    // dropped; a release alone cannot start one.
    if (m_objDrag.IsDragging() && DraggedTask()) {
        // The final position can still turn a resize into a link, so the kind is read after this
        // call.
        m_objDrag.Follow(at);
        if (m_objDrag.Get_enmKind() == OxChartDrag::OxLinkDrag)
            DropLink(at);
        else
            DropDates();
    }
    // Must follow the drop, because DropLink and DropDates still read the drag that this clears.
    Cancel();
    m_objView.PostPaint();
    // Cancel has set the arrow and hidden the tooltip; this sets both again for what now lies
    // under the pointer.
    Hover(at);
}

void OxChartEditor::OnDoubleClick(const OxPoint3DI& at) {
    Cancel();
    const OxChartHitMap::Bar* bar = m_objHitMap.BarAt(at, c_intGrip);
    if (!bar || !bar->ptrTask || bar->intRow < 0)
        return;
    OX::OxGui::OxTreeView* tree = m_objView.Get_ptrTreeView();
    // OnTaskProperties_Clicked is given no task, so the row is selected first, and a failed
    // selection opens nothing.
    if (!tree || !tree->SelectRow(static_cast<unsigned>(bar->intRow)))
        return;
    m_objView.OnTaskProperties_Clicked();
}

void OxChartEditor::Hover(const OxPoint3DI& at) {
    // Lines are tried before bars, so where a constraint line crosses a bar the line's tooltip
    // wins.
    if (const OxChartHitMap::Line* line = m_objHitMap.LineAt(at, c_intLineTolerance)) {
        m_objView.Set_enmCursor(OX::OxGui::OxArrowCursor);
        ShowTip(LineTip(*line), at);
        return;
    }
    const OxChartHitMap::Bar* bar = m_objHitMap.BarAt(at, c_intGrip);
    if (!bar || !bar->ptrTask) {
        m_objView.Set_enmCursor(OX::OxGui::OxArrowCursor);
        m_objView.HideToolTip();
        return;
    }
    m_objView.Set_enmCursor(KindAt(*bar, at.Get_intX()) == OxChartDrag::OxMoveDrag
                                ? OX::OxGui::OxOpenHandCursor
                                : OX::OxGui::OxSizeHorCursor);
    ShowTip(BarTip(*bar->ptrTask), at);
}

void OxChartEditor::ShowTip(const std::string& text, const OxPoint3DI& at) {
    m_objView.ShowToolTip(text, OxPoint3DI(at.Get_intX() + c_intTipOffset, at.Get_intY() + c_intTipOffset));
}

std::string OxChartEditor::BarTip(const OxProjectTask& task) {
    return task.Get_strName() + "\nStart: " + DateText(task.StartRef()) +
           "\nEnd: " + DateText(task.EndRef()) + "\nLength: " + LengthText(task.StartRef(), task.EndRef());
}

std::string OxChartEditor::LineTip(const OxChartHitMap::Line& line) const {
    // Lacking the constraint or either task gives an empty text, since everything below follows
    // all three pointers.
    if (!line.ptrConstraint || !line.ptrTaskA || !line.ptrTaskB)
        return std::string();
    const auto kind = static_cast<OxProjTaskConstType>(line.ptrConstraint->Get_enmConstraintType());
    const OxProjectTask& a = *line.ptrTaskA;
    const OxProjectTask& b = *line.ptrTaskB;
    std::string text = a.Get_strName() + " → " + b.Get_strName() + ": " + OxScheduleGraph::KindText(kind);
    const std::int64_t startA = OxDayNumber::FromDate(a.StartRef()), endA = OxDayNumber::FromDate(a.EndRef());
    const std::int64_t startB = OxDayNumber::FromDate(b.StartRef()), endB = OxDayNumber::FromDate(b.EndRef());
    // A broken link reports only what is wrong; the critical path is looked up only for a link
    // whose dates hold.
    if (!OxScheduleGraph::Holds(kind, startA, endA, startB, endB))
        text += "\n" + OxPlanCheck::BrokenText(a, b, kind, startA, endA, startB, endB);
    else if (const OxCriticalMarks* critical = m_objView.GetCriticalMarks();
             critical && critical->IsCritical(line.ptrConstraint))
        text += "\nOn the critical path";
    return text;
}

// Writes toEnd only when a bar is found, so callers give it a value beforehand.
const OxChartHitMap::Bar* OxChartEditor::LinkTarget(const OxPoint3DI& at, bool& toEnd) const {
    // No slack here, unlike a press: a link has to be dropped on the bar itself.
    const OxChartHitMap::Bar* bar = m_objHitMap.BarAt(at, 0);
    if (!bar || !bar->ptrTask)
        return nullptr;
    // Comparing twice x with left + right avoids a rounded middle. For a bar from 100 to 140 the
    // sum is 240: x = 119 gives 238, the beginning, and x = 120 gives 240, the end.
    const int left = std::min(bar->objRect.Get_intLeft(), bar->objRect.Get_intRight());
    const int right = std::max(bar->objRect.Get_intLeft(), bar->objRect.Get_intRight());
    // The right half (and the middle pixel of an odd width) is the task's end.
    toEnd = 2 * at.Get_intX() >= left + right;
    return bar;
}

std::string OxChartEditor::DragTip() const {
    OxProjectTask* task = DraggedTask();
    if (!task)
        return std::string();
    if (m_objDrag.Get_enmKind() == OxChartDrag::OxLinkDrag) {
        bool toEnd = false;
        const OxChartHitMap::Bar* target = LinkTarget(m_objDrag.Get_objPointer(), toEnd);
        if (!target)
            return "Link " + task->Get_strName() + " from its " +
                   (m_objDrag.Get_blnFromEnd() ? "end" : "beginning");
        // DropLink refuses this same case, so the tooltip announces it before the release.
        if (target->ptrTask == task)
            return "A task cannot be linked to itself";
        return task->Get_strName() + " → " + target->ptrTask->Get_strName() + ": " +
               OxScheduleGraph::KindText(OxChartDrag::LinkKind(m_objDrag.Get_blnFromEnd(), toEnd));
    }
    OxDateRuler* ruler = m_objView.Get_ptrDateRuler();
    if (!ruler)
        return std::string();
    OxDateTime start, end;
    // GhostBar and DropDates make the same call, which keeps the text, the ghost and the dropped
    // dates in agreement.
    m_objDrag.Dates(ruler->GetAxis(), task->StartRef(), task->EndRef(), start, end);
    return "Start: " + DateText(start) + "\nEnd: " + DateText(end) + "\nLength: " + LengthText(start, end);
}

bool OxChartEditor::GhostBar(OxRectI& bar) const {
    OxProjectTask* task = DraggedTask();
    OxDateRuler* ruler = m_objView.Get_ptrDateRuler();
    const OxChartDrag::Kind kind = m_objDrag.Get_enmKind();
    if (!task || !ruler || kind == OxChartDrag::OxNoDrag || kind == OxChartDrag::OxLinkDrag)
        return false;
    // The ghost borrows its row's cell from the last paint, so a task that paint did not show has
    // no ghost.
    const OxChartHitMap::Bar* shown = m_objHitMap.BarOf(task);
    if (!shown)
        return false;
    const OxChartAxis axis = ruler->GetAxis();
    OxDateTime start, end;
    m_objDrag.Dates(axis, task->StartRef(), task->EndRef(), start, end);
    // Built with the renderer's own functions, so that the ghost has the shape the bar will have
    // after the drop. Only dates the axis shows are widened.
    const OxRectI drawn = OxChartRenderer::BarRect(shown->objCell, axis.DatePos(start), axis.DatePos(end));
    bar = axis.Shows(start, end) ? OxChartRenderer::WidenThinBar(drawn, axis.Get_intRight()) : drawn;
    return true;
}

bool OxChartEditor::RubberBand(OxPoint3DI& from, OxPoint3DI& to) const {
    OxProjectTask* task = DraggedTask();
    if (!task || m_objDrag.Get_enmKind() != OxChartDrag::OxLinkDrag)
        return false;
    const OxChartHitMap::Bar* shown = m_objHitMap.BarOf(task);
    if (!shown)
        return false;
    const OxRectI& bar = shown->objRect;
    const int middle = (bar.Get_intTop() + bar.Get_intBottom()) / 2;
    // The fixed end comes from the bar as last painted, the free end from the last pointer
    // position given to Follow.
    from = OxPoint3DI(m_objDrag.Get_blnFromEnd() ? bar.Get_intRight() : bar.Get_intLeft(), middle);
    to = m_objDrag.Get_objPointer();
    return true;
}

void OxChartEditor::DropDates() {
    OxProjectTask* task = DraggedTask();
    OxDateRuler* ruler = m_objView.Get_ptrDateRuler();
    OxHistory* history = m_objView.GetHistoryPtr();
    if (!task || !ruler || !history)
        return;
    OxDateTime start, end;
    // Both dates are worked out into locals before either setter runs, so changing the start
    // cannot influence the new end.
    m_objDrag.Dates(ruler->GetAxis(), task->StartRef(), task->EndRef(), start, end);
    auto step = std::make_unique<OxTaskValuesStep>(
        m_objDrag.Get_enmKind() == OxChartDrag::OxMoveDrag ? "Move Task" : "Resize Task");
    // Remember has to run before the setters and Finish after them, so that the step spans the
    // whole change.
    step->Remember(task);
    if (!(start == task->StartRef()))
        task->Set_objStart(start);
    if (!(end == task->EndRef()))
        task->Set_objEnd(end);
    // When Finish returns false the history gets nothing and the unique_ptr deletes the step.
    if (step->Finish())
        history->Push(std::move(step));
    // Repaints only the tree; OnRelease posts the chart's own repaint.
    if (OX::OxGui::OxTreeView* tree = m_objView.Get_ptrTreeView())
        tree->PostPaint();
}

void OxChartEditor::DropLink(const OxPoint3DI& at) {
    OxProjectTask* task = DraggedTask();
    OxProjectModel* model = m_objView.GetModelPtr();
    OxHistory* history = m_objView.GetHistoryPtr();
    bool toEnd = false;
    const OxChartHitMap::Bar* target = LinkTarget(at, toEnd);
    // A link needs another task: a task linked to itself is refused.
    if (!task || !model || !history || !target || !target->ptrTask || target->ptrTask == task)
        return;
    OxProjectTask* other = target->ptrTask;
    // As "ADD" and "SEL Target" of the task's properties make it: owned by task A, named A_TO_B.
    auto step = std::make_unique<OxConstraintSetStep>("Link Tasks", *model, *task);
    // The step above is created before the constraint exists, and Finish comes after its last
    // setter, so the step spans the complete link.
    auto* constraint = new OxProjectConstraint(task);
    constraint->Set_strName(task->Get_strName() + "_TO_" + other->Get_strName());
    task->AddConstraint(constraint);
    constraint->SetTaskBPtr(other);
    // Dragging from task A's end to the left half of B passes true and false: a link from A's end
    // to B's beginning.
    constraint->Set_enmConstraintType(OxChartDrag::LinkKind(m_objDrag.Get_blnFromEnd(), toEnd));
    if (step->Finish())
        history->Push(std::move(step));
}

int OxChartEditor::OnWheel(const OxWheelEvent& event) {
    const int modifiers = event.Get_intModifiers();
    // Turns along either axis count; the vertical one first.
    const int delta = event.Get_intDeltaY() != 0 ? event.Get_intDeltaY() : event.Get_intDeltaX();
    // Small turns add up until they make a notch. If a notch were 120, three turns of 50 would
    // leave rests of 50 and 100, then reach 150: one notch and a rest of 30. Division truncates
    // toward zero, so turning the other way gives -1 and -30.
    m_intWheelRest += delta;
    const int notches = m_intWheelRest / OxWheelEvent::c_intNotch;
    m_intWheelRest -= notches * OxWheelEvent::c_intNotch;
    if (notches == 0)
        return 1;
    // Ctrl is tested before Shift and wins when both are held. It steps one scale per event,
    // however many notches came together.
    if (modifiers & OX::OxGui::OxControlModifier)
        StepScale(notches > 0 ? 1 : -1, event.Get_objPosition().Get_intX());
    else if (modifiers & OX::OxGui::OxShiftModifier) {
        if (OX::OxGui::OxTreeView* tree = m_objView.Get_ptrTreeView())
            tree->ScrollRows(-notches * c_intWheelRows);
    } else {
        // A positive turn goes back in time, hence the minus: one notch is -3 cells.
        ScrollCells(-notches * c_intWheelCells);
    }
    return 1;
}

void OxChartEditor::ScrollCells(int cells) {
    OX::OxGui::OxHorizScrollBar* scroll = m_objView.Get_ptrHorizScroll();
    if (!scroll || cells == 0)
        return;
    // Added in 64 bits, so a large step cannot overflow before it is clamped.
    const long long value = static_cast<long long>(scroll->Get_intValue()) + cells;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. At
    // value 10 with a maximum of 12, three cells forward stop at 12.
    scroll->Set_intValue(
        static_cast<int>(std::clamp<long long>(value, 0, std::max(0, scroll->Get_intMax()))));
    m_objView.PostPaint();
}

int OxChartEditor::StepScale(int direction, int x) {
    OxDateRuler* ruler = m_objView.Get_ptrDateRuler();
    OX::OxGui::OxHorizScrollBar* scroll = m_objView.Get_ptrHorizScroll();
    if (!ruler || !scroll || !ruler->Get_ptrSelMode())
        return 0;
    const int entry = EntryOf(ruler->Get_enmViewMode());
    const int wanted = std::clamp(entry + (direction > 0 ? 1 : -1), 0, 2);
    // At either end of the list the clamp returns the current entry, and the scroll position stays
    // untouched.
    if (wanted == entry)
        return 0;
    // The day under the pointer before, then the scroll value that brings it back under the pointer.
    const OxRulerMath::Date day = ruler->GetAxis().DayAt(x);
    OxDateTime date;
    OxDayNumber::ToDate(OxDayNumber::FromCivil(day.year, day.month, day.day), date);
    // The day under the pointer must be known by now, because this changes the scale on which x is
    // read.
    ruler->Get_ptrSelMode()->Set_intCurrIndex(wanted);
    const OxChartAxis first = ruler->GetAxis(); // scrolled back to the start by the new range
    // With the date at 900, the pointer at 300 and cells 20 wide, the axis must scroll (900 - 300)
    // / 20 = 30 cells.
    const double cells = (first.FreePos(date) - x) / first.Get_sngCellWidth();
    // The scroll bar counts whole cells, so rounding can leave the date up to half a cell from x,
    // and the range can hold it further off. Clamping comes before the cast to int.
    const double value =
        std::clamp(std::round(cells), 0.0, static_cast<double>(std::max(0, scroll->Get_intMax())));
    scroll->Set_intValue(static_cast<int>(value));
    m_objView.PostPaint();
    return 1;
}

int OxChartEditor::OnKey(const OxKeyEvent& event) {
    OX::OxGui::OxTreeView* tree = m_objView.Get_ptrTreeView();
    switch (event.Get_intKey()) {
    case OxKeyEvent::OxKeyEscape:
        // Without a press Escape is not taken, so it can go on to the view's parent.
        if (!m_objDrag.IsPressed())
            return 0;
        Cancel();
        return 1;
    case OxKeyEvent::OxKeyLeft:
        ScrollCells(-1);
        return 1;
    case OxKeyEvent::OxKeyRight:
        ScrollCells(1);
        return 1;
    case OxKeyEvent::OxKeyUp:
        // Up and Down count as taken even when there is no tree to move in.
        if (tree)
            tree->MoveSelection(-1);
        return 1;
    case OxKeyEvent::OxKeyDown:
        if (tree)
            tree->MoveSelection(1);
        return 1;
    case OxKeyEvent::OxKeyF2:
        if (tree) {
            OX::OxGui::OxTreeSelection* selection = tree->GetSelection();
            OX::OxCore::OxTreeModelIndex* row = selection ? selection->Get_ptrTopLeft() : nullptr;
            // The row is checked before the cast, as a negative one would become a huge unsigned
            // number.
            if (row && row->Get_intRow() >= 0)
                tree->EditCell(static_cast<unsigned>(row->Get_intRow()), 0);
        }
        return 1;
    default:
        return 0;
    }
}

} // namespace OX::OxProject
