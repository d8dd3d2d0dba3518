// The tree view with 100,000 rows, flat and in three levels, inside a 900 x 650 frame that paints a bar for
// every row the tree shows (as a chart beside a tree does: one GetCellPtr per row on every paint).
// Runs offscreen.

#include "OxApplication.h"
#include "OxFrame.h"
#include "OxPainter.h"
#include "OxQtWidget.h"
#include "OxTreeItemModel.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;
using OX::OxCore::OxTreeModelIndex;
using OX::OxCore::OxVariant;
using OX::OxGui::OxTreeView;

constexpr int kRows = 100000;

/// kRows indexes in pre-order: flat (every row top-level) or in three levels (10 top-level rows with 99
/// children of 100 leaves each). Each row's data pointer is its own slot of m_arrData.
class BenchTreeModel : public OX::OxCore::OxTreeItemModel {
public:
    explicit BenchTreeModel(bool threeLevels) : m_blnThreeLevels(threeLevels), m_arrData(kRows) {}

    int CountColumns() const override { return 1; }
    OxVariant GetData(unsigned, unsigned) override { return OxVariant(); }
    void UpdateSyncNode(OxTreeModelIndex*) override {}
    void UpdateSyncModel() override {
        DeleteAllIndexes();
        OxTreeModelIndex* root = GetRootNodePtr();
        if (!m_blnThreeLevels) {
            for (int i = 0; i < kRows; ++i)
                root->AddChild(Make());
        } else {
            for (int top = 0; top < 10; ++top) {
                OxTreeModelIndex* parent = Make();
                root->AddChild(parent);
                for (int mid = 0; mid < 99; ++mid) {
                    OxTreeModelIndex* child = Make();
                    parent->AddChild(child);
                    for (int leaf = 0; leaf < 100; ++leaf)
                        child->AddChild(Make());
                }
            }
        }
        int counter = 0;
        root->ReIndexNode(counter, 0);
    }

private:
    OxTreeModelIndex* Make() {
        const unsigned row = Size();
        OxTreeModelIndex* index = CreateIndex(row, 0, &m_arrData[row]);
        index->Set_strText("Task " + std::to_string(row));
        return index;
    }

    bool m_blnThreeLevels;
    std::vector<int> m_arrData;
};

/// Paints a bar in every row its tree reports as shown.
class ChartFrame : public OX::OxGui::OxFrame {
public:
    OxTreeView* ptrTree = nullptr; ///< a sub-widget, released by this frame

    int OnPaint(OX::OxGui::OxPainter* painter) override {
        OxFrame::OnPaint(painter);
        painter->Set_objBrush(OxBrush(OxColor(255, 0, 0, 255), OX::OxCore::OxSolidBrush));
        const unsigned rows = ptrTree->CountRows();
        for (unsigned row = 0; row < rows; ++row) {
            OxTreeModelIndex* cell = ptrTree->GetCellPtr(row);
            if (cell && cell->Get_blnVisible()) {
                const OxRectI& frame = cell->Get_objFrame();
                painter->OxDrawRect(OxRectI(300, 600, frame.Get_intTop() + 5, frame.Get_intBottom() - 5),
                                    false);
            }
        }
        return 1;
    }
};

/// The window: a 900 x 650 chart frame with the tree down its left side, shown offscreen.
struct Scene {
    explicit Scene(bool threeLevels) : objModel(threeLevels) {
        objModel.UpdateSyncModel();
        objChart.Set_objFrame(OxRectI(0, 900, 0, 650));
        objChart.ptrTree = new OxTreeView(&objChart);
        objChart.ptrTree->Set_objFrame(OxRectI(0, 250, 50, 625));
        objChart.AddSubWidget(objChart.ptrTree);
        objChart.ptrTree->SetTreeModel(&objModel);
        objChart.ptrTree->SetColumnWidth(0, 200);
        objChart.Show();
        QApplication::processEvents();
    }
    QScrollBar* ScrollBar() {
        return static_cast<QTreeView*>(OX::OxGui::OxQtWidget(objChart.ptrTree))->verticalScrollBar();
    }

    BenchTreeModel objModel; // outlives the chart's tree
    ChartFrame objChart;
};

void BM_TreeResetAndPaint(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.objChart.ptrTree->Reset();
        scene.objChart.Update(); // a full synchronous repaint: tree and chart
    }
    state.SetLabel(state.range(0) ? "three levels" : "flat");
}
BENCHMARK(BM_TreeResetAndPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TreeRebuildResetAndPaint(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.objModel.UpdateSyncModel();
        scene.objChart.ptrTree->Reset();
        scene.objChart.Update();
    }
    state.SetLabel(state.range(0) ? "three levels" : "flat");
}
BENCHMARK(BM_TreeRebuildResetAndPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TreeScrollStep(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    QScrollBar* bar = scene.ScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % (bar->maximum() + 1);
        bar->setValue(value);
        scene.objChart.Update();
    }
    state.SetLabel(state.range(0) ? "three levels" : "flat");
}
BENCHMARK(BM_TreeScrollStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The chart's part of a paint: one GetCellPtr per row, after a scroll step.
void BM_CellsOfAllRows(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    QScrollBar* bar = scene.ScrollBar();
    int value = 0;
    OxTreeView* tree = scene.objChart.ptrTree;
    for (auto _ : state) {
        value = (value + 1) % (bar->maximum() + 1);
        bar->setValue(value);
        unsigned shown = 0;
        const unsigned rows = tree->CountRows();
        for (unsigned row = 0; row < rows; ++row)
            shown += tree->GetCellPtr(row)->Get_blnVisible() ? 1 : 0;
        benchmark::DoNotOptimize(shown);
    }
    state.SetLabel(state.range(0) ? "three levels" : "flat");
}
BENCHMARK(BM_CellsOfAllRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!OX::OxGui::OxApplicationInit(0))
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
