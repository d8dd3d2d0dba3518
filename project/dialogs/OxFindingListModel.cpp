/*
 * Holds the finding lines and mirrors them into the entry map inherited from the base model.
 * SetLines is where the lines change, and it rebuilds the map at once so that the two agree.
 */
#include "OxFindingListModel.h"

#include "OxListModelIndex.h"

#include <algorithm>

namespace OX::OxProject {

OxFindingListModel::OxFindingListModel(OX::OxCore::OxObject* parent) : OxListItemModel(parent) {}

OxFindingListModel::~OxFindingListModel() { GetEntryMap().Clear(); }

void OxFindingListModel::SetLines(std::vector<std::pair<std::string, OxProjectTask*>> lines) {
    if (lines.size() > c_intMaxLines) {
        // Counted before the resize, with one row set aside for the summary: 1001 lines keep 999
        // and add "… and 2 more", 1000 rows in all. Exactly 1000 lines stay untouched.
        const size_t more = lines.size() - (c_intMaxLines - 1);
        lines.resize(c_intMaxLines - 1);
        lines.emplace_back("… and " + std::to_string(more) + " more", nullptr);
    }
    m_arrLines = std::move(lines);
    UpdateSyncModel();
}

unsigned OxFindingListModel::CountRows() { return static_cast<unsigned>(m_arrLines.size()); }

void OxFindingListModel::UpdateSyncModel() {
    GetEntryMap().Clear();
    for (size_t row = 0; row < m_arrLines.size(); ++row) {
        const OX::OxCore::OxListModelIndex index(m_arrLines[row].first, static_cast<int>(row),
                                                 m_arrLines[row].second);
        // Null for the summary line, so whoever reads an entry's data must expect null.
        void* data = m_arrLines[row].second;
        GetEntryMap().insert(index, data);
    }
}

} // namespace OX::OxProject
