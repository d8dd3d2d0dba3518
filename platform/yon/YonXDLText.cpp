/*
 * Turns arbitrary byte strings into names and attribute values that fit into XML text, and turns
 * them back. The writing half fills a caller's buffer through a moving out pointer without
 * checking its size, so the caller must provide MaxNameSize or MaxValueSize characters beforehand.
 * The reading half returns views: into the input when nothing had to be decoded, otherwise into
 * the caller's scratch string, which must outlive the view and stay unchanged. Both halves share
 * one UTF-8 check, Utf8Length, so the multi-byte sequences one side writes raw are those the other
 * accepts.
 */
#include "YonXDLText.h"

#include "YonWordBytes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace YON {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Lookup tables indexed by byte value. Bytes from 0x80 up stay false in all three, so the scanning
// loops stop at them and the code there can check the whole UTF-8 sequence.
struct Tables {
    // Bytes a value is written with as they stand.
    std::array<bool, 256> writePlain{};
    // Bytes of a raw attribute value that need no decoding (ASCII only; non-ASCII is checked apart).
    std::array<bool, 256> readPlain{};
    // Characters of a name written as it stands (after its first letter).
    std::array<bool, 256> nameChar{};

    constexpr Tables() {
        for (int c = 0x20; c < 0x80; ++c) {
            writePlain[c] = true;
            readPlain[c] = true;
        }
        for (unsigned char c : {'&', '<', '>', '"', '\\'})
            writePlain[c] = false;
        for (unsigned char c : {'&', '<', '\\'})
            readPlain[c] = false;
        for (int c = 'a'; c <= 'z'; ++c)
            nameChar[c] = true;
        for (int c = 'A'; c <= 'Z'; ++c)
            nameChar[c] = true;
        for (int c = '0'; c <= '9'; ++c)
            nameChar[c] = true;
        for (unsigned char c : {'_', '-', '.'})
            nameChar[c] = true;
    }
};

constexpr Tables kTables;

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool StartsWithXml(std::string_view name) {
    return name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
}

char* Put(char* out, const char* text, std::size_t n) {
    return YonXDLText::Copy(out, std::string_view(text, n));
}

char* PutHexByte(char* out, unsigned char c) {
    out[0] = '\\';
    out[1] = 'x';
    out[2] = kHexDigits[c >> 4];
    out[3] = kHexDigits[c & 0xF];
    return out + 4;
}

