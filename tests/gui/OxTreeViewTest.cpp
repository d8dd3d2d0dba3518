// Tree view over a small task tree: cell frames and visible flags (scrolling, collapsing, moving), rows
// kept expanded or collapsed across Reset, selection and its signal, column widths, the Qt adapter.

#include "OxTreeView.h"
#include "OxGuiTestSupport.h"
#include "OxQtTreeModelAdapter.h"
#include "OxQtWidget.h"
#include "OxTreeColumn.h"
#include "OxTreeItemModel.h"
#include "OxTreeModelIndex.h"
#include "OxTreeSelection.h"
#include "OxWidget.h"
#include "YonHasSlots.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// "R" followed by i. Built by appending: g++ 12 warns falsely (-Wrestrict) about the inlined operator+ of a
/// literal and a temporary string.
std::string RowName(int i) {
    std::string name = "R";
    name += std::to_string(i);
    return name;
}

using OX::OxCore::OxRectI;
using OX::OxCore::OxTreeModelIndex;
using OX::OxCore::OxVariant;
using OX::OxGui::OxTreeView;
using OX::OxGui::OxWidget;
using OxGuiTest::Artifact;
using OxGuiTest::SelectionCounter;

// The expected tops and tree heights below are multiples of this.
constexpr int kRow = OxTreeView::c_intRowHeight;

/// A named node with children; the tree model carries the node as each index's data pointer.
struct Task {
    std::string strName;
    // Held by pointer, so a Task keeps its address while the list grows. The model's indexes carry
    // these addresses.
    std::vector<std::unique_ptr<Task>> arrChildren;

    // Returns the new child, so calls can be chained to go deeper: Add("A1")->Add("A11"). The
    // pointer holds as long as the child exists.
    Task* Add(const std::string& name) {
        arrChildren.push_back(std::make_unique<Task>());
        arrChildren.back()->strName = name;
        return arrChildren.back().get();
    }
};

/// Mirrors the children of a root Task into indexes, in pre-order, as a planner's model does.
class TaskTreeModel : public OX::OxCore::OxTreeItemModel {
public:
    // Not a row itself; its children are the top-level rows.
    Task objRoot;

    int CountColumns() const override { return 1; }
    OxVariant GetData(unsigned, unsigned) override { return OxVariant(); }
    void UpdateSyncNode(OxTreeModelIndex*) override {}
    // Deletes every index and builds new ones, so pointers to indexes from before are dangling
    // afterwards. A view on the model needs a Reset before it is used again.
    void UpdateSyncModel() override {
        DeleteAllIndexes();
        AddBelow(GetRootNodePtr(), objRoot);
        int counter = 0;
        // Numbering comes last, when all indexes hang in the tree.
        GetRootNodePtr()->ReIndexNode(counter, 0);
    }

private:
    void AddBelow(OxTreeModelIndex* parent, Task& task) {
        for (auto& child : task.arrChildren) {
            // Size() is the number of indexes so far, so each new one goes to the end. As a parent
            // is created before its children and they before its next sibling, this gives
            // pre-order: A, A1, A11, A2, B become rows 0 to 4.
            OxTreeModelIndex* index = CreateIndex(Size(), 0, child.get());
            index->Set_strText(child->strName);
            parent->AddChild(index);
            AddBelow(index, *child);
        }
    }
};

/// A shown window with a tree at (10, 260, 20, 20 + height) inside it.
class TreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ptrHost = std::make_unique<OxWidget>();
        m_ptrHost->Set_objFrame(OxRectI(0, 300, 0, 400));
        m_ptrTree = new OxTreeView(m_ptrHost.get());
        // The height is five rows plus the view's border at top and bottom, so exactly five rows
        // fit. The tree must exist already, because Frame() asks its Qt widget.
        PlaceTree(OxRectI(10, 260, 20, 20 + 5 * kRow + 2 * Frame()));
        m_ptrHost->AddSubWidget(m_ptrTree);
        m_ptrHost->Show();
        // The model is still empty here. Each test fills it and calls Rebuild.
        m_ptrTree->SetTreeModel(&m_objModel);
    }

    void PlaceTree(const OxRectI& frame) {
        m_ptrTree->Set_objFrame(frame);
        // Lets Qt handle the resize and lay out the rows before a test reads their frames.
        QApplication::processEvents();
    }
    // Shares its name with Qt's namespace. In front of :: only namespaces and types are looked up,
    // so Qt::LeftButton still works inside the tests.
    QTreeView* Qt() { return static_cast<QTreeView*>(OX::OxGui::OxQtWidget(m_ptrTree)); }
    // The width of the border around the viewport: rows start this far inside the tree's frame.
    int Frame() { return Qt()->frameWidth(); }
    // The order matters: the model makes its new indexes first, then the tree picks them up.
    // Between the two calls the tree's old indexes are already deleted.
    void Rebuild() {
        m_objModel.UpdateSyncModel();
        m_ptrTree->Reset();
    }
    /// A flat tree of count rows named R0, R1, ...
    void MakeFlat(int count) {
        for (int i = 0; i < count; ++i)
            m_objModel.objRoot.Add(RowName(i));
        Rebuild();
    }
    /// A (A1 (A11), A2), B
    void MakeThreeLevels() {
        Task* a = m_objModel.objRoot.Add("A");
        a->Add("A1")->Add("A11");
        a->Add("A2");
        m_objModel.objRoot.Add("B");
        Rebuild();
    }
    /// The rows whose visible flag GetCellPtr sets, in row order.
    std::vector<unsigned> VisibleRows() {
        std::vector<unsigned> rows;
        for (unsigned row = 0; row < m_ptrTree->CountRows(); ++row)
            if (m_ptrTree->GetCellPtr(row)->Get_blnVisible())
                rows.push_back(row);
        return rows;
    }
    /// The rows CountShownRows and GetShownRow give, top to bottom; they must be VisibleRows().
    std::vector<unsigned> ShownRows() {
        // Asks for the same rows by the other route, by position on screen, where VisibleRows
        // tests every cell's flag. Position count is one too many, and the answer there is
        // CountRows(), which is no row.
        std::vector<unsigned> rows;
        const unsigned count = m_ptrTree->CountShownRows();
        for (unsigned i = 0; i < count; ++i)
            rows.push_back(m_ptrTree->GetShownRow(i));
        EXPECT_EQ(m_ptrTree->GetShownRow(count), m_ptrTree->CountRows()) << "past the rows on screen";
        return rows;
    }
    // In the coordinates of the tree's parent. The row must exist, since GetCellPtr gives null
    // past the last one.
    int Top(unsigned row) { return m_ptrTree->GetCellPtr(row)->Get_objFrame().Get_intTop(); }

    // Declared before m_ptrHost because members are destroyed in reverse order: the host and its
    // tree go first, the model they read goes last.
    TaskTreeModel m_objModel; // outlives the views
    std::unique_ptr<OxWidget> m_ptrHost;
    OxTreeView* m_ptrTree = nullptr; ///< released by the host
};

