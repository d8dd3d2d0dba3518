#pragma once
// OxChartRows: the rows of a plan's chart, every task of the task tree in pre-order (all expanded), with
// each task's depth, whether it has subtasks, and the row of any task, for the exports. It reads the
// model's tree indexes and keeps a look-up from task to row; the model and its tasks are not owned and must
// not change while the rows are in use.

#include <utility>
#include <vector>

namespace OX::OxCore {
class OxTreeModelIndex;
}

namespace OX::OxProject {

class OxProjectModel;
class OxProjectTask;

class OxChartRows {
public:
    explicit OxChartRows(OxProjectModel& model);

    int Count() const { return m_intCount; }
    /// The task of row; null outside 0 .. Count() - 1 or for a row without a task.
    OxProjectTask* Task(int row) const;
    /// 0 for a top-level task, 1 for its subtasks, and so on; 0 outside the rows.
    int Level(int row) const;
    bool HasSubtasks(int row) const;
    /// The row of task; -1 when no row shows it.
    int RowOf(const OxProjectTask* task) const;

private:
    OX::OxCore::OxTreeModelIndex* Index(int row) const;

    OxProjectModel& m_objModel; ///< not owned
    int m_intCount = 0;
    /// (task, row) ordered by task.
    std::vector<std::pair<const OxProjectTask*, int>> m_arrRowOf;
};

} // namespace OX::OxProject
