/*
 * Settles GUID clashes while a plan is read beside live tasks, in two phases. Admit registers each
 * task as it is read and passes the outcome to the current reading, found through a thread-local
 * pointer. Redirect then walks the finished trees and repoints constraints using the recorded
 * moves, so it must run after the last Admit and while the moved tasks are still registered.
 */
#include "OxReadIdentities.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <vector>

namespace OX::OxProject {

namespace {

thread_local OxReadIdentities* t_ptrCurrent = nullptr;

} // namespace

OxReadIdentities::OxReadIdentities(const OxProjectObjectMap* registry)
    : m_blnTrackKept(registry && registry->CountProjObjects() > 0), m_ptrOuter(t_ptrCurrent) {
    t_ptrCurrent = this;
}

// Readings must end in the reverse order of their construction on a thread, or this restores the
// wrong one.
OxReadIdentities::~OxReadIdentities() { t_ptrCurrent = m_ptrOuter; }

OxReadIdentities* OxReadIdentities::Current() { return t_ptrCurrent; }

void OxReadIdentities::Admit(OxProjectObjectMap& registry, OxProjectObject& task) {
    const YON::YonGUID128 stored = task.Get_objGUID();
    YON::YonGUID128 fresh;
    OxProjectObject* holder = registry.GetProjObjectPtr(stored);
    if (holder && holder != &task) {
        // fresh stays null unless this branch runs, which is how Note tells a kept GUID from a
        // moved one.
        do
            fresh.newID();
        while (registry.GetProjObjectPtr(fresh));
        const bool modified = task.IsModified();
        task.Set_objGUID(fresh);
        task.SetModified(modified);
    }
    // Registered only after any GUID change, so that the entry is filed under the final GUID.
    registry.RegisterProjObject(&task, task.Get_objGUID());
    if (OxReadIdentities* reading = Current())
        reading->Note(stored, fresh);
}

void OxReadIdentities::Note(const YON::YonGUID128& stored, const YON::YonGUID128& fresh) {
    if (!m_blnTrackKept)
        return;
    // If X was live beforehand, two plan tasks saved as X take F1 and F2, and only X -> F1 is
    // noted. If X was free, the first keeps it and the second's move goes unnoted.
    if (fresh.isNull())
        m_setKept.insert(stored);
    else if (m_setKept.count(stored) == 0)
        m_mapMoved.emplace(stored, fresh); // the first task to leave stored keeps its references
}

void OxReadIdentities::Redirect(OxProjectModel& model, int first) const {
    if (m_mapMoved.empty())
        return;
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    if (!registry)
        return;
    // The task that took the place of a moved GUID; null for a GUID that did not move.
    const auto movedTask = [&](const OxProjObjectAggPtr& reference) -> OxProjectObject* {
        const auto found = m_mapMoved.find(reference.Get_objGUID());
        return found == m_mapMoved.end() ? nullptr : registry->GetProjObjectPtr(found->second);
    };
    std::vector<OxProjectTask*> pending;
    // Pushed last to first, so that the stack hands tasks out in document order.
    for (int position = model.CountSubTasks() - 1; position >= first; --position)
        pending.push_back(model.GetSubTaskPtr(position));
    while (!pending.empty()) {
        OxProjectTask* task = pending.back();
        pending.pop_back();
        if (!task)
            continue;
        const int constraints = task->CountConstraints();
        for (int i = 0; i < constraints; ++i) {
            OxProjectConstraint* constraint = task->GetConstPtr(i);
            if (!constraint)
                continue;
            if (OxProjectObject* moved = movedTask(constraint->Get_ptrTaskA()))
                constraint->SetTaskAPtr(moved);
            if (OxProjectObject* moved = movedTask(constraint->Get_ptrTaskB()))
                constraint->SetTaskBPtr(moved);
        }
        for (int i = task->CountSubTasks() - 1; i >= 0; --i)
            pending.push_back(task->GetSubTaskPtr(i));
    }
}

} // namespace OX::OxProject
