#pragma once
// YonElementCursor: a forward cursor over an element and its subtree in document order, which is all an
// object's reading routine needs: the name, value and attributes of the element it stands on, then its
// sub-elements one after the other. One cursor walks an element tree (YonTreeCursor), another parses XDL
// text as it goes (YonXDLStreamCursor), so that each class reads itself by one routine from both. The
// caller owns the cursor; the texts it hands out stay valid until it moves.
//
// Depth 0 is the element the cursor was made on. Reading the sub-elements of the element at depth d:
//     for (bool on = cursor.Down(); on; on = cursor.Next(d + 1)) { ... read the one at depth d + 1 ... }
// A sub-element's reader may go down into it and stop anywhere (or leave by an exception): Next(d + 1)
// first comes back to depth d + 1, passing over whatever of that sub-element was not read.
//
// A cursor that finds the text refused stops there: from then on Down and Next return false, the texts
// are empty, and Failed tells it; what was read before stays with its reader, whose caller is to throw
// it away (a refused text is never half-read). Running out of memory throws std::bad_alloc from Down and
// Next, as from any reading routine.

#include <cstddef>
#include <string_view>

namespace YON {

class YonElementCursor {
public:
    virtual ~YonElementCursor() = default;

    /// Of the element the cursor stands on (kept by the cursor as it moves, so that asking costs no call).
    std::string_view Name() const { return m_viewName; }
    std::string_view Value() const { return m_viewValue; }
    virtual std::size_t CountAttributes() const = 0;
    /// Name and value of the attribute at position (0 .. count - 1), in document order.
    virtual std::string_view AttributeName(std::size_t position) const = 0;
    virtual std::string_view AttributeValue(std::size_t position) const = 0;

    /// The depth of the element the cursor stands on (0: the one it was made on).
    std::size_t Depth() const { return m_intDepth; }
    /// Onto the first sub-element of the element the cursor stands on: true; false when it has none (the
    /// cursor stays, and the element is read to its end).
    virtual bool Down() = 0;
    /// Back up to depth (1 .. Depth(); its element's unread rest passed over), then onto that element's next
    /// sibling: true; false when it was the last, and the cursor stands on their parent (depth - 1).
    virtual bool Next(std::size_t depth) = 0;

    /// Whether the text was refused (see above).
    virtual bool Failed() const = 0;

    /// The value of the first attribute named name; found false (and empty) when there is none.
    std::string_view FindAttribute(std::string_view name, bool& found) const;

protected:
    /// Where the cursor stands, set by the cursor each time it moves: the texts of the element stood on
    /// (empty where the cursor hands out none) and its depth.
    std::string_view m_viewName;
    std::string_view m_viewValue;
    std::size_t m_intDepth = 0;
};

} // namespace YON
