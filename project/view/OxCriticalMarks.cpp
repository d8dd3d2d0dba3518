/*
 * Turns one critical-path calculation over the plan into three sorted arrays and answers questions
 * from them by binary search. Update refills the arrays only when the version differs or the marks
 * were dropped; the look-ups read whatever the last Update left, so Update has to run before them.
 */
#include "OxCriticalMarks.h"

#include "OxCriticalPath.h"
#include "OxScheduleGraph.h"

#include <algorithm>
#include <climits>

namespace OX::OxProject {

void OxCriticalMarks::Update(OxProjectModel& model, std::uint64_t version) {
    if (m_blnValid && version == m_intVersion)
        return;
    // Clearing first also drops the valid flag, so an exception during the calculation leaves the
    // marks to be computed again at the next call.
    Clear();
    const OxScheduleGraph graph(model);
    const OxCriticalPath path(graph);
    m_arrCriticalTasks.assign(path.CriticalTasks().begin(), path.CriticalTasks().end());
    std::sort(m_arrCriticalTasks.begin(), m_arrCriticalTasks.end());
    m_arrCriticalLinks.assign(path.CriticalConstraints().begin(), path.CriticalConstraints().end());
    std::sort(m_arrCriticalLinks.begin(), m_arrCriticalLinks.end());
    const std::size_t count = graph.Tasks().size();
    m_arrSlack.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_arrSlack.emplace_back(graph.Tasks()[i].ptrTask, path.SlackOf(static_cast<int>(i)));
    std::sort(m_arrSlack.begin(), m_arrSlack.end());
    m_blnValid = true;
    m_intVersion = version;
}

void OxCriticalMarks::Clear() {
    m_blnValid = false;
    m_arrCriticalTasks.clear();
    m_arrCriticalLinks.clear();
    m_arrSlack.clear();
}

bool OxCriticalMarks::IsCritical(const OxProjectTask* task) const {
    return std::binary_search(m_arrCriticalTasks.begin(), m_arrCriticalTasks.end(), task);
}

bool OxCriticalMarks::IsCritical(const OxProjectConstraint* constraint) const {
    return std::binary_search(m_arrCriticalLinks.begin(), m_arrCriticalLinks.end(), constraint);
}

bool OxCriticalMarks::SlackOf(const OxProjectTask* task, std::int64_t& slack) const {
    // The least possible slack makes the search stop at the task's own pair whatever its slack is:
    // (task, LLONG_MIN) sorts before (task, 3).
    const auto found =
        std::lower_bound(m_arrSlack.begin(), m_arrSlack.end(), std::make_pair(task, std::int64_t(LLONG_MIN)));
    if (found == m_arrSlack.end() || found->first != task)
        return false;
    slack = found->second;
    return true;
}

} // namespace OX::OxProject
