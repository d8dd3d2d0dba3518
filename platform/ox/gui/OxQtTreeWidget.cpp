#include "OxQtTreeWidget.h"

#include "OxQtRowDelegate.h"

#include <QEvent>
#include <QHeaderView>

namespace OX::OxGui {

OxQtTreeWidget::OxQtTreeWidget(int rowHeight) {
    setItemDelegate(new OxQtRowDelegate(rowHeight, this));
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeView::expanded, this, [this] { NotifyChange(); });
    connect(this, &QTreeView::collapsed, this, [this] { NotifyChange(); });
    connect(header(), &QHeaderView::sectionResized, this, [this] { NotifyChange(); });
}

void OxQtTreeWidget::SetChangeListener(std::function<void()> listener) { m_fnListener = std::move(listener); }

void OxQtTreeWidget::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    NotifyChange();
}

bool OxQtTreeWidget::event(QEvent* event) {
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
