/*
 * Encodes elements as XDL text straight at a cursor in the newest memory block. Each piece
 * reserves its largest possible size, is written and then moves the cursor, so the encoders check
 * no bounds themselves. When a block runs out, string output adds another, while sink output
 * passes the text on and refills. Pieces made of shared texts come from a small table when they
 * were encoded before. Tags are issued in document order, and Finish comes last, as it delivers
 * what the blocks still hold.
 */
#include "YonXDLRender.h"

#include "YonElement.h"
#include "YonLargeMemory.h"
#include "YonXDLText.h"

#include <algorithm>
#include <cstring>

namespace YON {

namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

} // namespace

YonXDLRender::YonXDLRender(std::string& text) : m_ptrText(&text) {}

YonXDLRender::YonXDLRender(const YonXDLWriter::Sink& sink) : m_ptrSink(&sink), m_intNextBlock(kSinkBlock) {}

YonXDLRender::~YonXDLRender() {
    for (const Block& block : m_arrBlocks)
        Release(block);
}

// The size alone tells which allocator a block came from, so this test must match the one in
// NewBlock.
void YonXDLRender::Release(const Block& block) {
    if (block.size >= YonLargeMemory::kUnit)
        YonLargeMemory::Free(block.data, block.size);
    else
        ::operator delete(block.data);
}

// Hands the filled part of the one block to the sink and starts the block again.
void YonXDLRender::HandOver() {
    if (m_arrBlocks.empty())
        return;
    Block& block = m_arrBlocks.back();
    const auto used = static_cast<std::size_t>(m_ptrCursor - block.data);
    m_ptrCursor = block.data;
    if (used > 0 && !(*m_ptrSink)(block.data, used))
        throw SinkRefused{};
}

// Building a string, the blocks form a chain that is copied into the string once at the end, so nothing
// is copied twice however large the text grows. Feeding a sink, the one block is handed over whenever it
// is full and then filled again.
void YonXDLRender::NewBlock(std::size_t n) {
    if (m_ptrSink && !m_arrBlocks.empty()) {
        HandOver();
        // If a piece needs 3 MiB and the block has 1 MiB, the block is replaced by one of 3 MiB,
        // which then serves later pieces too.
        if (m_arrBlocks.back().size >= n)
            return;
        Release(m_arrBlocks.back());
        m_arrBlocks.pop_back();
    }
    if (!m_arrBlocks.empty())
        m_arrBlocks.back().used = static_cast<std::size_t>(m_ptrCursor - m_arrBlocks.back().data);
    const std::size_t size = std::max(n, m_intNextBlock);
    // Reserving first means push_back cannot throw after the allocation, which would leave the new
    // block without an owner.
    m_arrBlocks.reserve(m_arrBlocks.size() + 1);
    auto data = static_cast<char*>(size >= YonLargeMemory::kUnit ? YonLargeMemory::Allocate(size)
                                                                 : ::operator new(size));
    m_arrBlocks.push_back(Block{data, size, 0});
    m_ptrCursor = data;
    m_ptrEnd = data + size;
    // Doubling takes string blocks from 64 KiB up to 16 MiB, reached with the ninth block.
    if (!m_ptrSink && m_intNextBlock < kLargestBlock)
        m_intNextBlock *= 2;
}

void YonXDLRender::Finish() {
    if (m_ptrSink) {
        HandOver();
        return;
    }
    if (!m_arrBlocks.empty())
        m_arrBlocks.back().used = static_cast<std::size_t>(m_ptrCursor - m_arrBlocks.back().data);
    std::size_t total = 0;
    for (const Block& block : m_arrBlocks)
        total += block.used;
    m_ptrText->clear();
    // One reservation for the whole sum keeps the appends from moving the string, so the address
    // given to AdviseFill stays right.
    m_ptrText->reserve(total);
    if (total >= 2 * YonLargeMemory::kUnit)
        YonLargeMemory::AdviseFill(m_ptrText->data(), total);
    for (const Block& block : m_arrBlocks)
        m_ptrText->append(block.data, block.used);
}

void YonXDLRender::Declaration() {
    char* p = Room(sizeof kDeclaration);
    std::memcpy(p, kDeclaration, sizeof kDeclaration - 1);
    Done(p + sizeof kDeclaration - 1);
}

// Needs room for a whole fragment text at out, even for a shorter piece, which is why callers add
// kSlack. On a miss the piece is encoded at out and then saved, displacing whatever held the slot.
template <typename Encode>
char* YonXDLRender::Cached(char* out, std::uintptr_t first, std::uintptr_t second, Encode&& encode) {
    // The slots start zeroed, and IsShared keeps zero handles away from here, so an unused slot
    // cannot pass for a hit.
    if (!m_arrFragments)
        m_arrFragments.reset(new Fragment[std::size_t{1} << kFragmentBits]());
    const std::uint64_t key = (first * 0x9E3779B97F4A7C15ull) ^ (second * 0xC2B2AE3D27D4EB4Full);
    // The top 11 bits of the key choose one of 2048 slots. Both handles are then compared in full,
    // so a collision costs an encoding but never yields a wrong text.
    Fragment& fragment = m_arrFragments[key >> (64 - kFragmentBits)];
    if (fragment.first == first && fragment.second == second) {
        // Room for a whole fragment's text is always made, so the copy can be of fixed size.
        std::memcpy(out, fragment.text, sizeof fragment.text);
        return out + fragment.size;
    }
    char* end = encode(out);
    const auto size = static_cast<std::size_t>(end - out);
    // Up to 44 characters fit. A value of 39 characters that need no escaping makes 44 with the
    // space, v, equals sign and quotes, and is kept; one of 40 is encoded anew each time.
    if (size <= sizeof fragment.text) {
        fragment.first = first;
        fragment.second = second;
        fragment.size = static_cast<std::uint32_t>(size);
        std::memcpy(fragment.text, out, size);
    }
    return end;
}

