#pragma once
// YonXDLText: the encoding rules shared by the XDL writer and reader, so that any name and any value
// (any bytes at all) survives the trip through XML 1.0 text exactly.
//
// Names. A name made of ASCII letters, digits, '_', '-' and '.', starting with a letter and not with
// "xml" in any case, is written as it stands. A name starting with '_' (followed only by such characters)
// is written with one more '_' in front. Any other name (empty, non-ASCII, with blanks or symbols) is
// written as '_' followed by the lower-case hex digits of its bytes. The attribute name "v" is hex-written
// too, since "v" carries the element's value.
//
// Values. A backslash is written as two; a byte that XML 1.0 cannot carry (control characters other than
// tab, line feed and carriage return, bytes that are not part of valid UTF-8, the non-characters U+FFFE
// and U+FFFF) as "\x" and two lower-case hex digits. Then the usual XML escapes apply, and tab, line
// feed and carriage return are written as character references, so that a written text never holds a
// line break inside a value. Reading undoes both layers; a backslash that starts no known sequence is
// kept as it stands. Stateless: all operations are static.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace YON {

class YonXDLText {
public:
    /// The XML attribute that holds an element's value.
    static constexpr char kValueAttribute[] = "v";

    /// At most this many characters are written for a name of length n.
    static constexpr std::size_t MaxNameSize(std::size_t n) { return 2 * n + 2; }
    /// At most this many characters are written for a value of length n.
    static constexpr std::size_t MaxValueSize(std::size_t n) { return 6 * n; }

    /// Copies text to out and returns the end. The short pieces that make up most of a text are copied in
    /// two words that may overlap, without a call.
    static char* Copy(char* out, std::string_view text) {
        const char* data = text.data();
        const std::size_t n = text.size();
        if (n >= 8 && n <= 16) {
            std::uint64_t head;
            std::uint64_t tail;
            std::memcpy(&head, data, 8);
            std::memcpy(&tail, data + n - 8, 8);
            std::memcpy(out, &head, 8);
            std::memcpy(out + n - 8, &tail, 8);
        } else if (n >= 4 && n < 8) {
            std::uint32_t head;
            std::uint32_t tail;
            std::memcpy(&head, data, 4);
            std::memcpy(&tail, data + n - 4, 4);
            std::memcpy(out, &head, 4);
            std::memcpy(out + n - 4, &tail, 4);
        } else if (n < 4) {
            for (std::size_t i = 0; i < n; ++i)
                out[i] = data[i];
        } else {
            std::memcpy(out, data, n);
        }
        return out + n;
    }

    /// Writes the XML form of name at out and returns the position after it. attribute: an attribute
    /// name (where "v" is taken).
    static char* WriteName(char* out, std::string_view name, bool attribute);
    /// Writes the escaped form of value (for a double-quoted attribute) at out; returns the end.
    static char* WriteValue(char* out, std::string_view value);

    /// Decodes the XML name held in [begin, end). Sets name to a view of that text or of scratch.
    /// Returns false when the name is not valid UTF-8.
    static bool ReadName(const char* begin, const char* end, std::string& scratch, std::string_view& name);
    /// Decodes the raw attribute value held in [begin, end) (the text between its quotes) as XML 1.0
    /// reads it (references, blanks of tab and line ends turned into spaces) and then the backslash
    /// layer. dropLineFeeds: raw line feeds are left out instead, as if the text had none (a carriage
    /// return still reads as a space). Sets value to a view of that text or of scratch. On a fault
    /// returns false with reason set and failedAt pointing into [begin, end].
    static bool ReadValue(const char* begin, const char* end, bool dropLineFeeds, std::string& scratch,
                          std::string_view& value, const char*& reason, const char*& failedAt);

    /// The length (2 to 4) of the valid UTF-8 sequence of a character XML may carry that starts at p,
    /// reading no further than end; 0 when there is none.
    static std::size_t Utf8Length(const unsigned char* p, const unsigned char* end);
};

} // namespace YON
