/*
 * Builds XML text in one memory block and hands it to an output function piece by piece. The most
 * recent start tag stays unfinished in the block, so that its attributes and value can still be
 * set or replaced; opening a child or closing the element ends it. Offsets of its parts are kept
 * relative to the tag's start, because making room may move or replace the block. Finish comes
 * last: it closes what is still open and sends the rest. Two caches, keyed by the addresses of
 * names and type texts, save encoding the same start again.
 */
#include "YonXDLTextSink.h"

#include "YonConstText.h"
#include "YonGUID128.h"
#include "YonXDLPullParser.h"
#include "YonXDLText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

namespace YON {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kValueStart = " v=\"";

char* Put(char* out, std::string_view text) { return YonXDLText::Copy(out, text); }

const YonConstText& kTypeName = YonConstText::Of("T");
const YonConstText& kTypeTag = YonConstText::Of("t");
// The most characters of a number's decimal text, which needs no encoding (digits and a minus sign).
constexpr std::size_t kDigits = 11;

} // namespace

// The root's tag is left unfinished, so attributes can be set on the root right after
// construction. Its level is index 0 of m_arrOpen, and Open relies on there being at least that
// one.
YonXDLTextSink::YonXDLTextSink(const std::string& root, const YonXDLWriter::Sink& output, bool declaration)
    : m_objOutput(output), m_ptrBlock(new char[kBlockSize]), m_intSize(kBlockSize),
      m_ptrStartTexts(new StartText[std::size_t{1} << kStartTextBits]) {
    if (declaration)
        Done(Put(Room(kDeclaration.size()), kDeclaration));
    m_arrOpen.emplace_back();
    StartTag(root);
    m_intDepth = 1;
}

// Keeps the first reason; later failures do not overwrite it. Being noexcept, it must catch what
// the assignment to the string may throw.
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

// Makes at least n characters free behind m_intUsed, first by sending finished text, then by
// growing. With 900 characters used and a tag starting at 850, 850 leave and the remaining 50 move
// to the front. Pointers into the block taken earlier must not be used afterwards.
void YonXDLTextSink::MakeRoom(std::size_t n) {
    // Everything before the tag being made is final: it leaves (after a failure it is dropped).
    const std::size_t leaving = m_blnTag ? m_intTag : m_intUsed;
    if (leaving > 0) {
        if (!m_blnFailed && !m_objOutput(m_ptrBlock.get(), leaving))
            Fail("the text could not be written");
        std::memmove(m_ptrBlock.get(), m_ptrBlock.get() + leaving, m_intUsed - leaving);
        m_intUsed -= leaving;
        m_intTag = 0;
    }
    if (m_intSize - m_intUsed >= n)
        return;
    // A tag larger than the block (a long value): the block grows to hold it whole.
    const std::size_t size = std::max(2 * m_intSize, m_intUsed + n);
    std::unique_ptr<char[]> block(new char[size]);
    std::memcpy(block.get(), m_ptrBlock.get(), m_intUsed);
    m_ptrBlock = std::move(block);
    m_intSize = size;
}

// m_blnTag must still be false here: all earlier text may then leave the block, and m_intTag is
// set only once the new tag's place is known.
void YonXDLTextSink::StartTag(const std::string& name) {
    char* start;
    char* p;
    if (const StartText* kept = StartTextOf(name, nullptr, nullptr)) {
        // CopyStart copies a fixed number of characters, possibly more than the start has, so the
        // room is for the whole text array.
        start = Room(sizeof kept->text);
        p = CopyStart(start, *kept);
    } else {
        start = Room(1 + YonXDLText::MaxNameSize(name.size()));
        p = start;
        *p++ = '<';
        p = YonXDLText::WriteName(p, name, false);
    }
    m_intTag = static_cast<std::size_t>(start - m_ptrBlock.get());
    m_intNameEnd = static_cast<std::size_t>(p - start);
    Done(p);
    m_blnTag = true;
    m_intAttribs = 0;
    m_intValue = kNoValue;
}

