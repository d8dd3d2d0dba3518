/*
 * Drives OxHistory with a small step class in place of real plan commands, so that undo, redo,
 * groups, the clean point and the version can be checked by themselves. The plan is one integer,
 * and a shared log records the undo, redo and freeing of steps in the order they happen. Do()
 * builds a step, whose constructor makes the change, and pushes it; the tests then compare the
 * integer and the log with the expected walk. Amounts such as 1, 10 and 100 keep each step's share
 * visible in the sum.
 */
#include "OxHistory.h"

#include "OxCompoundStep.h"
#include "OxHistoryStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace OX::OxProject;

namespace {

// A step that adds its value to a number (the "plan") and logs what it did.
class AddStep : public OxHistoryStep {
public:
    // Plan and log are kept by reference, so both must outlive the step, including the moment the
    // history frees it.
    AddStep(std::string name, int& plan, int amount, std::vector<std::string>& log)
        : OxHistoryStep(std::move(name)), m_intPlan(plan), m_intAmount(amount), m_arrLog(log) {
        m_intPlan += m_intAmount; // the change is done before the step is pushed
    }
    // Logging from the destructor lets a test see when the history frees a step and in which
    // order.
    ~AddStep() override { m_arrLog.push_back("free " + Get_strName()); }
    void Undo() override {
        m_intPlan -= m_intAmount;
        m_arrLog.push_back("undo " + Get_strName());
    }
    void Redo() override {
        m_intPlan += m_intAmount;
        m_arrLog.push_back("redo " + Get_strName());
    }

private:
    int& m_intPlan;
    int m_intAmount;
    std::vector<std::string>& m_arrLog;
};

class HistoryTest : public ::testing::Test {
protected:
    void Do(const std::string& name, int amount = 1) {
        m_objHistory.Push(std::make_unique<AddStep>(name, m_intPlan, amount, m_arrLog));
    }

