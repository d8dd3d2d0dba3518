// The view's exchange with other planners, driven as a user would through the modal dialogs: the entries of
// the "Project" menu, an import as one step that undo takes away, a refused file, and the two exports.

#include "OxModalScript.h"
#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxTestFolder.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxDateRuler.h"
#include "OxFileOpenDialog.h"
#include "OxFileSaveDialog.h"
#include "OxMenu.h"
#include "OxMessageBox.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxRectI;
using OX::OxGui::OxFileOpenDialog;
using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxMessageBox;
using OX::OxProject::OxPlanFile;
using OX::OxProject::OxProjectModel;
using OX::OxProject::OxProjectObject;
using OX::OxProject::OxProjectView;
using OxTest::ModalScript;
using OxViewTest::Text;

namespace fs = std::filesystem;

// House has UID 0 and outline level 0 and stands for the project itself: the import takes its name
// for the project and does not count it as a task. Roof is at level 2 below Walls at level 1, so
// it becomes a subtask of Walls, and it also names Walls as its predecessor. The link carries a
// lag, which gives the import something to report as left out.
const char* const kHouse = "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks>"
                           "<Task><UID>0</UID><Name>House</Name><OutlineLevel>0</OutlineLevel>"
                           "<Start>2020-01-06T08:00:00</Start><Finish>2020-02-01T00:00:00</Finish></Task>"
                           "<Task><UID>1</UID><Name>Walls</Name><OutlineLevel>1</OutlineLevel>"
                           "<Start>2020-01-06T08:00:00</Start><Finish>2020-01-10T17:00:00</Finish></Task>"
                           "<Task><UID>2</UID><Name>Roof</Name><OutlineLevel>2</OutlineLevel>"
                           "<Start>2020-01-13T08:00:00</Start><Finish>2020-01-31T17:00:00</Finish>"
                           "<PredecessorLink><PredecessorUID>1</PredecessorUID><LinkLag>4800</LinkLag>"
                           "</PredecessorLink></Task></Tasks></Project>";

class OxViewInterchangeTest : public ::testing::Test {
protected:
    // The members, folder among them, are ready before this body runs, so PathOf can be used here
    // although folder is declared last.
    OxViewInterchangeTest() {
        view.Set_objFrame(OxRectI(0, 900, 0, 650));
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test imports it.
        std::ofstream(PathOf("house.xml"), std::ios::binary) << kHouse;
    }
    // The registry is reached through a static call and so outlives the fixture; without clearing
    // it, objects of one test would still be registered in the next. This body runs while view
    // still exists, since members are destroyed after it.
    ~OxViewInterchangeTest() override { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    // Binary mode keeps the "\r\n" line ends that the CSV check compares. A file that cannot be
    // opened gives an empty string, so a missing export shows up as a failed comparison.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    OxProjectModel& Model() { return *view.GetModelPtr(); }
    // Gives the names from top to bottom without their depth: Roof appears after Walls just as a
    // sibling would.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (unsigned row = 0; row < view.Get_ptrTreeView()->CountRows(); ++row)
            names.push_back(view.Get_ptrTreeView()->GetCellPtr(row)->Get_strText());
        return names;
    }
    // The saved form of the whole plan, so that comparing two of these texts covers more than the
    // row names do. A failed conversion is reported with its error, but the test goes on with
    // whatever text was made.
    std::string PlanText() {
        std::string text, error;
        EXPECT_TRUE(OxPlanFile::ToText(Model(), text, error)) << error;
        return text;
    }
    /// Imports house.xml through the menu, answering the summary.
    void ImportHouse(ModalScript& script) {
        // Both answers are queued before the action is triggered at the end, because the dialogs
        // open during Trigger and must find their answers waiting.
        script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) {
            EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"All (*)", "MS Project XML (*.xml)"}));
            dialog.ChooseFile(PathOf("house.xml"));
        });
        script.Then<OxMessageBox>([](OxMessageBox& box) {
            EXPECT_EQ(box.Get_strTitle(), "Import MS Project XML…");
            // The two tasks are Walls and Roof, the link is Roof's predecessor, and the lag is
            // named as lost although the link itself is kept.
            EXPECT_EQ(box.Get_strText(), "Imported 2 tasks and 1 link; not imported: 1 link lag.");
            box.Accept();
        });
        view.Get_ptrActFileImportMSPDI()->Trigger();
    }

    OxProjectView view{nullptr};
    // Named after the running test, so that the tests do not meet each other's house.xml or
    // exports.
    const fs::path folder =
        OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(OxViewInterchangeTest, TheEntriesAreInTheProjectMenu) {
    EXPECT_EQ(view.Get_ptrActFileProperties()->Get_strText(), "Proj. Properties");
    const char* const texts[] = {"Import MS Project XML…", "Export MS Project XML…", "Export CSV…"};
    OX::OxGui::OxAction* const entries[] = {view.Get_ptrActFileImportMSPDI(),
                                            view.Get_ptrActFileExportMSPDI(), view.Get_ptrActFileExportCSV()};
    for (int index = 0; index < 3; ++index) {
        // Stops the test on a null entry, which the next two lines would dereference.
        ASSERT_NE(entries[index], nullptr);
        EXPECT_EQ(entries[index]->Get_strText(), texts[index]);
        EXPECT_EQ(entries[index]->Get_ptrParent(),
                  static_cast<OX::OxCore::OxObject*>(view.Get_ptrMenuProject()));
    }
}

