/*
 * Flattens the task tree and its constraints into index-based arrays and answers what a constraint
 * demands of its second task. The constructor works in a fixed order: it numbers the tasks, groups
 * subtasks by parent, sorts the pointer index, and only then resolves constraints, since that
 * needs IndexOf. GroupBy builds the three adjacency tables, for subtasks, outgoing links and
 * incoming links. BoundsOnB holds the date rules, and both forms of Holds rest on it, so planning
 * and checking cannot disagree about a kind.
 */
#include "OxScheduleGraph.h"

#include "OxDayNumber.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"

#include <algorithm>
#include <utility>

namespace OX::OxProject {

namespace {

/// Fills start (size count + 1) and items with the values of pairs (key, value) grouped by key.
void GroupBy(int count, const std::vector<std::pair<int, int>>& pairs, std::vector<int>& start,
             std::vector<int>& items) {
    // Counts for key k go into slot k + 1, so the running sum turns slot k into the place where
    // its group begins. With count 3 and keys 0, 2, 2 the counts 0, 1, 0, 2 become 0, 1, 1, 3: key
    // 1 has the empty range from 1 to 1.
    start.assign(static_cast<size_t>(count) + 1, 0);
    for (const auto& pair : pairs)
        ++start[static_cast<size_t>(pair.first) + 1];
    for (int i = 0; i < count; ++i)
        start[static_cast<size_t>(i) + 1] += start[static_cast<size_t>(i)];
    items.resize(pairs.size());
    // A separate cursor per key leaves start intact. Pairs are placed in their given order, so
    // subtasks stay in tree order within their group.
    std::vector<int> next(start.begin(), start.end() - 1);
    for (const auto& pair : pairs)
        items[static_cast<size_t>(next[static_cast<size_t>(pair.first)]++)] = pair.second;
}

} // namespace

OxScheduleGraph::OxScheduleGraph(OxProjectModel& model) {
    // The tasks in pre-order, with an explicit stack of (task, parent index).
    std::vector<std::pair<OxProjectTask*, int>> stack;
    // Pushed last to first, so that the first task is popped first.
    for (int i = model.CountSubTasks() - 1; i >= 0; --i)
        if (OxProjectTask* task = model.GetSubTaskPtr(i))
            stack.emplace_back(task, -1);
    std::vector<std::pair<int, int>> children;
    while (!stack.empty()) {
        // Copied by value, since pop_back destroys the stack entry.
        const auto [task, parent] = stack.back();
        stack.pop_back();
        // The index is given when a task is popped, so a parent's index is always lower than those
        // of its subtasks.
        const int index = static_cast<int>(m_arrTasks.size());
        m_arrTasks.push_back({task, parent, OxDayNumber::FromDate(task->Get_objStart()),
                              OxDayNumber::FromDate(task->Get_objEnd())});
        if (parent >= 0)
            children.emplace_back(parent, index);
        // Subtasks land above the siblings still waiting, which completes the whole subtree before
        // the next sibling.
        for (int i = task->CountSubTasks() - 1; i >= 0; --i)
            if (OxProjectTask* sub = task->GetSubTaskPtr(i))
                stack.emplace_back(sub, index);
    }
    const int count = static_cast<int>(m_arrTasks.size());
    GroupBy(count, children, m_arrChildStart, m_arrChildren);

    m_arrIndex.reserve(m_arrTasks.size());
    for (int i = 0; i < count; ++i)
        m_arrIndex.emplace_back(m_arrTasks[static_cast<size_t>(i)].ptrTask, i);
    // IndexOf searches this by halves, so it must be sorted before addLink is first called.
    std::sort(m_arrIndex.begin(), m_arrIndex.end());

    // The links: the constraints each task holds, then the project's own.
    auto addLink = [this](OxProjectConstraint* constraint) {
        if (!constraint)
            return;
        // An end that is null or not a task of this snapshot gives -1, and the constraint is
        // dropped below. Every stored link therefore has two valid task indexes.
        const int a = IndexOf(dynamic_cast<OxProjectTask*>(constraint->GetTaskAPtr()));
        const int b = IndexOf(dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr()));
        const OxProjTaskConstType kind = constraint->Get_enmConstraintType();
        if (a < 0 || b < 0 || KindText(kind)[0] == '\0')
            return;
        m_arrLinks.push_back({constraint, a, b, kind});
    };
    for (const Task& task : m_arrTasks)
        for (int i = 0; i < task.ptrTask->CountConstraints(); ++i)
            addLink(task.ptrTask->GetConstPtr(i));
    for (int i = 0; i < model.CountConstraints(); ++i)
        addLink(model.GetConstraintPtr(i));

