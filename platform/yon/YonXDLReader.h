#pragma once
// YonXDLReader: parses XDL text (XML 1.0 in UTF-8, as YonXDLWriter writes it) into an element tree. The
// text's single top element becomes the root element itself (name, value, attributes, sub-elements).
// The text is read by YonXDLPullParser, which keeps its rules: a text that is not well-formed XML or that
// holds character data is refused whole, the root is then left empty and Get_strError tells why and
// where (line and column of the text as given). The text is read in one pass, without recursion and
// without a copy, straight into the root's store; elements may nest to any depth (the open ones cost
// memory, never stack). The reader keeps nothing of the text or the tree; the caller owns both (a text
// handed over in a YonTextBuffer goes, as far as it was read, to the tree's store).

#include <cstddef>
#include <string>

namespace YON {

class YonElement;
class YonElementIndex;
class YonTextBuffer;
class YonXDLPullParser;

class YonXDLReader {
public:
    /// How line ends ('\n') are read. false (the default): as XML reads them, as blanks. true: as if the
    /// text had none (inside names, values and markup keywords, after '<'), except where XML takes them
    /// for the blank that separates a start tag's name from a following attribute or one attribute from
    /// the next; where a blank and nothing read alike (between tags, around '=') it makes no difference.
    /// Either way errors name the line and column of the text as given.
    void Set_blnLineEndsRemoved(bool removed) { m_blnLineEndsRemoved = removed; }
    bool Get_blnLineEndsRemoved() const { return m_blnLineEndsRemoved; }

    /// Empties root, then reads text into it. Returns 1, or 0 when refused (root empty, its name as it
    /// was; index reset) or when root is null. index is reset, then counts the elements read.
    int LoadXDLTree(YonElement* root, const std::string& text, YonElementIndex& index);
    /// The same for a text the caller hands over: it is parsed where it lies (no copy of a text that may
    /// be hundreds of megabytes) and freed before the call returns; text is left empty.
    int LoadXDLTree(YonElement* root, std::string&& text, YonElementIndex& index);
    /// The same for a text in a buffer of its own, handed over: the tree takes over the buffer's memory
    /// as far as the text has been read, so that reading costs little more memory than the tree itself;
    /// the rest is freed before the call returns. text is left empty.
    int LoadXDLTree(YonElement* root, YonTextBuffer&& text, YonElementIndex& index);
    /// Why the last LoadXDLTree returned 0 ("line L, column C: ..." where a place is known); empty after
    /// a success.
    const std::string& Get_strError() const { return m_strError; }

private:
    class TreeBuilder;

    /// Empties root, then reads the text of parser into it.
    int Load(YonElement* root, YonXDLPullParser& parser, YonElementIndex& index);

    std::string m_strError;
    bool m_blnLineEndsRemoved = false;
};

} // namespace YON
