#include "YonXDLReader.h"

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonElementStore.h"
#include "YonLargeMemory.h"
#include "YonTextBuffer.h"
#include "YonXDLText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace YON {

namespace {

// Elements with more attributes than this are checked for repeated names through a hashed set.
constexpr std::size_t kLinearAttribCheck = 16;

// Raised where the text is refused; place points into the text (null when unknown).
struct Refusal {
    const char* place;
    std::string reason;
};

// The byte classes of the markup: blanks between tokens, and the bytes of names (every byte from 0x80
// on counts as a name byte; names are checked for UTF-8 when they are decoded).
// kPlainValue: the bytes an attribute value holds as they stand (printable ASCII but the quotes and
// what needs decoding).
enum : unsigned char { kBlank = 1, kNameStart = 2, kNameByte = 4, kPlainValue = 8, kHighByte = 16 };

struct ByteClasses {
    std::array<unsigned char, 256> of{};

    constexpr ByteClasses() {
        for (unsigned char c : {' ', '\t', '\n', '\r'})
            of[c] |= kBlank;
        for (int c = 'a'; c <= 'z'; ++c)
            of[c] |= kNameStart | kNameByte;
        for (int c = 'A'; c <= 'Z'; ++c)
            of[c] |= kNameStart | kNameByte;
        for (int c = 0x80; c < 0x100; ++c)
            of[c] |= kNameStart | kNameByte | kHighByte;
        for (unsigned char c : {'_', ':'})
            of[c] |= kNameStart | kNameByte;
        for (int c = '0'; c <= '9'; ++c)
            of[c] |= kNameByte;
        for (unsigned char c : {'-', '.'})
            of[c] |= kNameByte;
        for (int c = 0x20; c < 0x80; ++c)
            of[c] |= kPlainValue;
        for (unsigned char c : {'"', '\'', '&', '<', '\\'})
            of[c] &= static_cast<unsigned char>(~kPlainValue);
    }
};

constexpr ByteClasses kBytes;

bool Is(char c, unsigned char byteClass) { return kBytes.of[static_cast<unsigned char>(c)] & byteClass; }

// Eight bytes at a time: the bytes of a word that are not plain value bytes (kPlainValue) get their
// high bit set. Exact for the lowest such byte; bytes above it may be marked too (borrows run upwards),
// which is all the scan needs.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = kOnes * 0x80;
constexpr std::uint64_t ZeroBytes(std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; }
constexpr std::uint64_t NotPlainBytes(std::uint64_t word) {
    return (word & kHighBits) | ((word - kOnes * 0x20) & ~word & kHighBits) |
           ZeroBytes(word ^ (kOnes * '"')) | ZeroBytes(word ^ (kOnes * '\'')) |
           ZeroBytes(word ^ (kOnes * '&')) | ZeroBytes(word ^ (kOnes * '<')) |
           ZeroBytes(word ^ (kOnes * '\\'));
}

// Whether a and b hold the same bytes. The short texts that the parser compares millions of times are
// compared in two overlapping loads instead of a library call.
bool SameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8 && n <= 16) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, p, 8);
        std::memcpy(&a1, p + n - 8, 8);
        std::memcpy(&b0, q, 8);
        std::memcpy(&b1, q + n - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n >= 4 && n < 8) {
        std::uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, p, 4);
        std::memcpy(&a1, p + n - 4, 4);
        std::memcpy(&b0, q, 4);
        std::memcpy(&b1, q + n - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (p[i] != q[i])
                return false;
        return true;
    }
    return std::memcmp(p, q, n) == 0;
}

// The first byte from p on that is not a plain value byte; end (a NUL) stops the scan.
const char* PlainEnd(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 7) { // the word may take in the NUL at end
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (const std::uint64_t marked = NotPlainBytes(word))
                return p + std::countr_zero(marked) / 8;
            p += 8;
        }
    }
    while (Is(*p, kPlainValue))
        ++p;
    return p;
}

// Of the text read as if its line ends were removed: whether the run of name bytes that ends just before
// out is a start tag's name (it follows a '<'). gluedAt, gluedTagName: the last place where line ends
// between name bytes were taken out, and what this function said of the run there.
bool IsTagNameRun(const char* text, std::size_t out, std::size_t gluedAt, bool gluedTagName) {
    std::size_t q = out;
    while (q > 0 && Is(text[q - 1], kNameByte)) {
        if (q == gluedAt)
            return gluedTagName;
        --q;
    }
    return q > 0 && text[q - 1] == '<';
}

