// The constraint list model: a snapshot of one task's constraint collection, rebuilt on request.
#include "OxConstraintListModel.h"
#include "OxListModelIndex.h"
#include "OxProjectConstraint.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

using namespace OX::OxProject;

namespace {

// The task is declared before the three pointers because members are initialised in declaration
// order and each initialiser calls Add, which uses the task. The same order puts alpha, beta and
// gamma at collection positions 0, 1 and 2.
struct ThreeConstraints {
    OxProjectTask task;
    OxProjectConstraint* alpha = Add("alpha");
    OxProjectConstraint* beta = Add("beta");
    OxProjectConstraint* gamma = Add("gamma");

    // Creates the constraint with new, names it before it is added and keeps no other record of
    // it. Tests call it again later to append at the end.
    OxProjectConstraint* Add(const char* name) {
        auto* constraint = new OxProjectConstraint(&task);
        constraint->Set_strName(name);
        task.AddConstraint(constraint);
        return constraint;
    }
};

} // namespace

TEST(OxConstraintListModelTest, NewModelShowsNothing) {
    OxConstraintListModel model;
    EXPECT_EQ(model.CountRows(), 0u);
    EXPECT_EQ(model.GetEntryMap().Size(), 0u);
    EXPECT_EQ(model.Get_ptrCollection(), nullptr);
}

TEST(OxConstraintListModelTest, OneEntryPerConstraintWithNameRowAndData) {
    ThreeConstraints fixture;
    OxConstraintListModel model;
    model.SetCollectionPtr(fixture.task.GetConstCollPtr());
    ASSERT_EQ(model.CountRows(), 3u);
    ASSERT_EQ(model.GetEntryMap().Size(), 3u);
    const OxProjectConstraint* expected[] = {fixture.alpha, fixture.beta, fixture.gamma};
    const char* names[] = {"alpha", "beta", "gamma"};
    for (unsigned i = 0; i < 3; ++i) {
        OX::OxCore::OxListModelIndex* index = model.GetIndex(i);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->Get_strText(), names[i]);
        EXPECT_EQ(index->Get_intRow(), static_cast<int>(i));
        EXPECT_EQ(index->Get_ptrData(), expected[i]);
        EXPECT_EQ(model.GetDataPtr(i), expected[i]);
    }
    // GetData comes back empty even for row 0, which has an entry, so the name has to be read from
    // the index or through GetText.
    EXPECT_TRUE(model.GetData(0).IsEmpty());
    EXPECT_TRUE(model.GetData(99).IsEmpty());
}

TEST(OxConstraintListModelTest, EntriesAreASnapshotUntilTheNextRebuild) {
    ThreeConstraints fixture;
    OxConstraintListModel model;
    model.SetCollectionPtr(fixture.task.GetConstCollPtr());
    fixture.Add("delta");
    fixture.alpha->Set_strName("renamed");
    // CountRows reads the live collection, while the entry map and its texts date from
    // SetCollectionPtr.
    EXPECT_EQ(model.CountRows(), 4u) << "the count follows the collection at once";
    EXPECT_EQ(model.GetEntryMap().Size(), 3u);
    EXPECT_EQ(model.GetText(0), "alpha");
    model.UpdateSyncModel();
    EXPECT_EQ(model.GetEntryMap().Size(), 4u);
    EXPECT_EQ(model.GetText(0), "renamed");
    EXPECT_EQ(model.GetText(3), "delta");
}

TEST(OxConstraintListModelTest, NullSlotsAreCountedButGetNoEntry) {
    ThreeConstraints fixture;
    // The null takes position 3 and "after" takes position 4. Entries are numbered without gaps,
    // so entry 3 carries row 4; an entry number must not be used as a collection position.
    fixture.task.GetConstCollPtr()->Append(nullptr);
    fixture.Add("after");
    OxConstraintListModel model;
    model.SetCollectionPtr(fixture.task.GetConstCollPtr());
    EXPECT_EQ(model.CountRows(), 5u);
    ASSERT_EQ(model.GetEntryMap().Size(), 4u);
    EXPECT_EQ(model.GetIndex(3)->Get_intRow(), 4) << "rows stay collection positions";
}

TEST(OxConstraintListModelTest, DetachingOnlyThroughClearCollectionPtr) {
    ThreeConstraints fixture;
    OxConstraintListModel model;
    model.SetCollectionPtr(fixture.task.GetConstCollPtr());
    // A null argument is ignored: the earlier collection and its three entries stay.
    model.SetCollectionPtr(nullptr);
    EXPECT_EQ(model.Get_ptrCollection(), fixture.task.GetConstCollPtr());
    EXPECT_EQ(model.GetEntryMap().Size(), 3u);
    model.ClearCollectionPtr();
    EXPECT_EQ(model.Get_ptrCollection(), nullptr);
    EXPECT_EQ(model.CountRows(), 0u);
    EXPECT_EQ(model.GetEntryMap().Size(), 0u);
    EXPECT_EQ(fixture.task.CountConstraints(), 3) << "the constraints are untouched";
    model.SetCollectionPtr(fixture.task.GetConstCollPtr());
    // ClearModel drops the entries but keeps the collection, so the row count is still 3.
    model.ClearModel();
    EXPECT_EQ(model.GetEntryMap().Size(), 0u);
    EXPECT_EQ(model.CountRows(), 3u);
}
