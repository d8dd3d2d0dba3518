#include "OxShownText.h"

namespace OX::OxGui {

std::size_t OxShownText::ShownBytes(std::string_view text) {
    // Fewer bytes than the limit cannot hold more characters than it.
    if (text.size() <= c_intMaxShown)
        return text.size();
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Every byte but a UTF-8 continuation byte (10xxxxxx) begins a character.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && ++characters > c_intMaxShown)
            return at;
    }
    return text.size();
}

std::string OxShownText::Of(std::string_view text) {
    const std::size_t shown = ShownBytes(text);
    if (shown == text.size())
        return std::string(text);
    std::string cut(text.substr(0, shown));
    cut += c_strEllipsis;
    return cut;
}

} // namespace OX::OxGui