void YonXDLTextSink::EndTag(bool subElements) {
    if (subElements) {
        // The name is kept for the end tag ("<" not included).
        const std::size_t n = m_intNameEnd - 1;
        // m_arrNames is a stack of the names of open elements laid end to end, of which m_intNames
        // characters are in use.
        if (m_arrNames.size() - m_intNames < n)
            m_arrNames.resize(2 * m_arrNames.size() + n);
        // Copies the name as written, after encoding, so that start and end tag agree. It has to
        // happen now: once m_blnTag is false, the tag may leave the block.
        YonXDLText::Copy(m_arrNames.data() + m_intNames,
                         std::string_view(m_ptrBlock.get() + m_intTag + 1, n));
        m_intNames += n;
        m_arrOpen[m_intDepth - 1].nameSize = m_intNameEnd - 1;
    }
    char* p = Room(3);
    if (!subElements)
        *p++ = '/';
    *p++ = '>';
    *p++ = '\n';
    Done(p);
    m_blnTag = false;
}

void YonXDLTextSink::Open(const std::string& name, bool) {
    if (m_blnTag)
        EndTag(true);
    ++m_arrOpen[m_intDepth - 1].subElements;
    if (m_intDepth == m_arrOpen.size())
        m_arrOpen.emplace_back();
    StartTag(name);
    // Levels are reused, so old counts must be cleared. nameSize stays 0 until EndTag saves a
    // name, which lets Abandon subtract it in either state.
    m_arrOpen[m_intDepth] = Level{};
    ++m_intDepth;
}

// A tag still unfinished means that nothing was put inside the element, hence the short form.
// Otherwise the name on top of m_arrNames is this element's, since its children have removed
// theirs.
void YonXDLTextSink::Close() {
    if (m_blnTag) {
        EndTag(false);
    } else {
        const std::size_t nameSize = m_arrOpen[m_intDepth - 1].nameSize;
        char* p = Room(4 + nameSize);
        *p++ = '<';
        *p++ = '/';
        m_intNames -= nameSize;
        p = Put(p, std::string_view(m_arrNames.data() + m_intNames, nameSize));
        *p++ = '>';
        *p++ = '\n';
        Done(p);
    }
    --m_intDepth;
}

// Drops the current level without writing an end tag. The text is broken from here on, so Fail
// comes first: after it nothing more reaches the output.
void YonXDLTextSink::Abandon() noexcept {
    Fail("an element could not be written whole");
    if (m_intDepth == 0)
        return;
    m_blnTag = false;
    m_intNames -= m_arrOpen[m_intDepth - 1].nameSize;
    --m_intDepth;
}

// Replaces a stretch of the unfinished tag with text and shifts what follows. Replacing 6
// characters at offset 5 by 8 moves an attribute that began at 11 to 13. The end of the replaced
// attribute is left to the caller, and text must not point into the block, which may move.
void YonXDLTextSink::Splice(std::size_t at, std::size_t removed, std::string_view text) {
    if (text.size() > removed)
        Room(text.size() - removed);
    char* p = m_ptrBlock.get() + m_intTag + at;
    const std::size_t after = m_intUsed - (m_intTag + at + removed);
    std::memmove(p + text.size(), p + removed, after);
    std::memcpy(p, text.data(), text.size());
    m_intUsed = m_intUsed - removed + text.size();
    // The pieces that start after the spliced bytes move with them.
    const std::size_t from = at + removed;
    const auto move = [removed, &text](std::size_t& offset) { offset = offset - removed + text.size(); };
    for (std::size_t i = 0; i < m_intAttribs; ++i) {
        if (m_arrAttribs[i].begin >= from) {
            move(m_arrAttribs[i].begin);
            move(m_arrAttribs[i].end);
        }
    }
    if (m_intValue != kNoValue && m_intValue >= from)
        move(m_intValue);
}

