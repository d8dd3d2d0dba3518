#pragma once
// YonXDLStreamCursor: the element cursor over XDL text that parses the text as it is walked, so that a
// reader builds what it reads straight from the file's text, without an element tree in between. It
// reads by YonXDLPullParser (on a thread of its own for a long text: YonXDLParseAhead), so it refuses what
// YonXDLReader refuses, with the same reason and place. An
// element's value is its attribute "v" as the tree reader stores it; its attributes are the others, in
// document order, decoded. The cursor owns the text handed to it and gives its memory back as it reads
// on (whole 2 MB units behind the element it stands on), the rest once the text is read to its end.
//
// Use: Begin (onto the root), read from the cursor, then Finish, which reads the rest of the text and
// tells whether the whole text was well-formed; only then may what was read be kept. The texts of the
// element the cursor stands on stay valid while Down returns false on it (it stays there); once Next
// has come back to a parent, that parent's texts are behind the cursor and read empty, so that a reading
// routine reads an element's own texts before its sub-elements.

#include "YonElementCursor.h"
#include "YonXDLParseAhead.h"
#include "YonXDLPullParser.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace YON {

class YonTextBuffer;

class YonXDLStreamCursor final : public YonElementCursor {
public:
    /// Takes over text (left empty). lineEndsRemoved: how line ends are read, as
    /// YonXDLReader::Set_blnLineEndsRemoved says; parsing: where the text is parsed (see YonXDLParseAhead).
    YonXDLStreamCursor(YonTextBuffer&& text, bool lineEndsRemoved,
                       YonXDLParseAhead::Parsing parsing = YonXDLParseAhead::Parsing::BySize);

    /// Reads up to the root's start tag and stands on the root (depth 0): true. False when the text is
    /// refused before or in that tag (Failed, Get_strError). Called once, before anything else.
    bool Begin();
    /// Reads the text to its end, passing over whatever was left unread, and gives back its memory:
    /// true when the whole text is well-formed; false when it is refused, here or before. The cursor
    /// stands nowhere from then on (Down and Next return false).
    bool Finish();
    /// Why the text was refused, as YonXDLReader::Get_strError tells it for the same text; empty while
    /// it is not.
    const std::string& Get_strError() const { return m_objTags.Get_strError(); }

    std::size_t CountAttributes() const override;
    std::string_view AttributeName(std::size_t position) const override;
    std::string_view AttributeValue(std::size_t position) const override;
    bool Down() override;
    bool Next(std::size_t depth) override;
    bool Failed() const override { return m_blnFailed; }

private:
    /// The parser's next tag; a refusal leaves the cursor standing nowhere.
    YonXDLPullParser::Token Pull();
    /// Stands on the element whose start tag was read last, at depth.
    void StandOnTag(std::size_t depth);
    /// Stands where no texts are at hand, at depth.
    void StandOffTag(std::size_t depth);

    YonXDLParseAhead m_objTags;
    bool m_blnBegun = false;
    bool m_blnOnTag = false; ///< the texts of the element stood on are at hand
    bool m_blnOpen = false;  ///< the end tag of the element stood on is still to come
    bool m_blnFailed = false;
};

} // namespace YON