// Whether the name bytes at from (with line ends between them) are an attribute's name: '=' follows,
// after blanks. noSplitBefore caches a negative answer: every offset before it answers no.
bool IsAttributeAt(const char* text, std::size_t from, std::size_t size, std::size_t& noSplitBefore) {
    if (from < noSplitBefore)
        return false;
    std::size_t p = from;
    for (;;) {
        while (p < size && Is(text[p], kNameByte))
            ++p;
        std::size_t q = p;
        while (q < size && text[q] == '\n')
            ++q;
        if (q == p || q == size || !Is(text[q], kNameByte))
            break;
        p = q; // the name goes on after its line ends
    }
    while (p < size && Is(text[p], kBlank))
        ++p;
    if (p < size && text[p] == '=')
        return true;
    noSplitBefore = p;
    return false;
}

// From text[from] on (from > 0, text[from - 1] read as well), the line ends that follow a '>' or another
// line end, as the writer puts them between tags, where a blank and nothing read alike: adds them to the
// units of YonLargeMemory::kUnit bytes they lie in and returns the offset of the first line end that
// follows something else (size when there is none).
template <typename UnitLines>
std::size_t SkipLineEndsBetweenTags(const char* text, std::size_t from, std::size_t size,
                                    std::vector<UnitLines>& units) {
    constexpr std::size_t kUnit = YonLargeMemory::kUnit;
    for (std::size_t p = from; p < size;) {
        const std::size_t unitEnd = std::min(size, (p / kUnit + 1) * kUnit);
        const char* q = text + p;
        const char* const end = text + unitEnd;
        const char* last = nullptr;
        std::size_t count = 0;
        const char* odd = nullptr;
        while (const void* hit = std::memchr(q, '\n', static_cast<std::size_t>(end - q))) {
            const char* lineEnd = static_cast<const char*>(hit);
            if (lineEnd[-1] != '>' && lineEnd[-1] != '\n') {
                odd = lineEnd;
                break;
            }
            ++count;
            last = lineEnd;
            q = lineEnd + 1;
        }
        if (count) {
            UnitLines& unit = units[p / kUnit];
            unit.count += count;
            unit.lastEnd = static_cast<std::size_t>(last - text) % kUnit + 1;
        }
        if (odd)
            return static_cast<std::size_t>(odd - text);
        p = unitEnd;
    }
    return size;
}

// Takes out of text[0, size) the line ends that would change the reading if they were blanks: those
// between two name bytes (but not between a start tag's name and a following attribute's name) and those
// after '<', '/', '!', '?', '[', ']' or '-', and those before anything else; the others stay (a blank
// reads as nothing there). Returns the new size; removed gets the offset, in the new text, of each line
// end taken out, units the line ends left in each YonLargeMemory unit of the new text. Linear in size;
// text is changed only from its first line end taken out on.
template <typename UnitLines>
std::size_t UnwrapLineEnds(char* text, std::size_t size, std::vector<std::size_t>& removed,
                           std::vector<UnitLines>& units) {
    constexpr std::size_t kUnit = YonLargeMemory::kUnit;
    units.assign(size / kUnit + 1, UnitLines{});
    std::size_t in = 0;
    std::size_t out = 0;
    std::size_t gluedAt = 0; // 0: none yet (a glue never happens at offset 0)
    bool gluedTagName = false;
    std::size_t noSplitBefore = 0;
    for (;;) {
        // While nothing was taken out the text stays where it is, and the line ends between tags (all
        // of a plan's as written) are passed over fast.
        std::size_t at;
        if (out == in && in > 0) {
            at = SkipLineEndsBetweenTags(text, in, size, units);
        } else {
            const void* hit = std::memchr(text + in, '\n', size - in);
            at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : size;
        }
        if (out != in)
            std::memmove(text + out, text + in, at - in);
        out += at - in;
        if (at == size)
            return out;
        std::size_t runEnd = at;
        while (runEnd < size && text[runEnd] == '\n')
            ++runEnd;
        bool remove = false;
        if (out == 0) {
            remove = true; // nothing before them: a byte order mark may follow
        } else if (runEnd < size) {
            const char prev = text[out - 1];
            if (Is(prev, kNameByte) && Is(text[runEnd], kNameByte)) {
                const bool tagName = IsTagNameRun(text, out, gluedAt, gluedTagName);
                remove = !tagName || !IsAttributeAt(text, runEnd, size, noSplitBefore);
                if (remove) {
                    gluedAt = out;
                    gluedTagName = tagName;
                }
            } else {
                remove = std::strchr("</!?[]-", prev) != nullptr;
            }
        }
        if (remove) {
            removed.insert(removed.end(), runEnd - at, out);
        } else {
            if (out != at)
                std::memmove(text + out, text + at, runEnd - at);
            for (const std::size_t end = out + (runEnd - at); out != end; ++out) {
                UnitLines& unit = units[out / kUnit];
                ++unit.count;
                unit.lastEnd = out % kUnit + 1;
            }
        }
        in = runEnd;
    }
}

} // namespace

