#pragma once
// OxXmlText: makes a plan's text fit for a UTF-8 export. A plan may hold any bytes in its names; an export
// must hold well-formed UTF-8, and XML 1.0 cannot carry most control characters at all. Stateless.

#include <string>
#include <string_view>

namespace OX::OxProject {

class OxXmlText {
public:
    /// text with every byte sequence that is not well-formed UTF-8 replaced by U+FFFD; with forXml, also
    /// every character XML 1.0 cannot carry (controls other than tab and line feed, carriage return
    /// included, since a reader turns it into a line feed; U+FFFE and U+FFFF). changed tells whether
    /// anything was replaced.
    static std::string Clean(std::string_view text, bool forXml, bool& changed);
};

} // namespace OX::OxProject
