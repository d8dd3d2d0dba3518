// The keyed list map: insertion order, replacement of equal keys, erase, the walk, positional access,
// look-ups through the hash index (GUID and pointer keys) and the linear search (keys without a
// hash), and the trace that reaches its file only when the printer is enabled.

#include "YonGUID128.h"
#include "YonListMap.h"

#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using YON::YonGUID128;
using YON::YonListMap;

YonGUID128 NewGuid() {
    // A default id is null until newID fills it. Wrapping both steps in a function lets the tests
    // keep their keys const.
    YonGUID128 id;
    id.newID();
    return id;
}

/// A key without a hash, compared by its text only (the row is ignored), like a list index.
struct TextKey {
    std::string m_strText;
    // The row does not take part in the comparison, so a test can use it to see which of two equal
    // keys the map kept.
    int m_intRow = 0;
    bool operator==(const TextKey& other) const { return m_strText == other.m_strText; }
};

TEST(YonListMap, KeepsInsertionOrderAndReplacesTheValueOfAnEqualKey) {
    YonListMap<YonGUID128, 29, int*, 23> map;
    int one = 1, two = 2, three = 3, four = 4;
    const YonGUID128 a = NewGuid(), b = NewGuid(), c = NewGuid();

    EXPECT_EQ(map.insert(a, &one), 1);
    EXPECT_EQ(map.insert(b, &two), 1);
    EXPECT_EQ(map.insert(c, &three), 1);
    // insert answers 1 for a new entry and 2 when an equal key was there. The key keeps its place
    // and its value is swapped, so the size stays 3 and position 0 now holds &four.
    EXPECT_EQ(map.insert(a, &four), 2);

    EXPECT_EQ(map.Size(), 3u);
    EXPECT_EQ(map.Count(), 3u);
    EXPECT_EQ(map.KeyAt(0), a);
    EXPECT_EQ(map.ItemAt(0), &four);
    EXPECT_EQ(map.KeyAt(2), c);
    EXPECT_EQ(map.GetItemAt(1), &two);
    // find answers null for a missing key, so the node is checked before it is used.
    ASSERT_NE(map.find(b), nullptr);
    EXPECT_EQ(map.find(b)->Get_objValue(), &two);
    EXPECT_EQ(map.find(b)->Get_objKey(), b);
    EXPECT_EQ(map.Get_strType(), "YonListMap");
    EXPECT_EQ(map.Get_objType(), 24);
}

TEST(YonListMap, EraseUnlinksOneEntryAndMissingKeysChangeNothing) {
    YonListMap<YonGUID128, 29, int*, 23> map;
    int one = 1, two = 2, three = 3;
    const YonGUID128 a = NewGuid(), b = NewGuid(), c = NewGuid();
    map.insert(a, &one);
    map.insert(b, &two);
    map.insert(c, &three);

    // erase answers the number of entries removed, so the second call with the same key gives 0
    // and leaves the map as it was.
    EXPECT_EQ(map.erase(b), 1);
    EXPECT_EQ(map.erase(b), 0);
    EXPECT_EQ(map.Size(), 2u);
    EXPECT_EQ(map.KeyAt(0), a);
    EXPECT_EQ(map.KeyAt(1), c);
    EXPECT_EQ(map.find(b), nullptr);
    // The recount over the nodes must equal the running size, which shows that erase unlinked the
    // node as well as lowering the count.
    EXPECT_EQ(map.SyncSize(), 2u);
}

TEST(YonListMap, WalkVisitsTheHeadMarkerThenTheEntriesUntilEnd) {
    YonListMap<YonGUID128, 29, int*, 23> map;
    int one = 1, three = 3;
    const YonGUID128 a = NewGuid(), c = NewGuid();
    map.insert(a, &one);
    map.insert(c, &three);

    auto* node = map.MoveFirst();
    EXPECT_TRUE(node->IsHeadMarker());
    EXPECT_TRUE(node->Get_objKey().isNull());
    EXPECT_EQ(node->Get_objValue(), nullptr);
    std::vector<YonGUID128> seen;
    // The first MoveNext steps off the head marker, whose key and value are null, onto the first
    // entry. Comparing with End() is enough because the map's walk does not answer null at its
    // end.
    for (node = map.MoveNext(); node != map.End(); node = map.MoveNext())
        seen.push_back(node->Get_objKey());
    EXPECT_EQ(seen, (std::vector<YonGUID128>{a, c}));
    // A further step at the end stays on End(), where the one-dimensional list would answer null.
    EXPECT_EQ(map.MoveNext(), map.End());

    // erase ends the walk: the next step answers End() instead of following a freed node.
    map.MoveFirst();
    // The walk now stands on the entry of a, the one erased next. Although c is still in the map,
    // the walk does not go on to it.
    map.MoveNext();
    map.erase(a);
    EXPECT_EQ(map.MoveNext(), map.End());
}

