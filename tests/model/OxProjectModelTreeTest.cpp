// The tree a project model mirrors its tasks into, held against a tree rebuilt at once: whatever the
// order of calls, nothing may tell that the model makes the rebuilds of CreateSubTask, CreateConstraint
// and InsertSubTask later, when the tree is read or a task it shows changes.
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTreeItemModel.h"
#include "OxTreeModelIndex.h"
#include "YonElement.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace OX::OxProject;
using OX::OxCore::OxTreeItemModel;
using OX::OxCore::OxTreeModelIndex;
using OX::OxCore::OxVariant;

namespace {

// A tree item model that mirrors the tasks of a plan the moment it is asked to, as a rebuild does: one
// index per task in pre-order, each task's name and pointer. Written plainly (recursively: the plans here
// are small), without the model's own code.
class ImmediateTree : public OxTreeItemModel {
public:
    explicit ImmediateTree(OxProjectModel& plan) : m_objPlan(plan) {}

    int CountColumns() const override { return 1; }
    OxVariant GetData(unsigned, unsigned) override { return {}; }
    void UpdateSyncNode(OxTreeModelIndex*) override {}
    void UpdateSyncModel() override {
        DeleteAllIndexes();
        OxTreeModelIndex* root = GetRootNodePtr();
        if (m_objPlan.CountSubTasks() == 0)
            return;
        for (int i = 0; i < m_objPlan.CountSubTasks(); ++i)
            Add(m_objPlan.GetSubTaskPtr(i), root);
        int counter = 0;
        root->ReIndexNode(counter, 0);
    }

private:
    void Add(OxProjectTask* task, OxTreeModelIndex* parent) {
        if (!task)
            return;
        OxTreeModelIndex* index = CreateIndex(Size(), 0, task);
        index->Set_strText(task->Get_strName());
        parent->AddChild(index);
        index->Set_ptrParent(parent);
        for (int i = 0; i < task->CountSubTasks(); ++i)
            Add(task->GetSubTaskPtr(i), index);
    }

    OxProjectModel& m_objPlan;
};

// Everything a reader can find in a tree item model, as text: every row GetIndex finds, and the tree
// below the root. Data pointers are compared as values only (they may point at deleted tasks).
std::string Describe(OxTreeItemModel& model) {
    std::ostringstream out;
    out << "size " << model.Size() << "\n";
    auto index = [&out](const OxTreeModelIndex* node) {
        out << node->Get_strText() << " data " << node->Get_ptrData() << " row " << node->Get_intRow()
            << " in " << node->Get_intRowInParent() << " level " << node->Get_intLevel() << " children "
            << node->CountChildren() << " parent "
            << (node->Get_ptrParent() ? node->Get_ptrParent()->Get_intRow() : -2) << "\n";
    };
    for (unsigned row = 0; row < model.Size(); ++row) {
        out << "row " << row << ": ";
        if (const OxTreeModelIndex* node = model.GetIndex(row))
            index(node);
        else
            out << "none\n";
    }
    std::vector<const OxTreeModelIndex*> pending{model.GetRootNodePtr()};
    while (!pending.empty()) {
        const OxTreeModelIndex* node = pending.back();
        pending.pop_back();
        out << "tree: ";
        index(node);
        for (int i = node->CountChildren() - 1; i >= 0; --i)
            pending.push_back(node->GetChild(i));
    }
    return out.str();
}

} // namespace

TEST(OxProjectModelTreeTest, FillingBelowACreatedIndexKeepsIt) {
    // Two tasks made through the model, then an index of one's own with the subtasks filled below it:
    // asking the model for its size there must not make a rebuild that deletes the index.
    OxProjectModel model;
    OxProjectTask* a = model.CreateSubTask("A");
    a->CreateSubTask("A1");
    model.CreateSubTask("B");
    OxTreeModelIndex* mine = model.CreateIndex(0, 0, a);
    a->TreeLoadTask(&model, mine);
    ASSERT_EQ(mine->CountChildren(), 1);
    EXPECT_EQ(mine->GetChild(0)->Get_strText(), "A1");
    EXPECT_EQ(mine->GetChild(0)->Get_ptrParent(), mine);
    EXPECT_EQ(model.Size(), 5u) << "A, A1 and B, then the index made and the one below it";
    EXPECT_EQ(model.GetRootNodePtr()->CountChildren(), 2);
}