// Reads the text in one pass into the element tree, keeping the open elements on a stack of its own.
// The text ends with a NUL at m_ptrEnd and holds no other: every look-ahead stops there.
class YonXDLReader::Parser {
public:
    /// adoptable: the text lies at the start of a block of YonLargeMemory units that the tree may take
    /// over unit by unit once they are read (the parser then owns the block; see FreeRest).
    /// removed: null when line ends are read as blanks; else the offsets of those taken out of the text
    /// (the others are left out of values as they are read). unitLines: the line ends of each unit of
    /// the text, when they were counted already (else empty).
    Parser(YonElementIndex& index, const char* text, std::size_t size, bool adoptable,
           const std::vector<std::size_t>* removed, const std::vector<UnitLines>& unitLines)
        : m_objIndex(index), m_ptrText(text), m_ptrEnd(text + size),
          m_ptrAdoptNext(adoptable ? const_cast<char*>(text) : nullptr), m_ptrRemoved(removed),
          m_arrUnitLines(unitLines) {}

    void Parse(YonElement& root) {
        const char* p = m_ptrText;
        if (m_ptrEnd - p >= 3 && p[0] == '\xef' && p[1] == '\xbb' && p[2] == '\xbf')
            p += 3; // the byte order mark
        bool rootSeen = false;
        for (;;) {
            while (Is(*p, kBlank))
                ++p;
            if (p == m_ptrEnd)
                break;
            if (*p != '<')
                throw CharacterData(p);
            // Nothing before a tag is needed any more: the units read so far go to the tree.
            if (m_ptrAdoptNext && static_cast<std::size_t>(p - m_ptrAdoptNext) >= YonLargeMemory::kUnit)
                AdoptReadUnits(root, p);
            ++p;
            if (Is(*p, kNameStart))
                p = StartTag(p, root, rootSeen);
            else if (*p == '/')
                p = EndTag(p + 1);
            else if (*p == '?')
                p = SkipInstruction(p + 1);
            else if (*p == '!')
                p = SkipMarkupDeclaration(p + 1);
            else
                throw Malformed(p, "'<' starts no tag");
        }
        if (!m_arrOpen.empty())
            throw Malformed(p, "element \"" + m_arrOpen.back().element->Get_strName() + "\" is not closed");
        if (!rootSeen)
            throw Refusal{nullptr, "the text has no root element"};
    }

    /// "line L, column C: " of the byte at offset (at most the text's size), in the text as given (with
    /// the line ends taken out before parsing counted back in).
    std::string Place(std::size_t offset) const {
        offset = std::min(offset, static_cast<std::size_t>(m_ptrEnd - m_ptrText));
        const char* at = m_ptrText + offset;
        // Text given to the tree is gone; its line ends were counted when it was given.
        const char* kept = m_ptrAdoptNext && m_ptrAdoptNext < at ? m_ptrAdoptNext : m_ptrText;
        std::size_t line = 1 + m_intAdoptedLines + static_cast<std::size_t>(std::count(kept, at, '\n'));
        const char* lineStart = at;
        while (lineStart > kept && lineStart[-1] != '\n')
            --lineStart;
        // Where the line starts, as an offset (it may lie in text given to the tree).
        std::size_t lineStartOffset = static_cast<std::size_t>(lineStart - m_ptrText);
        if (lineStart == kept && kept != m_ptrText)
            lineStartOffset -= m_intAdoptedColumn;
        if (m_ptrRemoved) {
            const auto after = std::upper_bound(m_ptrRemoved->begin(), m_ptrRemoved->end(), offset);
            line += static_cast<std::size_t>(after - m_ptrRemoved->begin());
            if (after != m_ptrRemoved->begin())
                lineStartOffset = std::max(lineStartOffset, after[-1]);
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStartOffset + 1) +
               ": ";
    }

