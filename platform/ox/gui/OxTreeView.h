#pragma once
// OxTreeView: the toolkit tree view. It shows an OxTreeItemModel (not owned; it must outlive its use here)
// whose rows are the model's indexes in pre-order, in rows of 24 pixels, without a header; every row with
// children starts expanded, and a row the user collapsed stays collapsed across Reset while its data
// pointer is still in the tree. GetCellPtr tells where a row is on screen. The view owns its selection
// object; scrolling, expanding and collapsing repaint the parent widget, so that whatever it draws beside
// the rows can follow them. Beside the model's columns it can show extra columns (OxTreeColumn), scrolled
// sideways when they do not fit, and let the user edit names and extra cells in place. Ownership as for
// every OxWidget.

#include "OxTreeColumn.h"
#include "OxWidget.h"
#include "YonSignal00.h"
#include "YonSignal01.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OX::OxCore {
class OxTreeItemModel;
class OxTreeModelIndex;
} // namespace OX::OxCore

namespace OX::OxGui {

class OxTreeSelection;

class OxTreeView : public OxWidget {
public:
    /// Height of every row, in pixels.
    static constexpr int c_intRowHeight = 24;

    /// parent: as for OxWidget. No model: no rows.
    explicit OxTreeView(OX::OxCore::OxObject* parent = nullptr);
    ~OxTreeView() override;

    /// Shows model (not owned; null shows no rows) and resets the view.
    void SetTreeModel(OX::OxCore::OxTreeItemModel* model);
    OX::OxCore::OxTreeItemModel* GetTreeModel() const;
    /// Rebuilds the rows from the model's current indexes and drops the selection (without emitting
    /// sigSelChanged). Call it right after the model rebuilds its indexes: until then the view still
    /// refers to the old ones.
    void Reset();
    /// The selected row, or null when no row is selected. The object belongs to the view and stays valid
    /// until the next GetSelection, Reset or the view's end.
    OxTreeSelection* GetSelection();
    /// Number of rows: the model's row count (0 without a model).
    unsigned CountRows() const;
    /// The model's index at pre-order row, or null outside 0 .. CountRows() - 1. Fills the index's frame
    /// with the row's cell (left, right, top, bottom: right and bottom exclusive) in the coordinates of
    /// the tree's parent widget, and its visible flag: set when the row lies at least partly inside the
    /// viewport and no ancestor is collapsed; otherwise the flag is clear and the frame all zero. Whether
    /// the window itself is on screen plays no part. Constant time per call.
    OX::OxCore::OxTreeModelIndex* GetCellPtr(unsigned row);
    /// Number of rows on screen: those whose visible flag GetCellPtr sets. They are found by a walk over
    /// the viewport alone, once after anything moved the rows, so that drawing beside them costs what the
    /// screen holds, however many rows the tree has.
    unsigned CountShownRows();
    /// The pre-order row of the i-th row on screen counted from the top (rows on screen ascend); CountRows()
    /// outside 0 .. CountShownRows() - 1.
    unsigned GetShownRow(unsigned i);
    /// Sets column's width in pixels, now and after every Reset; from then on the last column no longer
    /// stretches to the view's width. A negative column or width is ignored.
    void SetColumnWidth(int column, int width);
    /// Selects row as a user would (through Qt, so sigSelChanged is emitted when the selection changes).
    /// Returns 1, or 0 when there is no such row.
    int SelectRow(unsigned row);

    /// Selects the row delta rows below (negative: above) the selected one among the rows shown (those
    /// inside a collapsed row are passed over), as the arrow keys do, and scrolls it into view; without a
    /// selection the first row. 1 when the selection moved; 0 at either end or without rows.
    int MoveSelection(int delta);
    /// Scrolls the rows by rows (negative: back up), as the wheel does, within the rows there are.
    void ScrollRows(int rows);

    /// Columns shown right of the model's own ones, in order (none at construction); resets the view.
    /// Each gets its width, as SetColumnWidth gives one, unless SetColumnWidth named its column.
    void SetExtraColumns(std::vector<OxTreeColumn> columns);
    /// Lets the user edit a row's name (column 0) in place: F2, or a second click on the selected row
    /// after a pause, opens the editor; Return commits, Escape cancels. commit takes the row's new name:
    /// true when taken. An empty function makes the names read only again, as at construction.
    void
    SetNameCommit(std::function<bool(OX::OxCore::OxTreeModelIndex& row, const std::string& name)> commit);
    /// The tooltip of each row (an empty text: none); no tooltips at construction.
    void SetToolTipSource(std::function<std::string(OX::OxCore::OxTreeModelIndex& row)> source);
    /// Where column lies across (the coordinates of the tree's parent, as the cells' frames; an edge may
    /// lie outside the tree when the columns are scrolled sideways): its left edge (for column 0 where the
    /// rows' indentation begins, left of the cells' frames) and right edge, and the top and bottom of the
    /// tree's viewport. False, and nothing set, for a column the view does not
    /// show.
    bool GetColumnSpan(int column, OX::OxCore::OxRectI& span);
    /// Opens the editor of row's cell in column as F2 does on it: 1; 0 when that cell cannot be edited.
    int EditCell(unsigned row, int column);
    /// Commits value to row's cell in column as typing it into the cell's editor and pressing Return does
    /// (for a date: "YYYY-MM-DD"): 1 when the column's function took it, else 0.
    int CommitCell(unsigned row, int column, const std::string& value);

    /// Emitted whenever the selected row changes (by the user or SelectRow).
    YON::YonSignal00 sigSelChanged;
    /// Emitted with the pre-order row of a row the user double-clicked.
    YON::YonSignal01<int> sigRowDoubleClicked;

private:
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