TEST_F(TreeViewTest, CellFramesLieInTheParentsCoordinatesOneRowHeightApart) {
    MakeThreeLevels();
    ASSERT_EQ(m_ptrTree->CountRows(), 5u); // A, A1, A11, A2, B
    // The tree's top in its parent, 20, plus the border. Row 3 is then expected at firstTop + 3 *
    // kRow.
    const int firstTop = 20 + Frame();
    for (unsigned row = 0; row < 5; ++row) {
        const OxTreeModelIndex* cell = m_ptrTree->GetCellPtr(row);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->Get_blnVisible()) << row;
        EXPECT_EQ(cell->Get_objFrame().Get_intTop(), firstTop + static_cast<int>(row) * kRow) << row;
        EXPECT_EQ(cell->Get_objFrame().Height(), kRow) << row;
        EXPECT_GT(cell->Get_objFrame().Get_intLeft(), 10) << row;
        EXPECT_LE(cell->Get_objFrame().Get_intRight(), 260) << row;
    }
    // Deeper rows are indented: the cell starts right of its parent's.
    EXPECT_GT(m_ptrTree->GetCellPtr(1)->Get_objFrame().Get_intLeft(),
              m_ptrTree->GetCellPtr(0)->Get_objFrame().Get_intLeft());
    EXPECT_GT(m_ptrTree->GetCellPtr(2)->Get_objFrame().Get_intLeft(),
              m_ptrTree->GetCellPtr(1)->Get_objFrame().Get_intLeft());
    // Five rows are numbered 0 to 4, so 5 is the first one without a cell.
    EXPECT_EQ(m_ptrTree->GetCellPtr(5), nullptr);
}

TEST_F(TreeViewTest, ScrollingShowsTheRowsInsideTheViewportOnly) {
    MakeFlat(20);
    const int firstTop = 20 + Frame();
    struct Case {
        const char* name;
        int scroll; // first row shown
    };
    const Case cases[] = {
        {"unscrolled tree shows the first five rows", 0},
        {"rows scrolled above the viewport are hidden", 3},
        {"scrolled to the end the last row is shown", 15},
    };
    for (const Case& c : cases) {
        // The scroll bar counts rows, not pixels: 3 puts row 3 at the top. With 20 rows and room
        // for five, 15 is the last position.
        Qt()->verticalScrollBar()->setValue(c.scroll);
        std::vector<unsigned> expected;
        for (int row = c.scroll; row < c.scroll + 5; ++row)
            expected.push_back(static_cast<unsigned>(row));
        EXPECT_EQ(VisibleRows(), expected) << c.name;
        EXPECT_EQ(ShownRows(), expected) << c.name;
        EXPECT_EQ(Top(static_cast<unsigned>(c.scroll)), firstTop) << c.name;
        EXPECT_EQ(Top(static_cast<unsigned>(c.scroll) + 4), firstTop + 4 * kRow) << c.name;
        if (c.scroll > 0) {
            // A row out of sight has an empty frame and not one above the tree. Row 0 is on screen
            // in the unscrolled case, hence the condition.
            EXPECT_EQ(m_ptrTree->GetCellPtr(0)->Get_objFrame(), OxRectI()) << c.name;
        }
    }
}

