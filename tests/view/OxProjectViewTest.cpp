// The project view: its construction and layout, and its menu commands driven through their menu entries
// as a user would, with scripted dialogs where a command opens one.

#include "OxProjectView.h"
#include "OxModalScript.h"
#include "OxTestDate.h"
#include "OxTestFolder.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxButton.h"
#include "OxDateRuler.h"
#include "OxFileOpenDialog.h"
#include "OxFileSaveDialog.h"
#include "OxHistory.h"
#include "OxHorizScrollBar.h"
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
#include "OxSimpleTextEdit.h"
#include "OxTaskProperties.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxRectI;
using OX::OxGui::OxAction;
using OX::OxGui::OxFileOpenDialog;
using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxMenu;
using OX::OxGui::OxMessageBox;
using OX::OxGui::OxWidget;
using OX::OxProject::OxDateRuler;
using OX::OxProject::OxPlanFile;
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

/// A view framed as the program frames it, and a scratch folder for plan files.
class OxProjectViewTest : public ::testing::Test {
protected:
    OxProjectViewTest() { view.Set_objFrame(OxRectI(0, 900, 0, 650)); }

    OxProjectModel& Model() { return *view.GetModelPtr(); }
    unsigned Rows() { return view.Get_ptrTreeView()->CountRows(); }
    // Null when the row has no cell. The cast is not checked: it relies on the tree's cells
    // carrying the model's task as their data pointer.
    OxProjectTask* TaskAtRow(unsigned row) {
        OX::OxCore::OxTreeModelIndex* cell = view.Get_ptrTreeView()->GetCellPtr(row);
        return cell ? static_cast<OxProjectTask*>(cell->Get_ptrData()) : nullptr;
    }
    /// The names of the rows, top to bottom.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (unsigned row = 0; row < Rows(); ++row)
            names.push_back(view.Get_ptrTreeView()->GetCellPtr(row)->Get_strText());
        return names;
    }
    /// Two top-level tasks, the first with one subtask: rows A, A1, B.
    void MakePlan() {
        OxProjectTask* a = Model().CreateSubTask("A");
        a->CreateSubTask("A1");
        Model().CreateSubTask("B");
        // The tasks above are created on the model directly, past the view's commands and their
        // history. The model therefore has to be synchronised here, before the tree is reset and
        // shows its rows.
        Model().UpdateSyncModel();
        view.Get_ptrTreeView()->Reset();
    }
    // Gives an empty string for a file that cannot be opened, so a search for a text in it finds
    // nothing.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    OxProjectView view{nullptr};
    // Named after the running test, so that the tests do not share files. The test framework sets
    // the current test's info before it constructs the fixture, which makes it usable in this
    // initialiser.
    const fs::path folder =
        OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The tree takes the left 250, the ruler the top 50 and the scroll bar the bottom 25; the chart
// fills the rest. The children's frames are relative to the view, but the chart's frame is in the
// coordinates of the view's own frame: with the view at (20, 10) its left edge is 20 + 250 = 270
// and its top 10 + 50 = 60.
TEST_F(OxProjectViewTest, LayoutKeepsAtLeast500By500AndPlacesTheChildren) {
    struct Case {
        const char* name;
        OxRectI frame;
        const char *placed, *tree, *ruler, *scroll, *chart;
    };
    const Case cases[] = {
        {"small frame grows to 500 x 500", OxRectI(0, 300, 0, 200), "(0, 500, 0, 500)", "(0, 250, 50, 475)",
         "(250, 500, 0, 50)", "(250, 500, 475, 500)", "(250, 500, 50, 475)"},
        {"exactly 500 stays", OxRectI(0, 500, 0, 500), "(0, 500, 0, 500)", "(0, 250, 50, 475)",
         "(250, 500, 0, 50)", "(250, 500, 475, 500)", "(250, 500, 50, 475)"},
        {"the program's frame", OxRectI(0, 900, 0, 650), "(0, 900, 0, 650)", "(0, 250, 50, 625)",
         "(250, 900, 0, 50)", "(250, 900, 625, 650)", "(250, 900, 50, 625)"},
        {"an offset frame lays out in its own coordinates", OxRectI(20, 920, 10, 660), "(20, 920, 10, 660)",
         "(0, 250, 50, 625)", "(250, 900, 0, 50)", "(250, 900, 625, 650)", "(270, 920, 60, 635)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OxRectI frame = c.frame;
        view.Set_objFrame(frame);
        EXPECT_EQ(Text(view.Get_objFrame()), c.placed);
        EXPECT_EQ(Text(view.Get_ptrTreeView()->Get_objFrame()), c.tree);
        EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_objFrame()), c.ruler);
        EXPECT_EQ(Text(view.Get_ptrHorizScroll()->Get_objFrame()), c.scroll);
        EXPECT_EQ(Text(view.Get_objViewFrame()), c.chart);
        EXPECT_EQ(Text(view.Get_ptrMenuProject()->Get_objFrame()), "(0, 75, 0, 25)");
        EXPECT_EQ(Text(view.Get_ptrMenuTask()->Get_objFrame()), "(75, 125, 0, 25)");
    }
}

