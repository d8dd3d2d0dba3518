// Benchmarks of the project model with generated plans: building plan-N (every task added one by one
// through the model's operations, then one tree rebuild), rebuilding the tree of a built plan, reading
// a plan from its element tree (with the tree rebuild) and writing it into one, re-keying every task in
// the registry as reading a file does, deleting a plan, and the memory a plan takes per task (heap in
// use, from mallinfo2, including the tree indexes and registry entries).
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "YonElement.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

using OX::OxProject::OxPlanGenerator;
using OX::OxProject::OxProjectModel;

namespace {

// Reads the second benchmark argument, so it relies on ShapeArgs passing the task count first and
// the flat flag second.
OxPlanGenerator::Shape ShapeOf(const benchmark::State& state) {
    return state.range(1) == 0 ? OxPlanGenerator::Tree : OxPlanGenerator::Flat;
}

// Registers two runs of a benchmark, {100000, 0} for the tree shape and {100000, 1} for the flat
// one. The order here fixes what range(0) and range(1) mean in the benchmarks below.
void ShapeArgs(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"tasks", "flat"});
    for (int flat = 0; flat <= 1; ++flat)
        bench->Args({100000, flat});
    bench->Unit(benchmark::kMillisecond);
}

// Only BuildInto is timed, which includes the one tree rebuild it ends with; making and destroying
// the model happen while the clock is paused.
void BM_BuildPlanAndRebuildTree(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<OxProjectModel>();
        state.ResumeTiming();
        OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(*model);
        benchmark::DoNotOptimize(model->Size());
        state.PauseTiming();
        // Left to the end of the scope, the teardown would run after the clock resumes and count
        // as building.
        model.reset();
        state.ResumeTiming();
    }
    // Items are tasks, so 10 iterations over 100,000 tasks report 1,000,000 items and the rate
    // reads as tasks per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildPlanAndRebuildTree)->Apply(ShapeArgs);

void BM_RebuildTree(benchmark::State& state) {
    OxProjectModel model;
    // BuildInto has already rebuilt the tree once, so even the first timed pass works on a model
    // that has one.
    OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(model);
    for (auto _ : state) {
        model.UpdateSyncModel();
        benchmark::DoNotOptimize(model.Size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildTree)->Apply(ShapeArgs);

void BM_DeletePlan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<OxProjectModel>();
        OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(*model);
        state.ResumeTiming();
        // The only timed step. It leaves the pointer empty, so nothing remains to destroy at the
        // end of the scope.
        model.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeletePlan)->Apply(ShapeArgs);

void BM_LoadPlanFromElementTree(benchmark::State& state) {
    YON::YonElement root("m_objProject");
    {
        // The source plan lives only in this block: it is gone before the first load, while root
        // stays and feeds every iteration.
        OxProjectModel source;
        OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(source);
        source.Save(&root, "m_objProject", true);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<OxProjectModel>();
        state.ResumeTiming();
        model->Load(&root, "m_objProject");
        // Load is followed by an explicit rebuild inside the timed part, so the result covers
        // both.
        model->UpdateSyncModel();
        benchmark::DoNotOptimize(model->Size());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadPlanFromElementTree)->Apply(ShapeArgs);

void BM_SavePlanToElementTree(benchmark::State& state) {
    OxProjectModel model;
    OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(model);
    for (auto _ : state) {
        // A new root for each pass keeps saves from piling up in one element tree. It is destroyed
        // at the end of the loop body with the clock running, so freeing the elements is part of
        // the time.
        YON::YonElement root("m_objProject");
        model.Save(&root, "m_objProject", true);
        benchmark::DoNotOptimize(root.CountSubElements());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SavePlanToElementTree)->Apply(ShapeArgs);

void BM_RegistryReKeyEveryTask(benchmark::State& state) {
    OxProjectModel model;
    OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(model);
    std::vector<OX::OxProject::OxProjectTask*> tasks;
    // Takes the tasks that the model itself hands out as subtasks. The list is made before the
    // loop, so walking the model is not timed.
    for (int i = 0; i < model.CountSubTasks(); ++i)
        tasks.push_back(model.GetSubTaskPtr(i));
    OX::OxProject::OxProjectObjectMap* registry = OX::OxProject::OxProjectObject::GetProjObjRegistry();
    for (auto _ : state) {
        for (OX::OxProject::OxProjectTask* task : tasks) {
            // Drawing the new GUID is inside the timed loop and counts along with the registry
            // update.
            YON::YonGUID128 guid;
            guid.newID();
            registry->UpdateProjObject(task, guid);
        }
    }
    // Put every task back under its own GUID before the model goes.
    for (OX::OxProject::OxProjectTask* task : tasks)
        registry->UpdateProjObject(task, task->Get_objGUID());
    // Counts the tasks in the list rather than range(0), so the rate matches the updates really
    // made.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tasks.size()));
}
BENCHMARK(BM_RegistryReKeyEveryTask)->Apply(ShapeArgs);

void BM_MemoryPerTask(benchmark::State& state) {
    double bytesPerTask = 0;
    for (auto _ : state) {
        // Gives free heap pages back to the system before the first reading.
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        auto model = std::make_unique<OxProjectModel>();
        OxPlanGenerator(static_cast<int>(state.range(0)), ShapeOf(state)).BuildInto(*model);
        // Must be read while the model is still alive, since the difference between the two
        // readings is what the plan holds. Growth of 80,000,000 bytes over 100,000 tasks would
        // give 800 bytes per task.
        const std::size_t after = mallinfo2().uordblks;
        bytesPerTask = static_cast<double>(after - before) / static_cast<double>(state.range(0));
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_task"] = bytesPerTask;
}
// One pass is enough: the result is the counter, not the time, and a further pass would only
// overwrite it.
BENCHMARK(BM_MemoryPerTask)->Apply(ShapeArgs)->Iterations(1);

} // namespace
