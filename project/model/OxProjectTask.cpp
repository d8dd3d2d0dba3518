/*
 * Builds, changes and takes apart a tree of tasks that own their subtasks and constraints. A
 * change of a name or of the subtasks is announced through NoteTreeChange before it is made, so
 * that the model can still read the old state. Constraints carry a pointer to their owner, which
 * lets a dying task find, through the registry's task reference index, the constraints that end at
 * it and have their owners delete them. Walks over whole subtrees use an explicit stack instead of
 * recursion. Ownership passes with the slot: whoever takes a subtask or constraint out must keep
 * it or put it back.
 */
#include "OxProjectTask.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxTreeItemModel.h"
#include "OxTreeModelIndex.h"

#include <atomic>
#include <memory>
#include <vector>

namespace OX::OxProject {

namespace {

// Shared by the tasks of the whole process. Relaxed order is enough, because the numbers must just
// be distinct and growing; no other data is published through them.
std::atomic<std::uint64_t> s_intNextSerial{0};

} // namespace

// The value before the addition is returned: with the counter at 7 the new task gets 7 and
// NextSerial then says 8. A task whose serial is at least a remembered NextSerial was therefore
// made after that moment.
std::uint64_t OxProjectTask::TakeSerial() { return s_intNextSerial.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t OxProjectTask::NextSerial() { return s_intNextSerial.load(std::memory_order_relaxed); }

void OxProjectTask::NoteTreeChange(bool rename) const { OxProjectModel::BeforeTaskChange(*this, rename); }

// Forms addresses without reading the task, so it does not wait for the memory it asks for. The
// collection is fetched by its first and last byte, in case it lies across a cache line boundary.
void OxProjectTask::PrefetchForTree(const OxProjectTask* task) {
    if (!task)
        return;
    __builtin_prefetch(&task->m_strName);
    const auto* subtasks = reinterpret_cast<const char*>(&task->m_arrSubTasks);
    __builtin_prefetch(subtasks);
    __builtin_prefetch(subtasks + sizeof task->m_arrSubTasks - 1);
}

OxProjectTask::OxProjectTask(OX::OxCore::OxObject* parent) : OxProjectObject(parent) {
    InitDefaults();
    if (OxProjectObjectMap* registry = GetProjObjRegistry())
        registry->RegisterProjObject(this);
}

// Without a registry entry the task cannot be found by GUID until it is admitted. Destroying it
// before that is harmless to others: UnRegisterProjObject removes an entry only if it points at
// this very object.
OxProjectTask::OxProjectTask(OX::OxCore::OxObject* parent, ToBeRead) : OxProjectObject(parent) {
    InitDefaults();
}

// Sets the members directly instead of through Set_objStart and Set_objEnd, so a new task is not
// marked modified by its defaults. The remaining defaults come from the member initialisers.
void OxProjectTask::InitDefaults() {
    m_objStart.Set_intDay(1);
    m_objStart.Set_intMonth(1);
    m_objStart.Set_intYear(2016);
    m_objEnd.Set_intDay(25);
    m_objEnd.Set_intMonth(5);
    m_objEnd.Set_intYear(2016);
}

// The order matters. Owned constraints go first, so DropReferringConstraints meets only those held
// elsewhere. The references are emptied after that, because the destructor of a deleted constraint
// still removes its references from this task. The registry entry goes last, since a task B
// reference may have to be resolved by GUID to be recognised as pointing here.
OxProjectTask::~OxProjectTask() {
    DeleteAllSubTasks();
    DeleteAllConstraints();
    DropReferringConstraints();
    RemoveAllRefConstraints();
    if (OxProjectObjectMap* registry = GetProjObjRegistry())
        registry->UnRegisterProjObject(this);
}

void OxProjectTask::Set_strName(const std::string& name) {
    NoteTreeChange(true);
    OxProjectObject::Set_strName(name);
}

// The note is made once, when the pointer is handed out; changes made through the pointer do not
// announce themselves. Get the pointer anew for a later round of changes instead of keeping it.
OxProjectTask::SubTaskColl* OxProjectTask::GetSubTaskCollPtr() {
    NoteTreeChange(false);
    return &m_arrSubTasks;
}

void OxProjectTask::Set_objStart(const OxDateTime& start) {
    m_objStart = start;
    SetModified(true);
}

void OxProjectTask::Set_objEnd(const OxDateTime& end) {
    m_objEnd = end;
    SetModified(true);
}

void OxProjectTask::Set_objColor(const OX::OxCore::OxColor& color) {
    m_objColor = color;
    SetModified(true);
}

void OxProjectTask::Set_objDrawFrame(const OX::OxCore::OxRectI& frame) {
    m_objDrawFrame = frame;
    SetModified(true);
}

void OxProjectTask::Set_blnDerived(bool derived) {
    m_blnDerived = derived;
    SetModified(true);
}

void OxProjectTask::Set_blnVisible(bool visible) {
    m_blnVisible = visible;
    SetModified(true);
}

OxProjectTask* OxProjectTask::CreateSubTask(const std::string& name) {
    NoteTreeChange(false);
    // Held until the list holds it, so that running out of memory on the way frees it.
    std::unique_ptr<OxProjectTask> made(new OxProjectTask(this));
    made->Set_strName(name);
    // The raw pointer is appended while the unique_ptr still owns the task. If this throws, the
    // task is destroyed and its destructor also takes it out of the registry.
    m_arrSubTasks.Append(made.get());
    OxProjectTask* task = made.release();
    return task;
}

// Differs from CreateSubTask in the constructor used: the subtask is not registered yet and must
// be entered once its saved GUID is known.
OxProjectTask* OxProjectTask::CreateSubTaskToBeRead(const std::string& name) {
    NoteTreeChange(false);
    // Held until the list holds it, so that running out of memory on the way frees it.
    std::unique_ptr<OxProjectTask> made(new OxProjectTask(this, ToBeRead{}));
    made->Set_strName(name);
    m_arrSubTasks.Append(made.get());
    OxProjectTask* task = made.release();
    return task;
}

OxProjectTask* OxProjectTask::GetSubTaskPtr(int index) {
    if (index < 0 || index >= CountSubTasks())
        return nullptr;
    return m_arrSubTasks.At(static_cast<unsigned int>(index));
}

int OxProjectTask::DeleteSubTask(int index) {
    if (index < 0 || index >= CountSubTasks())
        return 0;
    NoteTreeChange(false);
    OxProjectTask* task = m_arrSubTasks.At(static_cast<unsigned int>(index));
    // The slot goes before the task is deleted, so that the collection does not hold a dangling
    // pointer while the destructor runs.
    m_arrSubTasks.RemoveAt(static_cast<unsigned int>(index));
    delete task;
    return 1;
}

// Finds the position and leaves the range check, the tree note and the deletion to the overload
// that takes an index.
int OxProjectTask::DeleteSubTask(OxProjectTask* task) {
    const int count = CountSubTasks();
    for (int index = 0; index < count; ++index)
        if (m_arrSubTasks.At(static_cast<unsigned int>(index)) == task)
            return DeleteSubTask(index);
    return 0;
}

void OxProjectTask::DeleteAllSubTasks() {
    // Besides saving work, this ends the nesting: a task deleted by the loop below has an empty
    // collection, so its destructor returns here.
    if (m_arrSubTasks.Size() == 0)
        return;
    NoteTreeChange(false);
    // Post-order without recursion, in the order the destructors would recurse: a subtask's own subtasks
    // are deleted before it, so that when it is deleted its destructor finds none left.
    struct Level {
        OxProjectTask* task;
        unsigned int next;
    };
    // With subtasks A (which has A1) and B, the path grows to this, A; A1 is deleted, then A is
    // emptied and deleted, then B, and finally this task's own collection is cleared.
    std::vector<Level> path{{this, 0}};
    while (!path.empty()) {
        Level& level = path.back();
        if (level.next < level.task->m_arrSubTasks.Size()) {
            // The position is advanced before a level is pushed, so the walk goes on with the next
            // sibling when it comes back. The push may move the vector's contents, so level must
            // not be used after it.
            OxProjectTask* subtask = level.task->m_arrSubTasks.At(level.next++);
            if (subtask && subtask->m_arrSubTasks.Size() != 0)
                path.push_back({subtask, 0});
            else
                delete subtask;
            continue;
        }
        OxProjectTask* done = level.task;
        // The slots still hold pointers to deleted subtasks. They must be cleared before done is
        // deleted, or its destructor would delete them again.
        done->m_arrSubTasks.Clear();
        path.pop_back();
        if (done != this)
            delete done;
    }
}

void OxProjectTask::AddConstraint(OxProjectConstraint* constraint) {
    if (!constraint)
        return;
    m_arrConstraints.Append(constraint); // first: running out of memory here leaves constraint untouched
    constraint->SetTaskAPtr(this);
    // DropReferringConstraints follows this pointer to the collection that has to give up the
    // constraint when its task B is deleted.
    constraint->m_ptrOwnerTask = this;
}

OxProjectConstraint* OxProjectTask::GetConstPtr(int index) {
    if (index < 0 || index >= CountConstraints())
        return nullptr;
    return m_arrConstraints.At(static_cast<unsigned int>(index));
}

void OxProjectTask::DeleteConstraint(int index) {
    if (index < 0 || index >= CountConstraints())
        return;
    OxProjectConstraint* constraint = m_arrConstraints.At(static_cast<unsigned int>(index));
    m_arrConstraints.RemoveAt(static_cast<unsigned int>(index));
    delete constraint; // its destructor removes task B's references to it
}

void OxProjectTask::DeleteConstraint(OxProjectConstraint* constraint) {
    if (constraint)
        DeleteHeldConstraint(constraint);
}

// The result matters to DropReferringConstraints: on true the constraint has been freed and must
// not be touched, on false it still exists and has to be detached.
bool OxProjectTask::DeleteHeldConstraint(OxProjectConstraint* constraint) {
    const int count = CountConstraints();
    for (int index = 0; index < count; ++index)
        if (m_arrConstraints.At(static_cast<unsigned int>(index)) == constraint) {
            DeleteConstraint(index);
            return true;
        }
    return false;
}

// Deletes in place and clears once at the end, because removing slots during a forward walk would
// shift the later ones to lower positions.
void OxProjectTask::DeleteAllConstraints() {
    const unsigned int count = m_arrConstraints.Size();
    for (unsigned int index = 0; index < count; ++index)
        delete m_arrConstraints.At(index);
    m_arrConstraints.Clear();
}

// Duplicates are not filtered: a constraint added twice has two references. RemoveRefConstraint
// takes away the first of them, RemoveRefConstraints both.
void OxProjectTask::AddRefConstraint(OxProjectConstraint* constraint) {
    if (!constraint)
        return;
    OxProjObjectAggPtr reference;
    reference.SetObjPtr(constraint);
    m_arrRefConstraints.Append(reference);
}

void OxProjectTask::RemoveRefConstraint(int index) {
    if (index < 0 || index >= CountRefConstraints())
        return;
    m_arrRefConstraints.RemoveAt(static_cast<unsigned int>(index));
}

void OxProjectTask::RemoveRefConstraint(OxProjectConstraint* constraint) {
    if (!constraint)
        return;
    const int count = CountRefConstraints();
    for (int index = 0; index < count; ++index)
        if (m_arrRefConstraints.At(static_cast<unsigned int>(index)).GetObjPtr() == constraint) {
            RemoveRefConstraint(index);
            return;
        }
}

void OxProjectTask::RemoveAllRefConstraints() { m_arrRefConstraints.Clear(); }

void OxProjectTask::RemoveRefConstraints(OxProjectConstraint* constraint) {
    // Runs backwards so that a removal moves only slots already visited. With references X, X, Y a
    // forward walk that removed position 0 would step past the second X, which had moved there.
    for (int index = CountRefConstraints() - 1; index >= 0; --index)
        if (m_arrRefConstraints.At(static_cast<unsigned int>(index)).GetObjPtr() == constraint)
            RemoveRefConstraint(index);
}

void OxProjectTask::DropReferringConstraints() {
    OxProjectObjectMap* registry = GetProjObjRegistry();
    if (!registry)
        return;
    // A separate list is needed, because deleting a constraint or emptying its task B below
    // changes which constraints name this GUID.
    const std::vector<OxProjectConstraint*> holders = registry->GetTaskRefIndex().GetHolders(Get_objGUID());
    for (OxProjectConstraint* constraint : holders) {
        // A constraint that names this GUID but reaches another task (a twin read from a second copy of
        // the same file) is left alone.
        if (constraint->GetTaskBPtr() != this)
            continue;
        // An owning task is tried first, then an owning model. A constraint with neither, or one
        // its owner's collection does not hold, survives with an empty task B.
        bool deleted = false;
        if (OxProjectTask* owner = constraint->m_ptrOwnerTask)
            deleted = owner->DeleteHeldConstraint(constraint);
        else if (OxProjectModel* model = constraint->m_ptrOwnerModel)
            deleted = model->DeleteConstraint(constraint) == 1;
        if (!deleted)
            constraint->SetTaskBPtr(nullptr);
    }
}

// The old GUID has to be passed in, because the task already carries the new one while the index
// still files these constraints under the old. Constraints whose cached target is another object
// keep it.
void OxProjectTask::ForgetOldIdentity(const YON::YonGUID128& oldGuid) {
    OxProjectObjectMap* registry = GetProjObjRegistry();
    if (!registry)
        return;
    for (OxProjectConstraint* constraint : registry->GetTaskRefIndex().GetHolders(oldGuid))
        if (constraint->m_ptrTaskB.Get_ptrObject() == this)
            constraint->m_ptrTaskB.SyncObjPtr();
}

OxProjectTask* OxProjectTask::TakeSubTask(int index) {
    if (index < 0 || index >= CountSubTasks())
        return nullptr;
    NoteTreeChange(false);
    OxProjectTask* task = m_arrSubTasks.At(static_cast<unsigned int>(index));
    m_arrSubTasks.RemoveAt(static_cast<unsigned int>(index));
    return task;
}

// The task must not stand in another collection at the same time, since the owner of a collection
// deletes what it holds. An index equal to the count is valid and appends.
int OxProjectTask::InsertSubTask(int index, OxProjectTask* task) {
    if (!task || index < 0 || index > CountSubTasks())
        return 0;
    NoteTreeChange(false);
    // TakeSubTask leaves the toolkit parent as it was, so putting a task back where it came from
    // needs no change here.
    if (task->Get_ptrParent() != this)
        task->Set_ptrParent(this);
    m_arrSubTasks.InsertAt(static_cast<unsigned int>(index), task);
    return 1;
}

int OxProjectTask::FindSubTask(const OxProjectTask* task) {
    const int count = CountSubTasks();
    for (int index = 0; index < count; ++index)
        if (m_arrSubTasks.At(static_cast<unsigned int>(index)) == task)
            return index;
    return -1;
}

OxProjectConstraint* OxProjectTask::TakeConstraint(int index) {
    if (index < 0 || index >= CountConstraints())
        return nullptr;
    OxProjectConstraint* constraint = m_arrConstraints.At(static_cast<unsigned int>(index));
    m_arrConstraints.RemoveAt(static_cast<unsigned int>(index));
    // Cleared only when it names this task, so the mark of another owner stays. While a constraint
    // has no owner at all, deleting its task B empties that reference instead of deleting the
    // constraint.
    if (constraint && constraint->m_ptrOwnerTask == this)
        constraint->m_ptrOwnerTask = nullptr;
    return constraint;
}

int OxProjectTask::InsertConstraint(int index, OxProjectConstraint* constraint) {
    if (!constraint || index < 0 || index > CountConstraints())
        return 0;
    // Inserted first: running out of memory there leaves the constraint as it was.
    m_arrConstraints.InsertAt(static_cast<unsigned int>(index), constraint);
    constraint->m_ptrOwnerTask = this;
    return 1;
}

int OxProjectTask::FindConstraint(const OxProjectConstraint* constraint) {
    const int count = CountConstraints();
    for (int index = 0; index < count; ++index)
        if (m_arrConstraints.At(static_cast<unsigned int>(index)) == constraint)
            return index;
    return -1;
}

OxProjectConstraint* OxProjectTask::GetRefConstraintPtr(int index) {
    if (index < 0 || index >= CountRefConstraints())
        return nullptr;
    // The cast relies on AddRefConstraint and InsertRefConstraint, which put in nothing but
    // constraints. A reference that resolves to nothing gives null.
    return static_cast<OxProjectConstraint*>(
        m_arrRefConstraints.At(static_cast<unsigned int>(index)).GetObjPtr());
}

int OxProjectTask::InsertRefConstraint(int index, OxProjectConstraint* constraint) {
    if (!constraint || index < 0 || index > CountRefConstraints())
        return 0;
    OxProjObjectAggPtr reference;
    reference.SetObjPtr(constraint);
    m_arrRefConstraints.InsertAt(static_cast<unsigned int>(index), reference);
    return 1;
}

void OxProjectTask::TreeLoadTask(OX::OxCore::OxTreeItemModel* model,
                                 OX::OxCore::OxTreeModelIndex* parentIndex) {
    if (!model || !parentIndex || m_arrSubTasks.Size() == 0)
        return;
    // Pre-order with a stack of the tasks whose subtasks are being added, each with its index.
    struct Level {
        OxProjectTask* task;
        OX::OxCore::OxTreeModelIndex* index;
        unsigned int next;
    };
    // Each index makes room at once for the children it is given here.
    parentIndex->ReserveChildren(parentIndex->CountChildren() + m_arrSubTasks.Size());
    // With subtasks A (which has A1) and B, indexes are made in the order A, A1, B. A level is
    // popped once its position reaches the number of its subtasks; null slots are skipped.
    std::vector<Level> path{{this, parentIndex, 0}};
    while (!path.empty()) {
        Level& level = path.back();
        if (level.next == level.task->m_arrSubTasks.Size()) {
            path.pop_back();
            continue;
        }
        OxProjectTask* task = level.task->m_arrSubTasks.At(level.next++);
        if (!task)
            continue;
        // The next sibling is fetched while this subtask is being handled. If this one has
        // subtasks of its own, its first is fetched as well further down, because the walk goes
        // there next.
        if (level.next < level.task->m_arrSubTasks.Size())
            PrefetchForTree(level.task->m_arrSubTasks.At(level.next));
        // Copied out of the level together with the task, so nothing after the push at the end of
        // the loop depends on level, which that push may leave dangling.
        OX::OxCore::OxTreeModelIndex* parent = level.index;
        OX::OxCore::OxTreeModelIndex* index = model->CreateIndex(model->Size(), 0, task);
        index->Set_strText(task->m_strName);
        index->Set_ptrData(task);
        parent->AddChild(index);
        index->Set_ptrParent(parent);
        if (task->m_arrSubTasks.Size() != 0) {
            index->ReserveChildren(index->CountChildren() + task->m_arrSubTasks.Size());
            PrefetchForTree(task->m_arrSubTasks.At(0));
            path.push_back({task, index, 0});
        }
    }
}

} // namespace OX::OxProject
