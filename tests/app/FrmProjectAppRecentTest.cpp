// "Recent Plans": the plans last opened or saved, newest first and at most ten, kept in the user's
// settings under the XDG config folder (here the test's own), each entry opening its plan.
#include "FrmProjectApp.h"

#include "OxAction.h"
#include "OxFileSaveDialog.h"
#include "OxMenu.h"
#include "OxMessageBox.h"
#include "OxModalScript.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxMessageBox;
using OX::OxProject::OxPlanFile;
using OX::OxProject::OxProjectModel;
using OxTest::ModalScript;

namespace fs = std::filesystem;

// Opens and saves plans in a main window and compares the list of recent plans with the order of
// those steps. MakePlan writes real plan files for the window to open, and Shown reads back the
// visible entries, each a digit, a space and the path. The list lives in the settings below the
// test's own folder, so a second window built after the first plays the next start of the program
// and must show the same plans.
class FrmProjectAppRecentTest : public ::testing::Test {
protected:
    FrmProjectAppRecentTest()
        : folder(
              OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Has to come before the first window of the test, which would otherwise use the user's
        // own settings.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }

    /// A plan file named name with one task of the same name.
    std::string MakePlan(const std::string& name) {
        OxProjectModel model;
        model.CreateSubTask(name);
        const std::string path = (folder / (name + ".xml")).string();
        std::string error;
        EXPECT_TRUE(OxPlanFile::Save(model, path, error)) << error;
        return path;
    }
    /// The texts of the entries shown, top to bottom.
    static std::vector<std::string> Shown(const FrmProjectApp& window) {
        std::vector<std::string> shown;
        // A null entry marks the end of the list. Entries not in use exist but are hidden, so a
        // hidden one is skipped and does not end the loop.
        for (int i = 0; window.Get_ptrActRecent(i); ++i)
            if (window.Get_ptrActRecent(i)->Get_blnVisible())
                shown.push_back(window.Get_ptrActRecent(i)->Get_strText());
        return shown;
    }

    const fs::path folder;
};

TEST_F(FrmProjectAppRecentTest, OpenedAndSavedPlansComeFirstAndStayForTheNextStart) {
    const std::string a = MakePlan("a");
    const std::string b = MakePlan("b");
    {
        FrmProjectApp window(nullptr);
        EXPECT_TRUE(Shown(window).empty());
        ASSERT_NE(window.Get_ptrMenuRecent(), nullptr);
        EXPECT_EQ(window.Get_ptrMenuRecent()->Get_strText(), "Recent Plans");
        OX::OxProject::OxProjectView* view = window.Get_ptrProjectView();
        ASSERT_TRUE(view->OpenFile(a));
        ASSERT_TRUE(view->OpenFile(b));
        // Opening a again moves it to the front without listing it twice: a, b, a leaves a, b.
        ASSERT_TRUE(view->OpenFile(a));
        EXPECT_EQ(Shown(window), (std::vector<std::string>{"1 " + a, "2 " + b}));
        ModalScript script;
        script.Then<OxFileSaveDialog>(
            [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "c.xml").string()); });
        view->Get_ptrActFileSaveAs()->Trigger();
        // Saving under a new name counts like opening, so the order is now c, a, b.
        EXPECT_EQ(Shown(window).front(), "1 " + (folder / "c.xml").string());
    }
    FrmProjectApp later(nullptr);
    EXPECT_EQ(Shown(later).size(), 3u);
    // The third entry opens b as OPEN does: its task is appended.
    later.Get_ptrActRecent(2)->Trigger();
    // Index 2 is b in the order c, a, b. The new window began with an empty plan, so the one task
    // can only come from b.
    ASSERT_EQ(later.Get_ptrProjectView()->GetModelPtr()->CountSubTasks(), 1);
    EXPECT_EQ(later.Get_ptrProjectView()->GetModelPtr()->GetSubTaskPtr(0)->Get_strName(), "b");
    EXPECT_EQ(Shown(later).front(), "1 " + b);
}

TEST_F(FrmProjectAppRecentTest, AtMostTenNewestFirst) {
    FrmProjectApp window(nullptr);
    std::vector<std::string> paths;
    // Twelve plans are two more than the list holds, so the two oldest must drop out.
    for (int i = 0; i < 12; ++i) {
        paths.push_back(MakePlan("plan" + std::to_string(i)));
        ASSERT_TRUE(window.Get_ptrProjectView()->OpenFile(paths.back()));
    }
    const std::vector<std::string> shown = Shown(window);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "1 " + paths[11]);
    // Of plan0 to plan11 the ten newest are plan11 down to plan2. The tenth is labelled 0 and not
    // 10, so that one key can choose it.
    EXPECT_EQ(shown.back(), "0 " + paths[2]);
    EXPECT_EQ(window.Get_ptrActRecent(9)->Get_chrMnemonic(), '0');
}

TEST_F(FrmProjectAppRecentTest, APlanThatIsGoneIsReportedAndTakenOff) {
    const std::string a = MakePlan("a");
    const std::string gone = MakePlan("gone");
    FrmProjectApp window(nullptr);
    ASSERT_TRUE(window.Get_ptrProjectView()->OpenFile(a));
    ASSERT_TRUE(window.Get_ptrProjectView()->OpenFile(gone));
    // Removed only after it was opened, so the list still names a file that is no longer there.
    fs::remove(gone);
    ModalScript script;
    script.Then<OxMessageBox>([&](OxMessageBox& box) {
        EXPECT_NE(box.Get_strText().find(gone), std::string::npos);
        box.Accept();
    });
    window.Get_ptrActRecent(0)->Trigger();
    // With the missing plan taken off, a moves up and its label changes from 2 to 1.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"1 " + a}));
    // Both files were opened before, with one task each, so 2 means that the failed attempt
    // neither added nor removed a task.
    EXPECT_EQ(window.Get_ptrProjectView()->GetModelPtr()->CountSubTasks(), 2) << "nothing was opened";
}

} // namespace
