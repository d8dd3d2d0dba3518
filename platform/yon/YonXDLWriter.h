#pragma once
// YonXDLWriter: renders an element tree as XDL text, XML 1.0 in UTF-8: each element an XML element of
// the same name, its attributes XML attributes, its value the attribute "v", one element per line, no
// indentation, the texts encoded as YonXDLText lays down. Reading the text back (even with every line
// end removed) gives the same tree. The writer keeps nothing of the tree; the caller owns tree and text.

#include <cstddef>
#include <functional>
#include <string>

namespace YON {

class YonElement;

class YonXDLWriter {
public:
    /// Replaces text with the rendering of root and its subtree; declaration: begin with the XML
    /// declaration line. Returns 1, or 0 (text empty, Get_strError gives the reason) for a null root or
    /// when memory runs out. Works without recursion for a tree of any depth.
    int SaveXDLTree(YonElement* root, std::string& text, bool declaration);

    /// Receives the text piece by piece, in order; returns false when it cannot take a piece.
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    /// Renders root as above but hands the text to sink in pieces of about a mebibyte, so that the text of a
    /// large tree never exists whole in memory. Returns 1, or 0 (Get_strError gives the reason) for a null
    /// root, when memory runs out, or when sink refuses a piece (nothing more is handed to it then).
    int SaveXDLTree(YonElement* root, const Sink& sink, bool declaration);
    /// Why the last SaveXDLTree returned 0; empty after a success.
    const std::string& Get_strError() const { return m_strError; }

private:
    /// Renders root into output (a string or a sink), keeping the reason of a failure.
    template <typename Output> int Save(YonElement* root, Output& output, bool declaration);

    std::string m_strError;
};

} // namespace YON
