#include "YonElement.h"

#include <charconv>

namespace YON {

void YonNode::Set_strValue(int value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_strValue.assign(buffer, result.ptr);
}

void YonNode::Set_strValue(bool value) { m_strValue = value ? "1" : "0"; }

bool YonNode::Get_strValue(int& value) const {
    const char* first = m_strValue.data();
    const char* last = first + m_strValue.size();
    if (first != last && *first == '+')
        ++first;
    int parsed = 0;
    auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last || first == last)
        return false;
    value = parsed;
    return true;
}

bool YonNode::Get_strValue(bool& value) const {
    if (m_strValue == "1" || m_strValue == "true") {
        value = true;
        return true;
    }
    if (m_strValue == "0" || m_strValue == "false") {
        value = false;
        return true;
    }
    return false;
}

struct YonElement::Impl {
    std::vector<std::unique_ptr<YonElement>> children;
    std::vector<std::unique_ptr<YonNode>> attributes;
};

YonElement::YonElement() : m_ptrImpl(std::make_unique<Impl>()) {}

YonElement::YonElement(std::string name) : YonNode(std::move(name)), m_ptrImpl(std::make_unique<Impl>()) {}

YonElement::~YonElement() = default;

YonElement* YonElement::AddSubElement(const std::string& name) {
    auto child = std::make_unique<YonElement>(name);
    child->m_ptrParent = this;
    m_ptrImpl->children.push_back(std::move(child));
    return m_ptrImpl->children.back().get();
}

YonElement* YonElement::GetSubElement(std::size_t position) const {
    return position < m_ptrImpl->children.size() ? m_ptrImpl->children[position].get() : nullptr;
}

YonElement* YonElement::GetSubElement(const std::string& name) const {
    for (const auto& child : m_ptrImpl->children)
        if (child->Get_strName() == name)
            return child.get();
    return nullptr;
}

std::size_t YonElement::CountSubElements() const { return m_ptrImpl->children.size(); }

void YonElement::SetAttribute(const std::string& name, const std::string& value) {
    if (YonNode* existing = GetAttribute(name)) {
        existing->Set_strValue(value);
        return;
    }
    auto attribute = std::make_unique<YonNode>(name);
    attribute->Set_strValue(value);
    m_ptrImpl->attributes.push_back(std::move(attribute));
}

YonNode* YonElement::GetAttribute(const std::string& name) const {
    for (const auto& attribute : m_ptrImpl->attributes)
        if (attribute->Get_strName() == name)
            return attribute.get();
    return nullptr;
}

YonNode* YonElement::GetAttribute(std::size_t position) const {
    return position < m_ptrImpl->attributes.size() ? m_ptrImpl->attributes[position].get() : nullptr;
}

std::size_t YonElement::CountAttributes() const { return m_ptrImpl->attributes.size(); }

void YonElement::Clear() {
    m_ptrImpl->children.clear();
    m_ptrImpl->attributes.clear();
    Set_strValue(std::string());
}

YonElement* GetOrMakeElement(YonElement* parent, const std::string& name) {
    if (!parent)
        return nullptr;
    if (YonElement* existing = parent->GetSubElement(name))
        return existing;
    return parent->AddSubElement(name);
}

void SetAttribTypeInfo(YonElement* element, const std::string& typeName, const std::string& typeTag) {
    if (!element)
        return;
    element->SetAttribute("T", typeName);
    element->SetAttribute("t", typeTag);
}

void SetAttribSubTypeInfo(YonElement* element, const std::string& attribName, const std::string& itemTag,
                          const std::string& itemDim) {
    if (!element)
        return;
    element->SetAttribute(attribName, itemTag);
    element->SetAttribute(attribName + "D", itemDim);
}

void SetAttribIntNumDim(YonElement* element, const std::string& numDim) {
    if (element)
        element->SetAttribute("D", numDim);
}

} // namespace YON
