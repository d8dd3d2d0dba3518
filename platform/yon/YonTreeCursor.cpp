#include "YonTreeCursor.h"

#include "YonElement.h"

namespace YON {

YonTreeCursor::YonTreeCursor(const YonElement& element) : m_ptrElement(&element) {}

std::string_view YonTreeCursor::Name() const { return Element().Get_strName(); }

std::string_view YonTreeCursor::Value() const { return Element().Get_strValue(); }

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
    m_ptrElement = first;
    return true;
}

bool YonTreeCursor::Next(std::size_t depth) {
    if (depth == 0 || depth > m_intDepth)
        return false;
    Position& position = m_arrPath[depth - 1];
    const std::size_t index = position.index + 1;
    if (const YonElement* next = position.parent->GetSubElement(index)) {
        position.index = index;
        m_intDepth = depth;
        m_ptrElement = next;
        return true;
    }
    m_intDepth = depth - 1;
    m_ptrElement = position.parent;
    return false;
}

} // namespace YON
