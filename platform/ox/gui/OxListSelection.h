#pragma once
// OxListSelection: the selected entry of a list view, as OxListView::GetSelection reports it. The list view
// owns the selection object; the entry key it names belongs to the list model's entry map (not owned).

namespace OX::OxCore {
class OxListModelIndex;
}

namespace OX::OxGui {

class OxListSelection {
public:
    /// topLeft: the first selected entry's key (not owned); may be null.
    explicit OxListSelection(OX::OxCore::OxListModelIndex* topLeft = nullptr);

    /// The first selected entry's key (the view selects one row at a time); null when none was set. Its
    /// row is the row number the list model gave the entry.
    OX::OxCore::OxListModelIndex* Get_ptrTopLeft() const;
    void Set_ptrTopLeft(OX::OxCore::OxListModelIndex* topLeft);

private:
    OX::OxCore::OxListModelIndex* m_ptrTopLeft; ///< not owned
};

} // namespace OX::OxGui
