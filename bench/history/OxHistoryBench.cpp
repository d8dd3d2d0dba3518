// Undo and redo of the plan's changes with plan-100000 open (three levels, or flat): Delete ALL Tasks,
// an OPEN that read the plan into an empty model, and single-task commands (Add Task, Delete Task of a
// leaf, a task's values); each benchmark times one direction while the other runs untimed between
// iterations. The tree rebuild that the view makes after each of them is measured on its own
// (BM_TreeRebuildAfterUndo), as the model's benchmarks do.
//
// BM_AutosaveStall writes plan-100000's recovery file as the program does (a child process sees the plan
// as it is) while this process goes on polling every millisecond as the event loop would: it reports the
// longest stall between two polls (stall_ms, the goal is under 50 ms), the time to start the write
// (start_ms) and the time until the file is in place (written_ms).
#include "OxAutosave.h"
#include "OxHistory.h"
#include "OxPlanEditor.h"
#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTaskValuesStep.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace OX::OxProject;

namespace {

constexpr int kTasks = 100000;

OxPlanGenerator::Shape ShapeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? OxPlanGenerator::Tree : OxPlanGenerator::Flat;
}

void Shapes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"flat"});
    bench->Arg(0)->Arg(1);
}

/// A plan-100000 with its history, freed with the registry emptied.
struct Plan {
    explicit Plan(OxPlanGenerator::Shape shape) { OxPlanGenerator(kTasks, shape).BuildInto(model); }
    ~Plan() {
        history.Clear();
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
    OxProjectModel model;
    OxHistory history;
};

/// Times Undo (undo true) or Redo of the one step in plan's history; the other direction, and the tree
/// rebuild that follows each in the program, run untimed.
void TimeOneDirection(benchmark::State& state, Plan& plan, bool undo) {
    for (auto _ : state) {
        if (undo) {
            plan.history.Undo();
            state.PauseTiming();
            plan.model.UpdateSyncModel();
            plan.history.Redo();
            plan.model.UpdateSyncModel();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            plan.history.Undo();
            plan.model.UpdateSyncModel();
            state.ResumeTiming();
            plan.history.Redo();
            state.PauseTiming();
            plan.model.UpdateSyncModel();
            state.ResumeTiming();
        }
    }
}

void BM_DeleteAllTasks(benchmark::State& state, bool undo) {
    Plan plan(ShapeOf(state));
    OxPlanEditor(plan.model, plan.history).DeleteAllTasks();
    plan.model.UpdateSyncModel();
    TimeOneDirection(state, plan, undo);
}
BENCHMARK_CAPTURE(BM_DeleteAllTasks, undo, true)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DeleteAllTasks, redo, false)
    ->Apply(Shapes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_Open(benchmark::State& state, bool undo) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ox-history-bench-" + std::to_string(::getpid()) + ".xml"))
            .string();
    {
        Plan source(ShapeOf(state));
        std::string error;
        if (!OxPlanFile::Save(source.model, path, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    Plan plan(OxPlanGenerator::Flat);
    plan.model.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    std::string error;
    if (!OxPlanFile::Open(plan.model, path, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::filesystem::remove(path);
    OxPlanEditor(plan.model, plan.history).RecordAppendedTasks(0, "OPEN Project");
    plan.model.UpdateSyncModel();
    TimeOneDirection(state, plan, undo);
}
BENCHMARK_CAPTURE(BM_Open, undo, true)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_Open, redo, false)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AddTask(benchmark::State& state, bool undo) {
    Plan plan(ShapeOf(state));
    OxPlanEditor(plan.model, plan.history).AddTask("NewTask");
    plan.model.UpdateSyncModel();
    TimeOneDirection(state, plan, undo);
}
BENCHMARK_CAPTURE(BM_AddTask, undo, true)->Apply(Shapes)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_AddTask, redo, false)->Apply(Shapes)->Unit(benchmark::kMicrosecond)->Iterations(30);

/// A leaf in the middle of the plan: the deepest first task of the middle top-level task.
OxProjectTask* MiddleLeaf(OxProjectModel& model) {
    OxProjectTask* task = model.GetSubTaskPtr(model.CountSubTasks() / 2);
    while (task && task->CountSubTasks() > 0)
        task = task->GetSubTaskPtr(0);
    return task;
}

void BM_DeleteTask(benchmark::State& state, bool undo) {
    Plan plan(ShapeOf(state));
    OxPlanEditor(plan.model, plan.history).DeleteTask(MiddleLeaf(plan.model));
    plan.model.UpdateSyncModel();
    TimeOneDirection(state, plan, undo);
}
BENCHMARK_CAPTURE(BM_DeleteTask, undo, true)->Apply(Shapes)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_DeleteTask, redo, false)->Apply(Shapes)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_TaskValues(benchmark::State& state, bool undo) {
    Plan plan(ShapeOf(state));
    OxProjectTask* task = MiddleLeaf(plan.model);
    auto step = std::make_unique<OxTaskValuesStep>("Task Properties");
    step->Remember(task);
    OxDateTime end = task->Get_objEnd();
    end.Set_intYear(end.Get_intYear() + 1);
    task->Set_objEnd(end);
    task->Set_strName("Renamed");
    step->Finish();
    plan.history.Push(std::move(step));
    TimeOneDirection(state, plan, undo);
}
BENCHMARK_CAPTURE(BM_TaskValues, undo, true)->Apply(Shapes)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_TaskValues, redo, false)->Apply(Shapes)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_TreeRebuildAfterUndo(benchmark::State& state) {
    Plan plan(ShapeOf(state));
    for (auto _ : state) {
        plan.model.UpdateSyncModel();
        benchmark::DoNotOptimize(plan.model.Size());
    }
}
BENCHMARK(BM_TreeRebuildAfterUndo)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AutosaveStall(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("ox-autosave-bench-" + std::to_string(::getpid())))
            .string();
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    Plan plan(ShapeOf(state));
    double longestStall = 0;
    double longestStart = 0;
    double longestWrite = 0;
    for (auto _ : state) {
        OxAutosave autosave;
        std::string error;
        const Clock::time_point begin = Clock::now();
        if (!autosave.Write(plan.model, "/plans/house.xml", error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        Clock::time_point last = Clock::now();
        double stall = std::chrono::duration<double, std::milli>(last - begin).count();
        longestStart = std::max(longestStart, stall);
        // The loop goes on: a poll, a little work, a millisecond's sleep, as the event loop would.
        OxAutosave::State written = OxAutosave::Writing;
        while ((written = autosave.Poll()) == OxAutosave::Writing) {
            ::usleep(1000);
            const Clock::time_point now = Clock::now();
            stall = std::max(stall, std::chrono::duration<double, std::milli>(now - last).count() - 1.0);
            last = now;
        }
        if (written != OxAutosave::Written) {
            state.SkipWithError("the recovery file was not written");
            break;
        }
        longestStall = std::max(longestStall, stall);
        longestWrite =
            std::max(longestWrite, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        autosave.Remove();
    }
    std::filesystem::remove_all(folder);
    state.counters["stall_ms"] = longestStall;
    state.counters["start_ms"] = longestStart;
    state.counters["written_ms"] = longestWrite;
}
BENCHMARK(BM_AutosaveStall)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
