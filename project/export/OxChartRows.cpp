/*
 * Freezes the model's rows into a chart order: the constructor takes the row count and builds a
 * table of tasks sorted by pointer. Row queries go through Index, which checks the range and asks
 * the model afresh, while RowOf searches the table alone.
 */
#include "OxChartRows.h"

#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"

#include <algorithm>
#include <climits>

namespace OX::OxProject {

OxChartRows::OxChartRows(OxProjectModel& model) : m_objModel(model) {
    const unsigned rows = model.CountRows();
    m_intCount = rows > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(rows);
    m_arrRowOf.reserve(static_cast<std::size_t>(m_intCount));
    // Task refuses rows at or beyond m_intCount, so the count has to be set before this loop.
    for (int row = 0; row < m_intCount; ++row)
        if (const OxProjectTask* task = Task(row))
            m_arrRowOf.emplace_back(task, row);
    std::sort(m_arrRowOf.begin(), m_arrRowOf.end());
}

OX::OxCore::OxTreeModelIndex* OxChartRows::Index(int row) const {
    if (row < 0 || row >= m_intCount)
        return nullptr;
    return m_objModel.GetIndex(static_cast<unsigned>(row));
}

OxProjectTask* OxChartRows::Task(int row) const {
    OX::OxCore::OxTreeModelIndex* index = Index(row);
    return index ? static_cast<OxProjectTask*>(index->Get_ptrData()) : nullptr;
}

int OxChartRows::Level(int row) const {
    OX::OxCore::OxTreeModelIndex* index = Index(row);
    return index && index->Get_intLevel() > 0 ? index->Get_intLevel() : 0;
}

bool OxChartRows::HasSubtasks(int row) const {
    OX::OxCore::OxTreeModelIndex* index = Index(row);
    return index && index->HasChildren();
}

int OxChartRows::RowOf(const OxProjectTask* task) const {
    // INT_MIN sorts before every real row, so the search lands on the task's lowest row.
    const auto found = std::lower_bound(m_arrRowOf.begin(), m_arrRowOf.end(), std::make_pair(task, INT_MIN));
    return found != m_arrRowOf.end() && found->first == task ? found->second : -1;
}

} // namespace OX::OxProject
