/*
 * Keeps a plan's top-level tasks and project-level constraints in two owning lists and derives the
 * tree indexes from the tasks. Creating or inserting calls OweTree, which only notes that a
 * rebuild is due; SettleTree carries it out later through BuildTree, on behalf of the tree
 * readers, the operations that take tasks out and BeforeTaskChange. The debt is held in the
 * model's own fields and in one static pointer shared by all models, and both must change
 * together. Code that removes tasks has to settle before touching the list, while code that adds
 * them owes afterwards.
 */
#include "OxProjectModel.h"

#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"

#include <memory>
#include <new>
#include <utility>

namespace OX::OxProject {

// Static, so that BeforeTaskChange can find the indebted model from any task without searching.
// ForgetOwedTree clears it when it points to the model concerned, which keeps it from outliving
// that model.
OxProjectModel* OxProjectModel::s_ptrOwing = nullptr;

namespace {

// Makes parent the toolkit parent of the tasks from position from on.
void SetParentOfTasks(OxProjectModel::TaskColl& tasks, unsigned int from, OX::OxCore::OxObject* parent) {
    unsigned int position = 0;
    tasks.MoveFirst();
    for (OxProjectModel::TaskColl::Node* node = tasks.MoveNext(); node && node != tasks.End();
         node = tasks.MoveNext(), ++position) {
        // Skipped slots still advance position, because from counts list slots, empty ones
        // included. With from 3 and five slots, only slots 3 and 4 get the new parent.
        if (position < from || !node->Get_objData())
            continue;
        // Tasks lie scattered over the heap: the next one is fetched while this one changes.
        if (OxProjectModel::TaskColl::Node* next = node->Get_ptrNext(); next && next != tasks.End())
            __builtin_prefetch(next->Get_objData());
        node->Get_objData()->Set_ptrParent(parent);
    }
}

} // namespace

OxProjectModel::OxProjectModel(OX::OxCore::OxObject*) : OxTreeItemModel(nullptr) {}

OxProjectModel::~OxProjectModel() {
    // Dropping the debt first makes the SettleTree call in DeleteAllSubTasks do nothing, so no
    // tree is built for a model that is going away.
    ForgetOwedTree();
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
    // Owed only once the task is in the list, since BuildTree finds its tasks there. Passing the
    // task lets it be renamed or given subtasks without forcing the rebuild.
    OweTree(task);
    return task;
}

OxProjectTask* OxProjectModel::CreateSubTaskToBeRead(const std::string& name) {
    // Held until the list holds it, so that running out of memory on the way frees it.
    std::unique_ptr<OxProjectTask> made(new OxProjectTask(this, OxProjectTask::ToBeRead{}));
    made->Set_strName(name);
    m_arrTaskColl.Append(made.get());
    OxProjectTask* task = made.release();
    OweTree(task);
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
    // An owed tree must still show this task, so it is built while the task is in the list and
    // alive.
    SettleTree();
    OxProjectTask* task = m_arrTaskColl.At(static_cast<unsigned int>(index));
    m_arrTaskColl.RemoveAt(static_cast<unsigned int>(index));
    delete task;
    return 1;
}

int OxProjectModel::DeleteSubTask(OxProjectTask* task) {
    // Settling comes before the search because BuildTree walks the same list with MoveFirst and
    // MoveNext, and would move the position this loop relies on. The second settling, in
    // DeleteSubTask(position), then finds nothing owed.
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
    // The walk above deletes the tasks but leaves the nodes in place so that MoveNext can go on;
    // the slots are dropped here at the end.
    m_arrTaskColl.Clear();
}

void OxProjectModel::AppendPlanOf(OxProjectModel& read) {
    // Nothing reads read's tree: it goes with its tasks.
    read.ForgetOwedTree();
    // Marks where the incoming tasks begin, for setting their parent and for moving them back.
    // With 3 tasks here and 2 in read, kept is 3 and the newcomers take positions 3 and 4.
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
        // The unfinished indexes may point to tasks that have gone back to read, so they are
        // dropped. This must precede OweTree, because DeleteAllIndexes also forgets any debt.
        DeleteAllIndexes();
        OweTree(nullptr);
        throw;
    }
}

