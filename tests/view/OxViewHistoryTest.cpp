// Undo and redo through the view's "Task" menu: every command that changes the plan is one step, the
// entries name it, and undo gives back the rows, the chart's tasks, the ruler and the path as they were.

#include "OxModalScript.h"
#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxTestFolder.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxButton.h"
#include "OxDateRuler.h"
#include "OxFileOpenDialog.h"
#include "OxFileSaveDialog.h"
#include "OxHistory.h"
#include "OxMenu.h"
#include "OxMessageBox.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxPlanFile.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectProperties.h"
#include "OxProjectTask.h"
#include "OxQuestionBox.h"
#include "OxSimpleTextEdit.h"
#include "OxTaskProperties.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxRectI;
using OX::OxGui::OxAction;
using OX::OxGui::OxFileOpenDialog;
using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxMessageBox;
using OX::OxGui::OxQuestionBox;
using OX::OxProject::OxPlanFile;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectModel;
using OX::OxProject::OxProjectObject;
using OX::OxProject::OxProjectProperties;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;
using OX::OxProject::OxTaskProperties;
using OxTest::Date;
using OxTest::ModalScript;
using OxViewTest::Text;

namespace fs = std::filesystem;

// Each test gets its own view and a folder named after the test, while the object registry is
// reached statically and outlives both. A test that fills the registry would leak its entries into
// the next one, so the destructor clears it.
class OxViewHistoryTest : public ::testing::Test {
protected:
    // A fixed frame gives each run the same number of rows on screen. The scrolling test needs
    // this: of 40 rows, row 5 has to fit and row 39 must not.
    OxViewHistoryTest() { view.Set_objFrame(OxRectI(0, 900, 0, 650)); }
    // The body runs before the members are destroyed, so the registry is emptied while the view
    // and its model still exist.
    ~OxViewHistoryTest() override { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

    OxProjectModel& Model() { return *view.GetModelPtr(); }
    // Reads the tree's cells rather than the model, so a plan that was restored without its rows
    // shows up here. Subtask rows count too: the plan from BuildThroughTheMenu gives three names.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (unsigned row = 0; row < view.Get_ptrTreeView()->CountRows(); ++row)
            names.push_back(view.Get_ptrTreeView()->GetCellPtr(row)->Get_strText());
        return names;
    }
    // Writes the model as plan file text, so one string comparison covers whatever the file format
    // holds. A failed conversion marks the test as failed, but the text is still returned and the
    // test goes on.
    std::string PlanText() {
        std::string text, error;
        EXPECT_TRUE(OxPlanFile::ToText(Model(), text, error)) << error;
        return text;
    }
    /// Rows A, A1, B built through the menu, A1 under A.
    void BuildThroughTheMenu() {
        view.Get_ptrActTaskAdd()->Trigger();
        view.Get_ptrActTaskAdd()->Trigger();
        // The subtask goes under the selected row, so A has to be selected first. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(0), 1);
        view.Get_ptrActTaskAddSubTask()->Trigger();
    }

