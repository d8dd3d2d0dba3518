/*
 * Mirrors a borrowed constraint collection into the entry map of the list model. Attaching and
 * detaching both end in UpdateSyncModel, which rebuilds the entries from nothing; later changes to
 * the collection show up only after another call.
 */
#include "OxConstraintListModel.h"

#include "OxListModelIndex.h"
#include "OxProjectConstraint.h"

namespace OX::OxProject {

OxConstraintListModel::OxConstraintListModel(OX::OxCore::OxObject* parent) : OxListItemModel(parent) {}

OxConstraintListModel::~OxConstraintListModel() {
    // Detaching comes first, so the rebuilds during destruction find no collection and only empty
    // the map.
    ClearCollectionPtr();
    UpdateSyncModel();
}

void OxConstraintListModel::SetCollectionPtr(ConstraintColl* collection) {
    if (!collection)
        return;
    m_ptrCollection = collection;
    UpdateSyncModel();
}

void OxConstraintListModel::ClearCollectionPtr() {
    m_ptrCollection = nullptr;
    UpdateSyncModel();
}

void OxConstraintListModel::ClearModel() { GetEntryMap().Clear(); }

unsigned OxConstraintListModel::CountRows() { return m_ptrCollection ? m_ptrCollection->Size() : 0; }

OX::OxCore::OxVariant OxConstraintListModel::GetData(unsigned) { return {}; }

void OxConstraintListModel::UpdateSyncModel() {
    ClearModel();
    if (!m_ptrCollection)
        return;
    const unsigned int count = m_ptrCollection->Size();
    for (unsigned int position = 0; position < count; ++position) {
        OxProjectConstraint* constraint = m_ptrCollection->At(position);
        if (!constraint)
            continue;
        // The slot position is used as the row, so the slots A, null, B give rows 0 and 2.
        const OX::OxCore::OxListModelIndex index(constraint->Get_strName(), static_cast<int>(position),
                                                 constraint);
        void* data = constraint;
        GetEntryMap().insert(index, data);
    }
}

} // namespace OX::OxProject