// The view gets no frame here, so the frames checked are those given by the constructor. The tree
// ends at 250, for example, and is stretched down to the scroll bar once Set_objFrame() lays the
// view out.
TEST_F(OxProjectViewTest, ConstructionBuildsMenusRulerScrollBarAndTree) {
    OxProjectView fresh(nullptr);
    EXPECT_EQ(fresh.Get_strText(), "OxProjectView");
    const std::vector<OxWidget*> expected = {fresh.Get_ptrMenuProject(), fresh.Get_ptrMenuTask(),
                                             fresh.Get_ptrDateRuler(), fresh.Get_ptrHorizScroll(),
                                             fresh.Get_ptrTreeView()};
    // Comparing the whole list checks the order of the children as well as their presence.
    EXPECT_EQ(fresh.GetSubWidgets(), expected) << "the \"Constraint\" menu is built but not shown";
    ASSERT_NE(fresh.Get_ptrMenuConstraint(), nullptr);

    struct MenuCase {
        OxMenu* menu;
        const char* text;
        const char* frame;
        std::vector<OxAction*> actions;
        std::vector<std::string> labels;
    };
    const MenuCase menus[] = {
        {fresh.Get_ptrMenuProject(),
         "Project",
         "(0, 75, 0, 25)",
         {fresh.Get_ptrActFileNew(), fresh.Get_ptrActFileOpen(), fresh.Get_ptrActFileSave(),
          fresh.Get_ptrActFileSaveAs(), fresh.Get_ptrActFileClose(), fresh.Get_ptrActFileProperties()},
         {"NEW Project", "OPEN Project", "SAVE Project", "SAVE AS Project", "CLOSE Project",
          "Proj. Properties"}},
        {fresh.Get_ptrMenuTask(),
         "Task",
         "(75, 125, 0, 25)",
         {fresh.Get_ptrActTaskProperties(), fresh.Get_ptrActTaskAdd(), fresh.Get_ptrActTaskAddSubTask(),
          fresh.Get_ptrActTaskDelete(), fresh.Get_ptrActTaskDeleteAll(), fresh.Get_ptrActTaskUndo(),
          fresh.Get_ptrActTaskRedo()},
         {"Task Properties", "Add Task", "Add SubTask", "Delete Task", "Delete ALL Tasks", "Undo", "Redo"}},
        {fresh.Get_ptrMenuConstraint(),
         "Constraint",
         "(125, 225, 0, 25)",
         {fresh.Get_ptrActConstProperties(), fresh.Get_ptrActConstAdd(), fresh.Get_ptrActConstDelete(),
          fresh.Get_ptrActConstDeleteAll()},
         {"Constraint Props.", "Add Constraint", "Delete Constraint", "Delete ALL Constraint"}},
    };
    for (const MenuCase& m : menus) {
        SCOPED_TRACE(m.text);
        ASSERT_NE(m.menu, nullptr);
        EXPECT_EQ(m.menu->Get_strText(), m.text);
        EXPECT_EQ(Text(m.menu->Get_objFrame()), m.frame);
        EXPECT_EQ(m.menu->Get_intWidth(), 200);
        EXPECT_TRUE(m.menu->Get_blnVisible());
        EXPECT_EQ(m.menu->Get_objBackBrush().Get_objColor(), OX::OxCore::OxColor(180, 180, 180, 255));
        EXPECT_EQ(m.menu->Get_objBackBrush().Get_enmStyle(), OX::OxCore::OxSolidBrush);
        ASSERT_EQ(m.actions.size(), m.labels.size());
        for (std::size_t i = 0; i < m.actions.size(); ++i) {
            ASSERT_NE(m.actions[i], nullptr);
            EXPECT_EQ(m.actions[i]->Get_strText(), m.labels[i]);
            EXPECT_EQ(m.actions[i]->Get_ptrParent(), m.menu);
            EXPECT_EQ(m.actions[i]->Get_objBackBrush().Get_objColor(),
                      OX::OxCore::OxColor(200, 200, 200, 255));
        }
    }

    EXPECT_EQ(Text(fresh.Get_ptrDateRuler()->Get_dtStart()), "2016/1/1");
    EXPECT_EQ(Text(fresh.Get_ptrDateRuler()->Get_dtEnd()), "2017/5/25");
    EXPECT_EQ(fresh.Get_ptrDateRuler()->Get_ptrHorizScroll(), fresh.Get_ptrHorizScroll());
    // This is the day count of the default dates above. Since the ruler's setters recompute
    // nothing, the constructor has to compute the range after it has set the dates and linked the
    // scroll bar.
    EXPECT_EQ(fresh.Get_ptrHorizScroll()->Get_intMax(), 510);
    EXPECT_EQ(Text(fresh.Get_ptrDateRuler()->Get_objFrame()), "(250, 500, 0, 50)");
    EXPECT_EQ(Text(fresh.Get_ptrTreeView()->Get_objFrame()), "(0, 250, 50, 250)");
    EXPECT_EQ(fresh.Get_ptrTreeView()->Get_objBackBrush().Get_objColor(),
              OX::OxCore::OxColor(255, 255, 255, 255));
    ASSERT_NE(fresh.GetModelPtr(), nullptr);
    EXPECT_EQ(fresh.Get_ptrTreeView()->GetTreeModel(), fresh.GetModelPtr());
    EXPECT_EQ(fresh.Get_strFilePath(), "");
    EXPECT_EQ(fresh.HandleEvent(nullptr), 1);
}

