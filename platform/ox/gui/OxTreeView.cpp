#include "OxTreeView.h"

#include "OxQtBacking.h"
#include "OxQtTreeModelAdapter.h"
#include "OxQtTreeWidget.h"
#include "OxQtWidget.h"
#include "OxTreeItemModel.h"
#include "OxTreeModelIndex.h"
#include "OxTreeSelection.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

namespace OX::OxGui {

using OX::OxCore::OxObject;
using OX::OxCore::OxRectI;
using OX::OxCore::OxTreeItemModel;
using OX::OxCore::OxTreeModelIndex;

namespace {

OxQtBacking TreeBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* { return new OxQtTreeWidget(OxTreeView::c_intRowHeight); },
                       QPalette::Base};
}

/// A row found on screen by the last walk over the viewport, and its cell.
struct ShownRow {
    unsigned intRow = 0; ///< pre-order row
    OxRectI objFrame;    ///< in the tree's parent's coordinates
};

} // namespace

struct OxTreeView::Impl {
    OxQtTreeWidget* ptrTree = nullptr; ///< owned by the OxWidget part
    std::unique_ptr<OxQtTreeModelAdapter> ptrAdapter;
    /// Context of every Qt connection made here; destroyed first, so that no slot outlives the view.
    std::unique_ptr<QObject> ptrLinks;
    OxTreeSelection objSelection;
    /// Data pointers of the rows the user collapsed (rows without data pointer are not remembered).
    std::unordered_set<const void*> setCollapsed;
    std::map<int, int> mapColumnWidths; ///< column -> pixels, as SetColumnWidth or the extra columns asked
    std::set<int> setExtraWidths;       ///< the columns whose width came from an extra column

    // The on-screen rows, recomputed lazily after anything that moves them by a walk over the rows inside
    // the viewport. Shown in the order of the tree, their pre-order rows ascend.
    bool blnStale = true;
    std::vector<ShownRow> arrShown;

    /// The on-screen rows, walked anew when stale.
    const std::vector<ShownRow>& Shown();
    OxTreeItemModel* Model() const { return ptrAdapter->GetTreeModel(); }
    void AfterReset();
    void RestoreExpansion();
    void ApplyColumnWidths();
    void FindOnScreenRows();
    void RowsMoved();
};

void OxTreeView::Impl::AfterReset() {
    RestoreExpansion();
    ApplyColumnWidths();
    RowsMoved();
}

void OxTreeView::Impl::RestoreExpansion() {
    OxTreeItemModel* model = Model();
    if (!model)
        return;
    std::unordered_set<const void*> stillCollapsed;
    // Right after a reset Qt only records each expansion and lays the rows out once, later. Its signals
    // are held back meanwhile: the view is told once, by the caller.
    const QSignalBlocker blocker(ptrTree);
    std::vector<OxTreeModelIndex*> pending{model->GetRootNodePtr()};
    while (!pending.empty()) {
        OxTreeModelIndex* node = pending.back();
        pending.pop_back();
        for (int i = node->CountChildren() - 1; i >= 0; --i) {
            OxTreeModelIndex* child = node->GetChild(i);
            if (!child || !ptrAdapter->HasRowsBelow(child))
                continue;
            // Below the deepest level shown as such, rows are shown flat and are not expanded.
            if (ptrAdapter->NestsBelow(child))
                pending.push_back(child);
            const void* data = child->Get_ptrData();
            if (data && setCollapsed.count(data))
                stillCollapsed.insert(data);
            else
                ptrTree->expand(ptrAdapter->IndexOf(child));
        }
    }
    setCollapsed.swap(stillCollapsed);
}

void OxTreeView::Impl::ApplyColumnWidths() {
    if (mapColumnWidths.empty())
        return;
    ptrTree->header()->setStretchLastSection(false);
    for (const auto& [column, width] : mapColumnWidths)
        ptrTree->setColumnWidth(column, width);
}

void OxTreeView::Impl::RowsMoved() {
    blnStale = true;
    if (QWidget* parent = ptrTree->parentWidget())
        parent->update();
}

void OxTreeView::Impl::FindOnScreenRows() {
    blnStale = false;
    arrShown.clear();
    OxTreeItemModel* model = Model();
    if (!model)
        return;
    const std::size_t rows = model->Size();

    const QWidget* viewport = ptrTree->viewport();
    const int height = viewport->height();
    QPoint offset = viewport->pos();
    if (ptrTree->parentWidget())
        offset += ptrTree->pos();
    // Any x inside a column finds the row (column 0 may be scrolled out of sight to the left); the rows are
    // walked in the order they are shown, each reported by its cell in column 0.
    const int x = std::max(0, ptrTree->columnViewportPosition(0));
    for (QModelIndex index = ptrTree->indexAt(QPoint(x, 0)); index.isValid();
         index = ptrTree->indexBelow(index)) {
        const QRect cell = ptrTree->visualRect(index.siblingAtColumn(0));
        if (cell.top() >= height)
            break;
        const int row = OxQtTreeModelAdapter::NodeOf(index)->Get_intRow();
        if (row < 0 || static_cast<std::size_t>(row) >= rows)
            continue;
        const QRect frame = cell.translated(offset);
        arrShown.push_back(
            ShownRow{static_cast<unsigned>(row),
                     OxRectI(frame.x(), frame.x() + frame.width(), frame.y(), frame.y() + frame.height())});
    }
}

