#pragma once
// OxPlanCheck: what is wrong with a plan's dates: every constraint that its tasks' dates break, every task
// that ends before it starts, and every cycle of constraints (a set of tasks that reach each other through
// links, or a task linked to itself). Computed once from a schedule graph in time linear in the plan; the
// findings point at the graph's tasks and constraints, owned by the model.

#include "OxProjTaskConstType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectTask;
class OxScheduleGraph;

class OxPlanCheck {
public:
    enum Kind { BrokenConstraint, EndsBeforeStart, Cycle };
    struct Finding {
        Kind enmKind;
        /// The task to select for this finding: task A of a broken constraint, the task itself, or the
        /// first task of a cycle in tree order.
        OxProjectTask* ptrTask;
        OxProjectConstraint* ptrConstraint; ///< the broken constraint; null otherwise
        std::vector<OxProjectTask*>
            arrTasks;        ///< a broken constraint's A and B; a cycle's tasks in tree order
        std::string strText; ///< one line, naming the tasks
    };

    explicit OxPlanCheck(const OxScheduleGraph& graph);

    /// Broken constraints in link order, then tasks ending before they start in tree order, then cycles.
    const std::vector<Finding>& Findings() const { return m_arrFindings; }
    bool IsClean() const { return m_arrFindings.empty(); }
    /// The line that names a broken constraint of kind from a to b, whose tasks have the given first and
    /// last days (day numbers): "Broken constraint: "A" → "B" (End to Begin): "B" begins ..., not after "A"
    /// ends ...".
    static std::string BrokenText(const OxProjectTask& a, const OxProjectTask& b, OxProjTaskConstType kind,
                                  std::int64_t startA, std::int64_t endA, std::int64_t startB,
                                  std::int64_t endB);
    /// Whether the constraint is broken (so that the chart can draw it so).
    bool IsBroken(const OxProjectConstraint* constraint) const;

private:
    std::vector<Finding> m_arrFindings;
    std::vector<const OxProjectConstraint*> m_arrBroken; ///< sorted
};

} // namespace OX::OxProject
