#pragma once
// OxListView: the toolkit list view. It shows an OxListItemModel (not owned; it must outlive its use here)
// as one row per entry of the model's entry map, in map order, each showing the entry's display text.
// One row is selected at a time, highlighted in the selection colour. The view owns its selection object.
// Ownership as for every OxWidget.

#include "OxColor.h"
#include "OxWidget.h"
#include "YonSignal00.h"

#include <memory>

namespace OX::OxCore {
class OxListItemModel;
class OxListModelIndex;
} // namespace OX::OxCore

namespace OX::OxGui {

class OxListSelection;

class OxListView : public OxWidget {
public:
    /// parent: as for OxWidget. No model: no rows. The selection colour starts as the style's own.
    explicit OxListView(OX::OxCore::OxObject* parent = nullptr);
    ~OxListView() override;

    /// Shows model (not owned; null shows no rows) and resets the view.
    void SetListModel(OX::OxCore::OxListItemModel* model);
    OX::OxCore::OxListItemModel* GetListModel() const;
    /// Rebuilds the rows from the model's current entries and drops the selection (without emitting
    /// sigSelChanged). Call it right after the model rebuilds its entries.
    void Reset();
    /// The selected entry, or null when no row is selected. The object belongs to the view and stays valid
    /// until the next GetSelection, Reset or the view's end; the entry key it names lives in the model's
    /// entry map until the model rebuilds its entries.
    OxListSelection* GetSelection();
    /// The background of selected rows (the text on it is black or white, whichever reads better).
    /// Stored unchecked; raises the modified flag.
    void Set_objSelColor(const OX::OxCore::OxColor& color);
    OX::OxCore::OxColor Get_objSelColor() const { return m_objSelColor; }
    /// Selects the row at entry position row as a user would (through Qt, so sigSelChanged is emitted
    /// when the selection changes). Returns 1, or 0 when there is no such row.
    int SelectRow(unsigned row);

    /// Emitted whenever the selected row changes (by the user or SelectRow).
    YON::YonSignal00 sigSelChanged;

private:
    struct Impl;

    OX::OxCore::OxColor m_objSelColor;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
