#pragma once
// OxPlanOutline: a plan laid out for the exporters: every task in tree order (pre-order, as the task tree
// shows them) with its outline level, its outline number ("1", "1.2", "1.2.3") and its parent, and for each
// task the links that end at it (its predecessors). The tasks and constraints stay the model's; the outline
// holds plain pointers to them and is good for as long as the plan is not changed.
//
// A link is a constraint owned by a task of the plan whose task B is a task of the same plan and whose kind
// is one of the four; others are counted, not listed. Built without recursion, in time and memory linear in
// the plan and the length of its outline numbers, which is bounded: a plan nested so deep that its outline
// numbers would take more than a budget (kNumberBudget unless told otherwise) is refused.

#include "OxProjTaskConstType.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace OX::OxProject {

class OxProjectModel;
class OxProjectTask;

class OxPlanOutline {
public:
    struct Row {
        OxProjectTask* task; ///< not owned
        int parent;          ///< row of the parent task; -1 for a top-level task
        int level;           ///< 1 for a top-level task
        std::size_t numberAt;
        std::size_t numberSize;
        bool hasSubtasks;
    };
    struct Link {
        int predecessor; ///< row of task A
        OxProjTaskConstType kind;
    };

    /// Bytes all outline numbers together may take (256 MiB).
    static constexpr std::size_t kNumberBudget = std::size_t{256} << 20;

    /// Lays model out. false, with error set to the reason, when the outline numbers would take more than
    /// budget bytes or memory runs out; the outline is then empty.
    bool Build(OxProjectModel& model, std::string& error, std::size_t budget = kNumberBudget);

    const std::vector<Row>& Rows() const { return m_arrRows; }
    std::string_view Number(int row) const;
    /// The links that end at the task of row, in the order of the rows of their task A and, for one task A,
    /// in the order of its constraints.
    std::vector<Link> LinksInto(int row) const;
    /// Number of links.
    std::size_t CountLinks() const { return m_arrLinks.size(); }
    /// Constraints left out: task B unset or outside the plan, or a kind other than the four.
    int CountLinksLeftOut() const { return m_intLeftOut; }

private:
    void Clear();
    /// Appends the row of task below the row parent (-1: top level) as its number-th task. false when the
    /// outline numbers would exceed the budget.
    bool Place(OxProjectTask* task, int parent, int number, std::size_t budget);
    /// Every task in tree order; false when the budget is exceeded.
    bool LayOut(OxProjectModel& model, std::size_t budget);
    void GroupLinks();

    std::vector<Row> m_arrRows;
    std::string m_strNumbers; ///< every outline number, one after the other
    // The links grouped by the row they end at: those of row r are m_arrLinks[m_arrLinkStart[r] ..
    // m_arrLinkStart[r + 1]).
    std::vector<std::size_t> m_arrLinkStart;
    std::vector<Link> m_arrLinks;
    int m_intLeftOut = 0;
};

} // namespace OX::OxProject
