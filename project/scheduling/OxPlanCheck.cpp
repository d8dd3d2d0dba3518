/*
 * Checks the schedule graph and gathers findings in a fixed order: broken constraints by link,
 * then tasks that end before they start, then cycles of constraints. Each finding carries the
 * tasks it concerns and a finished sentence. The constructor does all the work; it also keeps the
 * broken constraints in a sorted list of their own, which answers later look-ups without going
 * through the findings.
 */
#include "OxPlanCheck.h"

#include "OxDayNumber.h"
#include "OxProjectTask.h"
#include "OxScheduleGraph.h"
#include "OxStrongComponents.h"

#include <algorithm>
#include <cstdio>

namespace OX::OxProject {

namespace {

std::string DateText(std::int64_t day) {
    OxDateTime date;
    // A day that has no date still leaves a readable sentence around it.
    if (!OxDayNumber::ToDate(day, date))
        return "?";
    // Three ints of at most 11 characters, two dashes and the closing null take 36 bytes, so
    // unusual values fit too.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Get_intYear(), date.Get_intMonth(),
                  date.Get_intDay());
    return text;
}

/// The task's name in double quotes.
std::string Quoted(const OxProjectTask* task) {
    std::string text(1, '"');
    text += task->Get_strName();
    text += '"';
    return text;
}

} // namespace

// Only the names come from the tasks; the days are the caller's, so the sentence tells the days
// that were compared. Each kind names just the two dates it ties together.
std::string OxPlanCheck::BrokenText(const OxProjectTask& a, const OxProjectTask& b, OxProjTaskConstType kind,
                                    std::int64_t startA, std::int64_t endA, std::int64_t startB,
                                    std::int64_t endB) {
    std::string text = "Broken constraint: " + Quoted(&a) + " → " + Quoted(&b) + " (" +
                       OxScheduleGraph::KindText(kind) + "): ";
    switch (kind) {
    case OxEndToBegin:
        // Worded "not after" because beginning on the very day A ends already breaks this kind;
        // the other kinds allow the same day and say "before".
        text += Quoted(&b) + " begins " + DateText(startB) + ", not after " + Quoted(&a) + " ends " +
                DateText(endA);
        break;
    case OxBeginToBegin:
        text += Quoted(&b) + " begins " + DateText(startB) + ", before " + Quoted(&a) + " begins " +
                DateText(startA);
        break;
    case OxEndToEnd:
        text += Quoted(&b) + " ends " + DateText(endB) + ", before " + Quoted(&a) + " ends " + DateText(endA);
        break;
    case OxBeginToEnd:
        text +=
            Quoted(&b) + " ends " + DateText(endB) + ", before " + Quoted(&a) + " begins " + DateText(startA);
        break;
    }
    return text;
}

OxPlanCheck::OxPlanCheck(const OxScheduleGraph& graph) {
    const auto& tasks = graph.Tasks();
    for (const OxScheduleGraph::Link& link : graph.Links()) {
        if (graph.Holds(link))
            continue;
        const OxScheduleGraph::Task& a = tasks[static_cast<size_t>(link.intA)];
        const OxScheduleGraph::Task& b = tasks[static_cast<size_t>(link.intB)];
        const std::string text =
            BrokenText(*a.ptrTask, *b.ptrTask, link.enmKind, a.intStart, a.intEnd, b.intStart, b.intEnd);
        m_arrFindings.push_back(
            {BrokenConstraint, a.ptrTask, link.ptrConstraint, {a.ptrTask, b.ptrTask}, text});
        m_arrBroken.push_back(link.ptrConstraint);
    }
    // Sorted by address for the binary search in IsBroken; the findings keep the order of the
    // links.
    std::sort(m_arrBroken.begin(), m_arrBroken.end());

    for (const OxScheduleGraph::Task& task : tasks)
        if (task.intEnd < task.intStart)
            m_arrFindings.push_back({EndsBeforeStart,
                                     task.ptrTask,
                                     nullptr,
                                     {task.ptrTask},
                                     "Ends before it starts: " + Quoted(task.ptrTask) + " from " +
                                         DateText(task.intStart) + " to " + DateText(task.intEnd)});

    // Cycles: the strongly connected components of the links that hold more than one task or a self-link.
    const int count = static_cast<int>(tasks.size());
    // The links as one flat list: the targets of task v lie from start[v] up to, but not
    // including, start[v + 1]. Links 0→1, 0→2 and 2→0 among three tasks give targets 1, 2, 0 and
    // start 0, 2, 2, 3.
    std::vector<int> start(static_cast<size_t>(count) + 1, 0), targets;
    targets.reserve(graph.Links().size());
    for (int v = 0; v < count; ++v) {
        for (const int* e = graph.OutBegin(v); e != graph.OutEnd(v); ++e)
            targets.push_back(graph.Links()[static_cast<size_t>(*e)].intB);
        start[static_cast<size_t>(v) + 1] = static_cast<int>(targets.size());
    }
    const OxStrongComponents components(count, start, targets);
    std::vector<std::vector<int>> cycles;
    for (int c = 0; c < components.Count(); ++c) {
        if (!components.IsCyclic(c))
            continue;
        // Order holds the tasks of a component next to each other, so a slice of it is the whole
        // cycle; sorting puts them back in task order.
        std::vector<int> members(components.Order().begin() + components.OrderStart(c),
                                 components.Order().begin() + components.OrderStart(c + 1));
        std::sort(members.begin(), members.end());
        cycles.push_back(std::move(members));
    }
    // No task is in two components, so the first members decide the order: {2, 9} comes before {5,
    // 7}.
    std::sort(cycles.begin(), cycles.end());
    for (const std::vector<int>& members : cycles) {
        // The member with the lowest index stands for the cycle; a component has at least one
        // member, so front() is valid.
        Finding finding{Cycle,
                        tasks[static_cast<size_t>(members.front())].ptrTask,
                        nullptr,
                        {},
                        "Cycle of constraints: "};
        for (size_t i = 0; i < members.size(); ++i) {
            OxProjectTask* task = tasks[static_cast<size_t>(members[i])].ptrTask;
            finding.arrTasks.push_back(task);
            finding.strText += (i ? ", " : "") + Quoted(task);
        }
        // A component of one task is cyclic only through a link to itself, and a bare name would
        // not tell that.
        if (members.size() == 1)
            finding.strText += " is linked to itself";
        m_arrFindings.push_back(std::move(finding));
    }
}

bool OxPlanCheck::IsBroken(const OxProjectConstraint* constraint) const {
    return std::binary_search(m_arrBroken.begin(), m_arrBroken.end(), constraint);
}

} // namespace OX::OxProject
