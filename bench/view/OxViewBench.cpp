// Painting the project view at 900 x 650 with plan-100000 loaded, in both shapes of the plan generator and at
// each of the ruler's three scales (and with plan-1000 and plan-1000000 at the day scale, which must cost
// the same), scrolled far into the range: the chart's own painting (through the
// recording painter, so that only the chart's work is measured), and a whole scroll step (the scroll bar
// moves and the shown view repaints at once: tree, ruler and chart). Also opening a saved plan-100000 into an
// empty shown view through the "OPEN Project" command, up to its first complete paint.

#include "OxApplication.h"
#include "OxComboBox.h"
#include "OxDateRuler.h"
#include "OxFileDialog.h"
#include "OxHorizScrollBar.h"
#include "OxModalHook.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectView.h"
#include "OxResidentMemory.h"
#include "OxTreeView.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace OX::OxProject;

namespace {

constexpr int kTasks = 100000;

/// The shown view of one plan (shape and number of tasks), built on first use and kept while the
/// benchmarks ask for that plan; asking for another plan replaces it, so that one plan is held at a time.
struct ShownPlan {
    int intShape = -1;
    int intTasks = -1;
    std::unique_ptr<OxProjectView> ptrView;
};

ShownPlan& Shown() {
    static ShownPlan shown;
    return shown;
}

OxProjectView& ViewFor(OxPlanGenerator::Shape shape, int tasks = kTasks) {
    ShownPlan& shown = Shown();
    if (!shown.ptrView || shown.intShape != shape || shown.intTasks != tasks) {
        shown.ptrView.reset();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        auto view = std::make_unique<OxProjectView>(nullptr);
        view->Set_objFrame(OX::OxCore::OxRectI(0, 900, 0, 650));
        OxPlanGenerator(tasks, shape).BuildInto(*view->GetModelPtr());
        view->Get_ptrTreeView()->Reset();
        view->SetProjectStart(view->GetModelPtr()->Get_objStart());
        view->SetProjectEnd(view->GetModelPtr()->Get_objEnd());
        view->Show();
        // The offscreen platform exposes a new window from the event loop; until then nothing paints.
        QCoreApplication::processEvents();
        shown = ShownPlan{shape, tasks, std::move(view)};
    }
    return *shown.ptrView;
}

/// Chooses the scale (selector entry: 0 years, 1 months, 2 days) and scrolls to nine tenths of the range.
/// Returns the scroll value.
int ScrollFar(OxProjectView& view, int entry) {
    OxDateRuler* ruler = view.Get_ptrDateRuler();
    ruler->Get_ptrSelMode()->Set_intCurrIndex(entry);
    ruler->OnUpdateRange(entry);
    OX::OxGui::OxHorizScrollBar* scroll = view.Get_ptrHorizScroll();
    scroll->Set_intValue(scroll->Get_intMax() / 10 * 9);
    return scroll->Get_intValue();
}

void BM_ChartPaint(benchmark::State& state) {
    OxProjectView& view =
        ViewFor(static_cast<OxPlanGenerator::Shape>(state.range(0)), static_cast<int>(state.range(2)));
    ScrollFar(view, static_cast<int>(state.range(1)));
    OX::OxGui::OxPaintLog log;
    for (auto _ : state) {
        log.Clear();
        OX::OxGui::OxPainter painter(log);
        benchmark::DoNotOptimize(view.OnPaint(&painter));
    }
    state.counters["calls"] = static_cast<double>(log.Get_arrCalls().size());
}

void BM_ScrollStep(benchmark::State& state) {
    OxProjectView& view =
        ViewFor(static_cast<OxPlanGenerator::Shape>(state.range(0)), static_cast<int>(state.range(2)));
    const int far = ScrollFar(view, static_cast<int>(state.range(1)));
    OX::OxGui::OxHorizScrollBar* scroll = view.Get_ptrHorizScroll();
    int step = 0;
    for (auto _ : state) {
        scroll->Set_intValue(far + (++step & 1));
        view.Update();
    }
}

/// Saves plan-N of the shape to a temporary file once per run of the benchmark and removes it afterwards.
class SavedPlan {
public:
    explicit SavedPlan(OxPlanGenerator::Shape shape)
        : m_strPath(
              (std::filesystem::temp_directory_path() /
               (std::string("ox-view-bench-") + (shape == OxPlanGenerator::Tree ? "tree" : "flat") + ".xml"))
                  .string()) {
        OxProjectModel model;
        OxPlanGenerator(kTasks, shape).BuildInto(model);
        OxPlanFile::Save(model, m_strPath, m_strError);
    }
    ~SavedPlan() {
        std::remove(m_strPath.c_str());
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
    const std::string& Path() const { return m_strPath; }
    const std::string& Error() const { return m_strError; }

private:
    std::string m_strPath;
    std::string m_strError;
};

void BM_OpenToFirstPaint(benchmark::State& state) {
    const SavedPlan plan(static_cast<OxPlanGenerator::Shape>(state.range(0)));
    if (!plan.Error().empty()) {
        state.SkipWithError(plan.Error().c_str());
        return;
    }
    OX::OxGui::OxSetModalHook([&plan](OX::OxCore::OxObject* dialog) {
        auto* chooser = dynamic_cast<OX::OxGui::OxFileDialog*>(dialog);
        if (!chooser)
            return 0;
        chooser->ChooseFile(plan.Path());
        return 1;
    });
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<OxProjectView>(nullptr);
        view->Set_objFrame(OX::OxCore::OxRectI(0, 900, 0, 650));
        view->Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        view->OnFileOpen_Clicked();
        view->Update();

        state.PauseTiming();
        if (view->GetModelPtr()->CountSubTasks() == 0)
            state.SkipWithError("the plan did not open");
        state.counters["resident_MiB_once_open"] = static_cast<double>(OxResidentMemory::MiB());
        view.reset();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        state.ResumeTiming();
    }
    OX::OxGui::OxClearModalHook();
}

BENCHMARK(BM_OpenToFirstPaint)
    ->ArgNames({"flat"})
    ->Arg(OxPlanGenerator::Tree)
    ->Arg(OxPlanGenerator::Flat)
    ->Unit(benchmark::kMillisecond);

/// plan-100000 at each scale, and plan-1000 and plan-1000000 at the day scale: the paint must not grow
/// with the plan.
void Cases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"flat", "scale", "tasks"});
    for (int tasks : {1000, kTasks, 1000000})
        for (int shape : {OxPlanGenerator::Tree, OxPlanGenerator::Flat})
            for (int entry : {2, 1, 0}) // days, months, years
                if (tasks == kTasks || entry == 2)
                    bench->Args({shape, entry, tasks});
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ChartPaint)->Apply(Cases);
BENCHMARK(BM_ScrollStep)->Apply(Cases);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!OX::OxGui::OxApplicationInit(0))
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shown().ptrView.reset();
    OX::OxGui::GetAppInstancePtr()->Quit();
    return 0;
}
