#pragma once
// OxTreeSelection: the selected row of a tree view, as OxTreeView::GetSelection reports it. The tree view
// owns the selection object; the index it names belongs to the tree model (not owned here).

namespace OX::OxCore {
class OxTreeModelIndex;
}

namespace OX::OxGui {

class OxTreeSelection {
public:
    /// topLeft: the first selected index (not owned); may be null.
    explicit OxTreeSelection(OX::OxCore::OxTreeModelIndex* topLeft = nullptr);

    /// The first selected index (the view selects one row at a time); null when none was set.
    OX::OxCore::OxTreeModelIndex* Get_ptrTopLeft() const;
    void Set_ptrTopLeft(OX::OxCore::OxTreeModelIndex* topLeft);

private:
    OX::OxCore::OxTreeModelIndex* m_ptrTopLeft; ///< not owned
};

} // namespace OX::OxGui
