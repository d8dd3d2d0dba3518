// MS Project XML and CSV of plan-100000 (both shapes of the plan generator): export to a file, and import of
// the exported file into an empty plan (read, parse, tasks and links made, tree rebuilt). Each reports the
// peak memory of the process during its iterations ("peak MiB", from a peak reset before them) and the
// file's size. For a fresh process per run, see OxInterchangeRun.

#include "OxCSVExporter.h"
#include "OxImportReport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace OX::OxProject;

namespace {

constexpr int kTasks = 100000;

std::string PathOf(const char* kind, OxPlanGenerator::Shape shape) {
    return (std::filesystem::temp_directory_path() /
            (std::string("ox-bench-") + kind + "-" + (shape == OxPlanGenerator::Tree ? "tree" : "flat") +
             ".xml"))
        .string();
}

/// Starts the peak of resident memory anew (the kernel's high-water mark of this process).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The peak of resident memory since the last reset, in MiB; -1 when it cannot be read.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

void Clear(OxProjectModel& model) {
    model.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
}

void BM_ExportMSPDI(benchmark::State& state) {
    const auto shape = static_cast<OxPlanGenerator::Shape>(state.range(0));
    OxProjectModel model;
    OxPlanGenerator(kTasks, shape).BuildInto(model);
    const std::string path = PathOf("mspdi-export", shape);
    std::vector<std::string> notes;
    std::string error;
    ResetPeak();
    for (auto _ : state) {
        if (!OxMSPDIExporter::Export(model, path, notes, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["peak MiB"] = PeakMiB();
    state.counters["file MiB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    Clear(model);
    std::remove(path.c_str());
}

void BM_ImportMSPDI(benchmark::State& state) {
    const auto shape = static_cast<OxPlanGenerator::Shape>(state.range(0));
    const std::string path = PathOf("mspdi-import", shape);
    {
        OxProjectModel source;
        OxPlanGenerator(kTasks, shape).BuildInto(source);
        std::vector<std::string> notes;
        std::string error;
        if (!OxMSPDIExporter::Export(source, path, notes, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Clear(source);
    }
    ResetPeak();
    for (auto _ : state) {
        auto model = std::make_unique<OxProjectModel>();
        OxImportReport report;
        std::string error;
        if (!OxMSPDIImporter::Import(*model, path, report, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(model->CountRows());
        state.PauseTiming();
        model.reset();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        state.ResumeTiming();
    }
    state.counters["peak MiB"] = PeakMiB();
    state.counters["file MiB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    std::remove(path.c_str());
}

void BM_ExportCSV(benchmark::State& state) {
    const auto shape = static_cast<OxPlanGenerator::Shape>(state.range(0));
    OxProjectModel model;
    OxPlanGenerator(kTasks, shape).BuildInto(model);
    const std::string path = PathOf("csv-export", shape);
    std::string error;
    ResetPeak();
    for (auto _ : state) {
        if (!OxCSVExporter::Export(model, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["peak MiB"] = PeakMiB();
    state.counters["file MiB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    Clear(model);
    std::remove(path.c_str());
}

BENCHMARK(BM_ExportMSPDI)
    ->Arg(OxPlanGenerator::Tree)
    ->Arg(OxPlanGenerator::Flat)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportMSPDI)
    ->Arg(OxPlanGenerator::Tree)
    ->Arg(OxPlanGenerator::Flat)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCSV)
    ->Arg(OxPlanGenerator::Tree)
    ->Arg(OxPlanGenerator::Flat)
    ->Unit(benchmark::kMillisecond);

} // namespace
