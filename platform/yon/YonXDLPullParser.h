#pragma once
// YonXDLPullParser: reads XDL text (XML 1.0 in UTF-8, as YonXDLWriter writes it) one tag at a time, on
// request, and is the one place where the rules of that text are kept: what is well-formed, what is
// refused and why, how names and values are decoded, how line ends are read. Each start tag is handed out
// decoded (name, value, the other attributes in document order), each end tag as the end of its element;
// comments, processing instructions and a document type declaration outside the root are passed over.
// YonXDLReader builds an element tree from the tags, YonXDLStreamCursor walks them as an element cursor.
// The parser reads without recursion (the open elements cost memory, never stack) and reuses its scratch
// from tag to tag. A text handed over in a YonTextBuffer is the parser's: each 2 MB unit of it is given
// away once a start tag lies beyond it (to an element store that takes it over, or back to the system),
// the rest once the text is read or refused. A text the caller keeps is only read (and, where line ends
// are to be taken out, changed when the caller allows it).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace YON {

class YonElementStore;
class YonTextBuffer;

class YonXDLPullParser {
public:
    enum class Token {
        StartTag, ///< a start tag or an empty element's tag: see Name, Value, the attributes
        EndTag,   ///< the end tag of the innermost open element
        End,      ///< the text is read to its end and well-formed
        Refused,  ///< the text is refused: Get_strError tells why and where
    };

    /// An attribute of the last start tag; the texts stay valid until the next call of Next.
    struct Attribute {
        const char* xmlName;     ///< the name as the text spells it
        std::size_t xmlNameSize; ///< its length
        std::string_view name;   ///< decoded
        std::string_view value;  ///< decoded
    };

    /// Reads the size bytes at text (text[size] is a NUL that ends them), which the caller keeps until the
    /// parser is done. writable: text itself when the parser may change it, else null. lineEndsRemoved:
    /// how line ends are read (see YonXDLReader::Set_blnLineEndsRemoved); where they are to be taken out
    /// of the text, it must be writable or hold none.
    YonXDLPullParser(const char* text, std::size_t size, char* writable, bool lineEndsRemoved);
    /// Reads a text handed over (text is left empty); the parser owns its memory from here on.
    YonXDLPullParser(YonTextBuffer&& text, bool lineEndsRemoved);
    /// Reads the size bytes of text in block (from YonLargeMemory, followed by a NUL), which stays the
    /// caller's, who gives its units away: each one behind the start tag handed out last (UnitsPassed
    /// tells how many), from any thread once that tag is handed out, and the rest once the parser is
    /// done. The parser reads no byte of a unit it has passed. The parser may change the text.
    struct CallerGivesAwayUnits {};
    YonXDLPullParser(char* block, std::size_t size, bool lineEndsRemoved, CallerGivesAwayUnits);
    ~YonXDLPullParser();
    YonXDLPullParser(const YonXDLPullParser&) = delete;
    YonXDLPullParser& operator=(const YonXDLPullParser&) = delete;

    /// Whether the text is handed over and reaches beyond one unit, so that units may be given away.
    bool GivesAwayUnits() const;
    /// Units read go to store (which takes them over) instead of back to the system. Not owned.
    void GiveUnitsTo(YonElementStore* store) { m_ptrUnitTaker = store; }

    /// Reads on to the next tag. Once End or Refused is returned, every further call returns it again and
    /// the text handed over is given back. Throws std::bad_alloc when memory runs out (the text counts
    /// as refused from then on, for want of memory).
    Token Next();

    /// Of the last start tag: the element's decoded name, its value (the attribute "v" as written, empty
    /// without one), its other attributes, whether it is an empty element's tag (no end tag follows).
    std::string_view Name() const { return m_viewName; }
    std::string_view Value() const { return m_viewValue; }
    std::size_t CountAttributes() const { return m_intAttribCount; }
    const Attribute& GetAttribute(std::size_t position) const { return m_arrAttribs[position]; }
    bool IsEmptyElement() const { return m_blnEmpty; }
    /// The depth of the element whose tag was read last, start or end (0: the root).
    std::size_t TagDepth() const { return m_intTagDepth; }
    /// The elements whose start tag is read and whose end tag is not.
    std::size_t CountOpen() const { return m_arrOpen.size(); }
    /// The units of the text, from its start, that lie wholly behind the last start tag; the parser
    /// reads them no more.
    std::size_t UnitsPassed() const { return m_intUnitsPassed; }

    /// The reason of a text refused for want of memory.
    static constexpr char kNoMemory[] = "there is not enough memory to read the text";

    /// Why the text was refused ("line L, column C: ..." where a place is known); empty until then.
    const std::string& Get_strError() const { return m_strError; }

