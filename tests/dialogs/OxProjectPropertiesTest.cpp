// The project properties dialog driven as a user drives it, opened from the view's "Proj. Properties"
// command: filled from the model, edited, dates picked, "OK" or "CANCEL"; then the model and the ruler are
// read back.
#include "OxProjectProperties.h"

#include "OxButton.h"
#include "OxDateDialog.h"
#include "OxDateRuler.h"
#include "OxDateTime.h"
#include "OxModalScript.h"
#include "OxNameDateTexts.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"
#include "OxSimpleTextEdit.h"
#include "OxTestDate.h"
#include "OxTestFolder.h"
#include "OxTestPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace OX::OxProject;
using OX::OxGui::OxDateDialog;
using OxTest::Date;
using OxTest::ModalScript;

// Drives the project properties dialog through modal scripts and compares what it shows and
// stores. The fixture holds a view with a known project; its tests queue handlers first, then call
// OnFileProperties_Clicked, which runs the dialog while the handlers edit and press buttons, and
// read the model and the ruler afterwards where the case calls for it. The last test builds the
// dialog without a view. Dates are compared as text from Ymd, which puts slashes between the parts
// and no leading zeros, as in 2016/1/1.
std::string Ymd(const OxDateTime& date) { return date.GetYYYYMMDD(); }

// A view whose project is named Plan and runs from 1 January 2016 to 25 May 2017.
class ProjectPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        OX::OxCore::OxRectI frame(0, 900, 0, 650);
        m_objView.Set_objFrame(frame);
        ResetProject();
    }

    // Puts name and dates back through the view, so that a loop whose cases press OK can start
    // each one from the same project. Without it the 31 May from the first OK case would still be
    // there in the second, which expects 25 May.
    void ResetProject() {
        m_objView.GetModelPtr()->Set_strName("Plan");
        m_objView.SetProjectStart(Date(2016, 1, 1));
        m_objView.SetProjectEnd(Date(2017, 5, 25));
    }

    OxProjectModel& Model() { return *m_objView.GetModelPtr(); }

    // GoogleTest builds a new fixture for each test, so the view is shared only by the cases of
    // one loop.
    OxProjectView m_objView{nullptr};
};

TEST_F(ProjectPropertiesTest, ShowsNameAndDatesWithoutLeadingZeros) {
    ModalScript script;
    script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
        EXPECT_EQ(Texts(dialog.Get_objNameDate()),
                  (std::vector<std::string>{"Plan", "2016", "1", "1", "2017", "5", "25"}));
        dialog.Get_ptrBtnCancel()->Click();
    });
    m_objView.OnFileProperties_Clicked();
}

// The edit shows 4000 letters and an ellipsis, while the model holds 50000 letters and an accented
// one. OK without an edit must not write the shown text back; the accented letter lies past the
// cut, so it would be lost if it did.
TEST_F(ProjectPropertiesTest, AHugeNameIsShownCutAndKeptWholeUntilEdited) {
    const std::string huge = std::string(50000, 'p') + "\u00e9";
    Model().Set_strName(huge);
    ModalScript script;
    script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
        EXPECT_EQ(dialog.Get_objNameDate().Get_ptrTxtName()->GetTextString(),
                  std::string(4000, 'p') + "\u2026");
        dialog.Get_ptrBtnOK()->Click();
    });
    m_objView.OnFileProperties_Clicked();
    EXPECT_EQ(Model().Get_strName(), huge);
}

