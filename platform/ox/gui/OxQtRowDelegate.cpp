#include "OxQtRowDelegate.h"

namespace OX::OxGui {

OxQtRowDelegate::OxQtRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), m_intRowHeight(rowHeight) {}

QSize OxQtRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_intRowHeight);
    return size;
}

} // namespace OX::OxGui
