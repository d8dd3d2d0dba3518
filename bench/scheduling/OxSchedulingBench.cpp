// Scheduling at scale: plan-N (tree or flat) with one end-to-begin link per task from the generator plus
// N / 10 extra random forward links between different top-level branches, so the plan stays acyclic.
// Each case builds the schedule graph from the model and then runs one of the three computations.

#include "OxCriticalPath.h"
#include "OxPlanCheck.h"
#include "OxPlanGenerator.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxRescheduler.h"
#include "OxScheduleGraph.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using namespace OX::OxProject;

// A generated plan with its extra links added in the constructor, so that a finished object is
// ready for the schedule graph.
struct LinkedPlan {
    OxProjectModel model;

    LinkedPlan(int count, OxPlanGenerator::Shape shape) {
        OxPlanGenerator(count, shape).BuildInto(model);
        // Every task in pre-order with the index of its top-level branch.
        std::vector<std::pair<OxProjectTask*, int>> tasks;
        for (int top = 0; top < model.CountSubTasks(); ++top) {
            std::vector<OxProjectTask*> stack{model.GetSubTaskPtr(top)};
            while (!stack.empty()) {
                OxProjectTask* task = stack.back();
                stack.pop_back();
                tasks.emplace_back(task, top);
                // Children are pushed last to first, so the first child is popped next and the
                // list comes out in pre-order.
                for (int i = task->CountSubTasks() - 1; i >= 0; --i)
                    stack.push_back(task->GetSubTaskPtr(i));
            }
        }
        // The fixed seed makes the same arguments give the same extra links in every run, which
        // keeps timings comparable.
        std::mt19937 random(42);
        const size_t n = tasks.size();
        // Counts only links really added; a rejected pair is drawn again. With count 10000 the
        // loop ends after 1000 links. It needs at least two top-level branches once count reaches
        // 10, as otherwise no pair can pass.
        for (int added = 0; added < count / 10;) {
            const size_t a = random() % n, b = random() % n;
            // Only a link from an earlier branch to a later one passes: 3 to 7 is kept, while 7 to
            // 3 and 3 to 3 are drawn again. This is what rules out cycles through the extra links.
            if (tasks[a].second >= tasks[b].second)
                continue;
            auto* constraint = new OxProjectConstraint();
            constraint->SetTaskBPtr(tasks[b].first);
            constraint->Set_enmConstraintType(static_cast<OxProjTaskConstType>(random() % 4));
            tasks[a].first->AddConstraint(constraint);
            ++added;
        }
    }
};

std::unique_ptr<LinkedPlan> g_ptrPlan;
int g_intCount = 0;
int g_intShape = -1;

// Keeps the last plan between calls, so repeated runs of one case don't build it again. The
// reference is valid until a call with another size or shape replaces the plan.
LinkedPlan& PlanFor(const benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int shape = static_cast<int>(state.range(1));
    if (!g_ptrPlan || g_intCount != count || g_intShape != shape) {
        // Frees the old plan before the new one is built; assigning alone would hold both in
        // memory for a while.
        g_ptrPlan.reset();
        g_ptrPlan =
            std::make_unique<LinkedPlan>(count, shape == 0 ? OxPlanGenerator::Tree : OxPlanGenerator::Flat);
        g_intCount = count;
        g_intShape = shape;
    }
    return *g_ptrPlan;
}

// The graph is built inside the timed loop here and in the three benchmarks below, so this result
// shows how much of their times is graph building.
void BM_Graph(benchmark::State& state) {
    LinkedPlan& plan = PlanFor(state);
    for (auto _ : state) {
        const OxScheduleGraph graph(plan.model);
        benchmark::DoNotOptimize(graph.Links().size());
    }
}

void BM_Check(benchmark::State& state) {
    LinkedPlan& plan = PlanFor(state);
    for (auto _ : state) {
        const OxScheduleGraph graph(plan.model);
        const OxPlanCheck check(graph);
        benchmark::DoNotOptimize(check.Findings().size());
    }
}

void BM_Reschedule(benchmark::State& state) {
    LinkedPlan& plan = PlanFor(state);
    for (auto _ : state) {
        const OxScheduleGraph graph(plan.model);
        const OxRescheduler rescheduler(graph);
        benchmark::DoNotOptimize(rescheduler.Moves().size());
    }
}

void BM_CriticalPath(benchmark::State& state) {
    LinkedPlan& plan = PlanFor(state);
    for (auto _ : state) {
        const OxScheduleGraph graph(plan.model);
        const OxCriticalPath path(graph);
        benchmark::DoNotOptimize(path.CriticalTasks().size());
    }
}

void Sizes(benchmark::internal::Benchmark* bench) {
    // The second argument is 0 for tree and 1 for flat, as PlanFor reads it, so the flat shape is
    // measured only at 100000 tasks.
    bench->ArgNames({"tasks", "flat"})->Args({10000, 0})->Args({100000, 0})->Args({100000, 1});
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Graph)->Apply(Sizes);
BENCHMARK(BM_Check)->Apply(Sizes);
BENCHMARK(BM_Reschedule)->Apply(Sizes);
BENCHMARK(BM_CriticalPath)->Apply(Sizes);

} // namespace
