/*
 * Paints the single pieces of a chart onto a painter it is given: the background, bars and their
 * marks, links, ruler cells and row labels. BarRect and WidenThinBar work out the rectangles that
 * DrawBar can fill. A link goes from LinkEnds through ClipSegment to a line and, if its tip is
 * still visible, an arrowhead. No state is kept here between calls, but the painter's pen and
 * brush carry over: some methods use the pen in force, several leave their own brush set, and
 * those that change the pen end with a black one of width 1.
 */
#include "OxChartRenderer.h"

#include "OxBrush.h"
#include "OxColor.h"
#include "OxPoint3DI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;
using OX::OxGui::OxPainter;

namespace {

const OxColor c_objBlack(0, 0, 0, 255);
const OxColor c_objWhite(255, 255, 255, 255);
const OxColor c_objBlue(0, 0, 255, 255);
const OxColor c_objRed(255, 0, 0, 255);
const OxColor c_objMagenta(200, 0, 200, 255);
const OxColor c_objGold(255, 190, 0, 255);
const OxColor c_objToday(0, 160, 0, 255);
const OxColor c_objGhost(70, 70, 70, 255);

/// Tick length and the offsets of the two label rows above the bottom edge, in pixels.
constexpr int c_intTickLength = 25;
// The same as the tick length, so the lower labels are placed level with the tick's upper end.
constexpr int c_intLowerRow = 25;
constexpr int c_intUpperRow = 50;
constexpr int c_intLabelIndent = 2;

/// The row marker: its side, how far it stands from the cell's left edge at level 0, and the gap to the
/// name, in pixels.
constexpr int c_intMarkerSide = 9;
constexpr int c_intMarkerLeft = 4;
constexpr int c_intMarkerGap = 5;
constexpr int c_intLeafSide = 5;

// format must take exactly one long long. "%02lld" turns day 5 into "05". The longest 64-bit
// number has 20 characters and fits the buffer.
std::string Decimal(std::int64_t value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    return text;
}

} // namespace

OxPen OxChartRenderer::BlackPen(float width) {
    OxPen pen;
    pen.Set_objColor(c_objBlack);
    pen.Set_sngWidth(width);
    return pen;
}

// Leaves the white brush set in the painter.
void OxChartRenderer::DrawChartArea(OxPainter& painter, const OxRectI& area) {
    painter.Set_objBrush(OxBrush(c_objWhite, OxSolidBrush));
    painter.OxDrawRect(area, false);
}

// The casts drop the fraction, so a short bar can lose its width: 100.2 to 100.9 becomes 100 to
// 100. WidenThinBar exists for that case.
OxRectI OxChartRenderer::BarRect(const OxRectI& cell, float startX, float endX) {
    OxRectI bar = cell;
    bar.Set_intLeft(static_cast<int>(startX));
    bar.Set_intRight(static_cast<int>(endX));
    bar.Set_intTop(cell.Get_intTop() + c_intBarInset);
    bar.Set_intBottom(cell.Get_intBottom() - c_intBarInset);
    return bar;
}

// All looks share the width of 3. The colour also reaches the arrowhead, because DrawLink takes it
// from the painter's pen. A look outside the three gives the plain black pen.
OxPen OxChartRenderer::LinkPen(LinkLook look) {
    OxPen pen = BlackPen(3.0f);
    switch (look) {
    case OxPlainLink:
        break;
    case OxCriticalLink:
        pen.Set_objColor(c_objMagenta);
        break;
    case OxBrokenLink:
        pen.Set_objColor(c_objRed);
        pen.Set_enmStyle(OxPen::OxDashLine);
        break;
    }
    return pen;
}

// Brings a position into the range of -c_intFarX to c_intFarX before it becomes an int. The tests
// are written as negations so that a NaN, which fails every comparison, ends at -c_intFarX and
// never reaches lround.
int OxChartRenderer::FarX(double x) {
    if (!(x > -c_intFarX))
        return -c_intFarX;
    if (!(x < c_intFarX))
        return c_intFarX;
    return static_cast<int>(std::lround(x));
}