    // Declared before the folder, so the view is built first and destroyed last. The folder's name
    // comes from the running test, which Google Test already knows when it constructs the fixture.
    OxProjectView view{nullptr};
    const fs::path folder =
        OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Follows a single step through both entries. With one step in the history, undo empties the undo
// side and fills the redo side, so each entry's text and enabled state must change together.
TEST_F(OxViewHistoryTest, EntriesNameTheStepAndAreDisabledWithNothingToTake) {
    OxAction* undo = view.Get_ptrActTaskUndo();
    OxAction* redo = view.Get_ptrActTaskRedo();
    EXPECT_FALSE(undo->Get_blnEnabled());
    EXPECT_FALSE(redo->Get_blnEnabled());
    view.Get_ptrActTaskAdd()->Trigger();
    EXPECT_TRUE(undo->Get_blnEnabled());
    EXPECT_EQ(undo->Get_strText(), "Undo Add Task");
    undo->Trigger();
    EXPECT_FALSE(undo->Get_blnEnabled());
    EXPECT_EQ(undo->Get_strText(), "Undo");
    EXPECT_EQ(redo->Get_strText(), "Redo Add Task");
    // Checked before the disabled entry is triggered, so that the single row at the end can only
    // come from the redo.
    ASSERT_EQ(view.Get_ptrTreeView()->CountRows(), 0u);
    undo->Trigger(); // disabled: nothing happens
    redo->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask"}));
}

TEST_F(OxViewHistoryTest, UndoOfDeleteTaskBringsBackTheRowsAndTheirTasks) {
    BuildThroughTheMenu();
    const std::vector<std::string> rows = RowNames();
    // Kept to show that undo puts back the same object, not an equal copy; an equal copy would
    // pass the comparison of names and plan text.
    OxProjectTask* first = Model().GetSubTaskPtr(0);
    const std::string before = PlanText();
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(0), 1);
    view.Get_ptrActTaskDelete()->Trigger();
    // Deleting A takes its subtask A1 along, so of three rows only B is left.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask"}));
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo Delete Task");
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(RowNames(), rows);
    EXPECT_EQ(Model().GetSubTaskPtr(0), first);
    EXPECT_EQ(PlanText(), before);
    // The chart paints the tasks that came back.
    EXPECT_EQ(view.RenderToPng((folder / "undone.png").string()), 1);
    // Read after the render, so the flag reflects a paint made since the undo.
    EXPECT_TRUE(first->Get_blnVisible());
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask"}));
}

// A task out of the plan is drawn nowhere. Put back by Undo into a row no longer on screen (the tree was
// scrolled while it was out), it must not keep the bar of its last paint before Delete Task, or the chart
// draws the links that reach it to that bar, where another row is now.
TEST_F(OxViewHistoryTest, ATaskPutBackOffScreenKeepsNoBarFromBeforeItWasDeleted) {
    view.Show();
    for (int i = 0; i < 40; ++i)
        Model().CreateSubTask("T" + std::to_string(i));
    // These two are the ends of one link: row 5 is on screen at the start and row 39 is not. The
    // tasks were made on the model directly, so they are no history steps and the tree needs the
    // RefreshAfterChange below.
    OxProjectTask* early = Model().GetSubTaskPtr(5);
    OxProjectTask* late = Model().GetSubTaskPtr(39);
    auto* link = new OxProjectConstraint(late);
    link->SetTaskBPtr(early);
    late->AddConstraint(link);
    view.RefreshAfterChange();
    // Paints the whole view into a log instead of onto a screen and counts the line calls. A link
    // that gets drawn adds to the count, so comparing two counts shows whether one appeared.
    const auto linesPainted = [this] {
        OX::OxGui::OxPaintLog log;
        OX::OxGui::OxPainter painter(log);
        view.OnPaint(&painter);
        return log.Calls(OX::OxGui::OxPaintLog::KindLine).size();
    };
    const std::size_t none = linesPainted(); // the chart's own lines: the link's end, row 39, is off screen
    ASSERT_TRUE(early->Get_blnVisible());
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(5), 1);
    // Removing row 5 moves the later tasks up by one: 39 rows remain and the link's other end goes
    // from row 39 to row 38, which is the row selected next.
    view.Get_ptrActTaskDelete()->Trigger();
    EXPECT_EQ(linesPainted(), none);
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(38), 1); // scrolls the tree down to the last row
    EXPECT_EQ(linesPainted(), none);
    // The link's other end must be on screen here. Otherwise the link would go undrawn whatever
    // the restored task remembers, and the count after the undo would prove nothing.
    ASSERT_TRUE(late->Get_blnVisible());
    view.Get_ptrActTaskUndo()->Trigger();
    ASSERT_EQ(Model().GetSubTaskPtr(5), early);
    // The restored task is back at index 5, above the part scrolled into view. If it still counted
    // as visible from its old paint, the link would have two drawable ends and the count would
    // exceed the baseline.
    EXPECT_EQ(linesPainted(), none) << "the link reaches a task whose row is off screen";
    EXPECT_FALSE(early->Get_blnVisible());
}

