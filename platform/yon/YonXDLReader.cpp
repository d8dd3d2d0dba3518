#include "YonXDLReader.h"

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonElementStore.h"
#include "YonLargeMemory.h"
#include "YonParseArena.h"
#include "YonXDLText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace YON {

namespace {

// Elements with more attributes than this are checked for repeated names through a hashed set.
constexpr std::size_t kLinearAttribCheck = 16;

// Raised where the text is refused; place is a position in the parse buffer (null when unknown).
struct Refusal {
    const char *place;
    std::string reason;
};

} // namespace

// Converts the parsed document into the element tree, walking it without recursion.
class YonXDLReader::TreeBuilder {
  public:
    TreeBuilder(YonElementIndex &index, YonParseArena &arena) : m_objIndex(index), m_objArena(arena) {}

    void Build(pugi::xml_node top, YonElement &root) {
        m_ptrStore = &root.Store();
        Fill(top, root);
        // The path from the top element to the node being read; only these nodes, and nodes made after
        // the one being read, are touched again.
        m_arrPath.assign(1, top);
        YonElement *element = &root;
        for (;;) {
            if (pugi::xml_node child = FirstElement(m_arrPath.back())) {
                if (m_arrPath.size() >= YonXDLReader::kMaxDepth)
                    throw Refusal{child.name(), "elements are nested deeper than " +
                                                    std::to_string(YonXDLReader::kMaxDepth) + " levels"};
                m_arrPath.push_back(child);
                Passing(child);
                element = Open(child, *element);
                continue;
            }
            for (;;) {
                if (m_arrPath.size() == 1)
                    return;
                if (pugi::xml_node sibling = NextElement(m_arrPath.back())) {
                    m_arrPath.back() = sibling;
                    Passing(sibling);
                    element = Open(sibling, *element->Get_ptrParent());
                    break;
                }
                m_arrPath.pop_back();
                element = element->Get_ptrParent();
            }
        }
    }

  private:
    pugi::xml_node Checked(pugi::xml_node node, pugi::xml_node parent) {
        for (; node; node = node.next_sibling()) {
            if (node.type() == pugi::node_element)
                return node;
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                throw Refusal{node.value(),
                              "element \"" + std::string(parent.name()) + "\" holds character data"};
        }
        return node;
    }
    pugi::xml_node FirstElement(pugi::xml_node node) { return Checked(node.first_child(), node); }
    pugi::xml_node NextElement(pugi::xml_node node) { return Checked(node.next_sibling(), node.parent()); }

    YonElement *Open(pugi::xml_node node, YonElement &parent) {
        std::string_view name;
        if (!YonXDLText::ReadName(node.name(), m_strScratch, name))
            throw Refusal{node.name(), "an element name holds bytes that are not UTF-8"};
        YonElement *element = parent.AppendChild(name);
        Fill(node, *element);
        return element;
    }

