#pragma once
// OxChartRenderer: how a plan's chart is drawn, piece by piece, onto any painter: the chart area, a task's
// bar (blue with subtasks, red without, edges from the time axis and the row, never thinner than 2 pixels
// while its task lies in the window), the constraint lines between bars (cut at the chart's edges, with an
// arrowhead at task B's end; plain black, critical magenta, broken red and dashed), the cells and labels
// of the date ruler, and a row's name in the tree column with its indentation and marker. For the window
// alone: the selected bar's outline, the thicker outline of a critical task, the line of today's date,
// and what a drag shows (the bar where it would go, the line a new link would take). The project view paints
// its window with these pieces and every export (pictures, PDF pages, printing) draws its sheets with them,
// so what is exported is what is seen. Pure drawing: the renderer keeps nothing and owns nothing.

#include "OxChartAxis.h"
#include "OxPainter.h"
#include "OxPen.h"
#include "OxPoint3DI.h"
#include "OxProjTaskConstType.h"
#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxRectI.h"

#include <cstdint>
#include <string>

namespace OX::OxProject {

class OxChartRenderer {
public:
    /// Height of a task row, and how far a bar stays inside its row at the top and at the bottom, in pixels.
    static constexpr int c_intRowHeight = 24;
    static constexpr int c_intBarInset = 5;
    /// Width of the tree column and height of the ruler, in pixels.
    static constexpr int c_intTreeWidth = 250;
    static constexpr int c_intRulerHeight = 50;
    /// How far a row's name moves right per level below the top, in pixels.
    static constexpr int c_intIndent = 20;
    /// The least width of the bar of a task that lies in the window, in pixels.
    static constexpr int c_intMinBarWidth = 2;
    /// An arrowhead's length along its line and its half width across it, in pixels.
    static constexpr int c_intArrowLength = 10;
    static constexpr int c_intArrowHalfWidth = 5;
    /// How far x positions of lines may reach beyond any chart (so that they stay ints when cut).
    static constexpr int c_intFarX = 1 << 28;

    /// How a constraint line looks: plain (black), on the critical path (magenta), or broken by its tasks'
    /// dates (red and dashed); 3 pixels wide each.
    enum LinkLook { OxPlainLink, OxCriticalLink, OxBrokenLink };
    static OX::OxCore::OxPen LinkPen(LinkLook look);
    /// x rounded and kept within -c_intFarX .. c_intFarX.
    static int FarX(double x);

    /// The black pen of the chart at width (1 for outlines and the ruler, 3 for constraint lines).
    static OX::OxCore::OxPen BlackPen(float width);

    /// The chart area, white, outlined with the painter's current pen; the white brush stays set.
    static void DrawChartArea(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& area);
    /// The bar of a task shown in a row whose cell is cell, between the x of its start and of its end (each
    /// truncated toward zero): the cell's top + 5 to its bottom - 5.
    static OX::OxCore::OxRectI BarRect(const OX::OxCore::OxRectI& cell, float startX, float endX);
    /// bar as drawn: a bar of zero width (a task shorter than a pixel at the scale, or of one day at the day
    /// scale) becomes c_intMinBarWidth wide, rightwards from its x, or leftwards from limitRight when it
    /// would pass it. Every other bar, one with its end before its start included, stays as it is.
    static OX::OxCore::OxRectI WidenThinBar(const OX::OxCore::OxRectI& bar, int limitRight);
    /// A bar with the current pen, blue when its task has subtasks, red otherwise; the brush stays set.
    static void DrawBar(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& bar, bool hasSubtasks);
    /// The outline of a task on the critical path: the bar's outermost 3 pixels black (all of a bar too
    /// small for that).
    static void DrawCriticalOutline(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& bar);
    /// The selected task's outline: a gold band 2 pixels wide around bar, 1 pixel away from it.
    static void DrawSelection(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& bar);
    /// The line of today's date at x, from top to bottom - 1, green and 1 pixel wide; the 1 pixel black pen
    /// is set afterwards.
    static void DrawTodayLine(OX::OxGui::OxPainter& painter, int x, int top, int bottom);
    /// Where a dragged bar would go: its outline dashed in dark grey, not filled; the pen and brush are set
    /// back to the 1 pixel black pen and no brush.
    static void DrawDragGhost(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& bar);
    /// The line a link being dragged would take, dashed black from from to to; the 1 pixel black pen is set
    /// afterwards.
    static void DrawRubberBand(OX::OxGui::OxPainter& painter, const OX::OxCore::OxPoint3DI& from,
                               const OX::OxCore::OxPoint3DI& to);