// The second task is appended after the first and may carry the same name. No explicit
// synchronising or reset follows the triggers, so the command has to refresh the tree itself.
TEST_F(OxProjectViewTest, AddTaskAddsNewTaskAtTheTop) {
    view.Get_ptrActTaskAdd()->Trigger();
    view.Get_ptrActTaskAdd()->Trigger();
    ASSERT_EQ(Model().CountSubTasks(), 2);
    EXPECT_EQ(Model().GetSubTaskPtr(1)->Get_strName(), "NewTask");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"NewTask", "NewTask"}));
    EXPECT_EQ(TaskAtRow(1), Model().GetSubTaskPtr(1));
}

TEST_F(OxProjectViewTest, AddSubTaskGoesUnderTheSelectedRowOrNowhere) {
    MakePlan();
    view.Get_ptrActTaskAddSubTask()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B"})) << "no row selected: nothing added";

    // Row 2 is B, because A1 occupies row 1; among the model's top-level tasks B has index 1.
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(2), 1);
    view.Get_ptrActTaskAddSubTask()->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B", "NewSubTask"}));
    ASSERT_EQ(Model().GetSubTaskPtr(1)->CountSubTasks(), 1);
    EXPECT_EQ(Model().GetSubTaskPtr(1)->GetSubTaskPtr(0)->Get_ptrParent(), Model().GetSubTaskPtr(1));
    EXPECT_EQ(view.Get_ptrTreeView()->GetSelection(), nullptr) << "the tree is reset";
}

TEST_F(OxProjectViewTest, DeleteTaskRemovesTheSelectedRowWithItsSubtree) {
    struct Case {
        const char* name;
        int row; // -1: no selection
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no selection deletes nothing", -1, {"A", "A1", "B"}},
        {"a subtask is deleted by its parent task", 1, {"A", "B"}},
        {"a top-level task goes with its subtasks", 0, {"B"}},
        {"the last row", 2, {"A", "A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The commands change the plan, so each case starts from a new one. MakePlan() adds to
        // whatever the model holds, hence the emptying before it.
        Model().DeleteAllSubTasks();
        MakePlan();
        // The cast to unsigned would turn -1 into a huge row number, so the case without a
        // selection skips the call.
        if (c.row >= 0) {
            ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(static_cast<unsigned>(c.row)), 1);
        }
        view.Get_ptrActTaskDelete()->Trigger();
        EXPECT_EQ(RowNames(), c.rows);
    }
}

TEST_F(OxProjectViewTest, DeleteAllTasksEmptiesTheTreeButKeepsProjectConstraints) {
    MakePlan();
    // This constraint belongs to the project itself, not to a task, so deleting the tasks must
    // leave it.
    Model().CreateConstraint();
    view.Get_ptrActTaskDeleteAll()->Trigger();
    EXPECT_EQ(Model().CountSubTasks(), 0);
    EXPECT_EQ(Rows(), 0u);
    EXPECT_EQ(Model().CountConstraints(), 1);
}

// Both commands run on the same view with the same expectations: NEW leaves the model empty, and
// MakePlan() refills it for CLOSE. Path and start date are set before the command to show that
// they outlast it.
TEST_F(OxProjectViewTest, NewAndCloseEmptyModelAndRegistryButKeepPathAndDates) {
    for (OxAction* command : {view.Get_ptrActFileNew(), view.Get_ptrActFileClose()}) {
        SCOPED_TRACE(command->Get_strText());
        MakePlan();
        Model().CreateConstraint();
        view.Set_strFilePath("/somewhere/plan.xml");
        // The plan built beside the history counts as the file's: no question about unsaved changes.
        view.GetHistoryPtr()->MarkClean();
        view.SetProjectStart(Date(2020, 2, 3));
        // Makes sure the registry holds objects before the command, so that the 0 expected below
        // is the command's work.
        ASSERT_GT(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), 0u);
        command->Trigger();
        EXPECT_EQ(Model().CountSubTasks(), 0);
        EXPECT_EQ(Model().CountConstraints(), 0);
        EXPECT_EQ(Rows(), 0u);
        EXPECT_EQ(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), 0u);
        EXPECT_EQ(view.Get_strFilePath(), "/somewhere/plan.xml");
        EXPECT_EQ(Text(view.GetProjectStart()), "2020/2/3");
    }
    // The view's lock was given back: the chart can be painted.
    EXPECT_EQ(view.RenderToPng((folder / "after-new.png").string()), 1);
}

