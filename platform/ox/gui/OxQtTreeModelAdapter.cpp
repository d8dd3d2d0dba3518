/*
 * Presents a tree of OxTreeModelIndex nodes to Qt views as rows and columns. A call goes from a Qt
 * index through NodeOf or ChildrenOf to its node, and IndexOf leads back. Rows and parents rest on
 * LevelOf: down to kDeepestLevel they follow the tree, while deeper nodes come from lists that
 * SubtreeOf fills on first use and that last until SetTreeModel or Reset. Edits arriving in
 * setData go through CommitCell to the given functions.
 */
#include "OxQtTreeModelAdapter.h"

#include "OxItemFlag.h"
#include "OxShownText.h"
#include "OxTreeItemModel.h"
#include "OxTreeModelIndex.h"

#include <QString>

namespace OX::OxGui {

using OX::OxCore::OxTreeItemModel;
using OX::OxCore::OxTreeModelIndex;

OxQtTreeModelAdapter::OxQtTreeModelAdapter(QObject* parent) : QAbstractItemModel(parent) {}

void OxQtTreeModelAdapter::SetTreeModel(OxTreeItemModel* model) {
    // The flag goes up before beginResetModel, because views reacting to its signal may still
    // query the adapter and must find it empty. It comes down before endResetModel, whose signal
    // makes them read the new rows.
    m_blnResetting = true;
    beginResetModel();
    ForgetDeepRows();
    m_ptrModel = model;
    m_blnResetting = false;
    endResetModel();
}

void OxQtTreeModelAdapter::SetExtraColumns(std::vector<OxTreeColumn> columns) {
    m_blnResetting = true;
    beginResetModel();
    m_arrExtraColumns = std::move(columns);
    m_blnResetting = false;
    endResetModel();
}

const OxTreeColumn* OxQtTreeModelAdapter::ExtraColumn(int column) const {
    // The first column is always the model's own: asked for every row the view lays out.
    if (column <= 0 || m_arrExtraColumns.empty())
        return nullptr;
    const int own = OwnColumns();
    // With three own columns and two extra ones, Qt column 4 gives extra 1, while column 2 gives
    // -1 and so counts as the model's own.
    const int extra = column - own;
    if (own == 0 || extra < 0 || extra >= static_cast<int>(m_arrExtraColumns.size()))
        return nullptr;
    return &m_arrExtraColumns[static_cast<std::size_t>(extra)];
}

void OxQtTreeModelAdapter::SetNameCommit(std::function<bool(OxTreeModelIndex&, const std::string&)> commit) {
    m_fnNameCommit = std::move(commit);
}

void OxQtTreeModelAdapter::SetToolTipSource(std::function<std::string(OxTreeModelIndex&)> source) {
    m_fnToolTip = std::move(source);
}

int OxQtTreeModelAdapter::OwnColumns() const {
    if (!m_ptrModel || m_blnResetting)
        return 0;
    const int columns = m_ptrModel->CountColumns();
    return columns > 0 ? columns : 0;
}

bool OxQtTreeModelAdapter::CommitCell(const QModelIndex& index, const std::string& value) {
    if (!index.isValid() || !m_ptrModel || m_blnResetting)
        return false;
    OxTreeModelIndex* node = NodeOf(index);
    bool taken = false;
    if (index.column() == 0) {
        taken = m_fnNameCommit && m_fnNameCommit(*node, value);
    } else if (const OxTreeColumn* column = ExtraColumn(index.column())) {
        taken = column->enmEditor != OxTreeColumn::OxNoEditor && column->fnCommit &&
                column->fnCommit(*node, value);
    }
    // A commit may change what every cell of the row shows (a new end changes the length).
    if (taken) {
        const QModelIndex first = index.siblingAtColumn(0);
        const QModelIndex last = index.siblingAtColumn(columnCount(index.parent()) - 1);
        if (first.isValid() && last.isValid())
            emit dataChanged(first, last);
    }
    return taken;
}

bool OxQtTreeModelAdapter::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole)
        return false;
    return CommitCell(index, value.toString().toStdString());
}

// Serves a tree model that stays the same but has rebuilt its nodes: the lists are keyed by node
// address, so entries kept past the rebuild would stand for nodes that are gone.
void OxQtTreeModelAdapter::Reset() {
    m_blnResetting = true;
    beginResetModel();
    ForgetDeepRows();
    m_blnResetting = false;
    endResetModel();
}

void OxQtTreeModelAdapter::ForgetDeepRows() {
    m_mapSubtrees.clear();
    m_mapShownParents.clear();
}

QModelIndex OxQtTreeModelAdapter::IndexOf(OxTreeModelIndex* node) const {
    if (!node || !m_ptrModel || m_blnResetting || node == m_ptrModel->GetRootNodePtr())
        return QModelIndex();
    // A deep node's Qt row is its place in the flattened list, not its row in its parent; -1 means
    // that no such place was found.
    if (LevelOf(node) > kDeepestLevel) {
        const int row = ShownParentOf(node).second;
        return row < 0 ? QModelIndex() : createIndex(row, 0, node);
    }
    const int row = node->Get_intRowInParent();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, node);
}