TEST_F(OxViewHistoryTest, NewAndDeleteAllAreUndoneWithTheRegistry) {
    // The three commands empty the plan by different entries but must leave the same state and
    // undo the same way, so they share one body.
    for (OxAction* command :
         {view.Get_ptrActFileNew(), view.Get_ptrActFileClose(), view.Get_ptrActTaskDeleteAll()}) {
        SCOPED_TRACE(command->Get_strText());
        BuildThroughTheMenu();
        const std::string before = PlanText();
        const unsigned entries = OxProjectObject::GetProjObjRegistry()->CountProjObjects();
        ModalScript script;
        // Answer 1 is "Discard", the answers being Save, Discard, Cancel in that order. Delete All
        // opens no question, so its script stays empty.
        if (command != view.Get_ptrActTaskDeleteAll()) // NEW and CLOSE ask first
            script.Then<OxQuestionBox>([](OxQuestionBox& box) { box.Choose(1); });
        command->Trigger();
        EXPECT_TRUE(RowNames().empty());
        // The registry has to be empty after the command and full again after the undo: a plan
        // restored without its registry entries would pass the text comparison alone.
        EXPECT_EQ(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), 0u);
        view.Get_ptrActTaskUndo()->Trigger();
        EXPECT_EQ(PlanText(), before);
        EXPECT_EQ(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), entries);
        EXPECT_EQ(RowNames().size(), 3u);
        // The view is shared by the three passes, so history, plan and registry are emptied for
        // the next one. Leftover tasks would break its check for exactly three rows.
        view.GetHistoryPtr()->Clear();
        Model().DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        view.RefreshAfterChange();
    }
}

TEST_F(OxViewHistoryTest, UndoOfOpenTakesAwayTheOpenedTasksAndThePath) {
    const fs::path path = folder / "plan.xml";
    {
        OxProjectModel other;
        other.Set_strName("House");
        other.CreateSubTask("Walls");
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(other, path.string(), error)) << error;
    }
    // This task makes the window a used one. OPEN then adds to the plan instead of replacing it,
    // and it stays an undoable step, unlike an OPEN into an untouched window.
    view.Get_ptrActTaskAdd()->Trigger();
    const std::string before = PlanText();
    ModalScript script;
    script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(path.string()); });
    view.Get_ptrActFileOpen()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask", "Walls"}));
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo OPEN Project");
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask"}));
    EXPECT_EQ(view.Get_strFilePath(), "");
    EXPECT_EQ(PlanText(), before);
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask", "Walls"}));
    // Path and project name belong to the same step as the tasks, so redo must bring them back
    // without reading a choice from a dialog again.
    EXPECT_EQ(view.Get_strFilePath(), path.string());
    EXPECT_EQ(Model().Get_strName(), "House");
}

TEST_F(OxViewHistoryTest, APlanOpenedIntoAnUntouchedWindowStartsItsHistory) {
    const fs::path path = folder / "plan.xml";
    {
        OxProjectModel other;
        other.CreateSubTask("Walls");
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(other, path.string(), error)) << error;
    }
    ModalScript script;
    script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(path.string()); });
    view.Get_ptrActFileOpen()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Walls"}));
    EXPECT_FALSE(view.GetHistoryPtr()->CanUndo()) << "an Undo would empty the plan just opened";
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo");
    EXPECT_TRUE(view.GetHistoryPtr()->IsClean());
    // The entry is triggered although there is nothing to take back, which shows that the opened
    // plan cannot be lost this way.
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Walls"}));

    // A window that was used keeps its history: emptied by hand, an OPEN into it can be taken back.
    view.Get_ptrActFileNew()->Trigger();
    // The NEW above asks no question because the opened plan is clean, so this script needs only
    // the file dialog.
    ModalScript again;
    again.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(path.string()); });
    view.Get_ptrActFileOpen()->Trigger();
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo OPEN Project");
}