OxProjectTask* OxProjectModel::TakeSubTask(int index) {
    if (index < 0 || index >= CountSubTasks())
        return nullptr;
    SettleTree();
    OxProjectTask* task = m_arrTaskColl.At(static_cast<unsigned int>(index));
    m_arrTaskColl.RemoveAt(static_cast<unsigned int>(index));
    // The caller now holds the task, whose toolkit parent is not reset here; InsertSubTask changes
    // it only if it differs from the receiving model.
    return task;
}

int OxProjectModel::InsertSubTask(int index, OxProjectTask* task) {
    // An index equal to the count is accepted and appends: with 3 tasks, 0 to 3 are valid.
    if (!task || index < 0 || index > CountSubTasks())
        return 0;
    if (task->Get_ptrParent() != this)
        task->Set_ptrParent(this);
    m_arrTaskColl.InsertAt(static_cast<unsigned int>(index), task);
    // Not owed for a new task: this one may bring subtasks along.
    OweTree(nullptr);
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
    // The owner is cleared only if it is this model, so a link to another owner is left alone.
    if (constraint && constraint->m_ptrOwnerModel == this)
        constraint->m_ptrOwnerModel = nullptr;
    return constraint;
}

int OxProjectModel::InsertConstraint(int index, OxProjectConstraint* constraint) {
    if (!constraint || index < 0 || index > CountConstraints())
        return 0;
    // Inserted first: running out of memory there leaves the constraint as it was.
    m_arrConstraintColl.InsertAt(static_cast<unsigned int>(index), constraint);
    constraint->m_ptrOwnerModel = this;
    OweTree(nullptr);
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
    OweTree(nullptr);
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
    // The slot goes before the object does, so the list does not hold a pointer to a deleted
    // constraint.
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
    SettleTree();
    return 1;
}

OX::OxCore::OxVariant OxProjectModel::GetData(unsigned, unsigned) {
    SettleTree();
    return {};
}

void OxProjectModel::UpdateSyncModel() {
    // The full rebuild pays any debt. Left standing, it would make the next reader build the same
    // tree again.
    ForgetOwedTree();
    BuildTree(nullptr, nullptr);
}

void OxProjectModel::BuildTree(const OxProjectTask* newTask, const std::string* keptName) {
    // The base class versions are called by name here and below, which bypasses the overrides that
    // would settle or forget a debt.
    OxTreeItemModel::DeleteAllIndexes();
    OX::OxCore::OxTreeModelIndex* root = OxTreeItemModel::GetRootNodePtr();
    root->ClearChildren();
    if (m_arrTaskColl.IsEmpty())
        return;
    root->ReserveChildren(m_arrTaskColl.Size());
    m_arrTaskColl.MoveFirst();
    for (TaskColl::Node* node = m_arrTaskColl.MoveNext(); node && node != m_arrTaskColl.End();
         node = m_arrTaskColl.MoveNext()) {
        OxProjectTask* task = node->Get_objData();
        if (!task)
            continue;
        if (TaskColl::Node* next = node->Get_ptrNext(); next && next != m_arrTaskColl.End())
            OxProjectTask::PrefetchForTree(next->Get_objData());
        // The current size serves as the row, so each index goes behind those already made.
        // TreeLoadTask adds a task's subtasks before the loop moves on, which gives pre-order: if
        // A is at row n and has one subtask, the next top-level task gets n + 2.
        OX::OxCore::OxTreeModelIndex* index = OxTreeItemModel::CreateIndex(OxTreeItemModel::Size(), 0, task);
        index->Set_strText(task == newTask && keptName ? *keptName : task->m_strName);
        index->Set_ptrData(task);
        root->AddChild(index);
        index->Set_ptrParent(root);
        if (task != newTask)
            task->TreeLoadTask(this, index);
    }
    int counter = 0;
    root->ReIndexNode(counter, 0);
}

void OxProjectModel::UpdateSyncNode(OX::OxCore::OxTreeModelIndex*) {}

