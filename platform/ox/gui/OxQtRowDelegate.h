#pragma once
// OxQtRowDelegate (internal to the toolkit): draws item view cells as Qt's styled delegate does, but
// makes every row the same fixed height. Owns nothing.

#include <QStyledItemDelegate>

namespace OX::OxGui {

class OxQtRowDelegate final : public QStyledItemDelegate {
public:
    /// rowHeight: pixels, used for every row.
    explicit OxQtRowDelegate(int rowHeight, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_intRowHeight;
};

} // namespace OX::OxGui
