#pragma once
// OxProjectModel: the root of a plan (the project's start and end dates, the top-level tasks and the
// project-level constraints, all owned) and at the same time the tree item model that the project
// view's tree shows: one tree index per task in pre-order, each carrying its task as data pointer.
// The indexes belong to the tree item model part; their data pointers are not owned. Not copied.
//
// Tree rebuild. UpdateSyncModel rebuilds every index from the task tree, in time linear in the number
// of tasks. CreateSubTask and CreateConstraint rebuild the tree too, but lazily: the rebuild is owed and
// made when the tree is next read or changed (any reader below, CreateIndex, DeleteAllIndexes), or before
// a task it shows is renamed, gets or loses subtasks, or is deleted, so that it shows the tasks exactly
// as an immediate rebuild would have. Only the task just created may change meanwhile (its name is kept
// for the tree, its subtasks are left out), as may any task made after it. So adding many tasks one
// after another with nothing reading in between (reading a file, generating a plan) costs linear time
// in all, and nothing can tell the owed rebuild from an immediate one. At most one model owes a rebuild
// at a time (another one that owes makes its rebuild first). Deleting does not rebuild the tree.
// The tree is walked without recursion: any depth of subtasks costs no stack.

#include "OxDateTime.h"
#include "OxTreeItemModel.h"
#include "OxVariant.h"
#include "Yon1DList.h"

#include <cstdint>
#include <string>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectTask;

class OxProjectModel : public OX::OxCore::OxTreeItemModel {
public:
    using TaskColl = YON::Yon1DList<OxProjectTask*, 21>;
    using ConstraintColl = YON::Yon1DList<OxProjectConstraint*, 21>;

    /// parent is not passed on: the toolkit parent stays null. Both dates 1 January 1900, no tasks,
    /// no constraints, no indexes.
    explicit OxProjectModel(OX::OxCore::OxObject* parent = nullptr);
    OxProjectModel(const OxProjectModel&) = delete;
    OxProjectModel& operator=(const OxProjectModel&) = delete;
    /// Deletes the project-level constraints, then every task with its subtree.
    ~OxProjectModel() override;

    OxDateTime Get_objStart() const { return m_objStart; }
    /// Raises the modified flag.
    void Set_objStart(const OxDateTime& start);
    OxDateTime Get_objEnd() const { return m_objEnd; }
    /// Raises the modified flag.
    void Set_objEnd(const OxDateTime& end);

    /// Creates a top-level task (toolkit parent: the model) named name, appends it and returns it; the
    /// tree is rebuilt (see above). An empty name creates nothing and gives null.
    OxProjectTask* CreateSubTask(const std::string& name);
    int CountSubTasks() const { return static_cast<int>(m_arrTaskColl.Size()); }
    /// Null outside 0 .. count - 1. Reading consecutive indexes costs constant time each.
    OxProjectTask* GetSubTaskPtr(int index);
    /// Deletes the top-level task at index (with its subtree) and removes its slot: 1; 0 outside
    /// 0 .. count - 1.
    int DeleteSubTask(int index);
    /// The same for the first slot holding task: 1; 0 when task is not a top-level task.
    int DeleteSubTask(OxProjectTask* task);
    /// Deletes every top-level task in order, then empties the list.
    void DeleteAllSubTasks();

    /// Takes in the plan that read holds (a model a file was just read into, which nothing else uses), as
    /// if that file had been read into this model: read's top-level tasks move behind this model's, in
    /// order (their toolkit parent becomes this model), and read's toolkit part (GUID and name) and dates
    /// take the place of this model's, which read keeps instead; read is left without tasks. Then the tree
    /// is rebuilt. When memory runs out during the rebuild everything moves back (read holds its plan
    /// again and this model is as it was, with its tree owed a rebuild: views of the tree must be reset)
    /// and std::bad_alloc is passed on.
    void AppendPlanOf(OxProjectModel& read);

    // Taking a top-level task or a project-level constraint out of the model without destroying it, and
    // putting it back (as OxProjectTask's operations of the same names). Taking out leaves the tree as
    // deleting does; putting back rebuilds it as creating does.
    /// Takes the top-level task at index out of the list; null outside 0 .. count - 1.
    OxProjectTask* TakeSubTask(int index);
    /// Puts task into the list at index (0 .. count); the model becomes its owner and toolkit parent. 1; 0
    /// for a null task or an index outside 0 .. count.
    int InsertSubTask(int index, OxProjectTask* task);
    /// The position of task among the top-level tasks; -1 when it is none of them.
    int FindSubTask(const OxProjectTask* task);
    /// Takes the project-level constraint at index out (it then has no owner); null outside 0 .. count - 1.
    OxProjectConstraint* TakeConstraint(int index);
    /// Puts constraint into the project-level list at index (0 .. count) with the model as its owner. 1;
    /// 0 for a null constraint or an index outside 0 .. count.
    int InsertConstraint(int index, OxProjectConstraint* constraint);
    /// The position of constraint in the project-level list; -1 when the model does not hold it.
    int FindConstraint(const OxProjectConstraint* constraint);

