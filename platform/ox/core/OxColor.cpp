/*
 * Turns a colour into the text "red,green,blue,alpha" and back. Reading tries a quick parser for
 * short unsigned numbers first and falls back to std::from_chars for everything else, so the quick
 * path only saves time and never decides that a text is bad. Both paths collect into a local
 * array, and the members change only once the whole text has been accepted.
 */
#include "OxColor.h"

#include "YonElementCursor.h"
#include "YonElementSink.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace OX::OxCore {

OxColor::OxColor(int red, int green, int blue, int alpha)
    : m_intRed(red), m_intGreen(green), m_intBlue(blue), m_intAlpha(alpha) {
    Set_strType("OxColor");
    Set_objType(YON::YON_BASE);
}

OxColor::~OxColor() = default;

int OxColor::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    YON::YonBase::Write(sink, name, contents);
    // "red,green,blue,alpha" in decimal.
    char text[4 * 12];
    char* end = text;
    // An int needs at most 11 characters ("-2147483648"), so four of them with three commas take
    // 47 of the 48 bytes and to_chars cannot run out of room.
    for (const int component : {m_intRed, m_intGreen, m_intBlue, m_intAlpha}) {
        if (end != text)
            *end++ = ',';
        end = std::to_chars(end, text + sizeof text, component).ptr;
    }
    sink.SetValue(std::string_view(text, static_cast<std::size_t>(end - text)));
    return 1;
}

namespace {

// Reads "red,green,blue,alpha" when each is one to nine plain digits, as most colours are written: true.
// False for any other text, which the general reading judges.
bool ReadPlainComponents(std::string_view text, int (&components)[4]) {
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == text.size() || text[at] != ',')
                return false;
            ++at;
        }
        const std::size_t first = at;
        std::uint32_t value = 0;
        // Nine digits give at most 999999999, which fits an int without an overflow check. A tenth
        // digit ends the loop and is then refused as not being a comma.
        for (; at < text.size() && at - first < 9; ++at) {
            // Unsigned arithmetic wraps characters below '0' to huge values, so the one comparison
            // with 9 rejects them too.
            const std::uint32_t digit =
                static_cast<std::uint32_t>(static_cast<unsigned char>(text[at])) - '0';
            if (digit > 9)
                break;
            value = value * 10 + digit;
        }
        if (at == first || (at < text.size() && text[at] != ','))
            return false;
        components[i] = static_cast<int>(value);
    }
    return at == text.size();
}

} // namespace

int OxColor::Read(YON::YonElementCursor& cursor) {
    YON::YonBase::Read(cursor);
    const std::string_view text = cursor.Value();
    int components[4] = {};
    if (ReadPlainComponents(text, components)) {
        m_intRed = components[0];
        m_intGreen = components[1];
        m_intBlue = components[2];
        m_intAlpha = components[3];
        return 1;
    }
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == end || *at != ',')
                return 0;
            ++at;
        }
        // Accepts a leading minus but no space or plus sign; a number beyond the int range is an
        // error as well.
        auto [next, error] = std::from_chars(at, end, components[i]);
        if (error != std::errc())
            return 0;
        at = next;
    }
    if (at != end)
        return 0;
    m_intRed = components[0];
    m_intGreen = components[1];
    m_intBlue = components[2];
    m_intAlpha = components[3];
    return 1;
}

} // namespace OX::OxCore
