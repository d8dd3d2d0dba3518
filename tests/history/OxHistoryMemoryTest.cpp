// Running out of memory during a command of the plan, its undo and its redo, at every allocation in
// turn: each either happens whole or fails with std::bad_alloc and leaves the plan (its saved text, its
// registry) and the history as they were. Nothing aborts and nothing leaks.
#include "OxAllocationFailure.h"
#include "OxHistory.h"
#include "OxPlanEditor.h"
#include "OxPlanFile.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

using namespace OX::OxProject;

namespace {

// Allocations are tried in turn up to this many; the commands on the small plan need far fewer.
constexpr long kMostAllocations = 20000;

/// The plan's saved text and its registry's size (what a failed step must leave as it was).
std::string StateOf(OxProjectModel& model) {
    std::string text;
    std::string error;
    EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
    return text + "\nregistry " + std::to_string(OxProjectObject::GetProjObjRegistry()->CountProjObjects());
}

OxProjectConstraint* Link(OxProjectTask* from, OxProjectTask* to) {
    auto* constraint = new OxProjectConstraint();
    constraint->SetTaskBPtr(to);
    from->AddConstraint(constraint);
    return constraint;
}

/// A (A1, A2), B and C; A1 to B, B to A2, C to A, a project-level constraint to A1.
void FillPlan(OxProjectModel& model) {
    OxProjectTask* a = model.CreateSubTask("A");
    OxProjectTask* a1 = a->CreateSubTask("A1");
    OxProjectTask* a2 = a->CreateSubTask("A2");
    OxProjectTask* b = model.CreateSubTask("B");
    OxProjectTask* c = model.CreateSubTask("C");
    Link(a1, b);
    Link(b, a2);
    Link(c, a);
    model.CreateConstraint()->SetTaskBPtr(a1);
    model.UpdateSyncModel();
}

/// Runs act with the n-th allocation failing, for n = 1, 2, ... until act no longer meets a failure.
/// Each failed run must leave state() as it was; the run that succeeds is kept. Returns the number of runs.
long EveryFailure(const std::function<void()>& act, const std::function<std::string()>& state) {
    for (long n = 1; n <= kMostAllocations; ++n) {
        const std::string before = state();
        bool thrown = false;
        OxAllocationFailure::FailAt(n);
        try {
            act();
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        const bool failed = OxAllocationFailure::Disarm();
        if (!failed)
            return n;
        EXPECT_TRUE(thrown) << "allocation " << n << " failed without a std::bad_alloc";
        EXPECT_TRUE(state() == before) << "allocation " << n << " changed the plan or its history";
        if (::testing::Test::HasFailure())
            return n;
    }
    ADD_FAILURE() << "still failing after " << kMostAllocations << " allocations";
    return kMostAllocations;
}

TEST(HistoryOutOfMemory, CommandsUndoAndRedoHappenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::function<void(OxPlanEditor&, OxProjectModel&)> run;
    };
    const Case cases[] = {
        {"Add Task", [](OxPlanEditor& e, OxProjectModel&) { e.AddTask("NewTask"); }},
        {"Delete Task", [](OxPlanEditor& e, OxProjectModel& m) { e.DeleteTask(m.GetSubTaskPtr(0)); }},
        {"Delete ALL Tasks", [](OxPlanEditor& e, OxProjectModel&) { e.DeleteAllTasks(); }},
        {"NEW Project", [](OxPlanEditor& e, OxProjectModel&) { e.ClearPlan("NEW Project"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OxProjectModel model;
        FillPlan(model);
        OxHistory history;
        const auto state = [&] { return StateOf(model) + "\nsteps " + std::to_string(history.CountDone()); };
        EXPECT_GT(EveryFailure(
                      [&] {
                          OxPlanEditor editor(model, history);
                          test.run(editor, model);
                      },
                      state),
                  1);
        ASSERT_EQ(history.CountDone(), 1u);
        EXPECT_GT(EveryFailure([&] { history.Undo(); }, state), 1);
        ASSERT_EQ(history.CountDone(), 0u);
        EXPECT_GT(EveryFailure([&] { history.Redo(); }, state), 1);
        ASSERT_EQ(history.CountDone(), 1u);
        history.Clear();
        model.DeleteAllConstraints();
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

} // namespace