// Changes only a bar whose edges are equal; one pixel of width is enough to be left alone. The bar
// grows to the right where limitRight allows it, otherwise it ends at limitRight and reaches back
// to the left.
OxRectI OxChartRenderer::WidenThinBar(const OxRectI& bar, int limitRight) {
    if (bar.Get_intRight() != bar.Get_intLeft())
        return bar;
    OxRectI wide = bar;
    // Added in 64 bits, so a bar near the largest int can't wrap round and appear to fit.
    const std::int64_t right = static_cast<std::int64_t>(bar.Get_intLeft()) + c_intMinBarWidth;
    if (right <= limitRight) {
        wide.Set_intRight(static_cast<int>(right));
    } else {
        wide.Set_intRight(limitRight);
        wide.Set_intLeft(OxRulerMath::ClampToInt(static_cast<std::int64_t>(limitRight) - c_intMinBarWidth));
    }
    return wide;
}

// Blue marks a row with subtasks, red one without. The brush stays set, and the outline comes from
// the pen in force.
void OxChartRenderer::DrawBar(OxPainter& painter, const OxRectI& bar, bool hasSubtasks) {
    painter.Set_objBrush(OxBrush(hasSubtasks ? c_objBlue : c_objRed, OxSolidBrush));
    painter.OxDrawRect(bar, false);
}

namespace {

/// Fills the band between outer and inner (inner lying inside outer) with brush: four rectangles.
void FillBand(OxPainter& painter, const OxRectI& outer, const OxRectI& inner, const OxBrush& brush) {
    // The top and bottom strips take the full outer width and the side strips only the height of
    // inner, so the corners are not painted twice, which would show with a translucent brush.
    painter.OxFillRect(
        OxRectI(outer.Get_intLeft(), outer.Get_intRight(), outer.Get_intTop(), inner.Get_intTop()), brush);
    painter.OxFillRect(
        OxRectI(outer.Get_intLeft(), outer.Get_intRight(), inner.Get_intBottom(), outer.Get_intBottom()),
        brush);
    painter.OxFillRect(
        OxRectI(outer.Get_intLeft(), inner.Get_intLeft(), inner.Get_intTop(), inner.Get_intBottom()), brush);
    painter.OxFillRect(
        OxRectI(inner.Get_intRight(), outer.Get_intRight(), inner.Get_intTop(), inner.Get_intBottom()),
        brush);
}

/// The rectangle with its edges in order and moved outwards by by pixels (inwards for a negative by).
OxRectI Grown(const OxRectI& rect, int by) {
    // Edges 10 and 20, in either order, grown by 3 give 7 and 23. Shrinking needs room: 10 and 14
    // moved inwards by 3 would cross as 13 and 11, so callers test the size first.
    return OxRectI(std::min(rect.Get_intLeft(), rect.Get_intRight()) - by,
                   std::max(rect.Get_intLeft(), rect.Get_intRight()) + by,
                   std::min(rect.Get_intTop(), rect.Get_intBottom()) - by,
                   std::max(rect.Get_intTop(), rect.Get_intBottom()) + by);
}

} // namespace

void OxChartRenderer::DrawCriticalOutline(OxPainter& painter, const OxRectI& bar) {
    constexpr int c_intThick = 3;
    const OxRectI outer = Grown(bar, 0);
    const OxBrush black(c_objBlack, OxSolidBrush);
    // At 6 pixels or less the inner rectangle would be empty or crossed, so the bar is filled
    // whole. At 7 pixels one is left open in the middle.
    if (outer.Width() <= 2 * c_intThick || outer.Height() <= 2 * c_intThick)
        painter.OxFillRect(outer, black);
    else
        FillBand(painter, outer, Grown(outer, -c_intThick), black);
}

// The band stands clear of the bar by one pixel and is two thick: a bar from 10 to 20 gets a band
// between 9 and 7 on the left and between 21 and 23 on the right. The painter's own pen and brush
// are not changed.
void OxChartRenderer::DrawSelection(OxPainter& painter, const OxRectI& bar) {
    FillBand(painter, Grown(bar, 3), Grown(bar, 1), OxBrush(c_objGold, OxSolidBrush));
}

