/*
 * Builds an element tree from XDL text by way of a pugixml document, as a second opinion to
 * compare other readers with. Load parses a private copy, picks the one root element, and Build
 * walks the nodes below it while Fill decodes the attributes of one element at a time. Any rule
 * broken on the way is thrown as Refused; Load alone catches it, empties the tree and hands the
 * reason out, so callers never see a half-built tree after a refusal.
 */
#include "YonXDLReference.h"

#include "YonElement.h"
#include "YonXDLText.h"

#include <pugixml.hpp>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using YON::YonElement;
using YON::YonXDLText;

// Thrown from any depth of the decoding and caught in Load, whose caller gets the reason as text.
struct Refused {
    std::string reason;
};

// Returns 0 to 15, or -1 for anything that is no hex digit. Both cases of letters pass, so a
// caller that wants lower case alone, as DecodeName does, has to check that itself.
int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes one to four bytes by the size of cp. U+00E9 takes the second branch: 0xC0 | 3 gives C3,
// 0x80 | 0x29 gives A9. The caller has to rule out surrogates and values above 0x10FFFF first,
// since nothing is checked here.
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

// The characters XML 1.0 permits. NUL, most control characters, the surrogates and U+FFFE and
// U+FFFF fall outside, so "&#0;" is refused although its syntax is right.
bool IsXmlChar(unsigned long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool IsUtf8At(const unsigned char* p) { return YonXDLText::Utf8Length(p, p + 4) != 0; }

// The name as XDL reads it; throws when it is not UTF-8.
std::string DecodeName(const char* xmlName) {
    const std::string raw(xmlName);
    bool ascii = true;
    for (std::size_t i = 0; i < raw.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(raw.c_str() + i);
        if (*p < 0x80) {
            ++i;
            continue;
        }
        // Checked before any rule about '_', so malformed bytes refuse the name even where it
        // would otherwise stand as it is.
        if (!IsUtf8At(p))
            throw Refused{"a name holds bytes that are not UTF-8"};
        ascii = false;
        i += YonXDLText::Utf8Length(p, p + 4);
    }
    // Names that are not ASCII, or do not start with '_', stand as they are; "__x" is "_x"; '_' and
    // pairs of lower-case hex digits are the bytes of the name ("_" alone is the empty name).
    if (!ascii || raw.empty() || raw[0] != '_')
        return raw;
    if (raw.size() >= 2 && raw[1] == '_')
        return raw.substr(1);
    // An odd number of characters after '_' cannot be pairs: "_abc" stays "_abc".
    if ((raw.size() - 1) % 2)
        return raw;
    std::string bytes;
    for (std::size_t i = 1; i < raw.size(); i += 2) {
        const auto hi = static_cast<unsigned char>(raw[i]);
        const auto lo = static_cast<unsigned char>(raw[i + 1]);
        // One bad pair makes the whole name literal, and the bytes gathered so far are dropped.
        // Upper-case digits count as bad here: "_5f" is "_", but "_5F" stays "_5F".
        if (HexValue(hi) < 0 || HexValue(lo) < 0 || (hi >= 'A' && hi <= 'F') || (lo >= 'A' && lo <= 'F'))
            return raw;
        bytes.push_back(static_cast<char>(HexValue(hi) * 16 + HexValue(lo)));
    }
    return bytes;
}

// The raw attribute value (NUL-terminated) as XML reads it, then with the backslash layer undone.
std::string DecodeValue(const char* raw) {
    // Two passes in a fixed order: references are resolved into out first, then backslashes are
    // undone in plain. So "&#x5c;x41" becomes "\x41" and then "A".
    std::string out;
    const char* p = raw;
    while (*p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '&') {
            static const std::pair<const char*, char> kNamed[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool named = false;
            for (const auto& entity : kNamed) {
                if (std::strncmp(p, entity.first, std::strlen(entity.first)) == 0) {
                    out.push_back(entity.second);
                    // Moving past the whole reference keeps its result from being read again:
                    // "&amp;lt;" gives "&lt;", not "<".
                    p += std::strlen(entity.first);
                    named = true;
                    break;
                }
            }
            if (named)
                continue;
            if (p[1] != '#')
                throw Refused{"an undefined reference"};
            p += 2;
            // Only a small 'x' selects hex. With "&#X41;" the decimal loop finds no digit, and the
            // reference is refused as malformed.
            const bool hex = *p == 'x';
            p += hex;
            unsigned long cp = 0;
            const char* digits = p;
            while (hex ? HexValue(static_cast<unsigned char>(*p)) >= 0 : (*p >= '0' && *p <= '9')) {
                cp = cp * (hex ? 16 : 10) +
                     static_cast<unsigned long>(HexValue(static_cast<unsigned char>(*p)));
                // Tested after each digit, so cp cannot overflow however many digits follow.
                if (cp > 0x10FFFF)
                    throw Refused{"a reference beyond Unicode"};
                ++p;
            }
            // Refuses "&#;" for having no digits, "&#65" for lacking the semicolon, and "&#xD800;"
            // for naming a surrogate.
            if (p == digits || *p != ';' || !IsXmlChar(cp))
                throw Refused{"a malformed reference"};
            AppendUtf8(out, cp);
            ++p;
        } else if (c == '<') {
            throw Refused{"'<' in an attribute value"};
        } else if (c == '\t' || c == '\n' || c == '\r') {
            // A literal tab or line end becomes one blank, and "\r\n" counts as one line end. The
            // same characters written as references, such as "&#10;", took the branch above and
            // stay what they are.
            out.push_back(' ');
            p += (c == '\r' && p[1] == '\n') ? 2 : 1;
        } else if (c < 0x20) {
            throw Refused{"a control character"};
        } else if (c >= 0x80) {
            if (!IsUtf8At(reinterpret_cast<const unsigned char*>(p)))
                throw Refused{"bytes that are not UTF-8"};
            const std::size_t n = YonXDLText::Utf8Length(reinterpret_cast<const unsigned char*>(p),
                                                         reinterpret_cast<const unsigned char*>(p) + 4);
            out.append(p, n);
            p += n;
        } else {
            out.push_back(*p++);
        }
    }
    // Works from left to right, so an escaped backslash is used up before what follows it: "\\x41"
    // gives the text "\x41", not "A". A backslash that starts neither form, or stands last, is
    // kept.
    std::string plain;
    for (std::size_t r = 0; r < out.size();) {
        if (out[r] == '\\' && r + 1 < out.size() && out[r + 1] == '\\') {
            plain.push_back('\\');
            r += 2;
        } else if (out[r] == '\\' && r + 3 < out.size() && out[r + 1] == 'x' &&
                   HexValue(static_cast<unsigned char>(out[r + 2])) >= 0 &&
                   HexValue(static_cast<unsigned char>(out[r + 3])) >= 0) {
            // Any byte can result, a NUL included ("\x00"), which is why the value travels as a
            // std::string from here on.
            plain.push_back(static_cast<char>(HexValue(static_cast<unsigned char>(out[r + 2])) * 16 +
                                              HexValue(static_cast<unsigned char>(out[r + 3]))));
            r += 4;
        } else {
            plain.push_back(out[r++]);
        }
    }
    return plain;
}

bool IsCharacterData(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Reads the attributes in text order and stops at the first fault. Within one attribute the value
// is decoded before the name, so a bad value is the reason given when both are bad.
void Fill(pugi::xml_node node, YonElement& element) {
    bool valueSeen = false;
    std::vector<std::string> names;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const std::string value = DecodeValue(attribute.value());
        // Compared with the name as written, not as decoded. An attribute whose name merely
        // decodes to the value's name is therefore stored as an ordinary attribute.
        if (std::strcmp(attribute.name(), YonXDLText::kValueAttribute) == 0) {
            if (valueSeen)
                throw Refused{"the value is repeated"};
            valueSeen = true;
            element.Set_strValue(value);
            continue;
        }
        const std::string name = DecodeName(attribute.name());
        // Compares decoded names: "__a" and "_5f61" both read "_a", so the second one is refused.
        for (const std::string& seen : names)
            if (seen == name)
                throw Refused{"an attribute is repeated"};
        names.push_back(name);
        element.SetAttribute(name, value);
    }
}

void Build(pugi::xml_node top, YonElement& root) {
    root.Set_strName(DecodeName(top.name()));
    Fill(top, root);
    // Depth first without recursion: each entry is an element read and its next child to look at.
    std::vector<std::pair<pugi::xml_node, YonElement*>> path{{top.first_child(), &root}};
    while (!path.empty()) {
        pugi::xml_node node = path.back().first;
        if (!node) {
            path.pop_back();
            continue;
        }
        // The step to the next sibling is stored before the child is pushed: emplace_back may move
        // the entries of path, and on return the walk must go on after this node.
        path.back().first = node.next_sibling();
        if (IsCharacterData(node))
            throw Refused{"an element holds character data"};
        if (node.type() != pugi::node_element)
            continue;
        YonElement* element = path.back().second->AddSubElement(DecodeName(node.name()));
        Fill(node, *element);
        path.emplace_back(node.first_child(), element);
    }
}

} // namespace

