// Controls tell their slots about user actions that arrive as Qt's own events, and keep the state the
// planner reads back (texts, indexes).

#include "OxAction.h"
#include "OxButton.h"
#include "OxComboBox.h"
#include "OxFrame.h"
#include "OxGuiTestSupport.h"
#include "OxMenu.h"
#include "OxMouseEvent.h"
#include "OxSimpleTextEdit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

using namespace OX::OxGui;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OxGuiTest::Receiver;

namespace {

// Drives real controls inside a shown window and compares what their signals report with what
// their getters and underlying Qt widgets say afterwards. User actions are imitated by Qt events
// sent straight to a control's Qt widget, or by calls such as ChooseIndex and Trigger that stand
// for a choice. The fixture supplies the window and a signal receiver, and its Add template places
// a control in that window before the test acts on it. A receiver is connected after the setup
// calls, so its counts hold only what the tested action caused. The later tests check focus,
// offsets and event passing between parent and child frames.
void SendClick(QWidget* widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and the caller can
    // check the results at once.
    QCoreApplication::sendEvent(widget, &press);
    // The last button argument is the state after the event: the left button is still down during
    // the press, but no button is held at the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Sends a press and a release straight to the widget, whatever has the focus. The text argument is
// what a line edit inserts; the key code alone would not type a character.
void SendKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        // The rectangle takes left, right, top, bottom, so this window is 300 wide and 200 high.
        // Reading it as x, y, width, height would misplace the controls below.
        m_objWindow.Set_objFrame(OxRectI(0, 300, 0, 200));
        m_objWindow.Show();
    }
    // Makes a control with the window as parent, gives it its frame and then registers it as a
    // sub-widget. The fixture keeps no pointer of its own and the tests never delete the result. A
    // control added later lies above earlier ones, which the focus test relies on.
    template <typename T> T* Add(const OxRectI& frame) {
        auto* control = new T(&m_objWindow);
        control->Set_objFrame(frame);
        m_objWindow.AddSubWidget(control);
        return control;
    }
    OxFrame m_objWindow;
    // Members are destroyed in reverse order, so the receiver goes before the window and the
    // signals of its controls.
    Receiver m_objReceiver;
};

TEST_F(Controls, ButtonEmitsClickedForMouseEventsAndClick) {
    auto* button = Add<OxButton>(OxRectI(10, 110, 10, 40));
    button->Set_strText("OK");
    button->sigClicked.Connect(&m_objReceiver, &Receiver::OnClicked);
    // The button is 100 by 30, and the point is in its own coordinates, so (50, 15) is its middle.
    SendClick(OxQtWidget(button), QPoint(50, 15));
    EXPECT_EQ(m_objReceiver.intClicks, 1);
    button->Click();
    EXPECT_EQ(m_objReceiver.intClicks, 2);
    EXPECT_EQ(static_cast<QAbstractButton*>(OxQtWidget(button))->text(), "OK");
}

TEST_F(Controls, ActionEmitsClickedWhenChosenInTheMenu) {
    auto* menu = Add<OxMenu>(OxRectI(0, 75, 0, 25));
    menu->Set_strText("Project");
    menu->Set_intWidth(200);
    auto* action = new OxAction(menu);
    action->Set_strText("Add Task");
    menu->AddAction(action);
    action->sigClicked.Connect(&m_objReceiver, &Receiver::OnClicked);
    QMenu* popup = static_cast<QToolButton*>(OxQtWidget(menu))->menu();
    // ASSERT rather than EXPECT, because front() on an empty list below would be undefined.
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text(), "Add Task");
    EXPECT_EQ(popup->width(), 200);
    // activate takes Qt's path for a chosen entry, while Trigger below is the toolkit's own call.
    // Each must emit exactly once, giving 1 and then 2.
    popup->actions().front()->activate(QAction::Trigger);
    EXPECT_EQ(m_objReceiver.intClicks, 1);
    action->Trigger();
    EXPECT_EQ(m_objReceiver.intClicks, 2);
}