TEST_F(TreeViewTest, ARowCutByTheViewportsBottomCountsAsShown) {
    MakeFlat(10);
    // Room for three and a half rows, so row 3 is cut in half.
    PlaceTree(OxRectI(10, 260, 20, 20 + 3 * kRow + kRow / 2 + 2 * Frame()));
    EXPECT_EQ(VisibleRows(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(ShownRows(), (std::vector<unsigned>{0, 1, 2, 3}));
}

TEST_F(TreeViewTest, CollapsingHidesTheSubtreeAndMovesTheRowsBelowUp) {
    MakeThreeLevels();
    Qt()->collapse(Qt()->model()->index(0, 0)); // A, as a click on its arrow does
    // Collapsed rows keep their numbers: B is still row 4, although it is now the second row on
    // screen and moves up to firstTop + kRow.
    EXPECT_EQ(VisibleRows(), (std::vector<unsigned>{0, 4}));
    EXPECT_EQ(ShownRows(), (std::vector<unsigned>{0, 4}));
    EXPECT_EQ(Top(4), 20 + Frame() + kRow);
    EXPECT_EQ(m_ptrTree->GetCellPtr(2)->Get_objFrame(), OxRectI());

    Qt()->expand(Qt()->model()->index(0, 0));
    EXPECT_EQ(VisibleRows(), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ShownRows(), (std::vector<unsigned>{0, 1, 2, 3, 4}));
}

TEST_F(TreeViewTest, FramesFollowTheTreeWhenItMoves) {
    MakeFlat(2);
    // A copy, because the cell's own frame changes when the tree moves.
    const OxRectI before = m_ptrTree->GetCellPtr(1)->Get_objFrame();
    PlaceTree(OxRectI(40, 290, 60, 60 + 5 * kRow + 2 * Frame()));
    const OxRectI after = m_ptrTree->GetCellPtr(1)->Get_objFrame();
    // The tree went from left 10 to 40 and from top 20 to 60, and the cells must follow by 30 and
    // 40.
    EXPECT_EQ(after.Get_intLeft() - before.Get_intLeft(), 30);
    EXPECT_EQ(after.Get_intTop() - before.Get_intTop(), 40);
}

TEST_F(TreeViewTest, ACollapsedRowStaysCollapsedAcrossResetAndNewRowsStartExpanded) {
    // Ten rows fit, so all eight rows built below can be visible at once and only collapsing can
    // hide one.
    PlaceTree(OxRectI(10, 260, 20, 20 + 10 * kRow + 2 * Frame()));
    MakeThreeLevels();
    Qt()->collapse(Qt()->model()->index(0, 0)); // A
    Task* b = m_objModel.objRoot.arrChildren[1].get();
    b->Add("B1");
    m_objModel.objRoot.Add("C")->Add("C1");
    Rebuild(); // A, A1, A11, A2, B, B1, C, C1
    // A is still collapsed, which hides rows 1 to 3. B1, C and C1 are new and can be seen at once,
    // so B and C are open.
    EXPECT_EQ(VisibleRows(), (std::vector<unsigned>{0, 4, 5, 6, 7}));

    // A row that leaves the tree is forgotten (a new task may come to live at its address): when it comes
    // back, it starts expanded.
    std::unique_ptr<Task> a = std::move(m_objModel.objRoot.arrChildren.front());
    // The Task itself lives on in a, at the same address. If the tree still remembered that
    // address as collapsed, A would come back closed below.
    m_objModel.objRoot.arrChildren.erase(m_objModel.objRoot.arrChildren.begin());
    Rebuild(); // B, B1, C, C1
    m_objModel.objRoot.arrChildren.push_back(std::move(a));
    Rebuild(); // B, B1, C, C1, A, A1, A11, A2
    EXPECT_EQ(VisibleRows(), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TreeViewTest, SelectionIsReportedAndSignalledAndResetDropsIt) {
    MakeThreeLevels();
    SelectionCounter counter;
    m_ptrTree->sigSelChanged.Connect(&counter, &SelectionCounter::OnSelChanged);
    EXPECT_EQ(m_ptrTree->GetSelection(), nullptr);

    ASSERT_EQ(m_ptrTree->SelectRow(2), 1);
    EXPECT_EQ(counter.intCalls, 1);
    ASSERT_NE(m_ptrTree->GetSelection(), nullptr);
    // A selection points at an index of the model, not at a copy of the row.
    EXPECT_EQ(m_ptrTree->GetSelection()->Get_ptrTopLeft(), m_objModel.GetIndex(2));
    EXPECT_EQ(m_ptrTree->GetSelection()->Get_ptrTopLeft()->Get_strText(), "A11");

    ASSERT_EQ(m_ptrTree->SelectRow(4), 1);
    EXPECT_EQ(counter.intCalls, 2);
    EXPECT_EQ(m_ptrTree->GetSelection()->Get_ptrTopLeft(), m_objModel.GetIndex(4));

    // Row 5 does not exist: the call returns 0 and the earlier selection stays.
    EXPECT_EQ(m_ptrTree->SelectRow(5), 0);
    EXPECT_EQ(m_ptrTree->GetSelection()->Get_ptrTopLeft(), m_objModel.GetIndex(4));

    // Rebuilding deletes the selected index, so the selection has to go with it. It goes without a
    // signal, and the count stays at 2.
    Rebuild();
    EXPECT_EQ(m_ptrTree->GetSelection(), nullptr);
    EXPECT_EQ(counter.intCalls, 2);
}

TEST_F(TreeViewTest, AClickSelectsTheRowUnderThePointer) {
    MakeThreeLevels();
    SelectionCounter counter;
    m_ptrTree->sigSelChanged.Connect(&counter, &SelectionCounter::OnSelChanged);
    // Row 1 below A is A2. visualRect answers in the viewport's coordinates, so the click is sent
    // to the viewport and not to the tree.
    const QRect a2 = Qt()->visualRect(Qt()->model()->index(1, 0, Qt()->model()->index(0, 0)));
    QTest::mouseClick(Qt()->viewport(), Qt::LeftButton, Qt::NoModifier, a2.center());
    EXPECT_EQ(counter.intCalls, 1);
    ASSERT_NE(m_ptrTree->GetSelection(), nullptr);
    EXPECT_EQ(m_ptrTree->GetSelection()->Get_ptrTopLeft()->Get_strText(), "A2");
}

TEST_F(TreeViewTest, ColumnWidthHoldsAcrossReset) {
    MakeFlat(2);
    m_ptrTree->SetColumnWidth(0, 120);
    // Column 0 begins at the viewport's left edge: the tree's left, 10, plus the border.
    const int viewportLeft = 10 + Frame();
    EXPECT_EQ(m_ptrTree->GetCellPtr(0)->Get_objFrame().Get_intRight(), viewportLeft + 120);
    m_objModel.objRoot.Add("R2");
    Rebuild();
    EXPECT_EQ(m_ptrTree->GetCellPtr(2)->Get_objFrame().Get_intRight(), viewportLeft + 120);
    // Even when the columns go away with the model and come back.
    m_ptrTree->SetTreeModel(nullptr);
    m_ptrTree->SetTreeModel(&m_objModel);
    EXPECT_EQ(m_ptrTree->GetCellPtr(2)->Get_objFrame().Get_intRight(), viewportLeft + 120);
}

TEST_F(TreeViewTest, AHugeNameIsShownCutAndKeptWholeInTheModel) {
    Task* huge = m_objModel.objRoot.Add(std::string(1000000, 'h'));
    huge->Add("below");
    Rebuild();
    QApplication::processEvents();
    QAbstractItemModel* adapter = Qt()->model();
    // What Qt gets to lay out is 4000 characters and an ellipsis. The cut is made for display
    // only, so the model's text below still has its full length.
    EXPECT_EQ(adapter->data(adapter->index(0, 0)).toString(), QString(4000, 'h') + QChar(0x2026));
    EXPECT_EQ(adapter->data(adapter->index(0, 0, adapter->index(0, 0))).toString(), "below");
    EXPECT_EQ(m_ptrTree->GetCellPtr(0)->Get_strText().size(), 1000000u);
}

// Each question must have an answer without a model: 0 for counts and for a refused selection,
// null for cells and the selection.
TEST_F(TreeViewTest, WithoutModelThereAreNoRows) {
    m_ptrTree->SetTreeModel(nullptr);
    EXPECT_EQ(m_ptrTree->CountRows(), 0u);
    EXPECT_EQ(m_ptrTree->GetCellPtr(0), nullptr);
    EXPECT_EQ(m_ptrTree->CountShownRows(), 0u);
    EXPECT_EQ(m_ptrTree->SelectRow(0), 0);
    EXPECT_EQ(m_ptrTree->GetSelection(), nullptr);
}

/// Collects the regions its widget is asked to repaint.
class PaintSpy : public QObject {
public:
    // Adds up over all paint events until a test empties it.
    QRegion objPainted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            objPainted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget, so watching does not change the painting.
        return false;
    }
};

TEST(TreeViewParentTest, ScrollingExpandingAndCollapsingRepaintTheWholeParent) {
    TaskTreeModel model;
    // Ten rows with a child each make 20, more than a tree 100 pixels high can show, so there is
    // something to scroll.
    for (int i = 0; i < 10; ++i)
        model.objRoot.Add(RowName(i))->Add("C");
    model.UpdateSyncModel();
    OxWidget host;
    host.Set_objFrame(OxRectI(0, 300, 0, 200));
    auto* tree = new OxTreeView(&host);
    tree->Set_objFrame(OxRectI(0, 250, 0, 100));
    host.AddSubWidget(tree);
    tree->SetTreeModel(&model);
    host.Show();
    PaintSpy spy;
    OX::OxGui::OxQtWidget(&host)->installEventFilter(&spy);
    auto* qt = static_cast<QTreeView*>(OX::OxGui::OxQtWidget(tree));
    struct Case {
        const char* name;
        void (*act)(QTreeView*);
    };
    // Run in this order on the same tree: the last case opens again what the one before it closed.
    const Case cases[] = {
        {"scroll", [](QTreeView* t) { t->verticalScrollBar()->setValue(3); }},
        {"collapse", [](QTreeView* t) { t->collapse(t->model()->index(4, 0)); }},
        {"expand", [](QTreeView* t) { t->expand(t->model()->index(4, 0)); }},
    };
    // Right of the tree, which ends at 250, and below it, which ends at 100, but inside the 300 x
    // 200 host. It is repainted only if the request reaches beyond the tree's own area.
    const QPoint besideTheTree(280, 150);
    for (const Case& c : cases) {
        // Paints left over from the previous case are worked off before the spy is emptied, or
        // they would be taken for this case's.
        QApplication::processEvents();
        spy.objPainted = QRegion();
        c.act(qt);
        // Qt delivers repaint requests from the event loop, so they have to be processed before
        // the spy is asked.
        QApplication::processEvents();
        EXPECT_TRUE(spy.objPainted.contains(besideTheTree)) << c.name;
    }
}

TEST(TreeViewAdapterTest, PassesQtsModelTesterThroughRebuilds) {
    TaskTreeModel model;
    Task* a = model.objRoot.Add("A");
    a->Add("A1")->Add("A11");
    a->Add("A2");
    model.objRoot.Add("B");
    model.UpdateSyncModel();
    OxTreeView tree;
    tree.SetTreeModel(&model);
    QAbstractItemModel* adapter = static_cast<QTreeView*>(OX::OxGui::OxQtWidget(&tree))->model();

    // Static because the message handler must be a plain function pointer: its lambda cannot
    // capture a local, but can use a static. It is cleared below since it would keep its entries
    // if the test ran twice in one process.
    static std::vector<std::string> failures;
    failures.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (context.category && std::string(context.category) == "qt.modeltest")
                failures.push_back(text.toStdString());
        });
    {
        // Checks the adapter now and again at each change it signals, for as long as the tester
        // lives. In Warning mode a failure is logged under the category the handler collects, so
        // all of them can be reported together.
        QAbstractItemModelTester tester(adapter, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.objRoot.Add("C")->Add("C1");
        model.UpdateSyncModel();
        tree.Reset();
        // Removes A with its whole subtree, leaving B, C and C1.
        model.objRoot.arrChildren.erase(model.objRoot.arrChildren.begin());
        model.UpdateSyncModel();
        tree.Reset();
    }
    // The tester is gone by now, so none of its messages can miss the handler.
    qInstallMessageHandler(previous);
    // front() runs only when the check fails, and then there is an entry.
    EXPECT_TRUE(failures.empty()) << failures.front();

    // The rows Qt sees are the model's: B, C and C1 below C.
    ASSERT_EQ(adapter->rowCount(), 2);
    const QModelIndex c = adapter->index(1, 0);
    EXPECT_EQ(adapter->data(c).toString().toStdString(), "C");
    ASSERT_EQ(adapter->rowCount(c), 1);
    // Down to C1 and up again must lead back to the same index of C.
    EXPECT_EQ(adapter->parent(adapter->index(0, 0, c)), c);
}

TEST(TreeViewAdapterTest, WhileQtTakesTheOldRowsDownTheAdapterTouchesNoDeletedIndex) {
    TaskTreeModel model;
    model.objRoot.Add("A")->Add("A1");
    model.UpdateSyncModel();
    OxTreeView tree;
    tree.SetTreeModel(&model);
    QAbstractItemModel* adapter = static_cast<QTreeView*>(OX::OxGui::OxQtWidget(&tree))->model();
    // A persistent index is kept by Qt until the reset is carried out, so a listener can still
    // hold it when the row behind it no longer exists.
    const QPersistentModelIndex a1 = adapter->index(0, 0, adapter->index(0, 0));
    ASSERT_TRUE(a1.isValid());

    // Qt lets listeners look at the old rows before a reset; the old indexes are gone by then.
    bool parentSeen = true;
    // Both variables start with values the checks refuse, so the test also fails if the signal
    // never comes.
    int childRows = -1;
    QObject::connect(adapter, &QAbstractItemModel::modelAboutToBeReset, adapter, [&] {
        parentSeen = adapter->parent(a1).isValid();
        childRows = adapter->rowCount(a1);
    });
    // Deletes the old indexes. The Reset after it makes the adapter send modelAboutToBeReset, and
    // the listener then asks about A1: once a row with a parent, it must now be answered with no
    // parent and no children, without a look at the deleted index.
    model.UpdateSyncModel();
    tree.Reset();
    EXPECT_FALSE(parentSeen);
    EXPECT_EQ(childRows, 0);
}

/// A chain of depth rows, each the only child of the one before, and a second child below every row of
/// a level that is a multiple of branch (0: none). Built and numbered without recursion.
class ChainModel : public OX::OxCore::OxTreeItemModel {
public:
    ChainModel(int depth, int branch) : m_intDepth(depth), m_intBranch(branch) {}

    int CountColumns() const override { return 1; }
    OxVariant GetData(unsigned, unsigned) override { return OxVariant(); }
    void UpdateSyncNode(OxTreeModelIndex*) override {}
    void UpdateSyncModel() override {
        DeleteAllIndexes();
        OxTreeModelIndex* parent = GetRootNodePtr();
        // Goes down one level per turn in a loop, so the depth of the chain costs no stack here.
        for (int level = 0; level < m_intDepth; ++level) {
            OxTreeModelIndex* index = Add(parent, "L" + std::to_string(level));
            // m_intBranch is tested first, since a remainder by 0 is undefined. The side row is
            // added before the next chain row, so creation order is pre-order and the chain row is
            // always the last child. The bottom row gets no side row. With a branch of 7, L0, L7
            // and L14 have one.
            if (m_intBranch && level % m_intBranch == 0 && level + 1 < m_intDepth)
                Add(index, "side of L" + std::to_string(level));
            parent = index;
        }
        int counter = 0;
        GetRootNodePtr()->ReIndexNode(counter, 0);
    }

private:
    OxTreeModelIndex* Add(OxTreeModelIndex* parent, const std::string& text) {
        // These rows stand for no object, so their data pointer is null.
        OxTreeModelIndex* index = CreateIndex(Size(), 0, nullptr);
        index->Set_strText(text);
        parent->AddChild(index);
        index->Set_ptrParent(parent);
        return index;
    }

    int m_intDepth;
    int m_intBranch;
};

TEST(TreeViewAdapterTest, RowsBelowTheDeepestLevelShowFlatAndPassQtsModelTester) {
    constexpr int kDeepest = OX::OxGui::OxQtTreeModelAdapter::kDeepestLevel;
    // Goes 39 levels past the deepest one, with side rows at every seventh level, so the flattened
    // part holds more than a plain chain.
    ChainModel model(kDeepest + 40, 7);
    model.UpdateSyncModel();
    OxTreeView tree;
    tree.SetTreeModel(&model);
    QAbstractItemModel* adapter = static_cast<QTreeView*>(OX::OxGui::OxQtWidget(&tree))->model();
    static std::vector<std::string> failures;
    failures.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (context.category && std::string(context.category) == "qt.modeltest")
                failures.push_back(text.toStdString());
        });
    {
        QAbstractItemModelTester tester(adapter, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.UpdateSyncModel();
        tree.Reset();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(failures.empty()) << failures.front();

    // Down the chain to the deepest level Qt shows as such: below it, the rest of the subtree in pre-order.
    QModelIndex at = adapter->index(0, 0);
    // The last child is the chain row, as a side row comes before it. Starting at L0, kDeepest
    // steps lead to the row named "L" and kDeepest.
    for (int level = 0; level < kDeepest; ++level)
        at = adapter->index(adapter->rowCount(at) - 1, 0, at);
    EXPECT_EQ(adapter->data(at).toString().toStdString(), "L" + std::to_string(kDeepest));
    const OxTreeModelIndex* deepest = OX::OxGui::OxQtTreeModelAdapter::NodeOf(at);
    // In pre-order a subtree follows its top row directly, and as each chain row is a last child,
    // nothing comes after this subtree. All later rows therefore belong to it: with 100 rows and
    // the deepest one at row 59, that makes 100 - 1 - 59 = 40.
    const int below = model.Size() - 1 - deepest->Get_intRow();
    ASSERT_EQ(adapter->rowCount(at), below);
    for (int row = 0; row < below; ++row) {
        const QModelIndex flat = adapter->index(row, 0, at);
        EXPECT_EQ(OX::OxGui::OxQtTreeModelAdapter::NodeOf(flat)->Get_intRow(),
                  deepest->Get_intRow() + 1 + row);
        // For Qt the parent is the deepest row, even where the model's own parent lies further
        // down the chain.
        EXPECT_EQ(adapter->parent(flat), at);
        EXPECT_EQ(adapter->rowCount(flat), 0);
        // The flag tells Qt not to look for children, so these rows get no arrow to expand.
        EXPECT_TRUE(adapter->flags(flat) & Qt::ItemNeverHasChildren);
    }
}

// Qt lays a tree out recursing once per expanded level; a chain of a hundred thousand rows would overflow
// the stack if every level were one.
TEST(TreeViewPictureTest, AChainOfAHundredThousandRowsPaintsAndScrollsToItsEnd) {
    ChainModel model(100000, 0);
    model.UpdateSyncModel();
    OxWidget host;
    host.Set_objFrame(OxRectI(0, 260, 0, 200));
    auto* tree = new OxTreeView(&host);
    tree->Set_objFrame(OxRectI(0, 250, 10, 190));
    host.AddSubWidget(tree);
    tree->SetTreeModel(&model);
    host.Show();
    ASSERT_EQ(host.RenderToPng(Artifact("tree-chain-top.png")), 1);
    EXPECT_TRUE(tree->GetCellPtr(0)->Get_blnVisible());
    // Selecting the last row also has to scroll to it, as the second picture and the visible flags
    // below show.
    ASSERT_EQ(tree->SelectRow(99999), 1);
    QApplication::processEvents();
    ASSERT_EQ(host.RenderToPng(Artifact("tree-chain-end.png")), 1);
    EXPECT_TRUE(tree->GetCellPtr(99999)->Get_blnVisible());
    EXPECT_FALSE(tree->GetCellPtr(0)->Get_blnVisible());
    // A second Reset, now with the view scrolled to the far end, must cope with the same depth.
    tree->Reset();
    EXPECT_EQ(tree->CountRows(), 100000u);
}

TEST(TreeViewPictureTest, RendersRowsOfTwentyFourPixelsWithTheSelectedRowHighlighted) {
    TaskTreeModel model;
    Task* design = model.objRoot.Add("Design");
    design->Add("Sketch")->Add("Review sketch");
    design->Add("Prototype");
    model.objRoot.Add("Build")->Add("Frame");
    model.objRoot.Add("Test");
    model.UpdateSyncModel();
    OxWidget host;
    host.Set_objFrame(OxRectI(0, 260, 0, 200));
    auto* tree = new OxTreeView(&host);
    tree->Set_objFrame(OxRectI(0, 250, 10, 190));
    host.AddSubWidget(tree);
    tree->SetTreeModel(&model);
    tree->SetColumnWidth(0, 200);
    tree->SelectRow(2);
    const std::string path = Artifact("tree-view.png");
    ASSERT_EQ(host.RenderToPng(path), 1);

    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    // Taken from the palette, since the highlight colour depends on the style and the platform.
    const QColor highlight =
        static_cast<QTreeView*>(OX::OxGui::OxQtWidget(tree))->palette().color(QPalette::Highlight);
    const OxRectI cell = tree->GetCellPtr(2)->Get_objFrame();
    const int x = cell.Get_intRight() - 3; // right of the text
    auto highlighted = [&](int y) { return picture.pixelColor(x, y).rgb() == highlight.rgb(); };
    // The highlight must fill the cell's own rows of pixels and no more: the one above the top is
    // free of it, and so is the one at bottom, which is the first one outside the cell.
    EXPECT_FALSE(highlighted(cell.Get_intTop() - 1));
    EXPECT_TRUE(highlighted(cell.Get_intTop() + 1));
    EXPECT_TRUE(highlighted(cell.Get_intBottom() - 2));
    EXPECT_FALSE(highlighted(cell.Get_intBottom()));
}

/// The tree with two extra columns: the name's length (read only) and a date per row, kept in dates and
/// edited through the date column; every commit is noted.
class TreeEditTest : public TreeViewTest {
protected:
    void SetUp() override {
        // The base class has to come first: it makes the tree that the rows and columns are added
        // to.
        TreeViewTest::SetUp();
        MakeFlat(3);
        OX::OxGui::OxTreeColumn length;
        length.intWidth = 40;
        // Has no editor and no commit function, which makes the column read only.
        length.fnText = [](OxTreeModelIndex& row) { return std::to_string(row.Get_strText().size()); };
        OX::OxGui::OxTreeColumn date;
        date.intWidth = 110;
        date.enmEditor = OX::OxGui::OxTreeColumn::OxDateEditor;
        // Reads dates through this at every call, so a changed date shows without new columns. A
        // row beyond the list has an empty text, as when a test adds a fourth row to the three
        // dates.
        date.fnText = [this](OxTreeModelIndex& row) {
            const auto at = static_cast<std::size_t>(row.Get_intRow());
            return at < dates.size() ? dates[at] : std::string();
        };
        date.fnCommit = [this](OxTreeModelIndex& row, const std::string& value) {
            // Noted before the value is judged, so refused values appear in commits too.
            commits.push_back(RowName(row.Get_intRow()) + "=" + value);
            // Dates written as year, month, day sort as text in the order of time, so "1999-01-01"
            // is less than "2000" and is refused.
            if (value < "2000")
                return false;
            dates[static_cast<std::size_t>(row.Get_intRow())] = value;
            return true;
        };
        // The name stays column 0; these become columns 1 and 2.
        m_ptrTree->SetExtraColumns({length, date});
        m_ptrTree->SetColumnWidth(0, 200);
    }
    // Reaches top-level rows only, where the position equals the row number as long as no row has
    // children.
    QModelIndex Cell(int row, int column) { return Qt()->model()->index(row, column); }
    /// A key pressed in an editor; the editor commits and closes from the event loop.
    static void Press(QWidget* editor, Qt::Key key) {
        QTest::keyClick(editor, key);
        QApplication::processEvents();
    }
    QString Shown(int row, int column) { return Cell(row, column).data().toString(); }
    /// The editor open in the tree, or null.
    QWidget* Editor() {
        // An open editor has the keyboard focus and lies inside the tree, while the tree and its
        // viewport may have the focus without any editor. There is a focus widget only in an
        // active window, which is why the editing tests activate the host first.
        QWidget* focus = QApplication::focusWidget();
        return focus && Qt()->isAncestorOf(focus) && focus != Qt() && focus != Qt()->viewport() ? focus
                                                                                                : nullptr;
    }

    std::vector<std::string> dates{"2016-01-01", "2016-02-10", "2017-05-25"};
    std::vector<std::string> commits;
};

TEST_F(TreeEditTest, ExtraColumnsShowTheirTextsBesideTheNames) {
    ASSERT_EQ(Qt()->model()->columnCount(), 3);
    EXPECT_EQ(Shown(1, 0), "R1");
    // The length of "R1".
    EXPECT_EQ(Shown(1, 1), "2");
    EXPECT_EQ(Shown(2, 2), "2017-05-25");
    EXPECT_EQ(Qt()->columnWidth(1), 40);
    EXPECT_EQ(Qt()->columnWidth(2), 110);
    EXPECT_FALSE(Cell(0, 0).flags() & Qt::ItemIsEditable) << "names are read only until asked";
    EXPECT_FALSE(Cell(0, 1).flags() & Qt::ItemIsEditable) << "a column without editor";
    EXPECT_TRUE(Cell(0, 2).flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Cell(0, 2).flags() & Qt::ItemIsSelectable);
    // The constructor runs the checks once. In Fatal mode the first failure ends the whole test
    // program.
    QAbstractItemModelTester tester(Qt()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(TreeEditTest, CommitCellTakesAValueAsTheEditorWouldAndTheRowShowsIt) {
    EXPECT_EQ(m_ptrTree->CommitCell(1, 2, "2016-03-01"), 1);
    EXPECT_EQ(Shown(1, 2), "2016-03-01");
    // The column's function returns false for this date, so the call gives 0 and the cell keeps
    // the earlier value.
    EXPECT_EQ(m_ptrTree->CommitCell(1, 2, "1999-01-01"), 0) << "refused by the column";
    EXPECT_EQ(Shown(1, 2), "2016-03-01");
    EXPECT_EQ(m_ptrTree->CommitCell(1, 1, "7"), 0) << "a read-only column";
    EXPECT_EQ(m_ptrTree->CommitCell(9, 2, "2016-03-01"), 0) << "no such row";
    // Only two of the five attempts reach the column's function... the read-only column and the
    // missing row are turned away before it.
    EXPECT_EQ(commits, (std::vector<std::string>{"R1=2016-03-01", "R1=1999-01-01"}));
}

TEST_F(TreeEditTest, F2EditsTheNameReturnCommitsAndEscapeCancels) {
    std::vector<std::string> names;
    // The tree only hands over the typed name. Storing it in the row is this function's work, and
    // true reports that it was taken.
    m_ptrTree->SetNameCommit([&names](OxTreeModelIndex& row, const std::string& name) {
        names.push_back(name);
        row.Set_strText(name);
        return true;
    });
    QApplication::setActiveWindow(OX::OxGui::OxQtWidget(m_ptrHost.get()));
    m_ptrTree->SelectRow(1);
    Qt()->setFocus();
    QTest::keyClick(Qt(), Qt::Key_F2);
    auto* line = qobject_cast<QLineEdit*>(Editor());
    ASSERT_NE(line, nullptr) << "F2 opens an editor on the name";
    EXPECT_EQ(line->text(), "R1");
    // Typing replaces the selected text; without this, the result would depend on what the editor
    // selects when it opens.
    line->selectAll();
    QTest::keyClicks(line, "Design");
    Press(line, Qt::Key_Return);
    EXPECT_EQ(names, (std::vector<std::string>{"Design"}));
    EXPECT_EQ(Shown(1, 0), "Design");

    // Each round starts with the tree focused, because F2 goes to the tree and the editor of the
    // round before is closed.
    Qt()->setFocus();
    QTest::keyClick(Qt(), Qt::Key_F2);
    line = qobject_cast<QLineEdit*>(Editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "xyz");
    Press(line, Qt::Key_Escape);
    EXPECT_EQ(names.size(), 1u) << "Escape commits nothing";
    EXPECT_EQ(Shown(1, 0), "Design");

    Qt()->setFocus();
    QTest::keyClick(Qt(), Qt::Key_F2);
    line = qobject_cast<QLineEdit*>(Editor());
    ASSERT_NE(line, nullptr);
    Press(line, Qt::Key_Return);
    EXPECT_EQ(names.size(), 1u) << "a name left as it was is not committed";
}

TEST_F(TreeEditTest, ADateCellEditsWithADateEditorThatHandsBackOnlyAChange) {
    QApplication::setActiveWindow(OX::OxGui::OxQtWidget(m_ptrHost.get()));
    ASSERT_EQ(m_ptrTree->EditCell(0, 2), 1);
    auto* editor = qobject_cast<QDateEdit*>(Editor());
    ASSERT_NE(editor, nullptr);
    // The editor starts from the cell's text, "2016-01-01", read as a date.
    EXPECT_EQ(editor->date(), QDate(2016, 1, 1));
    Press(editor, Qt::Key_Return);
    EXPECT_TRUE(commits.empty());

    ASSERT_EQ(m_ptrTree->EditCell(0, 2), 1);
    // Return closed the first editor, so the old pointer must not be used again.
    editor = qobject_cast<QDateEdit*>(Editor());
    ASSERT_NE(editor, nullptr);
    editor->setDate(QDate(2016, 1, 9));
    Press(editor, Qt::Key_Return);
    EXPECT_EQ(commits, (std::vector<std::string>{"R0=2016-01-09"}));
    EXPECT_EQ(Shown(0, 2), "2016-01-09");
    EXPECT_EQ(m_ptrTree->EditCell(0, 1), 0) << "a read-only cell opens no editor";
}

TEST_F(TreeEditTest, ADoubleClickNamesItsRowAndOpensNothing) {
    // Makes the rows R0, R00, R1, R2, so that position and row number differ from R1 on.
    m_objModel.objRoot.arrChildren[0]->Add("R00");
    Rebuild();
    // The rows must be laid out before visualRect can tell where they are.
    QApplication::processEvents();
    OxGuiTest::Receiver receiver;
    m_ptrTree->sigRowDoubleClicked.Connect(&receiver, &OxGuiTest::Receiver::OnValue);
    const QRect first = Qt()->visualRect(Cell(0, 0));
    QTest::mouseDClick(Qt()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(receiver.arrValues, (std::vector<int>{0}));
    // A plain QTreeView would collapse a row with children on a double click.
    EXPECT_TRUE(Qt()->isExpanded(Cell(0, 0))) << "a double click leaves the row open";
    const QRect last = Qt()->visualRect(Cell(2, 0));
    QTest::mouseDClick(Qt()->viewport(), Qt::LeftButton, Qt::NoModifier, last.center());
    // R2 is the third top-level row but number 3 in pre-order.
    EXPECT_EQ(receiver.arrValues, (std::vector<int>{0, 3})) << "the pre-order row, R00 counted";
}

TEST_F(TreeEditTest, TooltipsComeFromTheirSource) {
    EXPECT_FALSE(Cell(1, 0).data(Qt::ToolTipRole).isValid());
    // An empty text means no tooltip: the adapter then gives an invalid value, as it does without
    // a source.
    m_ptrTree->SetToolTipSource([](OxTreeModelIndex& row) {
        return row.Get_intRow() == 2 ? std::string() : "slack of " + row.Get_strText();
    });
    EXPECT_EQ(Cell(1, 0).data(Qt::ToolTipRole).toString(), "slack of R1");
    EXPECT_EQ(Cell(1, 2).data(Qt::ToolTipRole).toString(), "slack of R1") << "every column of the row";
    EXPECT_FALSE(Cell(2, 0).data(Qt::ToolTipRole).isValid());
}

TEST_F(TreeViewTest, MoveSelectionWalksTheShownRowsAndStopsAtTheEnds) {
    MakeThreeLevels(); // A, A1, A11, A2, B
    // Collapses A1, so the rows to walk are A, A1, A2 and B.
    Qt()->collapse(Qt()->model()->index(0, 0, Qt()->model()->index(0, 0)));
    auto selected = [this] {
        OX::OxGui::OxTreeSelection* selection = m_ptrTree->GetSelection();
        return selection ? selection->Get_ptrTopLeft()->Get_strText() : std::string("none");
    };
    EXPECT_EQ(m_ptrTree->MoveSelection(1), 1);
    EXPECT_EQ(selected(), "A") << "without a selection, the first row";
    // Two steps from A pass A1 and land on A2.
    EXPECT_EQ(m_ptrTree->MoveSelection(2), 1);
    EXPECT_EQ(selected(), "A2") << "A11 lies inside the collapsed A1";
    // Only one row is left below A2, so five steps stop at B and still count as a move. The next
    // step cannot move at all and returns 0.
    EXPECT_EQ(m_ptrTree->MoveSelection(5), 1);
    EXPECT_EQ(selected(), "B");
    EXPECT_EQ(m_ptrTree->MoveSelection(1), 0);
    EXPECT_EQ(m_ptrTree->MoveSelection(-1), 1);
    EXPECT_EQ(selected(), "A2");
}

TEST_F(TreeViewTest, ScrollRowsMovesTheRowsWithinTheirRange) {
    MakeFlat(12);
    QApplication::processEvents(); // the rows are laid out, and the scroll range set, from the event loop
    // Twelve rows with room for five give positions 0 to 7. From 3, going back 10 stops at 0, and
    // going on by 100 stops at 7, where row 11 is the last one shown.
    m_ptrTree->ScrollRows(3);
    EXPECT_EQ(VisibleRows().front(), 3u);
    m_ptrTree->ScrollRows(-10);
    EXPECT_EQ(VisibleRows().front(), 0u);
    m_ptrTree->ScrollRows(100);
    EXPECT_EQ(VisibleRows().back(), 11u);
}

TEST_F(TreeEditTest, RowsAreStillFoundWithTheNamesScrolledOutOfSightSideways) {
    // Read before scrolling, to compare with the same row's top afterwards.
    const int top = Top(1);
    QScrollBar* sideways = Qt()->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0) << "200 + 40 + 110 pixels do not fit in 250";
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    // Makes sure the name column really starts left of the viewport, or the checks below would
    // prove nothing.
    ASSERT_LT(Qt()->columnViewportPosition(0), 0);
    OxTreeModelIndex* cell = m_ptrTree->GetCellPtr(1);
    ASSERT_TRUE(cell->Get_blnVisible());
    EXPECT_EQ(cell->Get_objFrame().Get_intTop(), top) << "the rows keep their height";
    EXPECT_LT(cell->Get_objFrame().Get_intLeft(), 10) << "the name's cell, left of the tree";
    OxRectI span;
    // A column's span includes the indentation, while a top-level cell starts after it. Both end
    // at the same right edge.
    ASSERT_TRUE(m_ptrTree->GetColumnSpan(0, span));
    EXPECT_EQ(span.Get_intLeft(), cell->Get_objFrame().Get_intLeft() - Qt()->indentation())
        << "the column begins where the rows' indentation does";
    EXPECT_EQ(span.Get_intRight(), cell->Get_objFrame().Get_intRight());
    ASSERT_TRUE(m_ptrTree->GetColumnSpan(2, span));
    EXPECT_EQ(span.Width(), 110);
    EXPECT_FALSE(m_ptrTree->GetColumnSpan(3, span)) << "no such column";
}

} // namespace
