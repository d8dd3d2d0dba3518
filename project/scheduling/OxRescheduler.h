#pragma once
// OxRescheduler: moves tasks so that the plan's constraints hold. Every task without subtasks whose
// constraints are broken moves forward by the fewest days that satisfy all of them, keeping its length;
// tasks are taken in the order the constraints give (a predecessor before its successors). A constraint
// whose task B has subtasks binds every task below it. Then every task with subtasks takes the span of its
// subtasks, from the deepest level up (so a parent may move either way). Tasks on a cycle of constraints,
// and tasks linked to one of their own ancestors or subtasks (which no span can satisfy), are left as they
// are. Afterwards every other constraint holds, and planning again gives no move.
// The result is a list of moves with the dates before and after, so a caller can apply and undo them; the
// rescheduler keeps nothing of the model.

#include <vector>

namespace OX::OxProject {

class OxProjectTask;
class OxScheduleGraph;

class OxRescheduler {
public:
    /// A calendar day as a task's date fields hold it; a move changes no hour or minute.
    struct Day {
        int intYear, intMonth, intDay;
        bool operator==(const Day&) const = default;
    };
    struct Move {
        OxProjectTask* ptrTask; ///< not owned
        Day objOldStart, objOldEnd;
        Day objNewStart, objNewEnd;
    };

    /// Plans the moves for graph's plan in time linear in its tasks and links.
    explicit OxRescheduler(const OxScheduleGraph& graph);

    /// In tree order; empty when every constraint outside cycles already holds and parents span their
    /// subtasks.
    const std::vector<Move>& Moves() const { return m_arrMoves; }
    /// The tasks left as they are because of a cycle (tree order).
    const std::vector<OxProjectTask*>& Unscheduled() const { return m_arrUnscheduled; }

    /// Sets the new dates (forward) or the old ones (back) of every move.
    static void Apply(const std::vector<Move>& moves, bool forward);

private:
    std::vector<Move> m_arrMoves;
    std::vector<OxProjectTask*> m_arrUnscheduled;
};

} // namespace OX::OxProject
