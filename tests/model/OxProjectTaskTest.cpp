// Tasks: defaults, subtasks, owned and referencing constraints, and what deleting a task does to the
// constraints of other tasks that point at it, on every path that deletes a task.
#include "OxProjectTask.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "YonElement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace OX::OxProject;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;

namespace {

// A constraint from owner to target, owned by owner.
OxProjectConstraint* Link(OxProjectTask* owner, OxProjectTask* target, const std::string& name) {
    // The constraint is added to owner before it is given its target. Link does not enter it in
    // target's list of referencing constraints, so tests that need that entry call
    // AddRefConstraint themselves. The returned pointer is valid only until owner deletes the
    // constraint or is destroyed.
    auto* constraint = new OxProjectConstraint(owner);
    constraint->Set_strName(name);
    owner->AddConstraint(constraint);
    constraint->SetTaskBPtr(target);
    return constraint;
}

// Saves into root a plan of two top-level tasks, A and B, where B holds a constraint "b" to A.
void SaveTwoTasksBLinkedToA(YON::YonElement& root) {
    // The source model is destroyed on return, so its tasks are gone before a caller loads root.
    // What remains of the plan is what Save wrote into the element.
    OxProjectModel source;
    OxProjectTask* a = source.CreateSubTask("A");
    OxProjectTask* b = source.CreateSubTask("B");
    Link(b, a, "b");
    source.Save(&root, "m_objProject", true);
}

// What the chart does on every paint: every constraint of every task, its other task and that task's
// name. Under the address sanitizer this fails on any reference that reaches a deleted task.
std::vector<std::string> PaintLikeWalk(OxProjectModel& model) {
    std::vector<std::string> seen;
    // A named std::function is used because the lambda calls itself; it captures visit by
    // reference and is only called while this function runs.
    std::function<void(OxProjectTask*)> visit = [&](OxProjectTask* task) {
        // A task's own constraints are recorded before those of its subtasks, which fixes the
        // order of the result. The tests compare whole vectors, so changing this order breaks the
        // expected lists.
        for (int i = 0; i < task->CountConstraints(); ++i) {
            OxProjectConstraint* constraint = task->GetConstPtr(i);
            if (OxProjectObject* other = constraint->GetTaskBPtr())
                seen.push_back(constraint->Get_strName() + "->" + other->Get_strName());
            else
                seen.push_back(constraint->Get_strName() + "->none");
        }
        for (int i = 0; i < task->CountSubTasks(); ++i)
            visit(task->GetSubTaskPtr(i));
    };
    for (int i = 0; i < model.CountSubTasks(); ++i)
        visit(model.GetSubTaskPtr(i));
    // The model's own constraints come last under the fixed label "project", because their names
    // are not read here.
    for (int i = 0; i < model.CountConstraints(); ++i) {
        OxProjectObject* other = model.GetConstraintPtr(i)->GetTaskBPtr();
        seen.push_back("project->" + (other ? other->Get_strName() : std::string("none")));
    }
    return seen;
}

} // namespace

TEST(OxProjectTaskTest, NewTaskDefaults) {
    OxProjectTask task;
    EXPECT_EQ(task.Get_objStart().GetYYYYMMDD(), "2016/1/1");
    EXPECT_EQ(task.Get_objEnd().GetYYYYMMDD(), "2016/5/25");
    EXPECT_EQ(task.Get_objStart().Get_intHour(), 0);
    EXPECT_EQ(task.Get_objColor(), OxColor(255, 255, 255, 255));
    EXPECT_EQ(task.Get_objDrawFrame(), OxRectI(0, 0, 0, 0));
    EXPECT_FALSE(task.Get_blnDerived());
    EXPECT_FALSE(task.Get_blnVisible());
    EXPECT_EQ(task.CountSubTasks(), 0);
    EXPECT_EQ(task.CountConstraints(), 0);
    EXPECT_EQ(task.CountRefConstraints(), 0);
    // Construction alone registers a task under its GUID; it needs no parent or model for that.
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(task.Get_objGUID()), &task);
    EXPECT_FALSE(task.IsModified());
}

