// The one-dimensional collections: list, vector and growable array. Empty and out-of-range access,
// removal, clearing, recounting, the list's walk, and positional reads that stay right while the
// list changes.

#include "StlVector.h"
#include "Yon1DList.h"
#include "Yon1DVector.h"
#include "YonGUID128.h"
#include "YonTestItem.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using YON::StlVector;
using YON::Yon1DList;
using YON::Yon1DVector;

TEST(YonContainer, KindsCarryTheirTypeNameAndCode) {
    Yon1DList<int*, 21> list;
    StlVector<int*, 21> vector;
    Yon1DVector<YON::YonGUID128, 29> array;
    // The plain container keeps no items: its size is 0 and At answers the default value, here 0
    // for int.
    YON::YonContainer<unsigned int, 5, int, 31> base;
    EXPECT_EQ(list.Get_strType(), "Yon1DList");
    EXPECT_EQ(list.Get_objType(), 24);
    EXPECT_EQ(vector.Get_strType(), "StlVector");
    // The vector has a type code of its own, 32, while the list and the growable array both answer
    // 24. Telling those two apart takes the type name.
    EXPECT_EQ(vector.Get_objType(), 32);
    EXPECT_EQ(array.Get_strType(), "Yon1DVector");
    EXPECT_EQ(array.Get_objType(), 24);
    EXPECT_EQ(base.Get_objType(), 24);
    EXPECT_EQ(list.Get_enmKeyType(), YON::YON_UINT);
    // The number in the template argument decides the value type: 21 reads back as YON_BASE_PTR
    // even though the items here are int pointers.
    EXPECT_EQ(list.Get_enmValueType(), YON::YON_BASE_PTR);
    EXPECT_EQ(base.Size(), 0u);
    EXPECT_EQ(base.At(0), 0);
}

template <typename C> class YonOneDimensional : public testing::Test {};
using Kinds = testing::Types<Yon1DList<int*, 21>, StlVector<int*, 21>>;
// The TYPED_TEST cases below run once for each type in Kinds, so they may use only what the list
// and the vector have in common.
TYPED_TEST_SUITE(YonOneDimensional, Kinds);

TYPED_TEST(YonOneDimensional, NewCollectionIsEmptyAndAnswersTheDefaultItem) {
    TypeParam collection;
    EXPECT_EQ(collection.Size(), 0u);
    EXPECT_EQ(collection.Count(), 0u);
    EXPECT_TRUE(collection.IsEmpty());
    EXPECT_EQ(collection.At(0), nullptr);
    EXPECT_EQ(collection.GetAt(0), nullptr);
}

TYPED_TEST(YonOneDimensional, AtGivesTheStoredItemByReference) {
    int a = 1, b = 2, c = 3;
    TypeParam collection;
    collection.Append(&a);
    collection.Append(&b);
    // Assigning through At changes the stored slot itself, which GetAt then reads back. Past the
    // end, At refers to a default item instead, null for pointers.
    collection.At(1) = &c;
    EXPECT_EQ(collection.At(0), &a);
    EXPECT_EQ(collection.GetAt(1), &c);
    EXPECT_EQ(collection.At(2), nullptr);
    // A write through the default item does not stick to it.
    collection.At(9) = &a;
    EXPECT_EQ(collection.At(9), nullptr);
}

TYPED_TEST(YonOneDimensional, RemoveOutOfRangeRemovesNothingAndReleasesTheLock) {
    int a = 1, b = 2, c = 3, d = 4;
    TypeParam collection;
    collection.Append(&a);
    collection.Append(&b);
    collection.Append(&c);

    // Removal answers 1 when an item went and -1 when the position is at or past the size.
    // Position 5 of three items is refused.
    EXPECT_EQ(collection.RemoveAt(5), -1);
    EXPECT_EQ(collection.Size(), 3u);
    collection.Append(&d); // would spin forever if the lock had been kept
    EXPECT_EQ(collection.Size(), 4u);

    // Later items move down by one: a, b, c, d without position 1 reads a, c, d.
    EXPECT_EQ(collection.RemoveAt(1), 1);
    EXPECT_EQ(collection.Size(), 3u);
    EXPECT_EQ(collection.At(0), &a);
    EXPECT_EQ(collection.At(1), &c);
    EXPECT_EQ(collection.At(2), &d);
}

