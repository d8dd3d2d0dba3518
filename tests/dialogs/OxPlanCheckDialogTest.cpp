// "Check Plan": the dialog lists each broken constraint, inverted task and cycle, and a click on a line
// selects that line's task in the view's tree, opening its parents.
#include "OxPlanCheckDialog.h"
#include "OxAction.h"
#include "OxButton.h"
#include "OxLabel.h"
#include "OxListView.h"
#include "OxModalScript.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace OX::OxProject;
using OxTest::Date;
using OxTest::ModalScript;

// Runs the plan check on a small project through the view's own action and reads the dialog from
// inside a scripted handler. The handler compares the finding lines and the summary, selects rows,
// and watches the task selected in the view follow. The dates are then repaired and the check
// repeated, so the same constraint has to pass. Lines reads the list model row by row from 0, so
// the expected texts depend on the order of the findings.
std::vector<std::string> Lines(OxPlanCheckDialog& dialog) {
    std::vector<std::string> lines;
    for (unsigned row = 0; row < dialog.GetListModel().CountRows(); ++row)
        lines.push_back(dialog.GetListModel().GetText(row));
    return lines;
}

TEST(PlanCheckDialog, ListsTheFindingsAndAClickSelectsTheTask) {
    OxProjectView view(nullptr);
    OX::OxCore::OxRectI frame(0, 900, 0, 650);
    view.Set_objFrame(frame);
    OxProjectModel* model = view.GetModelPtr();
    OxProjectTask* walls = model->CreateSubTask("Walls");
    OxProjectTask* roof = model->CreateSubTask("House")->CreateSubTask("Roof");
    // Roof begins on the 5th while Walls ends on the 10th, so the End to Begin link is broken;
    // Roof also ends on the 3rd, which gives the second finding.
    walls->Set_objStart(Date(2016, 1, 1));
    walls->Set_objEnd(Date(2016, 1, 10));
    roof->Set_objStart(Date(2016, 1, 5));
    roof->Set_objEnd(Date(2016, 1, 3)); // also ends before it starts
    auto* link = new OxProjectConstraint();
    link->SetTaskBPtr(roof);
    walls->AddConstraint(link);
    model->UpdateSyncModel();
    view.Get_ptrTreeView()->Reset();

    ModalScript script;
    script.Then<OxPlanCheckDialog>([&](OxPlanCheckDialog& dialog) {
        EXPECT_EQ(Lines(dialog),
                  (std::vector<std::string>{
                      "Broken constraint: \"Walls\" → \"Roof\" (End to Begin): \"Roof\" begins "
                      "2016-01-05, not after \"Walls\" ends 2016-01-10",
                      "Ends before it starts: \"Roof\" from 2016-01-05 to 2016-01-03"}));
        EXPECT_EQ(dialog.Get_ptrLblSummary()->Get_strText(), "2 problems; click a line to select its task.");
        // Row 1 goes first and row 0 second, so each click has to change the selection: to Roof,
        // then to Walls.
        ASSERT_EQ(dialog.Get_ptrListView()->SelectRow(1), 1);
        EXPECT_EQ(view.GetSelectedTask(), roof);
        ASSERT_EQ(dialog.Get_ptrListView()->SelectRow(0), 1);
        EXPECT_EQ(view.GetSelectedTask(), walls);
        const std::filesystem::path dir = std::filesystem::path(OX_ARTIFACTS_DIR) / "dialogs";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(dialog.RenderToPng((dir / "plan-check.png").string()), 1);
        dialog.Get_ptrBtnClose()->Click();
    });
    view.Get_ptrActTaskCheckPlan()->Trigger();
    EXPECT_EQ(script.Get_intOpened(), 1);

    // From the 11th to the 12th Roof begins after Walls ends on the 10th and ends after it begins,
    // so both findings go while the link stays.
    roof->Set_objStart(Date(2016, 1, 11));
    roof->Set_objEnd(Date(2016, 1, 12));
    ModalScript clean;
    clean.Then<OxPlanCheckDialog>([&](OxPlanCheckDialog& dialog) {
        EXPECT_TRUE(Lines(dialog).empty());
        EXPECT_EQ(dialog.Get_ptrLblSummary()->Get_strText(), "The plan's dates keep every constraint.");
        dialog.Get_ptrBtnClose()->Click();
    });
    view.Get_ptrActTaskCheckPlan()->Trigger();
}

} // namespace
