// Which sub-elements a reading routine reads: the first of each member name, as a search by name finds
// it, also past the size where an element searches through its index; and the items of a collection.
#include "YonMemberNames.h"

#include "YonElement.h"
#include "YonTreeCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using YON::YonElement;
using YON::YonMemberNames;
using YON::YonTreeCursor;

namespace {

// The element each name gets in a walk of root's sub-elements (null for none).
std::vector<const YonElement*> Matched(const YonElement& root, YonMemberNames& members, std::size_t count) {
    // Null marks a name that no sub-element has matched; the vector has one place for each name in
    // members.
    std::vector<const YonElement*> found(count, nullptr);
    YonTreeCursor cursor(root);
    for (bool on = cursor.Down(); on; on = cursor.Next(1)) {
        // Match changes the state of members: a name is given out once, and repeats then get
        // kOther just as unknown names do. One members object therefore serves one walk.
        const std::size_t member = members.Match(cursor.Name());
        if (member == YonMemberNames::kOther)
            continue;
        // A second match would overwrite the first element found, so the place must still be
        // empty.
        EXPECT_EQ(found[member], nullptr) << "matched twice: " << cursor.Name();
        found[member] = &cursor.Element();
    }
    return found;
}

} // namespace

TEST(YonMemberNames, EachNameGetsItsFirstSubElement) {
    YonElement root("root");
    YonElement* firstB = root.AddSubElement("b");
    root.AddSubElement("b");
    YonElement* a = root.AddSubElement("a");
    YonElement* ab = root.AddSubElement("ab");
    // The order differs from that of the sub-elements, "c" has none, and "a" is the beginning of
    // "ab", so a comparison of prefixes would confuse the two.
    const std::string_view names[] = {"a", "b", "c", "ab"};
    YonMemberNames members(names);
    EXPECT_EQ(Matched(root, members, 4), (std::vector<const YonElement*>{a, firstB, nullptr, ab}));
    EXPECT_TRUE(members.Found(0));
    EXPECT_FALSE(members.Found(2));
    // Position 4 is past the four names and counts as not found.
    EXPECT_FALSE(members.Found(4));
    EXPECT_FALSE(members.FoundAll());
}

TEST(YonMemberNames, AgreesWithSearchByNameOnManySubElements) {
    YonElement root("root");
    // The remainder makes IT_0 to IT_14 appear twice. IT_3 is at positions 3 and 28, and the first
    // must win; IT_24 appears once, at position 24.
    for (int i = 0; i < 40; ++i)
        root.AddSubElement("IT_" + std::to_string(i % 25));
    const std::string_view names[] = {"IT_24", "IT_3", "IT_x"};
    YonMemberNames members(names);
    const std::vector<const YonElement*> found = Matched(root, members, 3);
    EXPECT_EQ(found[0], root.GetSubElement(std::string("IT_24")));
    EXPECT_EQ(found[1], root.GetSubElement(std::string("IT_3")));
    EXPECT_EQ(found[2], nullptr);
}

TEST(YonMemberNames, NamesMatchOnlyWhenEveryCharacterIsTheSame) {
    // Names of every length to past three comparison words, each against the same name with one
    // character changed at each place, one character longer and one shorter.
    for (std::size_t length = 1; length <= 28; ++length) {
        // The letters start again after 'z', so the longest name, of 28 characters, ends in "ab".
        std::string name;
        for (std::size_t i = 0; i < length; ++i)
            name += static_cast<char>('a' + i % 26);
        std::vector<std::string> others = {name + "x", name.substr(0, length - 1)};
        for (std::size_t place = 0; place < length; ++place) {
            others.push_back(name);
            // No name contains an underscore, so this differs from the original at every place.
            others.back()[place] = '_';
        }
        const std::string_view names[] = {name};
        for (const std::string& other : others) {
            // A fresh object for each comparison, since an earlier match would make later ones
            // fail for another reason.
            YonMemberNames members(names);
            EXPECT_EQ(members.Match(other), YonMemberNames::kOther) << name << " / " << other;
        }
        YonMemberNames members(names);
        // The temporary copy holds the same characters at another address, so the match has to
        // rest on content.
        EXPECT_EQ(members.Match(std::string(name)), 0u) << name;
        EXPECT_TRUE(members.FoundAll()) << name;
        EXPECT_EQ(members.Match(name), YonMemberNames::kOther) << "a second time: " << name;
    }
}

TEST(YonMemberNames, MembersInAnyOrderAreEachFoundOnce) {
    const std::string_view names[] = {"m_intYear", "m_intMonth", "m_intDay"};
    // The names come as declared, then reversed, then mixed with repeats and a stranger. In the
    // last order six names still yield three matches, as the second m_intMonth, the second
    // m_intDay and "other" are passed over.
    const std::vector<std::vector<std::string_view>> orders = {
        {"m_intYear", "m_intMonth", "m_intDay"},
        {"m_intDay", "m_intMonth", "m_intYear"},
        {"m_intMonth", "m_intMonth", "m_intDay", "other", "m_intYear", "m_intDay"},
    };
    for (const auto& order : orders) {
        YonMemberNames members(names);
        std::vector<std::size_t> matched;
        for (std::string_view name : order) {
            const std::size_t member = members.Match(name);
            if (member != YonMemberNames::kOther) {
                EXPECT_EQ(names[member], name);
                matched.push_back(member);
            }
        }
        EXPECT_EQ(matched.size(), 3u) << order.front();
        EXPECT_TRUE(members.FoundAll()) << order.front();
    }
}

TEST(YonMemberNames, ItemsAreTheNamesHoldingIT) {
    const struct {
        const char* name;
        bool item;
    } cases[] = {{"IT_0", true}, {"IT_12", true}, {"xIT_3", true},  {"m_IT_", true},
                 {"IT", false},  {"it_0", false}, {"I T_0", false}, {"", false}};
    // "IT_" may stand anywhere in the name, but it must be complete, unbroken and in capitals.
    for (const auto& c : cases)
        EXPECT_EQ(YonMemberNames::IsItemName(c.name), c.item) << c.name;
}