TEST(OxProjectModelTreeTest, TheTreeShowsTheTasksAsTheLastRebuildFoundThemReadOrNot) {
    // With tasks A and B, a subtask A1 made on A and then A renamed: the rebuild of B's creation showed
    // A and B, and nothing rebuilt since. A read in between must not change that.
    const struct {
        const char* when;
        int readAfter; ///< the step after which the tree is read; -1: never before the end
    } cases[] = {{"read after nothing", -1},
                 {"read after A's creation", 0},
                 {"read after B's creation", 1},
                 {"read after A1's creation", 2},
                 {"read after the rename", 3}};
    for (const auto& c : cases) {
        OxProjectModel model;
        OxProjectTask* a = nullptr;
        for (int step = 0; step < 4; ++step) {
            if (step == 0)
                a = model.CreateSubTask("A");
            else if (step == 1)
                model.CreateSubTask("B");
            else if (step == 2)
                a->CreateSubTask("A1");
            else
                a->Set_strName("renamed");
            if (step == c.readAfter)
                model.CountRows();
        }
        ASSERT_EQ(model.CountRows(), 2u) << c.when;
        EXPECT_EQ(model.GetIndex(0)->Get_strText(), "A") << c.when;
        EXPECT_EQ(model.GetIndex(1)->Get_strText(), "B") << c.when;
    }
}

TEST(OxProjectModelTreeTest, ATaskMadeLastShowsAsItWasMadeUntilTheNextRebuild) {
    // Each task a model reads is made with CreateSubTask("NewTask") and then read: the rebuild of that
    // creation shows it with its first name and without subtasks, however much is read into it after.
    YON::YonElement root("m_objProject");
    {
        OxProjectModel source;
        source.CreateSubTask("First")->CreateSubTask("First's");
        source.CreateSubTask("Last")->CreateSubTask("Last's");
        source.Save(&root, "m_objProject", true);
        source.DeleteAllSubTasks();
    }
    OxProjectModel model;
    model.Load(&root, "m_objProject");
    ASSERT_EQ(model.CountRows(), 3u);
    EXPECT_EQ(model.GetIndex(0)->Get_strText(), "First");
    EXPECT_EQ(model.GetIndex(1)->Get_strText(), "First's");
    EXPECT_EQ(model.GetIndex(2)->Get_strText(), "NewTask");
    model.UpdateSyncModel();
    ASSERT_EQ(model.CountRows(), 4u);
    EXPECT_EQ(model.GetIndex(2)->Get_strText(), "Last");
}

