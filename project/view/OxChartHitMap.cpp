/*
 * Stores the bars and lines of one paint in two lists and files their indices under the horizontal
 * bands they reach. Reset has to come first, since it sizes the bands; BarAt and LineAt then
 * search only the band that holds the point. Results point into the lists, so a later AddBar,
 * AddLine or Reset can leave them dangling.
 */
#include "OxChartHitMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace OX::OxProject {

using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

namespace {

/// How many pixels point lies from the segment a .. b.
double Distance(const OxPoint3DI& point, const OxPoint3DI& a, const OxPoint3DI& b) {
    const double px = point.Get_intX(), py = point.Get_intY();
    const double ax = a.Get_intX(), ay = a.Get_intY();
    const double dx = b.Get_intX() - ax, dy = b.Get_intY() - ay;
    const double length = dx * dx + dy * dy;
    // t is the nearest place along the segment, held between its ends. For (0,0) to (10,0) and the
    // point (13,4), 1.3 becomes 1 and the distance is 5. A segment of no length uses its first
    // point.
    const double t = length > 0.0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

/// How far x lies outside left .. right - 1 (0 inside).
int Outside(int x, int left, int right) {
    // For 100 to 110, x = 98 gives 2, 109 gives 0 and 110 gives 1, as the right edge is exclusive.
    if (x < left)
        return left - x;
    if (x >= right)
        return x - right + 1;
    return 0;
}

} // namespace

void OxChartHitMap::Reset(const OxRectI& area) {
    m_objArea = area;
    m_arrBars.clear();
    m_arrLines.clear();
    const int height = std::max(0, area.Height());
    // The + 1 covers the remainder: a height of 50 gives 3 bands, and an empty area still has one.
    const std::size_t bands = static_cast<std::size_t>(height / c_intBandHeight + 1);
    m_arrBarBands.assign(bands, {});
    m_arrLineBands.assign(bands, {});
}

int OxChartHitMap::BandOf(int y) const {
    if (y < m_objArea.Get_intTop() || y >= m_objArea.Get_intBottom())
        return -1;
    const int band = (y - m_objArea.Get_intTop()) / c_intBandHeight;
    // Before the first Reset there are no bands, so every look-up ends here with -1.
    return band < static_cast<int>(m_arrBarBands.size()) ? band : -1;
}

void OxChartHitMap::AddToBands(std::vector<std::vector<std::size_t>>& bands, std::size_t item, int y0, int y1,
                               int margin) {
    if (bands.empty())
        return;
    // Computed in 64 bits, so that coordinates far off the chart cannot overflow.
    const std::int64_t top = std::min(y0, y1) - static_cast<std::int64_t>(margin) - m_objArea.Get_intTop();
    const std::int64_t bottom = std::max(y0, y1) + static_cast<std::int64_t>(margin) - m_objArea.Get_intTop();
    const std::int64_t last = static_cast<std::int64_t>(bands.size()) - 1;
    // Items wholly outside must be dropped before the clamp, which would otherwise file them in
    // the first or last band.
    if (bottom < 0 || top >= (last + 1) * c_intBandHeight)
        return;
    // With the area's top at 0, y from 40 to 70 and a margin of 12 span 28 to 82, which is bands 1
    // to 3.
    const std::int64_t first = std::clamp<std::int64_t>(top / c_intBandHeight, 0, last);
    const std::int64_t end = std::clamp<std::int64_t>(bottom / c_intBandHeight, 0, last);
    for (std::int64_t band = first; band <= end; ++band)
        bands[static_cast<std::size_t>(band)].push_back(item);
}

void OxChartHitMap::AddBar(OxProjectTask* task, const OxRectI& bar, const OxRectI& cell, int row) {
    m_arrBars.push_back({task, bar, cell, row});
    // The cell's bottom is exclusive: a cell from 24 to 48 belongs to band 1 alone.
    AddToBands(m_arrBarBands, m_arrBars.size() - 1, cell.Get_intTop(), cell.Get_intBottom() - 1, 0);
}

void OxChartHitMap::AddLine(OxProjectConstraint* constraint, OxProjectTask* a, OxProjectTask* b,
                            const OxPoint3DI& from, const OxPoint3DI& to) {
    m_arrLines.push_back({constraint, a, b, from, to});
    // Wide enough for any tolerance a look-up asks for near the line's ends.
    AddToBands(m_arrLineBands, m_arrLines.size() - 1, from.Get_intY(), to.Get_intY(), c_intBandHeight / 2);
}

const OxChartHitMap::Bar* OxChartHitMap::BarAt(const OxPoint3DI& point, int slack) const {
    const int band = BandOf(point.Get_intY());
    if (band < 0)
        return nullptr;
    const Bar* best = nullptr;
    int bestOutside = 0;
    for (const std::size_t item : m_arrBarBands[static_cast<std::size_t>(band)]) {
        const Bar& bar = m_arrBars[item];
        const OxRectI& cell = bar.objCell;
        // A band can hold parts of several rows, so the exact cell is still checked.
        if (point.Get_intY() < cell.Get_intTop() || point.Get_intY() >= cell.Get_intBottom())
            continue;
        const int left = std::min(bar.objRect.Get_intLeft(), bar.objRect.Get_intRight());
        const int right = std::max(bar.objRect.Get_intLeft(), bar.objRect.Get_intRight());
        const int outside = Outside(point.Get_intX(), left, right);
        if (outside > slack)
            continue;
        // On a tie the bar added first stays.
        if (!best || outside < bestOutside) {
            best = &bar;
            bestOutside = outside;
        }
    }
    return best;
}

const OxChartHitMap::Line* OxChartHitMap::LineAt(const OxPoint3DI& point, int tolerance) const {
    const int band = BandOf(point.Get_intY());
    if (band < 0)
        return nullptr;
    const Line* best = nullptr;
    double bestDistance = 0.0;
    for (const std::size_t item : m_arrLineBands[static_cast<std::size_t>(band)]) {
        const Line& line = m_arrLines[item];
        const double distance = Distance(point, line.objFrom, line.objTo);
        if (distance > tolerance)
            continue;
        if (!best || distance < bestDistance) {
            best = &line;
            bestDistance = distance;
        }
    }
    return best;
}

// Searches all the bars in the order they were added, since bands help only when a position is
// known.
const OxChartHitMap::Bar* OxChartHitMap::BarOf(const OxProjectTask* task) const {
    for (const Bar& bar : m_arrBars)
        if (bar.ptrTask == task)
            return &bar;
    return nullptr;
}

} // namespace OX::OxProject
