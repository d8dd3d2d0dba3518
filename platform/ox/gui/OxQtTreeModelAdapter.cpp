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

void OxQtTreeModelAdapter::SetExtraColumns(std::vector<OxTreeColumn> columns) {
    m_blnResetting = true;
    beginResetModel();
    m_arrExtraColumns = std::move(columns);
    m_blnResetting = false;
    endResetModel();
}

const OxTreeColumn* OxQtTreeModelAdapter::ExtraColumn(int column) const {
    const int extra = column - OwnColumns();
    if (OwnColumns() == 0 || extra < 0 || extra >= static_cast<int>(m_arrExtraColumns.size()))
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
    const int own = OwnColumns();
    return own > 0 ? own + static_cast<int>(m_arrExtraColumns.size()) : 0;
}

bool OxQtTreeModelAdapter::hasChildren(const QModelIndex& parent) const {
    const OxTreeModelIndex* node = ChildrenOf(parent);
    return node && node->HasChildren() && columnCount(parent) > 0;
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
    const OX::OxCore::OxVariant value =
        m_ptrModel->GetData(static_cast<unsigned>(node->Get_intRow()), static_cast<unsigned>(index.column()));
    return value.IsEmpty() ? QVariant() : QVariant(QString::fromStdString(OxShownText::Of(value.ToString())));
}

Qt::ItemFlags OxQtTreeModelAdapter::flags(const QModelIndex& index) const {
    if (!index.isValid() || !m_ptrModel || m_blnResetting)
        return Qt::NoItemFlags;
    const OxTreeModelIndex* node = NodeOf(index);
    const OxTreeColumn* extra = ExtraColumn(index.column());
    // An extra cell is as selectable and enabled as the row's name.
    const int oxFlags = m_ptrModel->Getflags(static_cast<unsigned>(node->Get_intRow()),
                                             extra ? 0u : static_cast<unsigned>(index.column()));
    Qt::ItemFlags result = Qt::NoItemFlags;
    if (oxFlags & OX::OxCore::OxItemSelectable)
        result |= Qt::ItemIsSelectable;
    if (oxFlags & OX::OxCore::OxItemEnabled)
        result |= Qt::ItemIsEnabled;
    if (index.column() != 0 || !node->HasChildren())
        result |= Qt::ItemNeverHasChildren;
    const bool editable = index.column() == 0
                              ? static_cast<bool>(m_fnNameCommit)
                              : extra && extra->enmEditor != OxTreeColumn::OxNoEditor && extra->fnCommit;
    if (editable && (result & Qt::ItemIsEnabled))
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace OX::OxGui