// Expects a code point already passed by IsXmlChar, so surrogates and values above 0x10FFFF do not
// arrive here. Each continuation byte takes six bits: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 =
// 0xA9.
void AppendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsXmlChar(unsigned long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Decodes the reference starting at p (which is '&'), reading no further than end; appends the
// character and returns the position after ';', or null when the reference is malformed, undefined or
// names a character XML cannot carry.
const char* ReadReference(const char* p, const char* end, std::string& out) {
    // The semicolon is part of each name, so "&lt" without it finds no match and the reference is
    // refused.
    static constexpr struct {
        std::string_view name;
        char c;
    } kNamed[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    ++p;
    if (p == end)
        return nullptr;
    if (*p != '#') {
        const std::string_view rest(p, static_cast<std::size_t>(end - p));
        for (const auto& entity : kNamed) {
            if (rest.starts_with(entity.name)) {
                out.push_back(entity.c);
                return p + entity.name.size();
            }
        }
        return nullptr;
    }
    ++p;
    // Only a small 'x' marks a hex reference. In "&#X41;" the 'X' is no decimal digit, so no
    // digits are found and the reference fails.
    const bool hex = p < end && *p == 'x';
    if (hex)
        ++p;
    unsigned long cp = 0;
    const char* digits = p;
    for (; p < end; ++p) {
        const int d =
            hex ? HexValue(static_cast<unsigned char>(*p)) : (*p >= '0' && *p <= '9' ? *p - '0' : -1);
        if (d < 0)
            break;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        // Checked after every digit, which keeps cp at most 0x10FFFF before the next
        // multiplication: the product cannot overflow even a 32-bit unsigned long, however many
        // digits follow.
        if (cp > 0x10FFFF)
            return nullptr;
    }
    if (p == digits || p == end || *p != ';' || !IsXmlChar(cp))
        return nullptr;
    AppendUtf8(out, cp);
    return p + 1;
}

// Undoes the backslash layer in place.
void ReadBackslashes(std::string& text) {
    std::size_t w = 0;
    const std::size_t n = text.size();
    for (std::size_t r = 0; r < n;) {
        const char c = text[r];
        if (c == '\\' && r + 1 < n) {
            // Both backslashes are consumed together, so the second cannot start a sequence of its
            // own: \\x41 yields the four characters \x41, not the letter A.
            if (text[r + 1] == '\\') {
                text[w++] = '\\';
                r += 2;
                continue;
            }
            // r + 3 is the index of the second digit and must lie inside the text. A cut-off
            // sequence such as \x4 falls through, and its backslash is copied as it stands.
            if (text[r + 1] == 'x' && r + 3 < n) {
                const int hi = HexValue(static_cast<unsigned char>(text[r + 2]));
                const int lo = HexValue(static_cast<unsigned char>(text[r + 3]));
                if (hi >= 0 && lo >= 0) {
                    text[w++] = static_cast<char>(hi * 16 + lo);
                    r += 4;
                    continue;
                }
            }
        }
        text[w++] = c;
        ++r;
    }
    text.resize(w);
}

} // namespace

// The first byte fixes the length and, for some values, a narrower range for the second byte; the
// others need only be 0x80 to 0xBF. The caller must ensure p < end, because p[0] is read
// unchecked. ASCII bytes give 0 as well, so callers handle them beforehand.
std::size_t YonXDLText::Utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    std::size_t n;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // Below 0xA0 the sequence would encode a character under U+0800, which has a two-byte
        // form. The 0x90 bound after 0xF0 likewise keeps out what fits in three bytes.
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < n)
        return 0;
    if (p[1] < lo || p[1] > hi)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    if (c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
        return 0; // U+FFFE, U+FFFF
    return n;
}

// Chooses among three forms that ReadName can tell apart: "item" stays "item", "_a" becomes "__a",
// and "a b" becomes "_612062". The empty name becomes a lone "_". The longest form takes 1 + 2n
// characters, within MaxNameSize.
char* YonXDLText::WriteName(char* out, std::string_view name, bool attribute) {
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    const std::size_t n = name.size();
    bool restPlain = true;
    for (std::size_t i = 1; i < n && restPlain; ++i)
        restPlain = kTables.nameChar[p[i]];
    // The length is tested first, so p[0] is not read for an empty name. Names caught by the last
    // two tests go on to the hex form: the attribute "v" is written as "_76".
    if (n && restPlain && IsLetter(p[0]) && !StartsWithXml(name) && !(attribute && name == kValueAttribute))
        return Put(out, name.data(), n);
    *out++ = '_';
    if (n && restPlain && p[0] == '_')
        return Put(out, name.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        *out++ = kHexDigits[p[i] >> 4];
        *out++ = kHexDigits[p[i] & 0xF];
    }
    return out;
}

namespace {

// Whether all eight bytes of word are written as they stand: ASCII from the blank on, none of & < > " \.
constexpr bool AllPlain(std::uint64_t word) {
    using W = YonWordBytes;
    // A byte below the blank borrows; the lowest such byte always shows (when no byte is 0x80 or more).
    return (word & W::kHighBits) == 0 && ((word - W::kOnes * 0x20) & W::kHighBits) == 0 &&
           (W::BytesOf(word, '&') | W::BytesOf(word, '<') | W::BytesOf(word, '>') | W::BytesOf(word, '"') |
            W::BytesOf(word, '\\')) == 0;
}

} // namespace