TEST_F(ProjectPropertiesTest, OkWritesNameAndDatesToModelAndRuler) {
    struct Case {
        const char* name;
        int edit; // 0 name, 1..6 start year, month, day, end year, month, day
        std::string typed;
        std::string projectName;
        std::string start;
        std::string end;
    };
    // Each case changes one edit and OK writes the rest as shown. Empty text is read as 0, giving
    // 0/1/1; month 13 is stored as typed; 99999999999 is above INT_MAX and is held at INT_MAX.
    const Case cases[] = {
        {"only the end day", 6, "31", "Plan", "2016/1/1", "2017/5/31"},
        {"renamed", 0, "Launch", "Launch", "2016/1/1", "2017/5/25"},
        {"emptied start year", 1, "", "Plan", "0/1/1", "2017/5/25"},
        {"month 13 unchecked", 5, "13", "Plan", "2016/1/1", "2017/13/25"},
        {"huge year clamps", 1, "99999999999", "Plan", std::to_string(INT_MAX) + "/1/1", "2017/5/25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProject();
        ModalScript script;
        script.Then<OxProjectProperties>([&c](OxProjectProperties& dialog) {
            const OxNameDateControls& controls = dialog.Get_objNameDate();
            // The order has to match Case::edit: index 0 is the name, 5 the end month, 6 the end
            // day.
            OX::OxGui::OxSimpleTextEdit* edits[] = {
                controls.Get_ptrTxtName(),       controls.Get_ptrTxtStartYear(),
                controls.Get_ptrTxtStartMonth(), controls.Get_ptrTxtStartDay(),
                controls.Get_ptrTxtEndYear(),    controls.Get_ptrTxtEndMonth(),
                controls.Get_ptrTxtEndDay()};
            edits[c.edit]->SetTextString(c.typed);
            dialog.Get_ptrBtnOK()->Click();
        });
        m_objView.OnFileProperties_Clicked();
        EXPECT_EQ(Model().Get_strName(), c.projectName);
        EXPECT_EQ(Ymd(Model().Get_objStart()), c.start);
        EXPECT_EQ(Ymd(Model().Get_objEnd()), c.end);
        // The ruler has its own start and end, which OK must update along with the model.
        EXPECT_EQ(Ymd(m_objView.Get_ptrDateRuler()->Get_dtStart()), c.start);
        EXPECT_EQ(Ymd(m_objView.Get_ptrDateRuler()->Get_dtEnd()), c.end);
        // Whatever was typed, the view still paints its white chart (the ruler takes any range).
        const std::string png = (OxTest::OxTestFolder::Fresh(c.name) / "view.png").string();
        // A failed render ends the test here, since there would be no picture to read the pixel
        // from.
        ASSERT_EQ(m_objView.RenderToPng(png), 1);
        EXPECT_EQ(OxTest::OxTestPicture::FromPng(png).At(600, 400), "255,255,255");
    }
}

// Each of the seven edits gets 7, so one value written in spite of CANCEL would show, such as the
// name 7 or the year 7.
TEST_F(ProjectPropertiesTest, CancelAfterEditingEverythingKeepsTheProject) {
    ModalScript script;
    script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
        const OxNameDateControls& controls = dialog.Get_objNameDate();
        for (OX::OxGui::OxSimpleTextEdit* edit :
             {controls.Get_ptrTxtName(), controls.Get_ptrTxtStartYear(), controls.Get_ptrTxtStartMonth(),
              controls.Get_ptrTxtStartDay(), controls.Get_ptrTxtEndYear(), controls.Get_ptrTxtEndMonth(),
              controls.Get_ptrTxtEndDay()}) {
            edit->SetTextString("7");
        }
        dialog.Get_ptrBtnCancel()->Click();
    });
    m_objView.OnFileProperties_Clicked();
    EXPECT_EQ(Model().Get_strName(), "Plan");
    EXPECT_EQ(Ymd(Model().Get_objStart()), "2016/1/1");
    EXPECT_EQ(Ymd(Model().Get_objEnd()), "2017/5/25");
    EXPECT_EQ(Ymd(m_objView.Get_ptrDateRuler()->Get_dtEnd()), "2017/5/25");
}

