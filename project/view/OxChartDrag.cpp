/*
 * Tracks one mouse drag on a chart bar and works out the dates it would give. Press starts it,
 * Follow updates the pointer and may turn a resize into a link, and Dates derives the new dates
 * from the total distance since the press, so rounding does not add up between pointer moves.
 * Nothing here writes to the task.
 */
#include "OxChartDrag.h"

#include "OxDayNumber.h"

#include <cmath>
#include <cstdlib>

namespace OX::OxProject {

using OX::OxCore::OxPoint3DI;

// Clearing first means that a press with no task or an unsuitable kind also ends any earlier drag.
void OxChartDrag::Press(Kind kind, OxProjectTask* task, const OxPoint3DI& at, int rowTop, int rowBottom) {
    Clear();
    if (!task || (kind != OxMoveDrag && kind != OxStartDrag && kind != OxEndDrag))
        return;
    m_enmKind = kind;
    m_ptrTask = task;
    m_objPress = at;
    m_objPointer = at;
    m_intRowTop = rowTop;
    m_intRowBottom = rowBottom;
    // Kept apart from the kind, because Follow may replace the kind with OxLinkDrag and the end
    // that was grabbed would be lost.
    m_blnFromEnd = kind == OxEndDrag;
}

void OxChartDrag::Follow(const OxPoint3DI& at) {
    if (!m_ptrTask)
        return;
    m_objPointer = at;
    const int dx = at.Get_intX() - m_objPress.Get_intX();
    const int dy = at.Get_intY() - m_objPress.Get_intY();
    // Once set, this stays set even if the pointer returns to the press point.
    if (!m_blnDragging && (std::abs(dx) >= c_intThreshold || std::abs(dy) >= c_intThreshold))
        m_blnDragging = true;
    if (m_blnDragging && (m_enmKind == OxStartDrag || m_enmKind == OxEndDrag)) {
        // The pointer may stray half a row before a resize becomes a link. For a row from 100 to
        // 120 that happens above 90 or from 130 on, and coming back does not undo it.
        const int half = (m_intRowBottom - m_intRowTop) / 2;
        if (at.Get_intY() < m_intRowTop - half || at.Get_intY() >= m_intRowBottom + half)
            m_enmKind = OxLinkDrag;
    }
}

void OxChartDrag::Clear() { *this = OxChartDrag(); }

void OxChartDrag::Dates(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end,
                        OxDateTime& newStart, OxDateTime& newEnd) const {
    // Seeded with the old dates, so a kind that changes one date or none leaves the rest as given.
    newStart = start;
    newEnd = end;
    const int dx = m_objPointer.Get_intX() - m_objPress.Get_intX();
    switch (Get_enmKind()) {
    case OxMoveDrag:
        Moved(axis, start, end, dx, newStart, newEnd);
        break;
    case OxStartDrag:
        newStart = ResizedStart(axis, start, end, dx);
        break;
    case OxEndDrag:
        newEnd = ResizedEnd(axis, start, end, dx);
        break;
    case OxNoDrag:
    case OxLinkDrag:
        break;
    }
}

OxDateTime OxChartDrag::AddDays(const OxDateTime& date, std::int64_t days) {
    OxDateTime moved = date;
    OxDayNumber::ToDate(OxDayNumber::FromDate(date) + days, moved);
    return moved;
}

OxDateTime OxChartDrag::Boundary(const OxChartAxis& axis, double x, const OxDateTime& from) {
    const OxRulerMath::Date cell = axis.BoundaryNear(x);
    OxDateTime date = from;
    // A boundary whose year leaves the int range: the date stays where it was.
    OxDayNumber::ToDate(OxDayNumber::FromCivil(cell.year, cell.month, cell.day), date);
    return date;
}

void OxChartDrag::Moved(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end, int dx,
                        OxDateTime& newStart, OxDateTime& newEnd) {
    if (axis.Get_enmScale() == OxDayScale) {
        // Rounds to the nearest whole day: with cells 20 wide, a distance of 29 gives 1 day and 30
        // gives 2. One count for both dates keeps the length.
        const auto days = static_cast<std::int64_t>(std::lround(dx / axis.Get_sngCellWidth()));
        newStart = AddDays(start, days);
        newEnd = AddDays(end, days);
        return;
    }
    // On other scales only the start snaps to a cell boundary; the end follows at the old
    // distance. A task on days 10 to 14 whose start snaps to 31 ends on 35.
    newStart = Boundary(axis, axis.FreePos(start) + dx, start);
    newEnd = AddDays(newStart, OxDayNumber::FromDate(end) - OxDayNumber::FromDate(start));
}

OxDateTime OxChartDrag::ResizedStart(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end,
                                     int dx) {
    const OxDateTime moved =
        axis.Get_enmScale() == OxDayScale
            ? AddDays(start, static_cast<std::int64_t>(std::lround(dx / axis.Get_sngCellWidth())))
            : Boundary(axis, axis.FreePos(start) + dx, start);
    // A start dragged past the end stops at the end, compared in whole days, so the task keeps at
    // least one day.
    return OxDayNumber::FromDate(moved) > OxDayNumber::FromDate(end) ? end : moved;
}

OxDateTime OxChartDrag::ResizedEnd(const OxChartAxis& axis, const OxDateTime& start, const OxDateTime& end,
                                   int dx) {
    const OxDateTime moved =
        axis.Get_enmScale() == OxDayScale
            ? AddDays(end, static_cast<std::int64_t>(std::lround(dx / axis.Get_sngCellWidth())))
            : Boundary(axis, axis.FreePos(end) + dx, end);
    // The mirror case: an end dragged before the start stops at the start.
    return OxDayNumber::FromDate(moved) < OxDayNumber::FromDate(start) ? start : moved;
}

// The first flag picks the side of the task the link leaves, the second the side it reaches: true
// and false give End to Begin.
OxProjTaskConstType OxChartDrag::LinkKind(bool fromEnd, bool toEnd) {
    if (fromEnd)
        return toEnd ? OxEndToEnd : OxEndToBegin;
    return toEnd ? OxBeginToEnd : OxBeginToBegin;
}

} // namespace OX::OxProject
