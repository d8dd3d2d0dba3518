#include "OxCriticalPath.h"
#include "OxDayNumber.h"
#include "OxPlanCheck.h"
#include "OxPlanFile.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxRescheduler.h"
#include "OxScheduleGraph.h"

#include "OxTestDate.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace OX::OxProject;
using OxTest::Date;

/// "T" and i, appended (g++ 12 at -O3 warns falsely, -Wrestrict, about "T" + std::to_string(i)).
std::string Name(int i) {
    std::string name = "T";
    name += std::to_string(i);
    return name;
}

/// A small plan built by name: tasks with dates (day numbers of 2016-01-01 + n), links between them.
class Plan {
public:
    OxProjectTask* Task(const std::string& name, int start, int end, OxProjectTask* parent = nullptr) {
        OxProjectTask* task = parent ? parent->CreateSubTask(name) : model.CreateSubTask(name);
        task->Set_objStart(Day(start));
        task->Set_objEnd(Day(end));
        tasks[name] = task;
        return task;
    }
    OxProjectConstraint* Link(const std::string& a, const std::string& b, OxProjTaskConstType kind) {
        auto* constraint = new OxProjectConstraint();
        constraint->SetTaskBPtr(tasks.at(b));
        constraint->Set_enmConstraintType(kind);
        tasks.at(a)->AddConstraint(constraint);
        return constraint;
    }
    static OxDateTime Day(int n) {
        OxDateTime date = Date(2016, 1, 1);
        OxDateTime moved;
        OxDayNumber::ToDate(OxDayNumber::FromDate(date) + n, moved);
        return moved;
    }
    static int DayOf(const OxDateTime& date) {
        return static_cast<int>(OxDayNumber::FromDate(date) - OxDayNumber::FromDate(Date(2016, 1, 1)));
    }
    std::pair<int, int> Span(const std::string& name) {
        return {DayOf(tasks.at(name)->Get_objStart()), DayOf(tasks.at(name)->Get_objEnd())};
    }
    /// Plans and applies a reschedule; returns the number of moves.
    size_t Reschedule() {
        const OxScheduleGraph graph(model);
        const OxRescheduler rescheduler(graph);
        OxRescheduler::Apply(rescheduler.Moves(), true);
        return rescheduler.Moves().size();
    }
    std::vector<std::string> Findings() {
        const OxScheduleGraph graph(model);
        const OxPlanCheck check(graph);
        std::vector<std::string> lines;
        for (const auto& finding : check.Findings())
            lines.push_back(finding.strText);
        return lines;
    }
    std::string Text() {
        std::string text, error;
        EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
        return text;
    }

    OxProjectModel model;
    std::map<std::string, OxProjectTask*> tasks;
};

struct KindCase {
    const char* name;
    OxProjTaskConstType kind;
    int aStart, aEnd, bStart, bEnd;
    bool holds;
    int movedStart, movedEnd; // B after Reschedule
};

class KindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindTable, ChecksAndMovesTaskBByTheFewestDays) {
    const KindCase& c = GetParam();
    Plan plan;
    plan.Task("A", c.aStart, c.aEnd);
    plan.Task("B", c.bStart, c.bEnd);
    plan.Link("A", "B", c.kind);
    EXPECT_EQ(plan.Findings().empty(), c.holds);
    EXPECT_EQ(plan.Reschedule(), c.holds ? 0u : 1u);
    EXPECT_EQ(plan.Span("B"), std::make_pair(c.movedStart, c.movedEnd));
    EXPECT_EQ(plan.Span("A"), std::make_pair(c.aStart, c.aEnd)) << "task A never moves";
    EXPECT_TRUE(plan.Findings().empty());
    EXPECT_EQ(plan.Reschedule(), 0u) << "a second run changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTable,
    ::testing::Values(
        // End to Begin: B starts the day after A's last day at the earliest.
        KindCase{"EndToBeginOverlapping", OxEndToBegin, 0, 9, 5, 7, false, 10, 12},
        KindCase{"EndToBeginSameDayIsBroken", OxEndToBegin, 0, 9, 9, 9, false, 10, 10},
        KindCase{"EndToBeginNextDayHolds", OxEndToBegin, 0, 9, 10, 11, true, 10, 11},
        KindCase{"EndToBeginLaterIsNotPulledBack", OxEndToBegin, 0, 9, 30, 31, true, 30, 31},
        // Begin to Begin: B starts no earlier than A.
        KindCase{"BeginToBeginEarlier", OxBeginToBegin, 5, 9, 1, 3, false, 5, 7},
        KindCase{"BeginToBeginSameDayHolds", OxBeginToBegin, 5, 9, 5, 6, true, 5, 6},
        // End to End: B ends no earlier than A.
        KindCase{"EndToEndEarlier", OxEndToEnd, 0, 20, 0, 10, false, 10, 20},
        KindCase{"EndToEndSameDayHolds", OxEndToEnd, 0, 20, 15, 20, true, 15, 20},
        // Begin to End: B ends no earlier than A begins.
        KindCase{"BeginToEndEarlier", OxBeginToEnd, 10, 20, 0, 4, false, 6, 10},
        KindCase{"BeginToEndSameDayHolds", OxBeginToEnd, 10, 20, 8, 10, true, 8, 10}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(Scheduling, ASuccessorOfSeveralMovesForTheLatestAndChainsFollowInOrder) {
    Plan plan;
    plan.Task("C", 0, 4); // listed first: the order of the tree is not the order of the links
    plan.Task("A", 0, 9);
    plan.Task("B", 0, 2);
    plan.Task("D", 0, 0);
    plan.Link("A", "B", OxEndToBegin); // B from 10
    plan.Link("B", "C", OxEndToBegin); // C from 13
    plan.Link("A", "C", OxBeginToBegin);
    plan.Link("C", "D", OxEndToEnd); // D ends 17 at the earliest
    EXPECT_EQ(plan.Reschedule(), 3u);
    EXPECT_EQ(plan.Span("B"), std::make_pair(10, 12));
    EXPECT_EQ(plan.Span("C"), std::make_pair(13, 17));
    EXPECT_EQ(plan.Span("D"), std::make_pair(17, 17));
}

TEST(Scheduling, ParentsSpanTheirSubtasksAndALinkToAParentBindsItsSubtree) {
    Plan plan;
    OxProjectTask* p = plan.Task("P", 50, 60); // its own dates give way to its subtasks' span
    plan.Task("P1", 0, 3, p);
    plan.Task("P2", 2, 8, p);
    plan.Task("A", 0, 9);
    plan.Task("Q", 0, 0);
    OxProjectTask* q = plan.tasks["Q"];
    plan.Task("Q1", 0, 1, q);
    plan.Link("A", "Q", OxEndToBegin);   // every task under Q starts after A
    plan.Link("P", "A", OxBeginToBegin); // A after P's start, which is its subtasks' first day
    plan.Reschedule();
    EXPECT_EQ(plan.Span("P"), std::make_pair(0, 8));
    EXPECT_EQ(plan.Span("A"), std::make_pair(0, 9));
    EXPECT_EQ(plan.Span("Q1"), std::make_pair(10, 11));
    EXPECT_EQ(plan.Span("Q"), std::make_pair(10, 11));
    EXPECT_TRUE(plan.Findings().empty());
    EXPECT_EQ(plan.Reschedule(), 0u);
}

TEST(Scheduling, CyclesAreReportedAndTheirTasksLeftWhileOthersMove) {
    Plan plan;
    plan.Task("A", 0, 9);
    plan.Task("B", 0, 9);
    plan.Task("C", 0, 9);
    plan.Task("D", 0, 9);
    plan.Task("E", 0, 3);
    plan.Task("S", 0, 1);
    plan.Link("A", "B", OxEndToBegin);
    plan.Link("B", "A", OxEndToBegin); // a cycle of two
    plan.Link("C", "D", OxEndToBegin);
    plan.Link("D", "E", OxEndToBegin);
    plan.Link("E", "C", OxEndToBegin); // a cycle of three
    plan.Link("S", "S", OxEndToBegin); // a task linked to itself
    plan.Link("B", "S", OxEndToEnd);   // from a cycle to a task on a cycle of its own
    const std::vector<std::string> findings = plan.Findings();
    const std::vector<std::string> cycles(findings.end() - 3, findings.end());
    EXPECT_EQ(cycles, (std::vector<std::string>{"Cycle of constraints: \"A\", \"B\"",
                                                "Cycle of constraints: \"C\", \"D\", \"E\"",
                                                "Cycle of constraints: \"S\" is linked to itself"}));
    const OxScheduleGraph graph(plan.model);
    const OxRescheduler rescheduler(graph);
    EXPECT_TRUE(rescheduler.Moves().empty());
    EXPECT_EQ(rescheduler.Unscheduled().size(), 6u);

    Plan outside;
    outside.Task("A", 0, 9);
    outside.Task("B", 0, 9);
    outside.Task("X", 0, 1);
    outside.Link("A", "B", OxEndToBegin);
    outside.Link("B", "A", OxEndToBegin);
    outside.Link("B", "X", OxEndToBegin);
    outside.Reschedule();
    EXPECT_EQ(outside.Span("X"), std::make_pair(10, 11)) << "a task after a cycle still follows its dates";
    EXPECT_EQ(outside.Span("A"), std::make_pair(0, 9));
}

TEST(Scheduling, CheckListsBrokenLinksAndTasksEndingBeforeTheyStart) {
    Plan plan;
    plan.Task("Walls", 0, 9);
    plan.Task("Roof", 5, 7);
    plan.Task("Paint", 9, 3);
    OxProjectConstraint* link = plan.Link("Walls", "Roof", OxEndToBegin);
    plan.Link("Walls", "Paint", OxBeginToBegin); // holds
    const OxScheduleGraph graph(plan.model);
    const OxPlanCheck check(graph);
    ASSERT_EQ(check.Findings().size(), 2u);
    EXPECT_EQ(check.Findings()[0].strText,
              "Broken constraint: \"Walls\" → \"Roof\" (End to Begin): \"Roof\" begins "
              "2016-01-06, not after \"Walls\" ends 2016-01-10");
    EXPECT_EQ(check.Findings()[0].ptrTask, plan.tasks["Walls"]);
    EXPECT_TRUE(check.IsBroken(link));
    EXPECT_EQ(check.Findings()[1].strText, "Ends before it starts: \"Paint\" from 2016-01-10 to 2016-01-04");
    EXPECT_EQ(check.Findings()[1].ptrTask, plan.tasks["Paint"]);
}

TEST(Scheduling, CriticalPathFollowsTheChainThatDecidesTheEndIncludingTies) {
    Plan plan;
    plan.Task("A", 0, 4);
    plan.Task("B", 5, 9);   // A → B → D: the long way
    plan.Task("C", 5, 6);   // A → C → D: three days of slack
    plan.Task("D", 10, 14); // ends last
    plan.Task("E", 10, 14); // a tie: ends on the same last day, on no chain
    plan.Task("F", 0, 2);   // free: twelve days of slack
    OxProjectConstraint* ab = plan.Link("A", "B", OxEndToBegin);
    OxProjectConstraint* ac = plan.Link("A", "C", OxEndToBegin);
    OxProjectConstraint* bd = plan.Link("B", "D", OxEndToBegin);
    OxProjectConstraint* cd = plan.Link("C", "D", OxEndToBegin);
    const OxScheduleGraph graph(plan.model);
    const OxCriticalPath path(graph);
    std::vector<std::string> critical;
    for (OxProjectTask* task : path.CriticalTasks())
        critical.push_back(task->Get_strName());
    EXPECT_EQ(critical, (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(path.SlackOf(graph.IndexOf(plan.tasks["C"])), 3);
    EXPECT_EQ(path.SlackOf(graph.IndexOf(plan.tasks["F"])), 12);
    EXPECT_TRUE(path.IsCritical(ab));
    EXPECT_TRUE(path.IsCritical(bd));
    EXPECT_FALSE(path.IsCritical(ac));
    EXPECT_FALSE(path.IsCritical(cd));

    // Each kind's latest dates: B2B lets A start as late as B does; E2E lets A end when B does.
    Plan kinds;
    kinds.Task("A", 0, 3);
    kinds.Task("B", 2, 10);
    kinds.Task("C", 0, 5);
    kinds.Link("A", "B", OxBeginToBegin);
    kinds.Link("C", "B", OxEndToEnd);
    const OxScheduleGraph kindGraph(kinds.model);
    const OxCriticalPath kindPath(kindGraph);
    EXPECT_EQ(kindPath.SlackOf(kindGraph.IndexOf(kinds.tasks["A"])), 2);
    EXPECT_EQ(kindPath.SlackOf(kindGraph.IndexOf(kinds.tasks["C"])), 5);
    EXPECT_EQ(kindPath.SlackOf(kindGraph.IndexOf(kinds.tasks["B"])), 0);
}

// Random acyclic plans: tasks in a random tree, links only from an earlier to a later task of a random
// order that puts no task before one of its ancestors' links' reach within its own subtree.
TEST(Scheduling, RandomAcyclicPlansHoldAfterOneRunWhichUndoesToTheSameText) {
    std::mt19937 random(20261222);
    for (int round = 0; round < 60; ++round) {
        Plan plan;
        const int count = 2 + static_cast<int>(random() % 40);
        std::vector<OxProjectTask*> all;
        std::vector<int> parentOf;
        for (int i = 0; i < count; ++i) {
            const int parent = i > 0 && random() % 3 == 0 ? static_cast<int>(random() % i) : -1;
            const int start = static_cast<int>(random() % 60);
            const int length = static_cast<int>(random() % 10);
            all.push_back(plan.Task(Name(i), start, start + length,
                                    parent >= 0 ? all[static_cast<size_t>(parent)] : nullptr));
            parentOf.push_back(parent);
        }
        auto related = [&](int a, int b) { // a is b or one of its ancestors
            for (int v = b; v >= 0; v = parentOf[static_cast<size_t>(v)])
                if (v == a)
                    return true;
            return false;
        };
        // Links from lower to higher numbers between tasks of unrelated branches are acyclic even with
        // the hierarchy, when no link leaves or enters a subtree backwards: keep only leaf tasks and
        // links between top-level subtrees in increasing order.
        std::vector<int> topOf(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            int v = i;
            while (parentOf[static_cast<size_t>(v)] >= 0)
                v = parentOf[static_cast<size_t>(v)];
            topOf[static_cast<size_t>(i)] = v;
        }
        const int links = static_cast<int>(random() % (2 * count));
        for (int l = 0; l < links; ++l) {
            const int a = static_cast<int>(random() % count);
            const int b = static_cast<int>(random() % count);
            if (topOf[static_cast<size_t>(a)] >= topOf[static_cast<size_t>(b)] || related(a, b) ||
                related(b, a))
                continue;
            plan.Link(Name(a), Name(b), static_cast<OxProjTaskConstType>(random() % 4));
        }
        const std::string before = plan.Text();
        std::vector<std::pair<int, int>> spans;
        for (int i = 0; i < count; ++i)
            spans.push_back(plan.Span(Name(i)));

        const OxScheduleGraph graph(plan.model);
        const OxRescheduler rescheduler(graph);
        EXPECT_TRUE(rescheduler.Unscheduled().empty());
        OxRescheduler::Apply(rescheduler.Moves(), true);
        for (const std::string& line : plan.Findings())
            ADD_FAILURE() << "round " << round << ": " << line;
        for (int i = 0; i < count; ++i) {
            if (all[static_cast<size_t>(i)]->CountSubTasks() > 0)
                continue;
            const auto now = plan.Span(Name(i));
            EXPECT_GE(now.first, spans[static_cast<size_t>(i)].first) << "never earlier, round " << round;
            EXPECT_EQ(now.second - now.first,
                      spans[static_cast<size_t>(i)].second - spans[static_cast<size_t>(i)].first)
                << "length kept, round " << round;
        }
        EXPECT_EQ(plan.Reschedule(), 0u) << "round " << round;
        OxRescheduler::Apply(rescheduler.Moves(), false);
        EXPECT_EQ(plan.Text(), before) << "undone to the same text, round " << round;
    }
}

} // namespace