OxTreeModelIndex* OxQtTreeModelAdapter::NodeOf(const QModelIndex& index) {
    return static_cast<OxTreeModelIndex*>(index.internalPointer());
}

OxTreeModelIndex* OxQtTreeModelAdapter::ChildrenOf(const QModelIndex& parent) const {
    if (!m_ptrModel || m_blnResetting)
        return nullptr;
    if (!parent.isValid())
        return m_ptrModel->GetRootNodePtr();
    // Only the first column has children, as Qt's views expect.
    return parent.column() == 0 ? NodeOf(parent) : nullptr;
}

int OxQtTreeModelAdapter::LevelOf(const OxTreeModelIndex* node) const {
    if (node->Get_intLevel() >= 0)
        return node->Get_intLevel();
    // Not numbered: count the steps up to the root, as far as they matter here.
    const OxTreeModelIndex* root = m_ptrModel ? m_ptrModel->GetRootNodePtr() : nullptr;
    int level = -1;
    // A top-level row takes one step and gets 0. The count stops at kDeepestLevel + 1, that is
    // 256, since all deeper levels are treated alike.
    for (const OxTreeModelIndex* at = node; at && at != root && level <= kDeepestLevel;
         at = at->Get_ptrParent())
        ++level;
    return level;
}

int OxQtTreeModelAdapter::RowsBelow(OxTreeModelIndex* node) const {
    if (!node || node == m_ptrModel->GetRootNodePtr())
        return node ? node->CountChildren() : 0;
    return RowsBelowRow(node);
}

int OxQtTreeModelAdapter::RowsBelowRow(OxTreeModelIndex* node) const {
    const int level = LevelOf(node);
    if (level < kDeepestLevel)
        return node->CountChildren();
    // For a row at level 255 whose one child has two children this gives 3. Deeper rows report 0,
    // as their descendants already stand beside them in the same list.
    if (level == kDeepestLevel && node->HasChildren())
        return static_cast<int>(SubtreeOf(node).size());
    return 0;
}

OxTreeModelIndex* OxQtTreeModelAdapter::RowBelow(OxTreeModelIndex* node, int row) const {
    if (!node || row < 0)
        return nullptr;
    if (node == m_ptrModel->GetRootNodePtr() || LevelOf(node) < kDeepestLevel)
        return node->GetChild(row);
    if (LevelOf(node) > kDeepestLevel || !node->HasChildren())
        return nullptr;
    const std::vector<OxTreeModelIndex*>& subtree = SubtreeOf(node);
    return row < static_cast<int>(subtree.size()) ? subtree[static_cast<std::size_t>(row)] : nullptr;
}

bool OxQtTreeModelAdapter::HasRowsBelow(OxTreeModelIndex* node) const {
    return m_ptrModel && !m_blnResetting && RowsBelow(node) > 0;
}

const std::vector<OxTreeModelIndex*>& OxQtTreeModelAdapter::SubtreeOf(OxTreeModelIndex* node) const {
    // The entry doubles as the done mark, so a walk that finds nothing is not repeated. References
    // to values of an unordered_map survive later insertions, so the returned list stays valid
    // until ForgetDeepRows.
    auto [found, made] = m_mapSubtrees.try_emplace(node);
    std::vector<OxTreeModelIndex*>& subtree = found->second;
    if (!made)
        return subtree;
    // Pre-order without recursion; each node found learns where it is shown.
    std::vector<std::pair<OxTreeModelIndex*, int>> path{{node, 0}};
    // Each path entry holds a node and the number of its next child. For children A and B, where A
    // has a child C, the list becomes A, C, B with rows 0, 1, 2.
    while (!path.empty()) {
        auto& [at, next] = path.back();
        if (next == at->CountChildren()) {
            path.pop_back();
            continue;
        }
        // The child number moves on before a null child is skipped, otherwise the loop would never
        // end; a skipped child takes no row.
        OxTreeModelIndex* child = at->GetChild(next++);
        if (!child)
            continue;
        m_mapShownParents[child] = {node, static_cast<int>(subtree.size())};
        subtree.push_back(child);
        // Adding to path may move its entries and leave at and next dangling, so this has to stay
        // the last step of the pass.
        if (child->HasChildren())
            path.emplace_back(child, 0);
    }
    return subtree;
}

