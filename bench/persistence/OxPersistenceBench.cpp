// Saving plan-100000 to a file, making its text alone (the save's work without the disk's: the text goes
// nowhere), and opening it into an empty model (read, parse, load, tree rebuilt), in both shapes of the
// plan generator.

#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "YonXDLTextSink.h"
#include "YonXDLWriter.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace OX::OxProject;

namespace {

constexpr int kTasks = 100000;

// Gives one fixed file per shape in the temporary directory. BM_SavePlan and BM_OpenPlan share it,
// so the later of the two writes to the same path.
std::string PlanPath(OxPlanGenerator::Shape shape) {
    return (std::filesystem::temp_directory_path() /
            (std::string("ox-bench-plan-") + (shape == OxPlanGenerator::Tree ? "tree" : "flat") + ".xml"))
        .string();
}

// The plan is built once, outside the timed loop, so each iteration is one more save of the same
// model to the same path.
void BM_SavePlan(benchmark::State& state) {
    const auto shape = static_cast<OxPlanGenerator::Shape>(state.range(0));
    OxProjectModel model;
    OxPlanGenerator(kTasks, shape).BuildInto(model);
    const std::string path = PlanPath(shape);
    std::string error;
    for (auto _ : state) {
        if (!OxPlanFile::Save(model, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    // Every iteration saves the same model, so the size of the last file stands for all of them: 3
    // saves of 20 MB count as 60 MB.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    // The model itself lives until the function returns, which is after ClearRegistry, so its
    // tasks are deleted first.
    model.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
}

void BM_MakePlanText(benchmark::State& state) {
    const auto shape = static_cast<OxPlanGenerator::Shape>(state.range(0));
    OxProjectModel model;
    OxPlanGenerator(kTasks, shape).BuildInto(model);
    std::size_t bytes = 0;
    // Accepts every piece and keeps only the sum of the sizes, so no disk work enters the time.
    const YON::YonXDLWriter::Sink nowhere = [&bytes](const char* data, std::size_t size) {
        benchmark::DoNotOptimize(data);
        bytes += size;
        return true;
    };
    for (auto _ : state) {
        // Each iteration gets its own sink and so makes one complete text; any result of Finish
        // other than 1 stops the benchmark with the sink's error.
        YON::YonXDLTextSink sink(OxPlanFile::kRootName, nowhere, true);
        model.Write(sink, OxPlanFile::kRootName, true);
        if (sink.Finish() != 1) {
            state.SkipWithError(sink.Get_strError().c_str());
            break;
        }
    }
    // The sum already covers all iterations, so unlike in BM_SavePlan it is not multiplied by
    // their number.
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    model.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
}

void BM_OpenPlan(benchmark::State& state) {
    const auto shape = static_cast<OxPlanGenerator::Shape>(state.range(0));
    const std::string path = PlanPath(shape);
    {
        // The inner block destroys the source model before the registry is cleared and the timed
        // opens begin.
        OxProjectModel source;
        OxPlanGenerator(kTasks, shape).BuildInto(source);
        std::string error;
        if (!OxPlanFile::Save(source, path, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    for (auto _ : state) {
        auto model = std::make_unique<OxProjectModel>();
        std::string error;
        if (!OxPlanFile::Open(*model, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(model->CountRows());
        // Destroying the plan and clearing the registry stay out of the measured time, and the
        // next iteration starts without the tasks of this one.
        state.PauseTiming();
        model.reset();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    std::remove(path.c_str());
}

BENCHMARK(BM_SavePlan)->Arg(OxPlanGenerator::Tree)->Arg(OxPlanGenerator::Flat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakePlanText)
    ->Arg(OxPlanGenerator::Tree)
    ->Arg(OxPlanGenerator::Flat)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPlan)->Arg(OxPlanGenerator::Tree)->Arg(OxPlanGenerator::Flat)->Unit(benchmark::kMillisecond);

} // namespace
