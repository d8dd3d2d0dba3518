/*
 * Answers a view's questions about rows from the entry map, where position is the row, and keeps
 * header texts in two separate maps. Positions are checked against the map's size before it is
 * touched, so a stale row yields null, an empty text or no flags.
 */
#include "OxListItemModel.h"

#include "OxItemFlag.h"

namespace OX::OxCore {

OxListItemModel::OxListItemModel(OxObject* parent) : OxObject(parent) { Set_strType("OxListItemModel"); }

OxListItemModel::~OxListItemModel() = default;

unsigned OxListItemModel::CountRows() { return m_arrEntries.Size(); }

OxVariant OxListItemModel::GetData(unsigned) { return OxVariant(); }

OxListModelIndex* OxListItemModel::GetIndex(unsigned position) {
    if (position >= m_arrEntries.Size())
        return nullptr;
    return &m_arrEntries.KeyAt(position);
}

std::string OxListItemModel::GetText(unsigned position) {
    // Goes through the virtual GetIndex, so a model that overrides it changes the text too;
    // GetDataPtr reads the map directly.
    const OxListModelIndex* index = GetIndex(position);
    return index ? index->Get_strText() : std::string();
}

void* OxListItemModel::GetDataPtr(unsigned position) {
    if (position >= m_arrEntries.Size())
        return nullptr;
    return m_arrEntries.ItemAt(position);
}

int OxListItemModel::Getflags(unsigned position) {
    return position < m_arrEntries.Size() ? OxItemSelectable | OxItemEnabled : OxItemNoFlags;
}

std::string OxListItemModel::GetColumnHeader(unsigned column) const {
    // Uses find because operator[] would add an empty header for each column asked about.
    const auto found = m_arrColumnHeaders.find(column);
    return found != m_arrColumnHeaders.end() ? found->second : std::string();
}

void OxListItemModel::SetColumnHeader(unsigned column, const std::string& text) {
    m_arrColumnHeaders[column] = text;
}

std::string OxListItemModel::GetRowHeader(unsigned row) const {
    const auto found = m_arrRowHeaders.find(row);
    return found != m_arrRowHeaders.end() ? found->second : std::string();
}

void OxListItemModel::SetRowHeader(unsigned row, const std::string& text) { m_arrRowHeaders[row] = text; }

int OxListItemModel::SetItemDataPtr(unsigned position, void* data) {
    if (position >= m_arrEntries.Size())
        return 0;
    // Replaces only the map's value. The data pointer inside the key stays, so the two can differ
    // afterwards.
    m_arrEntries.ItemAt(position) = data;
    return 1;
}

} // namespace OX::OxCore