    int m_intPlan = 0;
    // Must stay declared above m_objHistory: members are destroyed in reverse order, and steps
    // freed with the history still write to this log.
    std::vector<std::string> m_arrLog;
    OxHistory m_objHistory;
};

TEST_F(HistoryTest, UndoAndRedoWalkTheStepsAndNameThem) {
    EXPECT_FALSE(m_objHistory.CanUndo());
    EXPECT_FALSE(m_objHistory.Undo());
    EXPECT_EQ(m_objHistory.GetUndoName(), "");
    Do("Add Task", 1);
    Do("Delete Task", 10);
    EXPECT_EQ(m_objHistory.GetUndoName(), "Delete Task");
    ASSERT_TRUE(m_objHistory.Undo());
    EXPECT_EQ(m_intPlan, 1);
    EXPECT_EQ(m_objHistory.GetUndoName(), "Add Task");
    EXPECT_EQ(m_objHistory.GetRedoName(), "Delete Task");
    ASSERT_TRUE(m_objHistory.Undo());
    EXPECT_EQ(m_intPlan, 0);
    EXPECT_FALSE(m_objHistory.Undo());
    ASSERT_TRUE(m_objHistory.Redo());
    ASSERT_TRUE(m_objHistory.Redo());
    EXPECT_FALSE(m_objHistory.Redo());
    EXPECT_EQ(m_intPlan, 11);
}

TEST_F(HistoryTest, NewStepClearsTheRedoSideNewestFirst) {
    Do("a");
    Do("b");
    Do("c");
    m_objHistory.Undo();
    m_objHistory.Undo();
    // Drops the two undo entries, so that the log below holds only what pushing d frees.
    m_arrLog.clear();
    Do("d", 100);
    EXPECT_EQ(m_arrLog, (std::vector<std::string>{"free c", "free b"}));
    EXPECT_FALSE(m_objHistory.CanRedo());
    EXPECT_EQ(m_objHistory.CountDone(), 2u);
    // a left 1, b and c were undone, and d added 100.
    EXPECT_EQ(m_intPlan, 101);
}

// The clean point through save, undo past it, redo back to it and a new step after undoing past it.
TEST_F(HistoryTest, CleanPointFollowsSaveUndoAndRedo) {
    EXPECT_TRUE(m_objHistory.IsClean()); // a new plan
    Do("a");
    EXPECT_FALSE(m_objHistory.IsClean());
    m_objHistory.MarkClean(); // saved
    EXPECT_TRUE(m_objHistory.IsClean());
    Do("b");
    EXPECT_FALSE(m_objHistory.IsClean());
    m_objHistory.Undo();
    EXPECT_TRUE(m_objHistory.IsClean()); // back at the saved state
    m_objHistory.Undo();
    EXPECT_FALSE(m_objHistory.IsClean()); // before the saved state
    m_objHistory.Redo();
    EXPECT_TRUE(m_objHistory.IsClean());
    m_objHistory.Undo();
    Do("c"); // the saved state was on the redo side, which is gone
    // One step is done, just as when the plan was saved, but it is c and not a: comparing step
    // counts alone would wrongly answer clean.
    EXPECT_FALSE(m_objHistory.IsClean());
    m_objHistory.Undo();
    // No step is done now, yet the saved plan had a in it, so the start of the history is not
    // clean either.
    EXPECT_FALSE(m_objHistory.IsClean());
    m_objHistory.Clear();
    EXPECT_TRUE(m_objHistory.IsClean());
    EXPECT_FALSE(m_objHistory.CanUndo());
}

TEST_F(HistoryTest, GroupBecomesOneStepUndoneNewestPartFirst) {
    m_objHistory.BeginGroup("Task Properties");
    Do("name", 1);
    m_objHistory.BeginGroup("inner");
    Do("dates", 10);
    m_objHistory.EndGroup();
    EXPECT_FALSE(m_objHistory.CanUndo()); // nothing to undo while the group is open
    m_objHistory.EndGroup();
    // The inner group closes inside the outer one and leaves no step of its own: both parts count
    // as one step under the outer name.
    EXPECT_EQ(m_objHistory.CountDone(), 1u);
    EXPECT_EQ(m_objHistory.GetUndoName(), "Task Properties");
    m_arrLog.clear();
    m_objHistory.Undo();
    EXPECT_EQ(m_arrLog, (std::vector<std::string>{"undo dates", "undo name"}));
    EXPECT_EQ(m_intPlan, 0);
    m_objHistory.Redo();
    EXPECT_EQ(m_intPlan, 11);
}

TEST_F(HistoryTest, EmptyGroupLeavesNoStepAndKeepsTheRedoSide) {
    Do("a");
    m_objHistory.Undo();
    // Taken with a on the redo side: a push would free that side and raise the version, a group
    // without steps must do neither.
    const auto version = m_objHistory.Get_intVersion();
    m_objHistory.BeginGroup("Proj. Properties");
    m_objHistory.EndGroup();
    EXPECT_TRUE(m_objHistory.CanRedo());
    EXPECT_EQ(m_objHistory.Get_intVersion(), version);
    EXPECT_TRUE(m_objHistory.IsClean());
}

TEST_F(HistoryTest, VersionGrowsWithEveryChangeButNotWithMarkClean) {
    std::vector<std::uint64_t> seen{m_objHistory.Get_intVersion()};
    Do("a");
    seen.push_back(m_objHistory.Get_intVersion());
    m_objHistory.MarkClean();
    EXPECT_EQ(m_objHistory.Get_intVersion(), seen.back());
    m_objHistory.Undo();
    seen.push_back(m_objHistory.Get_intVersion());
    m_objHistory.Redo();
    seen.push_back(m_objHistory.Get_intVersion());
    // Strictly greater each time: undo and redo must give new numbers, not return to the one the
    // same plan had before.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);
}

} // namespace
