#include "OxPlanFragment.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxRectI.h"

#include <algorithm>
#include <functional>

namespace OX::OxProject {

namespace {

template <typename T> std::vector<const T*> Sorted(const std::vector<T*>& items) {
    std::vector<const T*> sorted(items.begin(), items.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

template <typename T> bool Contains(const std::vector<const T*>& sorted, const T* item) {
    return std::binary_search(sorted.begin(), sorted.end(), item);
}

OxTaskRefIndex* TaskRefIndex() {
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    return registry ? &registry->GetTaskRefIndex() : nullptr;
}

} // namespace

OxPlanFragment::~OxPlanFragment() {
    if (m_blnOut)
        Dispose();
}

void OxPlanFragment::AddTask(OxProjectTask* task, int position) {
    if (task)
        m_arrRoots.push_back(Root{task, nullptr, nullptr, position, false});
}

void OxPlanFragment::AddConstraint(OxProjectConstraint* constraint, int position) {
    if (constraint)
        m_arrRoots.push_back(Root{nullptr, constraint, nullptr, position, false});
}

bool OxPlanFragment::HoldsAny() const {
    if (!m_blnOut)
        return false;
    for (const Root& root : m_arrRoots)
        if (root.blnHeld)
            return true;
    return false;
}

void OxPlanFragment::TakeOut() {
    if (m_blnOut)
        return;
    // Everything that needs memory comes first, while the plan is untouched: running out of memory here
    // leaves the plan as it was (and the fragment in it). Taking out then allocates nothing.
    try {
        Prepare();
    } catch (...) {
        Forget();
        throw;
    }
    for (Incoming& incoming : m_arrIncoming) {
        if (incoming.ptrOwnerTask) {
            incoming.intPosition = incoming.ptrOwnerTask->FindConstraint(incoming.ptrConstraint);
            incoming.ptrOwnerTask->TakeConstraint(incoming.intPosition);
        } else if (incoming.blnOwnedByModel) {
            incoming.intPosition = m_objModel.FindConstraint(incoming.ptrConstraint);
            m_objModel.TakeConstraint(incoming.intPosition);
        } else {
            incoming.ptrConstraint->SetTaskBPtr(nullptr);
        }
    }
    for (const Reference& reference : m_arrReferences)
        reference.ptrTask->RemoveRefConstraint(reference.intPosition);
    for (OxProjectConstraint* constraint : m_arrConstraints)
        constraint->LeaveTaskRefIndex();
    if (OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry())
        for (std::size_t i = 0; i < m_arrTasks.size(); ++i)
            if (m_arrRegistered[i])
                registry->UnRegisterProjObject(m_arrTasks[i]);
    // Out of the plan a task is drawn nowhere. The chart clears the bar of a task it no longer shows only
    // while it finds the task by GUID, so a task put back where no row shows it would keep its old bar.
    for (OxProjectTask* task : m_arrTasks) {
        task->Set_objDrawFrame(OX::OxCore::OxRectI());
        task->Set_blnVisible(false);
    }
    // Last in each owner first, so that every root leaves from the position it had.
    for (auto index = m_arrOrder.rbegin(); index != m_arrOrder.rend(); ++index)
        TakeRoot(m_arrRoots[*index]);
    m_blnOut = true;
}

void OxPlanFragment::Prepare() {
    // A rebuild of the tree that the model owes is made now, not while tasks leave it.
    m_objModel.Size();
    for (Root& root : m_arrRoots)
        LocateRoot(root);
    m_arrOrder.clear();
    for (std::size_t i = 0; i < m_arrRoots.size(); ++i)
        if (m_arrRoots[i].blnHeld)
            m_arrOrder.push_back(i);
    // Roots of one owner (and kind) together, by rising position; owners are independent of each other.
    std::sort(m_arrOrder.begin(), m_arrOrder.end(), [this](std::size_t a, std::size_t b) {
        const Root& x = m_arrRoots[a];
        const Root& y = m_arrRoots[b];
        const std::less<const OxProjectTask*> before;
        if (x.ptrOwnerTask != y.ptrOwnerTask)
            return before(x.ptrOwnerTask, y.ptrOwnerTask);
        if (!x.ptrTask != !y.ptrTask)
            return !x.ptrTask;
        return x.intPosition < y.intPosition;
    });
    CollectContents();
    const std::vector<const OxProjectTask*> sortedTasks = Sorted(m_arrTasks);
    const std::vector<const OxProjectConstraint*> sortedConstraints = Sorted(m_arrConstraints);
    // While the fragment's tasks are still registered, so that references resolve as they did.
    const std::size_t ownConstraints = m_arrConstraints.size();
    for (OxProjectTask* task : m_arrTasks)
        FindIncoming(task, sortedTasks, sortedConstraints);
    for (std::size_t i = 0; i < ownConstraints; ++i)
        FindReferences(m_arrConstraints[i], sortedTasks);
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    m_arrRegistered.assign(m_arrTasks.size(), false);
    for (std::size_t i = 0; registry && i < m_arrTasks.size(); ++i)
        m_arrRegistered[i] = registry->GetProjObjectPtr(m_arrTasks[i]->Get_objGUID()) == m_arrTasks[i];
}

void OxPlanFragment::LocateRoot(Root& root) {
    root.blnHeld = false;
    if (OxProjectTask* task = root.ptrTask) {
        root.ptrOwnerTask = dynamic_cast<OxProjectTask*>(task->Get_ptrParent());
        OxProjectTask* owner = root.ptrOwnerTask;
        OxProjectTask* atHint =
            owner ? owner->GetSubTaskPtr(root.intPosition) : m_objModel.GetSubTaskPtr(root.intPosition);
        if (atHint != task)
            root.intPosition = owner ? owner->FindSubTask(task) : m_objModel.FindSubTask(task);
    } else {
        OxProjectConstraint* constraint = root.ptrConstraint;
        root.ptrOwnerTask = constraint->Get_ptrOwnerTask();
        OxProjectTask* owner = root.ptrOwnerTask;
        const bool inModel = !owner && constraint->Get_ptrOwnerModel() == &m_objModel;
        OxProjectConstraint* atHint = owner     ? owner->GetConstPtr(root.intPosition)
                                      : inModel ? m_objModel.GetConstraintPtr(root.intPosition)
                                                : nullptr;
        if (atHint != constraint)
            root.intPosition = owner     ? owner->FindConstraint(constraint)
                               : inModel ? m_objModel.FindConstraint(constraint)
                                         : -1;
    }
    root.blnHeld = root.intPosition >= 0;
}

void OxPlanFragment::TakeRoot(const Root& root) {
    OxProjectTask* owner = root.ptrOwnerTask;
    if (root.ptrTask) {
        if (owner)
            owner->TakeSubTask(root.intPosition);
        else
            m_objModel.TakeSubTask(root.intPosition);
    } else if (owner) {
        owner->TakeConstraint(root.intPosition);
    } else {
        m_objModel.TakeConstraint(root.intPosition);
    }
}

void OxPlanFragment::PutRoot(const Root& root) {
    OxProjectTask* owner = root.ptrOwnerTask;
    if (root.ptrTask) {
        if (owner)
            owner->InsertSubTask(root.intPosition, root.ptrTask);
        else
            m_objModel.InsertSubTask(root.intPosition, root.ptrTask);
    } else if (owner) {
        owner->InsertConstraint(root.intPosition, root.ptrConstraint);
    } else {
        m_objModel.InsertConstraint(root.intPosition, root.ptrConstraint);
    }
}

void OxPlanFragment::Forget() {
    m_arrTasks.clear();
    m_arrRegistered.clear();
    m_arrConstraints.clear();
    m_arrIncoming.clear();
    m_arrReferences.clear();
    m_arrOrder.clear();
}

void OxPlanFragment::CollectContents() {
    m_arrTasks.clear();
    m_arrConstraints.clear();
    std::vector<OxProjectTask*> pending;
    for (const Root& root : m_arrRoots) {
        if (!root.blnHeld)
            continue;
        if (root.ptrConstraint) {
            m_arrConstraints.push_back(root.ptrConstraint);
            continue;
        }
        // Pre-order without recursion: a subtree may be far deeper than the stack allows.
        pending.push_back(root.ptrTask);
        while (!pending.empty()) {
            OxProjectTask* task = pending.back();
            pending.pop_back();
            m_arrTasks.push_back(task);
            for (int i = 0; i < task->CountConstraints(); ++i)
                if (OxProjectConstraint* constraint = task->GetConstPtr(i))
                    m_arrConstraints.push_back(constraint);
            for (int i = task->CountSubTasks() - 1; i >= 0; --i)
                if (OxProjectTask* sub = task->GetSubTaskPtr(i))
                    pending.push_back(sub);
        }
    }
}

void OxPlanFragment::FindIncoming(OxProjectTask* target, const std::vector<const OxProjectTask*>& sortedTasks,
                                  const std::vector<const OxProjectConstraint*>& sortedConstraints) {
    OxTaskRefIndex* index = TaskRefIndex();
    if (!index)
        return;
    for (OxProjectConstraint* constraint : index->GetHolders(target->Get_objGUID())) {
        if (Contains(sortedConstraints, static_cast<const OxProjectConstraint*>(constraint)))
            continue;
        // One that names this GUID but reaches another task (a twin) is left alone, as deleting does.
        if (constraint->GetTaskBPtr() != target)
            continue;
        Incoming incoming;
        incoming.ptrConstraint = constraint;
        incoming.ptrTaskB = target;
        if (OxProjectTask* owner = constraint->Get_ptrOwnerTask()) {
            if (Contains(sortedTasks, static_cast<const OxProjectTask*>(owner)))
                continue;
            if (owner->FindConstraint(constraint) >= 0)
                incoming.ptrOwnerTask = owner;
        } else if (constraint->Get_ptrOwnerModel() == &m_objModel) {
            incoming.blnOwnedByModel = m_objModel.FindConstraint(constraint) >= 0;
        }
        // Those with an owner leave it with the fragment; one without forgets its task B.
        if (incoming.ptrOwnerTask || incoming.blnOwnedByModel)
            m_arrConstraints.push_back(constraint);
        m_arrIncoming.push_back(incoming);
    }
}

void OxPlanFragment::FindReferences(OxProjectConstraint* constraint,
                                    const std::vector<const OxProjectTask*>& sortedTasks) {
    auto* taskB = dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr());
    if (!taskB || taskB->CountRefConstraints() == 0 ||
        Contains(sortedTasks, static_cast<const OxProjectTask*>(taskB)))
        return;
    // Last first, so that removing them in this order leaves each earlier position as it was.
    for (int i = taskB->CountRefConstraints() - 1; i >= 0; --i)
        if (taskB->GetRefConstraintPtr(i) == constraint)
            m_arrReferences.push_back(Reference{taskB, constraint, i});
}

void OxPlanFragment::PutBack() {
    if (!m_blnOut)
        return;
    // Each stage may run out of memory; what the stages before it did is then taken back without
    // allocating, so the fragment stays out, whole, as it was.
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    m_objModel.Size(); // an owed rebuild of the tree, before anything moves
    std::size_t roots = 0;
    std::size_t registered = 0;
    std::size_t filed = 0;
    std::size_t references = 0;
    std::size_t incomings = 0;
    try {
        for (; roots < m_arrOrder.size(); ++roots)
            PutRoot(m_arrRoots[m_arrOrder[roots]]);
        for (; registry && registered < m_arrTasks.size(); ++registered)
            if (m_arrRegistered[registered])
                registry->RegisterProjObject(m_arrTasks[registered]);
        for (; filed < m_arrConstraints.size(); ++filed)
            m_arrConstraints[filed]->EnterTaskRefIndex();
        for (; references < m_arrReferences.size(); ++references) {
            const Reference& reference = m_arrReferences[m_arrReferences.size() - 1 - references];
            reference.ptrTask->InsertRefConstraint(reference.intPosition, reference.ptrConstraint);
        }
        for (; incomings < m_arrIncoming.size(); ++incomings) {
            Incoming& incoming = m_arrIncoming[m_arrIncoming.size() - 1 - incomings];
            if (incoming.ptrOwnerTask)
                incoming.ptrOwnerTask->InsertConstraint(incoming.intPosition, incoming.ptrConstraint);
            else if (incoming.blnOwnedByModel)
                m_objModel.InsertConstraint(incoming.intPosition, incoming.ptrConstraint);
            else
                incoming.ptrConstraint->SetTaskBPtr(incoming.ptrTaskB);
        }
    } catch (...) {
        for (std::size_t i = incomings; i-- > 0;) {
            Incoming& incoming = m_arrIncoming[m_arrIncoming.size() - 1 - i];
            if (incoming.ptrOwnerTask)
                incoming.ptrOwnerTask->TakeConstraint(incoming.intPosition);
            else if (incoming.blnOwnedByModel)
                m_objModel.TakeConstraint(incoming.intPosition);
            else
                incoming.ptrConstraint->SetTaskBPtr(nullptr);
        }
        for (std::size_t i = references; i-- > 0;) {
            const Reference& reference = m_arrReferences[m_arrReferences.size() - 1 - i];
            reference.ptrTask->RemoveRefConstraint(reference.intPosition);
        }
        for (std::size_t i = filed; i-- > 0;)
            m_arrConstraints[i]->LeaveTaskRefIndex();
        for (std::size_t i = registered; i-- > 0;)
            if (m_arrRegistered[i])
                registry->UnRegisterProjObject(m_arrTasks[i]);
        for (std::size_t i = roots; i-- > 0;)
            TakeRoot(m_arrRoots[m_arrOrder[i]]);
        throw;
    }
    Forget();
    m_blnOut = false;
}

void OxPlanFragment::Dispose() {
    // Cut every reference first: the tasks named may die before the constraints that name them.
    for (OxProjectConstraint* constraint : m_arrConstraints)
        constraint->ForgetTasks();
    for (const Root& root : m_arrRoots) {
        if (!root.blnHeld)
            continue;
        if (root.ptrTask)
            delete root.ptrTask;
        else
            delete root.ptrConstraint;
    }
    for (const Incoming& incoming : m_arrIncoming)
        if (incoming.ptrOwnerTask || incoming.blnOwnedByModel)
            delete incoming.ptrConstraint;
    Forget();
    m_blnOut = false;
}

} // namespace OX::OxProject
