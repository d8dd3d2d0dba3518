#include "YonXDLPullParser.h"

#include "YonElementStore.h"
#include "YonLargeMemory.h"
#include "YonTextBuffer.h"
#include "YonWordBytes.h"
#include "YonXDLText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
constexpr std::uint64_t NotPlainBytes(std::uint64_t word) {
    using W = YonWordBytes;
    return (word & W::kHighBits) | ((word - W::kOnes * 0x20) & ~word & W::kHighBits) | W::BytesOf(word, '"') |
           W::BytesOf(word, '\'') | W::BytesOf(word, '&') | W::BytesOf(word, '<') | W::BytesOf(word, '\\');
}

// The end of the run of name bytes from p on (end, a NUL, stops it); high: whether one of them is from
// 0x80 on.
const char* NameEnd(const char* p, const char* end, bool& high) {
    high = false;
#if defined(__SSE2__)
    // Sixteen bytes at once where the processor has the instructions: most names end within them.
    if (end - p >= 15) { // the load may take in the NUL at end
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto between = [](__m128i x, char above, char below) {
            return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(above)),
                                 _mm_cmplt_epi8(x, _mm_set1_epi8(below)));
        };
        // Letters of either case, once folded to lower case; as signed bytes, those from 0x80 on are
        // negative.
        const __m128i letters = between(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a' - 1, 'z' + 1);
        const __m128i highBytes = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
        const __m128i names = _mm_or_si128(
            _mm_or_si128(letters, highBytes),
            _mm_or_si128(_mm_or_si128(between(bytes, '0' - 1, ':' + 1), between(bytes, '-' - 1, '.' + 1)),
                         _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_'))));
        const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(names)) & 0xffffu;
        const unsigned highs = static_cast<unsigned>(_mm_movemask_epi8(highBytes));
        if (others) {
            const int length = std::countr_zero(others);
            high = (highs & ((1u << length) - 1)) != 0;
            return p + length;
        }
        high = highs != 0;
        p += 16;
    }
#endif
    while (Is(*p, kNameByte))
        high |= (*p++ & 0x80) != 0;
    return p;
}

// The line ends in [p, end).
std::size_t CountLineEnds(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = YonWordBytes::kOnes;
    constexpr std::uint64_t kLow7 = kOnes * 0x7f;
    std::size_t count = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor has the instructions.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16)
        count += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lineFeed)))));
#endif
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t t = word ^ (kOnes * '\n');
        // The high bit of each byte that is zero in t, exactly.
        count += static_cast<std::size_t>(std::popcount(~(((t & kLow7) + kLow7) | t | kLow7)));
    }
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