const std::vector<ShownRow>& OxTreeView::Impl::Shown() {
    if (blnStale)
        FindOnScreenRows();
    return arrShown;
}

OxTreeView::OxTreeView(OxObject* parent)
    : OxWidget(parent, TreeBacking()), m_ptrImpl(std::make_unique<Impl>()) {
    Set_strType("OxTreeView");
    Impl* impl = m_ptrImpl.get();
    impl->ptrTree = static_cast<OxQtTreeWidget*>(OxQtWidget(this));
    impl->ptrAdapter = std::make_unique<OxQtTreeModelAdapter>();
    impl->ptrLinks = std::make_unique<QObject>();
    OxQtTreeWidget* tree = impl->ptrTree;
    tree->setModel(impl->ptrAdapter.get());

    QObject::connect(tree, &QTreeView::collapsed, impl->ptrLinks.get(), [impl](const QModelIndex& index) {
        if (const void* data = OxQtTreeModelAdapter::NodeOf(index)->Get_ptrData())
            impl->setCollapsed.insert(data);
    });
    QObject::connect(tree, &QTreeView::expanded, impl->ptrLinks.get(), [impl](const QModelIndex& index) {
        impl->setCollapsed.erase(OxQtTreeModelAdapter::NodeOf(index)->Get_ptrData());
    });
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, impl->ptrLinks.get(),
                     [this] { sigSelChanged.Emit(); });
    tree->SetDoubleClickListener([this](const QModelIndex& index) {
        if (const OxTreeModelIndex* node = OxQtTreeModelAdapter::NodeOf(index))
            sigRowDoubleClicked.Emit(node->Get_intRow());
    });
    tree->SetChangeListener([impl] { impl->RowsMoved(); });
}

OxTreeView::~OxTreeView() {
    // The Qt tree outlives this part (the OxWidget part deletes it): cut it off from everything here
    // first. Qt's views cope with a model that goes away under them.
    m_ptrImpl->ptrLinks.reset();
    m_ptrImpl->ptrTree->SetChangeListener({});
    m_ptrImpl->ptrTree->SetDoubleClickListener({});
    m_ptrImpl->ptrAdapter.reset();
}

void OxTreeView::SetTreeModel(OxTreeItemModel* model) {
    m_ptrImpl->ptrAdapter->SetTreeModel(model);
    m_ptrImpl->AfterReset();
}

OxTreeItemModel* OxTreeView::GetTreeModel() const { return m_ptrImpl->Model(); }

void OxTreeView::Reset() {
    m_ptrImpl->ptrAdapter->Reset();
    m_ptrImpl->AfterReset();
}

OxTreeSelection* OxTreeView::GetSelection() {
    const QItemSelection selection = m_ptrImpl->ptrTree->selectionModel()->selection();
    if (selection.isEmpty() || !m_ptrImpl->Model())
        return nullptr;
    OxTreeModelIndex* topLeft = OxQtTreeModelAdapter::NodeOf(selection.first().topLeft());
    if (!topLeft)
        return nullptr;
    m_ptrImpl->objSelection.Set_ptrTopLeft(topLeft);
    return &m_ptrImpl->objSelection;
}

unsigned OxTreeView::CountRows() const {
    const OxTreeItemModel* model = m_ptrImpl->Model();
    return model ? model->CountRows() : 0;
}

OxTreeModelIndex* OxTreeView::GetCellPtr(unsigned row) {
    Impl& impl = *m_ptrImpl;
    OxTreeItemModel* model = impl.Model();
    OxTreeModelIndex* cell = model ? model->GetIndex(row) : nullptr;
    if (!cell)
        return nullptr;
    const std::vector<ShownRow>& shown = impl.Shown();
    const auto at =
        std::lower_bound(shown.begin(), shown.end(), row,
                         [](const ShownRow& entry, unsigned wanted) { return entry.intRow < wanted; });
    if (at != shown.end() && at->intRow == row) {
        cell->Set_objFrame(at->objFrame);
        cell->Set_blnVisible(true);
    } else {
        cell->Set_objFrame(OxRectI());
        cell->Set_blnVisible(false);
    }
    return cell;
}

unsigned OxTreeView::CountShownRows() { return static_cast<unsigned>(m_ptrImpl->Shown().size()); }

