/*
 * Lays out one exported sheet of the chart, a band of rows against a time axis, and paints it. The
 * constructor turns constraints into links between rows, sorted by their upper row. Draw paints
 * the frame, ruler, names and bars, then the links that LinksOfBand selects for the band. That
 * selection is carried over from one call to the next, so sheets drawn from top to bottom pass
 * over the sorted links once, while a step back upwards starts the pass again.
 */
#include "OxChartSheet.h"

#include "OxBrush.h"
#include "OxChartRenderer.h"
#include "OxChartRows.h"
#include "OxColor.h"
#include "OxPainter.h"
#include "OxPoint3DI.h"
#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxRectI.h"

#include <algorithm>

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxPainter;

namespace {

constexpr int c_intTree = OxChartRenderer::c_intTreeWidth;
constexpr int c_intRuler = OxChartRenderer::c_intRulerHeight;
constexpr int c_intRow = OxChartRenderer::c_intRowHeight;
/// How far the title stands from the corner's left edge, in pixels.
constexpr int c_intTitleIndent = 6;

} // namespace

OxChartSheet::OxChartSheet(const OxChartRows& rows) : m_objRows(rows) {
    const int count = rows.Count();
    for (int row = 0; row < count; ++row) {
        OxProjectTask* task = rows.Task(row);
        if (!task)
            continue;
        const int constraints = task->CountConstraints();
        for (int i = 0; i < constraints; ++i) {
            OxProjectConstraint* constraint = task->GetConstPtr(i);
            if (!constraint)
                continue;
            // The cast gives null for anything that is not a task, and RowOf answers -1 for null,
            // so such constraints drop out together with those whose other task has no row.
            const int other = rows.RowOf(dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr()));
            // The last value is the link's position in discovery order, taken before it is added
            // (0 for the first); LinksOfBand sorts by it later.
            if (other >= 0)
                m_arrLinks.push_back({row, other, constraint->Get_enmConstraintType(), m_arrLinks.size()});
        }
    }
    // Ordering by Low lets LinksOfBand stop at the first link that begins below the band.
    std::stable_sort(m_arrLinks.begin(), m_arrLinks.end(),
                     [](const Link& a, const Link& b) { return a.Low() < b.Low(); });
}

std::int64_t OxChartSheet::Width(OxProjDateView scale, std::int64_t cells) {
    return c_intTree + static_cast<std::int64_t>(OxChartAxis::CellWidth(scale)) * (cells > 0 ? cells : 0);
}

// Ten rows give 50 + 24 * 10 = 290 pixels; zero or negative counts leave the ruler's 50.
std::int64_t OxChartSheet::Height(std::int64_t rowCount) {
    return c_intRuler + static_cast<std::int64_t>(c_intRow) * (rowCount > 0 ? rowCount : 0);
}

OxChartAxis OxChartSheet::Axis(OxProjDateView scale, const OxRulerMath::Date& first, std::int64_t cells) {
    return OxChartAxis(scale, first, c_intTree, OxRulerMath::ClampToInt(Width(scale, cells)));
}

// Gives the links whose rows touch first .. last. Take links over rows 0-5 and 8-30: band 0-9
// returns both, then band 10-19 drops the first, keeps the second and reads on from m_intNextLink.
// The reference is to a member that the next call with another band rewrites.
const std::vector<OxChartSheet::Link>& OxChartSheet::LinksOfBand(int first, int last) {
    if (first == m_intBandFirst && last == m_intBandLast)
        return m_arrBandLinks;
    // When either edge moves up, links already discarded may be needed again, or kept ones may
    // begin below the new last row, so the pass restarts from the first link.
    if (first < m_intBandFirst || last < m_intBandLast) {
        m_arrBandLinks.clear();
        m_intNextLink = 0;
    }
    m_intBandFirst = first;
    m_intBandLast = last;
    m_arrBandLinks.erase(std::remove_if(m_arrBandLinks.begin(), m_arrBandLinks.end(),
                                        [first](const Link& link) { return link.High() < first; }),
                         m_arrBandLinks.end());
    while (m_intNextLink < m_arrLinks.size() && m_arrLinks[m_intNextLink].Low() <= last) {
        // A link that ends above the band is passed over for good, which holds because a smaller
        // first always restarts the pass.
        if (m_arrLinks[m_intNextLink].High() >= first)
            m_arrBandLinks.push_back(m_arrLinks[m_intNextLink]);
        ++m_intNextLink;
    }
    // Back to discovery order, so that crossing lines overlap the same way on every sheet.
    std::sort(m_arrBandLinks.begin(), m_arrBandLinks.end(),
              [](const Link& a, const Link& b) { return a.intOrder < b.intOrder; });
    return m_arrBandLinks;
}

