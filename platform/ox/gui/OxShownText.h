#pragma once
// OxShownText: how much of a text the widgets show. A text longer than c_intMaxShown characters (a task
// name of hundreds of megabytes, say) is shown as its first c_intMaxShown characters followed by "…", so
// that no tree row, list row or edit lays out or copies more than a few thousand characters; wherever the
// text itself is kept, it stays whole. Pure functions; nothing is owned.

#include <cstddef>
#include <string>
#include <string_view>

namespace OX::OxGui {

class OxShownText {
public:
    /// Characters (UTF-8 code points) shown of a text at most, before the ellipsis.
    static constexpr std::size_t c_intMaxShown = 4000;
    /// What is shown of a text that is cut: its first c_intMaxShown characters, then this.
    static constexpr std::string_view c_strEllipsis = "\u2026";

    /// text itself when it has at most c_intMaxShown characters; else its first c_intMaxShown characters
    /// (never half of one) followed by the ellipsis.
    static std::string Of(std::string_view text);

private:
    /// The bytes of text's first c_intMaxShown characters (all of text when it has no more).
    static std::size_t ShownBytes(std::string_view text);
};

} // namespace OX::OxGui
