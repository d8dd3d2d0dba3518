#pragma once
// YonXDLTextSink: the element sink that writes XDL text straight away, without an element tree: the text
// is exactly what YonXDLWriter writes for the tree that a YonTreeSink would build from the same calls, as
// long as the writer opens each sub-element once (a sub-element opened again by name is written once more,
// since text that has left cannot change) and sets attributes and value before an element's first
// sub-element. Each call writes its piece of text at once into one block of a quarter mebibyte (it stays in
// the processor's cache), which goes to the caller's output whenever it is full; the tag being made stays in
// the block until it ends, so that an attribute or value set again is replaced in place. The encoded start of
// each tag written often (its name, and its type information) is kept to be copied whole. Owns the block,
// the kept tag starts and the encoded names of the open elements (for their end tags); the caller owns the
// output, which must outlive the sink.

#include "YonElementSink.h"
#include "YonXDLWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace YON {

class YonXDLTextSink final : public YonElementSink {
public:
    /// Opens the root element root; declaration: begin with the XML declaration line.
    YonXDLTextSink(const std::string& root, const YonXDLWriter::Sink& output, bool declaration);
    YonXDLTextSink(const YonXDLTextSink&) = delete;
    YonXDLTextSink& operator=(const YonXDLTextSink&) = delete;

    void Open(const std::string& name, bool append) override;
    void Close() override;
    void Abandon() noexcept override;
    void SetAttribute(const YonConstText& name, std::string_view value) override;
    void SetAttribute(const YonConstText& name, const YonConstText& value) override;
    void SetAttribute(const YonConstText& name, const YonGUID128& value) override;
    void SetTypeInfo(const YonConstText& typeName, const YonConstText& typeTag) override;
    void SetValue(std::string_view value) override;
    void SetValue(const YonConstText& value) override;
    void SetValue(int value) override;
    std::size_t CountSubElements() const override;
    void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                      const YonConstText& typeTag, std::string_view value) override;
    void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                      const YonConstText& typeTag, const YonConstText& value) override;
    void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                      const YonConstText& typeTag, int value) override;
    void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                      const YonConstText& typeTag, const YonGUID128& value) override;

    /// Closes the root and hands the rest of the text over. Returns 1, or 0 (Get_strError gives the
    /// reason) when the output refused a piece, an element was changed after its first sub-element, or
    /// an element was given up on by an exception; after a failure nothing more goes to the output.
    int Finish();
    const std::string& Get_strError() const { return m_strError; }

