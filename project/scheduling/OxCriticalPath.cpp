/*
 * Works backwards through the schedule graph to find how late each task may end without moving the
 * latest end of all tasks. The strong components of the links give the order of that walk, and
 * each link to a successor may lower its task's latest end. Slack, critical tasks and critical
 * links are then taken from the finished latest ends. The constructor does all of this, so the
 * look-ups only read.
 */
#include "OxCriticalPath.h"

#include "OxScheduleGraph.h"
#include "OxStrongComponents.h"

#include <algorithm>
#include <limits>

namespace OX::OxProject {

namespace {

/// The latest end of task A (whose length is lengthA) that the link to B allows when B ends at latestEndB
/// (and so begins at latestEndB - lengthB at the latest).
std::int64_t LatestEndOfA(OxProjTaskConstType kind, std::int64_t lengthA, std::int64_t latestEndB,
                          std::int64_t lengthB) {
    const std::int64_t latestStartB = latestEndB - lengthB;
    switch (kind) {
    // B has to begin at least a day after A ends: if B ends on day 14 at the latest and has length
    // 4, it begins by day 10 and A may end on day 9.
    case OxEndToBegin:
        return latestStartB - 1;
    case OxBeginToBegin:
        return latestStartB + lengthA;
    case OxEndToEnd:
        return latestEndB;
    case OxBeginToEnd:
        return latestEndB + lengthA;
    }
    // A kind outside the four sets no limit, as this value is never below a latest end.
    return std::numeric_limits<std::int64_t>::max();
}

} // namespace

OxCriticalPath::OxCriticalPath(const OxScheduleGraph& graph) {
    const auto& tasks = graph.Tasks();
    const auto& links = graph.Links();
    const int count = static_cast<int>(tasks.size());
    std::vector<int> start(static_cast<size_t>(count) + 1, 0), targets;
    targets.reserve(links.size());
    for (int v = 0; v < count; ++v) {
        for (const int* e = graph.OutBegin(v); e != graph.OutEnd(v); ++e)
            targets.push_back(links[static_cast<size_t>(*e)].intB);
        start[static_cast<size_t>(v) + 1] = static_cast<int>(targets.size());
    }
    const OxStrongComponents components(count, start, targets);

    std::int64_t projectEnd = std::numeric_limits<std::int64_t>::min();
    for (const OxScheduleGraph::Task& task : tasks)
        projectEnd = std::max(projectEnd, task.intEnd);

    // Sinks first is the order a backward pass needs: every successor is done before its predecessors.
    std::vector<std::int64_t> latestEnd(static_cast<size_t>(count), projectEnd);
    // The link that last lowered a task's latest end; -1 while only the project end limits it.
    std::vector<int> binding(static_cast<size_t>(count), -1);
    for (int v : components.Order()) {
        const size_t sv = static_cast<size_t>(v);
        const int component = components.ComponentOf(v);
        const std::int64_t lengthA = tasks[sv].intEnd - tasks[sv].intStart;
        for (const int* e = graph.OutBegin(v); e != graph.OutEnd(v); ++e) {
            const OxScheduleGraph::Link& link = links[static_cast<size_t>(*e)];
            // Inside a cycle the successor's latest end may not be final yet, so the link cannot
            // give a bound.
            if (components.ComponentOf(link.intB) == component)
                continue;
            const size_t sb = static_cast<size_t>(link.intB);
            const std::int64_t bound =
                LatestEndOfA(link.enmKind, lengthA, latestEnd[sb], tasks[sb].intEnd - tasks[sb].intStart);
            if (bound < latestEnd[sv]) {
                latestEnd[sv] = bound;
                binding[sv] = *e;
            }
        }
    }

    m_arrSlack.resize(static_cast<size_t>(count));
    for (int v = 0; v < count; ++v) {
        const size_t sv = static_cast<size_t>(v);
        // With a project end of 20, a task ending on day 5 whose end-to-begin successor runs from
        // 10 to 20 may end on day 9: slack 4. Had it ended on day 12, its slack would be -3.
        m_arrSlack[sv] = latestEnd[sv] - tasks[sv].intEnd;
        if (m_arrSlack[sv] <= 0)
            m_arrCriticalTasks.push_back(tasks[sv].ptrTask);
    }
    // A critical link: both tasks critical, and the link is the tightest bound on A (ties all count).
    for (int v = 0; v < count; ++v) {
        const size_t sv = static_cast<size_t>(v);
        if (m_arrSlack[sv] > 0 || binding[sv] < 0)
            continue;
        const std::int64_t lengthA = tasks[sv].intEnd - tasks[sv].intStart;
        for (const int* e = graph.OutBegin(v); e != graph.OutEnd(v); ++e) {
            const OxScheduleGraph::Link& link = links[static_cast<size_t>(*e)];
            const size_t sb = static_cast<size_t>(link.intB);
            if (m_arrSlack[sb] > 0 || components.ComponentOf(link.intB) == components.ComponentOf(v))
                continue;
            // The bound is worked out again from the same final values as in the walk, so the
            // comparison is exact.
            if (LatestEndOfA(link.enmKind, lengthA, latestEnd[sb], tasks[sb].intEnd - tasks[sb].intStart) ==
                latestEnd[sv])
                m_arrCriticalLinks.push_back(link.ptrConstraint);
        }
    }
    // A copy is sorted by address for the binary search, while the list handed out keeps its task
    // order.
    m_arrSortedLinks = m_arrCriticalLinks;
    std::sort(m_arrSortedLinks.begin(), m_arrSortedLinks.end());
}

bool OxCriticalPath::IsCritical(const OxProjectConstraint* constraint) const {
    return std::binary_search(m_arrSortedLinks.begin(), m_arrSortedLinks.end(), constraint);
}

} // namespace OX::OxProject
