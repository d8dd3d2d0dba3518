#pragma once
// OxChartSheet: one picture or one page of a plan's chart, laid out as the project view lays out its
// window: the tree column of names on the left, the date ruler along the top, and the chart with one bar
// per row and the constraint lines between the bars, for a band of rows and one stretch of the time axis.
// It draws with the chart renderer, row after row; a constraint line is drawn, cut at the chart's edges, on
// every sheet it crosses (its ends beyond the sheet's stretch of time lie where their dates are). It keeps
// the plan's constraint lines by rows (not the drawing); the rows and their tasks are not owned.

#include "OxChartAxis.h"
#include "OxProjDateView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OX::OxGui {
class OxPainter;
}

namespace OX::OxProject {

class OxChartRows;

class OxChartSheet {
public:
    /// Collects the constraint lines between the rows (both of whose tasks have a row).
    explicit OxChartSheet(const OxChartRows& rows);

    /// The width of a sheet whose time axis has cells cells at scale, and the height of one of rowCount
    /// rows, in pixels (the tree column and the ruler included).
    static std::int64_t Width(OxProjDateView scale, std::int64_t cells);
    static std::int64_t Height(std::int64_t rowCount);
    /// The axis of a sheet whose first cell begins with first and which has cells cells: from the tree
    /// column's right edge.
    static OxChartAxis Axis(OxProjDateView scale, const OxRulerMath::Date& first, std::int64_t cells);

    /// Draws the rows firstRow .. firstRow + rowCount - 1 (those that exist) over axis, the sheet's
    /// top-left corner at the painter's origin; title goes in the corner above the names. Sheets of rows
    /// further down are drawn fastest in order of their first rows. The painter is left with the 1 pixel
    /// black pen, no clip and its origin where it was.
    void Draw(OX::OxGui::OxPainter& painter, int firstRow, int rowCount, const OxChartAxis& axis,
              const std::string& title);

private:
    struct Link {
        int intRowA;
        int intRowB;
        int intType;
        /// Its place in the order the window draws the lines in.
        std::size_t intOrder;
        int Low() const { return intRowA < intRowB ? intRowA : intRowB; }
        int High() const { return intRowA < intRowB ? intRowB : intRowA; }
    };

    /// The lines that touch rows first .. last, in the order the window draws them (by the row of the task
    /// that holds the constraint, then by constraint). Moving down the rows costs the lines passed; moving
    /// up starts again from the top.
    const std::vector<Link>& LinksOfBand(int first, int last);

    const OxChartRows& m_objRows; ///< not owned
    std::vector<Link> m_arrLinks; ///< every line, by its upper row
    std::size_t m_intNextLink = 0;
    int m_intBandFirst = -1;
    int m_intBandLast = -1;
    std::vector<Link> m_arrBandLinks; ///< the lines of the band last asked for
};

} // namespace OX::OxProject
