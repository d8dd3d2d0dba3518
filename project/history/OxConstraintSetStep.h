#pragma once
// OxConstraintSetStep: a change of the constraints one task holds, made by an editor that deletes and
// creates constraints in place (the task properties dialog). Made before the editing: the task's
// constraints are set aside (alive, out of the plan) and the task holds equal copies of them, which the
// editor may change, delete or add to. Finish then keeps the step when the task's constraints differ
// from those set aside, or puts the originals back (and drops the copies) when they do not. Undo and
// Redo swap the two sets. The task is not owned.

#include "OxHistoryStep.h"

#include <memory>
#include <vector>

namespace OX::OxProject {

class OxPlanFragment;
class OxProjectConstraint;
class OxProjectModel;
class OxProjectTask;

class OxConstraintSetStep : public OxHistoryStep {
public:
    OxConstraintSetStep(std::string name, OxProjectModel& model, OxProjectTask& task);
    ~OxConstraintSetStep() override;

    /// After the editing: true when the task's constraints differ (in number, order, identity, name,
    /// type, colour or tasks) from those before; otherwise the task gets back its original constraints
    /// and false is returned.
    bool Finish();

    void Undo() override;
    void Redo() override;

private:
    /// The constraints the task holds now, in order (null slots left out).
    std::vector<OxProjectConstraint*> HeldConstraints();
    /// A fragment of those constraints.
    std::unique_ptr<OxPlanFragment> HeldNow();

    OxProjectModel& m_objModel;
    OxProjectTask& m_objTask;
    std::unique_ptr<OxPlanFragment> m_ptrBefore;      ///< the originals
    std::unique_ptr<OxPlanFragment> m_ptrAfter;       ///< the constraints after the editing
    std::vector<OxProjectConstraint*> m_arrOriginals; ///< until Finish: the originals, to compare with
};

} // namespace OX::OxProject
