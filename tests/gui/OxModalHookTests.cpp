// Modal runs: the hook receives every kind of modal dialog (nested ones too) and acts as a user would;
// without a hook, Exec runs a real modal loop that the dialog's own outcome ends.

#include "OxButton.h"
#include "OxDateDialog.h"
#include "OxDialog.h"
#include "OxFileOpenDialog.h"
#include "OxFileSaveDialog.h"
#include "OxGuiTestSupport.h"
#include "OxMainWindow.h"
#include "OxMessageBox.h"
#include "OxModalHook.h"
#include "OxSimpleTextEdit.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <functional>
#include <string>

using namespace OX::OxGui;
using OX::OxCore::OxObject;

namespace {

/// Installs a hook for one test and always removes it.
class HookScope {
public:
    // The hooks here capture test locals by reference. A scope declared after those locals is
    // destroyed before them, also when a failed ASSERT leaves the test early, so no later dialog
    // can call a hook whose captures are gone.
    explicit HookScope(std::function<int(OxObject*)> hook) { OxSetModalHook(std::move(hook)); }
    ~HookScope() { OxClearModalHook(); }
};

/// A dialog like the planner's property dialogs: a "sel" button opens a date picker whose accepted date
/// lands in an edit; "OK" accepts.
class DateFieldDialog : public OxDialog {
public:
    // Called from this constructor because virtual calls reach a class's overrides only once its
    // own constructor runs; from a base constructor the two methods below would not be found.
    DateFieldDialog() { InitializeDialog(); }
    // Releases the controls while the object is still a DateFieldDialog, whose methods their
    // signals are connected to.
    ~DateFieldDialog() override { DeleteAllSubWidgets(); }
    void InitializeControls() override {
        m_ptrEdit = new OxSimpleTextEdit(this);
        m_ptrEdit->Set_strText("nil");
        AddSubWidget(m_ptrEdit);
        m_ptrSel = new OxButton(this);
        AddSubWidget(m_ptrSel);
        m_ptrOK = new OxButton(this);
        AddSubWidget(m_ptrOK);
    }
    // Dereferences the buttons, so InitializeControls must have run before.
    void InitializeActions() override {
        m_ptrSel->sigClicked.Connect(this, &DateFieldDialog::OnSel_Clicked);
        m_ptrOK->sigClicked.Connect(this, &DateFieldDialog::OnOK_Clicked);
    }
    // Runs a modal inside the click, so Click returns only after the picker has ended. The numbers
    // are joined without padding: 1 March 2016 becomes "2016-3-1".
    void OnSel_Clicked() {
        OxDateDialog picker;
        picker.Set_intYear(2017);
        picker.Set_intMonth(5);
        picker.Set_intDay(25);
        // Brings the picker's display in line with the three values set above; the hook's first
        // picker accepts what is shown and expects 2017-5-25 back.
        picker.OnUpdateData();
        // A result of 0 leaves the edit's text as it was.
        if (picker.Exec())
            m_ptrEdit->SetTextString(std::to_string(picker.Get_intYear()) + "-" +
                                     std::to_string(picker.Get_intMonth()) + "-" +
                                     std::to_string(picker.Get_intDay()));
    }
    void OnOK_Clicked() { Accept(); }

