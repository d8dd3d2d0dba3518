// Pointer moves, the pointer leaving, wheel turns and key presses reach a painted widget's HandleEvent as
// the toolkit's own events, with buttons and modifiers, and go on to the parent when not taken; a widget
// sets its pointer shape, shows tooltips and takes the keyboard focus when asked to.

#include "OxDialog.h"
#include "OxFrame.h"
#include "OxGuiTestSupport.h"
#include "OxKeyEvent.h"
#include "OxMouseEvent.h"
#include "OxWheelEvent.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>
#include <vector>

using namespace OX::OxGui;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

namespace {

/// A frame that keeps a copy of every event it is given and takes them while intResult is non-zero.
struct Recorder : OxFrame {
    using OxFrame::OxFrame;
    // Holds plain copies, so nothing in a record refers to the event once HandleEvent has
    // returned. A field the event's class does not fill stays 0, for example intKey after a wheel
    // turn.
    struct Seen {
        int intType = 0;
        OxPoint3DI objPosition;
        int intButton = 0, intButtons = 0, intModifiers = 0;
        int intDeltaX = 0, intDeltaY = 0, intKey = 0;
    };
    std::vector<Seen> arrSeen;
    int intResult = 1;
    // The casts choose which getters are read; an event of none of the three classes is still
    // recorded, with its type alone. The return value is the verdict: non-zero keeps the event
    // here, 0 leaves it to others.
    int HandleEvent(OX::OxCore::OxEvent* event) override {
        Seen seen;
        seen.intType = event->Get_intType();
        if (auto* mouse = dynamic_cast<OxMouseEvent*>(event)) {
            seen.objPosition = mouse->Get_objPosition();
            seen.intButton = mouse->Get_intButton();
            seen.intButtons = mouse->Get_intButtons();
            seen.intModifiers = mouse->Get_intModifiers();
        } else if (auto* wheel = dynamic_cast<OxWheelEvent*>(event)) {
            seen.objPosition = wheel->Get_objPosition();
            seen.intDeltaX = wheel->Get_intDeltaX();
            seen.intDeltaY = wheel->Get_intDeltaY();
            seen.intModifiers = wheel->Get_intModifiers();
        } else if (auto* key = dynamic_cast<OxKeyEvent*>(event)) {
            seen.intKey = key->Get_intKey();
            seen.intModifiers = key->Get_intModifiers();
        }
        // Runs whatever intResult says, so a refused event is recorded too. That is why inner
        // counts a second wheel turn after its intResult has been set to 0.
        arrSeen.push_back(seen);
        return intResult;
    }
};

class InputEvents : public ::testing::Test {
protected:
    void SetUp() override {
        m_objWindow.Set_objFrame(OxRectI(0, 300, 0, 200));
        m_objWindow.Show();
        // Neither recorder is deleted by the fixture: a widget is owned by the parent passed to
        // its constructor, so destroying m_objWindow releases outer, and outer releases inner.
        outer = new Recorder(&m_objWindow);
        outer->Set_objFrame(OxRectI(100, 250, 50, 180));
        m_objWindow.AddSubWidget(outer);
        inner = new Recorder(outer);
        inner->Set_objFrame(OxRectI(20, 80, 10, 60));
        outer->AddSubWidget(inner);
    }
    // A move is not caused by a button, so the button argument is Qt::NoButton and the held ones
    // travel in buttons. sendEvent delivers synchronously, which lets the event live on the stack
    // and the caller check at once.
    static void Move(QWidget* widget, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
        QCoreApplication::sendEvent(widget, &move);
    }
    /// True when the widget took the turn.
    static bool Wheel(QWidget* widget, QPoint at, QPoint delta, Qt::KeyboardModifiers modifiers) {
        // The pixel delta is left empty, so the turn is described by its angle delta alone.
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
        return wheel.isAccepted();
    }
    // Sends the press without a release, so one call gives one event and the recorded counts can
    // be compared with the number of calls.
    static void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(widget, &press);
    }

    OxFrame m_objWindow;
    Recorder* outer = nullptr;
    Recorder* inner = nullptr;
};

