/*
 * Configures a Qt tree view and forwards two things to its owner: double clicks on cells, and a
 * single change notice. Expanding, collapsing, column resizing, scrolling and the handled widget
 * events all end in NotifyChange, which carries no detail, so the listener has to work out for
 * itself what changed.
 */
#include "OxQtTreeWidget.h"

#include "OxQtRowDelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

namespace OX::OxGui {

OxQtTreeWidget::OxQtTreeWidget(int rowHeight) {
    setItemDelegate(new OxQtRowDelegate(rowHeight, this));
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Only the cells the model marks editable open an editor.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // A double click is the owner's (it opens a row's properties); rows open and close by their markers.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeView::expanded, this, [this] { NotifyChange(); });
    connect(this, &QTreeView::collapsed, this, [this] { NotifyChange(); });
    connect(header(), &QHeaderView::sectionResized, this, [this] { NotifyChange(); });
}

void OxQtTreeWidget::SetChangeListener(std::function<void()> listener) { m_fnListener = std::move(listener); }

void OxQtTreeWidget::SetDoubleClickListener(std::function<void(const QModelIndex&)> listener) {
    m_fnDoubleClick = std::move(listener);
}

void OxQtTreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The index is persistent because the base handler may run code that removes or moves the row;
    // it then turns invalid or follows the row. The expand marker lies outside the cell's visual
    // rectangle, so a hit there is found by indexAt but fails the contains test.
    const QPersistentModelIndex index = indexAt(at);
    const bool onCell = index.isValid() && visualRect(index).contains(at);
    QTreeView::mouseDoubleClickEvent(event);
    if (onCell && index.isValid() && m_fnDoubleClick)
        m_fnDoubleClick(index);
}

void OxQtTreeWidget::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    NotifyChange();
}

bool OxQtTreeWidget::event(QEvent* event) {
    // Qt handles the event first, so a listener reads the new geometry or parent, not the old.
    const bool handled = QTreeView::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ParentChange:
        NotifyChange();
        break;
    default:
        break;
    }
    return handled;
}

void OxQtTreeWidget::NotifyChange() {
    if (m_fnListener)
        m_fnListener();
}

} // namespace OX::OxGui