    // Each link is filed twice, under its task A and under its task B, so it can be walked from
    // either side.
    std::vector<std::pair<int, int>> out, in;
    out.reserve(m_arrLinks.size());
    in.reserve(m_arrLinks.size());
    for (int i = 0; i < static_cast<int>(m_arrLinks.size()); ++i) {
        out.emplace_back(m_arrLinks[static_cast<size_t>(i)].intA, i);
        in.emplace_back(m_arrLinks[static_cast<size_t>(i)].intB, i);
    }
    GroupBy(count, out, m_arrOutStart, m_arrOut);
    GroupBy(count, in, m_arrInStart, m_arrIn);
}

int OxScheduleGraph::IndexOf(const OxProjectTask* task) const {
    if (!task)
        return -1;
    // Real indexes start at 0, so the pair with -1 sorts just before the entry for this pointer,
    // and lower_bound lands on that entry if it exists.
    const auto found = std::lower_bound(m_arrIndex.begin(), m_arrIndex.end(), std::make_pair(task, -1));
    return found != m_arrIndex.end() && found->first == task ? found->second : -1;
}

bool OxScheduleGraph::Holds(OxProjTaskConstType kind, std::int64_t startA, std::int64_t endA,
                            std::int64_t startB, std::int64_t endB) {
    // Seeding with B's own dates makes a bound that the kind does not set pass by itself. For End
    // to Begin with A ending on day 14 and B starting on day 14, minStart rises to 15 and the test
    // fails.
    std::int64_t minStart = startB, minEnd = endB;
    BoundsOnB(kind, startA, endA, minStart, minEnd);
    return startB >= minStart && endB >= minEnd;
}

bool OxScheduleGraph::Holds(const Link& link) const {
    const Task& a = m_arrTasks[static_cast<size_t>(link.intA)];
    const Task& b = m_arrTasks[static_cast<size_t>(link.intB)];
    return Holds(link.enmKind, a.intStart, a.intEnd, b.intStart, b.intEnd);
}

void OxScheduleGraph::BoundsOnB(OxProjTaskConstType kind, std::int64_t startA, std::int64_t endA,
                                std::int64_t& minStartB, std::int64_t& minEndB) {
    // Bounds are only ever raised, so a caller can pass the same two variables for several links
    // and end with the strictest demand of all.
    switch (kind) {
    case OxEndToBegin:
        minStartB = std::max(minStartB, endA + 1);
        break;
    case OxBeginToBegin:
        minStartB = std::max(minStartB, startA);
        break;
    case OxEndToEnd:
        minEndB = std::max(minEndB, endA);
        break;
    case OxBeginToEnd:
        minEndB = std::max(minEndB, startA);
        break;
    }
}

const char* OxScheduleGraph::KindText(OxProjTaskConstType kind) {
    switch (kind) {
    case OxEndToBegin:
        return "End to Begin";
    case OxBeginToBegin:
        return "Begin to Begin";
    case OxEndToEnd:
        return "End to End";
    case OxBeginToEnd:
        return "Begin to End";
    }
    return "";
}

} // namespace OX::OxProject
