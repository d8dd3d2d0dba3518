#pragma once
// OxQtRowDelegate (internal to the toolkit): draws item view cells as Qt's styled delegate does, but
// makes every row the same fixed height. In a tree view's extra columns it edits with the column's kind of
// editor (a date edit with a calendar, a number box, a line of text), and it hands a value back only when
// the user changed it. Owns nothing.

#include <QStyledItemDelegate>

namespace OX::OxGui {

class OxQtRowDelegate final : public QStyledItemDelegate {
public:
    /// rowHeight: pixels, used for every row.
    explicit OxQtRowDelegate(int rowHeight, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    int m_intRowHeight;
};

} // namespace OX::OxGui