TEST_F(Controls, AMenuWidensForAnEntryWithItsShortcutAndShowsTheKeys) {
    auto* menu = Add<OxMenu>(OxRectI(0, 75, 0, 25));
    menu->Set_strText("Project");
    menu->Set_intWidth(200);
    auto* action = new OxAction(menu);
    action->Set_strText("Import MS Project XML and several more words…");
    action->Set_arrShortcuts({"Ctrl+Shift+S"});
    menu->AddAction(action);
    QMenu* popup = static_cast<QToolButton*>(OxQtWidget(menu))->menu();
    // Polishing applies the style and font first, so that adjustSize measures the entry as it will
    // be drawn. The set width of 200 then acts as a lower bound, not a fixed size.
    popup->ensurePolished();
    popup->adjustSize();
    EXPECT_GT(popup->width(), 200);
    EXPECT_GE(popup->width(), popup->sizeHint().width()) << "the entry is not cut";
    EXPECT_TRUE(popup->actions().front()->isShortcutVisibleInContextMenu());
}

TEST_F(Controls, TypingChangesTheEditsText) {
    auto* edit = Add<OxSimpleTextEdit>(OxRectI(10, 200, 10, 35));
    edit->Set_strText("nil");
    Receiver changes;
    // Connected after the first text is set, so "nil" is not among the counted changes.
    edit->sigTextChanged.Connect(&changes, &Receiver::OnClicked);
    auto* line = static_cast<QLineEdit*>(OxQtWidget(edit));
    // With "nil" selected the first key replaces it: the text goes to "2", then "20", then "2016"
    // with the insertion, which is three changes.
    line->selectAll();
    SendKey(line, Qt::Key_2, "2");
    SendKey(line, Qt::Key_0, "0");
    line->insert("16");
    EXPECT_EQ(edit->GetTextString(), "2016");
    EXPECT_EQ(edit->Get_strText(), "2016");
    EXPECT_EQ(changes.intClicks, 3) << "one change per key and one for the insertion";
    // The cast picks the const char* overload, since a bare nullptr could also match other
    // pointer-constructible types. A null pointer empties the text.
    edit->SetTextString(static_cast<const char*>(nullptr));
    EXPECT_EQ(line->text(), "");
    edit->SetTextString(std::string("Design"));
    EXPECT_EQ(line->text(), "Design");
}

// One row of the combo table: the action to run on a freshly filled combo, and the index, text and
// emissions expected after it.
struct ComboCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*act)(OxComboBox&);
    int index;
    const char* text;
    std::vector<int> emitted; ///< what sigIndexChanged carried during act
};

void Nothing(OxComboBox&) {}

// Rows start from YEARS at 0, MONTHS at 1 and DAYS at 2, with YEARS current. The two ways of
// setting an index differ when it is out of range: Set_intCurrIndex(7) moves to -1, emits -1 and
// keeps the old text, while ChooseIndex(3) leaves everything as it was. Text is matched with case,
// so "months" finds nothing.
const ComboCase kComboCases[] = {
    {"first entry added becomes current", Nothing, 0, "YEARS", {}},
    {"index set by program moves the text", [](OxComboBox& c) { c.Set_intCurrIndex(2); }, 2, "DAYS", {2}},
    {"entry chosen by exact text", [](OxComboBox& c) { c.Set_strCurrIndex("MONTHS"); }, 1, "MONTHS", {1}},
    {"unknown text changes nothing", [](OxComboBox& c) { c.Set_strCurrIndex("months"); }, 0, "YEARS", {}},
    {"index out of range leaves no entry and the text",
     [](OxComboBox& c) { c.Set_intCurrIndex(7); },
     -1,
     "YEARS",
     {-1}},
    {"user choice emits once with its index", [](OxComboBox& c) { c.ChooseIndex(2); }, 2, "DAYS", {2}},
    {"user choice out of range does nothing", [](OxComboBox& c) { c.ChooseIndex(3); }, 0, "YEARS", {}},
    {"widget text holds until the next change",
     [](OxComboBox& c) {
         // A text set directly overrides the entry's text without moving the index, and the next
         // choice replaces it with "MONTHS".
         c.Set_strText("SelMode");
         c.ChooseIndex(1);
     },
     1,
     "MONTHS",
     {1}},
};

