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
    OxProjectTask* task = m_objModel.CreateSubTask(name);
    if (!task)
        return nullptr;
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    fragment->AddTask(task, m_objModel.CountSubTasks() - 1);
    m_objHistory.Push(std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::PutIn));
    return task;
}

OxProjectTask* OxPlanEditor::AddSubTask(OxProjectTask* parent, const std::string& name,
                                        const std::string& stepName) {
    if (!parent)
        return nullptr;
    OxProjectTask* task = parent->CreateSubTask(name);
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    fragment->AddTask(task, parent->CountSubTasks() - 1);
    m_objHistory.Push(std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::PutIn));
    return task;
}

bool OxPlanEditor::DeleteTask(OxProjectTask* task, const std::string& stepName) {
    if (!task)
        return false;
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    fragment->AddTask(task);
    fragment->TakeOut();
    if (!fragment->HoldsAny())
        return false;
    m_objHistory.Push(
        std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::TookOut));
    return true;
}

void OxPlanEditor::DeleteAllTasks(const std::string& stepName) {
    if (m_objModel.CountSubTasks() == 0)
        return;
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    // Each task stands first once those before it are out.
    for (int i = 0; i < m_objModel.CountSubTasks(); ++i)
        fragment->AddTask(m_objModel.GetSubTaskPtr(i), 0);
    fragment->TakeOut();
    m_objHistory.Push(
        std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::TookOut));
}

void OxPlanEditor::ClearPlan(const std::string& stepName) {
    if (m_objModel.CountSubTasks() > 0 || m_objModel.CountConstraints() > 0) {
        // As NEW deletes: the project-level constraints first, then the tasks.
        auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
        for (int i = 0; i < m_objModel.CountConstraints(); ++i)
            fragment->AddConstraint(m_objModel.GetConstraintPtr(i));
        for (int i = 0; i < m_objModel.CountSubTasks(); ++i)
            fragment->AddTask(m_objModel.GetSubTaskPtr(i), 0);
        fragment->TakeOut();
        m_objHistory.Push(
            std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::TookOut));
    }
    // What is left in the registry belongs to no task of the plan: it may be gone by the time of an undo.
    if (OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry())
        registry->ClearRegistry();
}

void OxPlanEditor::RecordAppendedTasks(int first, const std::string& stepName) {
    if (first < 0 || first >= m_objModel.CountSubTasks())
        return;
    auto fragment = std::make_unique<OxPlanFragment>(m_objModel);
    for (int i = first; i < m_objModel.CountSubTasks(); ++i)
        fragment->AddTask(m_objModel.GetSubTaskPtr(i), first);
    m_objHistory.Push(std::make_unique<OxFragmentStep>(stepName, std::move(fragment), OxFragmentStep::PutIn));
}

} // namespace OX::OxProject
