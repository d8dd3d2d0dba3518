#pragma once
// OxCriticalMarks: the critical path as the chart and the tree show it: which tasks and constraints lie on
// it and every task's slack, computed from the whole plan (OxCriticalPath) once per change of the plan and
// kept for look-ups by pointer, so that painting never walks the plan. The tasks and constraints are not
// owned; they are only compared, never reached, so an entry left over from before a change does no harm.

#include <cstdint>
#include <utility>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectModel;
class OxProjectTask;

class OxCriticalMarks {
public:
    /// Computes the marks of model unless they were computed at the same version (any number that changes
    /// with every change of the plan) and not invalidated since.
    void Update(OxProjectModel& model, std::uint64_t version);
    /// The next Update computes anew.
    void Invalidate() { m_blnValid = false; }
    /// Forgets the marks (nothing is critical).
    void Clear();

    bool IsCritical(const OxProjectTask* task) const;
    bool IsCritical(const OxProjectConstraint* constraint) const;
    /// The task's slack in days into slack: true; false for a task the marks do not know.
    bool SlackOf(const OxProjectTask* task, std::int64_t& slack) const;

private:
    bool m_blnValid = false;
    std::uint64_t m_intVersion = 0;
    std::vector<const OxProjectTask*> m_arrCriticalTasks;                  ///< sorted
    std::vector<const OxProjectConstraint*> m_arrCriticalLinks;            ///< sorted
    std::vector<std::pair<const OxProjectTask*, std::int64_t>> m_arrSlack; ///< sorted by task
};

} // namespace OX::OxProject
