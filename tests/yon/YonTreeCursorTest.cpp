// The cursor over an element tree: document order, passing over what a reader leaves unread from any
// depth, any depth without recursion, and the texts of the element it stands on.
#include "YonTreeCursor.h"

#include "YonConstText.h"
#include "YonElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using YON::YonElement;
using YON::YonTreeCursor;

namespace {

// root
//   a (value "1", attributes x="X", y="Y")
//     a1
//       a11
//     a2
//   b
//   c
//     c1
YonElement* BuildSample(YonElement& root) {
    YonElement* a = root.AddSubElement("a");
    a->Set_strValue("1");
    a->SetAttribute("x", "X");
    a->SetAttribute("y", "Y");
    a->AddSubElement("a1")->AddSubElement("a11");
    a->AddSubElement("a2");
    root.AddSubElement("b");
    root.AddSubElement("c")->AddSubElement("c1");
    return a;
}

// Every element under the cursor's, in the order the cursor reaches it: "name@depth".
std::vector<std::string> WalkAll(YonTreeCursor& cursor) {
    std::vector<std::string> seen;
    const auto note = [&] {
        seen.push_back(std::string(cursor.Name()) + "@" + std::to_string(cursor.Depth()));
    };
    note();
    for (;;) {
        if (cursor.Down()) {
            note();
            continue;
        }
        bool moved = false;
        while (!moved && cursor.Depth() > 0)
            moved = cursor.Next(cursor.Depth());
        if (!moved)
            return seen;
        note();
    }
}

} // namespace

TEST(YonTreeCursor, WalksTheTreeInDocumentOrderAndEndsOnItsElement) {
    YonElement root("root");
    BuildSample(root);
    YonTreeCursor cursor(root);
    EXPECT_EQ(WalkAll(cursor),
              (std::vector<std::string>{"root@0", "a@1", "a1@2", "a11@3", "a2@2", "b@1", "c@1", "c1@2"}));
    EXPECT_EQ(cursor.Depth(), 0u);
    EXPECT_EQ(&cursor.Element(), &root);
}

TEST(YonTreeCursor, NextPassesOverWhatWasNotReadFromAnyDepth) {
    YonElement root("root");
    BuildSample(root);
    struct Case {
        std::vector<const char*> path; ///< the sub-elements gone down into, by name, one per level
        std::size_t depth;             ///< given to Next
        bool moved;
        const char* then; ///< the element the cursor stands on afterwards
    };
    const Case cases[] = {
        {{"a", "a1", "a11"}, 1, true, "b"},  // from three levels below
        {{"a", "a1", "a11"}, 2, true, "a2"}, // from one level below
        {{"a", "a1"}, 2, true, "a2"},        // a sibling of its own
        {{"a", "a2"}, 2, false, "a"},        // the last sibling: back on the parent
        {{"c", "c1"}, 1, false, "root"},     // the last one from below: back on the element made on
        {{"a", "a1"}, 0, false, "a1"},       // outside 1 .. Depth(): nothing moves
        {{"a", "a1"}, 3, false, "a1"},
    };
    for (const Case& c : cases) {
        YonTreeCursor cursor(root);
        for (const char* name : c.path) {
            bool on = cursor.Down();
            while (on && cursor.Name() != name)
                on = cursor.Next(cursor.Depth());
            ASSERT_TRUE(on) << name;
        }
        const std::size_t before = cursor.Depth();
        EXPECT_EQ(cursor.Next(c.depth), c.moved) << c.path.back() << " Next(" << c.depth << ")";
        EXPECT_EQ(cursor.Name(), c.then) << c.path.back() << " Next(" << c.depth << ")";
        const std::size_t expected = c.depth == 0 || c.depth > before ? before
                                     : c.moved                        ? c.depth
                                                                      : c.depth - 1;
        EXPECT_EQ(cursor.Depth(), expected) << c.path.back() << " Next(" << c.depth << ")";
    }
}

TEST(YonTreeCursor, AChainAMillionLevelsDeepIsWalkedWithoutRecursion) {
    constexpr std::size_t kLevels = 1000000;
    YonElement root("level");
    YonElement* bottom = &root;
    for (std::size_t level = 1; level < kLevels; ++level)
        bottom = bottom->AddSubElement(level + 1 == kLevels ? "bottom" : "level");
    bottom->Set_strValue("deepest");

    YonTreeCursor cursor(root);
    while (cursor.Down()) {
    }
    EXPECT_EQ(cursor.Depth(), kLevels - 1);
    EXPECT_EQ(cursor.Name(), "bottom");
    EXPECT_EQ(cursor.Value(), "deepest");
    EXPECT_EQ(&cursor.Element(), bottom);
    // Leaving the whole chain unread from its bottom.
    EXPECT_FALSE(cursor.Next(1));
    EXPECT_EQ(cursor.Depth(), 0u);
    EXPECT_EQ(&cursor.Element(), &root);
    EXPECT_EQ(WalkAll(cursor).size(), kLevels);
}

TEST(YonTreeCursor, AnEmptyElementHasNothingBelowIt) {
    YonElement empty("");
    YonTreeCursor cursor(empty);
    EXPECT_EQ(cursor.Name(), "");
    EXPECT_EQ(cursor.Value(), "");
    EXPECT_EQ(cursor.CountAttributes(), 0u);
    EXPECT_FALSE(cursor.Down());
    EXPECT_FALSE(cursor.Next(1));
    EXPECT_EQ(cursor.Depth(), 0u);
    EXPECT_FALSE(cursor.Failed());
    bool found = true;
    EXPECT_EQ(cursor.FindAttribute("T", found), "");
    EXPECT_FALSE(found);
}

TEST(YonTreeCursor, TextsAreThoseOfTheElementStoodOn) {
    YonElement root("root");
    YonElement* a = BuildSample(root);
    // A second attribute named x, as a reader may meet it: the first one is the one found.
    a->AppendConstAttribute(YON::YonConstText::Of("x"), YON::YonConstText::Of("later"));
    YonTreeCursor cursor(root);
    ASSERT_TRUE(cursor.Down());
    EXPECT_EQ(cursor.Name(), "a");
    EXPECT_EQ(cursor.Value(), "1");
    ASSERT_EQ(cursor.CountAttributes(), 3u);
    const char* expected[][2] = {{"x", "X"}, {"y", "Y"}, {"x", "later"}};
    for (std::size_t position = 0; position < 3; ++position) {
        EXPECT_EQ(cursor.AttributeName(position), expected[position][0]) << position;
        EXPECT_EQ(cursor.AttributeValue(position), expected[position][1]) << position;
    }
    bool found = false;
    EXPECT_EQ(cursor.FindAttribute("x", found), "X");
    EXPECT_TRUE(found);
    EXPECT_EQ(cursor.FindAttribute("z", found), "");
    EXPECT_FALSE(found);
    ASSERT_TRUE(cursor.Down());
    EXPECT_EQ(cursor.Name(), "a1");
    EXPECT_EQ(cursor.CountAttributes(), 0u);
}
