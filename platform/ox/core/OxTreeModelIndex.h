#pragma once
// OxTreeModelIndex: one node of a tree item model: a display text, an untyped data pointer, the parent
// node and the child nodes, with the row numbers a view needs. The model that created an index owns it
// (OxTreeItemModel::CreateIndex); the parent, the children and the data pointer are not owned.
// The view fills the frame and the visible flag; the view-data slot is the view's to use.
//
// Rows: Get_intRow is the index's position in the pre-order of the tree (ReIndexNode numbers it),
// Get_intRowInParent its position among its parent's children (kept by AddChild and ReIndexNode), so
// a view finds a row's parent, its child at a position and its child count in constant time.

#include "OxRectI.h"

#include <string>
#include <vector>

namespace OX::OxCore {

class OxTreeModelIndex {
public:
    /// row: the initial pre-order row (until ReIndexNode renumbers it); data: not owned.
    OxTreeModelIndex(int row = -1, int column = 0, void* data = nullptr);
    OxTreeModelIndex(const OxTreeModelIndex&) = delete;
    OxTreeModelIndex& operator=(const OxTreeModelIndex&) = delete;

    const std::string& Get_strText() const { return m_strText; }
    void Set_strText(const std::string& text) { m_strText = text; }
    void* Get_ptrData() const { return m_ptrData; }
    void Set_ptrData(void* data) { m_ptrData = data; }
    /// The parent index; null for the root and for an index not yet in a tree. Not owned.
    OxTreeModelIndex* Get_ptrParent() const { return m_ptrParent; }
    void Set_ptrParent(OxTreeModelIndex* parent) { m_ptrParent = parent; }

    /// Appends child (not owned) to the children, sets its parent to this index and its row in parent to
    /// its position. A null child is ignored.
    void AddChild(OxTreeModelIndex* child);
    /// Makes room for count children in all, so that adding that many allocates no more. Running out of
    /// memory throws std::bad_alloc; the children stay as they are.
    void ReserveChildren(std::size_t count) { m_arrChildren.reserve(count); }
    int CountChildren() const { return static_cast<int>(m_arrChildren.size()); }
    /// The child at position; null outside 0 .. CountChildren() - 1.
    OxTreeModelIndex* GetChild(int position) const;
    /// Forgets the children (they are not deleted and keep their parent link).
    void ClearChildren() { m_arrChildren.clear(); }
    bool HasChildren() const { return !m_arrChildren.empty(); }

    /// Renumbers the subtree below this index in pre-order (the index itself keeps its numbers): each
    /// descendant in turn gets row = counter (then counter is incremented), its position among its
    /// siblings as row in parent, and its depth as level, where this index's children have level `level`.
    /// Called on a model's root with counter 0 and level 0, top-level rows become 0, 1, ... at level 0.
    /// Iterative, so a deep tree cannot exhaust the stack.
    void ReIndexNode(int& counter, int level);

    /// Pre-order row; -1 for a root.
    int Get_intRow() const { return m_intRow; }
    void Set_intRow(int row) { m_intRow = row; }
    /// Position among the parent's children; -1 while the index has not been added to a parent.
    int Get_intRowInParent() const { return m_intRowInParent; }
    int Get_intColumn() const { return m_intColumn; }
    void Set_intColumn(int column) { m_intColumn = column; }
    /// Depth set by ReIndexNode (0 for top-level rows); -1 before numbering and for a root.
    int Get_intLevel() const { return m_intLevel; }

    /// The row's cell rectangle as the view last reported it (the coordinates of the view's parent).
    const OxRectI& Get_objFrame() const { return m_objFrame; }
    void Set_objFrame(const OxRectI& frame) { m_objFrame = frame; }
    /// Whether the view last reported the row as shown on screen.
    bool Get_blnVisible() const { return m_blnVisible; }
    void Set_blnVisible(bool visible) { m_blnVisible = visible; }
    /// A slot the view may use as it likes (null at creation; the model never reads it). Not owned.
    void* Get_ptrViewData() const { return m_ptrViewData; }
    void Set_ptrViewData(void* viewData) { m_ptrViewData = viewData; }

private:
    std::string m_strText;
    void* m_ptrData;                              ///< not owned
    OxTreeModelIndex* m_ptrParent = nullptr;      ///< not owned
    std::vector<OxTreeModelIndex*> m_arrChildren; ///< not owned
    void* m_ptrViewData = nullptr;                ///< not owned
    OxRectI m_objFrame;
    int m_intRow;
    int m_intRowInParent = -1;
    int m_intColumn;
    int m_intLevel = -1;
    bool m_blnVisible = false;
};

} // namespace OX::OxCore
