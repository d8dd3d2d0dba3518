/*
 * Answers Qt's questions about rows by asking the list model afresh each time, with the Qt row
 * number used directly as the entry position. Because no row is kept here, views learn of changes
 * only through a model reset. Without a list model there are no rows, texts or flags.
 */
#include "OxQtListModelAdapter.h"

#include "OxItemFlag.h"
#include "OxListItemModel.h"
#include "OxListModelIndex.h"
#include "OxShownText.h"

#include <QString>

namespace OX::OxGui {

OxQtListModelAdapter::OxQtListModelAdapter(QObject* parent) : QAbstractListModel(parent) {}

void OxQtListModelAdapter::SetListModel(OX::OxCore::OxListItemModel* model) {
    beginResetModel();
    m_ptrModel = model;
    endResetModel();
}

void OxQtListModelAdapter::Reset() {
    // The entries have already changed when this is called, so nothing stands between the two
    // calls; together they make views drop their old indexes and ask again.
    beginResetModel();
    endResetModel();
}

int OxQtListModelAdapter::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows of a list have no children.
    if (parent.isValid() || !m_ptrModel)
        return 0;
    return static_cast<int>(m_ptrModel->GetEntryMap().Size());
}

QVariant OxQtListModelAdapter::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ptrModel || role != Qt::DisplayRole)
        return QVariant();
    // The entry's text, read in place (a text may be huge); none for a position past the entries (a row
    // of a list not yet reset).
    const OX::OxCore::OxListModelIndex* entry = m_ptrModel->GetIndex(static_cast<unsigned>(index.row()));
    return QString::fromStdString(entry ? OxShownText::Of(entry->Get_strText()) : std::string());
}

Qt::ItemFlags OxQtListModelAdapter::flags(const QModelIndex& index) const {
    if (!index.isValid() || !m_ptrModel)
        return Qt::NoItemFlags;
    const int oxFlags = m_ptrModel->Getflags(static_cast<unsigned>(index.row()));
    // Selectable and enabled are carried over separately; neither implies the other.
    Qt::ItemFlags result = Qt::ItemNeverHasChildren;
    if (oxFlags & OX::OxCore::OxItemSelectable)
        result |= Qt::ItemIsSelectable;
    if (oxFlags & OX::OxCore::OxItemEnabled)
        result |= Qt::ItemIsEnabled;
    return result;
}

} // namespace OX::OxGui
