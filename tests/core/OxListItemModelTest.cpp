/*
 * Checks the list model and its index type through a small model that lists a vector of names.
 * UpdateSyncModel fills the entry map, and the row functions then answer by position in that map.
 * An entry holds an index as its key and a data pointer as its value; the two start out equal but
 * can be changed apart. Positions past the entries give null, empty or zero answers instead of
 * failing.
 */
#include "OxListItemModel.h"

#include "OxItemFlag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OX::OxCore::OxListItemModel;
using OX::OxCore::OxListModelIndex;

namespace {

// Shows a vector of names; each entry's data pointer and value is the name's string.
class TestListModel : public OxListItemModel {
public:
    // The vector is held by reference and the entries keep addresses of its strings, so it must
    // outlive the model. Adding or removing names can move the strings, so UpdateSyncModel has to
    // run again after that.
    explicit TestListModel(std::vector<std::string>& names) : m_names(names) {}

    void UpdateSyncModel() override {
        // Clearing first makes a second call replace the entries; otherwise keys from the previous
        // state would stay in the map.
        GetEntryMap().Clear();
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            // The same address goes into the key and into the value. GetIndex exposes the key's
            // copy, while GetDataPtr reads the value's copy.
            OxListModelIndex key(m_names[i], static_cast<int>(i), &m_names[i]);
            void* value = &m_names[i];
            GetEntryMap().insert(key, value);
        }
    }

private:
    std::vector<std::string>& m_names;
};

TEST(OxListModelIndex, EqualityComparesRowDataAndText) {
    int a = 0;
    int b = 0;
    const OxListModelIndex index("alpha", 1, &a);
    const struct {
        const char* name;
        OxListModelIndex other;
        bool equal;
    } cases[] = {
        {"all equal", OxListModelIndex("alpha", 1, &a), true},
        {"other row", OxListModelIndex("alpha", 2, &a), false},
        {"other data", OxListModelIndex("alpha", 1, &b), false},
        {"other text", OxListModelIndex("beta", 1, &a), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(index == c.other, c.equal) << c.name;
        EXPECT_EQ(index != c.other, !c.equal) << c.name;
    }
}

TEST(OxListItemModel, RowsAreTheEntriesInOrder) {
    std::vector<std::string> names = {"alpha", "beta", "gamma"};
    TestListModel model(names);
    // Constructing the model reads no names; rows appear with the first UpdateSyncModel.
    EXPECT_EQ(model.CountRows(), 0u);
    model.UpdateSyncModel();
    ASSERT_EQ(model.CountRows(), 3u);
    for (unsigned row = 0; row < 3; ++row) {
        const OxListModelIndex* index = model.GetIndex(row);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->Get_intRow(), static_cast<int>(row));
        EXPECT_EQ(index->Get_ptrData(), &names[row]);
        EXPECT_EQ(model.GetText(row), names[row]);
        EXPECT_EQ(model.GetDataPtr(row), &names[row]);
        EXPECT_EQ(model.Getflags(row), OX::OxCore::OxItemSelectable | OX::OxCore::OxItemEnabled);
    }
    // TestListModel does not override GetData, so this is the base class's answer: an empty
    // variant even for a row that exists.
    EXPECT_TRUE(model.GetData(0).IsEmpty());
}

TEST(OxListItemModel, PositionsBeyondTheEntriesGiveNothing) {
    std::vector<std::string> names = {"alpha", "beta"};
    TestListModel model(names);
    model.UpdateSyncModel();
    int other = 0;
    // Two names fill rows 0 and 1, so 2 is the first position outside and catches an off-by-one
    // bound check.
    EXPECT_EQ(model.GetIndex(2), nullptr);
    EXPECT_EQ(model.GetText(2), "");
    EXPECT_EQ(model.GetDataPtr(5), nullptr);
    EXPECT_EQ(model.Getflags(2), OX::OxCore::OxItemNoFlags);
    EXPECT_EQ(model.SetItemDataPtr(2, &other), 0);
    EXPECT_TRUE(model.GetData(9).IsEmpty());
}

TEST(OxListItemModel, SetItemDataPtrChangesTheValueNotTheKey) {
    std::vector<std::string> names = {"alpha", "beta"};
    TestListModel model(names);
    model.UpdateSyncModel();
    int other = 0;
    EXPECT_EQ(model.SetItemDataPtr(1, &other), 1);
    EXPECT_EQ(model.GetDataPtr(1), &other);
    // The key still holds the name's address after the value was replaced, so an entry's index
    // stays the same when its data pointer changes.
    EXPECT_EQ(model.GetIndex(1)->Get_ptrData(), &names[1]);
    EXPECT_EQ(model.GetDataPtr(0), &names[0]);
}

TEST(OxListItemModel, HeadersAreKeptPerColumnAndRow) {
    std::vector<std::string> names;
    TestListModel model(names);
    model.SetColumnHeader(1, "Constraint");
    // The row number is above INT_MAX and the model has no rows, so headers must be kept by
    // unsigned number and independently of the entries.
    model.SetRowHeader(4000000000u, "far");
    EXPECT_EQ(model.GetColumnHeader(1), "Constraint");
    EXPECT_EQ(model.GetColumnHeader(0), "");
    EXPECT_EQ(model.GetRowHeader(4000000000u), "far");
}

} // namespace