// Alternates between copying the longest plain run in one piece and encoding the character that
// stopped it. The worst case is a quote, six characters for one byte, which is what the factor in
// MaxValueSize has to cover.
char* YonXDLText::WriteValue(char* out, std::string_view value) {
    const auto* p = reinterpret_cast<const unsigned char*>(value.data());
    const auto* end = p + value.size();
    while (p < end) {
        const unsigned char* run = p;
        // Eight bytes at a time while all are plain, then byte by byte up to the next one that is not.
        for (std::uint64_t word; end - p >= 8 && (std::memcpy(&word, p, 8), AllPlain(word));)
            p += 8;
        while (p < end && kTables.writePlain[*p])
            ++p;
        out = Put(out, reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c >= 0x80) {
            // A valid sequence is copied raw. Otherwise just one byte is written as hex and the
            // scan resumes at the next, so a stray 0xFF before good text costs only itself.
            if (const std::size_t n = Utf8Length(p, end)) {
                out = Put(out, reinterpret_cast<const char*>(p), n);
                p += n;
            } else {
                out = PutHexByte(out, c);
                ++p;
            }
            continue;
        }
        switch (c) {
        case '&':
            out = Put(out, "&amp;", 5);
            break;
        case '<':
            out = Put(out, "&lt;", 4);
            break;
        case '>':
            out = Put(out, "&gt;", 4);
            break;
        case '"':
            out = Put(out, "&quot;", 6);
            break;
        case '\\':
            out = Put(out, "\\\\", 2);
            break;
        // A raw tab would be read back as a space; the reference brings the tab itself back. The
        // same holds for the two cases below.
        case '\t':
            out = Put(out, "&#9;", 4);
            break;
        case '\n':
            out = Put(out, "&#10;", 5);
            break;
        case '\r':
            out = Put(out, "&#13;", 5);
            break;
        // What is left are control characters below 0x20, which XML 1.0 forbids even as
        // references.
        default:
            out = PutHexByte(out, c);
            break;
        }
        ++p;
    }
    return out;
}

bool YonXDLText::ReadName(const char* begin, const char* end, std::string& scratch, std::string_view& name) {
    const auto* p = reinterpret_cast<const unsigned char*>(begin);
    const auto* last = reinterpret_cast<const unsigned char*>(end);
    const std::size_t n = static_cast<std::size_t>(end - begin);
    bool ascii = true;
    for (const unsigned char* q = p; q < last;) {
        if (*q >= 0x80) {
            ascii = false;
            const std::size_t length = Utf8Length(q, last);
            if (!length)
                return false;
            q += length;
        } else {
            ++q;
        }
    }
    name = std::string_view(begin, n);
    if (!ascii || !n || begin[0] != '_')
        return true;
    // WriteName added one underscore; dropping it leaves a view into the input, so "__a" gives
    // "_a" without touching scratch.
    if (n >= 2 && begin[1] == '_') {
        name.remove_prefix(1);
        return true;
    }
    // '_' and hex digits in pairs: the bytes of a name that could not be written as it stands. Anything
    // else after one '_' is taken as it stands.
    if ((n - 1) % 2)
        return true;
    scratch.clear();
    // n - 1 is even here, so p[i + 1] exists in every round. Capitals are refused because
    // WriteName emits lower case only: "_4A" stays as it is while "_4a" becomes "J".
    for (std::size_t i = 1; i < n; i += 2) {
        const int hi = HexValue(p[i]);
        const int lo = HexValue(p[i + 1]);
        if (hi < 0 || lo < 0 || (p[i] >= 'A' && p[i] <= 'F') || (p[i + 1] >= 'A' && p[i + 1] <= 'F'))
            return true;
        scratch.push_back(static_cast<char>(hi * 16 + lo));
    }
    // With a lone "_" the loop has not run, and this is the empty name.
    name = scratch;
    return true;
}

