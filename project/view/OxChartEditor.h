#pragma once
// OxChartEditor: the mouse and the keys in the chart of a project view. A click on a bar selects its task's
// row, a double click opens "Task Properties"; dragging a bar's body moves the task, dragging one of its
// ends changes its start or end, and dragging an end onto another bar links the two tasks (each drop one
// undo step: "Move Task", "Resize Task", "Link Tasks"); Escape cancels a drag. Hovering shows what a bar or
// a constraint line is, and the pointer's shape what a press would do. The wheel scrolls the time axis
// (with Shift the rows; with Ctrl it steps between the three scales, keeping the date under the pointer in
// place); Left and Right scroll the time axis, Up and Down move the tree's selection, F2 renames in the
// tree. The editor keeps the look-up of what the last paint drew where (the view fills it) and the drag
// under way. It belongs to its view, which it reaches by reference and outlives nothing of.

#include "OxChartDrag.h"
#include "OxChartHitMap.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"
#include "YonGUID128.h"

#include <string>

namespace OX::OxCore {
class OxEvent;
}

namespace OX::OxGui {
class OxKeyEvent;
class OxMouseEvent;
class OxWheelEvent;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectTask;
class OxProjectView;

class OxChartEditor {
public:
    /// Pixels beside a bar's ends that still grip the end, and the widest grip inside the bar.
    static constexpr int c_intGrip = 4;
    /// How near to a constraint line the pointer must be to be over it, in pixels.
    static constexpr int c_intLineTolerance = 4;
    /// Cells the time axis scrolls, and rows the tree scrolls, per notch of the wheel.
    static constexpr int c_intWheelCells = 3;
    static constexpr int c_intWheelRows = 3;

    explicit OxChartEditor(OxProjectView& view);

    /// The view's events: mouse, wheel and keys. 1 when taken; keys it does not act on give 0, so that they
    /// go on to the view's parent.
    int HandleEvent(OX::OxCore::OxEvent* event);
    /// Forgets the press or drag under way (the plan changed under it), and its tooltip.
    void Cancel();

    /// What the last paint drew where; the view's paint fills it.
    OxChartHitMap& HitMap() { return m_objHitMap; }
    const OxChartHitMap& HitMap() const { return m_objHitMap; }
    /// The drag under way, if any.
    const OxChartDrag& Drag() const { return m_objDrag; }
    /// The task being dragged, still in the plan; null without a drag.
    OxProjectTask* DraggedTask() const;
    /// Where the bar being moved or resized would go, as the chart would draw it: true with its rectangle;
    /// false without such a drag.
    bool GhostBar(OX::OxCore::OxRectI& bar) const;
    /// The line of a link being dragged, from the end it starts at to the pointer: true with its ends.
    bool RubberBand(OX::OxCore::OxPoint3DI& from, OX::OxCore::OxPoint3DI& to) const;

    /// What hovering a bar shows: its name, start, end and length in days.
    static std::string BarTip(const OxProjectTask& task);
    /// What hovering a constraint line shows: "A → B: End to Begin", and what is wrong when the tasks'
    /// dates break it.
    std::string LineTip(const OxChartHitMap::Line& line) const;

    /// Steps the ruler's scale one finer (direction > 0: years, months, days) or coarser, keeping the date
    /// at x where it is as far as the scroll range allows. 1 when the scale changed.
    int StepScale(int direction, int x);
    /// Scrolls the time axis by cells (negative: back), within the scroll range.
    void ScrollCells(int cells);

private:
    int OnMouse(const OX::OxGui::OxMouseEvent& event);
    int OnWheel(const OX::OxGui::OxWheelEvent& event);
    int OnKey(const OX::OxGui::OxKeyEvent& event);
    void OnPress(const OX::OxCore::OxPoint3DI& at);
    void OnMove(const OX::OxCore::OxPoint3DI& at);
    void OnRelease(const OX::OxCore::OxPoint3DI& at);
    void OnDoubleClick(const OX::OxCore::OxPoint3DI& at);
    /// Hovering without a press: tooltip and pointer shape for what lies under at.
    void Hover(const OX::OxCore::OxPoint3DI& at);
    /// What a press on bar at x would start.
    static OxChartDrag::Kind KindAt(const OxChartHitMap::Bar& bar, int x);
    /// The bar a link dragged to at would end on, and whether at its end (right half); null when none.
    const OxChartHitMap::Bar* LinkTarget(const OX::OxCore::OxPoint3DI& at, bool& toEnd) const;
    /// The text the tooltip shows while dragging.
    std::string DragTip() const;
    /// Applies a finished move or resize as one step.
    void DropDates();
    /// Makes the link a finished link drag asks for, as one step.
    void DropLink(const OX::OxCore::OxPoint3DI& at);
    void ShowTip(const std::string& text, const OX::OxCore::OxPoint3DI& at);

    OxProjectView& m_objView; ///< not owned
    OxChartHitMap m_objHitMap;
    OxChartDrag m_objDrag;
    /// The dragged task's identity, so that a task gone from the plan is never reached.
    YON::YonGUID128 m_objDragGUID;
    /// Wheel turns below a notch, kept for the next turn (touch pads send small ones).
    int m_intWheelRest = 0;
};

} // namespace OX::OxProject
