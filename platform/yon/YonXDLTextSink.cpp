#include "YonXDLTextSink.h"

#include "YonConstText.h"

#include <charconv>

namespace YON {

YonXDLTextSink::YonXDLTextSink(const std::string& root, const YonXDLWriter::Sink& output, bool declaration)
    : m_objRender(output) {
    try {
        if (declaration)
            m_objRender.Declaration();
    } catch (const YonXDLRender::SinkRefused&) {
        Fail("the text could not be written");
    }
    m_arrOpen.emplace_back().name = root;
    m_intDepth = 1;
    m_blnTag = true;
}

void YonXDLTextSink::Fail(const char* reason) noexcept {
    if (m_blnFailed)
        return;
    m_blnFailed = true;
    try {
        m_strError = reason;
    } catch (...) {
        // The failure stands without its reason.
    }
}

void YonXDLTextSink::WriteTag(bool subElements) {
    if (!m_blnTag)
        return;
    m_blnTag = false;
    if (m_blnFailed)
        return;
    try {
        m_objRender.TagStart(m_arrOpen[m_intDepth - 1].name);
        for (std::size_t i = 0; i < m_intAttribs; ++i) {
            const Attrib& attrib = m_arrAttribs[i];
            if (attrib.constValue)
                m_objRender.Attribute(*attrib.name, *attrib.constValue);
            else
                m_objRender.Attribute(*attrib.name, attrib.value);
        }
        if (m_ptrConstValue)
            m_objRender.TagEnd(*m_ptrConstValue, subElements);
        else
            m_objRender.TagEnd(m_strValue, subElements);
    } catch (const YonXDLRender::SinkRefused&) {
        Fail("the text could not be written");
    }
}

void YonXDLTextSink::Open(const std::string& name, bool) {
    WriteTag(true);
    ++m_arrOpen[m_intDepth - 1].subElements;
    if (m_intDepth == m_arrOpen.size())
        m_arrOpen.emplace_back();
    Level& level = m_arrOpen[m_intDepth];
    level.name = name;
    level.subElements = 0;
    ++m_intDepth;
    m_blnTag = true;
    m_intAttribs = 0;
    m_strValue.clear();
    m_ptrConstValue = nullptr;
}

void YonXDLTextSink::Close() {
    if (m_blnTag) {
        WriteTag(false);
    } else if (!m_blnFailed) {
        try {
            m_objRender.CloseTag(m_arrOpen[m_intDepth - 1].name);
        } catch (const YonXDLRender::SinkRefused&) {
            Fail("the text could not be written");
        }
    }
    --m_intDepth;
}

void YonXDLTextSink::Abandon() noexcept {
    Fail("an element could not be written whole");
    m_blnTag = false;
    --m_intDepth;
}

bool YonXDLTextSink::Changing() {
    if (!m_blnTag)
        Fail("an element was changed after its sub-elements were written");
    return m_blnTag;
}

YonXDLTextSink::Attrib* YonXDLTextSink::AttributeSlot(const YonConstText& name) {
    if (!Changing())
        return nullptr;
    // Interned texts are one object per text: the same name is the same pointer.
    for (std::size_t i = 0; i < m_intAttribs; ++i) {
        if (m_arrAttribs[i].name == &name)
            return &m_arrAttribs[i];
    }
    if (m_intAttribs == m_arrAttribs.size())
        m_arrAttribs.push_back(Attrib{&name, nullptr, std::string()});
    Attrib& attrib = m_arrAttribs[m_intAttribs++];
    attrib.name = &name;
    return &attrib;
}

void YonXDLTextSink::SetAttribute(const YonConstText& name, std::string_view value) {
    if (Attrib* attrib = AttributeSlot(name)) {
        attrib->constValue = nullptr;
        attrib->value.assign(value);
    }
}

void YonXDLTextSink::SetAttribute(const YonConstText& name, const YonConstText& value) {
    if (Attrib* attrib = AttributeSlot(name))
        attrib->constValue = &value;
}

void YonXDLTextSink::SetValue(std::string_view value) {
    if (Changing()) {
        m_ptrConstValue = nullptr;
        m_strValue.assign(value);
    }
}

void YonXDLTextSink::SetValue(const YonConstText& value) {
    if (Changing())
        m_ptrConstValue = &value;
}

void YonXDLTextSink::SetValue(int value) {
    if (const YonConstText* text = YonConstText::Decimal(value)) {
        SetValue(*text);
        return;
    }
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    SetValue(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

std::size_t YonXDLTextSink::CountSubElements() const { return m_arrOpen[m_intDepth - 1].subElements; }

int YonXDLTextSink::Finish() {
    while (m_intDepth > 0)
        Close();
    if (!m_blnFailed) {
        try {
            m_objRender.Finish();
        } catch (const YonXDLRender::SinkRefused&) {
            Fail("the text could not be written");
        }
    }
    return m_blnFailed ? 0 : 1;
}

} // namespace YON
