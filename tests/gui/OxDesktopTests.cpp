// What a desktop program asks of the toolkit: keys that choose menu entries where they apply, mnemonics,
// disabled and hidden entries, a question with answers, dialogs whose Return and Escape press their OK and
// CANCEL, a main window that asks before it closes and keeps its least size, a timer, and settings kept in
// a file under the XDG config folder.

#include "OxAction.h"
#include "OxApplication.h"
#include "OxButton.h"
#include "OxDialog.h"
#include "OxFrame.h"
#include "OxMainWindow.h"
#include "OxMenu.h"
#include "OxModalHook.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"
#include "OxQuestionBox.h"
#include "OxSettings.h"
#include "OxTestFolder.h"
#include "OxTimer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <string>

using namespace OX::OxGui;
using OX::OxCore::OxRectI;

namespace {

/// Counts the emissions of a signal without arguments.
class Counter : public YON::YonHasSlots {
public:
    void Count() { ++m_intCount; }
    int m_intCount = 0;
};

// A main window whose answer to the closing question is set by the test. It refuses by default,
// and counts how often it was asked.
class Window : public OxMainWindow {
public:
    bool QueryClose() override {
        ++m_intAsked;
        return m_blnAllow;
    }
    int m_intAsked = 0;
    bool m_blnAllow = false;
};

TEST(OxDesktop, ShortcutsWorkInTheWindowOrOnlyInTheirScope) {
    Window window;
    window.Set_objFrame(OxRectI(0, 400, 0, 300));
    auto* menu = new OxMenu(&window);
    menu->Set_objFrame(OxRectI(0, 60, 0, 25));
    menu->Set_strText("Task");
    window.AddSubWidget(menu);
    auto* scope = new OxFrame(&window);
    scope->Set_objFrame(OxRectI(0, 200, 50, 250));
    window.AddSubWidget(scope);
    auto* anywhere = new OxAction(menu);
    anywhere->Set_strText("Undo");
    // Both keys choose the same entry, so pressing each once gives a count of 2. Their order
    // matters, as the first is the one shown in the menu.
    anywhere->Set_arrShortcuts({"Ctrl+Z", "Ctrl+Y"});
    menu->AddAction(anywhere);
    auto* scoped = new OxAction(menu);
    scoped->Set_strText("Delete Task");
    scoped->Set_arrShortcuts({"Delete"});
    // Limits the key to times when the focus is in this frame, although the entry itself sits in
    // the window's menu.
    scoped->Set_ptrShortcutScope(scope);
    menu->AddAction(scoped);
    Counter undo;
    Counter deleted;
    anywhere->sigClicked.Connect(&undo, &Counter::Count);
    scoped->sigClicked.Connect(&deleted, &Counter::Count);
    window.Show();
    QWidget* qt = OxQtWidget(&window);
    qt->activateWindow();
    // Qt matches window shortcuts only in an active window, so the key presses below would prove
    // nothing without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt));

    // Focus on the window itself is outside the scope frame, so Ctrl+Z and Ctrl+Y must work here
    // and Delete must not.
    qt->setFocus();
    QTest::keyClick(qt, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(qt, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(undo.m_intCount, 2);
    QTest::keyClick(qt, Qt::Key_Delete);
    EXPECT_EQ(deleted.m_intCount, 0) << "the focus is not in the scope";
    // The same key now counts, and only the focus has changed in between.
    OxQtWidget(scope)->setFocus();
    QTest::keyClick(OxQtWidget(scope), Qt::Key_Delete);
    EXPECT_EQ(deleted.m_intCount, 1);
    // The menu shows the first key of each entry.
    EXPECT_EQ(OxQtAction(anywhere)->shortcut().toString(QKeySequence::PortableText), "Ctrl+Z");

    // Disabling must block both the shortcut and a direct Trigger, so the count stays at 2.
    anywhere->Set_blnEnabled(false);
    QTest::keyClick(qt, Qt::Key_Z, Qt::ControlModifier);
    anywhere->Trigger();
    EXPECT_EQ(undo.m_intCount, 2) << "a disabled entry cannot be chosen";
    anywhere->Set_blnEnabled(true);
    anywhere->Set_blnVisible(false);
    EXPECT_FALSE(OxQtAction(anywhere)->isVisible());
    window.m_blnAllow = true;
}

TEST(OxDesktop, MnemonicsMarkALetterAndKeepTheText) {
    struct Case {
        const char* text;
        char mnemonic;
        const char* shown;
    };
    // The first letter that matches without regard to case gets the mark: 'r' marks the second
    // letter of "Proj.", and 'L' the small l in "Delete" rather than the one in "ALL". An
    // ampersand in the text is doubled so that Qt shows it instead of reading it as a mark. A
    // mnemonic of 0 or a letter not in the text leaves it unmarked.
    const Case cases[] = {
        {"NEW Project", 'N', "&NEW Project"},
        {"Proj. Properties", 'r', "P&roj. Properties"},
        {"Delete ALL Tasks", 'L', "De&lete ALL Tasks"},
        {"Salt & Pepper", 'p', "Salt && &Pepper"},
        {"Undo", 0, "Undo"},
        {"Undo", 'x', "Undo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OxFromQt(OxToQtMnemonicText(c.text, c.mnemonic)), c.shown) << c.text;
    OxMenu menu;
    menu.Set_strText("Project");
    menu.Set_chrMnemonic('P');
    EXPECT_EQ(menu.Get_strText(), "Project");
    // Only the Qt text carries the ampersand; the getter above still returns the text as it was
    // set.
    EXPECT_EQ(static_cast<QToolButton*>(OxQtWidget(&menu))->text(), "&Project");
}

TEST(OxDesktop, QuestionGivesTheChosenAnswerOrTheEscapeOne) {
    OxQuestionBox box;
    box.Set_strTitle("Unsaved Changes");
    box.Set_strText("Save them?");
    // Answers are numbered from 0 in the order they are added, and that number is what Exec
    // returns.
    EXPECT_EQ(box.AddAnswer("Save"), 0);
    EXPECT_EQ(box.AddAnswer("Discard"), 1);
    EXPECT_EQ(box.AddAnswer("Cancel"), 2);
    box.Set_intEscapeAnswer(2);
    EXPECT_EQ(box.GetAnswerText(1), "Discard");
    // A number past the last answer gives an empty text instead of failing.
    EXPECT_EQ(box.GetAnswerText(3), "");
    // The hook takes the place of the modal wait, so Exec returns without a user. It receives the
    // running dialog as an OxObject, hence the cast back to the question box before answering.
    OxSetModalHook([](OX::OxCore::OxObject* dialog) {
        static_cast<OxQuestionBox*>(dialog)->Choose(1);
        return 0;
    });
    EXPECT_EQ(box.Exec(), 1);
    EXPECT_EQ(box.Get_intAnswer(), 1);
    OxSetModalHook([](OX::OxCore::OxObject*) { return 1; }); // closed without an answer
    // The box still holds answer 1 from the first run, so getting 2 shows that Exec starts afresh
    // and falls back to the escape answer.
    EXPECT_EQ(box.Exec(), 2);
    // The hook is global, so leaving it set would affect dialogs run by later tests.
    OxClearModalHook();
    EXPECT_EQ(OxFromQt(OxQtWidget(&box)->windowTitle()), "Unsaved Changes");
}

/// A dialog with a "sel" button (the focus), OK and CANCEL.
class Dialog : public OxDialog {
public:
    Dialog() {
        Set_objFrame(OxRectI(0, 300, 0, 200));
        // Has to come before the button setters below, because it leads to InitializeControls,
        // which creates the buttons. The virtual call reaches this class's version, since its own
        // constructor is already running.
        InitializeDialog();
        Set_strTitle("Task Properties");
        Set_ptrDefaultButton(m_ptrOK);
        Set_ptrEscapeButton(m_ptrCancel);
    }
    // The controls are deleted here, while the counters their signals are connected to still
    // exist; members are destroyed only after this body has run.
    ~Dialog() override { DeleteAllSubWidgets(); }
    void InitializeControls() override {
        // Looping over the addresses of the pointers lets one body create, store and register each
        // button.
        for (OxButton** button : {&m_ptrSel, &m_ptrOK, &m_ptrCancel}) {
            *button = new OxButton(this);
            AddSubWidget(*button);
        }
        m_ptrSel->Set_objFrame(OxRectI(10, 60, 10, 35));
        m_ptrOK->Set_objFrame(OxRectI(10, 60, 150, 175));
        m_ptrCancel->Set_objFrame(OxRectI(80, 160, 150, 175));
        m_ptrSel->sigClicked.Connect(&sel, &Counter::Count);
        m_ptrOK->sigClicked.Connect(&ok, &Counter::Count);
        m_ptrCancel->sigClicked.Connect(&cancel, &Counter::Count);
    }
    // These null values are set before the constructor's body runs, so they do not overwrite the
    // buttons made there.
    OxButton* m_ptrSel = nullptr;
    OxButton* m_ptrOK = nullptr;
    OxButton* m_ptrCancel = nullptr;
    Counter sel, ok, cancel;
};

TEST(OxDesktop, ReturnPressesTheDefaultButtonAndEscapeTheEscapeOne) {
    Dialog dialog;
    EXPECT_EQ(dialog.Get_strTitle(), "Task Properties");
    EXPECT_EQ(OxFromQt(OxQtWidget(&dialog)->windowTitle()), "Task Properties");
    auto* ok = static_cast<QPushButton*>(OxQtWidget(dialog.m_ptrOK));
    auto* sel = static_cast<QPushButton*>(OxQtWidget(dialog.m_ptrSel));
    EXPECT_TRUE(ok->isDefault());
    // In a Qt dialog a focused push button with autoDefault takes Return in place of the default
    // one, so it has to be off for the other buttons.
    EXPECT_FALSE(sel->autoDefault()) << "a focused sel button never takes Return";
    dialog.Show();
    // Focus is put on the sel button on purpose: Return must still press OK once and leave sel at
    // 0.
    sel->setFocus();
    QTest::keyClick(OxQtWidget(&dialog), Qt::Key_Return);
    EXPECT_EQ(dialog.ok.m_intCount, 1);
    EXPECT_EQ(dialog.sel.m_intCount, 0);
    QTest::keyClick(OxQtWidget(&dialog), Qt::Key_Escape);
    EXPECT_EQ(dialog.cancel.m_intCount, 1);
}

TEST(OxDesktop, MainWindowAsksBeforeClosingAndKeepsItsLeastSize) {
    Window window;
    window.Set_objFrame(OxRectI(0, 1000, 0, 800));
    window.SetMinimumSize(1000, 800);
    EXPECT_EQ(window.Get_intMinWidth(), 1000);
    window.Show();
    // Asks for 400 by 300, below the least size, so the window must stay at 1000 by 800.
    window.Set_objFrame(OxRectI(0, 400, 0, 300));
    EXPECT_EQ(OxQtWidget(&window)->width(), 1000);
    EXPECT_EQ(OxQtWidget(&window)->height(), 800);
    // The refused close counts as one question and leaves the window visible, so the second Close
    // works on the same window.
    window.Close();
    EXPECT_EQ(window.m_intAsked, 1);
    EXPECT_TRUE(OxQtWidget(&window)->isVisible()) << "QueryClose said no";
    window.m_blnAllow = true;
    window.Close();
    EXPECT_FALSE(OxQtWidget(&window)->isVisible());
}

TEST(OxDesktop, TimerEmitsWhileStarted) {
    OxTimer timer;
    Counter ticks;
    timer.sigTimeout.Connect(&ticks, &Counter::Count);
    timer.Start(10);
    EXPECT_TRUE(timer.IsActive());
    // Runs the event loop, without which no timer fires. At 10 ms about 20 ticks fit in 200 ms;
    // asking for only 3 leaves room for a slow machine.
    GetAppInstancePtr()->RunFor(200);
    timer.Stop();
    const int counted = ticks.m_intCount;
    EXPECT_GE(counted, 3);
    // A timer still running would add about five ticks in this time, so an unchanged count shows
    // that Stop took effect.
    GetAppInstancePtr()->RunFor(50);
    EXPECT_EQ(ticks.m_intCount, counted);
}

TEST(OxDesktop, SettingsAreKeptUnderTheXdgConfigFolder) {
    const std::string folder = OxTest::OxTestFolder::Fresh("settings").string();
    // Set before the settings are constructed, since their file path comes from it. The last
    // argument replaces a value already in the environment.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    {
        OxSettings settings("OxProject");
        EXPECT_EQ(settings.Get_strFilePath(), folder + "/OxProject/OxProject.conf");
        EXPECT_TRUE(settings.GetStringList("recentPlans").empty());
        // A space and letters outside ASCII check that paths come back exactly as they were
        // stored.
        EXPECT_TRUE(settings.SetStringList("recentPlans", {"/a b/plan.xml", "/é/ü.xml"}));
    }
    // The first object is gone by now, so this new one has to read the list back from the file.
    EXPECT_EQ(OxSettings("OxProject").GetStringList("recentPlans"),
              (std::vector<std::string>{"/a b/plan.xml", "/é/ü.xml"}));
}

} // namespace