void OxChartSheet::Draw(OxPainter& painter, int firstRow, int rowCount, const OxChartAxis& axis,
                        const std::string& title) {
    const int first = std::max(firstRow, 0);
    // The sum is made in 64 bits so that a huge rowCount cannot overflow. With firstRow 20,
    // rowCount 10 and 25 rows, last is 24 and bottom becomes 50 + 24 * 5 = 170. With no rows last
    // falls below first, and the row loops do not run.
    const int last = std::min(static_cast<std::int64_t>(first) + std::max(rowCount, 0),
                              static_cast<std::int64_t>(m_objRows.Count())) -
                     1;
    const int right = axis.Get_intRight();
    const int bottom = OxRulerMath::ClampToInt(Height(static_cast<std::int64_t>(last) - first + 1));
    const OxBrush none;
    const OxBrush white(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush);
    // The cell of a row: the tree column's width, as the tree reports its rows to the window.
    auto cellOf = [first](int row) {
        // Rows outside the band get positions too, which links need: with first 20, row 18 has its
        // top at 50 - 48 = 2, above the chart area.
        const int top = c_intRuler + (row - first) * c_intRow;
        return OxRectI(0, c_intTree, top, top + c_intRow);
    };
    // A bar as the window draws it: no task in the sheet's stretch of time is thinner than 2 pixels.
    auto barOf = [&](int row) {
        const OxProjectTask* task = m_objRows.Task(row);
        const OxRectI bar = OxChartRenderer::BarRect(cellOf(row), axis.DatePos(task->StartRef()),
                                                     axis.DatePos(task->EndRef()));
        return axis.Shows(task->StartRef(), task->EndRef()) ? OxChartRenderer::WidenThinBar(bar, right) : bar;
    };
    // Where a line meets a bar: its drawn edge, or, for an edge beyond the sheet's stretch of time, where
    // the date lies out there, so that the line leaves the sheet the way it goes and is cut at its edge.
    auto linkEndOf = [&](int row) {
        // No null check is needed here, since the constructor stores only rows that have a task.
        const OxProjectTask* task = m_objRows.Task(row);
        OxRectI end = barOf(row);
        const double start = axis.FreePos(task->StartRef());
        const double finish = axis.FreePos(task->EndRef());
        // Each edge is tested by itself, so a task that starts before the sheet but ends within it
        // has only its left edge moved.
        if (start < axis.Get_intLeft() || start > right)
            end.Set_intLeft(OxChartRenderer::FarX(start));
        if (finish < axis.Get_intLeft() || finish > right)
            end.Set_intRight(OxChartRenderer::FarX(finish));
        return end;
    };

    painter.Set_objPen(OxChartRenderer::BlackPen(1.0f));
    painter.OxFillRect(OxRectI(0, right, 0, bottom), white);
    // The corner with the title, the ruler and the names' column: outlines on white.
    painter.Set_objBrush(none);
    painter.OxDrawRect(OxRectI(0, c_intTree, 0, c_intRuler), false);
    painter.OxDrawRect(OxRectI(c_intTree, right, 0, c_intRuler), false);
    painter.OxDrawRect(OxRectI(0, c_intTree, c_intRuler, bottom), false);
    if (!title.empty()) {
        // One pixel inside the corner, so that a long title cannot run over the outline.
        painter.OxSetClipRect(OxRectI(1, c_intTree - 1, 1, c_intRuler - 1));
        painter.OxDrawStaticText(
            title, OxPoint3DI(c_intTitleIndent, (c_intRuler - painter.OxTextHeight()) / 2), false);
        painter.OxClearClip();
    }
    OxChartRenderer::DrawRulerCells(painter, axis, c_intRuler, c_intTree);
    OxChartRenderer::DrawChartArea(painter, OxRectI(c_intTree, right, c_intRuler, bottom));

    // The names, cut at the column's border.
    painter.OxSetClipRect(OxRectI(1, c_intTree - 1, c_intRuler + 1, bottom - 1));
    for (int row = first; row <= last; ++row)
        if (const OxProjectTask* task = m_objRows.Task(row))
            OxChartRenderer::DrawRowLabel(painter, cellOf(row), m_objRows.Level(row),
                                          m_objRows.HasSubtasks(row), task->Get_strName());
    painter.OxClearClip();

    // The bars, then the lines over them, cut at the chart's edges.
    for (int row = first; row <= last; ++row)
        if (m_objRows.Task(row))
            OxChartRenderer::DrawBar(painter, barOf(row), m_objRows.HasSubtasks(row));
    // Includes links with neither task on this sheet: for band 10-19, one from row 2 to row 30
    // still crosses it.
    const std::vector<Link>& links = LinksOfBand(first, last);
    if (!links.empty()) {
        OX::OxCore::OxPen thick = OxChartRenderer::BlackPen(3.0f);
        // DrawLink cuts the line itself to the chart, but the 3 pixel pen and the arrowhead can
        // reach past that cut; the painter's clip holds them in.
        painter.OxSetClipRect(OxRectI(c_intTree, right, c_intRuler, bottom));
        painter.Set_objPen(thick);
        const OxRectI chart(c_intTree, right, c_intRuler, bottom);
        for (const Link& link : links)
            OxChartRenderer::DrawLink(painter, link.intType, linkEndOf(link.intRowA), linkEndOf(link.intRowB),
                                      &chart);
        painter.Set_objPen(OxChartRenderer::BlackPen(1.0f));
        painter.OxClearClip();
    }
}

} // namespace OX::OxProject
