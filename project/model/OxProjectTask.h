#pragma once
// OxProjectTask: one activity of the plan: a named bar with start and end dates and a colour, drawn as
// one row of the chart. Tasks form a tree: a task owns its subtasks (in insertion order) and the
// constraints in its constraint collection (normally those whose task A it is), and keeps non-owning
// references to constraints that end at it. The chart writes the bar's rectangle and drawn flag into
// it on every paint. Every task is registered in the project-object registry from its construction to
// its destruction. Tasks are identity objects and are never copied.
//
// Deleting a task (by any path: DeleteSubTask, DeleteAllSubTasks, or the destruction of its owner)
// deletes its whole subtree and, for each deleted task, the constraints of other owners whose task B
// is that task, so that no reference ever reaches a deleted task. A constraint without an owner that
// points at it has its task B reference emptied instead.

#include "OxColor.h"
#include "OxDateTime.h"
#include "OxProjObjectAggPtr.h"
#include "OxProjectObject.h"
#include "OxRectI.h"
#include "StlVector.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OX::OxCore {
class OxTreeItemModel;
class OxTreeModelIndex;
} // namespace OX::OxCore

namespace OX::OxProject {

class OxProjectConstraint;

class OxProjectTask : public OxProjectObject {
public:
    using SubTaskColl = YON::StlVector<OxProjectTask*, 21>;
    using ConstraintColl = YON::StlVector<OxProjectConstraint*, 21>;
    using RefConstraintColl = YON::StlVector<OxProjObjectAggPtr, 20>;

    /// parent: the toolkit parent (the owning task, or the model for a top-level task), not owned.
    /// Start 1 January 2016, end 25 May 2016, opaque white, zero draw frame, both flags false, empty
    /// collections; registered under its fresh GUID.
    explicit OxProjectTask(OX::OxCore::OxObject* parent = nullptr);
    OxProjectTask(const OxProjectTask&) = delete;
    OxProjectTask& operator=(const OxProjectTask&) = delete;
    /// Deletes the subtree and the owned constraints, drops the constraints of others that point at
    /// this task, forgets its references and leaves the registry.
    ~OxProjectTask() override;

    /// Renames the task (raises the modified flag). The tree of a model shows a task's name as it was
    /// when the tree was last rebuilt; a rename through this class keeps it so also while a rebuild is
    /// owed (a rename through the OxObject base does not know of the tree).
    void Set_strName(const std::string& name);

    // Getters return copies; setters assign and raise the modified flag.
    OxDateTime Get_objStart() const { return m_objStart; }
    void Set_objStart(const OxDateTime& start);
    OxDateTime Get_objEnd() const { return m_objEnd; }
    void Set_objEnd(const OxDateTime& end);
    /// The dates themselves, without a copy, for walks over many tasks.
    const OxDateTime& StartRef() const { return m_objStart; }
    const OxDateTime& EndRef() const { return m_objEnd; }
    OX::OxCore::OxColor Get_objColor() const { return m_objColor; }
    void Set_objColor(const OX::OxCore::OxColor& color);
    /// The bar's rectangle in the last paint pass (not saved).
    OX::OxCore::OxRectI Get_objDrawFrame() const { return m_objDrawFrame; }
    void Set_objDrawFrame(const OX::OxCore::OxRectI& frame);
    bool Get_blnDerived() const { return m_blnDerived; }
    void Set_blnDerived(bool derived);
    /// Whether the bar was drawn in the last paint pass (not saved).
    bool Get_blnVisible() const { return m_blnVisible; }
    void Set_blnVisible(bool visible);
    /// The owned constraint collection itself.
    ConstraintColl* GetConstCollPtr() { return &m_arrConstraints; }
    /// The owned subtask collection itself (the caller may change it: a tree rebuild that is owed is
    /// made first, so that the tree shows the subtasks as they were).
    SubTaskColl* GetSubTaskCollPtr();

    /// Creates a subtask (toolkit parent: this task) named name (also an empty name), appends it and
    /// returns it. Refreshes no tree.
    OxProjectTask* CreateSubTask(const std::string& name);
    int CountSubTasks() const { return static_cast<int>(m_arrSubTasks.Size()); }
    /// Null outside 0 .. count - 1.
    OxProjectTask* GetSubTaskPtr(int index);
    /// Deletes the subtask at index and removes its slot: 1; 0 outside 0 .. count - 1.
    int DeleteSubTask(int index);
    /// Deletes the first slot's subtask that is task and removes the slot: 1; 0 when task is not a
    /// direct subtask (deeper levels are not searched).
    int DeleteSubTask(OxProjectTask* task);
    /// Deletes every subtask in order (each with its subtree), then empties the collection.
    void DeleteAllSubTasks();

