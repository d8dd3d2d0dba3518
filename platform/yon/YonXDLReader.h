#pragma once
// YonXDLReader: parses XDL text (XML 1.0 in UTF-8, as YonXDLWriter writes it) into an element tree. The
// text's single top element becomes the root element itself (name, value, attributes, sub-elements).
// A text that is not well-formed XML or that holds character data is refused whole: the root is left
// empty and Get_strError tells why and where (line and column of the text as given). Comments,
// processing instructions (the XML declaration among them) and a document type declaration outside the
// root are skipped. The text is read in one pass, without recursion and without a copy, straight into
// the root's store; elements may nest to any depth (the open ones cost memory, never stack). The reader
// keeps nothing of the text or the tree; the caller owns both (a text handed over in a YonTextBuffer
// goes, as far as it was read, to the tree's store).

#include <cstddef>
#include <string>
#include <vector>

namespace YON {

class YonElement;
class YonElementIndex;
class YonTextBuffer;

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
    class Parser;

    /// Parses the size bytes at text (text[size] is a NUL that ends them) into root. blockSize: 0, or
    /// the size of the YonLargeMemory block that text starts, which Load then owns and gives away.
    /// writable: text itself when Load may change it (to take line ends out), else null.
    int Load(YonElement* root, const char* text, std::size_t size, YonElementIndex& index,
             std::size_t blockSize, char* writable);

    /// Of one YonLargeMemory unit of the text as parsed: its line ends, and where the last ends (its offset
    /// in the unit plus one; 0 for none).
    struct UnitLines {
        std::size_t count = 0;
        std::size_t lastEnd = 0;
    };

    std::string m_strError;
    bool m_blnLineEndsRemoved = false;
    /// Offsets, in the text as parsed, of the line ends taken out of it (see Set_blnLineEndsRemoved).
    std::vector<std::size_t> m_arrRemovedLineEnds;
    /// The line ends left in each unit of the text as parsed, counted while taking the others out (empty
    /// when nothing was taken out: the parser counts them itself).
    std::vector<UnitLines> m_arrUnitLines;
};

} // namespace YON