TEST_F(OxProjectViewTest, SelectedTaskIsTheSelectedRowsTask) {
    EXPECT_EQ(view.GetSelectedTask(), nullptr);
    MakePlan();
    EXPECT_EQ(view.GetSelectedTask(), nullptr);
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(1), 1);
    EXPECT_EQ(view.GetSelectedTask(), Model().GetSubTaskPtr(0)->GetSubTaskPtr(0));
}

// Each setter writes its date to both the model and the ruler. The scroll maximum stays at the 510
// days of the constructor's range, although the new dates span 428 days.
TEST_F(OxProjectViewTest, ProjectDatesGoToModelAndRuler) {
    view.SetProjectStart(Date(2018, 3, 4));
    view.SetProjectEnd(Date(2019, 5, 6));
    EXPECT_EQ(Text(Model().Get_objStart()), "2018/3/4");
    EXPECT_EQ(Text(Model().Get_objEnd()), "2019/5/6");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), "2018/3/4");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()), "2019/5/6");
    EXPECT_EQ(Text(view.GetProjectStart()), "2018/3/4");
    EXPECT_EQ(Text(view.GetProjectEnd()), "2019/5/6");
    EXPECT_EQ(view.Get_ptrHorizScroll()->Get_intMax(), 510) << "the range follows only a new scale";
}

TEST_F(OxProjectViewTest, FilePathSetterRaisesTheModifiedFlag) {
    // Lowered first, so that the flag found raised below is the path setter's work.
    view.SetModified(false);
    view.Set_strFilePath("plan.xml");
    EXPECT_EQ(view.Get_strFilePath(), "plan.xml");
    EXPECT_TRUE(view.IsModified());
}

TEST_F(OxProjectViewTest, ConstraintEntriesDoNothing) {
    MakePlan();
    // No dialog step is prepared; the script is here to count dialogs, so an entry that opened one
    // would show up.
    ModalScript script;
    for (OxAction* entry : {view.Get_ptrActConstProperties(), view.Get_ptrActConstAdd(),
                            view.Get_ptrActConstDelete(), view.Get_ptrActConstDeleteAll()})
        entry->Trigger();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_EQ(script.Get_intOpened(), 0);
}

TEST_F(OxProjectViewTest, SaveAsAsksForThePathAndSaveThenWritesSilently) {
    const fs::path path = folder / "plan";
    MakePlan();
    {
        // This script lives just for the block, so that the one created further down counts the
        // silent saves from zero.
        ModalScript script;
        // Then() queues what to do when a dialog of that type opens. The handler plays the user's
        // part while Trigger() is still running, so the path has been chosen and the file written
        // when Trigger() returns.
        script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) {
            EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"All (*)", "OxProject (*.xml)",
                                                                     "OxProject plan (*.oxproject)"}));
            EXPECT_EQ(dialog.Get_ptrParent(), &view);
            dialog.ChooseFile(path.string());
        });
        view.Get_ptrActFileSave()->Trigger(); // no path yet: behaves as SAVE AS
    }
    EXPECT_EQ(view.Get_strFilePath(), path.string()) << "no extension is added";
    ASSERT_TRUE(fs::exists(path));
    const std::string first = ReadFile(path);
    EXPECT_NE(first.find("A1"), std::string::npos);

    ModalScript silent;
    view.Get_ptrActTaskAdd()->Trigger();
    // This save also leaves no unsaved change behind, so NEW below asks no question and the count
    // of opened dialogs stays 0 to the end.
    view.Get_ptrActFileSave()->Trigger();
    EXPECT_EQ(silent.Get_intOpened(), 0);
    EXPECT_NE(ReadFile(path), first);
    EXPECT_NE(ReadFile(path).find("NewTask"), std::string::npos);

    // NEW keeps the path: SAVE then writes the empty project there.
    view.Get_ptrActFileNew()->Trigger();
    view.Get_ptrActFileSave()->Trigger();
    EXPECT_EQ(ReadFile(path).find("A1"), std::string::npos);
    EXPECT_EQ(silent.Get_intOpened(), 0);
}

