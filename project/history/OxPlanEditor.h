#pragma once
// OxPlanEditor: the commands that add and delete tasks, each done on the model and recorded in the
// history as one undo step ("Add Task", "Delete Task", ...). Deleting keeps what it removes alive in
// its step (OxPlanFragment), so that undo puts back the same tasks. An OPEN or an import, which append
// tasks through the model themselves, record them afterwards with RecordAppendedTasks. A command that
// runs out of memory (std::bad_alloc) before it is done leaves the plan and the history as they were
// (RecordAppendedTasks: the history; the tasks stay appended). The editor holds
// the model and the history by reference and owns neither; it is cheap to make for each command. None
// of the commands rebuilds the model's tree: the caller does, as after any deletion.

#include <memory>
#include <string>

namespace OX::OxProject {

class OxHistory;
class OxPlanFragment;
class OxProjectModel;
class OxProjectTask;

class OxPlanEditor {
public:
    OxPlanEditor(OxProjectModel& model, OxHistory& history) : m_objModel(model), m_objHistory(history) {}

    /// A top-level task named name, appended (as the model's CreateSubTask); null (no step) for an empty
    /// name.
    OxProjectTask* AddTask(const std::string& name, const std::string& stepName = "Add Task");
    /// A subtask named name appended under parent; null (no step) for a null parent.
    OxProjectTask* AddSubTask(OxProjectTask* parent, const std::string& name,
                              const std::string& stepName = "Add SubTask");
    /// Deletes task with its subtree, as the model's or its parent's DeleteSubTask does: true; false (no
    /// step) for a null task or one the plan does not hold.
    bool DeleteTask(OxProjectTask* task, const std::string& stepName = "Delete Task");
    /// Deletes every top-level task with its subtree (project-level constraints that do not point at a
    /// task stay). No step when there is no task.
    void DeleteAllTasks(const std::string& stepName = "Delete ALL Tasks");
    /// Empties the plan as NEW and CLOSE do: the project-level constraints, then every task, then the
    /// registry's remaining entries (those of objects outside the plan are not brought back by undo).
    /// No step when the plan holds nothing.
    void ClearPlan(const std::string& stepName);
    /// Records the top-level tasks from position first to the end, which the model has just appended,
    /// as one step named stepName (an OPEN), into the history's open group if any. No step when there
    /// are none.
    void RecordAppendedTasks(int first, const std::string& stepName);

private:
    /// Takes fragment out as the step stepName: true; false (no step) when it held nothing.
    bool TakeOut(std::unique_ptr<OxPlanFragment> fragment, const std::string& stepName);

    OxProjectModel& m_objModel;
    OxHistory& m_objHistory;
};

} // namespace OX::OxProject