    // Attributes and value of node into element (whose name is set already, and which has no
    // attributes yet). The attributes are gathered as text handles of the element's store and handed
    // over at once, so that the element's array is made once at its final size.
    void Fill(pugi::xml_node node, YonElement &element) {
        m_objIndex.CountElement();
        YonElementStore &store = element.Store();
        m_arrAttribs.clear();
        try {
            bool valueSeen = false;
            for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
                 attribute = attribute.next_attribute()) {
                const char *xmlName = attribute.name();
                std::string_view value;
                const char *reason = nullptr;
                const char *failedAt = nullptr;
                if (!YonXDLText::ReadValue(attribute.value(), m_strValueScratch, value, reason, failedAt))
                    throw Refusal{failedAt, std::string("an attribute value holds ") + reason};
                if (xmlName[0] == YonXDLText::kValueAttribute[0] && xmlName[1] == '\0') {
                    if (valueSeen)
                        throw Refusal{xmlName, "an attribute is repeated"};
                    valueSeen = true;
                    element.SetValueText(value);
                    continue;
                }
                std::string_view name;
                if (!YonXDLText::ReadName(xmlName, m_strScratch, name))
                    throw Refusal{xmlName, "an attribute name holds bytes that are not UTF-8"};
                YonElement::Attrib made{0, 0};
                // Names are shared in the store, so equal names have equal handles.
                YonNode::Assign(&store, made.hName, name, true);
                if (IsRepeated(made.hName))
                    throw Refusal{xmlName, "an attribute is repeated"};
                m_arrAttribs.push_back(made);
                YonNode::Assign(&store, m_arrAttribs.back().hValue, value, false);
            }
            element.AdoptAttributes(m_arrAttribs.data(), m_arrAttribs.size());
        } catch (...) {
            // Nothing was handed over: free the own texts gathered so far.
            for (YonElement::Attrib &attrib : m_arrAttribs)
                YonNode::Release(&store, attrib.hValue);
            throw;
        }
    }

    bool IsRepeated(std::uintptr_t name) {
        const std::size_t count = m_arrAttribs.size();
        if (count < kLinearAttribCheck) {
            for (std::size_t i = 0; i < count; ++i)
                if (m_arrAttribs[i].hName == name)
                    return true;
            return false;
        }
        if (count == kLinearAttribCheck) {
            m_setNames.clear();
            for (std::size_t i = 0; i < count; ++i)
                m_setNames.insert(m_arrAttribs[i].hName);
        }
        return !m_setNames.insert(name).second;
    }

    // node is read next. pugixml fills its blocks in document order, so when node lies in a later block
    // than the node before, every earlier block holding no node of the path is no longer needed by the
    // document: the tree's store takes it over.
    void Passing(pugi::xml_node node) {
        const void *p = node.internal_object();
        if (m_intBlock >= 0 && m_objArena.BlockHolds(static_cast<std::size_t>(m_intBlock), p))
            return;
        m_intBlock = m_objArena.BlockOf(p);
        for (std::ptrdiff_t i = 0; i < m_intBlock; ++i) {
            const auto position = static_cast<std::size_t>(i);
            if (!m_objArena.CanHandOver(position))
                continue;
            const bool inUse = std::any_of(m_arrPath.begin(), m_arrPath.end(), [&](pugi::xml_node onPath) {
                return m_objArena.BlockHolds(position, onPath.internal_object());
            });
            if (!inUse) {
                const YonParseArena::Block block = m_objArena.HandOver(position);
                m_ptrStore->AdoptChunk(block.memory, block.size);
            }
        }
    }

    YonElementIndex &m_objIndex;
    YonParseArena &m_objArena;
    YonElementStore *m_ptrStore = nullptr;
    std::vector<pugi::xml_node> m_arrPath;
    std::ptrdiff_t m_intBlock = -1; ///< the arena block of the node read last
    std::string m_strScratch;
    std::string m_strValueScratch;
    std::vector<YonElement::Attrib> m_arrAttribs;
    std::unordered_set<std::uintptr_t> m_setNames; ///< name handles, once an element has many attributes
};

namespace {

// The parse copy of the text, with the terminating NUL pugixml expects at the end of a fragment.
class ParseBuffer {
  public:
    explicit ParseBuffer(const std::string &text) : m_intSize(text.size() + 1) {
        m_ptrData =
            static_cast<char *>(m_intSize >= YonLargeMemory::kUnit ? YonLargeMemory::Allocate(m_intSize)
                                                                   : ::operator new(m_intSize));
        std::memcpy(m_ptrData, text.data(), text.size());
        m_ptrData[text.size()] = '\0';
    }
    ParseBuffer(const ParseBuffer &) = delete;
    ParseBuffer &operator=(const ParseBuffer &) = delete;
    ~ParseBuffer() {
        if (m_intSize >= YonLargeMemory::kUnit)
            YonLargeMemory::Free(m_ptrData, m_intSize);
        else
            ::operator delete(m_ptrData);
    }
    char *Data() const { return m_ptrData; }
    std::size_t Size() const { return m_intSize; }

