#include "YonXDLWriter.h"

#include "YonElement.h"
#include "YonLargeMemory.h"
#include "YonXDLText.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace YON {

namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// Thrown inside the writer when the sink refuses a piece; caught by SaveXDLTree.
struct SinkRefused {};

using Sink = YonXDLWriter::Sink;

// The text under construction: pieces go into blocks (room is made before each piece with its largest
// possible size, then it is written through a plain pointer). Building a string, the blocks form a chain
// that is copied into the caller's string once at the end, so nothing is copied twice however large the
// text grows. Feeding a sink, one block is handed over whenever it is full and then filled again.
class Output {
  public:
    explicit Output(std::string &text) : m_ptrText(&text) {}
    explicit Output(const Sink &sink) : m_ptrSink(&sink), m_intNextBlock(kSinkBlock) {}
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;
    ~Output() {
        for (const Block &block : m_arrBlocks)
            Release(block);
    }

    char *Room(std::size_t n) {
        if (static_cast<std::size_t>(m_ptrEnd - m_ptrCursor) < n)
            NewBlock(n);
        return m_ptrCursor;
    }
    void Done(char *end) { m_ptrCursor = end; }

    void Finish() {
        if (m_ptrSink) {
            HandOver();
            return;
        }
        if (!m_arrBlocks.empty())
            m_arrBlocks.back().used = static_cast<std::size_t>(m_ptrCursor - m_arrBlocks.back().data);
        std::size_t total = 0;
        for (const Block &block : m_arrBlocks)
            total += block.used;
        m_ptrText->clear();
        m_ptrText->reserve(total);
        if (total >= 2 * YonLargeMemory::kUnit)
            YonLargeMemory::AdviseFill(m_ptrText->data(), total);
        for (const Block &block : m_arrBlocks)
            m_ptrText->append(block.data, block.used);
    }

  private:
    struct Block {
        char *data;
        std::size_t size;
        std::size_t used;
    };
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    static constexpr std::size_t kLargestBlock = 16 * 1024 * 1024;
    static constexpr std::size_t kSinkBlock = 1024 * 1024;

    static void Release(const Block &block) {
        if (block.size >= YonLargeMemory::kUnit)
            YonLargeMemory::Free(block.data, block.size);
        else
            ::operator delete(block.data);
    }

    // Hands the filled part of the one block to the sink and starts the block again.
    void HandOver() {
        if (m_arrBlocks.empty())
            return;
        Block &block = m_arrBlocks.back();
        const auto used = static_cast<std::size_t>(m_ptrCursor - block.data);
        if (used > 0 && !(*m_ptrSink)(block.data, used))
            throw SinkRefused{};
        m_ptrCursor = block.data;
    }

    void NewBlock(std::size_t n) {
        if (m_ptrSink && !m_arrBlocks.empty()) {
            HandOver();
            if (m_arrBlocks.back().size >= n)
                return;
            Release(m_arrBlocks.back());
            m_arrBlocks.pop_back();
        }
        if (!m_arrBlocks.empty())
            m_arrBlocks.back().used = static_cast<std::size_t>(m_ptrCursor - m_arrBlocks.back().data);
        const std::size_t size = std::max(n, m_intNextBlock);
        m_arrBlocks.reserve(m_arrBlocks.size() + 1);
        auto data = static_cast<char *>(size >= YonLargeMemory::kUnit ? YonLargeMemory::Allocate(size)
                                                                      : ::operator new(size));
        m_arrBlocks.push_back(Block{data, size, 0});
        m_ptrCursor = data;
        m_ptrEnd = data + size;
        if (!m_ptrSink && m_intNextBlock < kLargestBlock)
            m_intNextBlock *= 2;
    }

    std::string *m_ptrText = nullptr; ///< not owned; null when feeding a sink
    const Sink *m_ptrSink = nullptr;  ///< not owned; null when building a string
    std::vector<Block> m_arrBlocks;
    char *m_ptrCursor = nullptr;
    char *m_ptrEnd = nullptr;
    std::size_t m_intNextBlock = kFirstBlock;
};

void WriteOpenTag(Output &out, const YonElement &element) {
    const std::string &name = element.Get_strName();
    const std::string &value = element.Get_strValue();
    const std::size_t attribs = element.CountAttributes();
    std::size_t room = 4 + YonXDLText::MaxNameSize(name.size()) + 5 + YonXDLText::MaxValueSize(value.size());
    for (std::size_t i = 0; i < attribs; ++i)
        room += 4 + YonXDLText::MaxNameSize(element.AttributeName(i).size()) +
                YonXDLText::MaxValueSize(element.AttributeValue(i).size());
    char *p = out.Room(room);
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

void WriteCloseTag(Output &out, const YonElement &element) {
    const std::string &name = element.Get_strName();
    char *p = out.Room(4 + YonXDLText::MaxNameSize(name.size()));
    *p++ = '<';
    *p++ = '/';
    p = YonXDLText::WriteName(p, name, false);
    *p++ = '>';
    *p++ = '\n';
    out.Done(p);
}

void Render(YonElement *root, Output &out, bool declaration) {
    if (declaration) {
        char *p = out.Room(sizeof kDeclaration);
        std::memcpy(p, kDeclaration, sizeof kDeclaration - 1);
        out.Done(p + sizeof kDeclaration - 1);
    }
    // Pre-order walk with an explicit stack of (element, next sub-element to write).
    std::vector<std::pair<const YonElement *, std::size_t>> open;
    WriteOpenTag(out, *root);
    if (root->CountSubElements())
        open.emplace_back(root, 0);
    while (!open.empty()) {
        auto &[element, next] = open.back();
        if (next == element->CountSubElements()) {
            WriteCloseTag(out, *element);
            open.pop_back();
            continue;
        }
        const YonElement *child = element->GetSubElement(next++);
        WriteOpenTag(out, *child);
        if (child->CountSubElements())
            open.emplace_back(child, 0);
    }
    out.Finish();
}

} // namespace

int YonXDLWriter::SaveXDLTree(YonElement *root, std::string &text, bool declaration) {
    m_strError.clear();
    text.clear();
    if (!root) {
        m_strError = "there is no element tree to write";
        return 0;
    }
    try {
        Output out(text);
        Render(root, out, declaration);
        return 1;
    } catch (const std::bad_alloc &) {
        m_strError = "there is not enough memory to write the element tree";
    }
    text = std::string();
    return 0;
}

int YonXDLWriter::SaveXDLTree(YonElement *root, const Sink &sink, bool declaration) {
    m_strError.clear();
    if (!root) {
        m_strError = "there is no element tree to write";
        return 0;
    }
    try {
        Output out(sink);
        Render(root, out, declaration);
        return 1;
    } catch (const std::bad_alloc &) {
        m_strError = "there is not enough memory to write the element tree";
    } catch (const SinkRefused &) {
        m_strError = "the text could not be written";
    }
    return 0;
}

} // namespace YON