// bottom is exclusive: 0 to 100 draws down to 99. The pen is afterwards set to black with width 1,
// not to what the caller had, so a caller that needs another pen must set it again.
void OxChartRenderer::DrawTodayLine(OxPainter& painter, int x, int top, int bottom) {
    painter.Set_objPen(OxPen(c_objToday, 1.0f));
    painter.OxDrawLine(OxPoint3DI(x, top), OxPoint3DI(x, bottom - 1), false);
    painter.Set_objPen(BlackPen(1.0f));
}

// Only the pen is put back; the default brush stays in the painter.
void OxChartRenderer::DrawDragGhost(OxPainter& painter, const OxRectI& bar) {
    OxPen dashed(c_objGhost, 1.0f);
    dashed.Set_enmStyle(OxPen::OxDashLine);
    painter.Set_objPen(dashed);
    painter.Set_objBrush(OxBrush());
    painter.OxDrawRect(Grown(bar, 0), false);
    painter.Set_objPen(BlackPen(1.0f));
}

void OxChartRenderer::DrawRubberBand(OxPainter& painter, const OxPoint3DI& from, const OxPoint3DI& to) {
    OxPen dashed = BlackPen(1.0f);
    dashed.Set_enmStyle(OxPen::OxDashLine);
    painter.Set_objPen(dashed);
    painter.OxDrawLine(from, to, false);
    painter.Set_objPen(BlackPen(1.0f));
}

// Links run between bottom corners, from a to b. With a from 10 to 40 and b from 60 to 90,
// OxEndToBegin joins 40 to 60 and OxBeginToEnd joins 10 to 90. For an unknown type, from and to
// keep their values.
bool OxChartRenderer::LinkEnds(int type, const OxRectI& a, const OxRectI& b, OxPoint3DI& from,
                               OxPoint3DI& to) {
    switch (type) {
    case OxEndToBegin:
        from = OxPoint3DI(a.Get_intRight(), a.Get_intBottom());
        to = OxPoint3DI(b.Get_intLeft(), b.Get_intBottom());
        return true;
    case OxBeginToEnd:
        from = OxPoint3DI(a.Get_intLeft(), a.Get_intBottom());
        to = OxPoint3DI(b.Get_intRight(), b.Get_intBottom());
        return true;
    case OxBeginToBegin:
        from = OxPoint3DI(a.Get_intLeft(), a.Get_intBottom());
        to = OxPoint3DI(b.Get_intLeft(), b.Get_intBottom());
        return true;
    case OxEndToEnd:
        from = OxPoint3DI(a.Get_intRight(), a.Get_intBottom());
        to = OxPoint3DI(b.Get_intRight(), b.Get_intBottom());
        return true;
    default:
        return false;
    }
}

