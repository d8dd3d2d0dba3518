#include "OxProjectConstraint.h"

#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTaskRefIndex.h"

namespace OX::OxProject {

namespace {

OxTaskRefIndex* TaskRefIndex() {
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    return registry ? &registry->GetTaskRefIndex() : nullptr;
}

} // namespace

OxProjectConstraint::OxProjectConstraint(OX::OxCore::OxObject*) : OxProjectObject(nullptr) {}

OxProjectConstraint::OxProjectConstraint(const OxProjectConstraint& other)
    : OxProjectObject(other), m_enmConstraintType(other.m_enmConstraintType), m_objColor(other.m_objColor),
      m_ptrTaskA(other.m_ptrTaskA), m_ptrTaskB(other.m_ptrTaskB) {
    if (OxTaskRefIndex* index = TaskRefIndex())
        index->Add(m_ptrTaskB.Get_objGUID(), this);
}

OxProjectConstraint& OxProjectConstraint::operator=(const OxProjectConstraint& other) {
    if (this == &other)
        return *this;
    OxProjectObject::operator=(other);
    m_enmConstraintType = other.m_enmConstraintType;
    m_objColor = other.m_objColor;
    m_ptrTaskA = other.m_ptrTaskA;
    const YON::YonGUID128 before = m_ptrTaskB.Get_objGUID();
    m_ptrTaskB = other.m_ptrTaskB;
    ReindexTaskB(before);
    return *this;
}

OxProjectConstraint::~OxProjectConstraint() {
    // Without a registry (after it has gone at process end) no task can be resolved safely.
    OxTaskRefIndex* index = TaskRefIndex();
    if (!index)
        return;
    index->Remove(m_ptrTaskB.Get_objGUID(), this);
    if (auto* taskB = dynamic_cast<OxProjectTask*>(GetTaskBPtr()))
        taskB->RemoveRefConstraints(this);
}

void OxProjectConstraint::ReindexTaskB(const YON::YonGUID128& before) {
    const YON::YonGUID128& after = m_ptrTaskB.Get_objGUID();
    if (before == after)
        return;
    if (OxTaskRefIndex* index = TaskRefIndex()) {
        index->Remove(before, this);
        index->Add(after, this);
    }
}

OxProjectObject* OxProjectConstraint::GetTaskAPtr() { return m_ptrTaskA.GetObjPtr(); }

OxProjectObject* OxProjectConstraint::GetTaskBPtr() { return m_ptrTaskB.GetObjPtr(); }

void OxProjectConstraint::SetTaskAPtr(OxProjectObject* task) {
    if (task)
        m_ptrTaskA.SetObjPtr(task);
    else
        m_ptrTaskA.SetNull();
}

void OxProjectConstraint::SetTaskBPtr(OxProjectObject* task) {
    const YON::YonGUID128 before = m_ptrTaskB.Get_objGUID();
    if (task)
        m_ptrTaskB.SetObjPtr(task);
    else
        m_ptrTaskB.SetNull();
    ReindexTaskB(before);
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