private:
    struct Level {
        std::size_t nameSize = 0; ///< bytes of its encoded name at the end of the names; 0 until its tag ends
        std::size_t subElements = 0;
    };
    /// An attribute of the tag being made: its text " name=\"value\"" lies at [begin, end) from the tag's
    /// start.
    struct Attrib {
        const YonConstText* name;
        std::size_t begin;
        std::size_t end;
    };
    /// The text " T=\"typeName\" t=\"typeTag\"" of a pair of interned texts, kept to be copied whole.
    struct TypeText {
        const YonConstText* name = nullptr;
        const YonConstText* tag = nullptr;
        std::uint32_t size = 0;  ///< of the text
        std::uint32_t tagAt = 0; ///< where " t=" starts in it
        char text[56];
    };
    /// The start of a tag, "<name" with the type information " T=\"typeName\" t=\"typeTag\"" when it has
    /// one, for a name at a given address that held the given text, kept to be copied whole.
    struct StartText {
        const std::string* name = nullptr;
        const YonConstText* typeName = nullptr; ///< null for the name alone
        const YonConstText* typeTag = nullptr;
        std::uint32_t nameSize = 0; ///< of the name's own text in raw
        std::uint32_t size = 0;     ///< of the text
        char raw[32];
        char text[128];
    };
    static constexpr std::size_t kBlockSize = std::size_t{1} << 18;
    static constexpr unsigned kTypeTextBits = 6;
    static constexpr unsigned kStartTextBits = 8;
    static constexpr std::size_t kNoValue = ~std::size_t{0};

    /// Room for at least n more bytes at the returned position; Done(end) takes what was written there.
    char* Room(std::size_t n) {
        if (m_intSize - m_intUsed < n)
            MakeRoom(n);
        return m_ptrBlock.get() + m_intUsed;
    }
    void Done(const char* end) { m_intUsed = static_cast<std::size_t>(end - m_ptrBlock.get()); }
    /// Hands over the text before the tag being made, moves that tag to the block's start, and grows the
    /// block when the tag and n more bytes do not fit in it.
    void MakeRoom(std::size_t n);
    /// "<name" of a new innermost element, whose tag is then being made.
    void StartTag(const std::string& name);
    /// Ends the tag being made: its value, then ">" (subElements; its name is kept for the end tag) or "/>".
    void EndTag(bool subElements);
    /// The tag being made, or a failure when there is none (its text has left).
    bool Changing() {
        if (!m_blnTag)
            Fail("an element was changed after its sub-elements were written");
        return m_blnTag;
    }
    /// Sets the attribute name of the tag being made to the text write(out) writes (at most size bytes,
    /// quotes included): appended, or in place of the attribute's earlier text, always before the value.
    template <typename Write> void PutAttribute(const YonConstText& name, std::size_t size, Write&& write);
    /// Sets the value of the tag being made to " v=\"value\"" as write(out) writes it (at most size
    /// bytes), or to none when empty.
    template <typename Write> void PutValue(bool empty, std::size_t size, Write&& write);
    /// A whole sub-element without sub-elements: "<name", the type information, " v=\"value\"" as
    /// write(out) writes it (at most size bytes; none when empty) and "/>".
    template <typename Write>
    void PutElement(const std::string& name, const YonConstText& typeName, const YonConstText& typeTag,
                    bool empty, std::size_t size, Write&& write);
    /// The kept text of the type information typeName and typeTag; null when it is too long to keep.
    const TypeText* TypeTextOf(const YonConstText& typeName, const YonConstText& typeTag);
    /// The kept start of a tag named name, with the type information typeName and typeTag unless they are
    /// null; null when it is too long to keep.
    const StartText* StartTextOf(const std::string& name, const YonConstText* typeName,
                                 const YonConstText* typeTag);
    /// Copies the text of start to out (as many as sizeof start.text bytes may be written there); returns
    /// the end of that text.
    static char* CopyStart(char* out, const StartText& start);
    /// Replaces the removed bytes at offset at of the tag being made with text; later pieces move.
    void Splice(std::size_t at, std::size_t removed, std::string_view text);
    void Fail(const char* reason) noexcept;

    const YonXDLWriter::Sink& m_objOutput;
    std::unique_ptr<char[]> m_ptrBlock;
    std::size_t m_intSize = 0; ///< of the block
    std::size_t m_intUsed = 0; ///< bytes of text in the block

    bool m_blnTag = false;        ///< the innermost element's tag is being made (not ended yet)
    std::size_t m_intTag = 0;     ///< where that tag starts in the block
    std::size_t m_intNameEnd = 0; ///< where its name ends, from its start
    std::size_t m_intValue =
        kNoValue;                     ///< where its value's text starts, from its start; it is the last piece
    std::vector<Attrib> m_arrAttribs; ///< of that tag; entries past m_intAttribs are spare
    std::size_t m_intAttribs = 0;

    std::array<TypeText, std::size_t{1} << kTypeTextBits> m_arrTypeTexts; ///< found by the pair's addresses
    std::unique_ptr<StartText[]> m_ptrStartTexts; ///< found by the addresses of name and type information
    std::vector<Level> m_arrOpen; ///< from the root inwards; entries past m_intDepth are spare
    std::size_t m_intDepth = 0;
    std::vector<char>
        m_arrNames;             ///< the encoded names of the open elements whose tags have ended, root first
    std::size_t m_intNames = 0; ///< bytes of them at the start of m_arrNames

    bool m_blnFailed = false;
    std::string m_strError;
};

} // namespace YON
