// Painting the project view at 900 x 650 with plan-100000 loaded, in both shapes of the plan generator and at
// each of the ruler's three scales (and with plan-1000 and plan-1000000 at the day scale, which must cost
// the same), scrolled far into the range: the chart's own painting (through the
// recording painter, so that only the chart's work is measured), and a whole scroll step (the scroll bar
// moves and the shown view repaints at once: tree, ruler and chart). Also opening a saved plan-100000 into an
// empty shown view through the "OPEN Project" command, up to its first complete paint. With today's line in
// the window and an arrowhead on every line. And the editing in the chart: finding what lies under the
// pointer (a bar and a constraint line, from the look-up the last paint filled), a hover's whole handling,
// and one mouse move of a drag with the repaint it asks for.

#include "OxApplication.h"
#include "OxChartEditor.h"
#include "OxChartHitMap.h"
#include "OxComboBox.h"
#include "OxDateRuler.h"
#include "OxFileDialog.h"
#include "OxHorizScrollBar.h"
#include "OxModalHook.h"
#include "OxMouseEvent.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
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
#include <vector>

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
    // Today's line stands in the window, a cell in.
    const OxRulerMath::Date first = ruler->GetAxis().CellDate(1);
    OxDateTime today;
    today.Set_intYear(static_cast<int>(first.year));
    today.Set_intMonth(static_cast<int>(first.month));
    today.Set_intDay(static_cast<int>(first.day));
    view.Set_objToday(today);
    return scroll->Get_intValue();
}

/// The scale chosen, the rows scrolled to nine tenths of the plan, and the time axis to the start of the
/// first task shown ("Go to Selected" on its row): the chart shows bars of every width and the lines
/// between them, with today's line in the window.
void ScrollBothFar(OxProjectView& view, int entry) {
    ScrollFar(view, entry);
    OX::OxGui::OxTreeView* tree = view.Get_ptrTreeView();
    const unsigned far = tree->CountRows() / 10 * 9;
    tree->SelectRow(far);
    view.OnTaskGoToSelected_Clicked();
    tree->ScrollRows(-static_cast<int>(tree->CountRows()));
    tree->ScrollRows(static_cast<int>(far));
}

/// The chart's own painting with bars and lines in the window (today's line and an arrowhead per line).
void BM_ChartPaintMatched(benchmark::State& state) {
    OxProjectView& view = ViewFor(static_cast<OxPlanGenerator::Shape>(state.range(0)));
    ScrollBothFar(view, static_cast<int>(state.range(1)));
    OX::OxGui::OxPaintLog log;
    for (auto _ : state) {
        log.Clear();
        OX::OxGui::OxPainter painter(log);
        benchmark::DoNotOptimize(view.OnPaint(&painter));
    }
    state.counters["calls"] = static_cast<double>(log.Get_arrCalls().size());
    state.counters["arrowheads"] = static_cast<double>(log.Calls(OX::OxGui::OxPaintLog::KindPolygon).size());
}

/// Points spread over the chart area (over bars and lines, and between them), for the look-ups.
std::vector<OX::OxCore::OxPoint3DI> ProbePoints(const OX::OxCore::OxRectI& area) {
    std::vector<OX::OxCore::OxPoint3DI> points;
    for (int y = area.Get_intTop() + 3; y < area.Get_intBottom(); y += 7)
        for (int x = area.Get_intLeft() + 5; x < area.Get_intRight(); x += 23)
            points.emplace_back(x, y);
    return points;
}