// The end year edit is set to 1999 before the picker opens, yet the picker for the end has to
// start at the stored 2017/5/25. An accepted date fills the three edits of its own side only:
// picking an end replaces 1999 with 2015, picking a start leaves it.
TEST_F(ProjectPropertiesTest, DatePickerOpensAtStoredDateAndWritesEditsOnly) {
    struct Case {
        const char* name;
        bool start;
        bool accept;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"start accepted", true, true, {"Plan", "2015", "6", "30", "1999", "5", "25"}},
        {"start cancelled", true, false, {"Plan", "2016", "1", "1", "1999", "5", "25"}},
        {"end accepted", false, true, {"Plan", "2016", "1", "1", "2015", "6", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalScript script;
        // The picker opens inside the first handler, during Click, and takes the second one; the
        // texts are read once Click has returned.
        script
            .Then<OxProjectProperties>([&c](OxProjectProperties& dialog) {
                const OxNameDateControls& controls = dialog.Get_objNameDate();
                controls.Get_ptrTxtEndYear()->SetTextString("1999"); // the picker ignores the edits
                (c.start ? controls.Get_ptrBtnSelStart() : controls.Get_ptrBtnSelEnd())->Click();
                EXPECT_EQ(Texts(controls), c.texts);
                dialog.Get_ptrBtnCancel()->Click();
            })
            .Then<OxDateDialog>([&c](OxDateDialog& picker) {
                EXPECT_EQ(picker.Get_intYear(), c.start ? 2016 : 2017);
                EXPECT_EQ(picker.Get_intMonth(), c.start ? 1 : 5);
                EXPECT_EQ(picker.Get_intDay(), c.start ? 1 : 25);
                EXPECT_EQ(picker.ChooseDate(2015, 6, 30), 1);
                if (c.accept) {
                    picker.Accept();
                } else {
                    picker.Reject();
                }
            });
        // All three cases leave by CANCEL, so the loop needs no ResetProject.
        m_objView.OnFileProperties_Clicked();
        EXPECT_EQ(Ymd(Model().Get_objStart()), "2016/1/1");
        EXPECT_EQ(Ymd(Model().Get_objEnd()), "2017/5/25");
    }
}

TEST_F(ProjectPropertiesTest, DatesPickedForStartAndEndGoToModelAndRulerWithOk) {
    // Builds a picker handler for one date. The values are captured by copy because the handler
    // runs after pick has returned.
    auto pick = [](int year, int month, int day) {
        return [=](OxDateDialog& picker) {
            EXPECT_EQ(picker.ChooseDate(year, month, day), 1);
            picker.Accept();
        };
    };
    // The first picker handler serves the start button and the second the end button, in the order
    // of the clicks.
    ModalScript script;
    script
        .Then<OxProjectProperties>([](OxProjectProperties& dialog) {
            const OxNameDateControls& controls = dialog.Get_objNameDate();
            controls.Get_ptrBtnSelStart()->Click();
            controls.Get_ptrBtnSelEnd()->Click();
            EXPECT_EQ(Texts(controls),
                      (std::vector<std::string>{"Plan", "2015", "6", "30", "2018", "2", "28"}));
            dialog.Get_ptrBtnOK()->Click();
        })
        .Then<OxDateDialog>(pick(2015, 6, 30))
        .Then<OxDateDialog>(pick(2018, 2, 28));
    m_objView.OnFileProperties_Clicked();
    EXPECT_EQ(Ymd(Model().Get_objStart()), "2015/6/30");
    EXPECT_EQ(Ymd(Model().Get_objEnd()), "2018/2/28");
    EXPECT_EQ(Ymd(m_objView.Get_ptrDateRuler()->Get_dtStart()), "2015/6/30");
    EXPECT_EQ(Ymd(m_objView.Get_ptrDateRuler()->Get_dtEnd()), "2018/2/28");
    EXPECT_EQ(Model().Get_strName(), "Plan");
}

// With no view there is no project to read, so the seven edits keep their initial nil. OK still
// ends the dialog with 1.
TEST(ProjectPropertiesAlone, WithoutViewShowsInitialTextsAndOkWritesNothing) {
    ModalScript script;
    script.Then<OxProjectProperties>([](OxProjectProperties& dialog) {
        EXPECT_EQ(Texts(dialog.Get_objNameDate()), (std::vector<std::string>(7, "nil")));
        dialog.Get_objNameDate().Get_ptrBtnSelStart()->Click(); // no model: no picker opens
        dialog.Get_ptrBtnOK()->Click();
    });
    OxProjectProperties dialog(nullptr);
    dialog.SetProjectView(nullptr);
    EXPECT_EQ(dialog.Exec(), 1);
}

} // namespace
