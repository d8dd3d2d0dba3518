/*
 * Checks the tree model through a test model that mirrors nested nodes. CreateIndex makes an index
 * that the model keeps, AddChild links it below a parent, and ReIndexNode then assigns rows, rows
 * in parent and levels in pre-order. Row-based calls such as GetIndex follow that numbering, so a
 * changed tree has to be numbered again before they are used. DeleteAllIndexes empties the model
 * but keeps the root, which is not a row itself.
 */
#include "OxTreeItemModel.h"

#include "OxItemFlag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OX::OxCore::OxTreeItemModel;
using OX::OxCore::OxTreeModelIndex;
using OX::OxCore::OxVariant;

namespace {

// A node of the test data: a name and its children.
struct Node {
    std::string name;
    std::vector<Node> children;
};

// Mirrors a forest of Nodes into indexes, the way a model rebuilds its tree: indexes are created in
// pre-order, linked below the root, then numbered.
class TestTreeModel : public OxTreeItemModel {
public:
    // The model owns its copy of the nodes and does not alter it later, so the node addresses used
    // as data pointers stay valid as long as the model lives.
    explicit TestTreeModel(std::vector<Node> nodes) : m_nodes(std::move(nodes)) {}

    int CountColumns() const override { return 1; }
    OxVariant GetData(unsigned, unsigned) override { return OxVariant(); }
    void UpdateSyncModel() override {
        // Without this a rebuild would hang a second set of indexes below the root, which survives
        // from one rebuild to the next.
        DeleteAllIndexes();
        for (Node& node : m_nodes)
            Add(GetRootNodePtr(), node);
        // The counter is passed by reference and runs on through the whole tree, so it ends at the
        // number of rows. Level 0 is given to the root's children.
        int counter = 0;
        GetRootNodePtr()->ReIndexNode(counter, 0);
    }
    void UpdateSyncNode(OxTreeModelIndex*) override {}

private:
    void Add(OxTreeModelIndex* parent, Node& node) {
        // Size() is read before the new index exists, so it is the number of indexes made so far.
        // As parents are created before their children, that already equals the pre-order row.
        OxTreeModelIndex* index = CreateIndex(Size(), 0, &node);
        index->Set_strText(node.name);
        parent->AddChild(index);
        for (Node& child : node.children)
            Add(index, child);
    }

    std::vector<Node> m_nodes;
};

// Pre-order gives A row 0, A1 row 1, A2 row 2 and B row 3.
std::vector<Node> TwoLevels() { return {{"A", {{"A1", {}}, {"A2", {}}}}, {"B", {}}}; }

TEST(OxTreeItemModel, CreateIndexKeepsEveryIndexUntilDeleteAllIndexes) {
    TestTreeModel model({});
    OxTreeModelIndex* root = model.GetRootNodePtr();
    int data = 0;
    OxTreeModelIndex* first = model.CreateIndex(0, 0, &data);
    OxTreeModelIndex* second = model.CreateIndex(1, 0, nullptr);
    root->AddChild(first);
    root->AddChild(second);
    EXPECT_EQ(model.Size(), 2u);
    EXPECT_EQ(model.CountRows(), 2u);
    EXPECT_EQ(first->Get_ptrData(), &data);
    EXPECT_EQ(second->Get_intRow(), 1);

    model.DeleteAllIndexes();
    EXPECT_EQ(model.Size(), 0u);
    // The root pointer stays the same, so callers may hold on to it across a rebuild; pointers to
    // other indexes do not survive.
    EXPECT_EQ(model.GetRootNodePtr(), root);
    EXPECT_FALSE(root->HasChildren()); // no dangling children left behind
    // Row -1 sets the root apart from the first real row, which is 0.
    EXPECT_EQ(root->Get_intRow(), -1);
    EXPECT_EQ(model.GetIndex(0), nullptr);
}

TEST(OxTreeItemModel, RebuildNumbersRowsInPreOrderWithRowsInParent) {
    TestTreeModel model(TwoLevels());
    model.UpdateSyncModel();
    ASSERT_EQ(model.Size(), 4u);

    const struct {
        const char* text;
        int rowInParent;
        int level;
        const char* parent; // nullptr: the root
    } expected[] = {{"A", 0, 0, nullptr}, {"A1", 0, 1, "A"}, {"A2", 1, 1, "A"}, {"B", 1, 0, nullptr}};
    for (unsigned row = 0; row < 4; ++row) {
        const OxTreeModelIndex* index = model.GetIndex(row);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->Get_strText(), expected[row].text);
        EXPECT_EQ(index->Get_intRow(), static_cast<int>(row));
        EXPECT_EQ(index->Get_intRowInParent(), expected[row].rowInParent) << expected[row].text;
        EXPECT_EQ(index->Get_intLevel(), expected[row].level) << expected[row].text;
        const OxTreeModelIndex* parent = index->Get_ptrParent();
        ASSERT_NE(parent, nullptr);
        if (expected[row].parent)
            EXPECT_EQ(parent->Get_strText(), expected[row].parent);
        else
            EXPECT_EQ(parent, model.GetRootNodePtr());
        // The row in the parent counts among siblings, not over the tree: B is row 3 of the model
        // but child 1 of the root. Asking the parent for that child must lead back to the same
        // index.
        EXPECT_EQ(parent->GetChild(index->Get_intRowInParent()), index);
    }
    EXPECT_TRUE(model.GetIndex(0)->HasChildren());
    EXPECT_FALSE(model.GetIndex(1)->HasChildren());
    EXPECT_EQ(model.GetRootNodePtr()->CountChildren(), 2);
    EXPECT_EQ(model.GetRootNodePtr()->GetChild(2), nullptr);
    EXPECT_EQ(model.GetRootNodePtr()->GetChild(-1), nullptr);
    EXPECT_EQ(model.GetIndex(4), nullptr);