    /// Gives back the part of an adoptable block that the tree did not take; nothing otherwise.
    void FreeRest(std::size_t blockSize) {
        if (!m_ptrAdoptNext)
            return;
        const std::size_t taken = static_cast<std::size_t>(m_ptrAdoptNext - m_ptrText);
        if (taken < blockSize)
            YonLargeMemory::Free(m_ptrAdoptNext, blockSize - taken);
        m_ptrAdoptNext = nullptr;
    }

private:
    // An element whose end tag is still to come, with its name as the text spells it: a piece of
    // m_strOpenNames (the text itself may be given to the tree before the end tag is read).
    struct Open {
        YonElement* element;
        std::size_t name;
        std::size_t size;
    };

    // Gives every whole unit before p to root's store, counting the line ends in it first.
    void AdoptReadUnits(YonElement& root, const char* p) {
        YonElementStore& store = root.Store();
        while (static_cast<std::size_t>(p - m_ptrAdoptNext) >= YonLargeMemory::kUnit) {
            char* unit = m_ptrAdoptNext;
            char* unitEnd = unit + YonLargeMemory::kUnit;
            const std::size_t number = static_cast<std::size_t>(unit - m_ptrText) / YonLargeMemory::kUnit;
            if (number < m_arrUnitLines.size()) {
                const UnitLines& lines = m_arrUnitLines[number];
                m_intAdoptedLines += lines.count;
                m_intAdoptedColumn = lines.count ? YonLargeMemory::kUnit - lines.lastEnd
                                                 : m_intAdoptedColumn + YonLargeMemory::kUnit;
            }
            for (const char* q = unit; number >= m_arrUnitLines.size();) {
                const void* hit = std::memchr(q, '\n', static_cast<std::size_t>(unitEnd - q));
                if (!hit) {
                    m_intAdoptedColumn += static_cast<std::size_t>(unitEnd - q);
                    break;
                }
                ++m_intAdoptedLines;
                m_intAdoptedColumn = 0;
                q = static_cast<const char*>(hit) + 1;
            }
            m_ptrAdoptNext = unitEnd; // the store owns the unit from here on, also when it throws
            store.AdoptChunk(unit, YonLargeMemory::kUnit);
        }
    }

    static Refusal Malformed(const char* place, const std::string& what) {
        return Refusal{place, "the text is not well-formed XML (" + what + ")"};
    }

    Refusal CharacterData(const char* place) const {
        if (m_arrOpen.empty())
            return Refusal{place, "character data stands outside the root element"};
        return Refusal{place,
                       "element \"" + m_arrOpen.back().element->Get_strName() + "\" holds character data"};
    }

    // Scans the name starting at p (a name byte); sets name to its decoded form and returns its end.
    // Throws (reason what) when it is not UTF-8.
    const char* Name(const char* p, std::string_view& name, const char* what) {
        const char* start = p;
        unsigned char bytes = 0;
        while (Is(*p, kNameByte))
            bytes |= static_cast<unsigned char>(*p++);
        // Plain ASCII not starting with '_' stands as it is.
        if (!(bytes & 0x80) && *start != '_') {
            name = std::string_view(start, static_cast<std::size_t>(p - start));
            return p;
        }
        if (!YonXDLText::ReadName(start, p, m_strScratch, name))
            throw Refusal{start, what};
        return p;
    }

