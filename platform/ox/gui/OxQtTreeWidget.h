#pragma once
// OxQtTreeWidget (internal to the toolkit): the QTreeView behind an OxTreeView: no header, one selected
// row at a time, rows of a fixed height scrolled item by item. It reports every change of what its
// viewport shows or where (scrolling either way, resizing, moving, a new parent widget, expanding,
// collapsing, column widths) through one listener, so that the owner can recompute its on-screen rows
// once, lazily. Owns its delegate; the model is set and owned by the owner.

#include <QTreeView>

#include <functional>

namespace OX::OxGui {

class OxQtTreeWidget final : public QTreeView {
public:
    /// rowHeight: pixels of every row.
    explicit OxQtTreeWidget(int rowHeight);

    /// listener is called after each change (an empty one is not called); it replaces the previous one.
    void SetChangeListener(std::function<void()> listener);
    /// listener is called with the index of each row double-clicked on its cells (not on the marker that
    /// opens and closes it); it replaces the previous one.
    void SetDoubleClickListener(std::function<void(const QModelIndex&)> listener);
    /// True while an editor is open on a cell.
    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

protected:
    void scrollContentsBy(int dx, int dy) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// Reports resizing, moving and a new parent widget once Qt has handled them.
    bool event(QEvent* event) override;

private:
    void NotifyChange();

    std::function<void()> m_fnListener;
    std::function<void(const QModelIndex&)> m_fnDoubleClick;
};

} // namespace OX::OxGui