    /// Creates a project-level constraint with neither task set, appends it and returns it; the tree is
    /// rebuilt (see above).
    OxProjectConstraint* CreateConstraint();
    int CountConstraints() const { return static_cast<int>(m_arrConstraintColl.Size()); }
    /// Null outside 0 .. count - 1.
    OxProjectConstraint* GetConstraintPtr(int index);
    /// Deletes the project-level constraint at index and removes its slot: 1; 0 outside 0 .. count - 1.
    int DeleteConstraint(int index);
    /// The same for the first slot holding constraint: 1; 0 when the model does not hold it.
    int DeleteConstraint(OxProjectConstraint* constraint);
    /// Deletes every project-level constraint, then empties the list.
    void DeleteAllConstraints();

    /// Always 1.
    int CountColumns() const override;
    /// Always an empty variant; the tree shows each index's text.
    OX::OxCore::OxVariant GetData(unsigned row, unsigned column) override;
    /// Rebuilds all tree indexes from the task tree now and renumbers them (not when there is no task).
    void UpdateSyncModel() override;
    /// Has no effect.
    void UpdateSyncNode(OX::OxCore::OxTreeModelIndex* index) override;

    // Readers of the tree: each first makes a rebuild that is owed (CountColumns and GetData too), and so
    // does CreateIndex; DeleteAllIndexes forgets it.
    unsigned Size() const override;
    unsigned CountRows() const override;
    OX::OxCore::OxTreeModelIndex* GetIndex(unsigned row) override;
    void* GetDataPtr(unsigned row) override;
    int Getflags(unsigned row, unsigned column) override;
    int SetItemDataPtr(unsigned row, void* data) override;
    OX::OxCore::OxTreeModelIndex* GetRootNodePtr() override;
    OX::OxCore::OxTreeModelIndex* CreateIndex(unsigned row, unsigned column, void* data) override;
    void DeleteAllIndexes() override;

    /// Writes the toolkit part, "m_objStart", "m_objEnd", "m_arrTaskColl" and "m_arrConstraintColl"
    /// (always with contents).
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads the toolkit part and the dates, and appends a top-level task per "IT_" element of
    /// "m_arrTaskColl" to the tasks already held. Project-level constraints are not read. A task whose
    /// saved GUID a live task holds takes a fresh one, and the plan's references follow it
    /// (OxReadIdentities).
    int Read(YON::YonElementCursor& cursor) override;

private:
    friend class OxProjectTask;

    /// Makes a rebuild that is owed (before the tree is read or a task it shows changes).
    void SettleTree() const;
    /// Owes a rebuild of the tree as it is now; newTask: the top-level task just appended, null for none.
    void OweTree(OxProjectTask* newTask);
    /// Forgets an owed rebuild.
    void ForgetOwedTree() const;
    /// Rebuilds every index from the task tree; newTask (may be null) shows with the name keptName (when
    /// not null) and without subtasks.
    void BuildTree(const OxProjectTask* newTask, const std::string* keptName);
    /// Called by task before its name or subtasks change: the model that owes a rebuild showing task as it
    /// is makes it now, or, for the task it owed the rebuild for, keeps its name.
    static void BeforeTaskChange(const OxProjectTask& task, bool rename);
    /// As CreateSubTask(name), with a task that enters the registry when it has been read (ReadNew).
    OxProjectTask* CreateSubTaskToBeRead(const std::string& name);

    OxDateTime m_objStart;
    OxDateTime m_objEnd;
    ConstraintColl m_arrConstraintColl; ///< owned constraints
    TaskColl m_arrTaskColl;             ///< owned top-level tasks

    // The owed rebuild (see above).
    mutable bool m_blnTreeOwed = false;
    mutable bool m_blnOwedNameKept = false;
    mutable const OxProjectTask* m_ptrOwedNewTask = nullptr; ///< not owned; null for none
    mutable std::uint64_t m_intOwedSerial = 0;               ///< tasks from this serial on came after
    mutable std::string m_strOwedName;                       ///< the new task's name, once kept
    static OxProjectModel* s_ptrOwing;                       ///< the model that owes one; not owned
};

} // namespace OX::OxProject
