#pragma once
// YonXDLStream: writes an element tree as XDL text while the tree is still being built. Elements that
// their builder marks complete (YonElement::MarkComplete) are written at once, with everything before
// them in document order, and then emptied, so that a large tree never exists whole in memory and its
// text leaves in pieces as it grows. Finish writes the rest. The text is exactly what YonXDLWriter
// writes for the finished tree. The stream attaches to the root's tree for its lifetime; the caller owns
// root (which must outlive the stream) and the sink.

#include "YonCompletionListener.h"
#include "YonXDLRender.h"
#include "YonXDLWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace YON {

class YonElement;

class YonXDLStream : private YonCompletionListener {
public:
    /// Attaches to root's tree (a tree has one stream at most); declaration: begin with the XML
    /// declaration line. root must not be null.
    YonXDLStream(YonElement& root, const YonXDLWriter::Sink& sink, bool declaration);
    YonXDLStream(const YonXDLStream&) = delete;
    YonXDLStream& operator=(const YonXDLStream&) = delete;
    ~YonXDLStream();

    /// Writes what is not written yet and detaches. Returns 1, or 0 (Get_strError gives the reason) when
    /// the sink refused a piece, memory ran out, or an element was changed after it had been written
    /// (a later change cannot reach the text). After a failure nothing more is handed to the sink.
    int Finish();
    /// Why Finish returned 0; empty otherwise.
    const std::string& Get_strError() const { return m_strError; }

private:
    /// An element whose open tag is written and whose close tag is not.
    struct Open {
        YonElement* element;
        std::size_t written;       ///< its sub-elements 0 .. written - 1 are written and emptied
        std::uint64_t fingerprint; ///< of its name, attributes and value when the open tag was written
    };
    struct Changed {}; ///< thrown inside when a written element was changed afterwards

    void Completed(YonElement& element) override;
    void Advance(YonElement& element);
    /// Writes the sub-elements of the innermost open element from its first unwritten one up to and
    /// including the one at position last, emptying each.
    void WriteThrough(std::size_t last);
    /// The position of child among the unwritten sub-elements of the innermost open element; -1 if absent.
    std::ptrdiff_t UnwrittenPosition(const YonElement& child) const;
    void OpenElement(YonElement& element);
    void CloseInnermost();
    void Fail(const char* reason);
    void Detach();
    static std::uint64_t Fingerprint(const YonElement& element);
    static bool IsEmptied(const YonElement& element);
    /// True for the handle of a shared text (or the empty one), which never changes.
    static bool IsSharedText(std::uintptr_t handle);

    YonElement* m_ptrRoot; ///< not owned
    YonXDLRender m_objRender;
    bool m_blnDeclaration;
    bool m_blnAttached = true;
    bool m_blnFailed = false;
    std::string m_strError;
    std::vector<Open> m_arrOpen;                     ///< from the root inwards
    std::unordered_set<const YonElement*> m_setOpen; ///< the same elements, for look-up
    std::vector<YonElement*> m_arrChain;             ///< scratch: ancestors to open, innermost first
};

} // namespace YON
