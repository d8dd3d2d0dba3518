#include "YonXDLParseAhead.h"

#include "YonLargeMemory.h"
#include "YonTextBuffer.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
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

// Stores an item of a batch. stream: the reader reads it once, later and on another processor; then it goes
// past the caches where the processor can, so that the parsing side never waits for lines the reader holds.
template <bool stream, typename T> [[gnu::always_inline]] inline void Store(T& to, const T& item) {
#if defined(__SSE2__)
    if constexpr (stream) {
        static_assert(sizeof(T) % 16 == 0 && alignof(T) >= 16);
        const auto* from = reinterpret_cast<const __m128i*>(&item);
        auto* into = reinterpret_cast<__m128i*>(&to);
        for (std::size_t i = 0; i < sizeof(T) / 16; ++i)
            _mm_stream_si128(into + i, _mm_loadu_si128(from + i));
        return;
    }
#endif
    to = item;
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
      m_intTextFrom(reinterpret_cast<std::uintptr_t>(m_ptrBlock)), m_intTextSpan(m_intBlockSize),
      m_intBatchTags(std::min(kBatchTags, text.m_intSize / 3 + 1)),
      m_intBatchAttribs(std::min(kBatchAttribs, text.m_intSize / 4 + 1)),
      m_objParser(m_ptrBlock ? m_ptrBlock : m_arrNoText, std::exchange(text.m_intSize, 0), lineEndsRemoved,
                  YonXDLPullParser::CallerGivesAwayUnits{}),
      m_ptrTag(&kNoTag) {
    const bool ahead =
        parsing == Parsing::Ahead || (parsing == Parsing::BySize && m_intBlockSize > YonLargeMemory::kUnit);
    if (!ahead)
        return;
    try {
        m_objThread = std::thread([this] { Run(); });
        m_blnAhead = true;
    } catch (const std::system_error&) {
        // No thread to be had: the batches are filled on the reader's thread.
    } catch (const std::bad_alloc&) {
    }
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
    m_ptrAttribs = tag.attribs;
    if (tag.unitsPassed > m_intUnitsGiven)
        GiveAwayUnits(tag.unitsPassed);
    return Token::StartTag;
}

void YonXDLParseAhead::HoldTag() {
    if (m_ptrTag == &kNoTag || m_ptrTag == &m_objHeld.tag)
        return;
    std::size_t bytes = 0;
    const auto count = [this, &bytes](std::string_view text) { bytes += InText(text) ? 0 : text.size(); };
    count(m_ptrTag->name);
    count(m_ptrTag->value);
    for (std::size_t i = 0; i < m_ptrTag->attribCount; ++i) {
        count(m_ptrAttribs[i].name);
        count(m_ptrAttribs[i].value);
    }
    Held& held = m_objHeld;
    held.texts.clear();
    held.texts.reserve(bytes); // no moving while the views below are made
    const auto keep = [this, &held](std::string_view text) {
        if (text.empty() || InText(text))
            return text;
        const std::size_t at = held.texts.size();
        held.texts.append(text);
        return std::string_view(held.texts.data() + at, text.size());
    };
    held.tag = *m_ptrTag;
    held.tag.name = keep(m_ptrTag->name);
    held.tag.value = keep(m_ptrTag->value);
    held.attribs.clear();
    for (std::size_t i = 0; i < m_ptrTag->attribCount; ++i)
        held.attribs.push_back(Attrib{keep(m_ptrAttribs[i].name), keep(m_ptrAttribs[i].value)});
    held.tag.attribs = held.attribs.data();
    m_ptrTag = &held.tag;
    m_ptrAttribs = held.attribs.data();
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
    Tag tag;
    tag.open = m_objParser.CountOpen();
    tag.start = start;
    if (!start) {
        tag.empty = true;
        tag.name = tag.value = {};
        tag.attribs = nullptr;
        tag.attribCount = 0;
        tag.unitsPassed = 0;
        Store<stream>(batch.tags[batch.tagCount++], tag);
        return;
    }
    const std::size_t count = m_objParser.CountAttributes();
    tag.empty = m_objParser.IsEmptyElement();
    tag.unitsPassed = static_cast<std::uint32_t>(m_objParser.UnitsPassed());
    tag.attribCount = static_cast<std::uint32_t>(count);
    tag.name = m_objParser.Name();
    tag.value = m_objParser.Value();
    if (batch.attribSize - batch.attribCount < count)
        MakeAttribRoom(batch, count);
    tag.attribs = batch.attribs.get() + batch.attribCount;
    // Texts stand in the text itself but where the parser decoded them (rarely).
    bool inText = (tag.name.empty() || InText(tag.name)) && (tag.value.empty() || InText(tag.value));
    Attrib* attribs = batch.attribs.get() + batch.attribCount;
    for (std::size_t i = 0; i < count; ++i) {
        const YonXDLPullParser::Attribute& attribute = m_objParser.GetAttribute(i);
        inText &= InText(attribute.name) && (attribute.value.empty() || InText(attribute.value));
        Store<stream>(attribs[i], Attrib{attribute.name, attribute.value});
    }
    if (!inText)
        WriteCopying(batch, tag);
    batch.attribCount += count;
    Store<stream>(batch.tags[batch.tagCount++], tag);
}

void YonXDLParseAhead::WriteCopying(Batch& batch, Tag& tag) {
    std::size_t bytes = 0;
    const auto count = [this, &bytes](std::string_view text) { bytes += InText(text) ? 0 : text.size(); };
    count(tag.name);
    count(tag.value);
    Attrib* attribs = batch.attribs.get() + batch.attribCount; // the tag's, just written
    for (std::size_t i = 0; i < tag.attribCount; ++i) {
        count(attribs[i].name);
        count(attribs[i].value);
    }
    if (batch.textsSize - batch.textsUsed < bytes) {
        // A new block for the texts; the one before stays while tags of the batch hold its texts.
        const std::size_t size = std::max({bytes, 2 * batch.textsSize, kLeastTexts});
        auto texts = std::make_unique_for_overwrite<char[]>(size);
        if (batch.textsUsed > 0)
            batch.oldTexts.push_back(std::move(batch.texts));
        batch.texts = std::move(texts);
        batch.textsSize = size;
        batch.textsUsed = 0;
    }
    const auto keep = [this, &batch](std::string_view text) {
        if (text.empty() || InText(text))
            return text;
        char* copy = batch.texts.get() + batch.textsUsed;
        std::memcpy(copy, text.data(), text.size());
        batch.textsUsed += text.size();
        return std::string_view(copy, text.size());
    };
    tag.name = keep(tag.name);
    tag.value = keep(tag.value);
    for (std::size_t i = 0; i < tag.attribCount; ++i)
        attribs[i] = Attrib{keep(attribs[i].name), keep(attribs[i].value)};
}

void YonXDLParseAhead::MakeAttribRoom(Batch& batch, std::size_t count) const {
    // A new array; the one before stays while tags of the batch hold its attributes.
    const std::size_t size = std::max({count, 2 * batch.attribSize, m_intBatchAttribs});
    auto attribs = std::make_unique_for_overwrite<Attrib[]>(size);
    if (batch.attribCount > 0)
        batch.oldAttribs.push_back(std::move(batch.attribs));
    batch.attribs = std::move(attribs);
    batch.attribSize = size;
    batch.attribCount = 0;
}

YonXDLPullParser::Token YonXDLParseAhead::Ended() {
    Stop(); // the thread is done filling: it ends of itself
    m_enmEnding = m_enmFilledEnding;
    m_ptrTag = &kNoTag;
    m_ptrAttribs = nullptr;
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
