#pragma once
// OxConstraintListModel: the list item model that shows the constraints of one task (in the task
// properties dialog): it is pointed at a task's constraint collection and mirrors it, on request
// (UpdateSyncModel), into one entry per constraint: text = the constraint's name, row = its position
// in the collection, data = the constraint. It owns its entries, never the collection or the
// constraints; whoever points it at a collection keeps that collection alive or detaches it first.

#include "OxListItemModel.h"
#include "OxVariant.h"
#include "StlVector.h"

namespace OX::OxProject {

class OxProjectConstraint;

class OxConstraintListModel : public OX::OxCore::OxListItemModel {
public:
    using ConstraintColl = YON::StlVector<OxProjectConstraint*, 21>;

    /// parent: the toolkit parent, not owned; may be null. No collection, no entries.
    explicit OxConstraintListModel(OX::OxCore::OxObject* parent = nullptr);
    OxConstraintListModel(const OxConstraintListModel&) = delete;
    OxConstraintListModel& operator=(const OxConstraintListModel&) = delete;
    /// Detaches and drops the entries.
    ~OxConstraintListModel() override;

    /// Shows collection (not owned) from now on and rebuilds the entries. Null is ignored: the model
    /// keeps its collection and its entries.
    void SetCollectionPtr(ConstraintColl* collection);
    /// Forgets the collection and rebuilds, which leaves no entries.
    void ClearCollectionPtr();
    ConstraintColl* Get_ptrCollection() const { return m_ptrCollection; }
    /// Removes every entry; the constraints are untouched.
    void ClearModel();

    /// 0 without a collection; otherwise the collection's slot count, null slots included (also when
    /// the entries have not been rebuilt since the collection changed).
    unsigned CountRows() override;
    /// Always an empty variant; the list shows each entry's text.
    OX::OxCore::OxVariant GetData(unsigned row) override;
    /// Rebuilds the entries from the collection; a null slot gets no entry, and later entries keep
    /// their collection positions as rows.
    void UpdateSyncModel() override;

private:
    ConstraintColl* m_ptrCollection = nullptr; ///< not owned
};

} // namespace OX::OxProject