TEST_F(OxProjectViewTest, CancelledFileDialogsChangeNothing) {
    MakePlan();
    ModalScript script;
    // The steps are queued in the order in which the commands below open their dialogs: save
    // first, then open.
    script.Then<OxFileSaveDialog>([](OxFileSaveDialog& dialog) { dialog.Reject(); })
        .Then<OxFileOpenDialog>([](OxFileOpenDialog& dialog) { dialog.Reject(); });
    view.Get_ptrActFileSaveAs()->Trigger();
    view.Get_ptrActFileOpen()->Trigger();
    EXPECT_EQ(view.Get_strFilePath(), "");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(OxProjectViewTest, OpenAppendsThePlanAfterTheTasksAlreadyThere) {
    const fs::path path = folder / "plan.xml";
    MakePlan();
    {
        ModalScript script;
        script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) { dialog.ChooseFile(path.string()); });
        view.Get_ptrActFileSaveAs()->Trigger();
    }
    // Cleared so that the path found at the end must come from OPEN and not from the SAVE AS
    // above.
    view.Set_strFilePath("");
    ModalScript script;
    script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) {
        EXPECT_EQ(dialog.GetFilters(), (std::vector<std::string>{"All (*)", "OxProject (*.xml)"}));
        dialog.ChooseFile(path.string());
    });
    view.Get_ptrActFileOpen()->Trigger();
    // OPEN does not empty the model first, and tasks of the same name stand side by side instead
    // of being merged.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B", "A", "A1", "B"}));
    EXPECT_EQ(view.Get_strFilePath(), path.string());
}

// Repeated Add SubTask makes a chain as deep as the user likes; a hundred thousand levels open, paint,
// scroll to the deepest task and go again, with no walk recursing once per level.
TEST_F(OxProjectViewTest, AChainOfAHundredThousandSubtasksOpensPaintsScrollsAndIsDeleted) {
    constexpr int kDepth = 100000;
    const fs::path path = folder / "chain.xml";
    {
        // Built in a model of its own, without a view, which is gone at the end of the block; the
        // file is what the rest of the test works on. The loop hangs each new task under the
        // previous one, so "Level 99999" is the deepest.
        OxProjectModel plan;
        OxProjectTask* task = plan.CreateSubTask("Level 0");
        for (int level = 1; level < kDepth; ++level)
            task = task->CreateSubTask("Level " + std::to_string(level));
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(plan, path.string(), error)) << error;
    }
    // Starts the load with an empty registry, so that the final count of 0 speaks for the opened
    // plan alone.
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    view.Show();
    {
        ModalScript script;
        script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(path.string()); });
        view.Get_ptrActFileOpen()->Trigger();
    }
    ASSERT_EQ(Rows(), static_cast<unsigned>(kDepth));
    EXPECT_EQ(view.RenderToPng((folder / "chain-top.png").string()), 1);
    OX::OxGui::OxPaintLog log;
    OX::OxGui::OxPainter painter(log);
    ASSERT_EQ(view.OnPaint(&painter), 1);
    // Kept across the scrolling to check the same task again. The deletion further down destroys
    // it, so the pointer must not be used after that.
    OxProjectTask* top = TaskAtRow(0);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->Get_blnVisible()) << "the top row's bar is drawn";

    // Selecting the last row scrolls the tree to it. The visible flags are renewed by painting, so
    // the view has to be painted again before they are read.
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(kDepth - 1), 1);
    EXPECT_EQ(view.RenderToPng((folder / "chain-end.png").string()), 1);
    ASSERT_EQ(view.OnPaint(&painter), 1);
    OxProjectTask* deepest = TaskAtRow(kDepth - 1);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->Get_strName(), "Level " + std::to_string(kDepth - 1));
    EXPECT_TRUE(deepest->Get_blnVisible()) << "scrolled to the deepest row, its bar is drawn";
    EXPECT_FALSE(top->Get_blnVisible());

    // Deleting the top row takes the whole chain with it, so rows, model and registry must all end
    // at zero.
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(0), 1);
    view.Get_ptrActTaskDelete()->Trigger();
    EXPECT_EQ(Rows(), 0u);
    EXPECT_EQ(Model().CountSubTasks(), 0);
    EXPECT_EQ(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), 0u);
    ASSERT_EQ(view.OnPaint(&painter), 1);
}