    OxSimpleTextEdit* m_ptrEdit = nullptr;
    OxButton* m_ptrSel = nullptr;
    OxButton* m_ptrOK = nullptr;
};

TEST(ModalHook, NestedModalsEachReachTheHookAndActAsTheUser) {
    std::vector<std::string> seen;
    // One hook serves three runs: the outer dialog first, then a picker for each click on "sel".
    // Those clicks come from the hook itself, so it is entered again while its first call is still
    // running.
    HookScope scope([&](OxObject* dialog) -> int {
        seen.emplace_back(dialog->Get_strType());
        if (auto* picker = dynamic_cast<OxDateDialog*>(dialog)) {
            // The type is logged before this test, so the outer dialog makes the size 1, the first
            // picker 2 and the second picker 3.
            if (seen.size() == 2) {
                picker->Accept(); // the stored date as shown
                return picker->Get_intResult();
            }
            picker->ChooseDate(2016, 3, 1);
            picker->Accept();
            return 1;
        }
        auto* outer = dynamic_cast<DateFieldDialog*>(dialog);
        EXPECT_TRUE(OxQtWidget(outer)->isVisible()) << "the dialog is shown while the hook acts";
        // By the time Click returns, the picker has been accepted through the nested hook call and
        // the edit filled, so the text can be checked on the next line.
        outer->m_ptrSel->Click();
        EXPECT_EQ(outer->m_ptrEdit->GetTextString(), "2017-5-25")
            << "the picker did not show the stored date";
        outer->m_ptrSel->Click();
        outer->m_ptrOK->Click();
        return outer->Get_intResult();
    });
    DateFieldDialog dialog;
    EXPECT_EQ(dialog.Exec(), 1);
    EXPECT_EQ(dialog.m_ptrEdit->GetTextString(), "2016-3-1");
    // DateFieldDialog does not override the type name and so appears as "OxDialog". The order
    // shows the outer dialog reaching the hook before both pickers.
    EXPECT_EQ(seen, (std::vector<std::string>{"OxDialog", "OxDateDialog", "OxDateDialog"}));
    EXPECT_FALSE(OxQtWidget(&dialog)->isVisible());
}

TEST(ModalHook, EveryModalKindCallsTheHookWithItselfAndReturnsItsResult) {
    struct Case {
        const char* type;
        std::function<int(OxObject*&)> run; ///< runs the modal, reports the object it made
    } cases[] = {
        {"OxDialog",
         [](OxObject*& made) {
             OxDialog d;
             made = &d;
             return d.Exec();
         }},
        {"OxMainWindow",
         [](OxObject*& made) {
             OxMainWindow w;
             made = &w;
             return w.Exec();
         }},
        {"OxDateDialog",
         [](OxObject*& made) {
             OxDateDialog d;
             made = &d;
             return d.Exec();
         }},
        {"OxFileOpenDialog",
         [](OxObject*& made) {
             OxFileOpenDialog d;
             made = &d;
             return d.Exec();
         }},
        {"OxFileSaveDialog",
         [](OxObject*& made) {
             OxFileSaveDialog d;
             made = &d;
             return d.Exec();
         }},
        {"OxMessageBox",
         [](OxObject*& made) {
             // Show makes its box itself and gives no address out; null tells the loop to skip the
             // comparison of pointers.
             made = nullptr;
             return OxMessageBox::Show(nullptr, "Open", "failed");
         }},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.type);
        OxObject* given = nullptr;
        // Returns 7, which differs from the 1 and 0 of an accepted or rejected run, so that the
        // value Exec hands back can only be the hook's own.
        HookScope scope([&](OxObject* dialog) {
            given = dialog;
            EXPECT_EQ(dialog->Get_strType(), test.type);
            return 7;
        });
        OxObject* made = nullptr;
        // The object made lives on the stack of run and is gone when run returns. Afterwards both
        // pointers are compared but not followed.
        EXPECT_EQ(test.run(made), 7);
        ASSERT_NE(given, nullptr);
        if (made) {
            EXPECT_EQ(given, made);
        }
    }
}

TEST(ModalHook, MessageBoxShowsTitleAndTextAndIsDismissedWithAccept) {
    OxFrame view;
    std::string title, text;
    // The box is there only while Show runs, so the strings are copied out for the checks after
    // it.
    HookScope scope([&](OxObject* dialog) {
        auto* box = dynamic_cast<OxMessageBox*>(dialog);
        title = box->Get_strTitle();
        text = box->Get_strText();
        EXPECT_EQ(box->Get_ptrParent(), &view);
        // Looks at the Qt box too, since that is where the user reads the text.
        EXPECT_EQ(static_cast<QMessageBox*>(OxQtWidget(box))->text(), "The file cannot be read.");
        box->Accept();
        return box->Get_intResult();
    });
    EXPECT_EQ(OxMessageBox::Show(&view, "OPEN Project", "The file cannot be read."), 1);
    EXPECT_EQ(title, "OPEN Project");
    EXPECT_EQ(text, "The file cannot be read.");
}

TEST(ModalHook, FileDialogsReturnTheChosenPath) {
    const std::string dir = OxTest::OxTestFolder::Fresh("file-dialogs").string();
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // open dialog is asked for it.
    std::ofstream(dir + "/plan.xml") << "<x/>";
    HookScope scope([&](OxObject* dialog) {
        auto* files = dynamic_cast<OxFileDialog*>(dialog);
        // The save dialog gets a bare name of a file that does not exist, the open dialog the full
        // path of one that does. ChooseFile also settles the result, so no Accept follows.
        files->ChooseFile(dynamic_cast<OxFileSaveDialog*>(files) ? "new plan" : dir + "/plan.xml");
        return files->Get_intResult();
    });
    OxFileSaveDialog save;
    save.Set_strDirectory(dir);
    EXPECT_EQ(save.Exec(), 1);
    // "new plan" is joined to the folder set above and gets no extension.
    EXPECT_EQ(save.Get_strFilePath(), dir + "/new plan")
        << "a typed name is taken as it is, in the dialog's folder";
    OxFileOpenDialog open;
    EXPECT_EQ(open.Exec(), 1);
    EXPECT_EQ(open.Get_strFilePath(), dir + "/plan.xml");
}