    /// Takes ownership of constraint, makes this task its task A and appends it. Null is ignored.
    /// Task B learns nothing. When memory runs out (std::bad_alloc) the constraint stays the caller's.
    void AddConstraint(OxProjectConstraint* constraint);
    int CountConstraints() const { return static_cast<int>(m_arrConstraints.Size()); }
    /// Null outside 0 .. count - 1.
    OxProjectConstraint* GetConstPtr(int index);
    /// Deletes the constraint at index and removes its slot; task B forgets its references to it.
    /// Nothing happens outside 0 .. count - 1.
    void DeleteConstraint(int index);
    /// The same for the first slot holding constraint; null or a constraint not held is ignored.
    void DeleteConstraint(OxProjectConstraint* constraint);
    /// Deletes every constraint in order, then empties the collection.
    void DeleteAllConstraints();

    /// Appends a reference to constraint (a constraint whose task B this task is). Null is ignored.
    void AddRefConstraint(OxProjectConstraint* constraint);
    int CountRefConstraints() const {
        return m_ptrRefConstraints ? static_cast<int>(m_ptrRefConstraints->Size()) : 0;
    }
    /// Removes the reference at index; nothing outside 0 .. count - 1.
    void RemoveRefConstraint(int index);
    /// Removes the first reference to constraint; null is ignored.
    void RemoveRefConstraint(OxProjectConstraint* constraint);
    /// Empties the references; the constraints are untouched.
    void RemoveAllRefConstraints();

    // Taking a subtask or a constraint out of the task without destroying it, and putting it back: for
    // whoever keeps it alive meanwhile (an undo step). What is taken out is the caller's until it is put
    // back; nothing else about it changes (a subtask keeps its toolkit parent, its registration and its
    // subtree; a constraint keeps its references).
    /// Takes the subtask at index out of the collection. Null (nothing taken) outside 0 .. count - 1.
    OxProjectTask* TakeSubTask(int index);
    /// Puts task into the collection at index (0 .. count; count appends); this task becomes its owner
    /// and toolkit parent. 1; 0 (nothing changes) for a null task or an index outside 0 .. count.
    int InsertSubTask(int index, OxProjectTask* task);
    /// The position of task among the subtasks; -1 when it is not a direct subtask.
    int FindSubTask(const OxProjectTask* task);
    /// Takes the constraint at index out of the collection; it then has no owner. Null outside
    /// 0 .. count - 1.
    OxProjectConstraint* TakeConstraint(int index);
    /// Puts constraint into the collection at index (0 .. count) with this task as its owner; its task
    /// A reference is left as it is. 1; 0 for a null constraint or an index outside 0 .. count.
    int InsertConstraint(int index, OxProjectConstraint* constraint);
    /// The position of constraint in the collection; -1 when this task does not hold it.
    int FindConstraint(const OxProjectConstraint* constraint);
    /// The constraint that the reference at index names (resolved as the reference resolves); null
    /// outside 0 .. count - 1.
    OxProjectConstraint* GetRefConstraintPtr(int index);
    /// Puts a reference to constraint at index (0 .. count) of the references. 1; 0 for a null
    /// constraint or an index outside 0 .. count.
    int InsertRefConstraint(int index, OxProjectConstraint* constraint);

    /// Adds one index per subtask below parentIndex, all the way down, in pre-order: each index's row is
    /// the model's Size() when it is created, its text the subtask's name, its data the subtask. Nothing
    /// happens for a null model or a null parent index. Without recursion: any depth costs no stack.
    void TreeLoadTask(OX::OxCore::OxTreeItemModel* model, OX::OxCore::OxTreeModelIndex* parentIndex);
    /// Has no effect: no dates are derived from subtasks.
    void Update() {}

    /// Writes the toolkit part, "m_strName", "m_blnDerived", "m_objStart", "m_objEnd", "m_objColor",
    /// "m_arrSubTasks" and "m_arrConstraints" (always with contents). The subtree
    /// is written without recursion, each subtask as the collection's member routine writes it.
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads the same back: takes the saved GUID (and re-keys the registry to it), creates a subtask
    /// per "IT_" element of "m_arrSubTasks" and a constraint per "IT_" element of "m_arrConstraints"
    /// (whose task A becomes this task). Without recursion.
    int Read(YON::YonElementCursor& cursor) override;

private:
    friend class OxProjectConstraint;
    friend class OxProjectModel;

