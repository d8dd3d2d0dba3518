#pragma once
// OxCriticalPath: the tasks and constraints that decide the plan's latest end date. For every task the
// latest end it could have without moving that date, given the constraints to its successors (walked
// backwards from the latest end of all tasks), and its slack: that latest end minus its end, in days. Tasks
// with no slack (or less: behind a broken constraint) are critical, and so is each constraint between
// critical tasks that is the one holding its task A back. Links inside a cycle of constraints are left out.
// Computed in time linear in the plan; points into the schedule graph's tasks and constraints.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectTask;
class OxScheduleGraph;

class OxCriticalPath {
public:
    explicit OxCriticalPath(const OxScheduleGraph& graph);

    /// Slack of graph task index (days).
    std::int64_t SlackOf(int task) const { return m_arrSlack[static_cast<std::size_t>(task)]; }
    bool IsCritical(int task) const { return m_arrSlack[static_cast<std::size_t>(task)] <= 0; }
    bool IsCritical(const OxProjectConstraint* constraint) const;
    /// The critical tasks in tree order, and the critical constraints by their task A in tree order.
    const std::vector<OxProjectTask*>& CriticalTasks() const { return m_arrCriticalTasks; }
    const std::vector<const OxProjectConstraint*>& CriticalConstraints() const { return m_arrCriticalLinks; }

private:
    std::vector<std::int64_t> m_arrSlack;
    std::vector<OxProjectTask*> m_arrCriticalTasks;
    std::vector<const OxProjectConstraint*> m_arrCriticalLinks;
    std::vector<const OxProjectConstraint*> m_arrSortedLinks; ///< the critical ones, sorted for look-up
};

} // namespace OX::OxProject
