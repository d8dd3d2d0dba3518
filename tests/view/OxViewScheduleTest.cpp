// "Reschedule" in the view's "Task" menu: one undo step that moves what its constraints ask and gives the
// saved text back exactly on undo; nothing to move leaves no step.

#include "OxAction.h"
#include "OxHistory.h"
#include "OxPlanFile.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxTestDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OX::OxProject;
using OxTest::Date;

/// The plan's saved text.
std::string Text(OxProjectModel& model) {
    std::string text, error;
    // Only reports a failure; the caller still gets the text, so the error shows up beside the
    // failed comparison.
    EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
    return text;
}

// Walls runs from 1 to 10 March, and Roof, linked to follow it, overlaps it on 5 and 6 March.
// Rescheduling puts Roof on the day after Walls ends, the 11th, and keeps its length of two days,
// so it ends on the 12th.
TEST(OxViewSchedule, RescheduleIsOneUndoStepThatGivesTheTextBack) {
    OxProjectView view(nullptr);
    OX::OxCore::OxRectI frame(0, 900, 0, 650);
    view.Set_objFrame(frame);
    OxProjectModel& model = *view.GetModelPtr();
    OxProjectTask* walls = model.CreateSubTask("Walls");
    OxProjectTask* roof = model.CreateSubTask("Roof");
    walls->Set_objStart(Date(2016, 3, 1));
    walls->Set_objEnd(Date(2016, 3, 10));
    roof->Set_objStart(Date(2016, 3, 5));
    roof->Set_objEnd(Date(2016, 3, 6));
    auto* link = new OxProjectConstraint();
    link->SetTaskBPtr(roof);
    walls->AddConstraint(link);
    model.UpdateSyncModel();
    // Taken after the dates, the link and the model update, so that undo is measured against the
    // finished plan.
    const std::string before = Text(model);

    view.Get_ptrActTaskReschedule()->Trigger();
    EXPECT_EQ(roof->Get_objStart(), Date(2016, 3, 11));
    EXPECT_EQ(roof->Get_objEnd(), Date(2016, 3, 12));
    const std::string after = Text(model);
    ASSERT_TRUE(view.GetHistoryPtr()->CanUndo());
    EXPECT_EQ(view.GetHistoryPtr()->GetUndoName(), "Reschedule");
    EXPECT_EQ(view.Get_ptrActTaskUndo()->Get_strText(), "Undo Reschedule");

    view.Get_ptrActTaskUndo()->Trigger();
    EXPECT_EQ(Text(model), before);
    view.Get_ptrActTaskRedo()->Trigger();
    EXPECT_EQ(Text(model), after);

    // The redo has already put Roof on the 11th, so nothing is left to move. The steps are counted
    // because the first Reschedule is still in the history, and CanUndo would be true either way.
    const std::size_t steps = view.GetHistoryPtr()->CountDone();
    view.Get_ptrActTaskReschedule()->Trigger();
    EXPECT_EQ(view.GetHistoryPtr()->CountDone(), steps) << "nothing to move: no step";
}

} // namespace
