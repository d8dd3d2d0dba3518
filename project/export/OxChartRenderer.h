#pragma once
// OxChartRenderer: how a plan's chart is drawn, piece by piece, onto any painter: the chart area, a task's
// bar (blue with subtasks, red without, edges from the time axis and the row), the constraint lines between
// bars, the cells and labels of the date ruler, and a row's name in the tree column with its indentation
// and marker. The project view paints its window with these pieces and every export (pictures, PDF
// pages, printing) draws its sheets with them, so what is exported is what is seen. Pure drawing: the
// renderer keeps nothing and owns nothing.

#include "OxChartAxis.h"
#include "OxPainter.h"
#include "OxPen.h"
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

    /// The black pen of the chart at width (1 for outlines and the ruler, 3 for constraint lines).
    static OX::OxCore::OxPen BlackPen(float width);

    /// The chart area, white, outlined with the painter's current pen; the white brush stays set.
    static void DrawChartArea(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& area);
    /// The bar of a task shown in a row whose cell is cell, between the x of its start and of its end (each
    /// truncated toward zero): the cell's top + 5 to its bottom - 5.
    static OX::OxCore::OxRectI BarRect(const OX::OxCore::OxRectI& cell, float startX, float endX);
    /// A bar with the current pen, blue when its task has subtasks, red otherwise; the brush stays set.
    static void DrawBar(OX::OxGui::OxPainter& painter, const OX::OxCore::OxRectI& bar, bool hasSubtasks);
    /// One constraint line of type from a corner of bar a (the bar of the task that holds the constraint)
    /// to a corner of bar b, both on the bottom edges: end to begin from a's right to b's left, begin to end
    /// from a's left to b's right, begin to begin left to left, end to end right to right; nothing for a
    /// type outside the four. Drawn with the current pen.
    static void DrawLink(OX::OxGui::OxPainter& painter, int type, const OX::OxCore::OxRectI& a,
                         const OX::OxCore::OxRectI& b);
    /// The constraint lines of task, whose bar is bar (null: not shown, no lines): for each of its
    /// constraints in order whose other task barOf(other, otherBar) finds shown, one line between the two
    /// bars, with the 3 pixel pen; the 1 pixel black pen is set at the end whatever came before.
    template <class BarOf>
    static void DrawLinks(OX::OxGui::OxPainter& painter, OxProjectTask& task, const OX::OxCore::OxRectI* bar,
                          BarOf&& barOf);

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

template <class BarOf>
void OxChartRenderer::DrawLinks(OX::OxGui::OxPainter& painter, OxProjectTask& task,
                                const OX::OxCore::OxRectI* bar, BarOf&& barOf) {
    const OX::OxCore::OxPen thin = BlackPen(1.0f);
    OX::OxCore::OxPen thick = thin;
    thick.Set_sngWidth(3.0f);
    painter.Set_objPen(thick);
    if (bar) {
        const int count = task.CountConstraints();
        for (int i = 0; i < count; ++i) {
            OxProjectConstraint* constraint = task.GetConstPtr(i);
            if (!constraint)
                continue;
            auto* other = dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr());
            OX::OxCore::OxRectI otherBar;
            if (!other || !barOf(*other, otherBar))
                continue;
            DrawLink(painter, constraint->Get_enmConstraintType(), *bar, otherBar);
        }
    }
    painter.Set_objPen(thin);
}

} // namespace OX::OxProject