void OxProjectModel::OweTree(OxProjectTask* newTask) {
    // There is room for one indebted model only. Another one must build its tree now, or
    // BeforeTaskChange could no longer find it when one of its tasks changes.
    if (s_ptrOwing && s_ptrOwing != this)
        s_ptrOwing->SettleTree();
    // A model that already owes simply has its debt replaced, so a thousand creations in a row
    // lead to one rebuild, made from the list as it stands after the last.
    m_blnTreeOwed = true;
    m_blnOwedNameKept = false;
    m_ptrOwedNewTask = newTask;
    m_intOwedSerial = OxProjectTask::NextSerial();
    s_ptrOwing = this;
}

void OxProjectModel::ForgetOwedTree() const {
    m_blnTreeOwed = false;
    m_ptrOwedNewTask = nullptr;
    if (s_ptrOwing == this)
        s_ptrOwing = nullptr;
}

void OxProjectModel::SettleTree() const {
    if (!m_blnTreeOwed)
        return;
    // The owed rebuild changes only the tree item model part, which every reader expects to be in step.
    auto* self = const_cast<OxProjectModel*>(this);
    // The details are copied out first because ForgetOwedTree resets the new task pointer.
    const OxProjectTask* newTask = m_ptrOwedNewTask;
    const bool kept = m_blnOwedNameKept;
    std::string name;
    if (kept)
        name.swap(m_strOwedName);
    // Forgotten before building, so that a tree reader called during the build finds nothing owed
    // and does not start a second one.
    ForgetOwedTree();
    self->BuildTree(newTask, kept ? &name : nullptr);
}

// Has to run before the change, while the task still has its old name and subtasks. A debt with
// serial 8 concerns tasks numbered up to 7; a task numbered 8 or higher returns at once.
void OxProjectModel::BeforeTaskChange(const OxProjectTask& task, bool rename) {
    OxProjectModel* model = s_ptrOwing;
    // Tasks made after the rebuild was owed are not in its tree.
    if (!model || task.m_intSerial >= model->m_intOwedSerial)
        return;
    if (&task == model->m_ptrOwedNewTask) {
        // The task the rebuild was owed for shows with no subtasks and its name of then.
        if (rename && !model->m_blnOwedNameKept) {
            model->m_strOwedName = task.Get_strName();
            model->m_blnOwedNameKept = true;
        }
        return;
    }
    model->SettleTree();
}

unsigned OxProjectModel::Size() const {
    SettleTree();
    return OxTreeItemModel::Size();
}

unsigned OxProjectModel::CountRows() const {
    SettleTree();
    return OxTreeItemModel::CountRows();
}

OX::OxCore::OxTreeModelIndex* OxProjectModel::GetIndex(unsigned row) {
    SettleTree();
    return OxTreeItemModel::GetIndex(row);
}

void* OxProjectModel::GetDataPtr(unsigned row) {
    SettleTree();
    return OxTreeItemModel::GetDataPtr(row);
}

int OxProjectModel::Getflags(unsigned row, unsigned column) {
    SettleTree();
    return OxTreeItemModel::Getflags(row, column);
}

int OxProjectModel::SetItemDataPtr(unsigned row, void* data) {
    SettleTree();
    return OxTreeItemModel::SetItemDataPtr(row, data);
}

OX::OxCore::OxTreeModelIndex* OxProjectModel::GetRootNodePtr() {
    SettleTree();
    return OxTreeItemModel::GetRootNodePtr();
}

OX::OxCore::OxTreeModelIndex* OxProjectModel::CreateIndex(unsigned row, unsigned column, void* data) {
    // An index added while a rebuild is owed would be lost, since BuildTree starts by deleting all
    // indexes.
    SettleTree();
    return OxTreeItemModel::CreateIndex(row, column, data);
}

void OxProjectModel::DeleteAllIndexes() {
    // An owed rebuild would be deleted at once.
    ForgetOwedTree();
    OxTreeItemModel::DeleteAllIndexes();
}

} // namespace OX::OxProject
