#include "OxPlanFragment.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxRectI.h"

#include <algorithm>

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

void OxPlanFragment::AddConstraint(OxProjectConstraint* constraint) {
    if (constraint)
        m_arrRoots.push_back(Root{nullptr, constraint, nullptr, -1, false});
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
    m_blnOut = true;
    // The roots leave their owners first, each at its position then; positions of later roots are those
    // after the earlier ones left, which is what putting back in reverse order needs.
    for (Root& root : m_arrRoots) {
        root.blnHeld = false;
        if (OxProjectTask* task = root.ptrTask) {
            root.ptrOwnerTask = dynamic_cast<OxProjectTask*>(task->Get_ptrParent());
            OxProjectTask* owner = root.ptrOwnerTask;
            OxProjectTask* atHint =
                owner ? owner->GetSubTaskPtr(root.intPosition) : m_objModel.GetSubTaskPtr(root.intPosition);
            if (atHint != task)
                root.intPosition = owner ? owner->FindSubTask(task) : m_objModel.FindSubTask(task);
            root.blnHeld = root.intPosition >= 0;
            if (root.blnHeld && owner)
                owner->TakeSubTask(root.intPosition);
            else if (root.blnHeld)
                m_objModel.TakeSubTask(root.intPosition);
        } else {
            OxProjectConstraint* constraint = root.ptrConstraint;
            root.ptrOwnerTask = constraint->Get_ptrOwnerTask();
            OxProjectTask* owner = root.ptrOwnerTask;
            OxProjectConstraint* atHint =
                owner ? owner->GetConstPtr(root.intPosition) : m_objModel.GetConstraintPtr(root.intPosition);
            if (atHint != constraint) {
                root.intPosition = -1;
                if (owner)
                    root.intPosition = owner->FindConstraint(constraint);
                else if (constraint->Get_ptrOwnerModel() == &m_objModel)
                    root.intPosition = m_objModel.FindConstraint(constraint);
            }
            root.blnHeld = root.intPosition >= 0;
            if (root.blnHeld && owner)
                owner->TakeConstraint(root.intPosition);
            else if (root.blnHeld)
                m_objModel.TakeConstraint(root.intPosition);
        }
    }

    CollectContents();
    const std::vector<const OxProjectTask*> sortedTasks = Sorted(m_arrTasks);
    const std::vector<const OxProjectConstraint*> sortedConstraints = Sorted(m_arrConstraints);
    // While the fragment's tasks are still registered, so that references resolve as they did.
    const std::size_t ownConstraints = m_arrConstraints.size();
    for (OxProjectTask* task : m_arrTasks)
        DetachIncoming(task, sortedTasks, sortedConstraints);
    for (std::size_t i = 0; i < ownConstraints; ++i)
        DetachReferences(m_arrConstraints[i], sortedTasks);

    for (OxProjectConstraint* constraint : m_arrConstraints)
        constraint->LeaveTaskRefIndex();
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    m_arrRegistered.assign(m_arrTasks.size(), false);
    for (std::size_t i = 0; registry && i < m_arrTasks.size(); ++i) {
        OxProjectTask* task = m_arrTasks[i];
        if (registry->GetProjObjectPtr(task->Get_objGUID()) == task) {
            registry->UnRegisterProjObject(task);
            m_arrRegistered[i] = true;
        }
    }
    // Out of the plan a task is drawn nowhere. The chart clears the bar of a task it no longer shows only
    // while it finds the task by GUID, so a task put back where no row shows it would keep its old bar.
    for (OxProjectTask* task : m_arrTasks) {
        task->Set_objDrawFrame(OX::OxCore::OxRectI());
        task->Set_blnVisible(false);
    }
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

void OxPlanFragment::DetachIncoming(OxProjectTask* target,
                                    const std::vector<const OxProjectTask*>& sortedTasks,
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
            incoming.ptrOwnerTask = owner;
            incoming.intPosition = owner->FindConstraint(constraint);
            if (incoming.intPosition >= 0)
                owner->TakeConstraint(incoming.intPosition);
        } else if (OxProjectModel* model = constraint->Get_ptrOwnerModel(); model == &m_objModel) {
            incoming.blnOwnedByModel = true;
            incoming.intPosition = model->FindConstraint(constraint);
            if (incoming.intPosition >= 0)
                model->TakeConstraint(incoming.intPosition);
        }
        if (incoming.intPosition >= 0) {
            m_arrConstraints.push_back(constraint);
        } else {
            incoming.ptrOwnerTask = nullptr;
            incoming.blnOwnedByModel = false;
            constraint->SetTaskBPtr(nullptr);
        }
        m_arrIncoming.push_back(incoming);
    }
}

void OxPlanFragment::DetachReferences(OxProjectConstraint* constraint,
                                      const std::vector<const OxProjectTask*>& sortedTasks) {
    auto* taskB = dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr());
    if (!taskB || taskB->CountRefConstraints() == 0 ||
        Contains(sortedTasks, static_cast<const OxProjectTask*>(taskB)))
        return;
    for (int i = taskB->CountRefConstraints() - 1; i >= 0; --i)
        if (taskB->GetRefConstraintPtr(i) == constraint) {
            m_arrReferences.push_back(Reference{taskB, constraint, i});
            taskB->RemoveRefConstraint(i);
        }
}

void OxPlanFragment::PutBack() {
    if (!m_blnOut)
        return;
    if (OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry())
        for (std::size_t i = 0; i < m_arrTasks.size(); ++i)
            if (m_arrRegistered[i])
                registry->RegisterProjObject(m_arrTasks[i]);
    for (OxProjectConstraint* constraint : m_arrConstraints)
        constraint->EnterTaskRefIndex();
    for (auto reference = m_arrReferences.rbegin(); reference != m_arrReferences.rend(); ++reference)
        reference->ptrTask->InsertRefConstraint(reference->intPosition, reference->ptrConstraint);
    for (auto incoming = m_arrIncoming.rbegin(); incoming != m_arrIncoming.rend(); ++incoming) {
        if (incoming->ptrOwnerTask)
            incoming->ptrOwnerTask->InsertConstraint(incoming->intPosition, incoming->ptrConstraint);
        else if (incoming->blnOwnedByModel)
            m_objModel.InsertConstraint(incoming->intPosition, incoming->ptrConstraint);
        else
            incoming->ptrConstraint->SetTaskBPtr(incoming->ptrTaskB);
    }
    for (auto root = m_arrRoots.rbegin(); root != m_arrRoots.rend(); ++root) {
        if (!root->blnHeld)
            continue;
        if (root->ptrTask) {
            if (root->ptrOwnerTask)
                root->ptrOwnerTask->InsertSubTask(root->intPosition, root->ptrTask);
            else
                m_objModel.InsertSubTask(root->intPosition, root->ptrTask);
        } else if (root->ptrOwnerTask) {
            root->ptrOwnerTask->InsertConstraint(root->intPosition, root->ptrConstraint);
        } else {
            m_objModel.InsertConstraint(root->intPosition, root->ptrConstraint);
        }
    }
    m_arrTasks.clear();
    m_arrRegistered.clear();
    m_arrConstraints.clear();
    m_arrIncoming.clear();
    m_arrReferences.clear();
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
        if (incoming.intPosition >= 0)
            delete incoming.ptrConstraint;
    m_arrTasks.clear();
    m_arrConstraints.clear();
    m_arrIncoming.clear();
    m_arrReferences.clear();
    m_blnOut = false;
}

} // namespace OX::OxProject