TEST(YonListMap, PositionsBeyondTheSizeGiveTheDefaultKeyAndItem) {
    YonListMap<YonGUID128, 29, int*, 23> map;
    int one = 1, two = 2;
    map.insert(NewGuid(), &one);
    map.insert(NewGuid(), &two);
    EXPECT_EQ(map.ItemAt(5), nullptr);
    // Position 2 is the first one past two entries, so this checks the exact edge.
    EXPECT_EQ(map.GetItemAt(2), nullptr);
    EXPECT_TRUE(map.KeyAt(5).isNull());
    // At, the container's access by key, is not a map look-up.
    EXPECT_EQ(map.At(map.KeyAt(0)), nullptr);
}

TEST(YonListMap, ClearEmptiesTheMapAndLeavesTheValues) {
    YonListMap<int*, 21, int*, 21> map;
    int one = 1, two = 2;
    map.insert(&one, &two);
    map.insert(&two, &one);
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    // The look-up must forget the key too. If the index kept it after Clear, find could return a
    // freed node and the insertion below would answer 2 instead of 1.
    EXPECT_EQ(map.find(&one), nullptr);
    EXPECT_EQ(map.MoveFirst()->Get_ptrNext(), map.End());
    // Both ints are read again to show that clearing a map of pointers leaves the objects alone.
    EXPECT_EQ(one + two, 3);
    EXPECT_EQ(map.insert(&one, &one), 1);
    EXPECT_EQ(map.Size(), 1u);
}

// Random inserts, erases, look-ups, positional reads and clears, checked against a vector of pairs
// searched linearly: the hash index (GUID and pointer keys) and the linear search (keys without a
// hash) must give the same answers, and so must the remembered position of the last read.
template <typename Map, typename MakeKey> void CheckAgainstReference(MakeKey makeKey, unsigned int keyCount) {
    using Key = std::decay_t<decltype(makeKey(0u))>;
    // The keys are made once and drawn again and again. Making a new one in each step would hardly
    // ever hit an existing entry, so replacing and erasing would go untested.
    std::vector<Key> keys;
    for (unsigned int i = 0; i < keyCount; ++i)
        keys.push_back(makeKey(i));
    // The vector keeps this size, so the pointers handed to the map stay valid for the whole run.
    std::vector<int> values(keyCount);

    Map map;
    std::vector<std::pair<Key, int*>> reference;
    // This plain search by operator== is the yardstick: whatever way the map finds a key, it must
    // agree with it.
    auto found = [&](const Key& key) {
        return std::find_if(reference.begin(), reference.end(),
                            [&](const auto& e) { return e.first == key; });
    };
    std::mt19937 random(1900);
    for (int step = 0; step < 30000; ++step) {
        // With 300 keys and 30000 steps each key comes up about 100 times on average, so hits and
        // misses both occur often.
        const Key& key = keys[random() % keyCount];
        int* value = &values[random() % keyCount];
        const int action = static_cast<int>(random() % 100);
        if (action < 40) {
            auto entry = found(key);
            // The reference is searched first and changed only after the map has answered, so
            // entry still describes the state before the insertion.
            ASSERT_EQ(map.insert(key, value), entry == reference.end() ? 1 : 2) << "step " << step;
            if (entry == reference.end())
                reference.emplace_back(key, value);
            else
                entry->second = value;
        } else if (action < 60) {
            auto entry = found(key);
            ASSERT_EQ(map.erase(key), entry == reference.end() ? 0 : 1) << "step " << step;
            if (entry != reference.end())
                reference.erase(entry);
        } else if (action < 80) {
            auto entry = found(key);
            auto* node = map.find(key);
            // Presence is compared before the value, so entry is not dereferenced when the key is
            // missing from both.
            ASSERT_EQ(node != nullptr, entry != reference.end()) << "step " << step;
            if (node) {
                ASSERT_EQ(node->Get_objValue(), entry->second) << "step " << step;
            }
        } else if (action < 81) {
            map.Clear();
            reference.clear();
        } else {
            // Adding 2 makes positions equal to the size and one above it possible, and keeps the
            // divisor above zero when the reference is empty.
            const unsigned int position = static_cast<unsigned int>(random() % (reference.size() + 2));
            if (position < reference.size()) {
                ASSERT_TRUE(map.KeyAt(position) == reference[position].first) << "step " << step;
                ASSERT_EQ(map.ItemAt(position), reference[position].second) << "step " << step;
            } else {
                ASSERT_EQ(map.ItemAt(position), nullptr) << "step " << step;
            }
        }
        ASSERT_EQ(map.Size(), reference.size()) << "step " << step;
    }
}