TEST_F(OxViewInterchangeTest, AnImportIsOneStepThatUndoTakesAwayWholly) {
    // Gives the plan a task and the history a step of its own, so the test can tell undoing the
    // import from emptying the plan.
    view.Get_ptrActTaskAdd()->Trigger();
    const std::string before = PlanText();
    const std::string rulerBefore = Text(view.Get_ptrDateRuler()->Get_dtStart());
    {
        // The script lives just for the import; the undo and redo below have no answers prepared.
        ModalScript script;
        ImportHouse(script);
    }
    // The imported tasks are added after the existing one and do not replace it.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask", "Walls", "Roof"}));
    EXPECT_EQ(Model().Get_strName(), "House");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), "2020/1/6") << "the ruler shows the project";
    // The ruler ends on Roof's last day, 31 January, although House itself finishes at midnight on
    // 1 February.
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()), "2020/1/31");
    EXPECT_EQ(view.Get_strFilePath(), "") << "SAVE never writes over the imported file";
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo Import MS Project XML");

    // A single undo has to take back the rows, the project's name and the ruler's range together;
    // if the import were several steps, the text would still differ from the one saved before it.
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask"}));
    EXPECT_EQ(PlanText(), before);
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), rulerBefore);
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask", "Walls", "Roof"}));
    EXPECT_EQ(Model().Get_strName(), "House");
}

TEST_F(OxViewInterchangeTest, ARefusedFileSaysWhyAndChangesNothing) {
    view.Get_ptrActTaskAdd()->Trigger();
    const std::string before = PlanText();
    // Well-formed XML with a foreign root element, so the refusal comes from what the file holds
    // and the message can quote that element.
    std::ofstream(PathOf("plan.xml"), std::ios::binary) << "<m_objProject/>";
    ModalScript script;
    script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(PathOf("plan.xml")); });
    script.Then<OxMessageBox>([&](OxMessageBox& box) {
        EXPECT_EQ(box.Get_strText(),
                  "Could not import \"" + PathOf("plan.xml") +
                      "\": it is not an MS Project XML file (its root element is <m_objProject>, "
                      "not <Project> in the namespace http://schemas.microsoft.com/project).");
        box.Accept();
    });
    view.Get_ptrActFileImportMSPDI()->Trigger();
    EXPECT_EQ(PlanText(), before);
    // The newest step is still the added task, so the refused import left no step behind.
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo Add Task");
}

TEST_F(OxViewInterchangeTest, BothExportsWriteThePlanAndSayWhatTheyCannotTake) {
    {
        // The block ends the import's script before the script for the exports is made, so the two
        // never overlap.
        ModalScript script;
        ImportHouse(script);
    }
    // Colours Walls, the first top-level task, after the import; this is the 1 task whose colour
    // the XML export reports as not written.
    Model().GetSubTaskPtr(0)->Set_objColor(OX::OxCore::OxColor(0, 128, 0, 255));
    // One script serves the three exports below, and its answers must stand in the order the
    // dialogs appear: save and message for the XML, save alone for the first CSV, save and message
    // for the second.
    ModalScript script;
    script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) {
        EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"MS Project XML (*.xml)"}));
        dialog.ChooseFile(PathOf("out.xml"));
    });
    script.Then<OxMessageBox>([](OxMessageBox& box) {
        EXPECT_EQ(box.Get_strText(),
                  "MS Project XML holds no task colour; the colours of 1 task were not written.");
        box.Accept();
    });
    script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) {
        EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"CSV (*.csv)"}));
        dialog.ChooseFile(PathOf("out.csv"));
    });
    // The folders no/such are never made, so the file cannot be created and the export has to
    // report the system's reason.
    script.Then<OxFileSaveDialog>(
        [&](OxFileSaveDialog& dialog) { dialog.ChooseFile(PathOf("no/such/out.csv")); });
    script.Then<OxMessageBox>([&](OxMessageBox& box) {
        EXPECT_EQ(box.Get_strTitle(), "Export CSV…");
        EXPECT_EQ(box.Get_strText(),
                  "Could not export \"" + PathOf("no/such/out.csv") + "\": No such file or directory.");
        box.Accept();
    });
    view.Get_ptrActFileExportMSPDI()->Trigger();
    view.Get_ptrActFileExportCSV()->Trigger();
    view.Get_ptrActFileExportCSV()->Trigger();
    EXPECT_NE(ReadFile(PathOf("out.xml")).find("<Name>Roof</Name>"), std::string::npos);
    // Days count both ends and include weekends: 6 to 10 January is 5, 13 to 31 January is 19.
    // Roof is 1.1 because it lies under Walls, its parent is 1, and 1FS is the link from Walls'
    // finish to Roof's start, without the lag that the import dropped.
    EXPECT_EQ(ReadFile(PathOf("out.csv")), "Outline Number,Name,Start,End,Days,Parent,Predecessors\r\n"
                                           "1,Walls,2020-01-06,2020-01-10,5,,\r\n"
                                           "1.1,Roof,2020-01-13,2020-01-31,19,1,1FS\r\n");
}

} // namespace