TEST(OxProjectTaskTest, SettersRaiseTheModifiedFlag) {
    OxProjectTask task;
    OxDateTime date;
    // The year differs from the default 2016, so the check after the loop shows that the setter
    // stored the value and did not merely raise the flag.
    date.Set_intYear(2030);
    const std::vector<std::function<void()>> setters = {
        [&] { task.Set_objStart(date); },
        [&] { task.Set_objEnd(date); },
        [&] { task.Set_objColor(OxColor(1, 2, 3)); },
        [&] { task.Set_objDrawFrame(OxRectI(1, 2, 3, 4)); },
        [&] { task.Set_blnDerived(true); },
        [&] { task.Set_blnVisible(true); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        // The flag is cleared before each setter. Otherwise the first one would leave it raised
        // and the later ones would pass without doing anything.
        task.SetModified(false);
        setters[i]();
        EXPECT_TRUE(task.IsModified()) << "setter " << i;
    }
    EXPECT_EQ(task.Get_objStart().Get_intYear(), 2030);
    EXPECT_EQ(task.Get_objDrawFrame(), OxRectI(1, 2, 3, 4));
    task.Update();
    EXPECT_EQ(task.Get_objStart().Get_intYear(), 2030) << "Update derives nothing";
}

TEST(OxProjectTaskTest, SubTasks) {
    OxProjectTask task;
    OxProjectTask* unnamed = task.CreateSubTask("");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->Get_strName(), "");
    EXPECT_EQ(unnamed->Get_ptrParent(), &task);
    OxProjectTask* second = task.CreateSubTask("second");
    OxProjectTask* grandchild = second->CreateSubTask("grandchild");
    EXPECT_EQ(task.CountSubTasks(), 2);
    EXPECT_EQ(task.GetSubTaskPtr(1), second);
    EXPECT_EQ(task.GetSubTaskCollPtr()->Size(), 2u);
    // With two subtasks the valid indexes are 0 and 1; one step beyond either end gives null.
    EXPECT_EQ(task.GetSubTaskPtr(-1), nullptr);
    EXPECT_EQ(task.GetSubTaskPtr(2), nullptr);

    // The result is the number of direct subtasks deleted, so 0 means that nothing matched. An
    // index out of range is answered the same way.
    EXPECT_EQ(task.DeleteSubTask(grandchild), 0) << "deeper levels are not searched";
    EXPECT_EQ(second->CountSubTasks(), 1);
    EXPECT_EQ(task.DeleteSubTask(2), 0);
    EXPECT_EQ(task.DeleteSubTask(-1), 0);
    // The GUID is copied first because grandchild is destroyed together with second, after which
    // the pointer may not be read.
    const auto grandchildGuid = grandchild->Get_objGUID();
    EXPECT_EQ(task.DeleteSubTask(second), 1);
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(grandchildGuid), nullptr) << "the subtree went too";
    EXPECT_EQ(task.CountSubTasks(), 1);
    // The unnamed subtask is the only one left and sits at index 0.
    EXPECT_EQ(task.DeleteSubTask(0), 1);
    EXPECT_EQ(task.CountSubTasks(), 0);
}

TEST(OxProjectTaskTest, DeletingAConstraintKeepsTheOrderAndCleansTaskBsReference) {
    OxProjectTask owner;
    OxProjectTask target;
    OxProjectConstraint* first = Link(&owner, &target, "first");
    OxProjectConstraint* second = Link(&owner, &target, "second");
    OxProjectConstraint* third = Link(&owner, &target, "third");
    // Only first and third are entered in target's list, so it holds two references while owner
    // holds three constraints. The test can then tell the two lists apart.
    target.AddRefConstraint(first);
    target.AddRefConstraint(third);
    owner.DeleteConstraint(first);
    ASSERT_EQ(owner.CountConstraints(), 2);
    EXPECT_EQ(owner.GetConstPtr(0), second);
    EXPECT_EQ(owner.GetConstPtr(1), third);
    EXPECT_EQ(target.CountRefConstraints(), 1) << "only the reference to the deleted constraint goes";
    // A null pointer and indexes outside the list are ignored, so the count stays at 2.
    owner.DeleteConstraint(nullptr);
    owner.DeleteConstraint(5);
    owner.DeleteConstraint(-1);
    EXPECT_EQ(owner.CountConstraints(), 2);
    // The list closed up after the first deletion and now holds second and third, so index 1 means
    // third. Deleting it takes the last reference in target from 1 to 0.
    owner.DeleteConstraint(1);
    EXPECT_EQ(target.CountRefConstraints(), 0);
    EXPECT_EQ(owner.GetConstPtr(0), second);
    EXPECT_EQ(owner.GetConstPtr(1), nullptr);
}

