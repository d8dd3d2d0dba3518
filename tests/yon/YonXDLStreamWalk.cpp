/*
 * Drives a stream cursor through a text in two ways: copying each element it reaches into a tree,
 * or skipping parts as the bits of a number decide. Both walks start with Begin, move by Down and
 * Next, and return what Finish says, even when Begin fails. The other PassingOver makes the
 * skipping walk over an element tree, so that its lines can be compared with the cursor's. This
 * holds only while both draw from Choices in the same order.
 */
#include "YonXDLStreamWalk.h"

#include "YonElement.h"
#include "YonTextBuffer.h"
#include "YonXDLStreamCursor.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

using YON::YonElement;
using YON::YonXDLStreamCursor;

namespace {

void CopyTexts(const YonXDLStreamCursor& cursor, YonElement& element) {
    if (!cursor.Value().empty())
        element.Set_strValue(cursor.Value());
    for (std::size_t i = 0; i < cursor.CountAttributes(); ++i)
        element.SetAttribute(std::string(cursor.AttributeName(i)), std::string(cursor.AttributeValue(i)));
}

// The bits of a number, taken a few at a time and over again once used up.
class Choices {
public:
    explicit Choices(std::uint64_t choices) : m_intChoices(choices), m_intBits(choices) {}
    std::uint64_t operator()(unsigned count) {
        // The highest set bit acts as an end mark: with choices 5 (binary 101), single draws give
        // 1, then 0, and the 1 left over triggers the refill. count must stay below 64 for the
        // shifts to be defined.
        if (m_intBits < (std::uint64_t{1} << count))
            m_intBits = m_intChoices | (std::uint64_t{1} << 63); // never runs dry
        const std::uint64_t taken = m_intBits & ((std::uint64_t{1} << count) - 1);
        m_intBits >>= count;
        return taken;
    }
    /// How many levels above an element at depth (at least 1) a walk goes back to: mostly none.
    std::size_t Up(std::size_t depth) {
        // The three further bits are drawn only when the first two are 0, so the number of bits
        // used depends on the values drawn.
        const std::size_t up = (*this)(2) == 0 ? static_cast<std::size_t>((*this)(3)) : 0;
        // Keeps the target level at 1 or deeper: at depth 3 a draw of 5 is cut to 2, so the walk
        // goes on at level 1. At depth 0 the subtraction would wrap around.
        return std::min(up, depth - 1);
    }

private:
    std::uint64_t m_intChoices;
    std::uint64_t m_intBits;
};

void Visit(std::string& visited, std::size_t depth, std::string_view name) {
    visited += std::to_string(depth);
    visited += ' ';
    visited += name;
    visited += '\n';
}

} // namespace

YON::YonTextBuffer YonXDLStreamWalk::Buffer(const std::string& text) {
    YON::YonTextBuffer buffer;
    // The room must be there before the copy, which writes straight through Data().
    buffer.Reserve(text.size());
    std::copy(text.begin(), text.end(), buffer.Data());
    buffer.Resize(text.size());
    return buffer;
}

bool YonXDLStreamWalk::IntoTree(YonXDLStreamCursor& cursor, YonElement& root) {
    if (!cursor.Begin())
        return cursor.Finish();
    root.Set_strName(std::string(cursor.Name()));
    CopyTexts(cursor, root);
    std::vector<YonElement*> path{&root}; // path[d]: the element read last at depth d
    bool on = cursor.Down();
    for (;;) {
        const std::size_t depth = cursor.Depth();
        if (on) {
            // Cuts the path back to the parent: with root, a and b on it, a new element at depth 1
            // leaves just the root, to which it is then added.
            path.resize(depth);
            YonElement* element = path.back()->AddSubElement(std::string(cursor.Name()));
            CopyTexts(cursor, *element);
            path.push_back(element);
            on = cursor.Down();
            continue;
        }
        if (cursor.Failed() || depth == 0)
            break;
        on = cursor.Next(depth);
    }
    return cursor.Finish();
}

bool YonXDLStreamWalk::PassingOver(YonXDLStreamCursor& cursor, std::uint64_t choices, std::string& visited) {
    Choices take(choices);
    visited.clear();
    if (!cursor.Begin())
        return cursor.Finish();
    Visit(visited, 0, cursor.Name());
    bool on = cursor.Down();
    while (!cursor.Failed()) {
        const std::size_t depth = cursor.Depth();
        if (on) {
            Visit(visited, depth, cursor.Name());
            // A 0 bit leaves the sub-elements unread, and the Next below passes over them.
            if (take(1)) {
                on = cursor.Down();
                continue;
            }
        }
        if (depth == 0)
            break;
        on = cursor.Next(depth - take.Up(depth));
    }
    return cursor.Finish();
}

std::string YonXDLStreamWalk::PassingOver(const YonElement& root, std::uint64_t choices) {
    Choices take(choices);
    std::string visited;
    Visit(visited, 0, root.Get_strName());
    // path[d]: the element at depth d and its position among its parent's sub-elements.
    std::vector<std::pair<const YonElement*, std::size_t>> path{{&root, 0}};
    const auto down = [&] {
        const YonElement* element = path.back().first;
        if (element->CountSubElements() == 0)
            return false;
        path.emplace_back(element->GetSubElement(std::size_t{0}), 0);
        return true;
    };
    const auto next = [&](std::size_t depth) {
        // Drops what lies deeper than depth, which must be at least 1 because the parent is looked
        // up at depth - 1.
        path.resize(depth + 1);
        const std::size_t position = path.back().second + 1;
        const YonElement* parent = path[depth - 1].first;
        // Popped before the test, so that a false result leaves the path at the parent, whose own
        // next sibling the loop then seeks.
        path.pop_back();
        if (position == parent->CountSubElements())
            return false;
        path.emplace_back(parent->GetSubElement(position), position);
        return true;
    };
    bool on = down();
    for (;;) {
        const std::size_t depth = path.size() - 1;
        if (on) {
            Visit(visited, depth, path.back().first->Get_strName());
            if (take(1)) {
                on = down();
                continue;
            }
        }
        if (depth == 0)
            break;
        on = next(depth - take.Up(depth));
    }
    return visited;
}
