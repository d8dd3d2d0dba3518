/*
 * Checks the plan commands and the recording steps against a real OxProjectModel, with the plan's
 * saved text as the measure: undo must give the text from before a change, redo the text from
 * after it. Commands go through OxPlanEditor, which pushes its own steps, while value and
 * constraint edits use a step that is built before the edit, finished after it and pushed only if
 * Finish() reports a change. ExpectWhole() adds what the text comparison does not look at: the
 * registry, the owners and targets of constraints and the row count. The registry is shared by all
 * models in the process, so the fixture clears it around each test.
 */
#include "OxPlanEditor.h"
#include "OxTestTasks.h"

#include "OxConstraintSetStep.h"
#include "OxHistory.h"
#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxProjectValuesStep.h"
#include "OxTaskValuesStep.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace OX::OxProject;
namespace fs = std::filesystem;

namespace {

OxDateTime Date(int year, int month, int day) {
    OxDateTime date;
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(day);
    return date;
}

// One registry serves every model, so the tasks of a second model count here too for as long as
// they are registered.
OxProjectObjectMap& Registry() { return *OxProjectObject::GetProjObjRegistry(); }

// The text is the snapshot that the tests compare. A failed conversion is reported but does not
// stop the test.
std::string TextOf(OxProjectModel& model) {
    std::string text;
    std::string error;
    EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
    return text;
}

// The new constraint is handed to the from task, which holds it from then on; callers use the
// returned pointer only to set more values.
OxProjectConstraint* Link(OxProjectTask* from, OxProjectTask* to, const std::string& name) {
    auto* constraint = new OxProjectConstraint();
    constraint->Set_strName(name);
    constraint->SetTaskBPtr(to);
    from->AddConstraint(constraint);
    return constraint;
}

/// The plan is whole: every task is registered under its GUID and nothing else is, every constraint is
/// held by its owner and points at a task of the plan (or at none), and the tree has one row per task.
void ExpectWhole(OxProjectModel& model, const std::string& where) {
    SCOPED_TRACE(where);
    const std::vector<OxProjectTask*> tasks = OxTest::TasksOf(model);
    const std::set<OxProjectTask*> inPlan(tasks.begin(), tasks.end());
    // Equal counts together with the lookup of each task below prove that nothing else is
    // registered, for example a deleted task left behind.
    EXPECT_EQ(Registry().CountProjObjects(), tasks.size());
    for (OxProjectTask* task : tasks) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(Registry().GetProjObjectPtr(task->Get_objGUID()), task) << task->Get_strName();
        for (int i = 0; i < task->CountConstraints(); ++i) {
            OxProjectConstraint* constraint = task->GetConstPtr(i);
            EXPECT_EQ(constraint->Get_ptrOwnerTask(), task);
            auto* other = dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr());
            // No target is allowed, as with the loose constraint of FillPlan(). A target must be
            // among the tasks collected above, so a link to a deleted task that the history still
            // keeps alive is caught.
            EXPECT_TRUE(!other || inPlan.count(other))
                << constraint->Get_strName() << " reaches a task out of the plan";
        }
    }
    for (int i = 0; i < model.CountConstraints(); ++i) {
        OxProjectConstraint* constraint = model.GetConstraintPtr(i);
        EXPECT_EQ(constraint->Get_ptrOwnerModel(), &model);
        auto* other = dynamic_cast<OxProjectTask*>(constraint->GetTaskBPtr());
        EXPECT_TRUE(!other || inPlan.count(other));
    }
    // The rows are brought up to date first, so that Size() is compared for the plan as it is now.
    model.UpdateSyncModel();
    EXPECT_EQ(model.Size(), tasks.size());
}

