#pragma once
// YonTreeCursor: the element cursor over an element tree that exists already: reading an object through it
// is the object's Load from an element. It walks without recursion, so a tree of any depth is safe, and
// costs one position per level of the element it stands on; the texts it hands out are views of the
// tree's own. Made for one element of a tree (depth 0); it never fails. The caller owns the tree, which
// must not change while the cursor walks it.

#include "YonElementCursor.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace YON {

class YonElement;

class YonTreeCursor final : public YonElementCursor {
public:
    explicit YonTreeCursor(const YonElement& element);

    std::size_t CountAttributes() const override;
    std::string_view AttributeName(std::size_t position) const override;
    std::string_view AttributeValue(std::size_t position) const override;

    bool Down() override;
    /// As the cursor's Next; a depth outside 1 .. Depth() returns false and leaves the cursor where it is.
    bool Next(std::size_t depth) override;
    bool Failed() const override { return false; }

    /// The element the cursor stands on.
    const YonElement& Element() const { return *m_ptrElement; }

private:
    /// Where the element at one depth lies: its parent and its position among the parent's sub-elements.
    struct Position {
        const YonElement* parent; ///< not owned
        std::size_t index;
    };
    /// Stands on element (at the depth set already).
    void StandOn(const YonElement* element);

    const YonElement* m_ptrElement; ///< the one stood on; not owned
    /// Entry d - 1 for depth d, 1 .. m_intDepth; the entries after those are kept for the next Down.
    std::vector<Position> m_arrPath;
};

} // namespace YON