TYPED_TEST(YonOneDimensional, InsertPutsTheItemAtItsPositionAndRefusesOneBeyondTheEnd) {
    int a = 1, b = 2, c = 3, d = 4;
    TypeParam collection;
    // A position equal to the size is valid and appends; anything larger is refused. In an empty
    // collection 0 therefore works and 1 does not.
    EXPECT_EQ(collection.InsertAt(1, &a), -1);
    EXPECT_EQ(collection.InsertAt(0, &b), 1); // into an empty collection
    EXPECT_EQ(collection.InsertAt(0, &a), 1); // before the first
    EXPECT_EQ(collection.InsertAt(2, &d), 1); // at the end
    EXPECT_EQ(collection.InsertAt(2, &c), 1); // before the last
    EXPECT_EQ(collection.InsertAt(5, &c), -1);
    // The accepted insertions build b, then a b, then a b d, then a b c d. The last attempt, at 5
    // with four items, changes nothing.
    ASSERT_EQ(collection.Size(), 4u);
    EXPECT_EQ(collection.At(0), &a);
    EXPECT_EQ(collection.At(1), &b);
    EXPECT_EQ(collection.At(2), &c);
    EXPECT_EQ(collection.At(3), &d);
    collection.Append(&a); // the lock was released by the refused insertion
    EXPECT_EQ(collection.Size(), 5u);
}

TEST(YonOneDimensional, ClearKeepsThePointedObjects) {
    std::vector<YonTestItem> items(3);
    // The live count is taken after the three items exist, so a single delete by either Clear
    // would lower it.
    const int live = YonTestItem::s_intLive;
    Yon1DList<YonTestItem*, 21> list;
    StlVector<YonTestItem*, 21> vector;
    for (YonTestItem& item : items) {
        list.Append(&item);
        vector.Append(&item);
    }
    list.Clear();
    vector.Clear();
    EXPECT_EQ(YonTestItem::s_intLive, live);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(vector.IsEmpty());
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(vector.At(0), nullptr);
}

TEST(Yon1DList, ClearRelinksTheSentinelsAndAllowsNewItems) {
    int a = 1, b = 2;
    Yon1DList<int*, 21> list;
    list.Append(&a);
    list.Append(&b);
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
    // Head and tail must point at each other again, as in a new list, so that the next Append has
    // valid neighbours to link to.
    EXPECT_EQ(list.MoveFirst()->Get_ptrNext(), list.End());
    EXPECT_EQ(list.End()->Get_ptrPrev(), list.MoveFirst());
    list.Append(&b);
    EXPECT_EQ(list.At(0), &b);
    EXPECT_EQ(list.Size(), 1u);
}

TEST(Yon1DList, WalkVisitsHeadSentinelThenItemsThenTail) {
    Yon1DList<std::string, 31> list;
    list.Append("a");
    list.Append("b");
    std::vector<std::string> seen;
    auto* node = list.MoveFirst();
    EXPECT_EQ(node->Get_objData(), ""); // the head sentinel holds no item
    // MoveFirst stands on the head sentinel, so the first MoveNext gives the first item. The loop
    // stops at the tail, which is a node too and must not be read as an item.
    for (node = list.MoveNext(); node && node != list.End(); node = list.MoveNext())
        seen.push_back(node->Get_objData());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.MoveNext(), nullptr); // past the tail
}