TEST(OxProjectModelTreeTest, RandomCallsLeaveTheTreeOfAnImmediateRebuild) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        OxProjectModel model;
        ImmediateTree immediate(model);
        // Indexes known to both trees, in step: the roots, and indexes made or found since the last rebuild.
        std::vector<std::pair<OxTreeModelIndex*, OxTreeModelIndex*>> known;
        // The roots never change; asking the model for its root again would read its tree.
        const std::pair<OxTreeModelIndex*, OxTreeModelIndex*> roots{model.GetRootNodePtr(),
                                                                    immediate.GetRootNodePtr()};
        auto forgetKnown = [&] { known.assign(1, roots); };
        forgetKnown();
        auto rebuilt = [&] {
            immediate.UpdateSyncModel();
            forgetKnown();
        };
        auto liveTasks = [&model] {
            std::vector<OxProjectTask*> tasks;
            for (int i = 0; i < model.CountSubTasks(); ++i)
                if (OxProjectTask* task = model.GetSubTaskPtr(i))
                    tasks.push_back(task);
            for (std::size_t i = 0; i < tasks.size(); ++i)
                for (int j = 0; j < tasks[i]->CountSubTasks(); ++j)
                    if (OxProjectTask* subtask = tasks[i]->GetSubTaskPtr(j))
                        tasks.push_back(subtask);
            return tasks;
        };
        std::string log;
        OxProjectTask* held = nullptr; ///< a task taken out, with its subtree; owned here meanwhile
        for (int step = 0; step < 120; ++step) {
            const std::vector<OxProjectTask*> tasks = liveTasks();
            OxProjectTask* some =
                tasks.empty() ? nullptr
                              : tasks[static_cast<std::size_t>(below(static_cast<int>(tasks.size())))];
            const std::string name = "t" + std::to_string(step);
            const int kind = below(17);
            log += std::to_string(kind) + " ";
            if (kind <= 2) {
                model.CreateSubTask(name);
                rebuilt();
            } else if (kind <= 5 && some) {
                some->CreateSubTask(name);
            } else if (kind == 6 && some) {
                some->Set_strName(name);
            } else if (kind == 7) {
                EXPECT_EQ(Describe(model), Describe(immediate)) << "seed " << seed << ": " << log;
            } else if (kind == 8) {
                model.UpdateSyncModel();
                rebuilt();
            } else if (kind == 9) {
                model.CreateConstraint();
                rebuilt();
            } else if (kind == 10) {
                const unsigned row = static_cast<unsigned>(below(static_cast<int>(immediate.Size()) + 2));
                void* data = some;
                known.emplace_back(model.CreateIndex(row, 0, data), immediate.CreateIndex(row, 0, data));
            } else if (kind == 11 && some) {
                const auto [into, intoImmediate] =
                    known[static_cast<std::size_t>(below(static_cast<int>(known.size())))];
                some->TreeLoadTask(&model, into);
                some->TreeLoadTask(&immediate, intoImmediate);
            } else if (kind == 12) {
                const unsigned row = static_cast<unsigned>(below(static_cast<int>(immediate.Size()) + 1));
                OxTreeModelIndex* found = model.GetIndex(row);
                OxTreeModelIndex* foundImmediate = immediate.GetIndex(row);
                ASSERT_EQ(found == nullptr, foundImmediate == nullptr) << "seed " << seed << ": " << log;
                if (found)
                    known.emplace_back(found, foundImmediate);
            } else if (kind == 13 && below(3) == 0) {
                model.DeleteAllIndexes();
                immediate.DeleteAllIndexes();
                forgetKnown();
            } else if (kind == 13 && some) {
                // Straight into the collection: a task of its own (owned by some from then on) or a null
                // slot.
                OxProjectTask* added = below(2) ? new OxProjectTask(some) : nullptr;
                if (added)
                    added->Set_strName(name);
                some->GetSubTaskCollPtr()->Append(added);
            } else if (kind == 14 && some) {
                if (auto* parent = dynamic_cast<OxProjectTask*>(some->Get_ptrParent()))
                    parent->DeleteSubTask(some);
                else
                    model.DeleteSubTask(some);
            } else if (kind == 15 && some && !held) {
                // Taken out whole, as an undo step keeps it: as deleting for the tree.
                if (auto* parent = dynamic_cast<OxProjectTask*>(some->Get_ptrParent()))
                    held = parent->TakeSubTask(parent->FindSubTask(some));
                else
                    held = model.TakeSubTask(model.FindSubTask(some));
            } else if (kind == 16 && held) {
                // Put back somewhere: into the model it rebuilds the tree, into a task it does not.
                if (!some || below(2)) {
                    model.InsertSubTask(below(model.CountSubTasks() + 1), held);
                    rebuilt();
                } else {
                    some->InsertSubTask(below(some->CountSubTasks() + 1), held);
                }
                held = nullptr;
            }
        }
        EXPECT_EQ(Describe(model), Describe(immediate)) << "seed " << seed << ": " << log;
        delete held;
    }
}