// Runs in two stages: a scan that returns a view of the input if nothing needs decoding, and a
// copying pass into scratch from the first byte that does. scratch must not hold the input itself,
// as it is overwritten while the input is still being read. reason and failedAt are set only on
// failure.
bool YonXDLText::ReadValue(const char* begin, const char* end, bool dropLineFeeds, std::string& scratch,
                           std::string_view& value, const char*& reason, const char*& failedAt) {
    if (dropLineFeeds && std::memchr(begin, '\n', static_cast<std::size_t>(end - begin))) {
        // Read as if the line feeds were not there (a reference may be split by one, too).
        std::string joined;
        joined.reserve(static_cast<std::size_t>(end - begin));
        for (const char* q = begin; q != end; ++q)
            if (*q != '\n')
                joined.push_back(*q);
        const char* joinedFailed = nullptr;
        if (!ReadValue(joined.data(), joined.data() + joined.size(), false, scratch, value, reason,
                       joinedFailed)) {
            // The same byte in the value as given: count the bytes kept up to it.
            std::size_t kept = static_cast<std::size_t>(joinedFailed - joined.data());
            // For the input a, line feed, b, < the joined text is ab< and the fault lies at offset
            // 2: the walk passes a, the line feed and b, and stops on the <.
            failedAt = begin;
            while (failedAt != end && (*failedAt == '\n' || kept > 0)) {
                if (*failedAt != '\n')
                    --kept;
                ++failedAt;
            }
            return false;
        }
        // joined ends with this block, so a view into it has to be moved to scratch; a decoded
        // value is in scratch already.
        if (value.data() == joined.data()) {
            scratch.assign(value);
            value = scratch;
        }
        return true;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(begin);
    const auto* last = reinterpret_cast<const unsigned char*>(end);
    for (;;) {
        while (p < last && kTables.readPlain[*p])
            ++p;
        if (p < last && *p >= 0x80) {
            const std::size_t n = Utf8Length(p, last);
            if (!n) {
                reason = "bytes that are not UTF-8";
                failedAt = reinterpret_cast<const char*>(p);
                return false;
            }
            p += n;
            continue;
        }
        break;
    }
    if (p == last) {
        value = std::string_view(begin, static_cast<std::size_t>(end - begin));
        return true;
    }

    // Something to decode: copy from the start, as XML reads an attribute value.
    scratch.assign(begin, static_cast<std::size_t>(reinterpret_cast<const char*>(p) - begin));
    while (p < last) {
        const unsigned char c = *p;
        if (c == '&') {
            // A character produced by a reference goes straight into scratch and is not looked at
            // again by this loop, so &#10; gives a real line feed while a raw one gives a space.
            const char* next = ReadReference(reinterpret_cast<const char*>(p), end, scratch);
            if (!next) {
                reason = "a malformed or undefined reference";
                failedAt = reinterpret_cast<const char*>(p);
                return false;
            }
            p = reinterpret_cast<const unsigned char*>(next);
            continue;
        }
        if (c == '<') {
            reason = "'<' inside an attribute value";
            failedAt = reinterpret_cast<const char*>(p);
            return false;
        }
        if (c == '\t' || c == '\n' || c == '\r') {
            scratch.push_back(' ');
            // A carriage return and its line feed are one line end and give one space.
            p += (c == '\r' && p + 1 < last && p[1] == '\n') ? 2 : 1;
            continue;
        }
        if (c < 0x20) {
            reason = "a control character";
            failedAt = reinterpret_cast<const char*>(p);
            return false;
        }
        if (c >= 0x80) {
            const std::size_t n = Utf8Length(p, last);
            if (!n) {
                reason = "bytes that are not UTF-8";
                failedAt = reinterpret_cast<const char*>(p);
                return false;
            }
            scratch.append(reinterpret_cast<const char*>(p), n);
            p += n;
            continue;
        }
        scratch.push_back(static_cast<char>(c));
        ++p;
    }
    // A backslash may also come from a reference (&#92;): the backslash layer lies under the XML one.
    if (scratch.find('\\') != std::string::npos)
        ReadBackslashes(scratch);
    value = scratch;
    return true;
}

} // namespace YON
