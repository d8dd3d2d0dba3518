/*
 * Links tree nodes and numbers them in pre-order; AddChild sets the parent link and sibling
 * position at once, but a new child's row and level stay as they were until ReIndexNode runs from
 * an ancestor.
 */
#include "OxTreeModelIndex.h"

#include <utility>

namespace OX::OxCore {

OxTreeModelIndex::OxTreeModelIndex(int row, int column, void* data)
    : m_ptrData(data), m_intRow(row), m_intColumn(column) {}

void OxTreeModelIndex::AddChild(OxTreeModelIndex* child) {
    if (!child)
        return;
    child->m_ptrParent = this;
    child->m_intRowInParent = static_cast<int>(m_arrChildren.size());
    m_arrChildren.push_back(child);
}

OxTreeModelIndex* OxTreeModelIndex::GetChild(int position) const {
    if (position < 0 || position >= CountChildren())
        return nullptr;
    return m_arrChildren[static_cast<std::size_t>(position)];
}

void OxTreeModelIndex::ReIndexNode(int& counter, int level) {
    // Explicit stack of (node, next child position) instead of recursion.
    std::vector<std::pair<const OxTreeModelIndex*, std::size_t>> stack;
    stack.emplace_back(this, 0);
    while (!stack.empty()) {
        // Both references point into the stack's last element, so neither may be used after the
        // emplace_back below, which can reallocate.
        auto& [node, next] = stack.back();
        if (next == node->m_arrChildren.size()) {
            stack.pop_back();
            continue;
        }
        const std::size_t position = next++;
        OxTreeModelIndex* child = node->m_arrChildren[position];
        if (!child)
            continue;
        child->m_intRow = counter++;
        child->m_intRowInParent = static_cast<int>(position);
        // With level 0, a child of this index sees a stack of size 1 and gets 0; a grandchild sees
        // 2 and gets 1.
        child->m_intLevel = level + static_cast<int>(stack.size()) - 1;
        stack.emplace_back(child, 0);
    }
}

} // namespace OX::OxCore
