// Autosave and recovery in the main window: unsaved changes go to this run's recovery file (under the
// XDG state folder, here the test's own), at most once per change; a save takes the file away; the next
// start offers what a run that did not end cleanly left.
#include "FrmProjectApp.h"

#include "OxAction.h"
#include "OxApplication.h"
#include "OxAutosave.h"
#include "OxFileSaveDialog.h"
#include "OxModalScript.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxQuestionBox.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxQuestionBox;
using OX::OxProject::OxAutosave;
using OX::OxProject::OxPlanFile;
using OX::OxProject::OxProjectModel;
using OxTest::ModalScript;

namespace fs = std::filesystem;

// Drives the main window's autosave and recovery through real files in a folder made fresh for
// each test. A test changes the plan through the view's actions, starts a write with Autosave or
// the interval, and runs the event loop until the recovery file appears, because the writing goes
// on after the call returns. LeaveRecovery plays a killed earlier run; OfferRecovery then asks in
// a question box that a ModalScript must be ready to answer. Destroying a window plays the clean
// end of a run.
class FrmProjectAppAutosaveTest : public ::testing::Test {
protected:
    // Runs before the test body, so the variables are set before a window or an OxAutosave looks
    // for its folders. The last argument 1 lets setenv replace the value left by an earlier test
    // of the same process.
    FrmProjectAppAutosaveTest()
        : folder(
              OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }

    /// Runs the event loop until the recovery file of window exists (at most 10 s).
    static bool WaitForRecovery(const FrmProjectApp& window) {
        // 200 tries of 50 ms make up the 10 s. The event loop has to run between two looks, or the
        // write would not get on.
        for (int tries = 0; tries < 200; ++tries) {
            OX::OxGui::GetAppInstancePtr()->RunFor(50);
            if (fs::exists(window.Get_objAutosave().Get_strPlanFile()))
                return true;
        }
        return false;
    }
    static std::string TextOf(OxProjectModel& model) {
        std::string text, error;
        EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
        return text;
    }
    /// Leaves a recovery file as a program killed after writing it would: plan with one task, its file
    /// path.
    static void LeaveRecovery(const std::string& task, const std::string& path) {
        OxProjectModel model;
        model.CreateSubTask(task);
        OxAutosave autosave;
        std::string error;
        ASSERT_TRUE(autosave.Write(model, path, error)) << error;
        // Write only starts the writing, so the loop runs until Poll reports something else.
        // Destroying this OxAutosave leaves the file in place, unlike the clean end of a window,
        // and that is what makes it look like a killed run.
        while (autosave.Poll() == OxAutosave::Writing)
            OX::OxGui::GetAppInstancePtr()->RunFor(10);
        model.DeleteAllSubTasks();
    }

    const fs::path folder;
};

TEST_F(FrmProjectAppAutosaveTest, UnsavedChangesAreWrittenOncePerChangeAndGoWithASave) {
    FrmProjectApp window(nullptr);
    // The test counts on its own Autosave calls being the only writes; a timed write in between
    // would spoil the checks that no file appears.
    window.SetAutosaveInterval(0);
    OX::OxProject::OxProjectView* view = window.Get_ptrProjectView();
    const std::string recovery = window.Get_objAutosave().Get_strPlanFile();
    window.Autosave();
    // Gives a write started by mistake the time to reach the disk; a look straight after Autosave
    // could miss it.
    OX::OxGui::GetAppInstancePtr()->RunFor(100);
    EXPECT_FALSE(fs::exists(recovery)) << "nothing unsaved: nothing written";

    view->Get_ptrActTaskAdd()->Trigger();
    window.Autosave();
    ASSERT_TRUE(WaitForRecovery(window));
    // With the file gone, a second write of the same change would show, as it would bring the file
    // back.
    fs::remove(recovery);
    window.Autosave(); // no change since: not written again
    OX::OxGui::GetAppInstancePtr()->RunFor(200);
    EXPECT_FALSE(fs::exists(recovery));
    view->Get_ptrActTaskAdd()->Trigger();
    window.Autosave();
    ASSERT_TRUE(WaitForRecovery(window));
    {
        OxProjectModel written;
        std::string error;
        ASSERT_TRUE(OxPlanFile::Open(written, recovery, error)) << error;
        // One task was added before the first write and one after it, so 1 + 1 = 2 shows that the
        // whole plan is written, not just the latest change.
        EXPECT_EQ(written.CountSubTasks(), 2);
    }

    // The script has to be filled before Trigger, which does not come back until the modal dialog
    // is closed.
    ModalScript script;
    script.Then<OxFileSaveDialog>(
        [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "house.xml").string()); });
    view->Get_ptrActFileSaveAs()->Trigger();
    EXPECT_FALSE(fs::exists(recovery)) << "saved: the recovery file goes";
    EXPECT_TRUE(fs::exists(folder / "house.xml"));
}

