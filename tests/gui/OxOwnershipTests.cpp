// Who releases which widget, and that nothing is released twice or too late (run under the sanitizers).

#include "OxButton.h"
#include "OxDialog.h"
#include "OxGuiTestSupport.h"
#include "OxLabel.h"
#include "OxMenu.h"
#include "OxSimpleTextEdit.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

using namespace OX::OxGui;
using OX::OxCore::OxRectI;
using OxGuiTest::ProbeAction;
using OxGuiTest::ProbeFrame;

namespace {

using Log = std::vector<std::string>;

// A probe writes its name to the log when it is destroyed. The parent comes first and its children
// follow in reverse order of creation: "never added" was made after "shown" and goes before it,
// and "grandchild" follows its own parent "shown".
TEST(Ownership, ParentReleasesChildrenLastCreatedFirstWhileItsQtWidgetStillExists) {
    Log log;
    auto* parent = new ProbeFrame(nullptr, "parent", log);
    auto* shown = new ProbeFrame(parent, "shown", log);
    // The pointer may be dropped because the parent given to the constructor owns the probe;
    // AddSubWidget is not needed for that.
    new ProbeFrame(shown, "grandchild", log);
    new ProbeFrame(parent, "never added", log);
    parent->AddSubWidget(shown);
    delete parent;
    EXPECT_EQ(log, (Log{"parent", "never added", "shown", "grandchild"}));
}

TEST(Ownership, ChildNeverAddedStaysHiddenAndIsStillReleased) {
    Log log;
    {
        ProbeFrame parent(nullptr, "parent", log);
        parent.Set_objFrame(OxRectI(0, 200, 0, 100));
        parent.Show();
        auto* child = new OxButton(&parent);
        child->Set_objFrame(OxRectI(10, 60, 10, 30));
        // The toolkit's flag turns true, but the Qt widget must stay hidden: a QWidget without a
        // parent would open as a window of its own.
        child->SetVisible(true);
        EXPECT_TRUE(child->Get_blnVisible());
        EXPECT_FALSE(OxQtWidget(child)->isVisible())
            << "an owned widget that was never added became a window";
        EXPECT_TRUE(parent.GetSubWidgets().empty());
        new ProbeFrame(&parent, "hidden probe", log);
    }
    EXPECT_EQ(log, (Log{"parent", "hidden probe"}));
}

TEST(Ownership, ChildDestroyedFirstIsNotReleasedAgain) {
    Log log;
    auto* parent = new ProbeFrame(nullptr, "parent", log);
    auto* child = new ProbeFrame(parent, "child", log);
    parent->AddSubWidget(child);
    // The dying child takes itself off its parent's list and out of its ownership, so the later
    // delete of the parent logs "child" no second time.
    delete child;
    EXPECT_TRUE(parent->GetSubWidgets().empty());
    delete parent;
    EXPECT_EQ(log, (Log{"child", "parent"}));
}

TEST(Ownership, SetParentAfterConstructionNeverTransfersOwnership) {
    Log log;
    auto* owner = new ProbeFrame(nullptr, "owner", log);
    auto* other = new ProbeFrame(nullptr, "other", log);
    auto* child = new ProbeFrame(owner, "child", log);
    // Changes the logical link and nothing else. "owner", given at construction, still releases
    // the child, so deleting "other" logs just that one name.
    child->Set_ptrParent(other);
    delete other;
    EXPECT_EQ(log, (Log{"other"}));
    EXPECT_EQ(child->Get_ptrParent(), other) << "the logical parent is only a link";
    // Clears the link, which still holds the address of the deleted widget, before the child
    // itself is released.
    child->Set_ptrParent(nullptr);
    delete owner;
    EXPECT_EQ(log, (Log{"other", "owner", "child"}));
}

TEST(Ownership, DeleteAllSubWidgetsReleasesOwnedChildrenAndLetsForeignOnesGo) {
    Log log;
    // Declared outside the block so that it outlives the host; the foreign probe is released after
    // the last check and never shows in the log compared here.
    ProbeFrame foreignOwner(nullptr, "foreign owner", log);
    auto* foreign = new ProbeFrame(&foreignOwner, "foreign", log);
    {
        ProbeFrame host(nullptr, "host", log);
        new ProbeFrame(&host, "own", log);
        // Adding moves the Qt widget under the host but leaves the ownership with foreignOwner.
        host.AddSubWidget(foreign);
        ASSERT_EQ(OxQtWidget(foreign)->parentWidget(), OxQtWidget(&host));
        host.DeleteAllSubWidgets();
        EXPECT_EQ(log, (Log{"own"}));
        EXPECT_TRUE(host.GetSubWidgets().empty());
        EXPECT_EQ(OxQtWidget(foreign)->parentWidget(), nullptr);
        // Added again so that the host's destructor, too, meets a foreign widget among those it
        // shows.
        host.AddSubWidget(foreign);
    }
    // The host went while still showing the foreign widget: the foreign widget stays its owner's.
    EXPECT_EQ(log, (Log{"own", "host"}));
    // Qt deletes child widgets along with their parent, so the foreign one must have been detached
    // before the host's Qt widget went.
    EXPECT_EQ(OxQtWidget(foreign)->parentWidget(), nullptr);
    EXPECT_FALSE(foreign->Get_blnVisible());
}

TEST(Ownership, MenuReleasesItsActionsAndTheirConnections) {
    Log log;
    // Declared before the menu's block because it has to outlive the actions: the test reads its
    // connection count once they are gone, and it must fall from 2 to 0.
    OxGuiTest::Receiver receiver;
    {
        OxMenu menu;
        auto* first = new ProbeAction(&menu, "first", log);
        auto* second = new ProbeAction(&menu, "second", log);
        menu.AddAction(first);
        menu.AddAction(second);
        first->sigClicked.Connect(&receiver, &OxGuiTest::Receiver::OnClicked);
        second->sigClicked.Connect(&receiver, &OxGuiTest::Receiver::OnClicked);
        EXPECT_EQ(receiver.CountSignalRecords(), 2);
    }
    EXPECT_EQ(log, (Log{"second", "first"}));
    EXPECT_EQ(receiver.CountSignalRecords(), 0);
}

TEST(Ownership, AddSubWidgetRefusesItselfAndItsAncestors) {
    // Ownership alone makes root an ancestor of leaf. Nothing has been added yet when leaf refuses
    // root, which would otherwise close a cycle.
    OxFrame root;
    auto* middle = new OxFrame(&root);
    auto* leaf = new OxFrame(middle);
    EXPECT_EQ(root.AddSubWidget(nullptr), 0);
    EXPECT_EQ(root.AddSubWidget(&root), 0);
    EXPECT_EQ(leaf->AddSubWidget(&root), 0);
    EXPECT_EQ(root.AddSubWidget(middle), 1);
    EXPECT_EQ(middle->AddSubWidget(leaf), 1);
    EXPECT_EQ(root.AddSubWidget(middle), 1) << "adding again is accepted";
    EXPECT_EQ(root.GetSubWidgets().size(), 1u) << "and keeps one entry";
}

/// A dialog as the planner builds them: controls made in InitializeControls with the dialog as parent,
/// wired in InitializeActions, released by its destructor with DeleteAllSubWidgets.
class StackDialog : public OxDialog {
public:
    StackDialog() { InitializeDialog(); }
    ~StackDialog() override { DeleteAllSubWidgets(); }
    void InitializeControls() override {
        m_ptrLabel = new OxLabel(this);
        m_ptrLabel->Set_strText("Name");
        AddSubWidget(m_ptrLabel);
        m_ptrEdit = new OxSimpleTextEdit(this);
        AddSubWidget(m_ptrEdit);
        m_ptrOK = new OxButton(this);
        m_ptrOK->Set_strText("OK");
        AddSubWidget(m_ptrOK);
        // Owned by the dialog through the constructor argument, but not in its list: four controls
        // are made and GetSubWidgets counts three.
        new OxButton(this); // made but never added
    }
    void InitializeActions() override { m_ptrOK->sigClicked.Connect(this, &StackDialog::OnOK_Clicked); }
    void OnOK_Clicked() { Accept(); }

    OxButton* m_ptrOK = nullptr;
    OxLabel* m_ptrLabel = nullptr;
    OxSimpleTextEdit* m_ptrEdit = nullptr;
};

TEST(Ownership, DialogOnTheStackReleasesItsControlsInItsDestructor) {
    StackDialog dialog;
    EXPECT_EQ(dialog.GetSubWidgets().size(), 3u);
    EXPECT_EQ(dialog.CountSignalRecords(), 1);
    // The click runs OnOK_Clicked at once, and Accept stores the result 1 without Exec having run.
    dialog.m_ptrOK->Click();
    EXPECT_EQ(dialog.Get_intResult(), 1);
    // The destructor calls this a second time, so it must also work when no control is left.
    dialog.DeleteAllSubWidgets();
    EXPECT_TRUE(dialog.GetSubWidgets().empty());
    EXPECT_EQ(dialog.CountSignalRecords(), 0) << "the button's signal still points at the dialog";
}

} // namespace
