// The view rendered offscreen with a small plan, checked by its pixels: bars lie in their rows, start at the
// ruler's ticks, and take their colours; the picture is kept as an artifact for a person to look at. Shown
// as a window on the offscreen screen, the view repaints by itself when the scale changes and when a task
// dialog was accepted: the screen shows the new bars once the event loop has run, with no other input.

#include "OxModalScript.h"
#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxTestPicture.h"
#include "OxViewTestSupport.h"

#include "OxAction.h"
#include "OxButton.h"
#include "OxComboBox.h"
#include "OxDateRuler.h"
#include "OxNameDateControls.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxSimpleTextEdit.h"
#include "OxTaskProperties.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using OX::OxCore::OxRectI;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;
using OX::OxProject::OxTaskProperties;
using OxTest::Date;
using OxTest::OxTestPicture;

namespace fs = std::filesystem;

const char* const kRed = "255,0,0";
const char* const kBlue = "0,0,255";
const char* const kWhite = "255,255,255";
const char* const kBlack = "0,0,0";
const char* const kWindowGrey = "239,239,239"; // behind the ruler, where no container is

/// A view framed as the program frames it, holding Design (2 to 6 January 2016) with its subtask Sketch (2 to
/// 4 January) and Build (7 to 12 January), Sketch ending to Build's begin.
class OxViewRenderTest : public ::testing::Test {
protected:
    OxViewRenderTest() {
        view.Set_objFrame(OxRectI(0, 900, 0, 650));
        OxProjectTask* design = view.GetModelPtr()->CreateSubTask("Design");
        OxProjectTask* sketch = design->CreateSubTask("Sketch");
        build = view.GetModelPtr()->CreateSubTask("Build");
        design->Set_objStart(Date(2016, 1, 2));
        design->Set_objEnd(Date(2016, 1, 6));
        sketch->Set_objStart(Date(2016, 1, 2));
        sketch->Set_objEnd(Date(2016, 1, 4));
        build->Set_objStart(Date(2016, 1, 7));
        build->Set_objEnd(Date(2016, 1, 12));
        auto* link = new OxProjectConstraint(nullptr);
        sketch->AddConstraint(link);
        link->SetTaskBPtr(build);
        view.GetModelPtr()->UpdateSyncModel();
        view.Get_ptrTreeView()->Reset();
        view.Get_ptrTreeView()->SetColumnWidth(0, 200);
    }

    /// y of the middle of row's bar: 5 pixels in from the top and bottom of its tree cell.
    int BarMiddle(unsigned row) {
        const OxRectI cell = view.Get_ptrTreeView()->GetCellPtr(row)->Get_objFrame();
        return (cell.Get_intTop() + 5 + cell.Get_intBottom() - 5) / 2;
    }

    OxProjectView view{nullptr};
    OxProjectTask* build = nullptr;
};

TEST_F(OxViewRenderTest, BarsRowsAndRulerTicksLineUp) {
    const fs::path artifacts = OX_ARTIFACTS_DIR;
    fs::create_directories(artifacts);
    const fs::path png = artifacts / "view-small-plan.png";
    ASSERT_EQ(view.RenderToPng(png.string()), 1);
    const OxTestPicture picture = OxTestPicture::FromPng(png.string());
    ASSERT_EQ(picture.Width(), 900);
    ASSERT_EQ(picture.Height(), 650);

    struct Case {
        const char* name;
        unsigned row;
        int left, right; // the ruler's x of start and end: 250 + 50 per day from 1 January 2016
        const char* fill;
    };
    const Case cases[] = {
        {"a task with a subtask is blue", 0, 300, 500, kBlue},
        {"its subtask is red", 1, 300, 400, kRed},
        {"a later leaf task", 2, 550, 800, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OxRectI cell = view.Get_ptrTreeView()->GetCellPtr(c.row)->Get_objFrame();
        const int top = cell.Get_intTop() + 5;
        const int bottom = cell.Get_intBottom() - 5;
        const int middle = BarMiddle(c.row);
        EXPECT_EQ(picture.At((c.left + c.right) / 2, middle), c.fill) << "inside the bar";
        EXPECT_EQ(picture.At(c.left, middle), kBlack) << "left outline";
        EXPECT_EQ(picture.At(c.left - 1, middle), kWhite) << "left of the bar";
        EXPECT_EQ(picture.At(c.left + 3, top), kBlack) << "top outline, 5 pixels into the row";
        EXPECT_EQ(picture.At(c.left + 3, top - 1), kWhite) << "above the bar";
        EXPECT_EQ(picture.At(c.left + 3, bottom), kWhite) << "below the bar (its last row is bottom - 1)";
        // The ruler's tick of the start date stands right above the bar's left edge.
        EXPECT_EQ(picture.At(c.left, 46), kBlack) << "tick";
        EXPECT_EQ(picture.At(c.left + 10, 46), kWindowGrey) << "no tick between the days";
    }
    EXPECT_EQ(picture.At(600, 400), kWhite) << "the chart area away from every bar";
}

TEST_F(OxViewRenderTest, ChoosingAScaleRepaintsTheChart) {
    view.Show();
    const int design = BarMiddle(0);
    // Day scale: Design from x 300 to 500. Month scale: day d of January at 250 + d / 31 of 150 pixels, so
    // Design from 259 to 279. Year scale: every date of January at the year's left edge, 250.
    struct Case {
        const char* name;
        int entry; // of the selector: 0 years, 1 months, 2 days
        const char* at269;
        const char* at400;
    };
    const Case cases[] = {
        {"days, as shown first", 2, kWhite, kBlue},
        {"months", 1, kBlue, kWhite},
        {"years", 0, kWhite, kWhite},
        {"days again", 2, kWhite, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.Get_ptrDateRuler()->Get_ptrSelMode()->Set_intCurrIndex(c.entry);
        const OxTestPicture shown = OxTestPicture::FromScreen(view.Get_strText());
        ASSERT_EQ(shown.Width(), 900) << "the view is not on the screen";
        EXPECT_EQ(shown.At(269, design), c.at269);
        EXPECT_EQ(shown.At(400, design), c.at400);
        EXPECT_EQ(shown.At(450, 46), c.entry == 2 ? kBlack : kWindowGrey) << "a day's tick";
    }
}

TEST_F(OxViewRenderTest, AnAcceptedTaskDialogRepaintsTheChart) {
    view.Show();
    const int row = BarMiddle(2);
    // Build, 7 to 12 January: x 550 to 800. Moved to 9 to 10 January in its dialog: x 650 to 700.
    OxTestPicture shown = OxTestPicture::FromScreen(view.Get_strText());
    ASSERT_EQ(shown.Width(), 900) << "the view is not on the screen";
    ASSERT_EQ(shown.At(600, row), kRed);
    ASSERT_EQ(shown.At(750, row), kRed);
    ASSERT_EQ(view.Get_ptrTreeView()->SelectRow(2), 1);
    OxTest::ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtStartDay()->SetTextString("9");
        dialog.Get_objNameDate().Get_ptrTxtEndDay()->SetTextString("10");
        dialog.Get_ptrBtnOK()->Click();
    });
    view.Get_ptrActTaskProperties()->Trigger();
    EXPECT_EQ(build->Get_objStart().GetYYYYMMDD(), "2016/1/9");
    shown = OxTestPicture::FromScreen(view.Get_strText());
    EXPECT_EQ(shown.At(600, row), kWhite) << "the old bar is gone";
    EXPECT_EQ(shown.At(675, row), kRed) << "the new bar";
    EXPECT_EQ(shown.At(750, row), kWhite) << "the old bar is gone";
}

} // namespace