TEST(Yon1DList, RemovingTheWalkedItemContinuesWithTheNextOne) {
    Yon1DList<int, -1> list;
    for (int i = 0; i < 4; ++i)
        list.Append(i);
    std::vector<int> seen;
    // The position counts the items still in front of the walked one. After a removal it stays
    // put, since the next item takes over that place: removing 1 at position 1 leaves 2 at
    // position 1.
    unsigned int position = 0;
    list.MoveFirst();
    // The walk must survive the removal of the node it stands on. The loop body reads the node
    // before RemoveAt and never afterwards.
    for (auto* node = list.MoveNext(); node && node != list.End(); node = list.MoveNext()) {
        seen.push_back(node->Get_objData());
        if (node->Get_objData() == 1)
            list.RemoveAt(position);
        else
            ++position;
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(1), 2);
}

// Moving the tail of a list behind another's relinks the nodes: both lists then read, walk and take new
// items as if each had been built item by item.
TEST(Yon1DList, MoveItemsToHandsTheTailToTheOtherList) {
    struct Case {
        const char* name;
        std::vector<int> from;
        std::vector<int> to;
        unsigned int position;
        std::vector<int> fromAfter;
        std::vector<int> toAfter;
    };
    // Items from the given position onwards move. Position 2 of 1, 2, 3, 4 leaves 1, 2 and puts 3,
    // 4 behind the 9; position 2 of a two-item list moves nothing.
    const std::vector<Case> cases = {
        {"tail behind items", {1, 2, 3, 4}, {9}, 2, {1, 2}, {9, 3, 4}},
        {"all into an empty list", {1, 2}, {}, 0, {}, {1, 2}},
        {"position past the end", {1, 2}, {9}, 2, {1, 2}, {9}},
        {"from an empty list", {}, {9}, 0, {}, {9}},
    };
    // Walks the list through its links and then compares each positional read with the walk, so
    // the two ways of reaching an item must agree.
    const auto items = [](Yon1DList<int, -1>& list) {
        std::vector<int> walked;
        list.MoveFirst();
        for (auto* node = list.MoveNext(); node && node != list.End(); node = list.MoveNext())
            walked.push_back(node->Get_objData());
        for (unsigned int position = 0; position < list.Size(); ++position)
            EXPECT_EQ(list.At(position), walked[position]);
        return walked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yon1DList<int, -1> from;
        Yon1DList<int, -1> to;
        for (int item : c.from)
            from.Append(item);
        for (int item : c.to)
            to.Append(item);
        // Reading the last item makes the list remember a node that may then move to the other
        // list. For an empty list the subtraction wraps to the largest unsigned value, which At
        // answers with the default item.
        from.At(static_cast<unsigned int>(c.from.size()) - 1); // a remembered position must not survive
        from.MoveItemsTo(c.position, to);
        EXPECT_EQ(items(from), c.fromAfter);
        EXPECT_EQ(items(to), c.toAfter);
        EXPECT_EQ(from.Size(), c.fromAfter.size());
        EXPECT_EQ(to.Size(), c.toAfter.size());
        // Appending to both lists shows that each tail was relinked: a wrong last node would lose
        // the new item or put it in the other list.
        from.Append(7);
        to.Append(8);
        EXPECT_EQ(from.At(from.Size() - 1), 7);
        EXPECT_EQ(to.At(to.Size() - 1), 8);
    }
}

/// Exposes the count so that a test can make it wrong.
class MiscountedList : public Yon1DList<int, -1> {
public:
    void ForceCount(unsigned int count) { m_intCount = count; }
};

TEST(Yon1DList, SyncSizeRestoresTheTrueCount) {
    MiscountedList list;
    list.Append(1);
    list.Append(2);
    // The count now claims seven items while two nodes exist, so position 4 passes a check against
    // the count and the search itself has to stop at the tail.
    list.ForceCount(7);
    EXPECT_EQ(list.At(4), 0); // beyond the last node: the default item
    // SyncSize counts the nodes afresh, stores the result as the size and returns it.
    EXPECT_EQ(list.SyncSize(), 2u);
    EXPECT_EQ(list.Size(), 2u);
}

