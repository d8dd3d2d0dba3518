#pragma once
// YonXDLStreamWalk: walks of a stream cursor for the tests and the fuzz target that hold it against the
// tree reader: every element copied into a new element tree, or a walk that passes over sub-elements as
// a reading routine that stops early would. Stateless: all operations are static.

#include <cstdint>
#include <string>

namespace YON {
class YonElement;
class YonTextBuffer;
class YonXDLStreamCursor;
} // namespace YON

class YonXDLStreamWalk {
public:
    /// A buffer holding a copy of text.
    static YON::YonTextBuffer Buffer(const std::string& text);
    /// From Begin on, copies every element the cursor reaches into root (its name, value, attributes,
    /// sub-elements), without recursion, then finishes the text: returns what Finish says.
    static bool IntoTree(YON::YonXDLStreamCursor& cursor, YON::YonElement& root);
    /// From Begin on, goes down into an element or passes over it as the bits of choices (used in turn,
    /// over and over) say, and after an element comes back to an ancestor's level chosen by them too;
    /// then finishes the text: returns what Finish says. visited gets a line "depth name" for each
    /// element the cursor comes to.
    static bool PassingOver(YON::YonXDLStreamCursor& cursor, std::uint64_t choices, std::string& visited);
    /// The lines of the same walk over the element tree root, as a cursor over the tree would make it.
    static std::string PassingOver(const YON::YonElement& root, std::uint64_t choices);
};
