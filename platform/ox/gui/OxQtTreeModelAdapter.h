#pragma once
// OxQtTreeModelAdapter (internal to the toolkit): the Qt item model through which a tree view shows an
// OxTreeItemModel. It only translates: a Qt index carries its OxTreeModelIndex (owned by the tree model)
// as internal pointer, and rowCount, index and parent answer in constant time from each index's children
// and row in parent. The tree model is not owned and must outlive its use here; after the tree model
// rebuilds its indexes, Reset must run before Qt reads the adapter again (the old indexes are gone).
// Beside the model's own columns it shows the tree view's extra columns (OxTreeColumn), lets the names
// and the editable extra cells be edited through the given functions, and answers tooltips from one.

#include "OxTreeColumn.h"

#include <QAbstractItemModel>

#include <functional>
#include <string>
#include <vector>

namespace OX::OxCore {
class OxTreeItemModel;
class OxTreeModelIndex;
} // namespace OX::OxCore

namespace OX::OxGui {

class OxQtTreeModelAdapter final : public QAbstractItemModel {
public:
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
    /// The node whose children are the rows below parent; null when there are none to show.
    OX::OxCore::OxTreeModelIndex* ChildrenOf(const QModelIndex& parent) const;

    /// The number of the model's own columns (0 while there is no model or it is resetting).
    int OwnColumns() const;

    OX::OxCore::OxTreeItemModel* m_ptrModel = nullptr; ///< not owned
    std::vector<OxTreeColumn> m_arrExtraColumns;
    std::function<bool(OX::OxCore::OxTreeModelIndex&, const std::string&)> m_fnNameCommit;
    std::function<std::string(OX::OxCore::OxTreeModelIndex&)> m_fnToolTip;
    bool m_blnResetting = false;
};

} // namespace OX::OxGui