    /// Whether a and b hold the same bytes; fast for the short names and values that readers compare
    /// millions of times.
    static bool SameText(std::string_view a, std::string_view b);

private:
    /// Of one unit of the text as parsed: its line ends, and where the last ends (its offset in the unit
    /// plus one; 0 for none).
    struct UnitLines {
        std::size_t count = 0;
        std::size_t lastEnd = 0;
    };
    /// An element whose end tag is still to come, with its name as the text spells it: a piece of
    /// m_strOpenNames (the text itself may be given away before the end tag is read).
    struct Open {
        std::size_t name;
        std::size_t size;
    };
    /// The texts that the decoded name and value of one attribute may need.
    struct Scratch {
        std::string name;
        std::string value;
    };
    enum class State { Unread, Reading, Ended, Refused };

    Token Pull();
    const char* Prepare();
    const char* StartTag(const char* p);
    const char* ReadAttribute(const char* p);
    const char* EndTag(const char* p);
    const char* SkipInstruction(const char* p) const;
    const char* SkipMarkupDeclaration(const char* p) const;
    const char* SkipDocumentType(const char* p) const;
    const char* SkipIgnoredSection(const char* p) const;
    const char* SkipDocumentTypeItem(const char* p) const;
    const char* Find(const char* p, char a, char b) const;
    const char* CommentEnd(const char* p) const;
    bool IsRepeated(std::string_view name);
    Scratch& ScratchAt(std::size_t position);
    void GiveAwayReadUnits(const char* p);
    void GiveBackRest();
    /// The decoded name of the innermost open element, for a reason.
    std::string OpenName() const;
    /// Refuses the character data at place, where it stands.
    [[noreturn]] void ThrowCharacterData(const char* place) const;
    /// "line L, column C: " of the byte at offset, in the text as given.
    std::string Place(std::size_t offset) const;
    void Refuse(const char* place, const std::string& reason);

    const char* m_ptrText;
    const char* m_ptrEnd; ///< the NUL after the text
    char* m_ptrWritable;  ///< m_ptrText when it may be changed, else null
    char* m_ptrBlock;     ///< the block of a text handed over (owned until given away), else null
    std::size_t m_intBlockSize = 0;
    char* m_ptrGiveNext = nullptr;    ///< the first unit of the block not given away; null when none is owned
    std::size_t m_intUnitsPassed = 0; ///< units before m_ptrGiveNext
    bool m_blnCallerGivesAway = false;
    YonElementStore* m_ptrUnitTaker = nullptr;
    const char* m_ptrNext = nullptr; ///< where reading goes on
    State m_enmState = State::Unread;
    bool m_blnLineEndsRemoved;
    bool m_blnRootSeen = false;
    std::size_t m_intGivenLines = 0;  ///< line ends in the units given away
    std::size_t m_intGivenColumn = 0; ///< bytes after the last of them in those units
    /// Offsets, in the text as parsed, of the line ends taken out of it.
    std::vector<std::size_t> m_arrRemovedLineEnds;
    /// The line ends left in each unit of the text as parsed, counted while taking the others out (empty
    /// when nothing was taken out: they are counted as units are given away).
    std::vector<UnitLines> m_arrUnitLines;
    std::vector<Open> m_arrOpen;
    std::string m_strOpenNames; ///< the names of the open elements, one after the other

    // The last tag.
    std::string_view m_viewName;
    std::string_view m_viewValue;
    std::size_t m_intAttribCount = 0;
    bool m_blnEmpty = false;
    bool m_blnValueSeen = false;
    std::size_t m_intTagDepth = 0;
    std::vector<Attribute> m_arrAttribs; ///< its first m_intAttribCount are the tag's
    std::string m_strNameScratch;
    std::string m_strValueScratch;
    std::deque<Scratch> m_arrScratch;                ///< by attribute position; grows, never moves
    std::unordered_set<std::string_view> m_setNames; ///< once a tag has many attributes

    std::string m_strError;
};

// The short texts are compared in two overlapping loads instead of a library call.
inline bool YonXDLPullParser::SameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8 && n <= 16) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, p, 8);
        std::memcpy(&a1, p + n - 8, 8);
        std::memcpy(&b0, q, 8);
        std::memcpy(&b1, q + n - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n >= 4 && n < 8) {
        std::uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, p, 4);
        std::memcpy(&a1, p + n - 4, 4);
        std::memcpy(&b0, q, 4);
        std::memcpy(&b1, q + n - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (p[i] != q[i])
                return false;
        return true;
    }
    return std::memcmp(p, q, n) == 0;
}

} // namespace YON