TEST_F(OxViewHistoryTest, ProjectPropertiesAreOneStepForModelAndRuler) {
    ModalScript script;
    script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Renovation");
        dialog.Get_objNameDate().Get_ptrTxtEndYear()->SetTextString("2030");
        dialog.Get_ptrBtnOK()->Click();
    });
    view.Get_ptrActFileProperties()->Trigger();
    // Only the year is compared, since it is the one part of the end date the script typed; month
    // and day come from the dialog's other fields.
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()).substr(0, 4), "2030");
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 1u);
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(Model().Get_strName(), "");
    EXPECT_EQ(Text(Model().Get_objEnd()), "1900/1/1");
    // Before the dialog the ruler's dates differ from the model's 1900/1/1, so undo has to restore
    // the ruler's own range and cannot derive it from the model.
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()), "2017/5/25");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), "2016/1/1");
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_EQ(Model().Get_strName(), "Renovation");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()).substr(0, 4), "2030");
}

TEST_F(OxViewHistoryTest, TaskPropertiesAreOneStepAndAnUntouchedDialogNone) {
    view.Get_ptrActTaskAdd()->Trigger();
    view.Get_ptrActTaskAdd()->Trigger();
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(0), 1);
    // Taken before both dialogs. The comparison after the undo therefore also shows that the first
    // dialog, closed with OK and no edits, left the plan as it was.
    const std::string before = PlanText();
    {
        ModalScript script;
        script.Then<OxTaskProperties>([](OxTaskProperties& dialog) { dialog.Get_ptrBtnOK()->Click(); });
        view.Get_ptrActTaskProperties()->Trigger();
    }
    // The two steps are the two Add Task commands.
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 2u) << "OK without a change is no step";
    {
        ModalScript script;
        // A rename and a new constraint in one dialog: the count goes from 2 to 3, not 4, and a
        // single undo must take back both.
        script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
            dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Walls");
            dialog.Get_ptrBtnConstAdd()->Click();
            dialog.Get_ptrBtnOK()->Click();
        });
        view.Get_ptrActTaskProperties()->Trigger();
    }
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), 3u);
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo Task Properties");
    EXPECT_EQ(Model().GetSubTaskPtr(0)->CountConstraints(), 1);
    const std::string after = PlanText();
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(PlanText(), before);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask", "NewTask"}));
    EXPECT_EQ(Model().GetSubTaskPtr(0)->CountConstraints(), 0);
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_EQ(PlanText(), after);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Walls", "NewTask"}));
}

// The clean point through SAVE AS, undo past it, redo back to it, and a new step after undoing past it.
TEST_F(OxViewHistoryTest, UnsavedChangesFollowSaveUndoAndRedo) {
    EXPECT_FALSE(view.HasUnsavedChanges());
    view.Get_ptrActTaskAdd()->Trigger();
    EXPECT_TRUE(view.HasUnsavedChanges());
    {
        ModalScript script;
        script.Then<OxFileSaveDialog>(
            [&](OxFileSaveDialog& dialog) { dialog.ChooseFile((folder / "house.xml").string()); });
        // The plan has no path yet, so SAVE asks for one with the file dialog, and the chosen name
        // becomes the plan's file name.
        view.Get_ptrActFileSave()->Trigger();
    }
    EXPECT_FALSE(view.HasUnsavedChanges());
    EXPECT_EQ(view.GetPlanFileName(), "house.xml");
    // The file holds one task and the plan now has none, so going back before the save counts as a
    // change just as going beyond it does.
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_TRUE(view.HasUnsavedChanges());
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_FALSE(view.HasUnsavedChanges());
    view.Get_ptrActTaskUndo()->Trigger();
    view.Get_ptrActTaskAdd()->Trigger(); // the saved state is gone from the redo side
    view.Get_ptrActTaskUndo()->Trigger();
    // The plan is empty, as it was at the start, but the saved file holds one task. The step that
    // led to that state was replaced by the second Add Task, so neither undo nor redo can reach it
    // any more.
    EXPECT_TRUE(view.HasUnsavedChanges());
}