  private:
    std::size_t m_intSize;
    char *m_ptrData;
};

std::string Place(const char *text, std::size_t size, std::size_t offset) {
    offset = std::min(offset, size);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text, text + offset, '\n'));
    std::size_t lineStart = offset;
    while (lineStart > 0 && text[lineStart - 1] != '\n')
        --lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) + ": ";
}

} // namespace

int YonXDLReader::LoadXDLTree(YonElement *root, const std::string &text, YonElementIndex &index) {
    if (!root)
        return Load(root, nullptr, 0, nullptr, index);
    try {
        ParseBuffer buffer(text);
        return Load(root, buffer.Data(), buffer.Size(), text.data(), index);
    } catch (const std::bad_alloc &) {
        root->Clear();
        index.Reset();
        m_strError = "there is not enough memory to read the text";
        return 0;
    }
}

int YonXDLReader::LoadXDLTree(YonElement *root, std::string &&text, YonElementIndex &index) {
    std::string owned = std::move(text);
    text.clear();
    // The string's own terminating NUL ends the parse buffer (the parser writes only a NUL there).
    return Load(root, owned.data(), owned.size() + 1, owned.data(), index);
}

int YonXDLReader::Load(YonElement *root, char *data, std::size_t size, const char *original,
                       YonElementIndex &index) {
    index.Reset();
    m_strError.clear();
    if (!root) {
        m_strError = "there is no element to read into";
        return 0;
    }
    const std::string rootName = root->Get_strName();
    root->Clear();

    // The parser changes data as it goes (it ends names and values in place); when original is data,
    // the line and column of a refusal may be off where a line break ended a name.
    const std::size_t textSize = size - 1;
    try {
        if (const void *nul = std::memchr(data, '\0', textSize))
            throw Refusal{static_cast<const char *>(nul), "the text holds a NUL byte"};
        // pugixml's document takes about three times the text (nodes and attributes of a dense text). It
        // lives in the arena and is never destroyed: its destructor would only give its pages back to the
        // arena, some of which the tree's store takes over while the tree is built.
        YonParseArena arena(textSize * 3);
        pugi::xml_document &document = *new (arena.Take(sizeof(pugi::xml_document))) pugi::xml_document;
        // A fragment, so that character data and further elements outside the root stay visible and
        // are refused below instead of being dropped.
        const pugi::xml_parse_result parsed = document.load_buffer_inplace(
            data, size, pugi::parse_minimal | pugi::parse_fragment | pugi::parse_cdata, pugi::encoding_utf8);
        if (!parsed)
            throw Refusal{data + parsed.offset,
                          std::string("the text is not well-formed XML (") + parsed.description() + ")"};
        pugi::xml_node top;
        for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                throw Refusal{node.value(), "character data stands outside the root element"};
            if (node.type() != pugi::node_element)
                continue;
            if (top)
                throw Refusal{node.name(), "the text has more than one root element"};
            top = node;
        }
        if (!top)
            throw Refusal{nullptr, "the text has no root element"};

        std::string_view name;
        std::string scratch;
        if (!YonXDLText::ReadName(top.name(), scratch, name))
            throw Refusal{top.name(), "an element name holds bytes that are not UTF-8"};
        root->Set_strName(std::string(name));
        TreeBuilder(index, arena).Build(top, *root);
    } catch (const Refusal &refusal) {
        m_strError =
            refusal.place
                ? Place(original, textSize, static_cast<std::size_t>(refusal.place - data)) + refusal.reason
                : refusal.reason;
    } catch (const std::bad_alloc &) {
        m_strError = "there is not enough memory to read the text";
    }
    if (m_strError.empty())
        return 1;
    root->Clear();
    root->Set_strName(rootName);
    index.Reset();
    return 0;
}

} // namespace YON
