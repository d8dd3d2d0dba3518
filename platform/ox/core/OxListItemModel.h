#pragma once
// OxListItemModel: the list item model a list view shows. Its entries live in a keyed list map whose
// keys are list indexes (display text, row, data pointer) and whose values are untyped data pointers;
// the rows a view shows are the entries in map order. A derived model fills the map (UpdateSyncModel).
// The model owns its entries; the data pointers are never owned. Not copyable.

#include "OxListModelIndex.h"
#include "OxObject.h"
#include "OxVariant.h"
#include "YonListMap.h"

#include <map>
#include <string>

namespace OX::OxCore {

class OxListItemModel : public OxObject {
public:
    using EntryMap = YON::YonListMap<OxListModelIndex, -1, void*, -1>;

    /// parent: the logical parent, not owned; may be null. No entries.
    explicit OxListItemModel(OxObject* parent = nullptr);
    OxListItemModel(const OxListItemModel&) = delete;
    OxListItemModel& operator=(const OxListItemModel&) = delete;
    ~OxListItemModel() override;

    /// Number of rows: the number of entries.
    virtual unsigned CountRows();
    /// The value of a cell: an empty variant here (views show the entries' texts).
    virtual OxVariant GetData(unsigned row);
    /// Rebuilds the entries from the model's data.
    virtual void UpdateSyncModel() = 0;
    /// The key of the entry at position; null at or beyond the number of entries.
    virtual OxListModelIndex* GetIndex(unsigned position);
    /// The display text of the entry at position; "" at or beyond the number of entries.
    virtual std::string GetText(unsigned position);
    /// The value (data pointer) of the entry at position; null at or beyond the number of entries.
    virtual void* GetDataPtr(unsigned position);
    /// OxItemSelectable | OxItemEnabled for an entry that exists; OxItemNoFlags otherwise.
    virtual int Getflags(unsigned position);
    /// The header text of column; "" when none was set.
    virtual std::string GetColumnHeader(unsigned column) const;
    virtual void SetColumnHeader(unsigned column, const std::string& text);
    /// The header text of row; "" when none was set.
    virtual std::string GetRowHeader(unsigned row) const;
    virtual void SetRowHeader(unsigned row, const std::string& text);
    /// Sets the value (data pointer, not owned) of the entry at position; the key is not changed.
    /// 1 done, 0 at or beyond the number of entries.
    virtual int SetItemDataPtr(unsigned position, void* data);

    EntryMap& GetEntryMap() { return m_arrEntries; }
    const EntryMap& GetEntryMap() const { return m_arrEntries; }

private:
    EntryMap m_arrEntries;
    std::map<unsigned, std::string> m_arrColumnHeaders; ///< only the headers set
    std::map<unsigned, std::string> m_arrRowHeaders;    ///< only the headers set
};

} // namespace OX::OxCore