std::pair<OxTreeModelIndex*, int> OxQtTreeModelAdapter::ShownParentOf(OxTreeModelIndex* node) const {
    if (const auto found = m_mapShownParents.find(node); found != m_mapShownParents.end())
        return found->second;
    OxTreeModelIndex* ancestor = node->Get_ptrParent();
    // The climb ends at the ancestor of kDeepestLevel, under which Qt shows the node; running out
    // of parents means the node is not linked to such a row.
    while (ancestor && LevelOf(ancestor) > kDeepestLevel)
        ancestor = ancestor->Get_ptrParent();
    if (!ancestor)
        return {nullptr, -1};
    // Called for its side effect: the walk enters the nodes below ancestor in m_mapShownParents,
    // which the second lookup then reads.
    SubtreeOf(ancestor);
    const auto found = m_mapShownParents.find(node);
    return found != m_mapShownParents.end() ? found->second : std::pair<OxTreeModelIndex*, int>{nullptr, -1};
}

QModelIndex OxQtTreeModelAdapter::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= columnCount(parent))
        return QModelIndex();
    OxTreeModelIndex* child = RowBelow(ChildrenOf(parent), row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex OxQtTreeModelAdapter::parent(const QModelIndex& child) const {
    if (!child.isValid() || !m_ptrModel || m_blnResetting)
        return QModelIndex();
    OxTreeModelIndex* node = NodeOf(child);
    // A node five levels below a row of level 255 still has that row as its Qt parent. A top-level
    // row's parent is the root, which IndexOf turns into the invalid index, as Qt expects.
    if (LevelOf(node) > kDeepestLevel)
        return IndexOf(ShownParentOf(node).first);
    return IndexOf(node->Get_ptrParent());
}

int OxQtTreeModelAdapter::rowCount(const QModelIndex& parent) const {
    OxTreeModelIndex* node = ChildrenOf(parent);
    return node ? RowsBelow(node) : 0;
}

int OxQtTreeModelAdapter::columnCount(const QModelIndex&) const {
    const int own = OwnColumns();
    return own > 0 ? own + static_cast<int>(m_arrExtraColumns.size()) : 0;
}

bool OxQtTreeModelAdapter::hasChildren(const QModelIndex& parent) const {
    OxTreeModelIndex* node = ChildrenOf(parent);
    return node && RowsBelow(node) > 0 && columnCount(parent) > 0;
}

QVariant OxQtTreeModelAdapter::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ptrModel || m_blnResetting)
        return QVariant();
    OxTreeModelIndex* node = NodeOf(index);
    if (role == Qt::ToolTipRole) {
        const std::string tip = m_fnToolTip ? m_fnToolTip(*node) : std::string();
        return tip.empty() ? QVariant() : QVariant(QString::fromStdString(OxShownText::Of(tip)));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.column() == 0) {
        // The editor starts from the whole name, never from the shortened one shown.
        if (role == Qt::EditRole)
            return QString::fromStdString(node->Get_strText());
        return QString::fromStdString(OxShownText::Of(node->Get_strText()));
    }
    if (const OxTreeColumn* column = ExtraColumn(index.column()))
        return column->fnText ? QVariant(QString::fromStdString(OxShownText::Of(column->fnText(*node))))
                              : QVariant();
    // The model is asked with the node's Get_intRow, as index.row() only counts under the Qt
    // parent.
    const OX::OxCore::OxVariant value =
        m_ptrModel->GetData(static_cast<unsigned>(node->Get_intRow()), static_cast<unsigned>(index.column()));
    return value.IsEmpty() ? QVariant() : QVariant(QString::fromStdString(OxShownText::Of(value.ToString())));
}

Qt::ItemFlags OxQtTreeModelAdapter::flags(const QModelIndex& index) const {
    if (!index.isValid() || !m_ptrModel || m_blnResetting)
        return Qt::NoItemFlags;
    OxTreeModelIndex* node = NodeOf(index);
    const OxTreeColumn* extra = ExtraColumn(index.column());
    // An extra cell is as selectable and enabled as the row's name.
    const int oxFlags = m_ptrModel->Getflags(static_cast<unsigned>(node->Get_intRow()),
                                             extra ? 0u : static_cast<unsigned>(index.column()));
    Qt::ItemFlags result = Qt::NoItemFlags;
    if (oxFlags & OX::OxCore::OxItemSelectable)
        result |= Qt::ItemIsSelectable;
    if (oxFlags & OX::OxCore::OxItemEnabled)
        result |= Qt::ItemIsEnabled;
    // Has to agree with hasChildren, since Qt takes this flag as a promise that the row cannot be
    // expanded. For a row of kDeepestLevel with children, the first call walks its subtree.
    if (index.column() != 0 || RowsBelowRow(node) == 0)
        result |= Qt::ItemNeverHasChildren;
    const bool editable = index.column() == 0
                              ? static_cast<bool>(m_fnNameCommit)
                              : extra && extra->enmEditor != OxTreeColumn::OxNoEditor && extra->fnCommit;
    // A disabled cell stays read only even when it has a commit function. So does an own column
    // other than 0, which has no extra entry.
    if (editable && (result & Qt::ItemIsEnabled))
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace OX::OxGui
