/*
 * Swaps a task's constraints for copies during an edit, then settles whether the edit counts as a
 * change. The constructor moves the originals into one fragment and Finish captures the edited set
 * in a second one. Undo and Redo exchange the two, so they need a Finish that returned true, as
 * only then does the second fragment exist.
 */
#include "OxConstraintSetStep.h"

#include "OxPlanFragment.h"
#include "OxProjectConstraint.h"
#include "OxProjectTask.h"

#include <vector>

namespace OX::OxProject {

namespace {

// Compares by value because the task holds copies, whose addresses differ from the originals'. The
// two tasks are compared by address, and a constraint recreated under another GUID counts as
// different.
bool SameConstraint(OxProjectConstraint& a, OxProjectConstraint& b) {
    return a.Get_objGUID() == b.Get_objGUID() && a.Get_strName() == b.Get_strName() &&
           a.Get_enmConstraintType() == b.Get_enmConstraintType() && a.Get_objColor() == b.Get_objColor() &&
           a.Get_ptrTaskA() == b.Get_ptrTaskA() && a.Get_ptrTaskB() == b.Get_ptrTaskB();
}

} // namespace

OxConstraintSetStep::OxConstraintSetStep(std::string name, OxProjectModel& model, OxProjectTask& task)
    : OxHistoryStep(std::move(name)), m_objModel(model), m_objTask(task) {
    // The copies and the room for them are made first: running out of memory changes nothing.
    m_arrOriginals = HeldConstraints();
    m_ptrBefore = HeldNow();
    std::vector<std::unique_ptr<OxProjectConstraint>> copies;
    copies.reserve(m_arrOriginals.size());
    for (OxProjectConstraint* original : m_arrOriginals)
        copies.push_back(std::make_unique<OxProjectConstraint>(*original));
    task.GetConstCollPtr()->Reserve(static_cast<unsigned int>(task.CountConstraints() + copies.size()));
    m_ptrBefore->TakeOut();
    // release hands each copy to the task, appended in the order of the originals, which Finish
    // relies on when it compares by position.
    for (std::unique_ptr<OxProjectConstraint>& copy : copies)
        task.InsertConstraint(task.CountConstraints(), copy.release());
}

// Defined here because the header only declares OxPlanFragment, and unique_ptr needs the full type
// to delete it.
OxConstraintSetStep::~OxConstraintSetStep() = default;

std::vector<OxProjectConstraint*> OxConstraintSetStep::HeldConstraints() {
    std::vector<OxProjectConstraint*> held;
    for (int i = 0; i < m_objTask.CountConstraints(); ++i)
        if (OxProjectConstraint* constraint = m_objTask.GetConstPtr(i))
            held.push_back(constraint);
    return held;
}

std::unique_ptr<OxPlanFragment> OxConstraintSetStep::HeldNow() {
    auto fragment =
        std::make_unique<OxPlanFragment>(m_objModel, static_cast<std::size_t>(m_objTask.CountConstraints()));
    // The index i counts null slots too: with A, null, B the fragment records B at 2, not 1.
    for (int i = 0; i < m_objTask.CountConstraints(); ++i)
        if (OxProjectConstraint* constraint = m_objTask.GetConstPtr(i))
            fragment->AddConstraint(constraint, i);
    return fragment;
}

bool OxConstraintSetStep::Finish() {
    const std::vector<OxProjectConstraint*> now = HeldConstraints();
    bool changed = now.size() != m_arrOriginals.size();
    // A difference in number ends the loop before it starts, so m_arrOriginals is not read past
    // its end.
    for (std::size_t i = 0; !changed && i < now.size(); ++i)
        changed = !SameConstraint(*m_arrOriginals[i], *now[i]);
    m_arrOriginals.clear();
    if (changed) {
        m_ptrAfter = HeldNow();
        return true;
    }
    // Nothing changed: the copies go, and the very objects the task held come back.
    std::unique_ptr<OxPlanFragment> copies = HeldNow();
    // The copies leave before the originals return, so the task does not hold both sets at once.
    copies->TakeOut();
    copies.reset(); // destroys them
    m_ptrBefore->PutBack();
    return false;
}

void OxConstraintSetStep::Undo() {
    m_ptrAfter->TakeOut();
    m_ptrBefore->PutBack();
}

void OxConstraintSetStep::Redo() {
    m_ptrBefore->TakeOut();
    m_ptrAfter->PutBack();
}

} // namespace OX::OxProject