unsigned OxTreeView::GetShownRow(unsigned i) {
    const std::vector<ShownRow>& shown = m_ptrImpl->Shown();
    return i < shown.size() ? shown[i].intRow : CountRows();
}

void OxTreeView::SetColumnWidth(int column, int width) {
    if (column < 0 || width < 0)
        return;
    m_ptrImpl->setExtraWidths.erase(column);
    m_ptrImpl->mapColumnWidths[column] = width;
    m_ptrImpl->ApplyColumnWidths();
}

int OxTreeView::MoveSelection(int delta) {
    OxQtTreeWidget* tree = m_ptrImpl->ptrTree;
    QModelIndex at = tree->currentIndex();
    if (!tree->selectionModel()->hasSelection() || !at.isValid()) {
        const QModelIndex first = tree->model()->index(0, 0);
        if (!first.isValid())
            return 0;
        tree->setCurrentIndex(first);
        return 1;
    }
    at = at.siblingAtColumn(0);
    QModelIndex target = at;
    for (int step = 0; step < (delta < 0 ? -delta : delta); ++step) {
        const QModelIndex next = delta < 0 ? tree->indexAbove(target) : tree->indexBelow(target);
        if (!next.isValid())
            break;
        target = next;
    }
    if (target == at)
        return 0;
    tree->setCurrentIndex(target);
    return 1;
}

void OxTreeView::ScrollRows(int rows) {
    QScrollBar* bar = m_ptrImpl->ptrTree->verticalScrollBar();
    const long long value = static_cast<long long>(bar->value()) + rows;
    bar->setValue(static_cast<int>(std::clamp<long long>(value, bar->minimum(), bar->maximum())));
}

void OxTreeView::SetExtraColumns(std::vector<OxTreeColumn> columns) {
    Impl& impl = *m_ptrImpl;
    const int own = impl.Model() && impl.Model()->CountColumns() > 0 ? impl.Model()->CountColumns() : 1;
    // Widths named by SetColumnWidth stay; the others come from the columns.
    for (const int column : impl.setExtraWidths)
        impl.mapColumnWidths.erase(column);
    impl.setExtraWidths.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = own + static_cast<int>(i);
        if (impl.mapColumnWidths.count(column))
            continue;
        impl.mapColumnWidths[column] = columns[i].intWidth;
        impl.setExtraWidths.insert(column);
    }
    impl.ptrAdapter->SetExtraColumns(std::move(columns));
    impl.AfterReset();
}

void OxTreeView::SetNameCommit(std::function<bool(OxTreeModelIndex&, const std::string&)> commit) {
    m_ptrImpl->ptrAdapter->SetNameCommit(std::move(commit));
}

void OxTreeView::SetToolTipSource(std::function<std::string(OxTreeModelIndex&)> source) {
    m_ptrImpl->ptrAdapter->SetToolTipSource(std::move(source));
}

bool OxTreeView::GetColumnSpan(int column, OxRectI& span) {
    OxQtTreeWidget* tree = m_ptrImpl->ptrTree;
    if (column < 0 || column >= tree->model()->columnCount() || tree->isColumnHidden(column))
        return false;
    const QWidget* viewport = tree->viewport();
    QPoint offset = viewport->pos();
    if (tree->parentWidget())
        offset += tree->pos();
    const int left = tree->columnViewportPosition(column) + offset.x();
    span = OxRectI(left, left + tree->columnWidth(column), offset.y(), offset.y() + viewport->height());
    return true;
}

int OxTreeView::EditCell(unsigned row, int column) {
    OxTreeItemModel* model = m_ptrImpl->Model();
    const QModelIndex index =
        m_ptrImpl->ptrAdapter->IndexOf(model ? model->GetIndex(row) : nullptr).siblingAtColumn(column);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
        return 0;
    OxQtTreeWidget* tree = m_ptrImpl->ptrTree;
    tree->setCurrentIndex(index);
    tree->edit(index);
    return tree->IsEditing() ? 1 : 0;
}

int OxTreeView::CommitCell(unsigned row, int column, const std::string& value) {
    OxTreeItemModel* model = m_ptrImpl->Model();
    const QModelIndex index =
        m_ptrImpl->ptrAdapter->IndexOf(model ? model->GetIndex(row) : nullptr).siblingAtColumn(column);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
        return 0;
    return m_ptrImpl->ptrAdapter->CommitCell(index, value) ? 1 : 0;
}

int OxTreeView::SelectRow(unsigned row) {
    OxTreeItemModel* model = m_ptrImpl->Model();
    const QModelIndex index = m_ptrImpl->ptrAdapter->IndexOf(model ? model->GetIndex(row) : nullptr);
    if (!index.isValid())
        return 0;
    m_ptrImpl->ptrTree->setCurrentIndex(index);
    return 1;
}

} // namespace OX::OxGui