TEST_F(Controls, ComboTextAndIndexFollowTheCurrentEntry) {
    for (const ComboCase& test : kComboCases) {
        SCOPED_TRACE(test.name);
        auto* combo = Add<OxComboBox>(OxRectI(0, 125, 0, 25));
        // This text is set while the list is empty. Adding the first entry makes it current and
        // replaces the text with "YEARS", as the first row expects.
        combo->Set_strText("SelMode");
        for (const char* entry : {"YEARS", "MONTHS", "DAYS"})
            combo->AddItem(OxComboBoxItem(entry));
        // A new receiver for each row, connected once the entries are in, keeps emissions from
        // filling the list or from earlier rows out of the comparison.
        Receiver receiver;
        combo->sigIndexChanged.Connect(&receiver, &Receiver::OnValue);
        test.act(*combo);
        EXPECT_EQ(combo->Get_intCurrIndex(), test.index);
        EXPECT_EQ(combo->Get_strText(), test.text);
        EXPECT_EQ(receiver.arrValues, test.emitted);
        EXPECT_FALSE(static_cast<QComboBox*>(OxQtWidget(combo))->view()->isVisible()) << "list left open";
    }
}

TEST_F(Controls, ComboListTakesTheSetWidthWhenShownAndWhileOpen) {
    auto* combo = Add<OxComboBox>(OxRectI(0, 125, 0, 25));
    combo->AddItem(OxComboBoxItem("DAYS"));
    combo->Set_intWidth(200);
    auto* qt = static_cast<QComboBox*>(OxQtWidget(combo));
    qt->showPopup();
    EXPECT_GE(qt->view()->width(), 200) << "the width set before the list was made";
    // While the list is open the check is on the view's minimum width, which must follow the new
    // value without reopening.
    combo->Set_intWidth(260);
    EXPECT_GE(qt->view()->minimumWidth(), 260) << "a width set while the list is there";
    qt->hidePopup();
}

TEST_F(Controls, ACheckEntryTurnsItsMarkOverBeforeItTellsItsSlots) {
    auto* menu = Add<OxMenu>(OxRectI(0, 75, 0, 25));
    auto* action = new OxAction(menu);
    menu->AddAction(action);
    // A mark set before the entry is checkable is dropped, so it starts unchecked once it becomes
    // checkable.
    action->Set_blnChecked(true);
    EXPECT_FALSE(action->Get_blnChecked()) << "not a check entry yet";
    action->Set_blnCheckable(true);
    std::vector<bool> seen;
    // Reads the mark from inside the slot, which shows whether it had already turned over when the
    // signal went out. Checking after Trigger returned could not tell the order.
    struct Watcher : YON::YonHasSlots {
        OxAction* ptrAction;
        std::vector<bool>* ptrSeen;
        void OnClicked() { ptrSeen->push_back(ptrAction->Get_blnChecked()); }
    } watcher;
    watcher.ptrAction = action;
    watcher.ptrSeen = &seen;
    action->sigClicked.Connect(&watcher, &Watcher::OnClicked);
    action->Trigger();
    QMenu* popup = static_cast<QToolButton*>(OxQtWidget(menu))->menu();
    // The second choice turns the mark back: Trigger gave true, this gives false, hence {true,
    // false}.
    popup->actions().front()->activate(QAction::Trigger);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(popup->actions().front()->isCheckable());
    action->Set_blnChecked(true);
    EXPECT_TRUE(action->Get_blnChecked());
    EXPECT_EQ(seen.size(), 2u) << "setting the mark emits nothing";
}

// SetFocusWidget returns the widget it chose, or the window itself when no child lies under the
// point. The children span 0 to 100 and 50 to 150, so x = 60 is in both and x = 150 is already
// outside, since the right edge is exclusive.
TEST_F(Controls, MousePressFocusesTheTopmostSubWidgetUnderIt) {
    auto* lower = Add<OxSimpleTextEdit>(OxRectI(0, 100, 0, 30));
    auto* upper = Add<OxSimpleTextEdit>(OxRectI(50, 150, 0, 30));
    struct Case {
        const char* name;
        OxPoint3DI point;
        OxWidget* expected;
    } cases[] = {
        {"inside one child only", OxPoint3DI(10, 10), lower},
        {"overlap goes to the later child", OxPoint3DI(60, 10), upper},
        {"right edge is outside", OxPoint3DI(150, 10), &m_objWindow},
        {"outside every child", OxPoint3DI(10, 100), &m_objWindow},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(m_objWindow.SetFocusWidget(test.point), test.expected);
    }
    // Raising changes the order used for the hit test, so the same point that gave upper in the
    // table now gives lower.
    m_objWindow.SetTopWidget(lower);
    OxPoint3DI overlap(60, 10);
    EXPECT_EQ(m_objWindow.SetFocusWidget(overlap), lower) << "raised child is on top";
    lower->Hide();
    EXPECT_EQ(m_objWindow.SetFocusWidget(overlap), upper) << "hidden child is skipped";
}

