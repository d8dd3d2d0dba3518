// The project model: its lists of tasks and constraints and the task tree it mirrors into tree indexes,
// including the rebuild that adding tasks owes and every reader makes.
#include "OxProjectModel.h"
#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace OX::OxProject;
using OX::OxCore::OxObject;
using OX::OxCore::OxTreeModelIndex;

namespace {

// Texts of the indexes in row order, with the text of each index's parent ("" for the root).
std::vector<std::string> TreeRows(OxProjectModel& model) {
    std::vector<std::string> rows;
    // Size() and GetIndex are readers too, so a rebuild still owed is made before the first row is
    // taken.
    for (unsigned row = 0; row < model.Size(); ++row) {
        OxTreeModelIndex* index = model.GetIndex(row);
        OxTreeModelIndex* parent = index->Get_ptrParent();
        // Only the direct parent is prefixed, not the whole path: A1a below A1 below A reads
        // "A1/A1a", and a top-level task, whose parent is the root, reads as its bare name.
        rows.push_back((parent == model.GetRootNodePtr() ? std::string() : parent->Get_strText() + "/") +
                       index->Get_strText());
    }
    return rows;
}

} // namespace

TEST(OxProjectModelTest, NewModelIsEmpty) {
    OxObject owner;
    OxProjectModel model(&owner);
    EXPECT_EQ(model.Get_ptrParent(), nullptr) << "the parent is not passed on";
    // Both dates start at the same default, printed without leading zeros.
    EXPECT_EQ(model.Get_objStart().GetYYYYMMDD(), "1900/1/1");
    EXPECT_EQ(model.Get_objEnd().GetYYYYMMDD(), "1900/1/1");
    EXPECT_EQ(model.CountSubTasks(), 0);
    EXPECT_EQ(model.CountConstraints(), 0);
    EXPECT_EQ(model.Size(), 0u);
    EXPECT_EQ(model.CountRows(), 0u);
    EXPECT_EQ(model.CountColumns(), 1);
    // With no tasks even row 0 lies outside the tree; 7 and 3 lie outside in both directions, as
    // there is one column. Either way an empty variant comes back.
    EXPECT_TRUE(model.GetData(0, 0).IsEmpty());
    EXPECT_TRUE(model.GetData(7, 3).IsEmpty());
    EXPECT_FALSE(model.GetRootNodePtr()->HasChildren());
}

TEST(OxProjectModelTest, DatesMarkTheModelModified) {
    OxProjectModel model;
    OxDateTime date;
    date.Set_intYear(2024);
    model.Set_objStart(date);
    EXPECT_TRUE(model.IsModified());
    // Cleared between the two setters; otherwise the second check would pass on the mark that
    // Set_objStart left.
    model.SetModified(false);
    model.Set_objEnd(date);
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(model.Get_objStart().Get_intYear(), 2024);
    EXPECT_EQ(model.Get_objEnd().Get_intYear(), 2024);
}

TEST(OxProjectModelTest, CreateSubTask) {
    OxProjectModel model;
    // An empty name is refused: the call gives null and the list stays as it was.
    EXPECT_EQ(model.CreateSubTask(""), nullptr);
    EXPECT_EQ(model.CountSubTasks(), 0);
    OxProjectTask* task = model.CreateSubTask("NewTask");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Get_ptrParent(), &model);
    EXPECT_EQ(TreeRows(model), std::vector<std::string>{"NewTask"});
    // The same task is reached by two routes, through the data pointer of the index in row 0 and
    // through position 0 of the model's own list.
    EXPECT_EQ(model.GetDataPtr(0), task);
    EXPECT_EQ(model.GetSubTaskPtr(0), task);
    EXPECT_EQ(model.GetSubTaskPtr(1), nullptr);
    EXPECT_EQ(model.GetSubTaskPtr(-1), nullptr);
}

TEST(OxProjectModelTest, TreeHoldsOneIndexPerTaskInPreOrder) {
    OxProjectModel model;
    OxProjectTask* a = model.CreateSubTask("A");
    // CreateSubTask returns the task it made, so the chained call puts A1a below A1 and not below
    // A.
    a->CreateSubTask("A1")->CreateSubTask("A1a");
    a->CreateSubTask("A2");
    OxProjectTask* b = model.CreateSubTask("B");
    // Rebuilds outright, so the rows checked next don't depend on what the calls above left owed.
    model.UpdateSyncModel();
    EXPECT_EQ(TreeRows(model), (std::vector<std::string>{"A", "A/A1", "A1/A1a", "A/A2", "B"}));
    OxTreeModelIndex* root = model.GetRootNodePtr();
    ASSERT_EQ(root->CountChildren(), 2);
    EXPECT_EQ(root->GetChild(1)->Get_ptrData(), b);
    // The row in the parent counts siblings only: B is 1 here, although its row in the whole tree
    // is 4.
    EXPECT_EQ(root->GetChild(1)->Get_intRowInParent(), 1);
    for (unsigned row = 0; row < model.Size(); ++row)
        EXPECT_EQ(model.GetIndex(row)->Get_intRow(), static_cast<int>(row)) << "renumbered in pre-order";
    // Levels start at 0 for the top-level tasks, so A1a in row 2, two steps below A, has level 2
    // and B in row 4 has level 0.
    EXPECT_EQ(model.GetIndex(2)->Get_intLevel(), 2);
    EXPECT_EQ(model.GetIndex(4)->Get_intLevel(), 0);
}