TEST(OxProjectTaskTest, ReferencingConstraints) {
    OxProjectTask task;
    // These constraints live on the stack and the task merely refers to them, so removing a
    // reference must not delete the constraint.
    OxProjectConstraint a;
    OxProjectConstraint b;
    task.AddRefConstraint(&a);
    // Null is not stored, but a repeated constraint is. The four calls leave a, b, a, which is a
    // count of 3.
    task.AddRefConstraint(nullptr);
    task.AddRefConstraint(&b);
    task.AddRefConstraint(&a);
    EXPECT_EQ(task.CountRefConstraints(), 3);
    task.RemoveRefConstraint(&a);
    EXPECT_EQ(task.CountRefConstraints(), 2) << "only the first reference to a goes";
    task.RemoveRefConstraint(7);
    task.RemoveRefConstraint(static_cast<OxProjectConstraint*>(nullptr));
    EXPECT_EQ(task.CountRefConstraints(), 2);
    // The list is b, a by now, so this removes b and leaves one entry.
    task.RemoveRefConstraint(0);
    EXPECT_EQ(task.CountRefConstraints(), 1);
    task.RemoveAllRefConstraints();
    EXPECT_EQ(task.CountRefConstraints(), 0);
}

TEST(OxProjectTaskTest, ATaskThatNeverHadAReferenceAnswersAsEmptyAndTakesItsFirstByInsertion) {
    OxProjectTask task;
    OxProjectConstraint a;
    OxProjectConstraint b;
    // These calls come before any reference was added and must do nothing.
    task.RemoveRefConstraint(0);
    task.RemoveRefConstraint(&a);
    task.RemoveAllRefConstraints();
    EXPECT_EQ(task.CountRefConstraints(), 0);
    EXPECT_EQ(task.GetRefConstraintPtr(0), nullptr);
    // Insertion returns 1 on success and 0 when the position is greater than the count. Position 0
    // is valid in an empty list, since it equals the count.
    EXPECT_EQ(task.InsertRefConstraint(1, &a), 0) << "beyond the end of no references";
    EXPECT_EQ(task.InsertRefConstraint(0, &a), 1);
    // Inserting at the front moves a from position 0 to 1.
    EXPECT_EQ(task.InsertRefConstraint(0, &b), 1);
    ASSERT_EQ(task.CountRefConstraints(), 2);
    EXPECT_EQ(task.GetRefConstraintPtr(0), &b);
    EXPECT_EQ(task.GetRefConstraintPtr(1), &a);
    task.RemoveAllRefConstraints();
    EXPECT_EQ(task.CountRefConstraints(), 0);
    EXPECT_EQ(task.GetRefConstraintPtr(0), nullptr);
    EXPECT_EQ(task.InsertRefConstraint(0, &a), 1) << "after being emptied";
    EXPECT_EQ(task.GetRefConstraintPtr(0), &a);
}

TEST(OxProjectTaskTest, ADeletedConstraintLeavesNoReferenceInItsTaskB) {
    // The target is declared outside the inner block so that it outlives the owner and its list
    // can be inspected afterwards.
    OxProjectTask target;
    {
        OxProjectTask owner;
        OxProjectConstraint* constraint = Link(&owner, &target, "c");
        target.AddRefConstraint(constraint);
        // The second entry for the same constraint is deliberate: destroying the constraint must
        // remove both, not just the first match.
        target.AddRefConstraint(constraint);
    }
    EXPECT_EQ(target.CountRefConstraints(), 0) << "the owner's destruction took every reference along";
}

// Deleting a task on any path deletes the constraints of other owners that point at it (or at a task
// below it). Fixture: tasks A (with A1 and A1's child A1x), B and C; B -> A1, C -> A, C -> A1x,
// A1 -> C, a project-level constraint P -> A1 and a constraint U without owner -> A1x.
struct DeletionCase {
    // The name also becomes part of the test's name, so names must still differ once their spaces
    // and punctuation have turned into underscores.
    const char* name;
    std::function<void(OxProjectModel&)> remove;
    // The expected walk in the exact order of PaintLikeWalk: tasks depth first, then the project's
    // constraints.
    std::vector<std::string> remaining;
    bool unownedKeepsItsTask; ///< whether A1x lives on
};