    /// Marks the constructor of a task that is about to be read: it enters the registry only once its
    /// saved GUID is known (ReadNew), instead of under its fresh GUID first and re-keyed right after.
    struct ToBeRead {};
    OxProjectTask(OX::OxCore::OxObject* parent, ToBeRead);
    /// Sets the defaults of a new task.
    void InitDefaults();
    /// As CreateSubTask(name), with a subtask that is registered by its ReadNew.
    OxProjectTask* CreateSubTaskToBeRead(const std::string& name);
    /// Read of a task made ToBeRead: the same result as constructing, registering and Read, without the
    /// entry under the fresh GUID that no one can have seen.
    int ReadNew(YON::YonElementCursor& cursor);
    /// Read; registered: whether the task is in the registry yet (else it was made ToBeRead).
    int ReadTask(YON::YonElementCursor& cursor, bool registered);

    // The steps of the walks that write and read a subtree, one task at a time.
    /// Writes the toolkit part and the members before the subtasks; their result.
    int SaveOwnMembers(YON::YonElementSink& sink, const std::string& name, bool contents);
    /// Opens the element of "m_arrSubTasks" in sink with its type information and container part, as the
    /// collection's member routine makes it; false (nothing open, result ANDed with -1) when that fails.
    /// append: the element had no sub-elements, so items are appended.
    bool BeginSubTasks(YON::YonElementSink& sink, int& result, bool& append);
    /// Constraints read whose task B reference is not filed in the task reference index yet (see
    /// OxProjectTaskIO.cpp).
    class PendingFilings;
    /// Reads the toolkit part from the cursor's element and re-keys the registry. A task that is not
    /// registered yet only fetches where its entry goes: it enters the registry with Admit, once its own
    /// members are read and before its subtasks or constraints are.
    void ReadObjectPart(YON::YonElementCursor& cursor, bool registered);
    /// Enters a task made ToBeRead into the registry, under the GUID it was read with (see
    /// OxReadIdentities::Admit).
    void Admit();
    /// Creates the constraints read from the "IT_" elements of the collection the cursor stands on; their
    /// results go into result. Their task B references are filed through filings.
    void ReadConstraints(YON::YonElementCursor& cursor, int& result, PendingFilings& filings);

    /// Tells the model that owes a tree rebuild that this task's name or subtasks are about to change.
    void NoteTreeChange(bool rename) const;
    /// Asks the processor to fetch what a tree rebuild reads of task (its name and subtasks), ahead of the
    /// rebuild reaching it: tasks lie scattered over the heap. Null is ignored. Changes nothing.
    static void PrefetchForTree(const OxProjectTask* task);
    /// Gives the next task its serial number (see m_intSerial) and says it.
    static std::uint64_t TakeSerial();
    /// The serial number the next task made will get.
    static std::uint64_t NextSerial();

    /// The references, made when there are none yet (running out of memory throws std::bad_alloc).
    RefConstraintColl& RefConstraints();
    /// Removes every reference to constraint (a constraint that is going).
    void RemoveRefConstraints(OxProjectConstraint* constraint);
    /// Deletes or detaches the constraints of other owners whose task B resolves to this task.
    void DropReferringConstraints();
    /// Deletes the first slot holding constraint: true when there was one.
    bool DeleteHeldConstraint(OxProjectConstraint* constraint);
    /// Drops the cached task B of the constraints that still name oldGuid and point at this task (its
    /// identity changed while they pointed at it).
    void ForgetOldIdentity(const YON::YonGUID128& oldGuid);

    OxDateTime m_objStart;
    OxDateTime m_objEnd;
    OX::OxCore::OxColor m_objColor{255, 255, 255, 255};
    OX::OxCore::OxRectI m_objDrawFrame;
    bool m_blnDerived = false;
    bool m_blnVisible = false;
    ConstraintColl m_arrConstraints; ///< owned constraints
    /// References only; not saved. Made with the first reference and kept from then on: most tasks never
    /// have one.
    std::unique_ptr<RefConstraintColl> m_ptrRefConstraints;
    SubTaskColl m_arrSubTasks; ///< owned subtasks
    /// Grows with every task made, so that a model owing a tree rebuild knows the tasks made after it
    /// owed it (they cannot be in that tree).
    std::uint64_t m_intSerial = TakeSerial();
};

} // namespace OX::OxProject