TEST_F(OxViewHistoryTest, PlanOpenedIntoAnEmptyPlanIsCleanAndIntoAnotherIsNot) {
    const fs::path path = folder / "plan.xml";
    {
        OxProjectModel other;
        other.CreateSubTask("Walls");
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(other, path.string(), error)) << error;
    }
    ASSERT_TRUE(view.OpenFile(path.string()));
    EXPECT_FALSE(view.HasUnsavedChanges());
    // Opening the same file again adds a second "Walls" to the first. The plan then differs from
    // the file until the undo below takes the second one away.
    ASSERT_TRUE(view.OpenFile(path.string()));
    EXPECT_TRUE(view.HasUnsavedChanges()) << "two plans in one differ from the file";
    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_FALSE(view.HasUnsavedChanges());
}

// NEW with unsaved changes asks first; each answer, and a save that cannot be made.
TEST_F(OxViewHistoryTest, NewAsksBeforeDiscardingChanges) {
    struct Case {
        const char* name;
        const char* path;   // the plan's file before NEW ("" for none; "missing" in a missing folder)
        const char* answer; // the question's answer
        bool saveAsChooses; // with "Save" and no path: the SAVE AS dialog chooses a file (else cancelled)
        bool emptied;       // NEW went on
        bool fileWritten;
    };
    const Case cases[] = {
        {"cancel keeps everything", "house.xml", "Cancel", false, false, false},
        {"discard empties without saving", "house.xml", "Discard", false, true, false},
        {"discard an untitled plan", "", "Discard", false, true, false},
        {"save writes the file, then empties", "house.xml", "Save", false, true, true},
        {"save without a file asks where", "", "Save", true, true, true},
        {"save without a file, dialog cancelled", "", "Save", false, false, false},
        {"save that fails keeps the plan", "missing", "Save", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so path, history and clean point start from nothing. The
        // fixture's own view takes no part.
        OxProjectView fresh(nullptr);
        // "missing" becomes a path inside folders that do not exist, so the save has nowhere to
        // write. For an empty path the result goes unused, as the path is set only when the case
        // names one.
        const fs::path file =
            std::string(c.path) == "missing" ? folder / "no" / "such" / "plan.xml" : folder / c.path;
        // The cases share one folder, and a file left by an earlier case would pass for one
        // written by this case. Removing a file that does not exist is no error.
        fs::remove(folder / "house.xml");
        fs::remove(folder / "chosen.xml");
        if (*c.path)
            fresh.Set_strFilePath(file.string());
        fresh.Get_ptrActTaskAdd()->Trigger();
        ModalScript script;
        script.Then<OxQuestionBox>([&](OxQuestionBox& box) {
            EXPECT_EQ(box.Get_strTitle(), "Unsaved Changes");
            ASSERT_EQ(box.CountAnswers(), 3);
            EXPECT_EQ(box.GetAnswerText(0), "Save");
            EXPECT_EQ(box.GetAnswerText(1), "Discard");
            EXPECT_EQ(box.GetAnswerText(2), "Cancel");
            if (std::string(c.path) == "house.xml") {
                EXPECT_NE(box.Get_strText().find("house.xml"), std::string::npos);
            }
            // Picks the answer by its text, so the case table stays readable and does not depend
            // on the order of the buttons.
            for (int i = 0; i < box.CountAnswers(); ++i)
                if (box.GetAnswerText(i) == c.answer)
                    box.Choose(i);
        });
        // Steps are queued in the order the dialogs open: the question first, then the file dialog
        // for an untitled plan or the error message for a save that fails.
        if (std::string(c.answer) == "Save" && !*c.path)
            script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) {
                if (c.saveAsChooses)
                    dialog.ChooseFile((folder / "chosen.xml").string());
                else
                    dialog.Reject();
            });
        if (std::string(c.path) == "missing")
            script.Then<OxMessageBox>([](OxMessageBox& box) {
                EXPECT_NE(box.Get_strText().find("plan.xml"), std::string::npos);
                box.Accept();
            });
        fresh.Get_ptrActFileNew()->Trigger();
        // One task was added, so the count is 0 if NEW went on and 1 if it was cancelled or the
        // save failed.
        EXPECT_EQ(fresh.GetModelPtr()->CountSubTasks(), c.emptied ? 0 : 1);
        EXPECT_EQ(fs::exists(folder / "house.xml") || fs::exists(folder / "chosen.xml"), c.fileWritten);
        // An emptied plan without a file is the program's starting point; one with a file differs from it.
        const bool untitled = !*c.path && !c.saveAsChooses;
        // Only "discard an untitled plan" ends without unsaved changes. Discarding with house.xml
        // leaves an empty plan beside a named file, and saving to chosen.xml gives the plan a file
        // before it is emptied; both count as changed.
        EXPECT_EQ(fresh.HasUnsavedChanges(), !(c.emptied && untitled));
        if (c.emptied) {
            fresh.Get_ptrActTaskUndo()->Trigger(); // what NEW discarded is still one undo away
            EXPECT_EQ(fresh.GetModelPtr()->CountSubTasks(), 1);
        }
    }
}