// write gets a buffer of size characters, the most it may need, and returns the end of what it
// wrote. The attribute goes directly into the block when it is new and no value is set; otherwise
// it is built aside and spliced in.
template <typename Write>
void YonXDLTextSink::PutAttribute(const YonConstText& name, std::size_t size, Write&& write) {
    if (!Changing())
        return;
    // Interned texts are one object per text: the same name is the same pointer.
    Attrib* attrib = nullptr;
    for (std::size_t i = 0; i < m_intAttribs; ++i) {
        if (m_arrAttribs[i].name == &name)
            attrib = &m_arrAttribs[i];
    }
    if (!attrib && m_intValue == kNoValue) {
        // The common case: a new attribute at the end of the tag.
        if (m_intAttribs == m_arrAttribs.size())
            m_arrAttribs.push_back(Attrib{});
        char* start = Room(size);
        char* end = write(start);
        Done(end);
        m_arrAttribs[m_intAttribs++] =
            Attrib{&name, static_cast<std::size_t>(start - m_ptrBlock.get()) - m_intTag,
                   static_cast<std::size_t>(end - m_ptrBlock.get()) - m_intTag};
        return;
    }
    // An attribute set again keeps its place; a new one after the value goes before it.
    std::string text(size, '\0');
    text.resize(static_cast<std::size_t>(write(text.data()) - text.data()));
    if (attrib) {
        const std::size_t begin = attrib->begin;
        Splice(begin, attrib->end - begin, text);
        attrib->end = begin + text.size();
        return;
    }
    if (m_intAttribs == m_arrAttribs.size())
        m_arrAttribs.push_back(Attrib{});
    // Read before Splice, which moves m_intValue behind the inserted text.
    const std::size_t begin = m_intValue;
    Splice(begin, 0, text);
    m_arrAttribs[m_intAttribs++] = Attrib{&name, begin, begin + text.size()};
}

void YonXDLTextSink::SetAttribute(const YonConstText& name, std::string_view value) {
    const std::string& prefix = name.Get_strXDLAttribute();
    PutAttribute(name, prefix.size() + YonXDLText::MaxValueSize(value.size()) + 1,
                 [&prefix, value](char* out) {
                     out = YonXDLText::WriteValue(Put(out, prefix), value);
                     *out++ = '"';
                     return out;
                 });
}

// The constant brings its text in written form, so its exact length is the size and no encoding
// runs here.
void YonXDLTextSink::SetAttribute(const YonConstText& name, const YonConstText& value) {
    const std::string& prefix = name.Get_strXDLAttribute();
    const std::string& text = value.Get_strXDLValue();
    PutAttribute(name, prefix.size() + text.size() + 1, [&prefix, &text](char* out) {
        out = Put(Put(out, prefix), text);
        *out++ = '"';
        return out;
    });
}

void YonXDLTextSink::SetAttribute(const YonConstText& name, const YonGUID128& value) {
    // The text form of a GUID is hex digits and dashes, which need no encoding.
    const std::string& prefix = name.Get_strXDLAttribute();
    PutAttribute(name, prefix.size() + YonGUID128::kTextSize + 1, [&prefix, &value](char* out) {
        out = Put(out, prefix);
        value.ToChars(out);
        out += YonGUID128::kTextSize;
        *out++ = '"';
        return out;
    });
}

// size must bound what write produces. An empty value removes an earlier one and leaves the tag
// without a value attribute.
template <typename Write> void YonXDLTextSink::PutValue(bool empty, std::size_t size, Write&& write) {
    if (!Changing())
        return;
    // The value's text is the tag's last piece: a value set again replaces it there.
    if (m_intValue != kNoValue)
        m_intUsed = m_intTag + m_intValue;
    m_intValue = kNoValue;
    if (empty)
        return;
    char* p = Room(kValueStart.size() + size + 1);
    m_intValue = static_cast<std::size_t>(p - m_ptrBlock.get()) - m_intTag;
    p = write(Put(p, kValueStart));
    *p++ = '"';
    Done(p);
}

void YonXDLTextSink::SetValue(std::string_view value) {
    PutValue(value.empty(), YonXDLText::MaxValueSize(value.size()),
             [value](char* out) { return YonXDLText::WriteValue(out, value); });
}

void YonXDLTextSink::SetValue(const YonConstText& value) {
    const std::string& text = value.Get_strXDLValue();
    PutValue(text.empty(), text.size(), [&text](char* out) { return Put(out, text); });
}

void YonXDLTextSink::SetValue(int value) {
    // The longest 32-bit int, -2147483648, has 11 characters, so to_chars finds enough room.
    PutValue(false, kDigits, [value](char* out) { return std::to_chars(out, out + kDigits, value).ptr; });
}