TEST(OxProjectModelTest, TaskChangesShowAfterTheNextRebuildOnly) {
    OxProjectModel model;
    OxProjectTask* a = model.CreateSubTask("A");
    // Reads the tree while A is the only task; the subtask and the new name come after it.
    EXPECT_EQ(model.Size(), 1u);
    a->CreateSubTask("A1");
    a->Set_strName("renamed");
    EXPECT_EQ(TreeRows(model), std::vector<std::string>{"A"}) << "a task's own operations refresh no tree";
    model.UpdateSyncModel();
    // The prefix comes from the parent's index, so the new name shows in both rows.
    EXPECT_EQ(TreeRows(model), (std::vector<std::string>{"renamed", "renamed/A1"}));
}

TEST(OxProjectModelTest, EveryReaderSeesTheTasksAddedSinceTheLastRead) {
    // Adding tasks with nothing reading in between owes the rebuild; each reader must make it first.
    struct Reader {
        const char* name;
        // Gets the task added last, which stands in row 2 after "first" and "second"; true only if
        // the tree already holds all three.
        std::function<bool(OxProjectModel&, OxProjectTask* added)> sees;
    };
    const Reader readers[] = {
        {"Size", [](OxProjectModel& m, OxProjectTask*) { return m.Size() == 3; }},
        {"CountRows", [](OxProjectModel& m, OxProjectTask*) { return m.CountRows() == 3; }},
        {"GetIndex", [](OxProjectModel& m,
                        OxProjectTask* t) { return m.GetIndex(2) && m.GetIndex(2)->Get_ptrData() == t; }},
        {"GetDataPtr", [](OxProjectModel& m, OxProjectTask* t) { return m.GetDataPtr(2) == t; }},
        {"Getflags", [](OxProjectModel& m, OxProjectTask*) { return m.Getflags(2, 0) != 0; }},
        {"SetItemDataPtr", [](OxProjectModel& m, OxProjectTask* t) { return m.SetItemDataPtr(2, t) == 1; }},
        {"GetRootNodePtr",
         [](OxProjectModel& m, OxProjectTask*) { return m.GetRootNodePtr()->CountChildren() == 3; }},
        {"CountColumns then the root",
         [](OxProjectModel& m, OxProjectTask*) {
             // The count is dropped: the call is made for the rebuild it brings, which the root,
             // read through the base class, must then show.
             m.CountColumns();
             return static_cast<OX::OxCore::OxTreeItemModel&>(m).GetRootNodePtr()->CountChildren() == 3;
         }},
    };
    for (const Reader& reader : readers) {
        // Each reader gets a model of its own, since the first one to read would settle the
        // rebuild and leave nothing for the next to prove.
        OxProjectModel model;
        model.CreateSubTask("first");
        // Leaves one row in the tree, so a reader that skipped the owed rebuild would find 1
        // instead of 3.
        model.UpdateSyncModel();
        model.CreateSubTask("second");
        OxProjectTask* third = model.CreateSubTask("third");
        EXPECT_TRUE(reader.sees(model, third)) << reader.name;
    }
}

TEST(OxProjectModelTest, AddingATaskAfterTheTreeWasReadRebuildsAtOnce) {
    // Once the tree has been read, adding a task rebuilds it there and then: a change made to a task
    // afterwards shows only after the next rebuild, as with every rebuild.
    OxProjectModel model;
    OxProjectTask* first = model.CreateSubTask("first");
    EXPECT_EQ(model.CountRows(), 1u);
    model.CreateSubTask("second");
    // Comes after the rebuild that "second" caused, so the tree still counts two rows below;
    // "late" becomes the third only with UpdateSyncModel.
    first->CreateSubTask("late");
    OX::OxCore::OxTreeItemModel& asTreeModel = model;
    EXPECT_EQ(asTreeModel.GetRootNodePtr()->CountChildren(), 2);
    EXPECT_EQ(asTreeModel.CountRows(), 2u);
    model.UpdateSyncModel();
    EXPECT_EQ(model.CountRows(), 3u);
}

