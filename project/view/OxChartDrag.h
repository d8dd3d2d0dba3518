#pragma once
// OxChartDrag: one drag of the mouse in the chart, from the press to the drop: what it does (move a bar,
// change a task's start or its end, draw a link from one end of a bar), the task it started on and where,
// and the rules that turn the pointer's travel into dates: whole days at the day scale, the first of a month
// at the month scale, the first of a year at the year scale, the end never before the start. A press on an
// end becomes a link once the pointer leaves the bar's row. It changes nothing itself: the view applies the
// dates or makes the link on the drop. The task is not owned.

#include "OxChartAxis.h"
#include "OxDateTime.h"
#include "OxPoint3DI.h"
#include "OxProjTaskConstType.h"

namespace OX::OxProject {

class OxProjectTask;

class OxChartDrag {
public:
    enum Kind { OxNoDrag, OxMoveDrag, OxStartDrag, OxEndDrag, OxLinkDrag };

    /// Pixels the pointer travels after the press before the press becomes a drag.
    static constexpr int c_intThreshold = 3;

    /// A press on task's bar at point, which a drag would make into kind (OxMoveDrag, OxStartDrag or
    /// OxEndDrag); rowTop and rowBottom bound the bar's row. Forgets any earlier drag.
    void Press(Kind kind, OxProjectTask* task, const OX::OxCore::OxPoint3DI& at, int rowTop, int rowBottom);
    /// The pointer is at at: past the threshold the press becomes a drag; a start or end drag whose pointer
    /// leaves the row by more than half its height becomes a link from that end (and stays one).
    void Follow(const OX::OxCore::OxPoint3DI& at);
    /// Forgets the press and the drag (the drop, or Escape).
    void Clear();

    bool IsPressed() const { return m_ptrTask != nullptr; }
    /// True once the press became a drag.
    bool IsDragging() const { return m_ptrTask && m_blnDragging; }
    /// What a drag does now: the kind pressed, or OxLinkDrag once it became a link; OxNoDrag without one.
    Kind Get_enmKind() const { return IsDragging() ? m_enmKind : OxNoDrag; }
    OxProjectTask* Get_ptrTask() const { return m_ptrTask; }
    OX::OxCore::OxPoint3DI Get_objPress() const { return m_objPress; }
    OX::OxCore::OxPoint3DI Get_objPointer() const { return m_objPointer; }
    /// For a link: whether it starts at the task's end (else at its beginning).
    bool Get_blnFromEnd() const { return m_blnFromEnd; }

    /// The dates the drag gives its task, whose dates are start and end, on axis, from the pointer's
    /// travel so far: a move shifts both by the same number of days, a start or end drag changes one.
    /// Other drags give the dates as they are.
    void Dates(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end, OxDateTime& newStart,
               OxDateTime& newEnd) const;

    /// The dates of a task moved by dx pixels on axis: at the day scale by dx / cell width days rounded;
    /// otherwise the start goes to the cell boundary nearest to its own x plus dx and the end keeps the
    /// number of days it had after the start.
    static void Moved(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end, int dx,
                      OxDateTime& newStart, OxDateTime& newEnd);
    /// A start dragged by dx pixels (by whole days, or to the nearest boundary), never after end.
    static OxDateTime ResizedStart(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end,
                                   int dx);
    /// An end dragged by dx pixels, never before start.
    static OxDateTime ResizedEnd(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end,
                                 int dx);
    /// The kind of a link from task A's end (fromEnd) or beginning to task B's end (toEnd) or beginning.
    static OxProjTaskConstType LinkKind(bool fromEnd, bool toEnd);

private:
    /// date moved by days (whole days, any number).
    static OxDateTime AddDays(const OxDateTime& date, std::int64_t days);
    /// The date that begins the cell boundary nearest to x on axis (from, when that date has no year in
    /// the int range); hour and minute those of from.
    static OxDateTime Boundary(const OxChartAxis& axis, double x, const OxDateTime& from);

    Kind m_enmKind = OxNoDrag;
    OxProjectTask* m_ptrTask = nullptr; ///< not owned
    OX::OxCore::OxPoint3DI m_objPress;
    OX::OxCore::OxPoint3DI m_objPointer;
    int m_intRowTop = 0;
    int m_intRowBottom = 0;
    bool m_blnDragging = false;
    bool m_blnFromEnd = false;
};

} // namespace OX::OxProject
