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
    m_blnResetting = true;
    beginResetModel();
    m_ptrModel = model;
    m_blnResetting = false;
    endResetModel();
}

void OxQtTreeModelAdapter::Reset() {
    m_blnResetting = true;
    beginResetModel();
    m_blnResetting = false;
    endResetModel();
}

QModelIndex OxQtTreeModelAdapter::IndexOf(OxTreeModelIndex* node) const {
    if (!node || !m_ptrModel || m_blnResetting || node == m_ptrModel->GetRootNodePtr())
        return QModelIndex();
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

QModelIndex OxQtTreeModelAdapter::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= columnCount(parent))
        return QModelIndex();
    const OxTreeModelIndex* node = ChildrenOf(parent);
    OxTreeModelIndex* child = node ? node->GetChild(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex OxQtTreeModelAdapter::parent(const QModelIndex& child) const {
    if (!child.isValid() || !m_ptrModel || m_blnResetting)
        return QModelIndex();
    return IndexOf(NodeOf(child)->Get_ptrParent());
}

int OxQtTreeModelAdapter::rowCount(const QModelIndex& parent) const {
    const OxTreeModelIndex* node = ChildrenOf(parent);
    return node ? node->CountChildren() : 0;
}

int OxQtTreeModelAdapter::columnCount(const QModelIndex&) const {
    if (!m_ptrModel || m_blnResetting)
        return 0;
    const int columns = m_ptrModel->CountColumns();
    return columns > 0 ? columns : 0;
}

bool OxQtTreeModelAdapter::hasChildren(const QModelIndex& parent) const {
    const OxTreeModelIndex* node = ChildrenOf(parent);
    return node && node->HasChildren() && columnCount(parent) > 0;
}

QVariant OxQtTreeModelAdapter::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ptrModel || m_blnResetting || role != Qt::DisplayRole)
        return QVariant();
    const OxTreeModelIndex* node = NodeOf(index);
    if (index.column() == 0)
        return QString::fromStdString(OxShownText::Of(node->Get_strText()));
    const OX::OxCore::OxVariant value =
        m_ptrModel->GetData(static_cast<unsigned>(node->Get_intRow()), static_cast<unsigned>(index.column()));
    return value.IsEmpty() ? QVariant() : QVariant(QString::fromStdString(OxShownText::Of(value.ToString())));
}

Qt::ItemFlags OxQtTreeModelAdapter::flags(const QModelIndex& index) const {
    if (!index.isValid() || !m_ptrModel || m_blnResetting)
        return Qt::NoItemFlags;
    const OxTreeModelIndex* node = NodeOf(index);
    const int oxFlags = m_ptrModel->Getflags(static_cast<unsigned>(node->Get_intRow()),
                                             static_cast<unsigned>(index.column()));
    Qt::ItemFlags result = Qt::NoItemFlags;
    if (oxFlags & OX::OxCore::OxItemSelectable)
        result |= Qt::ItemIsSelectable;
    if (oxFlags & OX::OxCore::OxItemEnabled)
        result |= Qt::ItemIsEnabled;
    if (index.column() != 0 || !node->HasChildren())
        result |= Qt::ItemNeverHasChildren;
    return result;
}

} // namespace OX::OxGui