void BM_HitTest(benchmark::State& state) {
    OxProjectView& view = ViewFor(static_cast<OxPlanGenerator::Shape>(state.range(0)));
    ScrollBothFar(view, static_cast<int>(state.range(1)));
    OX::OxGui::OxPaintLog log;
    OX::OxGui::OxPainter painter(log);
    view.OnPaint(&painter);
    const OxChartHitMap& map = view.Get_ptrChartEditor()->HitMap();
    const std::vector<OX::OxCore::OxPoint3DI> points = ProbePoints(view.GetChartArea());
    std::size_t next = 0, found = 0;
    for (auto _ : state) {
        const OX::OxCore::OxPoint3DI& at = points[next++ % points.size()];
        const OxChartHitMap::Line* line = map.LineAt(at, OxChartEditor::c_intLineTolerance);
        const OxChartHitMap::Bar* bar = line ? nullptr : map.BarAt(at, OxChartEditor::c_intGrip);
        found += line || bar ? 1 : 0;
        benchmark::DoNotOptimize(bar);
    }
    state.counters["bars"] = static_cast<double>(map.CountBars());
    state.counters["lines"] = static_cast<double>(map.CountLines());
    state.counters["hit_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_HoverMove(benchmark::State& state) {
    OxProjectView& view = ViewFor(static_cast<OxPlanGenerator::Shape>(state.range(0)));
    ScrollBothFar(view, static_cast<int>(state.range(1)));
    view.Update();
    const std::vector<OX::OxCore::OxPoint3DI> points = ProbePoints(view.GetChartArea());
    std::size_t next = 0;
    for (auto _ : state) {
        OX::OxGui::OxMouseEvent move(OX::OxGui::OxMouseEvent::OxMouseMove, points[next++ % points.size()],
                                     OX::OxGui::OxMouseEvent::OxNoButton);
        benchmark::DoNotOptimize(view.HandleEvent(&move));
    }
    view.HideToolTip();
}

/// A bar's body is pressed; every iteration moves the pointer (to and fro across a day) and repaints the
/// shown view at once, as the event loop does after each move of a drag.
void BM_DragRepaint(benchmark::State& state) {
    OxProjectView& view = ViewFor(static_cast<OxPlanGenerator::Shape>(state.range(0)));
    ScrollBothFar(view, static_cast<int>(state.range(1)));
    view.Update();
    const OxChartHitMap& map = view.Get_ptrChartEditor()->HitMap();
    const OxChartHitMap::Bar* pressed = nullptr;
    // The first bar wide enough to grab by its body.
    OX::OxCore::OxPoint3DI grab;
    for (int y = view.GetChartArea().Get_intTop() + 12; y < view.GetChartArea().Get_intBottom() && !pressed;
         y += 24)
        for (int x = view.GetChartArea().Get_intLeft() + 10;
             x < view.GetChartArea().Get_intRight() && !pressed; x += 10)
            if (const OxChartHitMap::Bar* bar = map.BarAt(OX::OxCore::OxPoint3DI(x, y), 0);
                bar && bar->objRect.Width() > 8) {
                pressed = bar;
                grab =
                    OX::OxCore::OxPoint3DI((bar->objRect.Get_intLeft() + bar->objRect.Get_intRight()) / 2, y);
            }
    if (!pressed) {
        state.SkipWithError("no bar to drag in the window");
        return;
    }
    OX::OxGui::OxMouseEvent press(OX::OxGui::OxMouseEvent::OxMousePress, grab,
                                  OX::OxGui::OxMouseEvent::OxLeftButton,
                                  OX::OxGui::OxMouseEvent::OxLeftButton);
    view.HandleEvent(&press);
    int step = 0;
    for (auto _ : state) {
        const int dx = (++step & 1) ? 60 : 10;
        OX::OxGui::OxMouseEvent move(OX::OxGui::OxMouseEvent::OxMouseMove,
                                     OX::OxCore::OxPoint3DI(grab.Get_intX() + dx, grab.Get_intY()),
                                     OX::OxGui::OxMouseEvent::OxNoButton,
                                     OX::OxGui::OxMouseEvent::OxLeftButton);
        view.HandleEvent(&move);
        view.Update();
    }
    if (OxChartEditor* editor = view.Get_ptrChartEditor())
        editor->Cancel();
    view.Update();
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

/// plan-100000 in both shapes at each scale.
void EditCases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"flat", "scale"});
    for (int shape : {OxPlanGenerator::Tree, OxPlanGenerator::Flat})
        for (int entry : {2, 1, 0})
            bench->Args({shape, entry});
}

BENCHMARK(BM_ChartPaintMatched)->Apply(EditCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTest)->Apply(EditCases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverMove)->Apply(EditCases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragRepaint)->Apply(EditCases)->Unit(benchmark::kMillisecond);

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
