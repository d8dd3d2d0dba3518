// The registry's reverse index: records of many objects, several per object, that share probe runs,
// taken out in an order unrelated to how they went in, against a plain map of the same records.
#include "OxObjectKeyIndex.h"
#include "OxProjectObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using OX::OxProject::OxObjectKeyIndex;
using OX::OxProject::OxProjectObject;
using YON::YonGUID128;

namespace {

using Expected = std::map<std::pair<const OxProjectObject*, YonGUID128>, std::uint64_t>;

// Checks index against expected: every object's first record, and the count.
void ExpectSame(const OxObjectKeyIndex& index, const Expected& expected,
                const std::vector<OxProjectObject>& objects) {
    ASSERT_EQ(index.Size(), expected.size());
    for (const OxProjectObject& object : objects) {
        const Expected::value_type* first = nullptr;
        for (const auto& record : expected)
            if (record.first.first == &object && (!first || record.second < first->second))
                first = &record;
        const OxObjectKeyIndex::Record* found = index.First(&object);
        if (!first) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->sequence, first->second);
        EXPECT_EQ(found->key, first->first.second);
    }
}

} // namespace

TEST(OxObjectKeyIndexTest, RecordsStayFoundWhileOthersAreTakenInAnyOrder) {
    std::vector<OxProjectObject> objects(200);
    OxObjectKeyIndex index;
    Expected expected;
    std::uint64_t sequence = 0;
    // One to three keys per object; later keys get larger numbers, but are added in mixed order.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (static_cast<int>(i % 3) < round)
                continue;
            YonGUID128 key;
            key.newID();
            index.Add(&objects[i], sequence, key);
            expected[{&objects[i], key}] = sequence++;
        }
    index.Add(nullptr, sequence, YonGUID128());
    ExpectSame(index, expected, objects);

    // Take every other record by a stride through the map, then the ones missed.
    std::vector<Expected::value_type> records(expected.begin(), expected.end());
    for (std::size_t start : {std::size_t{0}, std::size_t{1}}) {
        for (std::size_t i = start; i < records.size(); i += 2) {
            std::uint64_t taken = 0;
            ASSERT_TRUE(index.Take(records[i].first.first, records[i].first.second, taken));
            EXPECT_EQ(taken, records[i].second);
            EXPECT_FALSE(index.Take(records[i].first.first, records[i].first.second, taken)) << "taken twice";
            expected.erase(records[i].first);
        }
        ExpectSame(index, expected, objects);
    }
    std::uint64_t unused = 0;
    EXPECT_FALSE(index.Take(&objects[0], YonGUID128(), unused));
}

TEST(OxObjectKeyIndexTest, ClearedIndexFindsNothingAndFillsAgain) {
    std::vector<OxProjectObject> objects(3);
    OxObjectKeyIndex index;
    for (OxProjectObject& object : objects)
        index.Add(&object, 7, object.Get_objGUID());
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.First(&objects[1]), nullptr);
    index.Add(&objects[1], 9, objects[1].Get_objGUID());
    ASSERT_NE(index.First(&objects[1]), nullptr);
    EXPECT_EQ(index.First(&objects[1])->sequence, 9u);
}