    // The shared text handle of an element name in store. A plan uses a few dozen element names over
    // and over: the handles found last are kept by a key of the name's length and three of its bytes.
    std::uintptr_t SharedName(YonElementStore& store, std::string_view name) {
        const std::size_t n = name.size();
        if (n == 0)
            return 0;
        const auto byte = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
        };
        const std::size_t key = (n * 31 + byte(0) * 7 + byte(n / 2) * 131 + byte(n - 1)) % m_arrNames.size();
        std::uintptr_t& known = m_arrNames[key];
        if (!known || !SameText(YonNode::Text(known), name)) {
            known = 0;
            YonNode::Assign(&store, known, name, YonNode::Sharing::Always);
        }
        return known;
    }

    // The first position from p on where the text holds a then b; null when there is none.
    const char* Find(const char* p, char a, char b) const {
        for (;;) {
            const void* hit = std::memchr(p, a, static_cast<std::size_t>(m_ptrEnd - p));
            if (!hit)
                return nullptr;
            const char* q = static_cast<const char*>(hit);
            if (q[1] == b)
                return q;
            p = q + 1;
        }
    }

    // The end of the first "-->" from p on; null when there is none.
    const char* CommentEnd(const char* p) const {
        for (;;) {
            const char* q = Find(p, '-', '-');
            if (!q)
                return nullptr;
            if (q[2] == '>')
                return q + 3;
            p = q + 1;
        }
    }

    // p: the first byte of the element's name. Returns the position after the start tag.
    const char* StartTag(const char* p, YonElement& root, bool& rootSeen) {
        const char* xmlName = p;
        std::string_view name;
        p = Name(p, name, "an element name holds bytes that are not UTF-8");
        const std::size_t xmlNameSize = static_cast<std::size_t>(p - xmlName);
        YonElement* element;
        if (m_arrOpen.empty()) {
            if (rootSeen)
                throw Refusal{xmlName, "the text has more than one root element"};
            rootSeen = true;
            root.Set_strName(std::string(name));
            element = &root;
        } else {
            YonElement& parent = *m_arrOpen.back().element;
            element = parent.AppendSharedChild(SharedName(parent.Store(), name));
        }
        m_objIndex.CountElement();

        // The attributes are gathered as text handles of the element's store and handed over at once,
        // so that the element's array is made once at its final size.
        YonElementStore& store = element->Store();
        m_arrAttribs.clear();
        bool empty = false;
        try {
            bool valueSeen = false;
            if (*p == '>') {
                ++p;
            } else if (*p == '/') {
                if (p[1] != '>')
                    throw Malformed(p + 1, "'/' in a start tag is not followed by '>'");
                p += 2;
                empty = true;
            } else if (Is(*p, kBlank)) {
                for (;;) {
                    while (Is(*p, kBlank))
                        ++p;
                    if (Is(*p, kNameStart)) {
                        p = Attribute(p, *element, valueSeen);
                    } else if (*p == '/') {
                        if (p[1] != '>')
                            throw Malformed(p + 1, "'/' in a start tag is not followed by '>'");
                        p += 2;
                        empty = true;
                        break;
                    } else if (*p == '>') {
                        ++p;
                        break;
                    } else {
                        throw Malformed(p, "a start tag is malformed");
                    }
                }
            } else {
                throw Malformed(p, "a start tag is malformed");
            }
            element->AdoptAttributes(m_arrAttribs.data(), m_arrAttribs.size());
        } catch (...) {
            // Nothing was handed over: free the own texts gathered so far.
            for (YonElement::Attrib& attrib : m_arrAttribs)
                YonNode::Release(&store, attrib.hValue);
            throw;
        }
        if (!empty) {
            m_arrOpen.push_back(Open{element, m_strOpenNames.size(), xmlNameSize});
            m_strOpenNames.append(xmlName, xmlNameSize);
        }
        return p;
    }

    // p: the first byte of an attribute's name. Reads the attribute into m_arrAttribs (the value
    // attribute into element's value); returns the position after its closing quote.
    const char* Attribute(const char* p, YonElement& element, bool& valueSeen) {
        const char* xmlName = p;
        while (Is(*p, kNameByte))
            ++p;
        const char* xmlNameEnd = p;
        while (Is(*p, kBlank))
            ++p;
        if (*p != '=')
            throw Malformed(p, "an attribute has no value");
        ++p;
        while (Is(*p, kBlank))
            ++p;
        const char quote = *p;
        if (quote != '"' && quote != '\'')
            throw Malformed(p, "an attribute value is not quoted");
        const char* raw = p + 1;
        const char* rawEnd = PlainEnd(raw, m_ptrEnd);
        const bool plain = *rawEnd == quote;
        if (!plain) {
            const void* close = std::memchr(rawEnd, quote, static_cast<std::size_t>(m_ptrEnd - rawEnd));
            if (!close)
                throw Malformed(raw, "an attribute value is not closed");
            rawEnd = static_cast<const char*>(close);
        }
        p = rawEnd + 1;
        if (Is(*p, kNameStart))
            throw Malformed(p, "attributes are not separated by blanks");

        std::string_view value(raw, static_cast<std::size_t>(rawEnd - raw));
        const char* reason = nullptr;
        const char* failedAt = nullptr;
        if (!plain && !YonXDLText::ReadValue(raw, rawEnd, m_ptrRemoved != nullptr, m_strValueScratch, value,
                                             reason, failedAt))
            throw Refusal{failedAt, std::string("an attribute value holds ") + reason};
        if (xmlNameEnd - xmlName == 1 && xmlName[0] == YonXDLText::kValueAttribute[0]) {
            if (valueSeen)
                throw Refusal{xmlName, "an attribute is repeated"};
            valueSeen = true;
            SetValue(element, value);
            return p;
        }
        YonElementStore& store = element.Store();
        std::uintptr_t hName = 0;
        // Names are shared in the store, so equal names have equal handles; those of one byte (most of
        // a plan's) are looked up once per text.
        const bool oneByte = xmlNameEnd - xmlName == 1 && *xmlName != '_' && !Is(*xmlName, kHighByte);
        std::uintptr_t& known = m_arrOneByteNames[static_cast<unsigned char>(*xmlName)];
        if (oneByte && known) {
            hName = known;
        } else {
            std::string_view name;
            Name(xmlName, name, "an attribute name holds bytes that are not UTF-8");
            YonNode::Assign(&store, hName, name, YonNode::Sharing::Always);
            if (oneByte)
                known = hName;
        }
        if (IsRepeated(hName))
            throw Refusal{xmlName, "an attribute is repeated"};
        // The pair is written field by field into its slot (a pair built aside and copied whole stalls).
        YonElement::Attrib& made = m_arrAttribs.emplace_back();
        made.hName = hName;
        // A plan repeats the type information of its members from element to element: a short value
        // equal to the one last read under the same one-byte name takes the same shared text.
        if (oneByte && !value.empty() && value.size() <= YonElementStore::kShareLimit) {
            std::uintptr_t& last = m_arrLastValues[static_cast<unsigned char>(*xmlName)];
            if (!last || !SameText(YonNode::Text(last), value)) {
                last = 0;
                YonNode::Assign(&store, last, value, YonNode::Sharing::WhenShort);
            }
            made.hValue = last;
            return p;
        }
        YonNode::Assign(&store, made.hValue, value, YonNode::Sharing::WhenShort);
        return p;
    }

    // Sets element's value. A short value equal to the one read last for an element of the same name
    // (a plan's dates, flags and types repeat from task to task) takes the same shared text.
    void SetValue(YonElement& element, std::string_view value) {
        if (value.empty() || value.size() > YonElementStore::kShareLimit || !element.m_hName) {
            element.SetValueText(value);
            return;
        }
        LastValue& last = m_arrLastValueOf[(element.m_hName >> 4) % m_arrLastValueOf.size()];
        if (last.name == element.m_hName && SameText(YonNode::Text(last.value), value)) {
            element.m_hValue = last.value;
            return;
        }
        element.SetValueText(value);
        if ((element.m_hValue & YonNode::kKindMask) == YonNode::kShared)
            last = LastValue{element.m_hName, element.m_hValue};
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

    // p: just after "</". Returns the position after the end tag.
    const char* EndTag(const char* p) {
        if (m_arrOpen.empty())
            throw Malformed(p, "an end tag stands outside every element");
        const Open& open = m_arrOpen.back();
        const char* xmlName = p;
        while (Is(*p, kNameByte))
            ++p;
        if (static_cast<std::size_t>(p - xmlName) != open.size ||
            std::memcmp(xmlName, m_strOpenNames.data() + open.name, open.size) != 0)
            throw Malformed(xmlName, "an end tag does not match the start tag of \"" +
                                         open.element->Get_strName() + "\"");
        while (Is(*p, kBlank))
            ++p;
        if (*p != '>')
            throw Malformed(p, "an end tag is malformed");
        m_strOpenNames.resize(open.name);
        m_arrOpen.pop_back();
        return p + 1;
    }

    // p: just after "<?". Skips a processing instruction (the XML declaration is one too).
    const char* SkipInstruction(const char* p) const {
        if (!Is(*p, kNameStart))
            throw Malformed(p, "a processing instruction has no target");
        while (Is(*p, kNameByte))
            ++p;
        const char* end = p == m_ptrEnd ? nullptr : Find(p, '?', '>');
        if (!end)
            throw Malformed(p, "a processing instruction is not closed");
        return end + 2;
    }

    // p: just after "<!". Skips a comment or a document type declaration; refuses CDATA sections.
    const char* SkipMarkupDeclaration(const char* p) const {
        if (*p == '-') {
            if (p[1] != '-')
                throw Malformed(p + 1, "a comment does not start with \"<!--\"");
            const char* end = CommentEnd(p + 2);
            if (!end)
                throw Malformed(p + 2, "a comment is not closed");
            return end;
        }
        if (*p == '[') {
            if (std::strncmp(p, "[CDATA[", 7) == 0)
                throw CharacterData(p);
            throw Malformed(p, "\"<![\" starts no CDATA section");
        }
        if (std::strncmp(p, "DOCTYPE", 7) == 0) {
            if (!m_arrOpen.empty())
                throw Malformed(p - 2, "a document type declaration stands inside an element");
            return SkipDocumentType(p);
        }
        throw Malformed(p, "unknown markup after \"<!\"");
    }

    // p: the 'D' of "<!DOCTYPE". Skips the declaration with its nested groups, counting them.
    const char* SkipDocumentType(const char* p) const {
        const char* start = p;
        std::size_t depth = 0;
        while (p < m_ptrEnd) {
            if (p[0] == '<' && p[1] == '!' && p[2] != '-') {
                if (p[2] == '[') {
                    p = SkipIgnoredSection(p + 3);
                } else {
                    p += 2;
                    ++depth;
                }
            } else if (p[0] == '<' || p[0] == '"' || p[0] == '\'') {
                p = SkipDocumentTypeItem(p);
            } else if (p[0] == '>') {
                if (depth == 0)
                    return p + 1;
                --depth;
                ++p;
            } else {
                ++p;
            }
        }
        throw Malformed(start, "a document type declaration is not closed");
    }

    // p: just after "<![" inside a document type declaration; returns the position after its "]]>".
    const char* SkipIgnoredSection(const char* p) const {
        const char* start = p;
        std::size_t depth = 0;
        while (p < m_ptrEnd) {
            if (p[0] == '<' && p[1] == '!' && p[2] == '[') {
                p += 3;
                ++depth;
            } else if (p[0] == ']' && p[1] == ']' && p[2] == '>') {
                p += 3;
                if (depth == 0)
                    return p;
                --depth;
            } else {
                ++p;
            }
        }
        throw Malformed(start, "a section of a document type declaration is not closed");
    }

    // p: a quote or a '<' inside a document type declaration: a quoted text, a processing instruction
    // or a comment, skipped whole; anything else is refused.
    const char* SkipDocumentTypeItem(const char* p) const {
        const char* end = nullptr;
        if (p[0] == '"' || p[0] == '\'') {
            const void* close = std::memchr(p + 1, p[0], static_cast<std::size_t>(m_ptrEnd - p - 1));
            end = close ? static_cast<const char*>(close) + 1 : nullptr;
        } else if (p[1] == '?') {
            const char* close = Find(p + 2, '?', '>');
            end = close ? close + 2 : nullptr;
        } else if (p[1] == '!' && p[2] == '-' && p[3] == '-') {
            end = CommentEnd(p + 4);
        } else {
            throw Malformed(p, "a document type declaration holds an unknown tag");
        }
        if (!end)
            throw Malformed(p, "a document type declaration is not closed");
        return end;
    }

    YonElementIndex& m_objIndex;
    const char* m_ptrText;
    const char* m_ptrEnd; ///< the NUL after the text
    char* m_ptrAdoptNext; ///< the first unit not given to the tree; null when the text is not adoptable
    const std::vector<std::size_t>* m_ptrRemoved; ///< not owned; see the constructor
    const std::vector<UnitLines>& m_arrUnitLines; ///< not owned; see the constructor
    std::size_t m_intAdoptedLines = 0;            ///< line ends in the text given to the tree
    std::size_t m_intAdoptedColumn = 0;           ///< bytes after the last of them in that text
    std::vector<Open> m_arrOpen;
    std::string m_strOpenNames; ///< the names of the open elements, one after the other
    std::string m_strScratch;
    std::string m_strValueScratch;
    std::vector<YonElement::Attrib> m_arrAttribs;
    std::unordered_set<std::uintptr_t> m_setNames; ///< name handles, once an element has many attributes
    std::array<std::uintptr_t, 256> m_arrOneByteNames{}; ///< shared handles of one-byte attribute names
    std::array<std::uintptr_t, 256> m_arrLastValues{};   ///< by one-byte name: the shared value read last
    std::array<std::uintptr_t, 256> m_arrNames{};        ///< shared element names found last, see SharedName
    // The shared value read last for an element name (both shared handles), see SetValue.
    struct LastValue {
        std::uintptr_t name = 0;
        std::uintptr_t value = 0;
    };
    std::array<LastValue, 256> m_arrLastValueOf{};
};

