/*
 * Walks a tree with a stack of parents and child indexes. Down pushes the current element and
 * moves to its first child; Next moves to a sibling at the given depth or, when there is none,
 * climbs to the parent. Both finish in StandOn, which keeps the cached name and value in step with
 * the element.
 */
#include "YonTreeCursor.h"

#include "YonElement.h"

namespace YON {

YonTreeCursor::YonTreeCursor(const YonElement& element) : m_ptrElement(&element) { StandOn(&element); }

void YonTreeCursor::StandOn(const YonElement* element) {
    m_ptrElement = element;
    m_viewName = element->Get_strName();
    m_viewValue = element->Get_strValue();
}

std::size_t YonTreeCursor::CountAttributes() const { return Element().CountAttributes(); }

std::string_view YonTreeCursor::AttributeName(std::size_t position) const {
    return Element().AttributeName(position);
}

std::string_view YonTreeCursor::AttributeValue(std::size_t position) const {
    return Element().AttributeValue(position);
}

bool YonTreeCursor::Down() {
    const YonElement* first = m_ptrElement->GetSubElement(std::size_t{0});
    if (!first)
        return false;
    if (m_intDepth == m_arrPath.size())
        m_arrPath.emplace_back();
    m_arrPath[m_intDepth] = Position{m_ptrElement, 0};
    ++m_intDepth;
    StandOn(first);
    return true;
}

bool YonTreeCursor::Next(std::size_t depth) {
    if (depth == 0 || depth > m_intDepth)
        return false;
    // The depth may lie above the current one: from depth 3, Next(1) drops the two deeper levels.
    Position& position = m_arrPath[depth - 1];
    const std::size_t index = position.index + 1;
    if (const YonElement* next = position.parent->GetSubElement(index)) {
        position.index = index;
        m_intDepth = depth;
        StandOn(next);
        return true;
    }
    // After the last child at depth 1, the cursor is back at depth 0 on the starting element.
    m_intDepth = depth - 1;
    StandOn(position.parent);
    return false;
}

} // namespace YON
