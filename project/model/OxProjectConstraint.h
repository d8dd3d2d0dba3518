#pragma once
// OxProjectConstraint: a dependency link between a task A and a task B of the plan, of one of four
// kinds (OxProjTaskConstType). It names both tasks by GUID reference (OxProjObjectAggPtr) and owns
// neither; setting a task tells that task nothing. It belongs to one owner: the task that holds it in
// its constraint collection (normally its task A) or the project model; the owner deletes it.
// Its toolkit parent is always null, and it never enters the registry.
//
// Every constraint keeps the registry's task reference index (OxTaskRefIndex) up to date with the GUID
// of its task B, so that deleting a task can delete the constraints of other owners that point at it.
// When a constraint goes, it also takes the references that its task B keeps to it (the task's
// referencing-constraint collection) with it, so that none of them outlives it.
//
// What the kinds mean for the dates (in calendar days; a task's end date is its last day, as the dialogs
// show it), checked and enforced by the scheduling layer (project/scheduling):
//   OxEndToBegin    B begins after A ends             B.start >= A.end + 1 day
//   OxBeginToBegin  B begins no earlier than A        B.start >= A.start
//   OxEndToEnd      B ends no earlier than A          B.end   >= A.end
//   OxBeginToEnd    B ends no earlier than A begins   B.end   >= A.start

#include "OxColor.h"
#include "OxProjObjectAggPtr.h"
#include "OxProjTaskConstType.h"
#include "OxProjectObject.h"
#include "OxTaskRefIndex.h"

#include <string>

namespace OX::OxProject {

class OxProjectModel;
class OxProjectTask;

class OxProjectConstraint : public OxProjectObject {
public:
    /// parent is accepted but not kept: the toolkit parent stays null. Type OxEndToBegin, opaque white,
    /// both references empty, no owner.
    explicit OxProjectConstraint(OX::OxCore::OxObject* parent = nullptr);
    /// Copies the identity, the type, the colour and both references; the copy has no owner.
    OxProjectConstraint(const OxProjectConstraint& other);
    /// Copies the type, the colour and both references (the identity and the owner stay).
    OxProjectConstraint& operator=(const OxProjectConstraint& other);
    /// Neither task is touched, except that task B forgets its references to this constraint.
    ~OxProjectConstraint() override;

    /// Task A, resolved through the registry when needed; null when unset or not registered.
    OxProjectObject* GetTaskAPtr();
    /// Task B, likewise.
    OxProjectObject* GetTaskBPtr();
    /// A non-null task: the reference points at it; null: the reference is emptied. No modified flag.
    void SetTaskAPtr(OxProjectObject* task);
    void SetTaskBPtr(OxProjectObject* task);

    OxProjTaskConstType Get_enmConstraintType() const { return m_enmConstraintType; }
    /// Stores the value unchecked (also outside the four kinds) and raises the modified flag.
    void Set_enmConstraintType(OxProjTaskConstType type);
    OX::OxCore::OxColor Get_objColor() const { return m_objColor; }
    /// Raises the modified flag.
    void Set_objColor(const OX::OxCore::OxColor& color);

    /// The references as they stand (no look-up).
    const OxProjObjectAggPtr& Get_ptrTaskA() const { return m_ptrTaskA; }
    const OxProjObjectAggPtr& Get_ptrTaskB() const { return m_ptrTaskB; }
    /// The task whose constraint collection holds this constraint; null when a task does not own it.
    OxProjectTask* Get_ptrOwnerTask() const { return m_ptrOwnerTask; }
    /// The model whose project-level collection holds this constraint; null when it does not.
    OxProjectModel* Get_ptrOwnerModel() const { return m_ptrOwnerModel; }

    // A constraint held out of the plan by an undo step stays out of the task reference index, so that no
    // deletion of a task in the plan finds it; it is filed again when it is put back.
    /// Leaves the task reference index.
    void LeaveTaskRefIndex();
    /// Files the constraint again under the GUID its task B reference holds.
    void EnterTaskRefIndex();
    /// Empties both references without filing anything or telling any task: for a constraint out of the
    /// plan that is destroyed together with the tasks it names, which may already be gone.
    void ForgetTasks();

    /// Writes the toolkit part, "m_strName", "m_enmConstraintType" (its text form), "m_ptrTaskA" and
    /// "m_ptrTaskB", passing contents on.
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads the same back; the references come back holding GUIDs only. A type text that is none of the
    /// four names (nor empty) leaves the type as it was.
    int Read(YON::YonElementCursor& cursor) override;

private:
    friend class OxProjectModel;
    friend class OxProjectTask;

    /// Files this constraint in the task reference index under the GUID its task B reference holds now.
    void ReindexTaskB();
    /// Read without the filing of its task B reference, for a reader that files it itself (ReindexTaskB)
    /// before anything consults the index.
    int ReadMembers(YON::YonElementCursor& cursor);

    OxProjTaskConstType m_enmConstraintType = OxEndToBegin;
    OX::OxCore::OxColor m_objColor{255, 255, 255, 255};
    OxProjObjectAggPtr m_ptrTaskA;
    OxProjObjectAggPtr m_ptrTaskB;
    OxProjectTask* m_ptrOwnerTask = nullptr;   ///< not owned; set by OxProjectTask::AddConstraint
    OxProjectModel* m_ptrOwnerModel = nullptr; ///< not owned; set by OxProjectModel::CreateConstraint
    OxTaskRefIndex::Entry m_objRefEntry{this}; ///< its record in the task reference index
};

} // namespace OX::OxProject
