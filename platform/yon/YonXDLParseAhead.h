#pragma once
// YonXDLParseAhead: hands out the tags of an XDL text as YonXDLPullParser does, while the parser runs
// ahead on a thread of its own, so that a reader that builds objects from the tags and the parsing of the
// tags still to come share the time of two processors. The parser writes the tags it reads into batches
// of some thousand; the reader takes the batches in order and gives each back for reuse once it has moved
// past it. Where no thread can be started, or for a text too short to gain from one, the batches are
// filled on the reader's thread as it runs out of them. Either way the tags, the refusals and their
// reasons are the parser's own. Owns the text handed to it: each 2 MB unit is given back once the reader
// stands on a start tag beyond it, the rest once the text is read to its end, refused or the reader is
// done. Used by one reading thread, which keeps to part of its processors while the parser's thread runs on
// the rest (YonProcessorSplit); the thread it starts ends before the destructor returns.

#include "YonProcessorSplit.h"
#include "YonXDLPullParser.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace YON {

class YonTextBuffer;

class YonXDLParseAhead {
public:
    enum class Parsing {
        BySize,       ///< ahead on a thread for a text longer than a YonLargeMemory unit
        OnThisThread, ///< on the reader's thread, a batch at a time
        Ahead,        ///< ahead on a thread, whatever the text's size
    };

    /// Takes over text (left empty); lineEndsRemoved as for YonXDLPullParser.
    YonXDLParseAhead(YonTextBuffer&& text, bool lineEndsRemoved, Parsing parsing = Parsing::BySize);
    ~YonXDLParseAhead();
    YonXDLParseAhead(const YonXDLParseAhead&) = delete;
    YonXDLParseAhead& operator=(const YonXDLParseAhead&) = delete;

    /// As YonXDLPullParser::Next: the next tag, End or Refused (again and again from then on); throws
    /// std::bad_alloc when memory runs out, in the parser or here, and the text counts as refused from
    /// then on.
    YonXDLPullParser::Token Next();

    /// Of the last start tag, as YonXDLPullParser tells them; valid until the next call of Next.
    std::string_view Name() const { return m_ptrTag->name; }
    std::string_view Value() const { return m_ptrTag->value; }
    std::size_t CountAttributes() const { return m_ptrTag->attribCount; }
    std::string_view AttributeName(std::size_t position) const { return m_ptrTag->attribs[position].name; }
    std::string_view AttributeValue(std::size_t position) const { return m_ptrTag->attribs[position].value; }
    bool IsEmptyElement() const { return m_ptrTag->empty; }
    /// The elements whose start tag is handed out and whose end tag is not.
    std::size_t CountOpen() const { return m_intOpen; }
    /// Why the text was refused; empty until Next has returned Refused (or thrown).
    const std::string& Get_strError() const { return m_strError; }

    /// Whether the parser runs on a thread of its own.
    bool RunsAhead() const { return m_blnAhead; }

private:
    struct alignas(16) Attrib {
        std::string_view name;
        std::string_view value;
    };
    /// A tag in a batch: one cache line.
    struct alignas(64) Tag {
        std::string_view name;
        std::string_view value;
        std::size_t open;      ///< CountOpen after the tag
        const Attrib* attribs; ///< its attributes, in the batch's attributes
        std::uint32_t attribCount;
        std::uint32_t unitsPassed; ///< of a start tag: the parser's UnitsPassed
        bool start;                ///< a start tag, else an end tag
        bool empty;
    };
    /// Tags as the parser handed them out, with the texts they hold that do not stand in the text itself.
    /// The tags' array is made once, at its full size; the others grow as the tags need.
    struct Batch {
        std::unique_ptr<Tag[]> tags;
        std::size_t tagCount = 0;
        std::unique_ptr<Attrib[]> attribs;
        std::size_t attribSize = 0;
        std::size_t attribCount = 0;
        std::unique_ptr<char[]> texts; ///< the copied texts, one after the other
        std::size_t textsSize = 0;
        std::size_t textsUsed = 0;
        /// Earlier arrays of attributes and texts, which tags of the batch still use: kept until it is
        /// refilled.
        std::vector<std::unique_ptr<Attrib[]>> oldAttribs;
        std::vector<std::unique_ptr<char[]>> oldTexts;
    };
    /// A start tag kept by the reader beyond its batch, with its attributes and the texts they hold that
    /// do not stand in the text itself.
    struct Held {
        Tag tag;
        std::vector<Attrib> attribs;
        std::string texts;
    };
    /// How the parser ended: still reading, at the text's end, refused, out of memory.
    enum class Ending { Reading, End, Refused, NoMemory };