// Cuts the segment to the pixels of clip and returns false if nothing is left, in which case from
// and to are unchanged. The segment from (0, 5) to (100, 5) with a clip of 20 to 61 by 0 to 10
// enters at 0.2 and leaves at 0.6, giving (20, 5) to (60, 5).
bool OxChartRenderer::ClipSegment(OxPoint3DI& from, OxPoint3DI& to, const OxRectI& clip) {
    // The pixels covered: left .. right - 1 by top .. bottom - 1.
    const double left = std::min(clip.Get_intLeft(), clip.Get_intRight());
    const double right = std::max(clip.Get_intLeft(), clip.Get_intRight()) - 1.0;
    const double top = std::min(clip.Get_intTop(), clip.Get_intBottom());
    const double bottom = std::max(clip.Get_intTop(), clip.Get_intBottom()) - 1.0;
    if (right < left || bottom < top)
        return false;
    const double x0 = from.Get_intX(), y0 = from.Get_intY();
    const double dx = to.Get_intX() - x0, dy = to.Get_intY() - y0;
    double enter = 0.0, leave = 1.0;
    // Each edge keeps the part of the segment on its inner side (the parametric cut of Liang and Barsky).
    auto keep = [&](double p, double q) {
        // The segment runs parallel to this edge, so there is no crossing to divide for. The sign
        // of q alone tells whether it lies on the inner side.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            // Entering one edge after having left another means the segment passes the clip by a
            // corner.
            if (t > leave)
                return false;
            enter = std::max(enter, t);
        } else {
            if (t < enter)
                return false;
            leave = std::min(leave, t);
        }
        return true;
    };
    if (!keep(-dx, x0 - left) || !keep(dx, right - x0) || !keep(-dy, y0 - top) || !keep(dy, bottom - y0))
        return false;
    auto at = [&](double t) {
        // Rounding in the products could put the point a hair outside; the clamp holds it on the
        // pixels of the clip.
        const double x = std::clamp(x0 + t * dx, left, right);
        const double y = std::clamp(y0 + t * dy, top, bottom);
        return OxPoint3DI(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    // An end that was not cut is handed back exactly as it came, which lets DrawLink tell by
    // comparison whether the tip is still there.
    const OxPoint3DI newFrom = enter > 0.0 ? at(enter) : from;
    const OxPoint3DI newTo = leave < 1.0 ? at(leave) : to;
    from = newFrom;
    to = newTo;
    return true;
}

bool OxChartRenderer::DrawLink(OxPainter& painter, int type, const OxRectI& a, const OxRectI& b,
                               const OxRectI* clip, OxPoint3DI* drawnFrom, OxPoint3DI* drawnTo) {
    OxPoint3DI from, to;
    if (!LinkEnds(type, a, b, from, to))
        return false;
    // Kept before clipping, since ClipSegment overwrites both ends.
    const OxPoint3DI tip = to;
    const OxPoint3DI tail = from;
    if (clip && !ClipSegment(from, to, *clip))
        return false;
    painter.OxDrawLine(from, to, false);
    // A link cut short of its tip gets no arrowhead at the clip's edge. The direction comes from
    // the uncut tail, so the head does not turn as the chart scrolls.
    if (to == tip)
        DrawArrowhead(painter, tail, tip, painter.Get_objPen().Get_objColor());
    // The callers get the ends as drawn, after clipping, and only when the result is true.
    if (drawnFrom)
        *drawnFrom = from;
    if (drawnTo)
        *drawnTo = to;
    return true;
}

void OxChartRenderer::DrawArrowhead(OxPainter& painter, const OxPoint3DI& from, const OxPoint3DI& tip,
                                    const OxColor& color) {
    const double dx = static_cast<double>(tip.Get_intX()) - from.Get_intX();
    const double dy = static_cast<double>(tip.Get_intY()) - from.Get_intY();
    const double length = std::hypot(dx, dy);
    // Equal points have no direction, and the division below would be by zero.
    if (length == 0.0)
        return;
    const double ux = dx / length, uy = dy / length;
    // The head is a triangle whose base lies c_intArrowLength behind the tip, with corners
    // c_intArrowHalfWidth to each side along the perpendicular (-uy, ux). For a line pointing
    // right, (ux, uy) is (1, 0), so the corners lie straight below and above the base point.
    const double baseX = tip.Get_intX() - ux * c_intArrowLength;
    const double baseY = tip.Get_intY() - uy * c_intArrowLength;
    auto point = [](double x, double y) {
        return OxPoint3DI(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    painter.OxFillPolygon({tip, point(baseX - uy * c_intArrowHalfWidth, baseY + ux * c_intArrowHalfWidth),
                           point(baseX + uy * c_intArrowHalfWidth, baseY - ux * c_intArrowHalfWidth)},
                          OxBrush(color, OxSolidBrush));
}

// Walks the index and the date side by side: the x is computed from k, while the date is stepped
// once at the end of each turn, so both must advance together. upperRowStart holds back upper
// labels that would begin at or left of it.
void OxChartRenderer::DrawRulerCells(OxPainter& painter, const OxChartAxis& axis, int bottom,
                                     std::int64_t upperRowStart) {
    const std::int64_t cells = axis.CountCells();
    OxRulerMath::Date cell = axis.Get_objFirst();
    for (std::int64_t k = 0; k < cells; ++k) {
        const int xi = static_cast<int>(axis.CellX(k));
        const std::int64_t labelX = static_cast<std::int64_t>(xi) + c_intLabelIndent;
        const OxPoint3DI labelLower(OxRulerMath::ClampToInt(labelX), bottom - c_intLowerRow);
        const OxPoint3DI labelUpper(OxRulerMath::ClampToInt(labelX), bottom - c_intUpperRow);
        painter.OxDrawLine(OxPoint3DI(xi, bottom), OxPoint3DI(xi, bottom - c_intTickLength), false);
        switch (axis.Get_enmScale()) {
        case OxDayScale:
            // At the day scale a cell may begin left of the right edge and its label at or past
            // it; such a label is left out.
            if (labelX < axis.Get_intRight()) {
                painter.OxDrawStaticText(Decimal(cell.day, "%02lld"), labelLower, false);
                const char* month = OxRulerMath::MonthName(cell.month);
                // The upper row names a month only over its first day. The cell for 1 March 2024
                // gets "01" below and the month's name with "/2024" above. A null month name drops
                // the label.
                if (labelX > upperRowStart && cell.day == 1 && month)
                    painter.OxDrawStaticText(std::string(month) + "/" + Decimal(cell.year, "%lld"),
                                             labelUpper, false);
            }
            break;
        case OxMonthScale:
            if (const char* month = OxRulerMath::MonthName(cell.month))
                painter.OxDrawStaticText(month, labelLower, false);
            // Unlike the day scale, each month cell past upperRowStart carries its year.
            if (labelX > upperRowStart)
                painter.OxDrawStaticText(Decimal(cell.year, "%lld"), labelUpper, false);
            break;
        case OxYearScale:
            painter.OxDrawStaticText(Decimal(cell.year, "%lld"), labelLower, false);
            break;
        }
        cell = axis.NextCell(cell);
    }
}

void OxChartRenderer::DrawRowLabel(OxPainter& painter, const OxRectI& cell, int level, bool hasSubtasks,
                                   const std::string& name) {
    const int indent = level > 0 ? level * c_intIndent : 0;
    const int left = cell.Get_intLeft() + c_intMarkerLeft + indent;
    const int middle = cell.Get_intTop() + cell.Height() / 2;
    // Put back after the marker, as the box for a row with subtasks needs a white brush.
    const OxBrush brush = painter.Get_objBrush();
    if (hasSubtasks) {
        // With the middle at 50 the 9 pixel box runs from 46 to 55, so row 50 is its centre and
        // the dash drawn there divides it evenly.
        const int top = middle - c_intMarkerSide / 2;
        painter.Set_objBrush(OxBrush(c_objWhite, OxSolidBrush));
        painter.OxDrawRect(OxRectI(left, left + c_intMarkerSide, top, top + c_intMarkerSide), false);
        painter.OxDrawLine(OxPoint3DI(left + 2, middle), OxPoint3DI(left + c_intMarkerSide - 3, middle),
                           false);
    } else {
        // (9 - 5) / 2 = 2 pixels on each side centre the small square in the space the box would
        // take, so names of both kinds line up.
        const int inset = (c_intMarkerSide - c_intLeafSide) / 2;
        const int top = middle - c_intLeafSide / 2;
        painter.OxFillRect(OxRectI(left + inset, left + inset + c_intLeafSide, top, top + c_intLeafSide),
                           OxBrush(painter.Get_objPen().Get_objColor(), OxSolidBrush));
    }
    painter.Set_objBrush(brush);
    const int textTop = cell.Get_intTop() + (cell.Height() - painter.OxTextHeight()) / 2;
    // At level 0 in a cell that begins at 0, the marker stands at 4 and the name at 4 + 9 + 5 =
    // 18. Nothing here clips a name that is longer than the cell.
    painter.OxDrawStaticText(name, OxPoint3DI(left + c_intMarkerSide + c_intMarkerGap, textTop), false);
}

} // namespace OX::OxProject
