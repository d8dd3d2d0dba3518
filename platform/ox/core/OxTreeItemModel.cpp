/*
 * Keeps a tree's indexes in creation order and finds them by the row number each one carries. Data
 * pointer and flag lookups go through GetIndex, so they share its notion of which rows exist. The
 * links between indexes live in the indexes themselves, below the root.
 */
#include "OxTreeItemModel.h"

#include "OxItemFlag.h"

namespace OX::OxCore {

OxTreeItemModel::OxTreeItemModel(OxObject* parent) : OxObject(parent) { Set_strType("OxTreeItemModel"); }

OxTreeItemModel::~OxTreeItemModel() = default;

unsigned OxTreeItemModel::Size() const { return static_cast<unsigned>(m_arrIndexes.Size()); }

unsigned OxTreeItemModel::CountRows() const { return Size(); }

OxTreeModelIndex* OxTreeItemModel::GetIndex(unsigned row) {
    if (row >= m_arrIndexes.Size())
        return nullptr;
    OxTreeModelIndex* index = m_arrIndexes.At(row);
    // Creation order usually matches row order. If rows 0, 2, 1 were created in that order,
    // GetIndex(1) meets row 2 at position 1 and the search below finds row 1 at position 2.
    if (index->Get_intRow() == static_cast<int>(row))
        return index;
    for (std::size_t position = 0; position < m_arrIndexes.Size(); ++position) {
        OxTreeModelIndex* candidate = m_arrIndexes.At(position);
        if (candidate->Get_intRow() == static_cast<int>(row))
            return candidate;
    }
    return nullptr;
}

void* OxTreeItemModel::GetDataPtr(unsigned row) {
    OxTreeModelIndex* index = GetIndex(row);
    return index ? index->Get_ptrData() : nullptr;
}

int OxTreeItemModel::Getflags(unsigned row, unsigned column) {
    // Compared as long long so that a negative column count allows no column instead of turning
    // into a large unsigned number.
    if (!GetIndex(row) || static_cast<long long>(column) >= CountColumns())
        return OxItemNoFlags;
    return OxItemSelectable | OxItemEnabled;
}

std::string OxTreeItemModel::GetColumnHeader(unsigned column) const {
    const auto found = m_arrColumnHeaders.find(column);
    return found != m_arrColumnHeaders.end() ? found->second : std::string();
}

void OxTreeItemModel::SetColumnHeader(unsigned column, const std::string& text) {
    m_arrColumnHeaders[column] = text;
}

std::string OxTreeItemModel::GetRowHeader(unsigned row) const {
    const auto found = m_arrRowHeaders.find(row);
    return found != m_arrRowHeaders.end() ? found->second : std::string();
}

void OxTreeItemModel::SetRowHeader(unsigned row, const std::string& text) { m_arrRowHeaders[row] = text; }

int OxTreeItemModel::SetItemDataPtr(unsigned row, void* data) {
    OxTreeModelIndex* index = GetIndex(row);
    if (!index)
        return 0;
    index->Set_ptrData(data);
    return 1;
}

OxTreeModelIndex* OxTreeItemModel::CreateIndex(unsigned row, unsigned column, void* data) {
    // The row given here is what GetIndex matches until the index is renumbered.
    return m_arrIndexes.Create(static_cast<int>(row), static_cast<int>(column), data);
}

void OxTreeItemModel::DeleteAllIndexes() {
    // Unlinks the root while its children still exist. After the next step, every index pointer
    // handed out earlier dangles, except the root's.
    m_objRoot.ClearChildren();
    m_arrIndexes.Clear();
}

} // namespace OX::OxCore