    /// Fills batch from the parser up to its size or the parser's end; sets ending when it ends. stream:
    /// the batch is read on another processor.
    template <bool stream> void Fill(Batch& batch, Ending& ending);
    /// Whether text stands in the text being read.
    bool InText(std::string_view text) const {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(text.data()) - m_intTextFrom) <
               m_intBlockSize;
    }
    /// The bytes of the texts of tag and its attributes that do not stand in the text itself.
    std::size_t BytesOutsideText(const Tag& tag, const Attrib* attribs) const;
    /// Copies those texts to out, one after the other, and points tag and attribs at the copies; returns the
    /// end of what was copied.
    char* CopyOutsideText(Tag& tag, Attrib* attribs, char* out) const;
    /// Writes the parser's last tag (a start tag when start) into batch.
    template <bool stream> void Write(Batch& batch, bool start);
    /// The thread's work: fills batches as they are free until the parser ends or Stop.
    void Run();
    /// Takes the next batch in order, filled; false when none is left (m_enmFilledEnding tells why).
    bool TakeBatch();
    /// Keeps the last start tag beyond the batch it is in, which is left.
    void HoldTag();
    void GiveAwayUnits(std::size_t upTo);
    void GiveBackText();
    void Stop();
    /// Takes the parser's ending as the reader's: the error, the text given back.
    YonXDLPullParser::Token Ended();

    static constexpr std::size_t kBatches = 4;

    char* m_ptrBlock;             ///< the text's block, owned until given back; null once it is
    std::size_t m_intBlockSize;   ///< its size
    std::uintptr_t m_intTextFrom; ///< where the text lies (m_intBlockSize bytes), for the parser's side
    std::size_t m_intUnitsGiven = 0;
    std::size_t m_intBatchTags;    ///< the tags a batch holds
    std::size_t m_intBatchAttribs; ///< the attributes a batch makes room for at first
    char m_arrNoText[1] = {'\0'};  ///< the text read where none was handed over
    YonXDLPullParser m_objParser;  ///< used by the filling side only
    Batch m_arrBatches[kBatches];
    bool m_blnAhead = false; ///< the parser runs on m_objThread
    // Shared by both sides, under m_objMutex.
    std::size_t m_intFilled = 0;   ///< batches filled so far (the next to fill: m_intFilled % kBatches)
    std::size_t m_intTaken = 0;    ///< batches the reader has taken
    std::size_t m_intReleased = 0; ///< batches the reader is done with
    Ending m_enmFilledEnding = Ending::Reading; ///< the parser's ending once the batches filled hold all
    bool m_blnStop = false;
    std::mutex m_objMutex;
    std::condition_variable m_objFilled;
    std::condition_variable m_objFreed;
    std::thread m_objThread;
    std::optional<YonProcessorSplit> m_optSplit; ///< while m_objThread runs

    // The reader's side.
    Batch* m_ptrBatch = nullptr;
    std::size_t m_intNext = 0; ///< the next tag of m_ptrBatch
    const Tag* m_ptrTag;       ///< the last start tag: in m_ptrBatch, m_objHeld or kNoTag
    std::size_t m_intOpen = 0;
    Held m_objHeld;
    Ending m_enmEnding = Ending::Reading;
    std::string m_strError;
    static const Tag kNoTag;
};

} // namespace YON