// Random appends, insertions, removals, reads in every direction and clears, checked against a std::vector:
// the list remembers where it read last, and that memory must never give a stale item.
TEST(Yon1DList, PositionalReadsAgreeWithAPlainVectorUnderRandomChanges) {
    // The fixed seed repeats the same sequence in each run, so a step number from a failure
    // message can be reproduced.
    std::mt19937 random(20160101);
    Yon1DList<int, -1> list;
    std::vector<int> reference;
    // Each inserted number is used once, so a stale read yields a wrong value instead of matching
    // by chance.
    int next = 0;
    for (int step = 0; step < 20000; ++step) {
        // Out of 100 draws about 35 append, 15 remove, 10 insert, 1 clears and 39 read. When the
        // reference is empty, a removal draw falls through to the insertion branch.
        const int action = static_cast<int>(random() % 100);
        if (action < 35) {
            list.Append(next);
            reference.push_back(next++);
        } else if (action < 50 && !reference.empty()) {
            // Adding 2 lets the position reach one past the size. With three items it runs from 0
            // to 4: removal refuses 3 and 4, while insertion below refuses only 4.
            const unsigned int position = static_cast<unsigned int>(random() % (reference.size() + 2));
            const int expected = position < reference.size() ? 1 : -1;
            ASSERT_EQ(list.RemoveAt(position), expected) << "step " << step;
            if (expected == 1)
                reference.erase(reference.begin() + position);
        } else if (action < 60) {
            const unsigned int position = static_cast<unsigned int>(random() % (reference.size() + 2));
            const int expected = position <= reference.size() ? 1 : -1;
            ASSERT_EQ(list.InsertAt(position, next), expected) << "step " << step;
            if (expected == 1)
                reference.insert(reference.begin() + position, next);
            // The number moves on even after a refused insertion, which keeps the values unique.
            ++next;
        } else if (action < 61) {
            list.Clear();
            reference.clear();
        } else {
            const unsigned int position = static_cast<unsigned int>(random() % (reference.size() + 2));
            // Past the end the expected answer is 0, the default item for int.
            const int expected = position < reference.size() ? reference[position] : 0;
            ASSERT_EQ(list.At(position), expected) << "step " << step << " position " << position;
        }
        ASSERT_EQ(list.Size(), reference.size());
    }
}

TEST(StlVector, CapacityCountsItemsAndReserveKeepsThem) {
    StlVector<int, -1> vector;
    vector.Reserve(100);
    // Capacity reports the items held, not the room set aside: after Reserve(100) it is still 0.
    // Resize(10) likewise adds no items, so the size stays 1.
    EXPECT_EQ(vector.Capacity(), 0u);
    vector.Append(5);
    vector.Resize(10);
    EXPECT_EQ(vector.Size(), 1u);
    EXPECT_EQ(vector.Capacity(), 1u);
    EXPECT_EQ(vector.SyncSize(), 1u);
}

TEST(Yon1DVector, GrowsByOneItemAndFallsBackToTheInnerBlockOnClear) {
    Yon1DVector<YON::YonGUID128, 29> array;
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.Capacity(), 0u);
    YON::YonGUID128 ids[3];
    for (YON::YonGUID128& id : ids) {
        id.newID();
        array.Append(id);
    }
    EXPECT_EQ(array.Size(), 3u);
    // Capacity follows the count item by item here and shows no spare room. It drops back to 0 on
    // Clear.
    EXPECT_EQ(array.Capacity(), 3u);
    EXPECT_EQ(array.At(0), ids[0]);
    EXPECT_EQ(array.ItemAt(2), ids[2]);
    EXPECT_EQ(array.GetItemAt(1), ids[1]);
    EXPECT_TRUE(array.At(3).isNull());

    array.Clear();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.Size(), 0u);
    EXPECT_EQ(array.Capacity(), 0u);
    EXPECT_TRUE(array.At(0).isNull());
    // After Clear the array must accept items again from position 0.
    array.Append(ids[1]);
    EXPECT_EQ(array.At(0), ids[1]);
}

} // namespace
