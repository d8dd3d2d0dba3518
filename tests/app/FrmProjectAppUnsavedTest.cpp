// The main window and unsaved changes: the title names the project and its file and marks unsaved
// changes; EXIT APP and closing the window ask before a changed plan is discarded.
#include "FrmProjectApp.h"

#include "OxAction.h"
#include "OxButton.h"
#include "OxFileSaveDialog.h"
#include "OxMessageBox.h"
#include "OxModalScript.h"
#include "OxProjectModel.h"
#include "OxProjectProperties.h"
#include "OxProjectView.h"
#include "OxQuestionBox.h"
#include "OxSimpleTextEdit.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxMessageBox;
using OX::OxGui::OxQuestionBox;
using OX::OxProject::OxProjectProperties;
using OxTest::ModalScript;

namespace fs = std::filesystem;

/// Answers the unsaved-changes question with the answer labelled answer.
void Answer(ModalScript& script, const std::string& answer) {
    // The label is captured by copy because the step runs later, when the box opens and Answer has
    // long returned.
    script.Then<OxQuestionBox>([answer](OxQuestionBox& box) {
        // Searching by label keeps the tests free of the order of the answers; with no match,
        // nothing is chosen.
        for (int i = 0; i < box.CountAnswers(); ++i)
            if (box.GetAnswerText(i) == answer)
                box.Choose(i);
    });
}

TEST(FrmProjectAppUnsavedTest, TitleShowsTheProjectTheFileAndUnsavedChanges) {
    const fs::path folder = OxTest::OxTestFolder::Fresh("title");
    FrmProjectApp window(nullptr);
    OX::OxProject::OxProjectView* view = window.Get_ptrProjectView();
    EXPECT_EQ(window.Get_strTitle(), "Untitled — OxProject");
    view->Get_ptrActTaskAdd()->Trigger();
    // Without a file the star follows "Untitled"; once there is a file it follows the file name.
    EXPECT_EQ(window.Get_strTitle(), "Untitled* — OxProject");
    {
        ModalScript script;
        script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
            dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Renovation");
            dialog.Get_ptrBtnOK()->Click();
        });
        view->Get_ptrActFileProperties()->Trigger();
        // Added after the properties dialog has closed, and still before the Trigger that opens
        // the file dialog.
        script.Then<OxFileSaveDialog>(
            [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "house.xml").string()); });
        view->Get_ptrActFileSaveAs()->Trigger();
    }
    // The new project name was itself a change; the save that followed takes the star away.
    EXPECT_EQ(window.Get_strTitle(), "Renovation — house.xml — OxProject");
    view->Get_ptrActTaskAdd()->Trigger();
    EXPECT_EQ(window.Get_strTitle(), "Renovation — house.xml* — OxProject");
    view->Get_ptrActTaskUndo()->Trigger();
    // Undo leads back to the plan as it was saved, so the star goes: the mark follows the state of
    // the plan, not the mere fact that something was done.
    EXPECT_EQ(window.Get_strTitle(), "Renovation — house.xml — OxProject");
}

TEST(FrmProjectAppUnsavedTest, ClosingWithoutChangesAsksNothing) {
    FrmProjectApp window(nullptr);
    // A script without steps serves as a counter of the dialogs opened.
    ModalScript none;
    EXPECT_TRUE(window.QueryClose());
    EXPECT_EQ(none.Get_intOpened(), 0);
}

// EXIT APP returns (the program goes on) when the question is cancelled or the save it asks for fails;
// the plan is then as it was. Closing the window asks the same question.
TEST(FrmProjectAppUnsavedTest, ExitWithChangesGoesBackOnCancelAndOnAFailedSave) {
    const fs::path folder = OxTest::OxTestFolder::Fresh("exit");
    FrmProjectApp window(nullptr);
    OX::OxProject::OxProjectView* view = window.Get_ptrProjectView();
    view->Get_ptrActTaskAdd()->Trigger();
    {
        ModalScript script;
        Answer(script, "Cancel");
        // That the test goes on after this line is the check itself, since an exit would end the
        // whole test process.
        window.Get_ptrActExit()->Trigger();
    }
    {
        ModalScript script;
        // The folder "missing" does not exist, so the save must fail. Setting a path also spares
        // the file dialog that an untitled plan would bring up.
        view->Set_strFilePath((folder / "missing" / "plan.xml").string());
        Answer(script, "Save");
        // The second dialog of this step is the report of the failed save; it needs its own
        // answer, or the script would be one short.
        script.Then<OxMessageBox>([](OxMessageBox& box) { box.Accept(); });
        window.Get_ptrActExit()->Trigger();
    }
    EXPECT_EQ(view->GetModelPtr()->CountSubTasks(), 1);
    EXPECT_TRUE(view->HasUnsavedChanges());
    {
        ModalScript script;
        Answer(script, "Cancel");
        // False keeps the window open; the plan stays changed, so the next QueryClose asks again.
        EXPECT_FALSE(window.QueryClose());
    }
    {
        ModalScript script;
        Answer(script, "Discard");
        EXPECT_TRUE(window.QueryClose());
    }
    ModalScript none;
    // The plan still has its change, so only the earlier Discard can explain that no question
    // comes.
    EXPECT_TRUE(window.QueryClose()) << "once the user agreed to end, closing asks nothing more";
    EXPECT_EQ(view->GetModelPtr()->CountSubTasks(), 1) << "Discard discards nothing before the end";
}

TEST(FrmProjectAppUnsavedDeathTest, ExitWithChangesEndsAfterDiscard) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in a child process because the exit would take the test program with it. If EXIT APP
    // came back after Discard, the block would end without an exit and the check would fail.
    EXPECT_EXIT(
        {
            FrmProjectApp window(nullptr);
            window.Get_ptrProjectView()->Get_ptrActTaskAdd()->Trigger();
            ModalScript script;
            Answer(script, "Discard");
            window.Get_ptrActExit()->Trigger();
            std::fputs("EXIT APP returned", stderr);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