TEST_F(Controls, OffsetAndRootFollowTheLogicalParents) {
    // The window is moved away from the origin so that an offset wrongly including its position
    // would show.
    m_objWindow.Set_objFrame(OxRectI(100, 400, 100, 300));
    auto* middle = Add<OxFrame>(OxRectI(10, 200, 20, 150));
    auto* leaf = new OxButton(middle);
    leaf->Set_objFrame(OxRectI(5, 50, 7, 30));
    middle->AddSubWidget(leaf);
    EXPECT_EQ(leaf->GetRootWidget(), &m_objWindow);
    // Offsets add up along the parents and stop below the root: 10 + 5 across and 20 + 7 down,
    // without the window's own 100.
    EXPECT_EQ(leaf->RequestOffset(), OxPoint3DI(15, 27));
    EXPECT_EQ(m_objWindow.RequestOffset(), OxPoint3DI(0, 0));
}

// Records what reaches HandleEvent. Its result decides the route: 1 means handled and ends there,
// 0 passes the event on to the parent.
struct EventCounter : OxFrame {
    using OxFrame::OxFrame;
    int intHandled = 0;
    int intLastType = -1;
    int intResult = 1;
    OxPoint3DI objLastPosition;
    int HandleEvent(OX::OxCore::OxEvent* event) override {
        ++intHandled;
        intLastType = event->Get_intType();
        // Posted events may be plain OxEvent objects with no position; for those the last position
        // stays as it was.
        if (auto* mouse = dynamic_cast<OxMouseEvent*>(event))
            objLastPosition = mouse->Get_objPosition();
        return intResult;
    }
};

TEST_F(Controls, MouseButtonsReachHandleEventInTheWidgetsCoordinates) {
    auto* outer = Add<EventCounter>(OxRectI(100, 250, 50, 180));
    auto* inner = new EventCounter(outer);
    inner->Set_objFrame(OxRectI(20, 80, 10, 60));
    outer->AddSubWidget(inner);
    SendClick(OxQtWidget(inner), QPoint(7, 9));
    EXPECT_EQ(inner->intHandled, 2) << "press and release";
    EXPECT_EQ(inner->intLastType, OxMouseEvent::OxMouseRelease);
    EXPECT_EQ(inner->objLastPosition, OxPoint3DI(7, 9));
    EXPECT_EQ(outer->intHandled, 0) << "a handled event went on to the parent";
    inner->intResult = 0;
    // Press and release are both refused by the child and reach the parent, so its count is 2. The
    // position is shifted by the child's left and top: 7 + 20 and 9 + 10.
    SendClick(OxQtWidget(inner), QPoint(7, 9));
    EXPECT_EQ(outer->intHandled, 2) << "an unhandled event stops at the child";
    EXPECT_EQ(outer->objLastPosition, OxPoint3DI(27, 19)) << "in the parent's own coordinates";
}

TEST_F(Controls, PostedEventArrivesFromTheEventLoop) {
    EventCounter counter;
    // The unique_ptr hands the event over, and PostEvent only queues it, so nothing is handled
    // until the event loop runs.
    counter.PostEvent(std::make_unique<OX::OxCore::OxEvent>(42));
    EXPECT_EQ(counter.intHandled, 0) << "delivered at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.intHandled, 1);
    EXPECT_EQ(counter.intLastType, 42);
    {
        EventCounter gone;
        // The counter goes out of scope with its event still waiting, so the next processEvents
        // must not call into it.
        gone.PostEvent(std::make_unique<OX::OxCore::OxEvent>(1));
    }
    QCoreApplication::processEvents(); // the pending event of a destroyed widget is dropped (ASan checks)
}

} // namespace
