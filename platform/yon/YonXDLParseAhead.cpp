#include "YonXDLParseAhead.h"

#include "YonLargeMemory.h"
#include "YonTextBuffer.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

namespace YON {

namespace {

// Tags in a batch: enough that handing batches over costs nothing beside the reading, few enough that the
// batches in flight stay small. A short text's batches are as small as its tags can be few (a tag takes
// three bytes at least, an attribute four).
constexpr std::size_t kBatchTags = 4096;
constexpr std::size_t kLeastTexts = 16 * 1024;
constexpr std::size_t kBatchAttribs = 4 * kBatchTags;

#if defined(__SSE2__)
// Two words as one vector, made in registers: a vector loaded from the smaller stores that just built an item
// would wait for them to reach the cache.
[[gnu::always_inline]] inline __m128i Words(std::uint64_t low, std::uint64_t high) {
    return _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
}
[[gnu::always_inline]] inline __m128i Words(std::string_view text) {
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(text);
    return Words(words[0], words[1]);
}
#endif

// The items of a batch are stored field by field. stream: the reader reads them once, later and on another
// processor; then they go past the caches where the processor can, so that the parsing side never waits for
// lines the reader holds.
template <bool stream, typename Attrib>
[[gnu::always_inline]] inline void StoreAttrib(Attrib& to, std::string_view name, std::string_view value) {
#if defined(__SSE2__)
    if constexpr (stream) {
        static_assert(sizeof(Attrib) == 32 && offsetof(Attrib, name) == 0 && offsetof(Attrib, value) == 16);
        auto* into = reinterpret_cast<__m128i*>(&to);
        _mm_stream_si128(into, Words(name));
        _mm_stream_si128(into + 1, Words(value));
        return;
    }
#endif
    to.name = name;
    to.value = value;
}

template <bool stream, typename Tag> [[gnu::always_inline]] inline void StoreTag(Tag& to, const Tag& tag) {
#if defined(__SSE2__)
    if constexpr (stream) {
        static_assert(std::endian::native == std::endian::little && sizeof(Tag) == 64 &&
                      offsetof(Tag, name) == 0 && offsetof(Tag, value) == 16 && offsetof(Tag, open) == 32 &&
                      offsetof(Tag, attribs) == 40 && offsetof(Tag, attribCount) == 48 &&
                      offsetof(Tag, unitsPassed) == 52 && offsetof(Tag, start) == 56 &&
                      offsetof(Tag, empty) == 57);
        auto* into = reinterpret_cast<__m128i*>(&to);
        _mm_stream_si128(into, Words(tag.name));
        _mm_stream_si128(into + 1, Words(tag.value));
        _mm_stream_si128(into + 2, Words(tag.open, reinterpret_cast<std::uintptr_t>(tag.attribs)));
        _mm_stream_si128(into + 3, Words(tag.attribCount | std::uint64_t{tag.unitsPassed} << 32,
                                         std::uint64_t{tag.start} | std::uint64_t{tag.empty} << 8));
        return;
    }
#endif
    to = tag;
}

// A new array in place of a full one (size items, used of them in use) with room for count more; the full one
// goes to old: items of the batch still point into it.
template <typename T>
[[gnu::noinline]] void Grow(std::unique_ptr<T[]>& array, std::size_t& size, std::size_t& used,
                            std::vector<std::unique_ptr<T[]>>& old, std::size_t count, std::size_t least) {
    const std::size_t made = std::max({count, 2 * size, least});
    auto larger = std::make_unique_for_overwrite<T[]>(made);
    if (used > 0)
        old.push_back(std::move(array));
    array = std::move(larger);
    size = made;
    used = 0;
}

// Room in array for count more items: nearly always there already, checked where the batch is written.
template <typename T>
[[gnu::always_inline]] inline void MakeRoom(std::unique_ptr<T[]>& array, std::size_t& size, std::size_t& used,
                                            std::vector<std::unique_ptr<T[]>>& old, std::size_t count,
                                            std::size_t least) {
    if (size - used < count)
        Grow(array, size, used, old, count, least);
}

// Asks for the cache line at address, which may lie anywhere (no pointer is made of it).
inline void Prefetch(std::uintptr_t address) { __builtin_prefetch(reinterpret_cast<const void*>(address)); }

// Makes the stores before it seen before whatever follows (the batch handed over).
inline void StoresDone() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace

const YonXDLParseAhead::Tag YonXDLParseAhead::kNoTag{{}, {}, 0, nullptr, 0, 0, false, true};

YonXDLParseAhead::YonXDLParseAhead(YonTextBuffer&& text, bool lineEndsRemoved, Parsing parsing)
    : m_ptrBlock(std::exchange(text.m_ptrBlock, nullptr)),
      m_intBlockSize(std::exchange(text.m_intBlockSize, 0)),
      m_intTextFrom(reinterpret_cast<std::uintptr_t>(m_ptrBlock)),
      m_intBatchTags(std::min(kBatchTags, text.m_intSize / 3 + 1)),
      m_intBatchAttribs(std::min(kBatchAttribs, text.m_intSize / 4 + 1)),
      m_objParser(m_ptrBlock ? m_ptrBlock : m_arrNoText, std::exchange(text.m_intSize, 0), lineEndsRemoved,
                  YonXDLPullParser::CallerGivesAwayUnits{}),
      m_ptrTag(&kNoTag) {
    const bool ahead =
        parsing == Parsing::Ahead || (parsing == Parsing::BySize && m_intBlockSize > YonLargeMemory::kUnit);
    if (!ahead)
        return;
    // The two sides keep to processors of their own while the parser runs, or the system would often put
    // them on one (the side woken on the processor of the side that wakes it) and leave another idle.
    try {
        m_optSplit.emplace();
        m_objThread = std::thread([this] {
            m_optSplit->TakeOtherPart();
            Run();
        });
        m_blnAhead = true;
    } catch (const std::system_error&) {
        // No thread to be had: the batches are filled on the reader's thread.
    } catch (const std::bad_alloc&) {
    }
    if (!m_blnAhead)
        m_optSplit.reset();
}

YonXDLParseAhead::~YonXDLParseAhead() {
    Stop();
    GiveBackText();
}

void YonXDLParseAhead::Stop() {
    if (!m_objThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_objMutex);
        m_blnStop = true;
    }
    m_objFreed.notify_one();
    m_objThread.join();
    m_optSplit.reset(); // the reader may run on all its processors again
}

YonXDLPullParser::Token YonXDLParseAhead::Next() {
    using Token = YonXDLPullParser::Token;
    if (m_enmEnding != Ending::Reading)
        return m_enmEnding == Ending::End ? Token::End : Token::Refused;
    while (!m_ptrBatch || m_intNext == m_ptrBatch->tagCount)
        if (!TakeBatch())
            return Ended();
    const Tag& tag = m_ptrBatch->tags[m_intNext++];
    if (m_blnAhead) {
        // What the parser stored past the caches, some tags ahead.
        Prefetch(reinterpret_cast<std::uintptr_t>(&tag) + 12 * sizeof(Tag));
        Prefetch(reinterpret_cast<std::uintptr_t>(tag.attribs) + 36 * sizeof(Attrib));
    }
    m_intOpen = tag.open;
    if (!tag.start)
        return Token::EndTag; // the texts of the last start tag stay at hand, as the parser keeps them
    m_ptrTag = &tag;
    if (tag.unitsPassed > m_intUnitsGiven)
        GiveAwayUnits(tag.unitsPassed);
    return Token::StartTag;
}

void YonXDLParseAhead::HoldTag() {
    if (m_ptrTag == &kNoTag || m_ptrTag == &m_objHeld.tag)
        return;
    Held& held = m_objHeld;
    held.tag = *m_ptrTag;
    held.attribs.assign(m_ptrTag->attribs, m_ptrTag->attribs + m_ptrTag->attribCount);
    held.texts.resize(BytesOutsideText(held.tag, held.attribs.data()));
    CopyOutsideText(held.tag, held.attribs.data(), held.texts.data());
    held.tag.attribs = held.attribs.data();
    m_ptrTag = &held.tag;
}

std::size_t YonXDLParseAhead::BytesOutsideText(const Tag& tag, const Attrib* attribs) const {
    const auto outside = [this](std::string_view text) { return InText(text) ? 0 : text.size(); };
    std::size_t bytes = outside(tag.name) + outside(tag.value);
    for (std::size_t i = 0; i < tag.attribCount; ++i)
        bytes += outside(attribs[i].name) + outside(attribs[i].value);
    return bytes;
}

char* YonXDLParseAhead::CopyOutsideText(Tag& tag, Attrib* attribs, char* out) const {
    const auto copy = [this, &out](std::string_view& text) {
        if (text.empty() || InText(text))
            return;
        std::memcpy(out, text.data(), text.size());
        text = std::string_view(out, text.size());
        out += text.size();
    };
    copy(tag.name);
    copy(tag.value);
    for (std::size_t i = 0; i < tag.attribCount; ++i) {
        copy(attribs[i].name);
        copy(attribs[i].value);
    }
    return out;
}

bool YonXDLParseAhead::TakeBatch() {
    if (m_ptrBatch)
        HoldTag();
    if (!m_blnAhead) {
        // Filled here, one batch at a time.
        if (m_enmFilledEnding != Ending::Reading)
            return false;
        m_ptrBatch = &m_arrBatches[0];
        m_intNext = 0;
        Fill<false>(*m_ptrBatch, m_enmFilledEnding);
        return true;
    }
    std::unique_lock<std::mutex> lock(m_objMutex);
    if (m_ptrBatch) {
        m_ptrBatch = nullptr;
        ++m_intReleased;
        m_objFreed.notify_one();
    }
    m_objFilled.wait(lock,
                     [this] { return m_intFilled > m_intTaken || m_enmFilledEnding != Ending::Reading; });
    if (m_intFilled == m_intTaken)
        return false;
    m_ptrBatch = &m_arrBatches[m_intTaken % kBatches];
    ++m_intTaken;
    m_intNext = 0;
    return true;
}

void YonXDLParseAhead::Run() {
    for (;;) {
        Batch* batch;
        {
            std::unique_lock<std::mutex> lock(m_objMutex);
            m_objFreed.wait(lock, [this] { return m_blnStop || m_intFilled < m_intReleased + kBatches; });
            if (m_blnStop)
                return;
            batch = &m_arrBatches[m_intFilled % kBatches];
        }
        Ending ending = Ending::Reading;
        Fill<true>(*batch, ending);
        {
            std::lock_guard<std::mutex> lock(m_objMutex);
            ++m_intFilled;
            m_enmFilledEnding = ending;
        }
        m_objFilled.notify_one();
        if (ending != Ending::Reading)
            return;
    }
}

template <bool stream> void YonXDLParseAhead::Fill(Batch& batch, Ending& ending) {
    using Token = YonXDLPullParser::Token;
    batch.tagCount = 0;
    batch.attribCount = 0;
    batch.textsUsed = 0;
    batch.oldAttribs.clear();
    batch.oldTexts.clear();
    try {
        if (!batch.tags)
            batch.tags = std::make_unique_for_overwrite<Tag[]>(m_intBatchTags);
        while (batch.tagCount < m_intBatchTags) {
            const Token token = m_objParser.Next();
            if (token == Token::End || token == Token::Refused) {
                ending = token == Token::End ? Ending::End : Ending::Refused;
                break;
            }
            Write<stream>(batch, token == Token::StartTag);
        }
    } catch (const std::bad_alloc&) {
        ending = Ending::NoMemory;
    }
    if constexpr (stream)
        StoresDone();
}

template <bool stream> [[gnu::always_inline]] inline void YonXDLParseAhead::Write(Batch& batch, bool start) {
    const std::size_t open = m_objParser.CountOpen();
    // A tag counts once it is stored: running out of memory on the way leaves it out.
    Tag& to = batch.tags[batch.tagCount];
    if (!start) {
        StoreTag<stream>(to, Tag{{}, {}, open, nullptr, 0, 0, false, true});
        ++batch.tagCount;
        return;
    }
    const std::size_t count = m_objParser.CountAttributes();
    MakeRoom(batch.attribs, batch.attribSize, batch.attribCount, batch.oldAttribs, count, m_intBatchAttribs);
    Attrib* attribs = batch.attribs.get() + batch.attribCount;
    Tag tag{m_objParser.Name(),
            m_objParser.Value(),
            open,
            attribs,
            static_cast<std::uint32_t>(count),
            static_cast<std::uint32_t>(m_objParser.UnitsPassed()),
            true,
            m_objParser.IsEmptyElement()};
    // Texts stand in the text itself but where the parser decoded them (rarely).
    bool inText = (tag.name.empty() || InText(tag.name)) && (tag.value.empty() || InText(tag.value));
    for (std::size_t i = 0; i < count; ++i) {
        const YonXDLPullParser::Attribute& attribute = m_objParser.GetAttribute(i);
        inText &= InText(attribute.name) && (attribute.value.empty() || InText(attribute.value));
        StoreAttrib<stream>(attribs[i], attribute.name, attribute.value);
    }
    if (!inText) {
        MakeRoom(batch.texts, batch.textsSize, batch.textsUsed, batch.oldTexts,
                 BytesOutsideText(tag, attribs), kLeastTexts);
        char* texts = batch.texts.get();
        batch.textsUsed =
            static_cast<std::size_t>(CopyOutsideText(tag, attribs, texts + batch.textsUsed) - texts);
    }
    StoreTag<stream>(to, tag);
    batch.attribCount += count;
    ++batch.tagCount;
}

YonXDLPullParser::Token YonXDLParseAhead::Ended() {
    Stop(); // the thread is done filling: it ends of itself
    m_enmEnding = m_enmFilledEnding;
    m_ptrTag = &kNoTag;
    m_intOpen = 0;
    m_ptrBatch = nullptr;
    GiveBackText();
    if (m_enmEnding == Ending::End)
        return YonXDLPullParser::Token::End;
    if (m_enmEnding == Ending::Refused) {
        m_strError = m_objParser.Get_strError();
        return YonXDLPullParser::Token::Refused;
    }
    m_enmEnding = Ending::Refused;
    m_strError = YonXDLPullParser::kNoMemory;
    throw std::bad_alloc();
}

void YonXDLParseAhead::GiveAwayUnits(std::size_t upTo) {
    for (; m_intUnitsGiven < upTo; ++m_intUnitsGiven)
        YonLargeMemory::Free(m_ptrBlock + m_intUnitsGiven * YonLargeMemory::kUnit, YonLargeMemory::kUnit);
}

void YonXDLParseAhead::GiveBackText() {
    if (!m_ptrBlock)
        return;
    const std::size_t given = m_intUnitsGiven * YonLargeMemory::kUnit;
    if (given < m_intBlockSize)
        YonLargeMemory::Free(m_ptrBlock + given, m_intBlockSize - given);
    m_ptrBlock = nullptr;
}

} // namespace YON
