/*
 * Turns a schedule graph into a list of date changes and can write that list to the tasks or take
 * it back. The constructor encodes tree and links as one ordering graph, lets OxStrongComponents
 * find its order and its cycles, and then walks it once: bounds flow down from parents to
 * subtasks, final dates flow back up and along links to successors. The new dates live in local
 * arrays of day numbers, so planning changes no task. Only Apply writes to the model, through the
 * task pointers in the moves, so those tasks must still exist when it runs.
 */
#include "OxRescheduler.h"

#include "OxDateTime.h"
#include "OxDayNumber.h"
#include "OxProjectTask.h"
#include "OxScheduleGraph.h"
#include "OxStrongComponents.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace OX::OxProject {

namespace {

// As the least value it is neutral under std::max, so bounds can be merged without a test. It must
// be checked before any subtraction, because subtracting a positive day from it would overflow.
constexpr std::int64_t c_intNoBound = std::numeric_limits<std::int64_t>::min();

} // namespace

OxRescheduler::OxRescheduler(const OxScheduleGraph& graph) {
    const auto& tasks = graph.Tasks();
    const int count = static_cast<int>(tasks.size());
    // Two nodes per task: "in" (2i) is when its bounds are known and a task without subtasks is placed,
    // "out" (2i + 1) is when its dates are final. A parent's "in" comes before its subtasks' and its "out"
    // after theirs; a constraint leads from A's "out" to B's "in".
    std::vector<int> start(static_cast<size_t>(2 * count) + 1, 0), targets;
    targets.reserve(static_cast<size_t>(2 * count) + graph.Links().size());
    for (int i = 0; i < count; ++i) {
        // in(i)
        if (graph.HasChildren(i)) {
            // A parent gets no direct edge from "in" to "out"; the path runs through its subtasks,
            // so its span is taken after they are placed.
            for (const int* c = graph.ChildrenBegin(i); c != graph.ChildrenEnd(i); ++c)
                targets.push_back(2 * *c);
        } else {
            // Without this edge a successor could read the task's dates before the task has been
            // shifted.
            targets.push_back(2 * i + 1);
        }
        start[static_cast<size_t>(2 * i) + 1] = static_cast<int>(targets.size());
        // out(i)
        for (const int* e = graph.OutBegin(i); e != graph.OutEnd(i); ++e)
            targets.push_back(2 * graph.Links()[static_cast<size_t>(*e)].intB);
        // Lets the parent's span wait for this subtask's final dates.
        if (tasks[static_cast<size_t>(i)].intParent >= 0)
            targets.push_back(2 * tasks[static_cast<size_t>(i)].intParent + 1);
        start[static_cast<size_t>(2 * i) + 2] = static_cast<int>(targets.size());
    }
    // A link between a task and its own ancestor closes a loop here too. For a link from parent P
    // to subtask C the loop is out(P), in(C), out(C), out(P).
    const OxStrongComponents components(2 * count, start, targets);

    std::vector<char> stuck(static_cast<size_t>(count), 0);
    // Both nodes are tested because a loop may hold just one of them: in the case of P linked to
    // its subtask C, in(P) lies outside the loop and out(P) on it.
    for (int i = 0; i < count; ++i)
        stuck[static_cast<size_t>(i)] = components.IsCyclic(components.ComponentOf(2 * i)) ||
                                        components.IsCyclic(components.ComponentOf(2 * i + 1));

    std::vector<std::int64_t> newStart(static_cast<size_t>(count)), newEnd(static_cast<size_t>(count));
    std::vector<std::int64_t> minStart(static_cast<size_t>(count), c_intNoBound);
    std::vector<std::int64_t> minEnd(static_cast<size_t>(count), c_intNoBound);
    // Starting from the present dates means that a stuck task, which the walk skips, still gives
    // its successors and its parent real dates to work with.
    for (int i = 0; i < count; ++i) {
        newStart[static_cast<size_t>(i)] = tasks[static_cast<size_t>(i)].intStart;
        newEnd[static_cast<size_t>(i)] = tasks[static_cast<size_t>(i)].intEnd;
    }

    // Components complete sinks first: walking them backwards is a topological order.
    for (int c = components.Count() - 1; c >= 0; --c) {
        if (components.IsCyclic(c))
            continue;
        // A component that is not cyclic has exactly one node, so the first entry is the whole
        // component.
        const int node = components.Order()[static_cast<size_t>(components.OrderStart(c))];
        const int i = node / 2;
        const size_t si = static_cast<size_t>(i);
        if (stuck[si])
            continue;
        if (node % 2 == 0) {
            std::int64_t lowStart = c_intNoBound, lowEnd = c_intNoBound;
            // Each predecessor's "out" node came earlier in the walk, so its new dates are final
            // here, or its old ones if it is stuck.
            for (const int* e = graph.InBegin(i); e != graph.InEnd(i); ++e) {
                const OxScheduleGraph::Link& link = graph.Links()[static_cast<size_t>(*e)];
                const size_t a = static_cast<size_t>(link.intA);
                OxScheduleGraph::BoundsOnB(link.enmKind, newStart[a], newEnd[a], lowStart, lowEnd);
            }
            const int parent = tasks[si].intParent;
            // The parent's bounds already include those it took from its own parent, so looking
            // one level up covers all levels above.
            if (parent >= 0) {
                lowStart = std::max(lowStart, minStart[static_cast<size_t>(parent)]);
                lowEnd = std::max(lowEnd, minEnd[static_cast<size_t>(parent)]);
            }
            minStart[si] = lowStart;
            minEnd[si] = lowEnd;
            if (!graph.HasChildren(i)) {
                // Starting at 0 means a task never moves back, and one shift for both dates keeps
                // its length. For a task on days 10 to 12 with lowStart 15 and lowEnd 16, the
                // shifts asked are 5 and 4; 5 wins and the task lands on 15 to 17.
                std::int64_t shift = 0;
                if (lowStart != c_intNoBound)
                    shift = std::max(shift, lowStart - newStart[si]);
                if (lowEnd != c_intNoBound)
                    shift = std::max(shift, lowEnd - newEnd[si]);
                newStart[si] += shift;
                newEnd[si] += shift;
            }
        } else if (graph.HasChildren(i)) {
            // HasChildren ensures at least one pass of the loop, so neither starting extreme
            // survives as a date.
            std::int64_t first = std::numeric_limits<std::int64_t>::max();
            std::int64_t last = std::numeric_limits<std::int64_t>::min();
            for (const int* ch = graph.ChildrenBegin(i); ch != graph.ChildrenEnd(i); ++ch) {
                first = std::min(first, newStart[static_cast<size_t>(*ch)]);
                last = std::max(last, newEnd[static_cast<size_t>(*ch)]);
            }
            newStart[si] = first;
            newEnd[si] = last;
        }
    }

    // Going by index keeps both result lists in the graph's pre-order.
    for (int i = 0; i < count; ++i) {
        const size_t si = static_cast<size_t>(i);
        const OxScheduleGraph::Task& task = tasks[si];
        if (stuck[si]) {
            m_arrUnscheduled.push_back(task.ptrTask);
            continue;
        }
        if (newStart[si] == task.intStart && newEnd[si] == task.intEnd)
            continue;
        const OxDateTime& oldStart = task.ptrTask->StartRef();
        const OxDateTime& oldEnd = task.ptrTask->EndRef();
        const Day start{oldStart.Get_intYear(), oldStart.Get_intMonth(), oldStart.Get_intDay()};
        const Day end{oldEnd.Get_intYear(), oldEnd.Get_intMonth(), oldEnd.Get_intDay()};
        // The new days start as copies of the old ones, and only a date whose day number changed
        // is converted below; the other keeps its fields untouched.
        Move move{task.ptrTask, start, end, start, end};
        // A date outside the int range of years cannot be stored: the task stays.
        if ((newStart[si] != task.intStart &&
             !OxDayNumber::ToCivil(newStart[si], move.objNewStart.intYear, move.objNewStart.intMonth,
                                   move.objNewStart.intDay)) ||
            (newEnd[si] != task.intEnd &&
             !OxDayNumber::ToCivil(newEnd[si], move.objNewEnd.intYear, move.objNewEnd.intMonth,
                                   move.objNewEnd.intDay)))
            continue;
        m_arrMoves.push_back(std::move(move));
    }
}

namespace {

/// date with the year, month and day of day.
OxDateTime WithDay(OxDateTime date, const OxRescheduler::Day& day) {
    date.Set_intYear(day.intYear);
    date.Set_intMonth(day.intMonth);
    date.Set_intDay(day.intDay);
    return date;
}

} // namespace

// The time of day comes from the task's current date, and only year, month and day come from the
// move. The days are absolute, not offsets, so applying the same direction twice writes the same
// days again.
void OxRescheduler::Apply(const std::vector<Move>& moves, bool forward) {
    for (const Move& move : moves) {
        move.ptrTask->Set_objStart(
            WithDay(move.ptrTask->Get_objStart(), forward ? move.objNewStart : move.objOldStart));
        move.ptrTask->Set_objEnd(
            WithDay(move.ptrTask->Get_objEnd(), forward ? move.objNewEnd : move.objOldEnd));
    }
}

} // namespace OX::OxProject
