/*
 * Links two tasks by reference and keeps its entry in the registry's task reference index in step
 * with task B. Whatever changes task B ends in ReindexTaskB, while task A is not indexed at all.
 * The destructor withdraws the entry and then has task B drop its references to this constraint.
 */
#include "OxProjectConstraint.h"

#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTaskRefIndex.h"

namespace OX::OxProject {

namespace {

// The index belongs to the registry, so there is none without a registry, and callers must test
// for null.
OxTaskRefIndex* TaskRefIndex() {
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    return registry ? &registry->GetTaskRefIndex() : nullptr;
}

} // namespace

OxProjectConstraint::OxProjectConstraint(OX::OxCore::OxObject*) : OxProjectObject(nullptr) {}

OxProjectConstraint::OxProjectConstraint(const OxProjectConstraint& other)
    : OxProjectObject(other), m_enmConstraintType(other.m_enmConstraintType), m_objColor(other.m_objColor),
      m_ptrTaskA(other.m_ptrTaskA), m_ptrTaskB(other.m_ptrTaskB) {
    // The copy has an entry of its own, made by the member's initialiser, which must be filed
    // separately from that of the source.
    ReindexTaskB();
}

OxProjectConstraint& OxProjectConstraint::operator=(const OxProjectConstraint& other) {
    if (this == &other)
        return *this;
    OxProjectObject::operator=(other);
    m_enmConstraintType = other.m_enmConstraintType;
    m_objColor = other.m_objColor;
    m_ptrTaskA = other.m_ptrTaskA;
    m_ptrTaskB = other.m_ptrTaskB;
    ReindexTaskB();
    return *this;
}

OxProjectConstraint::~OxProjectConstraint() {
    // Without a registry (after it has gone at process end) no task can be resolved safely.
    OxTaskRefIndex* index = TaskRefIndex();
    if (!index)
        return;
    // GetTaskBPtr may look the task up in the registry, which is why a missing registry ends the
    // destructor earlier. The cast gives null for an unresolved reference or an object that is not
    // a task.
    index->Unfile(m_objRefEntry);
    if (auto* taskB = dynamic_cast<OxProjectTask*>(GetTaskBPtr()))
        taskB->RemoveRefConstraints(this);
}

void OxProjectConstraint::ReindexTaskB() {
    // An entry already under this GUID needs no filing, so setting the same task B again costs
    // only a comparison.
    if (m_objRefEntry.IndexKey() == m_ptrTaskB.Get_objGUID())
        return;
    if (OxTaskRefIndex* index = TaskRefIndex())
        index->File(m_ptrTaskB.Get_objGUID(), m_objRefEntry);
}

void OxProjectConstraint::LeaveTaskRefIndex() {
    if (OxTaskRefIndex* index = TaskRefIndex())
        index->Unfile(m_objRefEntry);
}

void OxProjectConstraint::EnterTaskRefIndex() { ReindexTaskB(); }

void OxProjectConstraint::ForgetTasks() {
    // ReindexTaskB is left out on purpose of this path: the entry is withdrawn and stays so. With
    // both references empty, the destructor later resolves no task B and so touches none.
    LeaveTaskRefIndex();
    m_ptrTaskA.SetNull();
    m_ptrTaskB.SetNull();
}

OxProjectObject* OxProjectConstraint::GetTaskAPtr() { return m_ptrTaskA.GetObjPtr(); }

OxProjectObject* OxProjectConstraint::GetTaskBPtr() { return m_ptrTaskB.GetObjPtr(); }

void OxProjectConstraint::SetTaskAPtr(OxProjectObject* task) {
    // SetObjPtr ignores a null object, so emptying the reference needs its own branch.
    if (task)
        m_ptrTaskA.SetObjPtr(task);
    else
        m_ptrTaskA.SetNull();
}

void OxProjectConstraint::SetTaskBPtr(OxProjectObject* task) {
    if (task)
        m_ptrTaskB.SetObjPtr(task);
    else
        m_ptrTaskB.SetNull();
    // Needed after both branches, since emptying the reference changes the GUID too.
    ReindexTaskB();
}

void OxProjectConstraint::Set_enmConstraintType(OxProjTaskConstType type) {
    m_enmConstraintType = type;
    SetModified(true);
}

void OxProjectConstraint::Set_objColor(const OX::OxCore::OxColor& color) {
    m_objColor = color;
    SetModified(true);
}

} // namespace OX::OxProject