TEST_F(OxProjectViewTest, OpeningAPlanTwiceGivesTwoIndependentCopies) {
    const fs::path path = folder / "plan.xml";
    MakePlan();
    // The link hangs on A and points at B. Loading has to turn the stored reference back into a
    // pointer to the B of the same copy.
    auto* link = new OX::OxProject::OxProjectConstraint(nullptr);
    TaskAtRow(0)->AddConstraint(link);
    link->SetTaskBPtr(TaskAtRow(2));
    {
        ModalScript script;
        script.Then<OxFileSaveDialog>([&](OxFileSaveDialog& dialog) { dialog.ChooseFile(path.string()); });
        view.Get_ptrActFileSaveAs()->Trigger();
    }
    view.Get_ptrActFileNew()->Trigger();
    // Each OPEN gets its own script with one prepared dialog. NEW emptied the model before the
    // loop and not inside it, so the second plan is appended to the first.
    for (int open = 0; open < 2; ++open) {
        ModalScript script;
        script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(path.string()); });
        view.Get_ptrActFileOpen()->Trigger();
    }
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B", "A", "A1", "B"}));
    // Looks each task up by its id and expects that very object. If both copies kept the ids of
    // the file, a lookup would give one object for two rows, so the copies need ids of their own.
    for (unsigned row = 0; row < Rows(); ++row)
        EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(TaskAtRow(row)->Get_objGUID()), TaskAtRow(row)) << row;
    // A copy takes three rows, so its A is at row 3 * copy and its B two rows below: rows 0 and 2,
    // then rows 3 and 5.
    for (unsigned copy = 0; copy < 2; ++copy)
        EXPECT_EQ(TaskAtRow(3 * copy)->GetConstPtr(0)->GetTaskBPtr(), TaskAtRow(3 * copy + 2)) << copy;

    // Deleting the second copy's B leaves the first copy's link.
    OxProjectTask* firstA = TaskAtRow(0);
    OxProjectTask* firstB = TaskAtRow(2);
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(5), 1);
    view.Get_ptrActTaskDelete()->Trigger();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B", "A", "A1"}));
    ASSERT_EQ(firstA->CountConstraints(), 1);
    EXPECT_EQ(firstA->GetConstPtr(0)->GetTaskBPtr(), firstB);
}

/// A view that counts the repaints asked of it, posted or made at once.
class RepaintCountingView : public OxProjectView {
public:
    using OxProjectView::OxProjectView;
    // Counts the request and then passes it on, so the view behaves as usual. A request would
    // count twice should one of the two methods lead to the other, so the test asks for at least
    // one and not for an exact number.
    void PostPaint() override {
        ++m_intRepaints;
        OxProjectView::PostPaint();
    }
    void Update() override {
        ++m_intRepaints;
        OxProjectView::Update();
    }
    int m_intRepaints = 0;
};

TEST_F(OxProjectViewTest, OpenGivesTheRulerThePlansDatesAndRepaintsItsBars) {
    const fs::path path = folder / "later.xml";
    {
        // The plan's dates lie far from the view's default range of 2016 and 2017, so the ruler
        // cannot show them unless OPEN hands them over.
        OxProjectModel plan;
        plan.Set_objStart(Date(2030, 1, 1));
        plan.Set_objEnd(Date(2030, 12, 31));
        OxProjectTask* task = plan.CreateSubTask("Later");
        task->Set_objStart(Date(2030, 1, 3));
        task->Set_objEnd(Date(2030, 1, 6));
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(plan, path.string(), error)) << error;
    }
    RepaintCountingView fresh(nullptr);
    fresh.Set_objFrame(OxRectI(0, 900, 0, 650));
    fresh.Show();
    ModalScript script;
    script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(path.string()); });
    fresh.Get_ptrActFileOpen()->Trigger();

    OxDateRuler* ruler = fresh.Get_ptrDateRuler();
    EXPECT_EQ(Text(fresh.GetModelPtr()->Get_objStart()), "2030/1/1");
    EXPECT_EQ(Text(ruler->Get_dtStart()), "2030/1/1");
    EXPECT_EQ(Text(ruler->Get_dtEnd()), "2030/12/31");
    EXPECT_GE(fresh.m_intRepaints, 1);
    // The bar lies where the ruler puts its days: two and five days after the ruler's start at 250.
    OX::OxGui::OxPaintLog log;
    OX::OxGui::OxPainter painter(log);
    // Painting sets the draw frame of the bar, so it has to come before the checks of its edges.
    // At 50 per day, 3 January lies at 250 + 2 * 50 = 350 and 6 January at 250 + 5 * 50 = 500.
    ASSERT_EQ(fresh.OnPaint(&painter), 1);
    OxProjectTask* later = fresh.GetModelPtr()->GetSubTaskPtr(0);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Get_objDrawFrame().Get_intLeft(), 350);
    EXPECT_EQ(later->Get_objDrawFrame().Get_intRight(), 500);
}

