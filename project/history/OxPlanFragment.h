#pragma once
// OxPlanFragment: tasks (each with its subtree) and constraints taken out of a plan as deleting them
// would take them out, but kept alive, so that they can be put back exactly where they were: the same
// objects at the same positions, the same registry entries, and every constraint of the rest of the
// plan that pointed into them back in its owner. An undo step holds the fragment while it is out.
//
// Taking out does what deleting does to the rest of the plan: the fragment's tasks leave the registry,
// its constraints leave the task reference index (so no later deletion in the plan finds them), the
// constraints of other owners whose task B is a fragment task leave their owners (with the fragment),
// a constraint without owner that points at one forgets its task B, and tasks outside keep no
// reference to a fragment constraint. Putting back undoes each of these in reverse order. Both cost
// time linear in the fragment (and in the sibling positions of its roots), never in the rest of the
// plan. Taken out, the tasks also lose the bars the chart stored in them (they are drawn nowhere); the
// next paint after putting back draws them where their rows are.
//
// While out, the fragment owns what it took: destroying it then destroys those tasks and constraints,
// without reaching anything outside them. While in the plan, it owns nothing.

#include <cstddef>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectModel;
class OxProjectTask;

class OxPlanFragment {
public:
    /// model: the plan the roots belong to (not owned); top-level tasks and project-level constraints
    /// are taken from it.
    explicit OxPlanFragment(OxProjectModel& model) : m_objModel(model) {}
    /// Destroys what the fragment holds while it is out of the plan.
    ~OxPlanFragment();
    OxPlanFragment(const OxPlanFragment&) = delete;
    OxPlanFragment& operator=(const OxPlanFragment&) = delete;

    /// Adds a task of the plan (a top-level task of the model or a subtask) as a root; roots are taken
    /// out in the order added. A task must not lie in the subtree of another root. Null is ignored.
    /// position: where the task will stand among its siblings once the roots added before it are out,
    /// if known (it spares a search; a wrong one is found out and ignored); -1 when not known.
    void AddTask(OxProjectTask* task, int position = -1);
    /// Adds a constraint held by a task of the plan or by the model as a root. Null is ignored.
    void AddConstraint(OxProjectConstraint* constraint);
    bool IsEmpty() const { return m_arrRoots.empty(); }
    bool IsOut() const { return m_blnOut; }
    /// True when out and at least one root was held by its owner when taken out.
    bool HoldsAny() const;

    /// Takes the roots out of the plan (see above). Nothing happens when already out. Roots no longer
    /// held by their owner are skipped.
    void TakeOut();
    /// Puts everything back where it was taken from. Nothing happens when not out.
    void PutBack();

private:
    struct Root {
        OxProjectTask* ptrTask = nullptr;             ///< a task root, or null
        OxProjectConstraint* ptrConstraint = nullptr; ///< a constraint root, or null
        OxProjectTask* ptrOwnerTask = nullptr;        ///< where it was held; null: the model
        int intPosition = -1; ///< its position there (before the first TakeOut: a hint)
        bool blnHeld = false; ///< it was held by its owner when taken out
    };
    /// A constraint of another owner, or one without owner, that pointed at a fragment task.
    struct Incoming {
        OxProjectConstraint* ptrConstraint = nullptr;
        OxProjectTask* ptrOwnerTask = nullptr; ///< its owner task, if any
        bool blnOwnedByModel = false;          ///< its owner is the model
        int intPosition = -1;                  ///< its position in the owner; -1: it had no owner
        OxProjectTask* ptrTaskB = nullptr;     ///< the fragment task it pointed at (kept without owner)
    };
    /// A reference that a task outside the fragment kept to a fragment constraint.
    struct Reference {
        OxProjectTask* ptrTask = nullptr;
        OxProjectConstraint* ptrConstraint = nullptr;
        int intPosition = -1;
    };

    /// Every task below the task roots (roots included, pre-order) and every constraint they hold.
    void CollectContents();
    void DetachIncoming(OxProjectTask* target, const std::vector<const OxProjectTask*>& sortedTasks,
                        const std::vector<const OxProjectConstraint*>& sortedConstraints);
    void DetachReferences(OxProjectConstraint* constraint,
                          const std::vector<const OxProjectTask*>& sortedTasks);
    /// Destroys what is held out of the plan.
    void Dispose();

    OxProjectModel& m_objModel;
    std::vector<Root> m_arrRoots;
    bool m_blnOut = false;
    // Filled while out, in the order things were taken; emptied when put back.
    std::vector<OxProjectTask*> m_arrTasks;             ///< every fragment task, pre-order
    std::vector<bool> m_arrRegistered;                  ///< per task: it had its own registry entry
    std::vector<OxProjectConstraint*> m_arrConstraints; ///< every constraint held out, incoming ones too
    std::vector<Incoming> m_arrIncoming;
    std::vector<Reference> m_arrReferences;
};

} // namespace OX::OxProject