// Shown by the test framework for a failing case instead of the struct's bytes.
void PrintTo(const DeletionCase& c, std::ostream* out) {
    *out << "leaves " << ::testing::PrintToString(c.remaining)
         << (c.unownedKeepsItsTask ? ", A1x lives on" : ", A1x deleted");
}

// The fixture carries only the case. The plan is built in the test body, where the unowned
// constraint can be made to outlive the model.
class OxTaskDeletionTest : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(OxTaskDeletionTest, NoReferenceReachesADeletedTask) {
    const DeletionCase& c = GetParam();
    // Declared before the model's block, so it is still there to be asked after the model and all
    // its tasks are destroyed.
    OxProjectConstraint unowned;
    {
        OxProjectModel model;
        OxProjectTask* a = model.CreateSubTask("A");
        OxProjectTask* b = model.CreateSubTask("B");
        OxProjectTask* cTask = model.CreateSubTask("C");
        OxProjectTask* a1 = a->CreateSubTask("A1");
        OxProjectTask* a1x = a1->CreateSubTask("A1x");
        Link(b, a1, "b");
        Link(cTask, a, "c");
        Link(cTask, a1x, "cx");
        Link(a1, cTask, "a1");
        model.CreateConstraint()->SetTaskBPtr(a1);
        unowned.SetTaskBPtr(a1x);

        // The local task pointers may dangle after this call, so the checks below go through the
        // model and the unowned constraint only.
        c.remove(model);
        EXPECT_EQ(PaintLikeWalk(model), c.remaining) << c.name;
        // No task or model holds this constraint, so the walk cannot see it and it is checked
        // separately. It is not deleted with its target but must answer null.
        OxProjectObject* unownedTarget = unowned.GetTaskBPtr();
        EXPECT_EQ(unownedTarget != nullptr, c.unownedKeepsItsTask) << c.name;
        if (unownedTarget) {
            EXPECT_EQ(unownedTarget->Get_strName(), "A1x");
        }
    }
    EXPECT_EQ(unowned.GetTaskBPtr(), nullptr) << "the model's destruction emptied the unowned reference";
}

