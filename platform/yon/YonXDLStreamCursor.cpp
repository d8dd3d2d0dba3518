#include "YonXDLStreamCursor.h"

#include "YonTextBuffer.h"

#include <new>
#include <utility>

namespace YON {

YonXDLStreamCursor::YonXDLStreamCursor(YonTextBuffer&& text, bool lineEndsRemoved,
                                       YonXDLParseAhead::Parsing parsing)
    : m_objTags(std::move(text), lineEndsRemoved, parsing) {}

YonXDLPullParser::Token YonXDLStreamCursor::Pull() {
    YonXDLPullParser::Token token;
    try {
        token = m_objTags.Next();
    } catch (const std::bad_alloc&) {
        m_blnFailed = true; // the parser counts the text as refused from here on
        m_blnOnTag = m_blnOpen = false;
        m_intDepth = 0;
        throw;
    }
    if (token == YonXDLPullParser::Token::Refused) {
        m_blnFailed = true;
        m_blnOnTag = m_blnOpen = false;
        m_intDepth = 0;
    }
    return token;
}

void YonXDLStreamCursor::StandOnTag(std::size_t depth) {
    m_intDepth = depth;
    m_blnOnTag = true;
    m_blnOpen = !m_objTags.IsEmptyElement();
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
    m_blnOnTag = m_blnOpen = false;
    m_intDepth = 0;
    while (!m_blnFailed && Pull() != YonXDLPullParser::Token::End) {
    }
    return !m_blnFailed;
}

std::string_view YonXDLStreamCursor::Name() const {
    return m_blnOnTag ? m_objTags.Name() : std::string_view();
}

std::string_view YonXDLStreamCursor::Value() const {
    return m_blnOnTag ? m_objTags.Value() : std::string_view();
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
    if (token == YonXDLPullParser::Token::EndTag) {
        m_intDepth = depth - 1;
        m_blnOnTag = m_blnOpen = false;
    }
    return false;
}

} // namespace YON