int YonXDLReader::LoadXDLTree(YonElement* root, const std::string& text, YonElementIndex& index) {
    if (m_blnLineEndsRemoved && text.find('\n') != std::string::npos)
        return LoadXDLTree(root, std::string(text), index); // a copy to take line ends out of
    return Load(root, text.c_str(), text.size(), index, 0, nullptr);
}

int YonXDLReader::LoadXDLTree(YonElement* root, std::string&& text, YonElementIndex& index) {
    std::string owned = std::move(text);
    text.clear();
    return Load(root, owned.c_str(), owned.size(), index, 0, owned.data());
}

int YonXDLReader::LoadXDLTree(YonElement* root, YonTextBuffer&& text, YonElementIndex& index) {
    if (!text.Data())
        return LoadXDLTree(root, std::string(), index);
    // The block is the parser's from here on: the tree takes the units it has read, the rest is freed.
    char* block = std::exchange(text.m_ptrBlock, nullptr);
    const std::size_t blockSize = std::exchange(text.m_intBlockSize, 0);
    const std::size_t size = std::exchange(text.m_intSize, 0);
    return Load(root, block, size, index, blockSize, block);
}

int YonXDLReader::Load(YonElement* root, const char* text, std::size_t size, YonElementIndex& index,
                       std::size_t blockSize, char* writable) {
    index.Reset();
    m_strError.clear();
    m_arrRemovedLineEnds.clear();
    m_arrUnitLines.clear();
    bool unwrapped = true;
    if (m_blnLineEndsRemoved && writable) {
        try {
            size = UnwrapLineEnds(writable, size, m_arrRemovedLineEnds, m_arrUnitLines);
            writable[size] = '\0';
        } catch (const std::bad_alloc&) {
            unwrapped = false; // refused below, once the parser can give back the text
        }
    }
    Parser parser(index, text, size, blockSize != 0, m_blnLineEndsRemoved ? &m_arrRemovedLineEnds : nullptr,
                  m_arrUnitLines);
    if (!root) {
        m_strError = "there is no element to read into";
        parser.FreeRest(blockSize);
        return 0;
    }
    const std::string rootName = root->Get_strName();
    root->Clear();
    try {
        if (!unwrapped)
            throw std::bad_alloc();
        if (const void* nul = std::memchr(text, '\0', size))
            throw Refusal{static_cast<const char*>(nul), "the text holds a NUL byte"};
        parser.Parse(*root);
        // The tree is complete: what its store holds beyond it need not stay in memory.
        if (root->m_ptrStore)
            root->m_ptrStore->GiveBackUnused();
    } catch (const Refusal& refusal) {
        m_strError = refusal.place
                         ? parser.Place(static_cast<std::size_t>(refusal.place - text)) + refusal.reason
                         : refusal.reason;
    } catch (const std::bad_alloc&) {
        m_strError = "there is not enough memory to read the text";
    }
    parser.FreeRest(blockSize);
    if (m_strError.empty())
        return 1;
    root->Clear();
    root->Set_strName(rootName);
    index.Reset();
    return 0;
}

} // namespace YON
