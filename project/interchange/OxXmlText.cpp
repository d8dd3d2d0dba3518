/*
 * Copies text while checking it one UTF-8 sequence at a time. Sequence decodes and measures,
 * XmlCarries judges the decoded character, and Clean either copies the original bytes or puts
 * U+FFFD in their place.
 */
#include "OxXmlText.h"

namespace OX::OxProject {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

// The length of the well-formed UTF-8 sequence at text[at..] and its code point; 0 when there is none.
std::size_t Sequence(std::string_view text, std::size_t at, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    std::size_t size = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        point = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        point = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (text.size() - at < size)
        return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Refuses overlong forms, surrogates and values above U+10FFFF. E0 80 80 decodes to 0, which
    // is below 0x800, the least a three-byte form may hold.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return size;
}

bool XmlCarries(char32_t point) {
    if (point < 0x20)
        return point == '\t' || point == '\n';
    return point != 0xFFFE && point != 0xFFFF;
}

} // namespace

std::string OxXmlText::Clean(std::string_view text, bool forXml, bool& changed) {
    changed = false;
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t point = 0;
        const std::size_t size = Sequence(text, at, point);
        if (size == 0 || (forXml && !XmlCarries(point))) {
            out.append(kReplacement);
            changed = true;
            // After a malformed lead only one byte is skipped, so that valid text right behind it
            // survives: E2 82 41 becomes two replacements and "A".
            at += size == 0 ? 1 : size;
            continue;
        }
        out.append(text.substr(at, size));
        at += size;
    }
    return out;
}

} // namespace OX::OxProject
