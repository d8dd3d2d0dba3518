// Writing the chart of plan-100000 (tree shape, five years): the whole plan as a PDF at the year scale (one
// stretch of time per row of pages, so about 4,000 pages of 25 rows), one page of it (its first 25 rows), and
// a PNG of about 2,000 x 2,000 pixels (81 rows over 35 days). Each run writes into the temporary folder and
// removes the file; the counters give the pages, the file's size and the resident memory after the run. For a
// fresh process, time the command instead:
//
//     build/bench/model/OxPlanGen 100000 tree plan.xml
//     /usr/bin/time -v build/app/OxProjectApp --export plan.xml plan.pdf --scale years

#include "OxApplication.h"
#include "OxChartExport.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxResidentMemory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace OX::OxProject;

namespace {

constexpr int kTasks = 100000;

OxProjectModel& Plan() {
    static std::unique_ptr<OxProjectModel> model;
    if (!model) {
        model = std::make_unique<OxProjectModel>(nullptr);
        OxPlanGenerator(kTasks, OxPlanGenerator::Tree).BuildInto(*model);
    }
    return *model;
}

std::string Target(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

/// Runs write once per iteration and reports the file's size and the resident memory afterwards.
template <class Write> void Measure(benchmark::State& state, const std::string& path, Write&& write) {
    OxProjectModel& model = Plan();
    std::string error;
    for (auto _ : state) {
        if (!write(model, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::error_code ignored;
    state.counters["file_MiB"] =
        static_cast<double>(std::filesystem::file_size(path, ignored)) / (1024.0 * 1024.0);
    state.counters["resident_MiB"] = static_cast<double>(OxResidentMemory::MiB());
    std::filesystem::remove(path, ignored);
}

void BM_PdfWholePlan(benchmark::State& state) {
    OxExportOptions options;
    options.enmScale = OxYearScale;
    Measure(state, Target("ox-export-bench.pdf"),
            [&](OxProjectModel& model, const std::string& path, std::string& error) {
                return OxChartExport::WritePdf(model, options, path, error) == 1;
            });
}

void BM_PdfOnePage(benchmark::State& state) {
    OxExportOptions options;
    options.enmScale = OxYearScale;
    options.intRowCount = 25;
    Measure(state, Target("ox-export-bench-page.pdf"),
            [&](OxProjectModel& model, const std::string& path, std::string& error) {
                return OxChartExport::WritePdf(model, options, path, error) == 1;
            });
}

void BM_Png2000(benchmark::State& state) {
    OxExportOptions options;
    options.blnRange = true;
    options.objFrom.Set_intYear(2016);
    options.objTo.Set_intYear(2016);
    options.objTo.Set_intMonth(2);
    options.objTo.Set_intDay(4);
    options.intFirstRow = 1000;
    options.intRowCount = 81;
    Measure(state, Target("ox-export-bench.png"),
            [&](OxProjectModel& model, const std::string& path, std::string& error) {
                return OxChartExport::WritePng(model, options, path, error) == 1;
            });
}

BENCHMARK(BM_PdfWholePlan)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!OX::OxGui::OxApplicationInit(0))
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OX::OxGui::GetAppInstancePtr()->Quit();
    return 0;
}