bool YonXDLReference::Load(YonElement& root, const std::string& text, std::string& reason) {
    root.Clear();
    try {
        // Has to come first: the parser and the decoders above take NUL as the end of their input,
        // and would not see what follows it.
        if (text.find('\0') != std::string::npos)
            throw Refused{"a NUL byte"};
        // Parsing in place writes into the buffer, and the document's strings point into it. Hence
        // the copy, declared before document so that it is destroyed after it.
        std::string buffer = text;
        pugi::xml_document document;
        // With parse_minimal pugixml leaves references and line ends in values alone, so
        // DecodeValue sees them raw. The fragment and CDATA options let character data outside the
        // root and CDATA sections show up as nodes, which the checks here and in Build then
        // refuse. The size includes the closing NUL.
        const pugi::xml_parse_result parsed = document.load_buffer_inplace(
            buffer.data(), buffer.size() + 1, pugi::parse_minimal | pugi::parse_fragment | pugi::parse_cdata,
            pugi::encoding_utf8);
        if (!parsed)
            throw Refused{parsed.description()};
        pugi::xml_node top;
        for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
            if (IsCharacterData(node))
                throw Refused{"character data outside the root"};
            if (node.type() != pugi::node_element)
                continue;
            if (top)
                throw Refused{"two roots"};
            top = node;
        }
        // Reached for an empty text as well as for one holding just blanks or comments, since
        // parse_fragment lets these parse without an error.
        if (!top)
            throw Refused{"no root"};
        Build(top, root);
    } catch (const Refused& refused) {
        root.Clear();
        reason = refused.reason;
        return false;
    }
    reason.clear();
    return true;
}