TEST(OxProjectModelTest, DeletingLeavesTheTreeUntilItIsRebuilt) {
    OxProjectModel model;
    OxProjectTask* a = model.CreateSubTask("A");
    OxProjectTask* a1 = a->CreateSubTask("A1");
    model.CreateSubTask("B");
    model.CreateSubTask("C");
    // The model looks through its own list only. A1 belongs to A, so the call answers 0 and A1 is
    // still there in the rows checked further down.
    EXPECT_EQ(model.DeleteSubTask(a1), 0) << "not a top-level task";
    // Position 1 of A, B, C is B. Its index stays in the tree until the next rebuild, so the data
    // pointer of that index must not be followed meanwhile.
    EXPECT_EQ(model.DeleteSubTask(1), 1);
    EXPECT_EQ(model.Size(), 4u) << "A, A1, B and C, as the rebuild of the last CreateSubTask left them";
    EXPECT_EQ(model.CountSubTasks(), 2);
    model.UpdateSyncModel();
    EXPECT_EQ(TreeRows(model), (std::vector<std::string>{"A", "A/A1", "C"}));
    // The list now holds A and C, at positions 0 and 1; a position outside it deletes nothing and
    // gives 0.
    EXPECT_EQ(model.DeleteSubTask(5), 0);
    EXPECT_EQ(model.DeleteSubTask(-1), 0);
    model.DeleteAllSubTasks();
    EXPECT_EQ(model.CountSubTasks(), 0);
    model.UpdateSyncModel();
    EXPECT_EQ(model.Size(), 0u);
    EXPECT_FALSE(model.GetRootNodePtr()->HasChildren());
}

TEST(OxProjectModelTest, DeletingTasksBelowATaskNeverRebuildsTheTreeHalfway) {
    // A subtask going deletes the project-level constraint that points at it while its parent's
    // collection still holds the siblings deleted before it: an owed rebuild must not run then. It runs
    // before the deletion, and shows what the rebuild of CreateConstraint showed.
    OxProjectModel model;
    OxProjectTask* a = model.CreateSubTask("A");
    model.CreateSubTask("B");
    a->CreateSubTask("A1");
    OxProjectTask* a2 = a->CreateSubTask("A2");
    // Creating the constraint owes a rebuild while A1 and A2 still exist, and pointing it at A2
    // ties its life to that task.
    model.CreateConstraint()->SetTaskBPtr(a2);
    a->DeleteAllSubTasks();
    EXPECT_EQ(model.CountConstraints(), 0);
    EXPECT_EQ(TreeRows(model), (std::vector<std::string>{"A", "A/A1", "A/A2", "B"}));
    model.UpdateSyncModel();
    EXPECT_EQ(TreeRows(model), (std::vector<std::string>{"A", "B"}));
}

TEST(OxProjectModelTest, ProjectLevelConstraints) {
    OxProjectModel model;
    OxProjectConstraint* first = model.CreateConstraint();
    OxProjectConstraint* second = model.CreateConstraint();
    OxProjectConstraint* third = model.CreateConstraint();
    EXPECT_EQ(first->GetTaskAPtr(), nullptr);
    EXPECT_EQ(first->GetTaskBPtr(), nullptr);
    EXPECT_EQ(first->Get_ptrOwnerModel(), &model);
    EXPECT_EQ(model.CountConstraints(), 3);
    EXPECT_EQ(model.GetConstraintPtr(2), third);
    EXPECT_EQ(model.GetConstraintPtr(3), nullptr);
    // Deleting closes the gap, so the second constraint moves down to position 0.
    EXPECT_EQ(model.DeleteConstraint(first), 1);
    EXPECT_EQ(model.GetConstraintPtr(0), second);
    // Lives on the stack and was not made by the model, which must turn it down with 0 and leave
    // it alone.
    OxProjectConstraint foreign;
    EXPECT_EQ(model.DeleteConstraint(&foreign), 0);
    // Two constraints remain, so position 1 is the third one made; the same call again finds a
    // single entry and gives 0.
    EXPECT_EQ(model.DeleteConstraint(1), 1);
    EXPECT_EQ(model.DeleteConstraint(1), 0);
    EXPECT_EQ(model.CountConstraints(), 1);
    model.DeleteAllConstraints();
    EXPECT_EQ(model.CountConstraints(), 0);
}

TEST(OxProjectModelTest, UpdateSyncModelOnAnEmptyModelLeavesTheRootBare) {
    OxProjectModel model;
    model.CreateSubTask("A");
    model.DeleteAllSubTasks();
    // Having no tasks must not keep the rebuild from clearing the tree, or the index of A could
    // stay behind.
    model.UpdateSyncModel();
    EXPECT_EQ(model.Size(), 0u);
    EXPECT_EQ(model.GetRootNodePtr()->CountChildren(), 0);
}