    /// The two ends of the constraint line of type between bars a and b, both on the bottom edges: end to
    /// begin from a's right to b's left, begin to end from a's left to b's right, begin to begin left to
    /// left, end to end right to right. False for a type outside the four.
    static bool LinkEnds(int type, const OX::OxCore::OxRectI& a, const OX::OxCore::OxRectI& b,
                         OX::OxCore::OxPoint3DI& from, OX::OxCore::OxPoint3DI& to);
    /// Cuts the segment from .. to to the pixels clip covers (as OxDrawRect covers them): true with the ends
    /// moved onto what is left, false when nothing is.
    static bool ClipSegment(OX::OxCore::OxPoint3DI& from, OX::OxCore::OxPoint3DI& to,
                            const OX::OxCore::OxRectI& clip);
    /// One constraint line of type between bars a (of the task that holds the constraint) and b (whose x may
    /// lie far outside the chart), as LinkEnds places it, drawn with the current pen: cut to clip when
    /// given, so that nothing of it lies outside, with a filled arrowhead of the pen's colour at b's end when
    /// that end lies inside clip. Nothing for a type outside the four. True when something was drawn; the
    /// drawn segment then goes into drawnFrom and drawnTo when given.
    static bool DrawLink(OX::OxGui::OxPainter& painter, int type, const OX::OxCore::OxRectI& a,
                         const OX::OxCore::OxRectI& b, const OX::OxCore::OxRectI* clip = nullptr,
                         OX::OxCore::OxPoint3DI* drawnFrom = nullptr,
                         OX::OxCore::OxPoint3DI* drawnTo = nullptr);
    /// A filled arrowhead of color whose tip is at tip, pointing the way from from to tip; nothing when the
    /// two are the same point.
    static void DrawArrowhead(OX::OxGui::OxPainter& painter, const OX::OxCore::OxPoint3DI& from,
                              const OX::OxCore::OxPoint3DI& tip, const OX::OxCore::OxColor& color);
    /// The constraint lines of task, whose line end is bar (null: not shown, no lines): for each of its
    /// constraints in order whose other task linkEndOf(other, otherBar) finds shown, one line between the
    /// two, cut to clip when given, with the pen of lookOf(constraint, task, other); drawn(constraint,
    /// other, from, to) hears of each line drawn. The 1 pixel black pen is set at the end whatever came
    /// before.
    template <class LinkEndOf, class LookOf, class Drawn>
    static void DrawLinks(OX::OxGui::OxPainter& painter, OxProjectTask& task, const OX::OxCore::OxRectI* bar,
                          const OX::OxCore::OxRectI* clip, LinkEndOf&& linkEndOf, LookOf&& lookOf,
                          Drawn&& drawn);

    /// The date ruler's cells of axis, each a tick from (x, bottom) to (x, bottom - 25) and its labels at
    /// (x + 2, bottom - 25) and (x + 2, bottom - 50): days "01" .. "31" below (only while x + 2 < right) with
    /// "Jan/2016" above on the first of a month; months "Jan" .. "Dec" below with the year above; years
    /// below. An upper label is drawn only right of upperRowStart. With the current pen.
    static void DrawRulerCells(OX::OxGui::OxPainter& painter, const OxChartAxis& axis, int bottom,
                               std::int64_t upperRowStart);
    /// A row's name in the tree column, whose cell is cell: a marker at level's indentation (a box with a
    /// bar across for a task with subtasks, shown open, a small square for a leaf), then the name, centred
    /// in the row's height. With the current pen.
    static void DrawRowLabel(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& cell, int level,
                             bool hasSubtasks, const std::string& name);
};

template <class LinkEndOf, class LookOf, class Drawn>
void OxChartRenderer::DrawLinks(OX::OxGui::OxPainter& painter, OxProjectTask& task,
                                const OX::OxCore::OxRectI* bar, const OX::OxCore::OxRectI* clip,
                                LinkEndOf&& linkEndOf, LookOf&& lookOf, Drawn&& drawn) {
    const OX::OxCore::OxPen thin = BlackPen(1.0f);
    painter.Set_objPen(LinkPen(OxPlainLink));
    if (bar) {
        const int count = task.CountConstraints();
        for (int i = 0; i < count; ++i) {
            OxProjectConstraint* constraint = task.GetConstPtr(i);
            if (!constraint)
                continue;
            auto* other = dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr());
            OX::OxCore::OxRectI otherBar;
            if (!other || !linkEndOf(*other, otherBar))
                continue;
            const OX::OxCore::OxPen pen = LinkPen(lookOf(*constraint, task, *other));
            if (pen.Get_objColor() != painter.Get_objPen().Get_objColor() ||
                pen.Get_enmStyle() != painter.Get_objPen().Get_enmStyle())
                painter.Set_objPen(pen);
            OX::OxCore::OxPoint3DI from, to;
            if (DrawLink(painter, constraint->Get_enmConstraintType(), *bar, otherBar, clip, &from, &to))
                drawn(*constraint, *other, from, to);
        }
    }
    painter.Set_objPen(thin);
}

} // namespace OX::OxProject