// The first byte from p on that is not a plain value byte; end (a NUL) stops the scan.
const char* PlainEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor has the instructions: as signed bytes, the controls and
    // the bytes from 0x80 on are those below 0x20.
    const __m128i below = _mm_set1_epi8(0x20);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i apostrophe = _mm_set1_epi8('\'');
    const __m128i ampersand = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (end - p >= 15) { // the load may take in the NUL at end
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i marked = _mm_or_si128(
            _mm_or_si128(_mm_cmplt_epi8(bytes, below), _mm_cmpeq_epi8(bytes, quote)),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, apostrophe), _mm_cmpeq_epi8(bytes, ampersand)),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, less), _mm_cmpeq_epi8(bytes, backslash))));
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(marked)))
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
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
// follows something else (size when there is none). nul: set when the bytes passed over may hold a NUL
// (never left unset when they do), so that they need not be read again to find one.
template <typename UnitLines>
std::size_t SkipLineEndsBetweenTags(const char* text, std::size_t from, std::size_t size,
                                    std::vector<UnitLines>& units, bool& nul) {
    constexpr std::size_t kUnit = YonLargeMemory::kUnit;
    for (std::size_t p = from; p < size;) {
        const std::size_t unitEnd = std::min(size, (p / kUnit + 1) * kUnit);
        const char* q = text + p;
        const char* const end = text + unitEnd;
        const char* last = nullptr;
        std::size_t count = 0;
        const char* odd = nullptr;
#if defined(__SSE2__)
        // Sixteen bytes at a time where the processor has the instructions, the line ends among them in turn.
        const __m128i lineFeed = _mm_set1_epi8('\n');
        __m128i nuls = _mm_setzero_si128();
        while (!odd && end - q >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            nuls = _mm_or_si128(nuls, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
            for (; mask; mask &= mask - 1) {
                const char* lineEnd = q + std::countr_zero(mask);
                if (lineEnd[-1] != '>' && lineEnd[-1] != '\n') {
                    odd = lineEnd;
                    break;
                }
                ++count;
                last = lineEnd;
            }
            q += 16;
        }
        nul |= _mm_movemask_epi8(nuls) != 0;
#endif
        // The bytes the loop above did not read, to the first odd line end or the unit's end.
        if (!odd)
            nul |= std::memchr(q, '\0', static_cast<std::size_t>(end - q)) != nullptr;
        while (!odd) {
            const void* hit = std::memchr(q, '\n', static_cast<std::size_t>(end - q));
            if (!hit)
                break;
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
// end taken out, units the line ends left in each YonLargeMemory unit of the new text, nulFree the length
// of the new text's beginning found to hold no NUL on the way. Linear in size; text is changed only from its
// first line end taken out on.
template <typename UnitLines>
std::size_t UnwrapLineEnds(char* text, std::size_t size, std::vector<std::size_t>& removed,
                           std::vector<UnitLines>& units, std::size_t& nulFree) {
    constexpr std::size_t kUnit = YonLargeMemory::kUnit;
    units.assign(size / kUnit + 1, UnitLines{});
    nulFree = 0;
    std::size_t in = 0;
    std::size_t out = 0;
    std::size_t gluedAt = 0; // 0: none yet (a glue never happens at offset 0)
    bool gluedTagName = false;
    std::size_t noSplitBefore = 0;
    for (;;) {
        // While nothing was taken out the text stays where it is, and the line ends between tags (all
        // of a plan's as written) are passed over fast, looking for a NUL on the way.
        std::size_t at;
        bool nul = true;
        if (out == in && in > 0) {
            nul = false;
            at = SkipLineEndsBetweenTags(text, in, size, units, nul);
        } else {
            const void* hit = std::memchr(text + in, '\n', size - in);
            at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : size;
            if (in == 0)
                nul = std::memchr(text, '\0', at) != nullptr;
        }
        // nulFree never passes out: it reaches in only while nothing was taken out, the text as it stood.
        if (nulFree == in && !nul)
            nulFree = at;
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
            // Line ends kept where they stood are no NUL.
            if (nulFree == at)
                nulFree = runEnd;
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

// The refusal of a text that is not well-formed XML, at place.
Refusal Malformed(const char* place, const std::string& what) {
    return Refusal{place, "the text is not well-formed XML (" + what + ")"};
}

const char kNoText[] = "";

} // namespace

YonXDLPullParser::YonXDLPullParser(const char* text, std::size_t size, char* writable, bool lineEndsRemoved)
    : m_ptrText(text), m_ptrEnd(text + size), m_ptrWritable(writable), m_ptrBlock(nullptr),
      m_blnLineEndsRemoved(lineEndsRemoved) {}

YonXDLPullParser::YonXDLPullParser(YonTextBuffer&& text, bool lineEndsRemoved)
    : m_ptrText(kNoText), m_ptrEnd(kNoText), m_ptrWritable(nullptr), m_ptrBlock(nullptr),
      m_blnLineEndsRemoved(lineEndsRemoved) {
    if (!text.m_ptrBlock)
        return;
    m_ptrBlock = std::exchange(text.m_ptrBlock, nullptr);
    m_intBlockSize = std::exchange(text.m_intBlockSize, 0);
    m_ptrText = m_ptrBlock;
    m_ptrEnd = m_ptrBlock + std::exchange(text.m_intSize, 0);
    m_ptrWritable = m_ptrBlock;
    m_ptrGiveNext = m_ptrBlock;
}

YonXDLPullParser::YonXDLPullParser(char* block, std::size_t size, bool lineEndsRemoved, CallerGivesAwayUnits)
    : m_ptrText(block), m_ptrEnd(block + size), m_ptrWritable(block), m_ptrBlock(nullptr),
      m_ptrGiveNext(block), m_blnCallerGivesAway(true), m_blnLineEndsRemoved(lineEndsRemoved) {}

YonXDLPullParser::~YonXDLPullParser() { GiveBackRest(); }

bool YonXDLPullParser::GivesAwayUnits() const {
    return m_ptrGiveNext && m_intBlockSize > YonLargeMemory::kUnit;
}

YonXDLPullParser::Token YonXDLPullParser::Next() {
    if (m_enmState == State::Ended)
        return Token::End;
    if (m_enmState == State::Refused)
        return Token::Refused;
    try {
        const Token token = Pull();
        if (token == Token::End) {
            m_enmState = State::Ended;
            m_viewName = m_viewValue = {};
            m_intAttribCount = 0;
            GiveBackRest();
        }
        return token;
    } catch (const Refusal& refusal) {
        Refuse(refusal.place, refusal.reason);
        return Token::Refused;
    } catch (const std::bad_alloc&) {
        Refuse(nullptr, kNoMemory);
        throw;
    }
}

void YonXDLPullParser::Refuse(const char* place, const std::string& reason) {
    m_enmState = State::Refused;
    m_viewName = m_viewValue = {};
    m_intAttribCount = 0;
    m_blnEmpty = true;
    m_strError = place ? Place(static_cast<std::size_t>(place - m_ptrText)) + reason : reason;
    GiveBackRest();
}

[[gnu::always_inline]] inline YonXDLPullParser::Token YonXDLPullParser::Pull() {
    const char* p = m_enmState == State::Unread ? Prepare() : m_ptrNext;
    for (;;) {
        while (Is(*p, kBlank))
            ++p;
        if (p == m_ptrEnd) {
            if (!m_arrOpen.empty())
                throw Malformed(p, "element \"" + OpenName() + "\" is not closed");
            if (!m_blnRootSeen)
                throw Refusal{nullptr, "the text has no root element"};
            m_ptrNext = p;
            return Token::End;
        }
        if (*p != '<')
            ThrowCharacterData(p);
        ++p;
        if (Is(*p, kNameStart)) {
            // Nothing before a start tag is needed any more: the units read so far are given away.
            if (m_ptrGiveNext && static_cast<std::size_t>(p - 1 - m_ptrGiveNext) >= YonLargeMemory::kUnit)
                GiveAwayReadUnits(p - 1);
            m_ptrNext = StartTag(p);
            return Token::StartTag;
        }
        if (*p == '/') {
            m_ptrNext = EndTag(p + 1);
            return Token::EndTag;
        }
        if (*p == '?')
            p = SkipInstruction(p + 1);
        else if (*p == '!')
            p = SkipMarkupDeclaration(p + 1);
        else
            throw Malformed(p, "'<' starts no tag");
    }
}

const char* YonXDLPullParser::Prepare() {
    m_enmState = State::Reading;
    // The bytes known to hold no NUL, from the text's start.
    std::size_t nulFree = 0;
    if (m_blnLineEndsRemoved && m_ptrWritable) {
        const std::size_t size = UnwrapLineEnds(m_ptrWritable, static_cast<std::size_t>(m_ptrEnd - m_ptrText),
                                                m_arrRemovedLineEnds, m_arrUnitLines, nulFree);
        m_ptrWritable[size] = '\0';
        m_ptrEnd = m_ptrText + size;
        nulFree = std::min(nulFree, size);
    }
    if (const void* nul =
            std::memchr(m_ptrText + nulFree, '\0', static_cast<std::size_t>(m_ptrEnd - m_ptrText) - nulFree))
        throw Refusal{static_cast<const char*>(nul), "the text holds a NUL byte"};
    const char* p = m_ptrText;
    if (m_ptrEnd - p >= 3 && p[0] == '\xef' && p[1] == '\xbb' && p[2] == '\xbf')
        p += 3; // the byte order mark
    return p;
}

std::string YonXDLPullParser::Place(std::size_t offset) const {
    offset = std::min(offset, static_cast<std::size_t>(m_ptrEnd - m_ptrText));
    const char* at = m_ptrText + offset;
    // Units given away are gone; their line ends were counted when they went.
    const char* kept = m_ptrGiveNext && m_ptrGiveNext < at ? m_ptrGiveNext : m_ptrText;
    std::size_t line = 1 + m_intGivenLines + static_cast<std::size_t>(std::count(kept, at, '\n'));
    const char* lineStart = at;
    while (lineStart > kept && lineStart[-1] != '\n')
        --lineStart;
    // Where the line starts, as an offset (it may lie in a unit given away).
    std::size_t lineStartOffset = static_cast<std::size_t>(lineStart - m_ptrText);
    if (lineStart == kept && kept != m_ptrText)
        lineStartOffset -= m_intGivenColumn;
    if (m_blnLineEndsRemoved) {
        const auto after = std::upper_bound(m_arrRemovedLineEnds.begin(), m_arrRemovedLineEnds.end(), offset);
        line += static_cast<std::size_t>(after - m_arrRemovedLineEnds.begin());
        if (after != m_arrRemovedLineEnds.begin())
            lineStartOffset = std::max(lineStartOffset, after[-1]);
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStartOffset + 1) + ": ";
}

void YonXDLPullParser::GiveAwayReadUnits(const char* p) {
    constexpr std::size_t kUnit = YonLargeMemory::kUnit;
    while (static_cast<std::size_t>(p - m_ptrGiveNext) >= kUnit) {
        char* unit = m_ptrGiveNext;
        char* unitEnd = unit + kUnit;
        // The line ends in the unit are counted first, for the places of later refusals.
        const std::size_t number = static_cast<std::size_t>(unit - m_ptrText) / kUnit;
        if (number < m_arrUnitLines.size()) {
            const UnitLines& lines = m_arrUnitLines[number];
            m_intGivenLines += lines.count;
            m_intGivenColumn = lines.count ? kUnit - lines.lastEnd : m_intGivenColumn + kUnit;
        }
        if (number >= m_arrUnitLines.size()) {
            m_intGivenLines += CountLineEnds(unit, unitEnd);
            const void* last = memrchr(unit, '\n', kUnit);
            m_intGivenColumn = last ? static_cast<std::size_t>(unitEnd - static_cast<const char*>(last)) - 1
                                    : m_intGivenColumn + kUnit;
        }
        m_ptrGiveNext = unitEnd; // the unit is not the parser's from here on, also when the taker throws
        ++m_intUnitsPassed;
        if (m_blnCallerGivesAway)
            continue;
        if (m_ptrUnitTaker)
            m_ptrUnitTaker->AdoptChunk(unit, kUnit);
        else
            YonLargeMemory::Free(unit, kUnit);
    }
}

void YonXDLPullParser::GiveBackRest() {
    if (!m_ptrGiveNext || m_blnCallerGivesAway)
        return;
    const std::size_t given = static_cast<std::size_t>(m_ptrGiveNext - m_ptrBlock);
    if (given < m_intBlockSize)
        YonLargeMemory::Free(m_ptrGiveNext, m_intBlockSize - given);
    m_ptrGiveNext = nullptr;
}

std::string YonXDLPullParser::OpenName() const {
    const Open& open = m_arrOpen.back();
    const char* xmlName = m_strOpenNames.data() + open.name;
    std::string scratch;
    std::string_view name;
    YonXDLText::ReadName(xmlName, xmlName + open.size, scratch, name); // it was read as a name before
    return std::string(name);
}

const char* YonXDLPullParser::Find(const char* p, char a, char b) const {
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

const char* YonXDLPullParser::CommentEnd(const char* p) const {
    for (;;) {
        const char* q = Find(p, '-', '-');
        if (!q)
            return nullptr;
        if (q[2] == '>')
            return q + 3;
        p = q + 1;
    }
}

[[gnu::always_inline]] inline const char* YonXDLPullParser::StartTag(const char* p) {
    const char* xmlName = p;
    bool high;
    p = NameEnd(p, m_ptrEnd, high);
    m_viewName = std::string_view(xmlName, static_cast<std::size_t>(p - xmlName));
    // Plain ASCII not starting with '_' stands as it is.
    if ((high || *xmlName == '_') && !YonXDLText::ReadName(xmlName, p, m_strNameScratch, m_viewName))
        throw Refusal{xmlName, "an element name holds bytes that are not UTF-8"};
    const std::size_t xmlNameSize = static_cast<std::size_t>(p - xmlName);
    if (m_arrOpen.empty()) {
        if (m_blnRootSeen)
            throw Refusal{xmlName, "the text has more than one root element"};
        m_blnRootSeen = true;
    }
    m_intTagDepth = m_arrOpen.size();
    m_viewValue = {};
    m_intAttribCount = 0;
    m_blnValueSeen = false;
    bool empty = false;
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
                p = ReadAttribute(p);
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
    m_blnEmpty = empty;
    if (!empty) {
        m_arrOpen.push_back(Open{m_strOpenNames.size(), xmlNameSize});
        m_strOpenNames.append(xmlName, xmlNameSize);
    }
    return p;
}

[[gnu::always_inline]] inline const char* YonXDLPullParser::ReadAttribute(const char* p) {
    const char* xmlName = p;
    unsigned char bytes = 0;
    while (Is(*p, kNameByte))
        bytes |= static_cast<unsigned char>(*p++);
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

    // The value attribute carries the element's value; the others are kept in document order, each
    // with scratch of its own for what is decoded.
    const bool isValue = xmlNameEnd - xmlName == 1 && xmlName[0] == YonXDLText::kValueAttribute[0];
    const std::size_t position = m_intAttribCount;
    // The texts are kept as pointer and length, written field by field: a view that went through memory
    // and is copied whole stalls.
    const char* valueData = raw;
    std::size_t valueSize = static_cast<std::size_t>(rawEnd - raw);
    if (!plain) {
        std::string_view value;
        const char* reason = nullptr;
        const char* failedAt = nullptr;
        if (!YonXDLText::ReadValue(raw, rawEnd, m_blnLineEndsRemoved,
                                   isValue ? m_strValueScratch : ScratchAt(position).value, value, reason,
                                   failedAt))
            throw Refusal{failedAt, std::string("an attribute value holds ") + reason};
        valueData = value.data();
        valueSize = value.size();
    }
    if (isValue) {
        if (m_blnValueSeen)
            throw Refusal{xmlName, "an attribute is repeated"};
        m_blnValueSeen = true;
        m_viewValue = std::string_view(valueData, valueSize);
        return p;
    }
    const char* nameData = xmlName;
    std::size_t nameSize = static_cast<std::size_t>(xmlNameEnd - xmlName);
    // Plain ASCII not starting with '_' stands as it is.
    if ((bytes & 0x80) || *xmlName == '_') {
        std::string_view name;
        if (!YonXDLText::ReadName(xmlName, xmlNameEnd, ScratchAt(position).name, name))
            throw Refusal{xmlName, "an attribute name holds bytes that are not UTF-8"};
        nameData = name.data();
        nameSize = name.size();
    }
    if (IsRepeated(std::string_view(nameData, nameSize)))
        throw Refusal{xmlName, "an attribute is repeated"};
    if (position == m_arrAttribs.size())
        m_arrAttribs.emplace_back();
    Attribute& made = m_arrAttribs[position];
    made.xmlName = xmlName;
    made.xmlNameSize = static_cast<std::size_t>(xmlNameEnd - xmlName);
    made.name = std::string_view(nameData, nameSize);
    made.value = std::string_view(valueData, valueSize);
    m_intAttribCount = position + 1;
    return p;
}

YonXDLPullParser::Scratch& YonXDLPullParser::ScratchAt(std::size_t position) {
    while (m_arrScratch.size() <= position)
        m_arrScratch.emplace_back();
    return m_arrScratch[position];
}

[[gnu::always_inline]] inline bool YonXDLPullParser::IsRepeated(std::string_view name) {
    const std::size_t count = m_intAttribCount;
    if (count < kLinearAttribCheck) {
        for (std::size_t i = 0; i < count; ++i)
            if (SameText(m_arrAttribs[i].name, name))
                return true;
        return false;
    }
    if (count == kLinearAttribCheck) {
        m_setNames.clear();
        for (std::size_t i = 0; i < count; ++i)
            m_setNames.insert(m_arrAttribs[i].name);
    }
    return !m_setNames.insert(name).second;
}

const char* YonXDLPullParser::EndTag(const char* p) {
    if (m_arrOpen.empty())
        throw Malformed(p, "an end tag stands outside every element");
    const Open& open = m_arrOpen.back();
    const char* xmlName = p;
    // The name of the start tag, and no name byte after it.
    if (static_cast<std::size_t>(m_ptrEnd - p) < open.size ||
        !SameText(std::string_view(xmlName, open.size),
                  std::string_view(m_strOpenNames.data() + open.name, open.size)) ||
        Is(p[open.size], kNameByte))
        throw Malformed(xmlName, "an end tag does not match the start tag of \"" + OpenName() + "\"");
    p += open.size;
    while (Is(*p, kBlank))
        ++p;
    if (*p != '>')
        throw Malformed(p, "an end tag is malformed");
    m_strOpenNames.resize(open.name);
    m_arrOpen.pop_back();
    m_intTagDepth = m_arrOpen.size();
    return p + 1;
}

void YonXDLPullParser::ThrowCharacterData(const char* place) const {
    if (m_arrOpen.empty())
        throw Refusal{place, "character data stands outside the root element"};
    throw Refusal{place, "element \"" + OpenName() + "\" holds character data"};
}

// p: just after "<?". Skips a processing instruction (the XML declaration is one too).
const char* YonXDLPullParser::SkipInstruction(const char* p) const {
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
const char* YonXDLPullParser::SkipMarkupDeclaration(const char* p) const {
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
            ThrowCharacterData(p);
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
const char* YonXDLPullParser::SkipDocumentType(const char* p) const {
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
const char* YonXDLPullParser::SkipIgnoredSection(const char* p) const {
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
const char* YonXDLPullParser::SkipDocumentTypeItem(const char* p) const {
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

} // namespace YON