TEST_F(OxViewHistoryTest, NoQuestionWithoutChanges) {
    // An empty script that only counts: had any of the three calls opened a dialog, the count
    // would not be 0.
    ModalScript none;
    view.Get_ptrActFileNew()->Trigger();
    view.Get_ptrActFileClose()->Trigger();
    EXPECT_TRUE(view.MayDiscardChanges());
    EXPECT_EQ(none.Get_intOpened(), 0);
}

// The keys of every entry of the view's menus, and the one that works only in the tree.
TEST_F(OxViewHistoryTest, EntriesCarryTheirKeysAndMnemonics) {
    struct Keys {
        OxAction* action;
        std::vector<std::string> shortcuts;
        char mnemonic;
    };
    const Keys keys[] = {
        {view.Get_ptrActFileNew(), {"Ctrl+N"}, 'N'},
        {view.Get_ptrActFileOpen(), {"Ctrl+O"}, 'O'},
        {view.Get_ptrActFileSave(), {"Ctrl+S"}, 'S'},
        {view.Get_ptrActFileSaveAs(), {"Ctrl+Shift+S"}, 'A'},
        {view.Get_ptrActFileClose(), {"Ctrl+W"}, 'C'},
        {view.Get_ptrActFileProperties(), {"Ctrl+Shift+P"}, 'r'},
        {view.Get_ptrActTaskProperties(), {"Alt+Return"}, 'P'},
        {view.Get_ptrActTaskAdd(), {"Insert"}, 'A'},
        {view.Get_ptrActTaskAddSubTask(), {"Ctrl+Insert"}, 'S'},
        {view.Get_ptrActTaskDelete(), {"Delete"}, 'D'},
        {view.Get_ptrActTaskUndo(), {"Ctrl+Z"}, 'U'},
        {view.Get_ptrActTaskRedo(), {"Ctrl+Shift+Z", "Ctrl+Y"}, 'R'},
    };
    for (const Keys& k : keys) {
        SCOPED_TRACE(k.action->Get_strText());
        // Compared as a list, so the order counts too: Redo has Ctrl+Shift+Z first and Ctrl+Y
        // second.
        EXPECT_EQ(k.action->Get_arrShortcuts(), k.shortcuts);
        // The comparison is case-sensitive, hence the lower-case 'r' for the project's properties.
        // Letters such as A, S and P appear for more than one entry, but not twice among the file
        // entries or twice among the task entries.
        EXPECT_EQ(k.action->Get_chrMnemonic(), k.mnemonic);
    }
    EXPECT_EQ(view.Get_ptrMenuProject()->Get_chrMnemonic(), 'P');
    EXPECT_EQ(view.Get_ptrMenuTask()->Get_chrMnemonic(), 'T');
}

} // namespace