TEST(YonListMap, HashedGuidKeysAgreeWithALinearSearch) {
    CheckAgainstReference<YonListMap<YonGUID128, 29, int*, 23>>([](unsigned int) { return NewGuid(); }, 300);
}

TEST(YonListMap, HashedPointerKeysAgreeWithALinearSearch) {
    // A static vector can be used in the lambda without capturing it. The keys are the addresses
    // of its elements, so it must not be resized.
    static std::vector<int> targets(300);
    CheckAgainstReference<YonListMap<int*, 21, int*, 21>>([](unsigned int i) { return &targets[i]; }, 300);
}

TEST(YonListMap, KeysWithoutHashAreFoundByTheirEquality) {
    CheckAgainstReference<YonListMap<TextKey, -1, int*, -1>>(
        [](unsigned int i) {
            // The number in the text keeps the 60 keys distinct; the row alone would not, because
            // equality ignores it.
            return TextKey{"row" + std::to_string(i), static_cast<int>(i)};
        },
        60);
    YonListMap<TextKey, -1, int*, -1> map;
    int one = 1;
    map.insert(TextKey{"same", 1}, &one);
    EXPECT_EQ(map.insert(TextKey{"same", 2}, &one), 2); // equal by operator==, not member-wise
    // Replacing changes the value and leaves the stored key alone, so the row is still 1 from the
    // first insertion.
    EXPECT_EQ(map.KeyAt(0).m_intRow, 1);
}

class YonListMapTrace : public testing::Test {
protected:
    void SetUp() override {
        m_objOldDir = std::filesystem::current_path();
        // The trace file is opened by a relative name, so each test works in a fresh folder named
        // after it and cannot see a file from another test.
        std::filesystem::current_path(
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    // The current directory belongs to the whole process, so it has to be put back for the tests
    // that follow.
    void TearDown() override { std::filesystem::current_path(m_objOldDir); }
    static std::string TraceText() {
        // Binary mode keeps line ends as written, so the text can be compared exactly. A missing
        // file gives an empty string.
        std::ifstream file("YonListMap.txt", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path m_objOldDir;
};

TEST_F(YonListMapTrace, DisabledPrinterWritesNothing) {
    YonListMap<YonGUID128, 29, int*, 23> map;
    int one = 1;
    const YonGUID128 a = NewGuid();
    map.insert(a, &one);
    map.find(a);
    map.find(NewGuid());
    EXPECT_FALSE(std::filesystem::exists("YonListMap.txt"));
    // Printing to the file is switched on from the start and the printer as a whole is off.
    // Enable() alone is therefore enough to get the file.
    EXPECT_FALSE(map.Get_objTracePrinter().IsEnabled());
    EXPECT_TRUE(map.Get_objTracePrinter().Get_blnPrintToFile());
    EXPECT_FALSE(map.Get_objTracePrinter().Get_blnPrintToStream());
    EXPECT_FALSE(map.Get_objTracePrinter().Get_blnPrintToTextEdit());
}

TEST_F(YonListMapTrace, EnabledPrinterWritesTheLinesOfInsertionAndLookUp) {
    YonListMap<YonGUID128, 29, int*, 23> map;
    // The printer must be enabled before the first insertion, or that insertion's lines would be
    // missing from the expected text.
    map.Get_objTracePrinter().Enable();
    int one = 1;
    const YonGUID128 a = NewGuid();
    map.insert(a, &one); // new entry into an empty map: the look-up stops at once
    map.insert(a, &one); // existing entry
    map.find(NewGuid()); // missing key
    map.Clear();
    map.find(a); // empty again: no search
    // insert looks its key up through find, so each insertion is followed by a find line. The size
    // line appears just for the new entry; a hit ends with the match line, a miss with the end
    // line, and an empty map writes neither. The map is still alive here, so the lines must reach
    // the file without waiting for its destructor.
    EXPECT_EQ(TraceText(), "\nYonListMap::insert()\n"
                           "Check to see if already in map.\n"
                           "YonListMap::find()\n"
                           "Map size 01\n"
                           "\nYonListMap::insert()\n"
                           "Check to see if already in map.\n"
                           "YonListMap::find()\n"
                           "ListMap Contents\n"
                           "MATCH FOUND!!!\n"
                           "YonListMap::find()\n"
                           "ListMap Contents\n"
                           "YonListMap::end find()\n"
                           "YonListMap::find()\n");
}

} // namespace
