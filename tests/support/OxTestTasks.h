#pragma once
// OxTestTasks: every task of a model in tree order (pre-order), walked without recursion, for tests that
// look at each task of a plan of any depth. The model owns the tasks.

#include "OxProjectModel.h"
#include "OxProjectTask.h"

#include <vector>

namespace OxTest {

inline std::vector<OX::OxProject::OxProjectTask*> TasksOf(OX::OxProject::OxProjectModel& model) {
    std::vector<OX::OxProject::OxProjectTask*> tasks;
    std::vector<OX::OxProject::OxProjectTask*> pending;
    for (int i = model.CountSubTasks() - 1; i >= 0; --i)
        pending.push_back(model.GetSubTaskPtr(i));
    while (!pending.empty()) {
        OX::OxProject::OxProjectTask* task = pending.back();
        pending.pop_back();
        tasks.push_back(task);
        for (int i = task->CountSubTasks() - 1; i >= 0; --i)
            pending.push_back(task->GetSubTaskPtr(i));
    }
    return tasks;
}

} // namespace OxTest