class PlanEditorTest : public ::testing::Test {
protected:
    // Makes no model: the first one comes from the member initializer, and whoever calls
    // TearDown() and SetUp() by hand must create the next.
    void SetUp() override {
        Registry().ClearRegistry();
        m_folder =
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        // The history goes first, because its steps can hold a reference to the model and tasks
        // taken out of it. The registry is emptied last, once the model is gone.
        m_objHistory.Clear();
        m_ptrModel.reset();
        Registry().ClearRegistry();
    }

    // A (with A1 and A2), B and C. A1 ends to B's begin, B to A2's (into A's subtree), C to A; a
    // project-level constraint points at A1 and one at nothing; A2 keeps a reference to B's constraint.
    void FillPlan() {
        OxProjectModel& model = *m_ptrModel;
        model.Set_strName("Renovation");
        model.Set_objStart(Date(2024, 1, 1));
        model.Set_objEnd(Date(2024, 12, 31));
        a = model.CreateSubTask("A");
        a1 = a->CreateSubTask("A1");
        a2 = a->CreateSubTask("A2");
        b = model.CreateSubTask("B");
        c = model.CreateSubTask("C");
        a1->Set_objColor(OX::OxCore::OxColor(10, 20, 30, 255));
        b->Set_objStart(Date(2024, 2, 1));
        Link(a1, b, "A1_TO_B");
        // The link is kept in a variable because A2 also gets a reference to it. Deleting A, A2 or
        // B therefore has to deal with both the link and the reference.
        OxProjectConstraint* intoA = Link(b, a2, "B_TO_A2");
        a2->AddRefConstraint(intoA);
        Link(c, a, "C_TO_A")->Set_enmConstraintType(OxEndToEnd);
        // This becomes project constraint 0 and the loose one constraint 1; the delete test relies
        // on that order.
        model.CreateConstraint()->SetTaskBPtr(a1);
        model.CreateConstraint()->Set_strName("loose");
        model.UpdateSyncModel();
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::unique_ptr<OxProjectModel> m_ptrModel = std::make_unique<OxProjectModel>();
    OxHistory m_objHistory;

public:
    // The tasks of FillPlan, for the table of commands.
    OxProjectTask* a = nullptr;
    OxProjectTask* a1 = nullptr;
    OxProjectTask* a2 = nullptr;
    OxProjectTask* b = nullptr;
    OxProjectTask* c = nullptr;

protected:
    fs::path m_folder;
};

TEST_F(PlanEditorTest, UndoOfDeleteTaskBringsBackTheSameTasksAndEveryLinkIntoThem) {
    FillPlan();
    OxProjectModel& model = *m_ptrModel;
    const std::string before = TextOf(model);
    // Remembered as a pointer, so that the test can tell the same object coming back from an equal
    // copy.
    OxProjectConstraint* intoA = b->GetConstPtr(0);

    ASSERT_TRUE(OxPlanEditor(model, m_objHistory).DeleteTask(a));
    // B and C are left. A1 and A2 went with A.
    EXPECT_EQ(model.CountSubTasks(), 2);
    EXPECT_EQ(b->CountConstraints(), 0); // its link into A's subtree went with A
    EXPECT_EQ(c->CountConstraints(), 0);
    // The constraint to A1 went too, though only A was named in the command: links to any task of
    // the subtree are taken out.
    EXPECT_EQ(model.CountConstraints(), 1); // only the loose one
    // Reading the GUID of a deleted task works only because the step in the history keeps the task
    // object alive.
    EXPECT_EQ(Registry().GetProjObjectPtr(a1->Get_objGUID()), nullptr);
    ExpectWhole(model, "after delete");
    const std::string after = TextOf(model);
    EXPECT_EQ(m_objHistory.GetUndoName(), "Delete Task");

    ASSERT_TRUE(m_objHistory.Undo());
    EXPECT_EQ(TextOf(model), before);
    // Pointers are compared from here on, not only text: older steps refer to the task objects
    // themselves, so undo must put back the very same ones.
    EXPECT_EQ(model.GetSubTaskPtr(0), a);
    EXPECT_EQ(a->GetSubTaskPtr(1), a2);
    EXPECT_EQ(b->GetConstPtr(0), intoA);
    EXPECT_EQ(intoA->GetTaskBPtr(), a2);
    // The reference list of A2 must be restored as well, and with the original constraint, not
    // only the link that B owns.
    ASSERT_EQ(a2->CountRefConstraints(), 1);
    EXPECT_EQ(a2->GetRefConstraintPtr(0), intoA);
    EXPECT_EQ(model.GetConstraintPtr(0)->GetTaskBPtr(), a1);
    ExpectWhole(model, "after undo");

    ASSERT_TRUE(m_objHistory.Redo());
    EXPECT_EQ(TextOf(model), after);
    ExpectWhole(model, "after redo");
}

// Each command on the small plan: undo gives the text before it, redo the text after it, and the plan
// is whole at every point.
TEST_F(PlanEditorTest, EveryCommandUndoesToTheTextBeforeAndRedoesToTheTextAfter) {
    struct Case {
        const char* name;
        // The fixture is passed as PlanEditorTest&. The test body is a class derived from it and
        // may not reach protected members through such a reference, which is why the task pointers
        // are public.
        std::function<void(PlanEditorTest&, OxPlanEditor&)> run;
    };
    const Case cases[] = {
        {"add a task", [](PlanEditorTest&, OxPlanEditor& e) { e.AddTask("NewTask"); }},
        {"add a subtask two levels down",
         [](PlanEditorTest& t, OxPlanEditor& e) { e.AddSubTask(t.a1, "NewSubTask"); }},
        {"delete a subtask with a link out", [](PlanEditorTest& t, OxPlanEditor& e) { e.DeleteTask(t.a1); }},
        {"delete a task that links into a subtree",
         [](PlanEditorTest& t, OxPlanEditor& e) { e.DeleteTask(t.b); }},
        {"delete the last task", [](PlanEditorTest& t, OxPlanEditor& e) { e.DeleteTask(t.c); }},
        {"delete all tasks", [](PlanEditorTest&, OxPlanEditor& e) { e.DeleteAllTasks(); }},
        {"clear the plan as NEW does", [](PlanEditorTest&, OxPlanEditor& e) { e.ClearPlan("NEW Project"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts over: TearDown() drops the last case's steps before its model, and
        // since SetUp() makes no model, a new one is created before FillPlan().
        TearDown();
        SetUp();
        m_ptrModel = std::make_unique<OxProjectModel>();
        FillPlan();
        OxProjectModel& model = *m_ptrModel;
        const std::string before = TextOf(model);
        // Built after the new model is in place, as it works on the model it is given here.
        OxPlanEditor editor(model, m_objHistory);
        test.run(*this, editor);
        // Also holds for the commands that take out many tasks at once: whatever they touch, the
        // user gets one step.
        ASSERT_EQ(m_objHistory.CountDone(), 1u);
        ExpectWhole(model, "done");
        const std::string after = TextOf(model);
        // Without this a command that did nothing would pass the undo and redo checks below.
        EXPECT_NE(after, before);
        // The second round starts from a redone plan, so it shows whether redo left the step ready
        // to be undone again.
        for (int round = 0; round < 2; ++round) {
            m_objHistory.Undo();
            EXPECT_EQ(TextOf(model), before);
            ExpectWhole(model, "undone");
            m_objHistory.Redo();
            EXPECT_EQ(TextOf(model), after);
            ExpectWhole(model, "redone");
        }
    }
}

TEST_F(PlanEditorTest, UndoOfOpenTakesAwayExactlyTheTasksItAddedAndTheProjectValues) {
    FillPlan();
    OxProjectModel& model = *m_ptrModel;
    {
        // The block ends the other model before its file is opened, so that its tasks do not share
        // the registry with the ones read back under the same GUIDs.
        OxProjectModel other;
        OxPlanGenerator(40, OxPlanGenerator::Tree).BuildInto(other);
        other.Set_strName("Other");
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(other, PathOf("other.xml"), error)) << error;
    }
    const std::string before = TextOf(model);
    // 3 here (A, B and C), which is also the index of the first task that opening the file
    // appends.
    const int first = model.CountSubTasks();

    m_objHistory.BeginGroup("OPEN Project");
    // Must be built before Open() changes the project values, since it takes the old ones now and
    // compares them in Finish().
    auto values = std::make_unique<OxProjectValuesStep>("OPEN Project", model);
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(model, PathOf("other.xml"), error)) << error;
    if (values->Finish())
        m_objHistory.Push(std::move(values));
    // The tasks are already in the plan at this point; the call records those from index 3 on as
    // added, so undo can take out exactly these.
    OxPlanEditor(model, m_objHistory).RecordAppendedTasks(first, "OPEN Project");
    m_objHistory.EndGroup();
    // The values and the added tasks were pushed separately, and the group joins them so that a
    // single undo reverts the whole opening.
    ASSERT_EQ(m_objHistory.CountDone(), 1u);
    EXPECT_EQ(model.Get_strName(), "Other");
    const std::string after = TextOf(model);

    m_objHistory.Undo();
    EXPECT_EQ(TextOf(model), before);
    EXPECT_EQ(model.CountSubTasks(), 3);
    EXPECT_EQ(model.Get_strName(), "Renovation");
    ExpectWhole(model, "undone");
    m_objHistory.Redo();
    EXPECT_EQ(TextOf(model), after);
    ExpectWhole(model, "redone");
}

TEST_F(PlanEditorTest, ConstraintEditingThatChangesNothingLeavesTheVeryObjects) {
    FillPlan();
    OxProjectConstraint* original = b->GetConstPtr(0);
    // Building the step swaps the constraints of B for copies and keeps the originals. Finish()
    // compares the two sets and, if they are equal, puts the originals back.
    OxConstraintSetStep step("Task Properties", *m_ptrModel, *b);
    EXPECT_NE(b->GetConstPtr(0), original); // the editor works on a copy
    EXPECT_EQ(b->GetConstPtr(0)->Get_strName(), "B_TO_A2");
    EXPECT_FALSE(step.Finish());
    EXPECT_EQ(b->GetConstPtr(0), original);
    // The reference held by A2 must lead to the original too, or it would be left pointing at a
    // copy that is gone.
    EXPECT_EQ(a2->GetRefConstraintPtr(0), original);
    ExpectWhole(*m_ptrModel, "after");
}

TEST_F(PlanEditorTest, ConstraintEditingIsOneStepBothWays) {
    FillPlan();
    OxProjectModel& model = *m_ptrModel;
    const std::string before = TextOf(model);
    auto step = std::make_unique<OxConstraintSetStep>("Task Properties", model, *b);
    // This deletes the copy of B_TO_A2; the original stays with the step and returns on undo.
    b->DeleteConstraint(0);
    Link(b, c, "B_TO_C")->Set_enmConstraintType(OxBeginToBegin);
    // A link from B to itself has owner and target in one task, so the step has to handle B in
    // both roles.
    Link(b, b, "B_TO_B");
    ASSERT_TRUE(step->Finish());
    m_objHistory.Push(std::move(step));
    const std::string after = TextOf(model);
    m_objHistory.Undo();
    EXPECT_EQ(TextOf(model), before);
    ExpectWhole(model, "undone");
    m_objHistory.Redo();
    EXPECT_EQ(TextOf(model), after);
    ExpectWhole(model, "redone");
    // Deleting C now takes the redone link to C with it, and undo brings it back.
    OxPlanEditor(model, m_objHistory).DeleteTask(c);
    // B held B_TO_C and B_TO_B after the redo. Only the first points at C, so one is left.
    EXPECT_EQ(b->CountConstraints(), 1);
    m_objHistory.Undo();
    // The later step works on constraints that the earlier step put back on redo, so the two have
    // to agree on the same objects.
    EXPECT_EQ(TextOf(model), after);
}

TEST_F(PlanEditorTest, TaskAndProjectValuesComeBackExactly) {
    FillPlan();
    OxProjectModel& model = *m_ptrModel;
    const std::string before = TextOf(model);
    auto values = std::make_unique<OxTaskValuesStep>("Task Properties");
    values->Remember(a1);
    values->Remember(b);
    // A1 is remembered a second time, still before any edit; the repeat must not disturb what undo
    // brings back.
    values->Remember(a1);
    OxDateTime late = Date(2025, 7, 4);
    // Date() sets only year, month and day, so the hour is set here to check that the time of day
    // survives the round trip as well.
    late.Set_intHour(13);
    a1->Set_objStart(late);
    a1->Set_strName("Tiles");
    ASSERT_TRUE(values->Finish());
    m_objHistory.Push(std::move(values));
    auto project = std::make_unique<OxProjectValuesStep>("Proj. Properties", model);
    model.Set_objEnd(Date(2026, 1, 1));
    ASSERT_TRUE(project->Finish());
    m_objHistory.Push(std::move(project));
    const std::string after = TextOf(model);
    // Two steps were pushed, the task values and then the project values, so it takes two undos to
    // reach the first text.
    m_objHistory.Undo();
    m_objHistory.Undo();
    EXPECT_EQ(TextOf(model), before);
    m_objHistory.Redo();
    m_objHistory.Redo();
    EXPECT_EQ(TextOf(model), after);
    EXPECT_EQ(a1->Get_objStart().Get_intHour(), 13);
}

TEST_F(PlanEditorTest, ValuesStepsThatChangeNothingSayNothingChanged) {
    FillPlan();
    OxTaskValuesStep values("Task Properties");
    values.Remember(a);
    // Sets the name A already has. Finish() goes by the values and not by whether a setter ran, so
    // nothing is pushed for a dialog closed without a change.
    a->Set_strName("A");
    EXPECT_FALSE(values.Finish());
    OxProjectValuesStep project("Proj. Properties", *m_ptrModel);
    // The same start date that FillPlan() gave the plan.
    m_ptrModel->Set_objStart(Date(2024, 1, 1));
    EXPECT_FALSE(project.Finish());
}

// A chain of subtasks far deeper than a recursive walk could take: deleted, brought back, deleted
// again and finally freed with the history.
TEST_F(PlanEditorTest, DeepChainIsTakenOutAndPutBackWithoutRecursion) {
    OxProjectModel& model = *m_ptrModel;
    OxProjectTask* task = model.CreateSubTask("root");
    OxProjectTask* top = task;
    for (int depth = 0; depth < 100000; ++depth)
        task = task->CreateSubTask("level");
    // The link runs from the deepest task to the top one, so both ends leave and return together
    // with the chain.
    Link(task, top, "deepest_TO_root");
    const std::string before = TextOf(model);
    OxPlanEditor(model, m_objHistory).DeleteAllTasks();
    // Checks that the whole chain left the registry, although the history still holds the tasks
    // for undo.
    EXPECT_EQ(Registry().CountProjObjects(), 0u);
    m_objHistory.Undo();
    EXPECT_EQ(TextOf(model), before);
    // The root and its 100000 levels.
    EXPECT_EQ(Registry().CountProjObjects(), 100001u);
    m_objHistory.Redo();
    // After the redo the history holds the only copy of the chain, so this is where the 100001
    // tasks are freed, which must not recurse either.
    m_objHistory.Clear();
    EXPECT_EQ(model.CountSubTasks(), 0);
}

// Steps freed in any order (the redo side, then the rest) never reach what another step or the plan
// still holds: the sanitizer run catches any use of a freed task.
TEST_F(PlanEditorTest, FreeingStepsReachesNothingOutsideThem) {
    FillPlan();
    OxProjectModel& model = *m_ptrModel;
    OxPlanEditor editor(model, m_objHistory);
    editor.DeleteTask(a1); // A1's link to B leaves with it
    editor.DeleteTask(b);  // B's link into A2 leaves with B
    editor.AddSubTask(a2, "late");
    // Takes back the added subtask; the next undo takes back the deletion of B. Only the deletion
    // of A1 is still done.
    m_objHistory.Undo();
    m_objHistory.Undo();  // B is back
    editor.DeleteTask(c); // frees the redo side: the step holding B again, and the added subtask
    const std::string now = TextOf(model);
    // Frees the steps that hold A1 and C. Their links point at B and A, which are still in the
    // plan and must stay untouched.
    m_objHistory.Clear();
    EXPECT_EQ(TextOf(model), now);
    ExpectWhole(model, "after clearing");
}

// Random commands, each followed by undo and redo: the saved text after undo equals the text before the
// command, after redo the text after it; now and then several steps are undone and redone together, and
// now and then a command follows an undo, which frees the redo side.
TEST_F(PlanEditorTest, RandomCommandsUndoAndRedoToByteIdenticalText) {
    OxProjectModel& model = *m_ptrModel;
    FillPlan();
    // The fixed seed gives the same numbers on each run, so a failing round, named by the trace,
    // can be met again.
    std::mt19937 random(13);
    // Gives null for an empty plan, which can follow a delete or clear command; the check also
    // avoids a modulo by zero.
    auto pick = [&random](const std::vector<OxProjectTask*>& tasks) -> OxProjectTask* {
        return tasks.empty() ? nullptr : tasks[random() % tasks.size()];
    };
    int files = 0;
    std::vector<std::string> texts{TextOf(model)}; // texts[i]: after i done steps
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<OxProjectTask*> tasks = OxTest::TasksOf(model);
        OxPlanEditor editor(model, m_objHistory);
        // Compared after the command to tell whether it recorded a step at all.
        const std::size_t doneBefore = m_objHistory.CountDone();
        // 0 to 99, so the limits below read as percentages: 20 in 100 add a task, 15 delete one,
        // and only 2 each delete all or clear, which lets the plan grow between them.
        const int command = static_cast<int>(random() % 100);
        if (command < 20) {
            editor.AddTask("NewTask");
        } else if (command < 40) {
            editor.AddSubTask(pick(tasks), "NewSubTask");
        } else if (command < 55) {
            editor.DeleteTask(pick(tasks));
        } else if (command < 57) {
            editor.DeleteAllTasks();
        } else if (command < 59) {
            editor.ClearPlan("NEW Project");
        } else if (command < 70) {
            auto values = std::make_unique<OxTaskValuesStep>("Task Properties");
            for (int i = 0; i < 3 && !tasks.empty(); ++i) {
                OxProjectTask* task = pick(tasks);
                // The same task can be picked twice in this loop, so this call may come after its
                // first edit. The values remembered first must stand, or undo would stop at the
                // ones in between.
                values->Remember(task);
                task->Set_objEnd(
                    Date(2024 + static_cast<int>(random() % 3), 1 + static_cast<int>(random() % 12), 9));
                if (random() % 2)
                    task->Set_strName("renamed " + std::to_string(round));
            }
            if (values->Finish())
                m_objHistory.Push(std::move(values));
        } else if (command < 90 && !tasks.empty()) {
            // Needs a task to edit. With an empty plan, numbers from 70 to 89 fall through to the
            // project values branch below.
            OxProjectTask* task = pick(tasks);
            m_objHistory.BeginGroup("Task Properties");
            auto step = std::make_unique<OxConstraintSetStep>("Task Properties", model, *task);
            // For 3, or for 1 and 2 on a task without constraints, nothing is edited: Finish()
            // should then report no change and the group should leave no step.
            const int edit = static_cast<int>(random() % 4);
            if (edit == 0)
                Link(task, pick(tasks), "link " + std::to_string(round));
            else if (edit == 1 && task->CountConstraints() > 0)
                task->DeleteConstraint(static_cast<int>(random() % task->CountConstraints()));
            else if (edit == 2 && task->CountConstraints() > 0)
                task->GetConstPtr(0)->SetTaskBPtr(pick(tasks));
            if (step->Finish())
                m_objHistory.Push(std::move(step));
            m_objHistory.EndGroup();
        } else if (command < 95) {
            auto project = std::make_unique<OxProjectValuesStep>("Proj. Properties", model);
            // The year runs from 2020 to 2026 with the round, for example 2022 in round 9. If the
            // plan already has that start, no step is pushed.
            model.Set_objStart(Date(2020 + round % 7, 1, 1));
            if (project->Finish())
                m_objHistory.Push(std::move(project));
        } else {
            // OPEN of a plan never seen before (its GUIDs are new to the registry).
            OxProjectModel other;
            OxPlanGenerator(1 + static_cast<int>(random() % 30), OxPlanGenerator::Tree).BuildInto(other);
            // The counter gives each opened plan a file of its own within the test folder.
            const std::string path = PathOf("open" + std::to_string(files++) + ".xml");
            std::string error;
            ASSERT_TRUE(OxPlanFile::Save(other, path, error)) << error;
            // The file holds the GUIDs of these tasks, so they must be out of the registry before
            // Open() reads them into the plan.
            other.DeleteAllSubTasks();
            const int first = model.CountSubTasks();
            m_objHistory.BeginGroup("OPEN Project");
            auto values = std::make_unique<OxProjectValuesStep>("OPEN Project", model);
            ASSERT_TRUE(OxPlanFile::Open(model, path, error)) << error;
            if (values->Finish())
                m_objHistory.Push(std::move(values));
            editor.RecordAppendedTasks(first, "OPEN Project");
            m_objHistory.EndGroup();
        }
        // The command changed nothing, so there is no new text to store and the undo below would
        // hit an older step.
        if (m_objHistory.CountDone() == doneBefore)
            continue;
        // Drops the texts of steps that the new one replaced. If the last round went from 5 steps
        // back to 4, texts holds 6 entries; now 5 steps are done again, so entries 0 to 4 stay and
        // the new text becomes entry 5.
        texts.resize(m_objHistory.CountDone());
        texts.push_back(TextOf(model));
        ExpectWhole(model, "done");

        ASSERT_TRUE(m_objHistory.Undo());
        // The count is read after the undo, so it is the index of the text from before the
        // command.
        ASSERT_EQ(TextOf(model), texts[m_objHistory.CountDone()]);
        ExpectWhole(model, "undone");
        if (random() % 8 == 0)
            continue; // the next command frees the step just undone
        ASSERT_TRUE(m_objHistory.Redo());
        ASSERT_EQ(TextOf(model), texts.back());
        ExpectWhole(model, "redone");

        if (random() % 10 == 0) {
            // From 1 up to all done steps. A step has just been redone, so the count is at least 1
            // and the modulo is valid.
            const std::size_t steps = 1 + random() % m_objHistory.CountDone();
            for (std::size_t i = 0; i < steps; ++i)
                m_objHistory.Undo();
            ASSERT_EQ(TextOf(model), texts[m_objHistory.CountDone()]);
            ExpectWhole(model, "undone far");
            for (std::size_t i = 0; i < steps; ++i)
                m_objHistory.Redo();
            ASSERT_EQ(TextOf(model), texts.back());
        }
    }
    // Undo() returns false once no step is left, which ends the loop; the empty body is intended.
    while (m_objHistory.Undo()) {
    }
    // The first text is the plan as FillPlan() left it, so the steps that remained after 400
    // rounds must lead back to it exactly.
    EXPECT_EQ(TextOf(model), texts.front());
    ExpectWhole(model, "all undone");
}

} // namespace