TEST_F(OxProjectViewTest, FailedOpenAndSaveAreReportedAndLoseNothing) {
    const fs::path notAPlan = folder / "notes.xml";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // OPEN reads it.
    std::ofstream(notAPlan) << "this is not a plan";
    const fs::path missing = folder / "missing.xml";
    const fs::path unwritable = folder / "no-such-folder" / "plan.xml";
    struct Case {
        const char* name;
        bool open;
        fs::path path;
    };
    // The save case has to come last: a failed SAVE AS leaves the chosen path remembered, while
    // the open cases expect the path to be still kept.xml.
    const Case cases[] = {
        {"a file that is not a plan", true, notAPlan},
        {"a file that does not exist", true, missing},
        {"a folder that does not exist", false, unwritable},
    };
    MakePlan();
    view.Set_strFilePath((folder / "kept.xml").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        ModalScript script;
        if (c.open)
            script.Then<OxFileOpenDialog>(
                [&](OxFileOpenDialog& dialog) { dialog.ChooseFile(c.path.string()); });
        else
            script.Then<OxFileSaveDialog>(
                [&](OxFileSaveDialog& dialog) { dialog.ChooseFile(c.path.string()); });
        // Queued after the file dialog, since the failure is reported once a path has been chosen.
        script.Then<OxMessageBox>([&](OxMessageBox& box) {
            message = box.Get_strText();
            box.Accept();
        });
        (c.open ? view.Get_ptrActFileOpen() : view.Get_ptrActFileSaveAs())->Trigger();
        EXPECT_NE(message.find(c.path.filename().string()), std::string::npos) << message;
        EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B"}));
        EXPECT_EQ(view.Get_strFilePath(), c.open ? (folder / "kept.xml").string() : c.path.string());
        // Of the three paths just the text file exists: a failed OPEN must not create the missing
        // file, nor a failed SAVE AS the missing folder and its plan.
        EXPECT_EQ(fs::exists(c.path), c.path == notAPlan);
    }
}

TEST_F(OxProjectViewTest, SaveWithoutAPathWhoseDialogIsCancelledWritesNothing) {
    MakePlan();
    ModalScript script;
    script.Then<OxFileSaveDialog>([](OxFileSaveDialog& dialog) { dialog.Reject(); });
    // With no path remembered SAVE asks for one as SAVE AS does; a rejected dialog must end the
    // command before anything is written or reported.
    view.Get_ptrActFileSave()->Trigger();
    EXPECT_EQ(script.Get_intOpened(), 1) << "only the save dialog, no message";
    EXPECT_EQ(view.Get_strFilePath(), "");
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B"}));
}

TEST_F(OxProjectViewTest, OpenOfAFolderIsReportedAndLosesNothing) {
    const fs::path chosen = folder / "plans";
    fs::create_directories(chosen);
    MakePlan();
    view.Set_strFilePath((folder / "kept.xml").string());
    std::string title, message;
    ModalScript script;
    script.Then<OxFileOpenDialog>([&](OxFileOpenDialog& dialog) { dialog.ChooseFile(chosen.string()); })
        .Then<OxMessageBox>([&](OxMessageBox& box) {
            title = box.Get_strTitle();
            message = box.Get_strText();
            box.Accept();
        });
    view.Get_ptrActFileOpen()->Trigger();
    EXPECT_EQ(title, "OPEN Project");
    // The expected text is built with strerror(), so the check follows the system's own wording.
    // On Linux a folder can be opened for reading and fails at the first read, so the error has to
    // be noticed there as well as on opening.
    EXPECT_EQ(message, "Could not open \"" + chosen.string() + "\": " + std::strerror(EISDIR) + ".");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_EQ(view.Get_strFilePath(), (folder / "kept.xml").string());
    EXPECT_TRUE(fs::is_empty(chosen));
}