// Returns both type attributes as one ready text, made on first use. Each pair has one possible
// slot and replaces whatever pair was there, so the pointer holds only until a later call that
// lands on the same slot. Null means the text does not fit and the caller must write the
// attributes another way.
const YonXDLTextSink::TypeText* YonXDLTextSink::TypeTextOf(const YonConstText& typeName,
                                                           const YonConstText& typeTag) {
    const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(&typeName) ^
                               reinterpret_cast<std::uintptr_t>(&typeTag) * 0xC2B2AE3D27D4EB4Full) *
                              0x9E3779B97F4A7C15ull;
    TypeText& entry = m_arrTypeTexts[key >> (64 - kTypeTextBits)];
    if (entry.name == &typeName && entry.tag == &typeTag)
        return &entry;
    const std::string& nameAttribute = kTypeName.Get_strXDLAttribute();
    const std::string& tagAttribute = kTypeTag.Get_strXDLAttribute();
    const std::string& nameText = typeName.Get_strXDLValue();
    const std::string& tagText = typeTag.Get_strXDLValue();
    // Where the second attribute starts, the first one's closing quote included: a prefix of 4, a
    // type name of 3 and the quote give 8.
    const std::size_t tagAt = nameAttribute.size() + nameText.size() + 1;
    const std::size_t size = tagAt + tagAttribute.size() + tagText.size() + 1;
    if (size > sizeof entry.text)
        return nullptr;
    char* p = Put(Put(entry.text, nameAttribute), nameText);
    *p++ = '"';
    p = Put(Put(p, tagAttribute), tagText);
    *p = '"';
    entry.name = &typeName;
    entry.tag = &typeTag;
    entry.size = static_cast<std::uint32_t>(size);
    entry.tagAt = static_cast<std::uint32_t>(tagAt);
    return &entry;
}

// out needs room for the whole text array, whatever the start's size. Characters copied beyond
// start.size do not count: the returned end lies before them, and the next piece overwrites them.
char* YonXDLTextSink::CopyStart(char* out, const StartText& start) {
    // Most starts fit in the first half: a copy of a fixed size is a few moves, without a call.
    if (start.size <= sizeof start.text / 2)
        std::memcpy(out, start.text, sizeof start.text / 2);
    else
        std::memcpy(out, start.text, sizeof start.text);
    return out + start.size;
}

// Returns the written start of an element: "<" and the name, plus the type attributes if typeName
// is given. typeTag must then be given too, since it is dereferenced. Null means the start is too
// long to keep.
const YonXDLTextSink::StartText* YonXDLTextSink::StartTextOf(const std::string& name,
                                                             const YonConstText* typeName,
                                                             const YonConstText* typeTag) {
    // Member names are constants, the same text at the same address each time; an item's name is made
    // anew at an address where other names were before, hence the name's text is compared too.
    // A type name goes with one tag nearly always: the name's address and the type name's find the entry.
    const std::uint64_t key =
        (reinterpret_cast<std::uintptr_t>(&name) ^ (reinterpret_cast<std::uintptr_t>(typeName) >> 3)) *
        0x9E3779B97F4A7C15ull;
    StartText& entry = m_ptrStartTexts[key >> (64 - kStartTextBits)];
    const std::size_t n = name.size();
    if (entry.name == &name && entry.typeName == typeName && entry.typeTag == typeTag &&
        entry.nameSize == n && YonXDLPullParser::SameText(std::string_view(entry.raw, n), name))
        return &entry;
    // Uses the worst case of the encoding, because the written length is known only after
    // WriteName has run.
    if (n > sizeof entry.raw || 1 + YonXDLText::MaxNameSize(n) > sizeof entry.text)
        return nullptr;
    const TypeText* type = typeName ? TypeTextOf(*typeName, *typeTag) : nullptr;
    if (typeName && (!type || 1 + YonXDLText::MaxNameSize(n) + type->size > sizeof entry.text))
        return nullptr;
    char* p = entry.text;
    *p++ = '<';
    p = YonXDLText::WriteName(p, name, false);
    if (type)
        p = Put(p, std::string_view(type->text, type->size));
    entry.size = static_cast<std::uint32_t>(p - entry.text);
    std::memcpy(entry.raw, name.data(), n);
    entry.nameSize = static_cast<std::uint32_t>(n);
    entry.name = &name;
    entry.typeName = typeName;
    entry.typeTag = typeTag;
    return &entry;
}

