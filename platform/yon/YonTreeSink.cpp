/*
 * Builds the tree through one moving pointer: Open steps down to a sub-element, Close and Abandon
 * step back to the parent, and the setters write to the element it stands on. Each Open therefore
 * needs exactly one Close or Abandon.
 */
#include "YonTreeSink.h"

#include "YonElement.h"

namespace YON {

void YonTreeSink::Open(const std::string& name, bool append) {
    m_ptrOpen = append ? m_ptrOpen->AddSubElement(name) : m_ptrOpen->GetOrMakeSubElement(name);
}

void YonTreeSink::Close() { m_ptrOpen = m_ptrOpen->Get_ptrParent(); }

// Takes the same step as Close, so what was already written stays in the tree.
void YonTreeSink::Abandon() noexcept { m_ptrOpen = m_ptrOpen->Get_ptrParent(); }

void YonTreeSink::SetAttribute(const YonConstText& name, std::string_view value) {
    m_ptrOpen->SetAttribute(name, value);
}

void YonTreeSink::SetAttribute(const YonConstText& name, const YonConstText& value) {
    m_ptrOpen->SetAttribute(name, value);
}

void YonTreeSink::SetValue(std::string_view value) { m_ptrOpen->Set_strValue(value); }

void YonTreeSink::SetValue(const YonConstText& value) { m_ptrOpen->Set_strValue(value); }

void YonTreeSink::SetValue(int value) { m_ptrOpen->Set_strValue(value); }

std::size_t YonTreeSink::CountSubElements() const { return m_ptrOpen->CountSubElements(); }

} // namespace YON
