#include "OxColor.h"

#include "YonElementCursor.h"
#include "YonElementSink.h"

#include <charconv>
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
    for (const int component : {m_intRed, m_intGreen, m_intBlue, m_intAlpha}) {
        if (end != text)
            *end++ = ',';
        end = std::to_chars(end, text + sizeof text, component).ptr;
    }
    sink.SetValue(std::string_view(text, static_cast<std::size_t>(end - text)));
    return 1;
}

int OxColor::Read(YON::YonElementCursor& cursor) {
    YON::YonBase::Read(cursor);
    const std::string_view text = cursor.Value();
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    int components[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == end || *at != ',')
                return 0;
            ++at;
        }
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