TEST(ModalHook, FileDialogFiltersReadAsNameAndPattern) {
    // A bare extension gains "*.", so "xml" becomes "*.xml"; patterns that already have a star,
    // "*" and "*.txt", stay as they are.
    struct Case {
        const char* name;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"All", "*", "All (*)"},
        {"OxProject", "xml", "OxProject (*.xml)"},
        {"Text", "*.txt", "Text (*.txt)"},
    };
    OxFileOpenDialog dialog;
    QStringList expected;
    for (const Case& test : cases) {
        EXPECT_EQ(dialog.AddFilter(test.name, test.pattern), 1);
        expected << test.shown;
    }
    // An empty pattern is refused with 0 and adds nothing, so three filters remain out of four
    // calls.
    EXPECT_EQ(dialog.AddFilter("Empty", ""), 0);
    EXPECT_EQ(static_cast<QFileDialog*>(OxQtWidget(&dialog))->nameFilters(), expected);
    EXPECT_EQ(dialog.GetFilters().size(), 3u);
}

TEST(ModalHook, HookMayUninstallItselfWhileRunning) {
    int calls = 0;
    // Set without a HookScope because the hook removes itself. It does so in the middle of its own
    // call, and its return value must still reach Exec.
    OxSetModalHook([&](OxObject*) {
        ++calls;
        OxClearModalHook();
        return 1;
    });
    OxDialog dialog;
    EXPECT_EQ(dialog.Exec(), 1);
    EXPECT_FALSE(OxHasModalHook());
    EXPECT_EQ(calls, 1);
}

/// Without a hook: a real modal loop, ended from inside it by a timer acting as the user.
TEST(ModalLoop, ExecRunsUntilTheDialogsOwnOutcome) {
    struct Case {
        const char* name;
        std::function<void(OxDialog&)> act;
        int expected;
    } cases[] = {
        {"accepted", [](OxDialog& d) { d.Accept(); }, 1},
        {"rejected", [](OxDialog& d) { d.Reject(); }, 0},
        {"closed by the window", [](OxDialog& d) { d.Close(); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OxDialog dialog;
        OxGuiTest::Receiver finished;
        dialog.sigFinished.Connect(&finished, &OxGuiTest::Receiver::OnFlag);
        bool ranInsideLoop = false;
        // A zero timer fires only once an event loop runs, so it is started before Exec, which
        // blocks, and acts from inside the modal loop. The check of the active modal widget
        // confirms this.
        QTimer::singleShot(0, [&] {
            ranInsideLoop = QApplication::activeModalWidget() == OxQtWidget(&dialog);
            test.act(dialog);
        });
        EXPECT_EQ(dialog.Exec(), test.expected);
        EXPECT_TRUE(ranInsideLoop);
        EXPECT_FALSE(dialog.Get_blnVisible());
        // Expects exactly one signal per run, true for the accepted case and false for the
        // rejected and the closed one.
        EXPECT_EQ(finished.arrFlags, std::vector<bool>{test.expected == 1});
    }
}

TEST(ModalLoop, MainWindowAndFileDialogRunModally) {
    {
        OxMainWindow window;
        OxGuiTest::Receiver finished;
        window.sigFinished.Connect(&finished, &OxGuiTest::Receiver::OnFlag);
        QTimer::singleShot(0, [&] { window.Accept(); });
        EXPECT_EQ(window.Exec(), 1);
        // The same window runs a second time, so the 1 of the first run must not leak into the
        // second, which ends with 0.
        QTimer::singleShot(0, [&] { window.Close(); });
        EXPECT_EQ(window.Exec(), 0) << "closing after an earlier accept";
        EXPECT_EQ(finished.arrFlags, (std::vector<bool>{true, false}));
    }
    OxFileSaveDialog save;
    const std::string typed = (OxTest::OxTestFolder::Root() / "typed.xml").string();
    // Choosing a file ends the modal loop by itself. The typed path comes back unchanged.
    QTimer::singleShot(0, [&] { save.ChooseFile(typed); });
    EXPECT_EQ(save.Exec(), 1);
    EXPECT_EQ(save.Get_strFilePath(), typed);
}

} // namespace

namespace {

TEST(ModalLoop, MessageBoxWaitsForItsOKButton) {
    bool clickedOK = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->windowTitle(), "SAVE Project");
            // The click ends the box's own loop, which lets the Show call below return.
            box->button(QMessageBox::Ok)->click();
            clickedOK = true;
            return;
        }
        // Not the message box: end every dialog so that the test fails instead of waiting forever.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
    });
    EXPECT_EQ(OxMessageBox::Show(nullptr, "SAVE Project", "The file cannot be written."), 1);
    // Tells a real click on OK from the fallback, which also ends the run but leaves the flag
    // false.
    EXPECT_TRUE(clickedOK);
}

} // namespace
