#pragma once
// OxTreeItemModel: the abstract tree item model a tree view shows. It owns every index it creates
// (CreateIndex) and a root index of its own; rows are the created indexes in pre-order. A derived
// model builds the tree (UpdateSyncModel): it creates indexes, links them below the root with
// AddChild and numbers them with the root's ReIndexNode. The data pointers are never owned.
// The model is passive: views read it and are told to reset by their owner. Not copyable.

#include "OxObject.h"
#include "OxTreeIndexStore.h"
#include "OxTreeModelIndex.h"
#include "OxVariant.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OX::OxCore {

class OxTreeItemModel : public OxObject {
public:
    /// parent: the logical parent, not owned; may be null. No indexes; the root has no children.
    explicit OxTreeItemModel(OxObject* parent = nullptr);
    OxTreeItemModel(const OxTreeItemModel&) = delete;
    OxTreeItemModel& operator=(const OxTreeItemModel&) = delete;
    ~OxTreeItemModel() override;

    /// Number of indexes created and not yet deleted (the root not counted).
    virtual unsigned Size() const;
    /// Number of rows a view shows: Size().
    virtual unsigned CountRows() const;
    virtual int CountColumns() const = 0;
    virtual OxVariant GetData(unsigned row, unsigned column) = 0;
    /// Rebuilds the indexes from the model's data.
    virtual void UpdateSyncModel() = 0;
    /// Brings one index in step with its data.
    virtual void UpdateSyncNode(OxTreeModelIndex* index) = 0;
    /// The index whose pre-order row is row; null when there is none. Constant time when the index
    /// created at position row carries that row (indexes created in pre-order, as a rebuild does);
    /// otherwise a search through all indexes.
    virtual OxTreeModelIndex* GetIndex(unsigned row);
    /// The data pointer of the index at row; null when there is none.
    virtual void* GetDataPtr(unsigned row);
    /// OxItemSelectable | OxItemEnabled for a row that exists; OxItemNoFlags otherwise.
    virtual int Getflags(unsigned row, unsigned column);
    /// The header text of column; "" when none was set.
    virtual std::string GetColumnHeader(unsigned column) const;
    virtual void SetColumnHeader(unsigned column, const std::string& text);
    /// The header text of row; "" when none was set.
    virtual std::string GetRowHeader(unsigned row) const;
    virtual void SetRowHeader(unsigned row, const std::string& text);
    /// Sets the data pointer (not owned) of the index at row. 1 done, 0 when there is no such row.
    virtual int SetItemDataPtr(unsigned row, void* data);

    /// Creates an index (data not owned) and keeps it; the model owns it until DeleteAllIndexes or
    /// destruction. Never null. Virtual, as the two below, so that a model which builds its tree lazily
    /// can build it before an index is added to it or the indexes are deleted.
    virtual OxTreeModelIndex* CreateIndex(unsigned row, unsigned column, void* data);
    /// Deletes every created index and clears the root's children (so the root never points at a
    /// deleted index). The root itself stays.
    virtual void DeleteAllIndexes();
    /// The root index (row -1): its children are the top-level rows. Owned by the model, never null.
    virtual OxTreeModelIndex* GetRootNodePtr() { return &m_objRoot; }

private:
    OxTreeModelIndex m_objRoot;
    OxTreeIndexStore m_arrIndexes;                      ///< owned, in creation order
    std::map<unsigned, std::string> m_arrColumnHeaders; ///< only the headers set
    std::map<unsigned, std::string> m_arrRowHeaders;    ///< only the headers set
};

} // namespace OX::OxCore
