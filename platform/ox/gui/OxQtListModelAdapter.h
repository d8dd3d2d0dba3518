#pragma once
// OxQtListModelAdapter (internal to the toolkit): the Qt list model through which a list view shows an
// OxListItemModel: one row per entry of the model's entry map, in map order, showing the entry's display
// text. It keeps nothing of the entries; Qt rows are entry positions. The list model is not owned and
// must outlive its use here; after it rebuilds its entries, Reset tells the views.

#include <QAbstractListModel>

namespace OX::OxCore {
class OxListItemModel;
}

namespace OX::OxGui {

class OxQtListModelAdapter final : public QAbstractListModel {
public:
    explicit OxQtListModelAdapter(QObject* parent = nullptr);

    /// Shows model (not owned; null shows nothing) and resets.
    void SetListModel(OX::OxCore::OxListItemModel* model);
    OX::OxCore::OxListItemModel* GetListModel() const { return m_ptrModel; }
    /// Tells the views that every row may have changed.
    void Reset();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /// The entry's display text, cut when it has more than a few thousand characters (OxShownText).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    OX::OxCore::OxListItemModel* m_ptrModel = nullptr; ///< not owned
};

} // namespace OX::OxGui
