/*
 * Turns each add or delete command into a change of the model plus one undo step built around an
 * OxPlanFragment that names the tasks touched. Additions build the step first, create the task,
 * then note it in the fragment. Deletions collect roots in a fragment and hand it to the private
 * TakeOut, which removes them and pushes the step. AddTask, AddSubTask and TakeOut reserve room in
 * the history before they touch the plan.
 */
#include "OxPlanEditor.h"

#include "OxFragmentStep.h"
#include "OxHistory.h"
#include "OxPlanFragment.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <memory>

namespace OX::OxProject {

OxProjectTask* OxPlanEditor::AddTask(const std::string& name, const std::string& stepName) {
    if (name.empty())
        return nullptr;
    // Everything the step needs is made before the plan changes: running out of memory changes nothing.
    m_objHistory.Reserve();
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    // Stays valid after the move below, which passes on ownership but leaves the fragment itself
    // where it is.
    OxPlanFragment& added = *fragment;
    auto step = std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::PutIn);
    OxProjectTask* task = m_objModel.CreateSubTask(name);
    // The new task is the last one: with 4 top-level tasks after the append, its position is 3.
    // The fragment made room for one root when built, so noting it allocates nothing.
    added.AddTask(task, m_objModel.CountSubTasks() - 1);
    m_objHistory.Push(std::move(step));
    return task;
}

OxProjectTask* OxPlanEditor::AddSubTask(OxProjectTask* parent, const std::string& name,
                                        const std::string& stepName) {
    if (!parent)
        return nullptr;
    m_objHistory.Reserve();
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    OxPlanFragment& added = *fragment;
    auto step = std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::PutIn);
    OxProjectTask* task = parent->CreateSubTask(name);
    added.AddTask(task, parent->CountSubTasks() - 1);
    m_objHistory.Push(std::move(step));
    return task;
}

bool OxPlanEditor::DeleteTask(OxProjectTask* task, const std::string& stepName) {
    if (!task)
        return false;
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    // Without a position, the fragment searches the siblings for the task when it is taken out.
    fragment->AddTask(task);
    return TakeOut(std::move(fragment), stepName);
}

void OxPlanEditor::DeleteAllTasks(const std::string& stepName) {
    const int count = m_objModel.CountSubTasks();
    if (count == 0)
        return;
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel, static_cast<std::size_t>(count));
    // Adding a root only notes it; no task leaves the model before TakeOut, so each index stays
    // right.
    for (int i = 0; i < count; ++i)
        fragment->AddTask(m_objModel.GetSubTaskPtr(i), i);
    TakeOut(std::move(fragment), stepName);
}

void OxPlanEditor::ClearPlan(const std::string& stepName) {
    const int constraints = m_objModel.CountConstraints();
    const int tasks = m_objModel.CountSubTasks();
    // An empty plan makes no step, but the registry is still cleared below.
    if (constraints > 0 || tasks > 0) {
        // As NEW deletes: the project-level constraints first, then the tasks.
        auto fragment = std::make_unique<OxPlanFragment>(m_objModel, static_cast<std::size_t>(constraints) +
                                                                         static_cast<std::size_t>(tasks));
        for (int i = 0; i < constraints; ++i)
            fragment->AddConstraint(m_objModel.GetConstraintPtr(i), i);
        for (int i = 0; i < tasks; ++i)
            fragment->AddTask(m_objModel.GetSubTaskPtr(i), i);
        if (!TakeOut(std::move(fragment), stepName))
            return;
    }
    // What is left in the registry belongs to no task of the plan: it may be gone by the time of an undo.
    if (OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry())
        registry->ClearRegistry();
}

void OxPlanEditor::RecordAppendedTasks(int first, const std::string& stepName) {
    const int count = m_objModel.CountSubTasks();
    if (first < 0 || first >= count)
        return;
    m_objHistory.Reserve();
    // With first 5 and 8 tasks, positions 5, 6 and 7 become the roots. The tasks stay in the plan,
    // so the fragment owns none of them.
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel, static_cast<std::size_t>(count - first));
    for (int i = first; i < count; ++i)
        fragment->AddTask(m_objModel.GetSubTaskPtr(i), i);
    m_objHistory.Push(std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::PutIn));
}

bool OxPlanEditor::TakeOut(std::unique_ptr<OxPlanFragment> fragment, const std::string& stepName) {
    m_objHistory.Reserve();
    OxPlanFragment& out = *fragment;
    auto step = std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::TookOut);
    // If this throws, the fragment is still in the plan, so the dying step destroys no task.
    out.TakeOut();
    // Roots their owner no longer held were skipped; with none held, the dropped step has nothing
    // to delete.
    if (!out.HoldsAny())
        return false;
    m_objHistory.Push(std::move(step));
    return true;
}

} // namespace OX::OxProject
