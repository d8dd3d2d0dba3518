#pragma once
// OxScheduleGraph: a snapshot of a plan for scheduling: every task in tree pre-order with its parent, its
// subtasks and its start and end as day numbers, and every constraint whose two tasks are live tasks of the
// plan, as a link from task A to task B. Built in one pass over the plan, without recursion; it points at
// the model's tasks and constraints but owns none of them, and is stale once the plan changes.
//
// What the four kinds mean, in calendar days, an end date being the task's last day:
//   End to Begin    B begins after A ends:        B.start >= A.end + 1
//   Begin to Begin  B begins no earlier than A:   B.start >= A.start
//   End to End      B ends no earlier than A:     B.end   >= A.end
//   Begin to End    B ends no earlier than A begins: B.end >= A.start

#include "OxProjTaskConstType.h"

#include <cstdint>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectModel;
class OxProjectTask;

class OxScheduleGraph {
public:
    struct Task {
        OxProjectTask* ptrTask; ///< not owned
        int intParent;          ///< index of the parent task, -1 for a top-level task
        std::int64_t intStart;  ///< first day
        std::int64_t intEnd;    ///< last day
    };
    struct Link {
        OxProjectConstraint* ptrConstraint; ///< not owned
        int intA;
        int intB;
        OxProjTaskConstType enmKind;
    };

    explicit OxScheduleGraph(OxProjectModel& model);

    const std::vector<Task>& Tasks() const { return m_arrTasks; }
    const std::vector<Link>& Links() const { return m_arrLinks; }
    /// The subtasks of task (indexes, in order).
    const int* ChildrenBegin(int task) const { return m_arrChildren.data() + m_arrChildStart[task]; }
    const int* ChildrenEnd(int task) const { return m_arrChildren.data() + m_arrChildStart[task + 1]; }
    bool HasChildren(int task) const { return m_arrChildStart[task] != m_arrChildStart[task + 1]; }
    /// The links leaving task (indexes into Links()).
    const int* OutBegin(int task) const { return m_arrOut.data() + m_arrOutStart[task]; }
    const int* OutEnd(int task) const { return m_arrOut.data() + m_arrOutStart[task + 1]; }
    /// The links reaching task.
    const int* InBegin(int task) const { return m_arrIn.data() + m_arrInStart[task]; }
    const int* InEnd(int task) const { return m_arrIn.data() + m_arrInStart[task + 1]; }
    /// The index of task, -1 when it is not in the snapshot.
    int IndexOf(const OxProjectTask* task) const;

    /// Whether link holds for the given dates of its two tasks.
    static bool Holds(OxProjTaskConstType kind, std::int64_t startA, std::int64_t endA, std::int64_t startB,
                      std::int64_t endB);
    bool Holds(const Link& link) const;
    /// The least start and least end that link asks of task B, given task A's dates; a bound the kind does
    /// not set is left as it was.
    static void BoundsOnB(OxProjTaskConstType kind, std::int64_t startA, std::int64_t endA,
                          std::int64_t& minStartB, std::int64_t& minEndB);
    /// "End to Begin", "Begin to Begin", "End to End", "Begin to End" (empty for an unknown kind).
    static const char* KindText(OxProjTaskConstType kind);

private:
    std::vector<Task> m_arrTasks;
    std::vector<Link> m_arrLinks;
    std::vector<int> m_arrChildStart, m_arrChildren;
    std::vector<int> m_arrOutStart, m_arrOut;
    std::vector<int> m_arrInStart, m_arrIn;
    std::vector<std::pair<const OxProjectTask*, int>> m_arrIndex; ///< sorted by task pointer
};

} // namespace OX::OxProject