TEST_F(OxProjectViewTest, SaveFailingOnTheRememberedPathIsReportedAndKeepsTheFile) {
    const fs::path path = folder / "plan.xml";
    MakePlan();
    view.Set_strFilePath(path.string());
    {
        ModalScript silent;
        // Writes a first, complete version of the file, the one that the failing save must leave
        // alone.
        view.Get_ptrActFileSave()->Trigger();
        ASSERT_EQ(silent.Get_intOpened(), 0);
    }
    const std::string first = ReadFile(path);
    ASSERT_NE(first.find("A1"), std::string::npos);
    view.Get_ptrActTaskAdd()->Trigger();

    // A file size limit makes the write fail part-way, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    // The old limits are read first so that they can be put back. SIGXFSZ is ignored above because
    // by default it ends the process; with it ignored, a write that passes the limit fails with
    // EFBIG instead.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowers just the soft limit, which a process may raise again up to the unchanged hard limit.
    // The saved plan needs more than 64 bytes, so the write breaks off part-way.
    small.rlim_cur = 64;
    std::string title, message;
    {
        ModalScript script;
        script.Then<OxMessageBox>([&](OxMessageBox& box) {
            title = box.Get_strTitle();
            message = box.Get_strText();
            box.Accept();
        });
        // The limit holds for the whole process, so it is set right before the save and taken back
        // right after it; other files written in between would be cut off as well.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        view.Get_ptrActFileSave()->Trigger();
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(script.Get_intOpened(), 1) << "no save dialog: the remembered path is used";
    }
    EXPECT_EQ(title, "SAVE Project");
    EXPECT_EQ(message, "Could not save \"" + path.string() + "\": " + std::strerror(EFBIG) + ".");
    EXPECT_EQ(ReadFile(path), first) << "the previous file stays whole";
    EXPECT_EQ(view.Get_strFilePath(), path.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left";

    ModalScript silent;
    // The failed save dropped neither the added task nor the path, so a plain SAVE is enough to
    // write the plan once the limit is lifted.
    view.Get_ptrActFileSave()->Trigger();
    EXPECT_EQ(silent.Get_intOpened(), 0);
    EXPECT_NE(ReadFile(path).find("NewTask"), std::string::npos) << "the next SAVE writes the plan";
}

TEST_F(OxProjectViewTest, TaskPropertiesNeedsASelectedRow) {
    MakePlan();
    ModalScript script;
    view.Get_ptrActTaskProperties()->Trigger();
    EXPECT_EQ(script.Get_intOpened(), 0);
}

TEST_F(OxProjectViewTest, AcceptedTaskPropertiesRelabelTheRowsWithoutARebuild) {
    MakePlan();
    // The cell's address is compared after each dialog: the same cell with a new text shows that
    // the row was relabelled in place and the tree not built anew.
    OX::OxCore::OxTreeModelIndex* before = view.Get_ptrTreeView()->GetCellPtr(1);
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(1), 1);
    struct Case {
        const char* name;
        bool accept;
        const char* row;
    };
    // Cancel has to come first, so that the dialog is filled with "A1" in both cases. The one
    // selection made above serves both, because neither button resets the tree.
    for (const Case& c :
         {Case{"cancel keeps the name", false, "A1"}, Case{"OK renames the row", true, "Plan"}}) {
        SCOPED_TRACE(c.name);
        ModalScript script;
        script.Then<OxTaskProperties>([&](OxTaskProperties& dialog) {
            EXPECT_EQ(dialog.Get_ptrTask(), Model().GetSubTaskPtr(0)->GetSubTaskPtr(0));
            EXPECT_EQ(dialog.Get_ptrModel(), &Model());
            EXPECT_EQ(dialog.Get_objNameDate().Get_ptrTxtName()->GetTextString(), "A1")
                << "the dialog is filled";
            // Typed in both cases; the button clicked next decides whether the name reaches the
            // task.
            dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Plan");
            (c.accept ? dialog.Get_ptrBtnOK() : dialog.Get_ptrBtnCancel())->Click();
        });
        view.Get_ptrActTaskProperties()->Trigger();
        EXPECT_EQ(view.Get_ptrTreeView()->GetCellPtr(1), before);
        EXPECT_EQ(before->Get_strText(), c.row);
    }
}

TEST_F(OxProjectViewTest, ProjectPropertiesHandTheDatesToModelAndRuler) {
    view.SetProjectStart(Date(2016, 1, 1));
    view.SetProjectEnd(Date(2017, 5, 25));
    ModalScript script;
    script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
        // Shows that the dialog has been filled from the end date set above. Just the day of that
        // date is edited, so the start date must come through unchanged.
        EXPECT_EQ(dialog.Get_objNameDate().Get_ptrTxtEndDay()->GetTextString(), "25");
        dialog.Get_objNameDate().Get_ptrTxtEndDay()->SetTextString("31");
        dialog.Get_ptrBtnOK()->Click();
    });
    view.Get_ptrActFileProperties()->Trigger();
    EXPECT_EQ(Text(Model().Get_objEnd()), "2017/5/31");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtEnd()), "2017/5/31");
    EXPECT_EQ(Text(view.Get_ptrDateRuler()->Get_dtStart()), "2016/1/1");
}

} // namespace
