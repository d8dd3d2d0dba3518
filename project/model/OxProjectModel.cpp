#include "OxProjectModel.h"

#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"

#include <memory>
#include <new>
#include <utility>

namespace OX::OxProject {

namespace {

// Makes parent the toolkit parent of the tasks from position from on.
void SetParentOfTasks(OxProjectModel::TaskColl& tasks, unsigned int from, OX::OxCore::OxObject* parent) {
    unsigned int position = 0;
    tasks.MoveFirst();
    for (OxProjectModel::TaskColl::Node* node = tasks.MoveNext(); node && node != tasks.End();
         node = tasks.MoveNext(), ++position)
        if (position >= from && node->Get_objData())
            node->Get_objData()->Set_ptrParent(parent);
}

} // namespace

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
    // Held until the list holds it, so that running out of memory on the way frees it.
    std::unique_ptr<OxProjectTask> made(new OxProjectTask(this));
    made->Set_strName(name);
    m_arrTaskColl.Append(made.get());
    OxProjectTask* task = made.release();
    RebuildOrOwe();
    return task;
}

OxProjectTask* OxProjectModel::CreateSubTaskToBeRead(const std::string& name) {
    // Held until the list holds it, so that running out of memory on the way frees it.
    std::unique_ptr<OxProjectTask> made(new OxProjectTask(this, OxProjectTask::ToBeRead{}));
    made->Set_strName(name);
    m_arrTaskColl.Append(made.get());
    OxProjectTask* task = made.release();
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

void OxProjectModel::AppendPlanOf(OxProjectModel& read) {
    const unsigned int kept = m_arrTaskColl.Size();
    // Nothing before the rebuild allocates, so the plan moves in, and back out, whole.
    const auto swapOwnParts = [this, &read] {
        std::swap(m_objGUID, read.m_objGUID);
        m_strName.swap(read.m_strName);
        std::swap(m_objStart, read.m_objStart);
        std::swap(m_objEnd, read.m_objEnd);
    };
    read.m_arrTaskColl.MoveItemsTo(0, m_arrTaskColl);
    SetParentOfTasks(m_arrTaskColl, kept, this);
    swapOwnParts();
    try {
        UpdateSyncModel();
    } catch (const std::bad_alloc&) {
        m_arrTaskColl.MoveItemsTo(kept, read.m_arrTaskColl);
        SetParentOfTasks(read.m_arrTaskColl, 0, &read);
        swapOwnParts();
        DeleteAllIndexes();
        m_blnTreeOwed = true;
        throw;
    }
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
    std::unique_ptr<OxProjectConstraint> made(new OxProjectConstraint());
    made->m_ptrOwnerModel = this;
    m_arrConstraintColl.Append(made.get());
    OxProjectConstraint* constraint = made.release();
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
