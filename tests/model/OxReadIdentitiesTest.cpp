// Identities of a plan read beside live tasks: a plan read twice gives two independent copies, every live
// task is found by its own GUID, a plan read alone keeps its GUIDs, and a GUID that one plan repeats
// stays with the first of its tasks.

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectTask.h"
#include "OxTestTasks.h"
#include "YonElement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectModel;
using OX::OxProject::OxProjectObject;
using OX::OxProject::OxProjectTask;
using YON::YonElement;
using YON::YonGUID128;

/// A constraint owned by owner that reaches target.
void Link(OxProjectTask* owner, OxProjectTask* target) {
    auto* constraint = new OxProjectConstraint(nullptr);
    owner->AddConstraint(constraint);
    constraint->SetTaskBPtr(target);
}

/// The task that the first constraint of task reaches, resolved afresh through the registry.
OxProjectObject* Target(OxProjectTask* task) {
    if (task->CountConstraints() == 0)
        return nullptr;
    return OxProjectObject::Get_ProjRefPtr(task->GetConstPtr(0)->Get_ptrTaskB().Get_objGUID());
}

/// A plan of A (with its subtask A1) and B, where A reaches B, A1 reaches A and B reaches X, a live task
/// that is not part of the plan.
class OxReadIdentitiesTest : public ::testing::Test {
protected:
    OxReadIdentitiesTest() {
        x = elsewhere.CreateSubTask("X");
        OxProjectModel source;
        OxProjectTask* a = source.CreateSubTask("A");
        OxProjectTask* a1 = a->CreateSubTask("A1");
        OxProjectTask* b = source.CreateSubTask("B");
        Link(a, b);
        Link(a1, a);
        Link(b, x);
        saved = {a->Get_objGUID(), a1->Get_objGUID(), b->Get_objGUID()};
        source.Save(&plan, "m_objProject", true);
    }

    OxProjectModel elsewhere;
    OxProjectTask* x = nullptr;
    YonElement plan{"m_objProject"};
    std::vector<YonGUID128> saved; ///< of A, A1 and B
};

TEST_F(OxReadIdentitiesTest, APlanReadTwiceGivesTwoIndependentCopies) {
    OxProjectModel model;
    model.Load(&plan, "m_objProject");
    model.Load(&plan, "m_objProject");
    const std::vector<OxProjectTask*> tasks = OxTest::TasksOf(model);
    ASSERT_EQ(tasks.size(), 6u);

    // The first copy, read while none of its tasks lived, keeps the saved GUIDs; the second takes fresh
    // ones, and every live task is found by its own.
    EXPECT_EQ(
        (std::vector<YonGUID128>{tasks[0]->Get_objGUID(), tasks[1]->Get_objGUID(), tasks[2]->Get_objGUID()}),
        saved);
    std::set<YonGUID128> guids;
    for (OxProjectTask* task : tasks) {
        guids.insert(task->Get_objGUID());
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(task->Get_objGUID()), task) << task->Get_strName();
    }
    EXPECT_EQ(guids.size(), 6u);

    // Each copy's links reach its own tasks; links to a task outside the plan still reach it.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy == 0 ? "first copy" : "second copy");
        OxProjectTask* a = tasks[3 * copy];
        OxProjectTask* a1 = tasks[3 * copy + 1];
        OxProjectTask* b = tasks[3 * copy + 2];
        EXPECT_EQ(Target(a), b);
        EXPECT_EQ(Target(a1), a);
        EXPECT_EQ(Target(b), x);
        EXPECT_EQ(a->GetConstPtr(0)->GetTaskAPtr(), a);
    }

    // Deleting the second copy's B leaves the links of the first copy.
    model.DeleteSubTask(3);
    ASSERT_EQ(model.CountSubTasks(), 3);
    ASSERT_EQ(tasks[0]->CountConstraints(), 1);
    EXPECT_EQ(Target(tasks[0]), tasks[2]);
    EXPECT_EQ(tasks[3]->CountConstraints(), 0) << "the second A's link went with the second B";
}

TEST_F(OxReadIdentitiesTest, APlanReadBesideItsLiveTasksLeavesThemTheirGuids) {
    OxProjectModel first;
    first.Load(&plan, "m_objProject");
    const std::vector<OxProjectTask*> originals = OxTest::TasksOf(first);
    OxProjectModel second;
    second.Load(&plan, "m_objProject");
    const std::vector<OxProjectTask*> copies = OxTest::TasksOf(second);
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(originals[i]->Get_objGUID(), saved[i]);
        EXPECT_NE(copies[i]->Get_objGUID(), saved[i]);
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(saved[i]), originals[i]);
    }
    // The second model going leaves the first one's tasks registered and linked.
    second.DeleteAllSubTasks();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(saved[i]), originals[i]);
    EXPECT_EQ(Target(originals[0]), originals[2]);
}

TEST_F(OxReadIdentitiesTest, AGuidThatOnePlanRepeatsStaysWithItsFirstTask) {
    // B is saved under A's GUID; A1's link to A (and so to that GUID) means the first of them.
    YonElement* items = plan.GetSubElement("m_arrTaskColl");
    items->GetSubElement("IT_1")->SetAttribute("G", saved[0].toStdString());
    OxProjectModel model;
    model.Load(&plan, "m_objProject");
    const std::vector<OxProjectTask*> tasks = OxTest::TasksOf(model);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->Get_objGUID(), saved[0]);
    EXPECT_NE(tasks[2]->Get_objGUID(), saved[0]);
    for (OxProjectTask* task : tasks)
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(task->Get_objGUID()), task) << task->Get_strName();
    EXPECT_EQ(Target(tasks[1]), tasks[0]);
    EXPECT_EQ(Target(tasks[0]), nullptr) << "B's saved GUID is nobody's now";
}

} // namespace
