#pragma once
// OxQtTreeModelAdapter (internal to the toolkit): the Qt item model through which a tree view shows an
// OxTreeItemModel. It only translates: a Qt index carries its OxTreeModelIndex (owned by the tree model)
// as internal pointer, and rowCount, index and parent answer in constant time from each index's children
// and row in parent. The tree model is not owned and must outlive its use here; after the tree model
// rebuilds its indexes, Reset must run before Qt reads the adapter again (the old indexes are gone).
// Beside the model's own columns it shows the tree view's extra columns (OxTreeColumn), lets the names
// and the editable extra cells be edited through the given functions, and answers tooltips from one.
//
// Qt lays out a tree by recursing once per level of expanded rows, so a tree nested deeper than the
// stack allows would overflow it. Qt is therefore shown at most kDeepestLevel + 1 levels: the rows below
// a row of level kDeepestLevel (top-level rows are level 0) are all shown as its children, in pre-order,
// and cannot be collapsed. What lies deeper is found once per reset (a walk over that row's subtree)
// and kept here.

#include "OxTreeColumn.h"

#include <QAbstractItemModel>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OX::OxCore {
class OxTreeItemModel;
class OxTreeModelIndex;
} // namespace OX::OxCore

namespace OX::OxGui {

class OxQtTreeModelAdapter final : public QAbstractItemModel {
public:
    /// The deepest level Qt shows as a level of its own.
    static constexpr int kDeepestLevel = 255;

    explicit OxQtTreeModelAdapter(QObject* parent = nullptr);

    /// Shows model (not owned; null shows nothing) and resets.
    void SetTreeModel(OX::OxCore::OxTreeItemModel* model);
    OX::OxCore::OxTreeItemModel* GetTreeModel() const { return m_ptrModel; }
    /// Tells the views that every row may have changed. While Qt takes the old rows down, the adapter
    /// answers as an empty model, so nothing reaches an index the tree model has already deleted.
    void Reset();

    /// Columns shown after the model's own ones (their Qt columns follow the model's count); resets.
    void SetExtraColumns(std::vector<OxTreeColumn> columns);
    /// The extra column shown as Qt column column; null for a model's own column or none.
    const OxTreeColumn* ExtraColumn(int column) const;
    /// Makes the names (column 0) editable: commit takes a row's new name, true when taken. An empty
    /// function makes them read only again.
    void SetNameCommit(std::function<bool(OX::OxCore::OxTreeModelIndex&, const std::string&)> commit);
    /// The tooltip text of a row (empty: none), for every column.
    void SetToolTipSource(std::function<std::string(OX::OxCore::OxTreeModelIndex&)> source);
    /// Commits value to the cell as the editor does when the user presses Return: true when taken (the
    /// row's cells then show their new texts).
    bool CommitCell(const QModelIndex& index, const std::string& value);

    /// The Qt index of node in column 0; invalid for null, the root, or an index not linked in a tree.
    QModelIndex IndexOf(OX::OxCore::OxTreeModelIndex* node) const;
    /// The tree model's index behind a Qt index; null for the invalid index.
    static OX::OxCore::OxTreeModelIndex* NodeOf(const QModelIndex& index);
    /// Whether node shows rows below it (its children, or, at kDeepestLevel, its whole subtree).
    bool HasRowsBelow(OX::OxCore::OxTreeModelIndex* node) const;
    /// Whether the rows below node are its own children, each of which may show rows of its own.
    bool NestsBelow(OX::OxCore::OxTreeModelIndex* node) const { return LevelOf(node) < kDeepestLevel; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    /// Column 0 shows the index's display text; other columns the model's cell value as text; a text
    /// of more than a few thousand characters is shown cut (OxShownText).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Qt::EditRole only: CommitCell with the value's text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    /// The node whose rows are those below parent (the root for the invalid index); null when there are
    /// none to show.
    OX::OxCore::OxTreeModelIndex* ChildrenOf(const QModelIndex& parent) const;
    /// The number of rows below node, and the one at row (null outside them).
    int RowsBelow(OX::OxCore::OxTreeModelIndex* node) const;
    OX::OxCore::OxTreeModelIndex* RowBelow(OX::OxCore::OxTreeModelIndex* node, int row) const;
    /// RowsBelow of a node that is a row, not the root (as every valid index's node is).
    int RowsBelowRow(OX::OxCore::OxTreeModelIndex* node) const;
    /// node's depth below the root (0 for top-level rows), as far as kDeepestLevel + 1: its numbered
    /// level, else counted along its parents.
    int LevelOf(const OX::OxCore::OxTreeModelIndex* node) const;
    /// The subtree of node (a node of kDeepestLevel) in pre-order, found on first use.
    const std::vector<OX::OxCore::OxTreeModelIndex*>& SubtreeOf(OX::OxCore::OxTreeModelIndex* node) const;
    /// Of a node deeper than kDeepestLevel: its ancestor at kDeepestLevel and its row below it.
    std::pair<OX::OxCore::OxTreeModelIndex*, int> ShownParentOf(OX::OxCore::OxTreeModelIndex* node) const;
    /// Forgets what was found of the deep rows (the tree model's indexes may be gone).
    void ForgetDeepRows();

    /// The number of the model's own columns (0 while there is no model or it is resetting).
    int OwnColumns() const;

    OX::OxCore::OxTreeItemModel* m_ptrModel = nullptr; ///< not owned
    std::vector<OxTreeColumn> m_arrExtraColumns;
    std::function<bool(OX::OxCore::OxTreeModelIndex&, const std::string&)> m_fnNameCommit;
    std::function<std::string(OX::OxCore::OxTreeModelIndex&)> m_fnToolTip;
    bool m_blnResetting = false;
    // What was found of the rows below kDeepestLevel since the last reset; the indexes are not owned.
    mutable std::unordered_map<const OX::OxCore::OxTreeModelIndex*,
                               std::vector<OX::OxCore::OxTreeModelIndex*>>
        m_mapSubtrees;
    mutable std::unordered_map<const OX::OxCore::OxTreeModelIndex*,
                               std::pair<OX::OxCore::OxTreeModelIndex*, int>>
        m_mapShownParents;
};

} // namespace OX::OxGui
