#pragma once
// YonXDLRender: the text output of the XDL writer. It renders tags and whole subtrees of an
// element tree into blocks of memory and either copies them into one string at the end or hands each
// full block (about a mebibyte) to a sink. It keeps nothing of the tree; it owns only its blocks.

#include "YonNode.h"
#include "YonXDLWriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace YON {

class YonElement;

class YonXDLRender {
public:
    /// Thrown when the sink refuses a piece; nothing more is handed to it afterwards.
    struct SinkRefused {};

    /// Renders into text (replaced by Finish).
    explicit YonXDLRender(std::string& text);
    /// Hands the text to sink; sink must outlive the render.
    explicit YonXDLRender(const YonXDLWriter::Sink& sink);
    YonXDLRender(const YonXDLRender&) = delete;
    YonXDLRender& operator=(const YonXDLRender&) = delete;
    ~YonXDLRender();

    /// The XML declaration line.
    void Declaration();
    /// "<name attributes v="value">" for an element with sub-elements, "<name .../>" for one without.
    void OpenTag(const YonElement& element);
    /// "</name>".
    void CloseTag(const YonElement& element);
    /// The element and everything below it, without recursion.
    void Subtree(const YonElement& element);
    /// Completes the text: copies it into the string, or hands the rest to the sink.
    void Finish();

private:
    struct Block {
        char* data;
        std::size_t size;
        std::size_t used;
    };
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    static constexpr std::size_t kLargestBlock = 16 * 1024 * 1024;
    static constexpr std::size_t kSinkBlock = 1024 * 1024;

    /// Room for at least n more characters at the returned position; Done(end) takes what was written.
    char* Room(std::size_t n) {
        if (static_cast<std::size_t>(m_ptrEnd - m_ptrCursor) < n)
            NewBlock(n);
        return m_ptrCursor;
    }
    void Done(char* end) { m_ptrCursor = end; }
    static void Release(const Block& block);

    // Encoded pieces of shared texts, found again by their handles: a tree repeats a few dozen names and
    // values millions of times, and shared texts never change while the tree lives. Direct-mapped.
    struct Fragment {
        std::uintptr_t first;  ///< a shared text handle
        std::uintptr_t second; ///< a second shared handle, or one of the marks below
        std::uint32_t size;
        char text[44];
    };
    static constexpr std::uintptr_t kOpenMark = 1;  ///< "<name"
    static constexpr std::uintptr_t kCloseMark = 2; ///< "</name>\n"
    static constexpr std::uintptr_t kValueMark = 3; ///< " v=\"value\""
    static constexpr std::size_t kFragmentBits = 11;
    /// Extra room made before every piece: a cached fragment is copied whole.
    static constexpr std::size_t kSlack = sizeof(Fragment::text);
    /// Writes at out the piece keyed (first, second), encoding it with encode(out) when it is not cached;
    /// returns the end.
    template <typename Encode>
    char* Cached(char* out, std::uintptr_t first, std::uintptr_t second, Encode&& encode);
    /// True when handle is a non-empty shared text.
    static bool IsShared(std::uintptr_t handle) {
        return handle != 0 && (handle & YonNode::kKindMask) == YonNode::kShared;
    }
    // The encoded pieces of a tag (each at out, returning the end), for both kinds of element.
    static char* OpenName(char* out, std::string_view name);
    static char* AttributeText(char* out, std::string_view name, std::string_view value);
    static char* ValueAttribute(char* out, std::string_view value);
    static char* CloseText(char* out, std::string_view name);
    static char* EndOfTag(char* out, bool subElements);
    void HandOver();
    void NewBlock(std::size_t n);

    std::string* m_ptrText = nullptr;              ///< not owned; null when feeding a sink
    const YonXDLWriter::Sink* m_ptrSink = nullptr; ///< not owned; null when building a string
    std::vector<Block> m_arrBlocks;
    char* m_ptrCursor = nullptr;
    char* m_ptrEnd = nullptr;
    std::size_t m_intNextBlock = kFirstBlock;
    std::vector<std::pair<const YonElement*, std::size_t>> m_arrOpen; ///< Subtree's walk, kept for reuse
    std::unique_ptr<Fragment[]> m_arrFragments;                       ///< made on first use
};

} // namespace YON
