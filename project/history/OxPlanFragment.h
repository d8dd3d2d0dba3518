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
    /// roots: how many roots will be added (room is made for them now, so adding them needs no memory).
    explicit OxPlanFragment(OxProjectModel& model, std::size_t roots = 1) : m_objModel(model) {
        m_arrRoots.reserve(roots);
    }
    /// Destroys what the fragment holds while it is out of the plan.
    ~OxPlanFragment();
    OxPlanFragment(const OxPlanFragment&) = delete;
    OxPlanFragment& operator=(const OxPlanFragment&) = delete;

    /// Adds a task of the plan (a top-level task of the model or a subtask) as a root; roots are taken
    /// out in the order added. A task must not lie in the subtree of another root. Null is ignored.
    /// position: where the task stands among its siblings now, if known (it spares a search; a wrong one
    /// is found out and ignored); -1 when not known.
    void AddTask(OxProjectTask* task, int position = -1);
    /// Adds a constraint held by a task of the plan or by the model as a root, with its position there
    /// as for a task. Null is ignored.
    void AddConstraint(OxProjectConstraint* constraint, int position = -1);
    bool IsEmpty() const { return m_arrRoots.empty(); }
    bool IsOut() const { return m_blnOut; }
    /// True when out and at least one root was held by its owner when taken out.
    bool HoldsAny() const;

    /// Takes the roots out of the plan (see above). Nothing happens when already out. Roots no longer
    /// held by their owner are skipped. Running out of memory (std::bad_alloc) leaves the plan as it was
    /// and the fragment in it.
    void TakeOut();
    /// Puts everything back where it was taken from. Nothing happens when not out. Running out of memory
    /// (std::bad_alloc) leaves the plan as it was and the fragment out.
    void PutBack();

private:
    struct Root {
        OxProjectTask* ptrTask = nullptr;             ///< a task root, or null
        OxProjectConstraint* ptrConstraint = nullptr; ///< a constraint root, or null
        OxProjectTask* ptrOwnerTask = nullptr;        ///< where it was held; null: the model
        int intPosition = -1;                         ///< its position there (until taken out: a hint)
        bool blnHeld = false;                         ///< it was held by its owner when taken out
    };
    /// A constraint of another owner, or one without owner, that pointed at a fragment task.
    struct Incoming {
        OxProjectConstraint* ptrConstraint = nullptr;
        OxProjectTask* ptrOwnerTask = nullptr; ///< its owner task, if any
        bool blnOwnedByModel = false;          ///< its owner is the model
        int intPosition = -1;                  ///< its position in the owner when taken out
        OxProjectTask* ptrTaskB = nullptr;     ///< the fragment task it pointed at (kept without owner)
    };
    /// A reference that a task outside the fragment kept to a fragment constraint.
    struct Reference {
        OxProjectTask* ptrTask = nullptr;
        OxProjectConstraint* ptrConstraint = nullptr;
        int intPosition = -1;
    };

    /// Finds, without changing the plan, everything that taking out changes (all the memory it needs).
    void Prepare();
    /// The owner and the position of root now; held when it is there.
    void LocateRoot(Root& root);
    /// Every task below the held task roots (roots included, pre-order) and every constraint they hold.
    void CollectContents();
    /// The constraints outside the fragment that point at target, and the references tasks outside keep
    /// to the fragment's constraint.
    void FindIncoming(OxProjectTask* target, const std::vector<const OxProjectTask*>& sortedTasks,
                      const std::vector<const OxProjectConstraint*>& sortedConstraints);
    void FindReferences(OxProjectConstraint* constraint,
                        const std::vector<const OxProjectTask*>& sortedTasks);
    /// A held root out of its owner, or back at its position.
    void TakeRoot(const Root& root);
    void PutRoot(const Root& root);
    /// Empties the records of what is out.
    void Forget();
    /// Destroys what is held out of the plan.
    void Dispose();

    OxProjectModel& m_objModel;
    std::vector<Root> m_arrRoots;
    bool m_blnOut = false;
    // Filled by TakeOut; emptied when put back.
    std::vector<OxProjectTask*> m_arrTasks;             ///< every fragment task, pre-order
    std::vector<bool> m_arrRegistered;                  ///< per task: it had its own registry entry
    std::vector<OxProjectConstraint*> m_arrConstraints; ///< every constraint held out, incoming ones too
    std::vector<Incoming> m_arrIncoming;
    std::vector<Reference> m_arrReferences; ///< last position of each task first
    /// The held roots (indexes into m_arrRoots), those of one owner by rising position: put back in this
    /// order, taken out in the opposite one.
    std::vector<std::size_t> m_arrOrder;
};

} // namespace OX::OxProject