// Top-level indexes are 0 for A, 1 for B and 2 for C. Deleting A also takes A1 and A1x, so b, c,
// cx and the project's constraint lose their targets while a1 goes with its owner, leaving
// nothing. Deleting A1 spares only c->A. Deleting C removes c and cx with their owner and a1
// because it points at C, so b and the project's constraint remain.
INSTANTIATE_TEST_SUITE_P(
    EveryPath, OxTaskDeletionTest,
    ::testing::Values(
        DeletionCase{"nothing deleted",
                     [](OxProjectModel&) {},
                     {"a1->C", "b->A1", "c->A", "cx->A1x", "project->A1"},
                     true},
        DeletionCase{"model deletes A by index", [](OxProjectModel& m) { m.DeleteSubTask(0); }, {}, false},
        DeletionCase{"model deletes A by pointer",
                     [](OxProjectModel& m) { m.DeleteSubTask(m.GetSubTaskPtr(0)); },
                     {},
                     false},
        DeletionCase{"A deletes A1 by index",
                     [](OxProjectModel& m) { m.GetSubTaskPtr(0)->DeleteSubTask(0); },
                     {"c->A"},
                     false},
        DeletionCase{"A deletes A1 by pointer",
                     [](OxProjectModel& m) {
                         OxProjectTask* a = m.GetSubTaskPtr(0);
                         a->DeleteSubTask(a->GetSubTaskPtr(0));
                     },
                     {"c->A"},
                     false},
        DeletionCase{"A deletes all its subtasks",
                     [](OxProjectModel& m) { m.GetSubTaskPtr(0)->DeleteAllSubTasks(); },
                     {"c->A"},
                     false},
        DeletionCase{"A1 deletes only A1x",
                     [](OxProjectModel& m) { m.GetSubTaskPtr(0)->GetSubTaskPtr(0)->DeleteSubTask(0); },
                     {"a1->C", "b->A1", "c->A", "project->A1"},
                     false},
        DeletionCase{"model deletes C, the owner of references",
                     [](OxProjectModel& m) { m.DeleteSubTask(2); },
                     {"b->A1", "project->A1"},
                     true},
        DeletionCase{"model deletes all tasks", [](OxProjectModel& m) { m.DeleteAllSubTasks(); }, {}, false}),
    [](const ::testing::TestParamInfo<DeletionCase>& info) {
        // GoogleTest does not accept spaces in test names, so "A deletes A1 by index" becomes
        // "A_deletes_A1_by_index". The cast to unsigned char matters because isalnum is undefined
        // for negative char values.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(OxProjectTaskTest, ConstraintsReadFromAFileAreDroppedWithTheirTaskBeforeTheyEverResolved) {
    // The references of a plan just read hold GUIDs only; deleting their task B must find them anyway.
    YON::YonElement root("m_objProject");
    SaveTwoTasksBLinkedToA(root);
    OxProjectModel model;
    model.Load(&root, "m_objProject");
    ASSERT_EQ(model.CountSubTasks(), 2);
    OxProjectTask* b = model.GetSubTaskPtr(1);
    ASSERT_EQ(b->CountConstraints(), 1);
    // The stored pointer is read directly, because GetTaskBPtr would resolve the reference and
    // spoil the condition under test.
    ASSERT_EQ(b->GetConstPtr(0)->Get_ptrTaskB().Get_ptrObject(), nullptr) << "not resolved yet";
    // Index 0 is A, the target. B itself stays alive, so b can still be used below.
    model.DeleteSubTask(0);
    EXPECT_EQ(b->CountConstraints(), 0);
}

TEST(OxProjectTaskTest, DeletingOneTwinKeepsTheOtherTwinsReferences) {
    // The same plan read twice: the copy read last holds the registry entries; deleting the first copy
    // neither unregisters the second nor drops constraints that reach the second.
    YON::YonElement root("m_objProject");
    SaveTwoTasksBLinkedToA(root);
    OxProjectModel first;
    first.Load(&root, "m_objProject");
    OxProjectTask* firstA = first.GetSubTaskPtr(0);
    OxProjectTask* firstB = first.GetSubTaskPtr(1);
    // This call also resolves the reference, so it has to come before the second load. The test
    // needs the first copy's constraint to have reached firstA already.
    ASSERT_EQ(firstB->GetConstPtr(0)->GetTaskBPtr(), firstA)
        << "resolved while the first copy was the live one";

    OxProjectModel second;
    second.Load(&root, "m_objProject");
    OxProjectTask* secondA = second.GetSubTaskPtr(0);
    OxProjectTask* secondB = second.GetSubTaskPtr(1);
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(secondA->Get_objGUID()), secondA);

    first.DeleteSubTask(0);
    EXPECT_EQ(firstB->CountConstraints(), 0) << "its constraint reached the deleted twin";
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(secondA->Get_objGUID()), secondA)
        << "the live twin stays registered";
    // The second copy's constraint must survive and reach its own A, not the deleted one.
    ASSERT_EQ(secondB->CountConstraints(), 1);
    EXPECT_EQ(secondB->GetConstPtr(0)->GetTaskBPtr(), secondA);
}

TEST(OxProjectTaskTest, ATaskReadAgainUnderAnotherIdentityIsNotReachedByItsOldGuid) {
    OxProjectTask owner;
    // Held by a unique_ptr so that the task can be destroyed in mid-test while the owner and its
    // constraint live on.
    auto task = std::make_unique<OxProjectTask>();
    task->Set_strName("read again");
    OxProjectConstraint* constraint = Link(&owner, task.get(), "c");
    // Resolves the reference while the old GUID is still good, so that a pointer remembered from
    // here would show up as stale later.
    ASSERT_EQ(constraint->GetTaskBPtr(), task.get());
    OxProjectTask saved;
    YON::YonElement element("IT_0");
    saved.Save(&element, "IT_0", true);
    task->Load(&element, "IT_0"); // takes the identity of saved; its old GUID names nothing now
    // The task object still exists, yet the constraint gives null, because it is the GUID that
    // decides what a reference reaches.
    EXPECT_EQ(constraint->GetTaskBPtr(), nullptr);
    task.reset();
    // The constraint no longer reached this task, so the task's destruction leaves it with its
    // owner, unlike in the deletion cases above.
    ASSERT_EQ(owner.CountConstraints(), 1);
    OxProjectObject* target = owner.GetConstPtr(0)->GetTaskBPtr();
    EXPECT_EQ(target, nullptr);
    // Reached only if the expectation above failed; reading the name then makes the address
    // sanitizer report a pointer to the destroyed task.
    if (target) {
        EXPECT_EQ(target->Get_strName(), "read again");
    }
}