char* YonXDLRender::OpenName(char* out, std::string_view name) {
    *out++ = '<';
    return YonXDLText::WriteName(out, name, false);
}

char* YonXDLRender::AttributeText(char* out, std::string_view name, std::string_view value) {
    *out++ = ' ';
    out = YonXDLText::WriteName(out, name, true);
    *out++ = '=';
    *out++ = '"';
    out = YonXDLText::WriteValue(out, value);
    *out++ = '"';
    return out;
}

char* YonXDLRender::ValueAttribute(char* out, std::string_view value) {
    std::memcpy(out, " v=\"", 4);
    out = YonXDLText::WriteValue(out + 4, value);
    *out++ = '"';
    return out;
}

char* YonXDLRender::CloseText(char* out, std::string_view name) {
    *out++ = '<';
    *out++ = '/';
    out = YonXDLText::WriteName(out, name, false);
    *out++ = '>';
    *out++ = '\n';
    return out;
}

char* YonXDLRender::EndOfTag(char* out, bool subElements) {
    if (!subElements)
        *out++ = '/';
    *out++ = '>';
    *out++ = '\n';
    return out;
}

void YonXDLRender::OpenTag(const YonElement& element) {
    // Room is made piece by piece, each for its largest possible size; a tag may so begin in one block
    // and end in the next, which the text does not mind.
    const std::string& name = element.Get_strName();
    char* p = Room(kSlack + 1 + YonXDLText::MaxNameSize(name.size()));
    const auto openName = [&name](char* out) { return OpenName(out, name); };
    p = IsShared(element.m_hName) ? Cached(p, element.m_hName, kOpenMark, openName) : openName(p);
    const std::size_t attribs = element.CountAttributes();
    for (std::size_t i = 0; i < attribs; ++i) {
        const std::string& attribName = element.AttributeName(i);
        const std::string& attribValue = element.AttributeValue(i);
        // Done has to precede Room: a new block takes the cursor as the end of the text so far,
        // and anything beyond it would be lost.
        Done(p);
        p = Room(kSlack + 4 + YonXDLText::MaxNameSize(attribName.size()) +
                 YonXDLText::MaxValueSize(attribValue.size()));
        const auto attribute = [&attribName, &attribValue](char* out) {
            return AttributeText(out, attribName, attribValue);
        };
        const YonElement::Attrib& handles = element.m_arrAttribs[i];
        // An entry marked kMadeNode has no pair of text handles to serve as a key, so it is
        // encoded directly.
        if (handles.hValue != YonElement::kMadeNode && IsShared(handles.hName) && IsShared(handles.hValue))
            p = Cached(p, handles.hName, handles.hValue, attribute);
        else
            p = attribute(p);
    }
    const std::string& value = element.Get_strValue();
    Done(p);
    // The 5 covers the space, v, equals sign and two quotes; the 3 covers the slash, bracket and
    // line end that EndOfTag adds without asking for room.
    p = Room(kSlack + 5 + YonXDLText::MaxValueSize(value.size()) + 3);
    if (!value.empty()) {
        const auto valueAttribute = [&value](char* out) { return ValueAttribute(out, value); };
        p = IsShared(element.m_hValue) ? Cached(p, element.m_hValue, kValueMark, valueAttribute)
                                       : valueAttribute(p);
    }
    Done(EndOfTag(p, element.CountSubElements() != 0));
}

void YonXDLRender::CloseTag(const YonElement& element) {
    const std::string& name = element.Get_strName();
    char* p = Room(kSlack + 4 + YonXDLText::MaxNameSize(name.size()));
    const auto closeTag = [&name](char* out) { return CloseText(out, name); };
    p = IsShared(element.m_hName) ? Cached(p, element.m_hName, kCloseMark, closeTag) : closeTag(p);
    Done(p);
}

// An element without sub-elements is finished by its open tag, so it never enters the stack and
// gets no close tag.
void YonXDLRender::Subtree(const YonElement& element) {
    // Pre-order walk with an explicit stack of (element, next sub-element to write).
    m_arrOpen.clear();
    OpenTag(element);
    if (element.CountSubElements())
        m_arrOpen.emplace_back(&element, 0);
    while (!m_arrOpen.empty()) {
        auto& [open, next] = m_arrOpen.back();
        if (next == open->CountSubElements()) {
            CloseTag(*open);
            m_arrOpen.pop_back();
            continue;
        }
        // next refers into m_arrOpen, so it is advanced here, before emplace_back can move the
        // pairs.
        const YonElement* child = open->GetSubElement(next++);
        OpenTag(*child);
        if (child->CountSubElements())
            m_arrOpen.emplace_back(child, 0);
    }
}

} // namespace YON