    model.UpdateSyncModel(); // rebuilding again replaces the indexes, it does not add to them
    EXPECT_EQ(model.Size(), 4u);
    EXPECT_EQ(model.GetRootNodePtr()->CountChildren(), 2);
}

TEST(OxTreeItemModel, GetIndexFindsThePreOrderRowWhateverTheCreationOrder) {
    TestTreeModel model({});
    OxTreeModelIndex* root = model.GetRootNodePtr();
    // The child is created first but comes second in pre-order. Looking rows up by creation order
    // would swap the two answers below.
    OxTreeModelIndex* child = model.CreateIndex(0, 0, nullptr); // created before its parent
    OxTreeModelIndex* parent = model.CreateIndex(1, 0, nullptr);
    root->AddChild(parent);
    parent->AddChild(child);
    int counter = 0;
    root->ReIndexNode(counter, 0);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(model.GetIndex(0), parent);
    EXPECT_EQ(model.GetIndex(1), child);
}

TEST(OxTreeItemModel, ReIndexNodeHandlesAVeryDeepTree) {
    TestTreeModel model({});
    OxTreeModelIndex* parent = model.GetRootNodePtr();
    // At this depth a numbering that calls itself once per level could run out of stack. The chain
    // is built in a loop for the same reason, not through the recursive Add.
    const unsigned depth = 200000;
    for (unsigned i = 0; i < depth; ++i) {
        OxTreeModelIndex* index = model.CreateIndex(i, 0, nullptr);
        parent->AddChild(index);
        parent = index;
    }
    int counter = 0;
    model.GetRootNodePtr()->ReIndexNode(counter, 0);
    EXPECT_EQ(counter, static_cast<int>(depth));
    // Levels start at 0, so the deepest of 200000 nested indexes has level 199999.
    EXPECT_EQ(model.GetIndex(depth - 1)->Get_intLevel(), static_cast<int>(depth) - 1);
}

TEST(OxTreeItemModel, RowOperationsAnswerNothingOutsideTheRows) {
    TestTreeModel model(TwoLevels());
    model.UpdateSyncModel();
    int other = 0;

    // Four rows and one column make (3, 0) the last valid cell. The next two checks step outside
    // by one row and by one column.
    EXPECT_EQ(model.Getflags(3, 0), OX::OxCore::OxItemSelectable | OX::OxCore::OxItemEnabled);
    EXPECT_EQ(model.Getflags(4, 0), OX::OxCore::OxItemNoFlags);
    EXPECT_EQ(model.Getflags(0, 1), OX::OxCore::OxItemNoFlags);

    // The pointer replaced here was the node's address set by Add; the refused call for row 4 must
    // not store anything.
    EXPECT_EQ(model.SetItemDataPtr(1, &other), 1);
    EXPECT_EQ(model.GetDataPtr(1), &other);
    EXPECT_EQ(model.SetItemDataPtr(4, &other), 0);
    EXPECT_EQ(model.GetDataPtr(4), nullptr);
}

TEST(OxTreeItemModel, HeadersAreKeptPerColumnAndRow) {
    TestTreeModel model({});
    model.SetColumnHeader(2, "Task");
    model.SetRowHeader(4000000000u, "far"); // a far row must not make room for every row before it
    EXPECT_EQ(model.GetColumnHeader(2), "Task");
    EXPECT_EQ(model.GetColumnHeader(0), "");
    EXPECT_EQ(model.GetRowHeader(4000000000u), "far");
    EXPECT_EQ(model.GetRowHeader(3), "");
}

} // namespace
