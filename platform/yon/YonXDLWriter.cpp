#include "YonXDLWriter.h"

#include "YonElement.h"
#include "YonXDLText.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace YON {

namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The growing text: room is made before each piece with its largest possible size, then the piece is
// written through a plain pointer.
class Output {
public:
    explicit Output(std::string& text) : m_text(text) {}

    char* Room(std::size_t n) {
        if (m_text.size() - m_used < n)
            m_text.resize(std::max(m_text.size() * 2, m_used + n + 64 * 1024));
        return m_text.data() + m_used;
    }
    void Done(char* end) { m_used = static_cast<std::size_t>(end - m_text.data()); }
    void Finish() { m_text.resize(m_used); }

private:
    std::string& m_text;
    std::size_t m_used = 0;
};

void WriteOpenTag(Output& out, const YonElement& element) {
    const std::string& name = element.Get_strName();
    const std::string& value = element.Get_strValue();
    const std::size_t attribs = element.CountAttributes();
    std::size_t room = 4 + YonXDLText::MaxNameSize(name.size()) + 5 + YonXDLText::MaxValueSize(value.size());
    for (std::size_t i = 0; i < attribs; ++i)
        room += 4 + YonXDLText::MaxNameSize(element.AttributeName(i).size()) +
                YonXDLText::MaxValueSize(element.AttributeValue(i).size());
    char* p = out.Room(room);
    *p++ = '<';
    p = YonXDLText::WriteName(p, name, false);
    for (std::size_t i = 0; i < attribs; ++i) {
        *p++ = ' ';
        p = YonXDLText::WriteName(p, element.AttributeName(i), true);
        *p++ = '=';
        *p++ = '"';
        p = YonXDLText::WriteValue(p, element.AttributeValue(i));
        *p++ = '"';
    }
    if (!value.empty()) {
        std::memcpy(p, " v=\"", 4);
        p = YonXDLText::WriteValue(p + 4, value);
        *p++ = '"';
    }
    if (element.CountSubElements()) {
        *p++ = '>';
    } else {
        *p++ = '/';
        *p++ = '>';
    }
    *p++ = '\n';
    out.Done(p);
}

void WriteCloseTag(Output& out, const YonElement& element) {
    const std::string& name = element.Get_strName();
    char* p = out.Room(4 + YonXDLText::MaxNameSize(name.size()));
    *p++ = '<';
    *p++ = '/';
    p = YonXDLText::WriteName(p, name, false);
    *p++ = '>';
    *p++ = '\n';
    out.Done(p);
}

} // namespace

int YonXDLWriter::SaveXDLTree(YonElement* root, std::string& text, bool declaration) {
    m_strError.clear();
    text.clear();
    if (!root) {
        m_strError = "there is no element tree to write";
        return 0;
    }
    try {
        Output out(text);
        if (declaration) {
            char* p = out.Room(sizeof kDeclaration);
            std::memcpy(p, kDeclaration, sizeof kDeclaration - 1);
            out.Done(p + sizeof kDeclaration - 1);
        }
        // Pre-order walk with an explicit stack of (element, next sub-element to write).
        std::vector<std::pair<const YonElement*, std::size_t>> open;
        WriteOpenTag(out, *root);
        if (root->CountSubElements())
            open.emplace_back(root, 0);
        while (!open.empty()) {
            auto& [element, next] = open.back();
            if (next == element->CountSubElements()) {
                WriteCloseTag(out, *element);
                open.pop_back();
                continue;
            }
            const YonElement* child = element->GetSubElement(next++);
            WriteOpenTag(out, *child);
            if (child->CountSubElements())
                open.emplace_back(child, 0);
        }
        out.Finish();
    } catch (const std::bad_alloc&) {
        text = std::string();
        m_strError = "there is not enough memory to write the element tree";
        return 0;
    }
    return 1;
}

} // namespace YON
