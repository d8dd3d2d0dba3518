#pragma once
// OxQtTreeModelAdapter (internal to the toolkit): the Qt item model through which a tree view shows an
// OxTreeItemModel. It only translates: a Qt index carries its OxTreeModelIndex (owned by the tree model)
// as internal pointer, and rowCount, index and parent answer in constant time from each index's children
// and row in parent. The tree model is not owned and must outlive its use here; after the tree model
// rebuilds its indexes, Reset must run before Qt reads the adapter again (the old indexes are gone).

#include <QAbstractItemModel>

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

private:
    /// The node whose children are the rows below parent; null when there are none to show.
    OX::OxCore::OxTreeModelIndex* ChildrenOf(const QModelIndex& parent) const;

    OX::OxCore::OxTreeItemModel* m_ptrModel = nullptr; ///< not owned
    bool m_blnResetting = false;
};

} // namespace OX::OxGui