TEST_F(FrmProjectAppAutosaveTest, TheIntervalWritesWithoutBeingAsked) {
    FrmProjectApp window(nullptr);
    // The change comes before the interval is set, so there is something unsaved when the time is
    // up; Autosave is not called here.
    window.Get_ptrProjectView()->Get_ptrActTaskAdd()->Trigger();
    window.SetAutosaveInterval(1);
    EXPECT_EQ(window.GetAutosaveInterval(), 1);
    EXPECT_TRUE(WaitForRecovery(window));
}

TEST_F(FrmProjectAppAutosaveTest, ACleanEndTakesTheRecoveryFileAway) {
    // Declared outside the block because the path is needed after the window is gone.
    std::string recovery;
    {
        FrmProjectApp window(nullptr);
        window.Get_ptrProjectView()->Get_ptrActTaskAdd()->Trigger();
        window.Autosave();
        ASSERT_TRUE(WaitForRecovery(window));
        recovery = window.Get_objAutosave().Get_strPlanFile();
    }
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_TRUE(OxAutosave::FindOffers().empty());
}

// The next start asks about what a killed run left: each answer, and the plan restored as unsaved
// changes of its own file.
TEST_F(FrmProjectAppAutosaveTest, NextStartOffersToRestore) {
    LeaveRecovery("Walls", (folder / "house.xml").string());
    {
        FrmProjectApp window(nullptr);
        ModalScript script;
        script.Then<OxQuestionBox>([](OxQuestionBox& box) {
            EXPECT_EQ(box.Get_strTitle(), "Restore Unsaved Changes");
            // rfind from position 0 can match only at the very start, so this tests a prefix; what
            // follows "from" varies from run to run and is left open.
            EXPECT_EQ(box.Get_strText().rfind("Restore unsaved changes of house.xml from ", 0), 0u)
                << box.Get_strText();
            EXPECT_EQ(box.GetAnswerText(2), "Later");
            box.Choose(2);
        });
        // False means that nothing was restored; the empty plan below confirms it.
        EXPECT_FALSE(window.OfferRecovery());
        EXPECT_EQ(window.Get_ptrProjectView()->GetModelPtr()->CountSubTasks(), 0);
    }
    ASSERT_EQ(OxAutosave::FindOffers().size(), 1u) << "Later keeps it";
    {
        FrmProjectApp window(nullptr);
        ModalScript script;
        // The answers go by index: 0 restores, 1 discards, 2 is Later.
        script.Then<OxQuestionBox>([](OxQuestionBox& box) { box.Choose(0); });
        ASSERT_TRUE(window.OfferRecovery());
        OX::OxProject::OxProjectView* view = window.Get_ptrProjectView();
        ASSERT_EQ(view->GetModelPtr()->CountSubTasks(), 1);
        EXPECT_EQ(view->GetModelPtr()->GetSubTaskPtr(0)->Get_strName(), "Walls");
        EXPECT_EQ(view->Get_strFilePath(), (folder / "house.xml").string());
        EXPECT_TRUE(view->HasUnsavedChanges());
        EXPECT_EQ(window.Get_strTitle(), "house.xml* — OxProject");
        EXPECT_TRUE(OxAutosave::FindOffers().empty()) << "this run holds it now";
        // The restored plan is still unsaved, so a recovery file must exist for this run too, or a
        // second crash would lose it.
        EXPECT_TRUE(fs::exists(window.Get_objAutosave().Get_strPlanFile()));
    }
    EXPECT_TRUE(OxAutosave::FindOffers().empty()) << "the clean end took it away";

    // An empty path stands for a plan that was never saved, which the question then calls
    // untitled.
    LeaveRecovery("Roof", "");
    FrmProjectApp window(nullptr);
    ModalScript script;
    script.Then<OxQuestionBox>([](OxQuestionBox& box) {
        EXPECT_NE(box.Get_strText().find("an untitled plan"), std::string::npos);
        box.Choose(1);
    });
    EXPECT_FALSE(window.OfferRecovery());
    EXPECT_TRUE(OxAutosave::FindOffers().empty()) << "Discard removes it";
}

} // namespace
