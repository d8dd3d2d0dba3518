#pragma once
// OxChartHitMap: what the last paint of the chart put where, for finding what lies under the pointer: the
// bars of the rows on screen and the constraint lines as drawn (cut at the chart's edges). Items are kept in
// horizontal bands of the chart area, so that a look-up tests only the few items of one band, however large
// the plan. Filled by each paint; the tasks and constraints are not owned and are valid until the plan
// changes (the view refills the map on its next paint).

#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <cstddef>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectTask;

class OxChartHitMap {
public:
    struct Bar {
        OxProjectTask* ptrTask; ///< not owned
        OX::OxCore::OxRectI objRect;
        /// The tree row's cell: the bar's band, in which the pointer counts as over it.
        OX::OxCore::OxRectI objCell;
        /// The tree's pre-order row of the task.
        int intRow;
    };
    struct Line {
        OxProjectConstraint* ptrConstraint; ///< not owned
        OxProjectTask* ptrTaskA;            ///< not owned
        OxProjectTask* ptrTaskB;            ///< not owned
        OX::OxCore::OxPoint3DI objFrom;
        OX::OxCore::OxPoint3DI objTo;
    };

    /// Height of a band, in pixels.
    static constexpr int c_intBandHeight = 24;

    /// Forgets everything; from now on items are kept for the chart area area.
    void Reset(const OX::OxCore::OxRectI& area);
    void AddBar(OxProjectTask* task, const OX::OxCore::OxRectI& bar, const OX::OxCore::OxRectI& cell,
                int row);
    void AddLine(OxProjectConstraint* constraint, OxProjectTask* a, OxProjectTask* b,
                 const OX::OxCore::OxPoint3DI& from, const OX::OxCore::OxPoint3DI& to);

    /// The bar under point: in its row's band, and from slack pixels left of the bar to slack pixels right
    /// of it; of two, the one whose bar the point lies nearer to. Null when none (or point outside the area).
    const Bar* BarAt(const OX::OxCore::OxPoint3DI& point, int slack) const;
    /// The line nearest to point within tolerance pixels; null when none.
    const Line* LineAt(const OX::OxCore::OxPoint3DI& point, int tolerance) const;
    /// The bar kept for task; null when the last paint did not show it.
    const Bar* BarOf(const OxProjectTask* task) const;
    std::size_t CountBars() const { return m_arrBars.size(); }
    std::size_t CountLines() const { return m_arrLines.size(); }

private:
    /// The band of y, or -1 outside the area.
    int BandOf(int y) const;
    /// Adds item to every band from y0 to y1 (in either order), each widened by margin.
    void AddToBands(std::vector<std::vector<std::size_t>>& bands, std::size_t item, int y0, int y1,
                    int margin);

    OX::OxCore::OxRectI m_objArea;
    std::vector<Bar> m_arrBars;
    std::vector<Line> m_arrLines;
    std::vector<std::vector<std::size_t>> m_arrBarBands;  ///< per band, the bars that reach into it
    std::vector<std::vector<std::size_t>> m_arrLineBands; ///< per band, the lines that pass it
};

} // namespace OX::OxProject
