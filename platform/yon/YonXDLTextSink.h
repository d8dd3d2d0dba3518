#pragma once
// YonXDLTextSink: the element sink that writes XDL text straight away, without an element tree: the text
// is exactly what YonXDLWriter writes for the tree that a YonTreeSink would build from the same calls, as
// long as the writer opens each sub-element once (a sub-element opened again by name is written once more,
// since text that has left cannot change) and sets attributes and value before an element's first
// sub-element. The text leaves in pieces of about a mebibyte through the caller's sink. Holds only the open
// elements' names and the tag being made; the caller owns the output sink, which must outlive this one.

#include "YonElementSink.h"
#include "YonXDLRender.h"
#include "YonXDLWriter.h"

#include <cstddef>
#include <string>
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
    void SetValue(std::string_view value) override;
    void SetValue(const YonConstText& value) override;
    void SetValue(int value) override;
    std::size_t CountSubElements() const override;

    /// Closes the root and hands the rest of the text over. Returns 1, or 0 (Get_strError gives the
    /// reason) when the output refused a piece, an element was changed after its first sub-element, or
    /// an element was given up on by an exception; after a failure nothing more goes to the output.
    int Finish();
    const std::string& Get_strError() const { return m_strError; }

private:
    struct Level {
        std::string name;
        std::size_t subElements = 0;
    };
    struct Attrib {
        const YonConstText* name;
        const YonConstText* constValue; ///< the value when it is interned; else null and value holds it
        std::string value;
    };

    /// Writes the tag being made, if any: "<name attributes v=\"value\"" and ">" or "/>".
    void WriteTag(bool subElements);
    /// The tag being made, or a failure when there is none (its text has left).
    bool Changing();
    /// The slot of the attribute name of the tag being made (a new last one when it has none); null when
    /// no tag is being made.
    Attrib* AttributeSlot(const YonConstText& name);
    void Fail(const char* reason) noexcept;

    YonXDLRender m_objRender;
    std::vector<Level> m_arrOpen; ///< from the root inwards; entries past m_intDepth keep their memory
    std::size_t m_intDepth = 0;
    bool m_blnTag = false;            ///< the innermost element's tag is being made (not written yet)
    std::vector<Attrib> m_arrAttribs; ///< of the tag being made; entries past m_intAttribs are spare
    std::size_t m_intAttribs = 0;
    std::string m_strValue;                        ///< of the tag being made
    const YonConstText* m_ptrConstValue = nullptr; ///< the same when it is interned
    bool m_blnFailed = false;
    std::string m_strError;
};

} // namespace YON
