// The task reference index: chains of constraints per GUID, with the first entry of a chain in the
// hashed table, as entries are filed, moved and unfiled in any order.
#include "OxTaskRefIndex.h"
#include "OxProjectConstraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxTaskRefIndex;

namespace {

std::vector<OxProjectConstraint*> Sorted(std::vector<OxProjectConstraint*> holders) {
    std::sort(holders.begin(), holders.end());
    return holders;
}

} // namespace

TEST(OxTaskRefIndexTest, ChainsSurviveUnfilingInAnyOrder) {
    OxProjectConstraint c1, c2, c3, c4;
    OxTaskRefIndex::Entry e1(&c1), e2(&c2), e3(&c3), e4(&c4);
    YON::YonGUID128 target, other;
    target.newID();
    other.newID();
    OxTaskRefIndex index;
    for (OxTaskRefIndex::Entry* entry : {&e1, &e2, &e3, &e4})
        index.File(target, *entry);
    EXPECT_EQ(Sorted(index.GetHolders(target)), Sorted({&c1, &c2, &c3, &c4}));

    index.Unfile(e1); // the first entry of the chain
    EXPECT_EQ(Sorted(index.GetHolders(target)), Sorted({&c2, &c3, &c4}));
    index.Unfile(e3); // one in the middle
    EXPECT_EQ(Sorted(index.GetHolders(target)), Sorted({&c2, &c4}));
    index.File(other, e2); // moved to another GUID
    EXPECT_EQ(index.GetHolders(target), std::vector<OxProjectConstraint*>{&c4});
    EXPECT_EQ(index.GetHolders(other), std::vector<OxProjectConstraint*>{&c2});
    index.Unfile(e3);                  // not filed: nothing happens
    index.File(YON::YonGUID128(), e4); // a null GUID unfiles only
    EXPECT_TRUE(index.GetHolders(target).empty());
    EXPECT_TRUE(e4.IndexKey().isNull());
    index.Unfile(e2);
    EXPECT_TRUE(index.GetHolders(other).empty());
}