TEST_F(InputEvents, MovesCarryTheHeldButtonsAndModifiersAndTheLeaveHasNoPosition) {
    QWidget* qt = OxQtWidget(inner);
    Move(qt, QPoint(5, 6), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    // Qt's leave is a bare QEvent without position, buttons or modifiers, so the test checks
    // nothing but the type of the second record.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(qt, &leave);
    // Must be an ASSERT: with fewer than two records the indexing below would read past the end of
    // the vector.
    ASSERT_EQ(inner->arrSeen.size(), 2u);
    EXPECT_EQ(inner->arrSeen[0].intType, OxMouseEvent::OxMouseMove);
    EXPECT_EQ(inner->arrSeen[0].objPosition, OxPoint3DI(5, 6));
    EXPECT_EQ(inner->arrSeen[0].intButton, OxMouseEvent::OxNoButton);
    EXPECT_EQ(inner->arrSeen[0].intButtons, OxMouseEvent::OxLeftButton);
    EXPECT_EQ(inner->arrSeen[0].intModifiers, OxShiftModifier | OxControlModifier);
    EXPECT_EQ(inner->arrSeen[1].intType, OxMouseEvent::OxMouseLeave);
    // inner returned 1 for both events, so neither went on to its parent.
    EXPECT_TRUE(outer->arrSeen.empty());
}

TEST_F(InputEvents, APressNamesItsButtonAmongThoseHeld) {
    QWidget* qt = OxQtWidget(inner);
    // The right button causes this press while the left is already held. The single button must
    // come out as right alone, the held set as both, each in the toolkit's own constants.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(3, 4), qt->mapToGlobal(QPoint(3, 4)), Qt::RightButton,
                      Qt::RightButton | Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendEvent(qt, &press);
    ASSERT_EQ(inner->arrSeen.size(), 1u);
    EXPECT_EQ(inner->arrSeen[0].intButton, OxMouseEvent::OxRightButton);
    EXPECT_EQ(inner->arrSeen[0].intButtons, OxMouseEvent::OxLeftButton | OxMouseEvent::OxRightButton);
    EXPECT_EQ(inner->arrSeen[0].intModifiers, OxAltModifier);
}

TEST_F(InputEvents, MouseTrackingIsOffUntilAsked) {
    EXPECT_FALSE(inner->Get_blnMouseTracking());
    inner->Set_blnMouseTracking(true);
    EXPECT_TRUE(inner->Get_blnMouseTracking());
    // The flag has to reach the Qt widget as well: without tracking, Qt delivers moves only while
    // a button is held.
    EXPECT_TRUE(OxQtWidget(inner)->hasMouseTracking());
}

TEST_F(InputEvents, WheelTurnsCarryTheirAngleAndAreLeftToOthersWhenNotTaken) {
    QWidget* qt = OxQtWidget(inner);
    // Qt counts 120 units for one notch of a common wheel, so -240 is two notches and must equal
    // -2 * c_intNotch. The second delta component is the vertical one and lands in intDeltaY.
    EXPECT_TRUE(Wheel(qt, QPoint(10, 20), QPoint(0, -240), Qt::ControlModifier));
    ASSERT_EQ(inner->arrSeen.size(), 1u);
    EXPECT_EQ(inner->arrSeen[0].intType, OxWheelEvent::OxWheel);
    EXPECT_EQ(inner->arrSeen[0].objPosition, OxPoint3DI(10, 20));
    EXPECT_EQ(inner->arrSeen[0].intDeltaY, -2 * OxWheelEvent::c_intNotch);
    EXPECT_EQ(inner->arrSeen[0].intDeltaX, 0);
    EXPECT_EQ(inner->arrSeen[0].intModifiers, OxControlModifier);
    EXPECT_TRUE(outer->arrSeen.empty()) << "a taken turn stops at the child";

    // Qt passes a turn left to it on to the parent (only for turns from the window system).
    inner->intResult = 0;
    // The refusal must show in the Qt event as not accepted. This one turns sideways, so its 120
    // is expected in intDeltaX. The event is sent by the program and not by the window system, so
    // outer is not checked here.
    EXPECT_FALSE(Wheel(qt, QPoint(10, 20), QPoint(120, 0), Qt::NoModifier));
    ASSERT_EQ(inner->arrSeen.size(), 2u);
    EXPECT_EQ(inner->arrSeen[1].intDeltaX, 120);
}

TEST_F(InputEvents, KeysComeWithTheirCodesAndGoToTheParentWhenNotTaken) {
    struct Case {
        Qt::Key qt;
        int key;
    };
    // Two Qt keys, Return and Enter, share one toolkit code, and the letter A stands for keys
    // reported as OxKeyOther.
    const Case cases[] = {
        {Qt::Key_Left, OxKeyEvent::OxKeyLeft},
        {Qt::Key_Right, OxKeyEvent::OxKeyRight},
        {Qt::Key_Up, OxKeyEvent::OxKeyUp},
        {Qt::Key_Down, OxKeyEvent::OxKeyDown},
        {Qt::Key_Escape, OxKeyEvent::OxKeyEscape},
        {Qt::Key_Return, OxKeyEvent::OxKeyReturn},
        {Qt::Key_Enter, OxKeyEvent::OxKeyReturn},
        {Qt::Key_F2, OxKeyEvent::OxKeyF2},
        {Qt::Key_PageDown, OxKeyEvent::OxKeyPageDown},
        {Qt::Key_A, OxKeyEvent::OxKeyOther},
    };
    QWidget* qt = OxQtWidget(inner);
    // All ten presses are sent before anything is checked. inner takes each of them, so record i
    // belongs to row i of the table.
    for (const Case& c : cases)
        Key(qt, c.qt);
    ASSERT_EQ(inner->arrSeen.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(inner->arrSeen[i].intType, OxKeyEvent::OxKeyPress);
        EXPECT_EQ(inner->arrSeen[i].intKey, cases[i].key) << i;
    }
    // From here inner refuses, and the next press goes on to outer, which takes it. The count of 1
    // in outer also shows that none of the ten earlier presses got through.
    inner->intResult = 0;
    Key(qt, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(outer->arrSeen.size(), 1u);
    EXPECT_EQ(outer->arrSeen[0].intKey, OxKeyEvent::OxKeyDown);
    EXPECT_EQ(outer->arrSeen[0].intModifiers, OxShiftModifier);
}

TEST_F(InputEvents, AKeyADialogDoesNotTakeStillClosesIt) {
    OxDialog dialog;
    dialog.Set_objFrame(OxRectI(0, 200, 0, 100));
    dialog.Show();
    auto* qt = qobject_cast<QDialog*>(OxQtWidget(&dialog));
    // qobject_cast gives null when the Qt widget is not a QDialog, and the lines below dereference
    // the result.
    ASSERT_NE(qt, nullptr);
    ASSERT_TRUE(qt->isVisible());
    // QDialog itself rejects on Escape, but only if the key reaches its own handling. The toolkit
    // must therefore leave an untaken key to Qt.
    Key(qt, Qt::Key_Escape);
    EXPECT_FALSE(qt->isVisible()) << "Escape rejects a dialog as before";
}

TEST_F(InputEvents, FocusCursorAndTooltipAreTheWidgetsToSet) {
    QWidget* qt = OxQtWidget(inner);
    EXPECT_EQ(qt->focusPolicy(), Qt::NoFocus);
    inner->Set_blnFocusable(true);
    // StrongFocus accepts the focus by Tab as well as by click.
    EXPECT_EQ(qt->focusPolicy(), Qt::StrongFocus);
    // Qt gives the keyboard focus only within the active window; without this line setFocus would
    // merely be remembered and HasFocus would stay false.
    QApplication::setActiveWindow(OxQtWidget(&m_objWindow));
    qt->setFocus();
    EXPECT_TRUE(inner->HasFocus());
    // The focus belongs to the child alone; a parent does not report it as its own.
    EXPECT_FALSE(outer->HasFocus());

    EXPECT_EQ(inner->Get_enmCursor(), OxArrowCursor);
    inner->Set_enmCursor(OxSizeHorCursor);
    EXPECT_EQ(inner->Get_enmCursor(), OxSizeHorCursor);
    EXPECT_EQ(qt->cursor().shape(), Qt::SizeHorCursor);
    inner->Set_enmCursor(OxCrossCursor);
    EXPECT_EQ(qt->cursor().shape(), Qt::CrossCursor);

    EXPECT_EQ(inner->Get_strToolTip(), "");
    inner->ShowToolTip("A → B: End to Begin", OxPoint3DI(4, 4));
    EXPECT_EQ(inner->Get_strToolTip(), "A → B: End to Begin");
    // The tooltip from the line above is still set here, so the empty text has something to clear.
    inner->ShowToolTip("", OxPoint3DI(4, 4));
    EXPECT_EQ(inner->Get_strToolTip(), "") << "an empty text hides the tooltip";
    // Sets a text again so that HideToolTip is tested on a tooltip that exists.
    inner->ShowToolTip("again", OxPoint3DI(4, 4));
    inner->HideToolTip();
    EXPECT_EQ(inner->Get_strToolTip(), "");
}

} // namespace