// The joint copy is possible only on an untouched tag. Otherwise either attribute might exist
// already or a value might follow, and PutAttribute deals with both.
void YonXDLTextSink::SetTypeInfo(const YonConstText& typeName, const YonConstText& typeTag) {
    if (!Changing())
        return;
    const TypeText* type =
        m_intAttribs == 0 && m_intValue == kNoValue ? TypeTextOf(typeName, typeTag) : nullptr;
    if (!type) {
        SetAttribute(kTypeName, typeName);
        SetAttribute(kTypeTag, typeTag);
        return;
    }
    // A tag with nothing set yet: the kept text is copied whole.
    if (m_arrAttribs.size() < 2)
        m_arrAttribs.resize(2);
    char* p = Room(sizeof type->text);
    const std::size_t begin = static_cast<std::size_t>(p - m_ptrBlock.get()) - m_intTag;
    std::memcpy(p, type->text, sizeof type->text);
    Done(p + type->size);
    // Recorded as two attributes split at tagAt, so that SetAttribute can later replace each by
    // itself.
    m_arrAttribs[0] = Attrib{&kTypeName, begin, begin + type->tagAt};
    m_arrAttribs[1] = Attrib{&kTypeTag, begin + type->tagAt, begin + type->size};
    m_intAttribs = 2;
}

// Writes an element without children in one step, from "<" to the line feed. As it is complete at
// once, no level is pushed and no name saved; only the parent's tag is ended and its count raised.
template <typename Write>
void YonXDLTextSink::PutElement(const std::string& name, const YonConstText& typeName,
                                const YonConstText& typeTag, bool empty, std::size_t size, Write&& write) {
    const StartText* start = StartTextOf(name, &typeName, &typeTag);
    if (!start) {
        // Name and type information too long to keep: the calls one by one.
        Open(name, true);
        SetTypeInfo(typeName, typeTag);
        PutValue(empty, size, std::forward<Write>(write));
        Close();
        return;
    }
    if (m_blnTag)
        EndTag(true);
    ++m_arrOpen[m_intDepth - 1].subElements;
    // The 4 stands for the closing quote, '/', '>' and the line feed. A start of 20 characters and
    // a number need 20 + 4 + 11 + 4 = 39, but the room is never less than CopyStart's fixed copy.
    char* p =
        CopyStart(Room(std::max(sizeof start->text, start->size + kValueStart.size() + size + 4)), *start);
    if (!empty) {
        std::memcpy(p, kValueStart.data(), kValueStart.size());
        p = write(p + kValueStart.size());
        *p++ = '"';
    }
    *p++ = '/';
    *p++ = '>';
    *p++ = '\n';
    Done(p);
}

void YonXDLTextSink::ValueElement(const std::string& name, bool, const YonConstText& typeName,
                                  const YonConstText& typeTag, std::string_view value) {
    PutElement(name, typeName, typeTag, value.empty(), YonXDLText::MaxValueSize(value.size()),
               [value](char* out) { return YonXDLText::WriteValue(out, value); });
}

void YonXDLTextSink::ValueElement(const std::string& name, bool, const YonConstText& typeName,
                                  const YonConstText& typeTag, const YonConstText& value) {
    const std::string& text = value.Get_strXDLValue();
    PutElement(name, typeName, typeTag, text.empty(), text.size(),
               [&text](char* out) { return Put(out, text); });
}

void YonXDLTextSink::ValueElement(const std::string& name, bool, const YonConstText& typeName,
                                  const YonConstText& typeTag, int value) {
    PutElement(name, typeName, typeTag, false, kDigits,
               [value](char* out) { return std::to_chars(out, out + kDigits, value).ptr; });
}

// The text of a GUID has a fixed length, so the size is exact and the value never counts as empty.
void YonXDLTextSink::ValueElement(const std::string& name, bool, const YonConstText& typeName,
                                  const YonConstText& typeTag, const YonGUID128& value) {
    PutElement(name, typeName, typeTag, false, YonGUID128::kTextSize, [&value](char* out) {
        value.ToChars(out);
        return out + YonGUID128::kTextSize;
    });
}

// Counts direct children, whether made by Open or by PutElement. An element must be open; after
// Finish there is none.
std::size_t YonXDLTextSink::CountSubElements() const { return m_arrOpen[m_intDepth - 1].subElements; }

// Closes every level up to the root, then sends what is left in the block. Returns 1 on success
// and 0 if anything failed on the way, earlier failures included. A second call writes nothing and
// returns the same result.
int YonXDLTextSink::Finish() {
    while (m_intDepth > 0)
        Close();
    if (m_intUsed > 0 && !m_blnFailed && !m_objOutput(m_ptrBlock.get(), m_intUsed))
        Fail("the text could not be written");
    m_intUsed = 0;
    return m_blnFailed ? 0 : 1;
}

} // namespace YON
