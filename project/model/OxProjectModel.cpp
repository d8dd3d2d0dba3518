#include "OxProjectModel.h"

#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"

namespace OX::OxProject {

OxProjectModel::OxProjectModel(OX::OxCore::OxObject*) : OxTreeItemModel(nullptr) {}

OxProjectModel::~OxProjectModel() {
    m_blnTreeOwed = false;
    DeleteAllConstraints();
    DeleteAllSubTasks();
}

void OxProjectModel::Set_objStart(const OxDateTime& start) {
    m_objStart = start;
    SetModified(true);
}

void OxProjectModel::Set_objEnd(const OxDateTime& end) {
    m_objEnd = end;
    SetModified(true);
}

OxProjectTask* OxProjectModel::CreateSubTask(const std::string& name) {
    if (name.empty())
        return nullptr;
    auto* task = new OxProjectTask(this);
    task->Set_strName(name);
    m_arrTaskColl.Append(task);
    RebuildOrOwe();
    return task;
}

OxProjectTask* OxProjectModel::CreateSubTaskToBeRead(const std::string& name) {
    auto* task = new OxProjectTask(this, OxProjectTask::ToBeRead{});
    task->Set_strName(name);
    m_arrTaskColl.Append(task);
    RebuildOrOwe();
    return task;
}

OxProjectTask* OxProjectModel::GetSubTaskPtr(int index) {
    if (index < 0 || index >= CountSubTasks())
        return nullptr;
    return m_arrTaskColl.At(static_cast<unsigned int>(index));
}

int OxProjectModel::DeleteSubTask(int index) {
    if (index < 0 || index >= CountSubTasks())
        return 0;
    SettleTree();
    OxProjectTask* task = m_arrTaskColl.At(static_cast<unsigned int>(index));
    m_arrTaskColl.RemoveAt(static_cast<unsigned int>(index));
    delete task;
    return 1;
}

int OxProjectModel::DeleteSubTask(OxProjectTask* task) {
    SettleTree();
    int position = 0;
    m_arrTaskColl.MoveFirst();
    for (TaskColl::Node* node = m_arrTaskColl.MoveNext(); node && node != m_arrTaskColl.End();
         node = m_arrTaskColl.MoveNext(), ++position)
        if (node->Get_objData() == task)
            return DeleteSubTask(position);
    return 0;
}

void OxProjectModel::DeleteAllSubTasks() {
    SettleTree();
    m_arrTaskColl.MoveFirst();
    for (TaskColl::Node* node = m_arrTaskColl.MoveNext(); node && node != m_arrTaskColl.End();
         node = m_arrTaskColl.MoveNext())
        delete node->Get_objData();
    m_arrTaskColl.Clear();
}

OxProjectTask* OxProjectModel::TakeSubTask(int index) {
    if (index < 0 || index >= CountSubTasks())
        return nullptr;
    SettleTree();
    OxProjectTask* task = m_arrTaskColl.At(static_cast<unsigned int>(index));
    m_arrTaskColl.RemoveAt(static_cast<unsigned int>(index));
    return task;
}

int OxProjectModel::InsertSubTask(int index, OxProjectTask* task) {
    if (!task || index < 0 || index > CountSubTasks())
        return 0;
    if (task->Get_ptrParent() != this)
        task->Set_ptrParent(this);
    m_arrTaskColl.InsertAt(static_cast<unsigned int>(index), task);
    RebuildOrOwe();
    return 1;
}

int OxProjectModel::FindSubTask(const OxProjectTask* task) {
    int position = 0;
    m_arrTaskColl.MoveFirst();
    for (TaskColl::Node* node = m_arrTaskColl.MoveNext(); node && node != m_arrTaskColl.End();
         node = m_arrTaskColl.MoveNext(), ++position)
        if (node->Get_objData() == task)
            return position;
    return -1;
}

OxProjectConstraint* OxProjectModel::TakeConstraint(int index) {
    if (index < 0 || index >= CountConstraints())
        return nullptr;
    OxProjectConstraint* constraint = m_arrConstraintColl.At(static_cast<unsigned int>(index));
    m_arrConstraintColl.RemoveAt(static_cast<unsigned int>(index));
    if (constraint && constraint->m_ptrOwnerModel == this)
        constraint->m_ptrOwnerModel = nullptr;
    return constraint;
}

int OxProjectModel::InsertConstraint(int index, OxProjectConstraint* constraint) {
    if (!constraint || index < 0 || index > CountConstraints())
        return 0;
    constraint->m_ptrOwnerModel = this;
    m_arrConstraintColl.InsertAt(static_cast<unsigned int>(index), constraint);
    RebuildOrOwe();
    return 1;
}

int OxProjectModel::FindConstraint(const OxProjectConstraint* constraint) {
    int position = 0;
    m_arrConstraintColl.MoveFirst();
    for (ConstraintColl::Node* node = m_arrConstraintColl.MoveNext();
         node && node != m_arrConstraintColl.End(); node = m_arrConstraintColl.MoveNext(), ++position)
        if (node->Get_objData() == constraint)
            return position;
    return -1;
}

OxProjectConstraint* OxProjectModel::CreateConstraint() {
    auto* constraint = new OxProjectConstraint();
    constraint->m_ptrOwnerModel = this;
    m_arrConstraintColl.Append(constraint);
    RebuildOrOwe();
    return constraint;
}

OxProjectConstraint* OxProjectModel::GetConstraintPtr(int index) {
    if (index < 0 || index >= CountConstraints())
        return nullptr;
    return m_arrConstraintColl.At(static_cast<unsigned int>(index));
}

int OxProjectModel::DeleteConstraint(int index) {
    if (index < 0 || index >= CountConstraints())
        return 0;
    OxProjectConstraint* constraint = m_arrConstraintColl.At(static_cast<unsigned int>(index));
    m_arrConstraintColl.RemoveAt(static_cast<unsigned int>(index));
    delete constraint;
    return 1;
}

int OxProjectModel::DeleteConstraint(OxProjectConstraint* constraint) {
    int position = 0;
    m_arrConstraintColl.MoveFirst();
    for (ConstraintColl::Node* node = m_arrConstraintColl.MoveNext();
         node && node != m_arrConstraintColl.End(); node = m_arrConstraintColl.MoveNext(), ++position)
        if (node->Get_objData() == constraint)
            return DeleteConstraint(position);
    return 0;
}

void OxProjectModel::DeleteAllConstraints() {
    m_arrConstraintColl.MoveFirst();
    for (ConstraintColl::Node* node = m_arrConstraintColl.MoveNext();
         node && node != m_arrConstraintColl.End(); node = m_arrConstraintColl.MoveNext())
        delete node->Get_objData();
    m_arrConstraintColl.Clear();
}

int OxProjectModel::CountColumns() const {
    ReadTree();
    return 1;
}

OX::OxCore::OxVariant OxProjectModel::GetData(unsigned, unsigned) {
    ReadTree();
    return {};
}

void OxProjectModel::UpdateSyncModel() {
    m_blnTreeOwed = false;
    DeleteAllIndexes();
    OX::OxCore::OxTreeModelIndex* root = OxTreeItemModel::GetRootNodePtr();
    root->ClearChildren();
    if (m_arrTaskColl.IsEmpty()) {
        m_blnTreeRead = false;
        return;
    }
    m_arrTaskColl.MoveFirst();
    for (TaskColl::Node* node = m_arrTaskColl.MoveNext(); node && node != m_arrTaskColl.End();
         node = m_arrTaskColl.MoveNext()) {
        OxProjectTask* task = node->Get_objData();
        if (!task)
            continue;
        OX::OxCore::OxTreeModelIndex* index = CreateIndex(OxTreeItemModel::Size(), 0, task);
        index->Set_strText(task->Get_strName());
        index->Set_ptrData(task);
        root->AddChild(index);
        index->Set_ptrParent(root);
        task->TreeLoadTask(this, index);
    }
    int counter = 0;
    root->ReIndexNode(counter, 0);
    m_blnTreeRead = false; // the rows numbered above were this rebuild's own reads
}

void OxProjectModel::UpdateSyncNode(OX::OxCore::OxTreeModelIndex*) {}

void OxProjectModel::ReadTree() const {
    // An owed rebuild changes only the tree item model part, which every reader expects to be in step.
    if (m_blnTreeOwed)
        const_cast<OxProjectModel*>(this)->UpdateSyncModel();
    m_blnTreeRead = true;
}

void OxProjectModel::SettleTree() {
    if (m_blnTreeOwed)
        UpdateSyncModel();
}

void OxProjectModel::RebuildOrOwe() {
    if (m_blnTreeRead)
        UpdateSyncModel();
    else
        m_blnTreeOwed = true;
}

unsigned OxProjectModel::Size() const {
    ReadTree();
    return OxTreeItemModel::Size();
}

unsigned OxProjectModel::CountRows() const {
    ReadTree();
    return OxTreeItemModel::CountRows();
}

OX::OxCore::OxTreeModelIndex* OxProjectModel::GetIndex(unsigned row) {
    ReadTree();
    return OxTreeItemModel::GetIndex(row);
}

void* OxProjectModel::GetDataPtr(unsigned row) {
    ReadTree();
    return OxTreeItemModel::GetDataPtr(row);
}

int OxProjectModel::Getflags(unsigned row, unsigned column) {
    ReadTree();
    return OxTreeItemModel::Getflags(row, column);
}

int OxProjectModel::SetItemDataPtr(unsigned row, void* data) {
    ReadTree();
    return OxTreeItemModel::SetItemDataPtr(row, data);
}

OX::OxCore::OxTreeModelIndex* OxProjectModel::GetRootNodePtr() {
    ReadTree();
    return OxTreeItemModel::GetRootNodePtr();
}

} // namespace OX::OxProject
