#include "YonXDLStreamCursor.h"

#include "YonTextBuffer.h"

#include <new>
#include <utility>

namespace YON {

YonXDLStreamCursor::YonXDLStreamCursor(YonTextBuffer&& text, bool lineEndsRemoved,
                                       YonXDLParseAhead::Parsing parsing)
    : m_objTags(std::move(text), lineEndsRemoved, parsing) {}

// The steps of every move are inline, so that a move costs the one call of the parse ahead.
inline void YonXDLStreamCursor::StandOffTag(std::size_t depth) {
    m_intDepth = depth;
    m_blnOnTag = m_blnOpen = false;
    m_viewName = std::string_view();
    m_viewValue = std::string_view();
}

inline YonXDLPullParser::Token YonXDLStreamCursor::Pull() {
    YonXDLPullParser::Token token;
    try {
        token = m_objTags.Next();
    } catch (const std::bad_alloc&) {
        m_blnFailed = true; // the parser counts the text as refused from here on
        StandOffTag(0);
        throw;
    }
    if (token == YonXDLPullParser::Token::Refused) {
        m_blnFailed = true;
        StandOffTag(0);
    }
    return token;
}

inline void YonXDLStreamCursor::StandOnTag(std::size_t depth) {
    m_intDepth = depth;
    m_blnOnTag = true;
    m_blnOpen = !m_objTags.IsEmptyElement();
    m_viewName = m_objTags.Name();
    m_viewValue = m_objTags.Value();
}

bool YonXDLStreamCursor::Begin() {
    if (m_blnBegun)
        return false;
    m_blnBegun = true;
    // The first tag is the root's start tag, or the text is refused.
    if (Pull() != YonXDLPullParser::Token::StartTag)
        return false;
    StandOnTag(0);
    return true;
}

bool YonXDLStreamCursor::Finish() {
    if (!m_blnBegun)
        Begin();
    StandOffTag(0);
    while (!m_blnFailed && Pull() != YonXDLPullParser::Token::End) {
    }
    return !m_blnFailed;
}

std::size_t YonXDLStreamCursor::CountAttributes() const {
    return m_blnOnTag ? m_objTags.CountAttributes() : 0;
}

std::string_view YonXDLStreamCursor::AttributeName(std::size_t position) const {
    return m_blnOnTag && position < m_objTags.CountAttributes() ? m_objTags.AttributeName(position)
                                                                : std::string_view();
}

std::string_view YonXDLStreamCursor::AttributeValue(std::size_t position) const {
    return m_blnOnTag && position < m_objTags.CountAttributes() ? m_objTags.AttributeValue(position)
                                                                : std::string_view();
}

bool YonXDLStreamCursor::Down() {
    if (!m_blnOpen)
        return false;
    // The next tag starts the first sub-element or ends this element.
    if (Pull() == YonXDLPullParser::Token::StartTag) {
        StandOnTag(m_intDepth + 1);
        return true;
    }
    m_blnOpen = false;
    // The parse ahead may have moved the element's texts while it read on to its end.
    if (m_blnOnTag) {
        m_viewName = m_objTags.Name();
        m_viewValue = m_objTags.Value();
    }
    return false;
}

bool YonXDLStreamCursor::Next(std::size_t depth) {
    if (m_blnFailed || depth == 0 || depth > m_intDepth)
        return false;
    // Up to the end of the element at depth: then the elements above it are the open ones.
    while (m_objTags.CountOpen() > depth)
        if (Pull() == YonXDLPullParser::Token::Refused)
            return false;
    const YonXDLPullParser::Token token = Pull();
    if (token == YonXDLPullParser::Token::StartTag) {
        StandOnTag(depth);
        return true;
    }
    if (token == YonXDLPullParser::Token::EndTag)
        StandOffTag(depth - 1);
    return false;
}

} // namespace YON
