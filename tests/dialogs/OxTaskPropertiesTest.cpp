// The task properties dialog driven as a user drives it: filled from a task, edited, constraints added,
// picked, typed, pointed at their other task through the task selector, deleted; then the task and its
// constraints are read back.
#include "OxTaskProperties.h"

#include "OxButton.h"
#include "OxComboBox.h"
#include "OxDateDialog.h"
#include "OxDateTime.h"
#include "OxListItemModel.h"
#include "OxListView.h"
#include "OxModalScript.h"
#include "OxNameDateTexts.h"
#include "OxProjTaskConstType.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxSimpleTextEdit.h"
#include "OxTaskSelector.h"
#include "OxTestDate.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace OX::OxProject;
using OX::OxGui::OxDateDialog;
using OxTest::Date;
using OxTest::ModalScript;

// Three top-level tasks, Build with one subtask; tree rows in pre-order: Design, Build, Unit, Test.
class TaskPropertiesTest : public ::testing::Test {
protected:
    // The tests pick tree rows by number, so the order of creation matters: row 0 is Design, 1
    // Build, 2 Unit under Build, 3 Test. Another task put in between would shift the rows given to
    // PickRow. Only Design gets dates, 1 to 15 March 2024, as it is the task the dialog is opened
    // on.
    void SetUp() override {
        std::string name = "Design";
        m_ptrDesign = m_objModel.CreateSubTask(name);
        name = "Build";
        m_ptrBuild = m_objModel.CreateSubTask(name);
        m_ptrUnit = m_ptrBuild->CreateSubTask("Unit");
        name = "Test";
        m_ptrTest = m_objModel.CreateSubTask(name);
        m_objModel.UpdateSyncModel();
        m_ptrDesign->Set_objStart(Date(2024, 3, 1));
        m_ptrDesign->Set_objEnd(Date(2024, 3, 15));
    }

    // Opens the dialog on Design (as the view's command does) and lets the script act on it.
    int RunOnDesign() {
        // Model and task go in first, since OnUpdateData fills the dialog from them, and the
        // filling has to come before Exec runs it. The result is 1 after OK and 0 after CANCEL.
        // The dialog is a local, so a second run in the same test starts with nothing picked and
        // no leftover edits.
        OxTaskProperties dialog(nullptr);
        dialog.Set_ptrModel(&m_objModel);
        dialog.Set_ptrTask(m_ptrDesign);
        dialog.OnUpdateData();
        return dialog.Exec();
    }

    // In the nested task selector: picks tree row and presses button ("OK" or "CANCEL").
    static std::function<void(OxTaskSelector&)> PickRow(unsigned row, bool ok = true) {
        // Row and button are captured by copy, as the handler runs after PickRow has returned. If
        // the row can't be selected, ASSERT_EQ leaves the handler before either button is pressed.
        return [row, ok](OxTaskSelector& selector) {
            ASSERT_EQ(selector.Get_ptrTreeView()->SelectRow(row), 1);
            (ok ? selector.Get_ptrBtnOK() : selector.Get_ptrBtnCancel())->Click();
        };
    }

    OxProjectModel m_objModel;
    OxProjectTask* m_ptrDesign = nullptr;
    OxProjectTask* m_ptrBuild = nullptr;
    OxProjectTask* m_ptrUnit = nullptr;
    OxProjectTask* m_ptrTest = nullptr;
};

// Month 3 and day 1 are shown as 3 and 1, not 03 and 01. Before a constraint is picked, the type
// box offers its four types and stands on OxEndToBegin.
TEST_F(TaskPropertiesTest, ShowsNameAndDatesWithoutLeadingZeros) {
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        EXPECT_EQ(Texts(dialog.Get_objNameDate()),
                  (std::vector<std::string>{"Design", "2024", "3", "1", "2024", "3", "15"}));
        EXPECT_EQ(dialog.Get_ptrCmbConstType()->Get_strText(), "OxEndToBegin");
        EXPECT_EQ(dialog.Get_ptrCmbConstType()->CountItems(), 4);
        dialog.Get_ptrBtnCancel()->Click();
    });
    EXPECT_EQ(RunOnDesign(), 0);
}

// The name edit holds a shortened text, 4000 letters and an ellipsis, so the dialog has to tell an
// untouched edit from a changed one. Untouched, OK keeps all 100003 characters and Add builds the
// constraint name from them too; once edited to Short, the edit's text replaces the name.
TEST_F(TaskPropertiesTest, AHugeNameIsShownCutAndKeptWholeUntilEdited) {
    // Longer than a line edit holds, so that showing it whole would also cut it there.
    const std::string huge = std::string(100000, 'n') + "end";
    m_ptrDesign->Set_strName(huge);
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        EXPECT_EQ(dialog.Get_objNameDate().Get_ptrTxtName()->GetTextString(),
                  std::string(4000, 'n') + "\u2026");
        dialog.Get_ptrBtnConstAdd()->Click();
        dialog.Get_ptrBtnOK()->Click();
    });
    EXPECT_EQ(RunOnDesign(), 1);
    EXPECT_EQ(m_ptrDesign->Get_strName(), huge);
    ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
    EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->Get_strName(), huge + "_TO_") << "named after the whole name";

    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Short");
        dialog.Get_ptrBtnOK()->Click();
    });
    EXPECT_EQ(RunOnDesign(), 1);
    EXPECT_EQ(m_ptrDesign->Get_strName(), "Short") << "an edited name replaces it";
}

// RunOnDesign isn't used here because it sets a task. With the model alone, Add has no task to
// give a constraint to, the edits stay at nil and OK just ends the dialog with 1.
TEST_F(TaskPropertiesTest, WithoutTaskKeepsInitialTextsAndOkOnlyAccepts) {
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        EXPECT_EQ(Texts(dialog.Get_objNameDate()), (std::vector<std::string>(7, "nil")));
        dialog.Get_ptrBtnConstAdd()->Click();
        dialog.Get_objNameDate().Get_ptrBtnSelStart()->Click(); // no task: no date picker opens
        dialog.Get_ptrBtnOK()->Click();
    });
    OxTaskProperties dialog(nullptr);
    dialog.Set_ptrModel(&m_objModel);
    dialog.OnUpdateData();
    EXPECT_EQ(dialog.Exec(), 1);
    EXPECT_EQ(m_ptrDesign->CountConstraints(), 0);
}

// The constraint is named twice: Add makes Design_TO_ with nothing after it, and choosing row 1 in
// the selector sets the other task to Build and turns the name into Design_TO_Build. The type
// stays at the OxEndToBegin the new constraint came with.
TEST_F(TaskPropertiesTest, AddNamesAfterEditThenSelTargetNamesAfterBothTasks) {
    ModalScript script;
    script
        .Then<OxTaskProperties>([](OxTaskProperties& dialog) {
            dialog.Get_ptrBtnConstAdd()->Click();
            ASSERT_EQ(dialog.Get_ptrLstConstraints()->SelectRow(0), 1);
            dialog.Get_ptrBtnConstTarget()->Click(); // opens the selector, scripted next
            dialog.Get_ptrBtnOK()->Click();
        })
        .Then<OxTaskSelector>(PickRow(1));
    EXPECT_EQ(RunOnDesign(), 1);
    ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
    OxProjectConstraint* constraint = m_ptrDesign->GetConstPtr(0);
    EXPECT_EQ(constraint->Get_strName(), "Design_TO_Build");
    EXPECT_EQ(constraint->GetTaskAPtr(), m_ptrDesign);
    EXPECT_EQ(constraint->GetTaskBPtr(), m_ptrBuild);
    EXPECT_EQ(constraint->Get_enmConstraintType(), OxEndToBegin);
}

// Add puts the constraint into the task at once, so it is still there after CANCEL.
TEST_F(TaskPropertiesTest, AddWithoutTargetHasNoOtherTask) {
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_ptrBtnConstAdd()->Click();
        dialog.Get_ptrBtnCancel()->Click();
    });
    RunOnDesign();
    ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
    EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->Get_strName(), "Design_TO_");
    EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->GetTaskBPtr(), nullptr);
}

// Add takes the name from the edit, not from the task: the constraint becomes Draft_TO_ while
// CANCEL leaves the task as Design.
TEST_F(TaskPropertiesTest, AddUsesEditedNameBeforeOk) {
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Draft");
        dialog.Get_ptrBtnConstAdd()->Click();
        dialog.Get_ptrBtnCancel()->Click();
    });
    RunOnDesign();
    EXPECT_EQ(m_ptrDesign->Get_strName(), "Design");
    ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
    EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->Get_strName(), "Draft_TO_");
}

// Rows count subtasks too: row 2 is Unit, one level down under Build. Row 0 is Design, so a task
// may be linked to itself.
TEST_F(TaskPropertiesTest, SelectorPicksAnyDepthAndTheTaskItself) {
    struct Case {
        const char* name;
        unsigned row;
        const char* expected;
    };
    for (const Case& c : {Case{"subtask", 2, "Design_TO_Unit"}, Case{"itself", 0, "Design_TO_Design"}}) {
        SCOPED_TRACE(c.name);
        ModalScript script;
        script
            .Then<OxTaskProperties>([](OxTaskProperties& dialog) {
                // Both cases work on the same task and constraints outlive the dialog, so the list
                // is emptied first; without that the second case would find two constraints
                // instead of one.
                dialog.Get_ptrBtnConstDelAll()->Click();
                dialog.Get_ptrBtnConstAdd()->Click();
                dialog.Get_ptrLstConstraints()->SelectRow(0);
                dialog.Get_ptrBtnConstTarget()->Click();
                dialog.Get_ptrBtnOK()->Click();
            })
            .Then<OxTaskSelector>(PickRow(c.row));
        RunOnDesign();
        ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
        EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->Get_strName(), c.expected);
    }
}

TEST_F(TaskPropertiesTest, SelectorClosedWithoutPickLeavesConstraint) {
    struct Case {
        const char* name;
        std::function<void(OxTaskSelector&)> act;
    };
    // A row picked but then cancelled must have no effect, and OK with no row picked must leave
    // the constraint alone as well. The nil text shows that the selector begins without a chosen
    // task.
    const Case cases[] = {{"cancel after a pick", PickRow(1, false)},
                          {"ok without a pick", [](OxTaskSelector& selector) {
                               EXPECT_EQ(selector.Get_ptrTxtName()->GetTextString(), "nil");
                               selector.Get_ptrBtnOK()->Click();
                           }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the constraint that the case before left on the shared task, so the count of 1
        // and index 0 hold for each case.
        m_ptrDesign->DeleteAllConstraints();
        ModalScript script;
        script
            .Then<OxTaskProperties>([](OxTaskProperties& dialog) {
                dialog.Get_ptrBtnConstAdd()->Click();
                dialog.Get_ptrLstConstraints()->SelectRow(0);
                dialog.Get_ptrBtnConstTarget()->Click();
                dialog.Get_ptrBtnOK()->Click();
            })
            .Then<OxTaskSelector>(c.act);
        RunOnDesign();
        ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
        EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->Get_strName(), "Design_TO_");
        EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->GetTaskBPtr(), nullptr);
    }
}

// The selector step would pick Build if a selector took it, and the other task would then no
// longer be null. The final check thus covers the constraint itself, whether or not a selector
// opens.
TEST_F(TaskPropertiesTest, SelTargetWithoutPickedRowChangesNothing) {
    ModalScript script;
    script
        .Then<OxTaskProperties>([](OxTaskProperties& dialog) {
            dialog.Get_ptrBtnConstAdd()->Click();
            dialog.Get_ptrBtnConstTarget()->Click(); // no row picked in the list
            dialog.Get_ptrBtnOK()->Click();
        })
        .Then<OxTaskSelector>(PickRow(1));
    RunOnDesign();
    ASSERT_EQ(m_ptrDesign->CountConstraints(), 1);
    EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->GetTaskBPtr(), nullptr);
}

// Renaming Design to Plan reaches a constraint only if it has an other task: linked goes from
// Design_TO_Build to Plan_TO_Build, while open, with no task B, stays at Design_TO_.
TEST_F(TaskPropertiesTest, OkRenamesTaskAndConstraintsThatHaveAnOtherTask) {
    // The test keeps its own pointers and reads them after the dialog has closed, so OK has to
    // rename these objects in place and not put new ones in their stead.
    auto* linked = new OxProjectConstraint(m_ptrDesign);
    linked->Set_strName("Design_TO_Build");
    linked->SetTaskBPtr(m_ptrBuild);
    m_ptrDesign->AddConstraint(linked);
    auto* open = new OxProjectConstraint(m_ptrDesign);
    open->Set_strName("Design_TO_");
    m_ptrDesign->AddConstraint(open);

    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Plan");
        dialog.Get_ptrBtnOK()->Click();
    });
    EXPECT_EQ(RunOnDesign(), 1);
    EXPECT_EQ(m_ptrDesign->Get_strName(), "Plan");
    EXPECT_EQ(linked->Get_strName(), "Plan_TO_Build");
    EXPECT_EQ(open->Get_strName(), "Design_TO_");
}

// What is typed is stored without a look at the calendar: month 13, day 40 and an end before the
// start all come through. Each case sets all six date edits, so nothing of the case before is left
// over.
TEST_F(TaskPropertiesTest, OkStoresDatesUncheckedAndTypedTextAsAtoiClamped) {
    struct Case {
        const char* name;
        std::vector<std::string> typed; // start year, month, day, end year, month, day
        OxDateTime start;
        OxDateTime end;
    };
    // In the third case nil and the empty text give 0, 7x gives 7 since reading stops at the x,
    // and a leading space or plus sign is accepted, so the dates are 0/0/7 and 2025/1/2. Numbers
    // past the range of int are held at INT_MAX or INT_MIN.
    const Case cases[] = {
        {"month 13 and day 40 kept",
         {"2024", "13", "40", "2024", "3", "15"},
         Date(2024, 13, 40),
         Date(2024, 3, 15)},
        {"end before start kept", {"2024", "3", "15", "2024", "3", "1"}, Date(2024, 3, 15), Date(2024, 3, 1)},
        {"letters give zero", {"nil", "", "7x", "2025", " 1", "+2"}, Date(0, 0, 7), Date(2025, 1, 2)},
        {"huge year clamps",
         {"99999999999", "1", "1", "-99999999999", "1", "1"},
         Date(INT_MAX, 1, 1),
         Date(INT_MIN, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalScript script;
        script.Then<OxTaskProperties>([&c](OxTaskProperties& dialog) {
            const OxNameDateControls& controls = dialog.Get_objNameDate();
            // Same order as Case::typed. The name edit is left out, so index 0 is the start year
            // here, and the loop below needs six texts in each case.
            OX::OxGui::OxSimpleTextEdit* edits[] = {
                controls.Get_ptrTxtStartYear(), controls.Get_ptrTxtStartMonth(),
                controls.Get_ptrTxtStartDay(),  controls.Get_ptrTxtEndYear(),
                controls.Get_ptrTxtEndMonth(),  controls.Get_ptrTxtEndDay()};
            for (int i = 0; i < 6; ++i) {
                edits[i]->SetTextString(c.typed[i]);
            }
            dialog.Get_ptrBtnOK()->Click();
        });
        RunOnDesign();
        const OxDateTime start = m_ptrDesign->Get_objStart();
        const OxDateTime end = m_ptrDesign->Get_objEnd();
        EXPECT_EQ(start.Get_intYear(), c.start.Get_intYear());
        EXPECT_EQ(start.Get_intMonth(), c.start.Get_intMonth());
        EXPECT_EQ(start.Get_intDay(), c.start.Get_intDay());
        EXPECT_EQ(end.Get_intYear(), c.end.Get_intYear());
        EXPECT_EQ(end.Get_intMonth(), c.end.Get_intMonth());
        EXPECT_EQ(end.Get_intDay(), c.end.Get_intDay());
    }
}

// CANCEL drops the edits only, so the name stays Design and the year 2024. The constraint buttons
// act on the task directly, so both constraints are gone although the dialog returns 0.
TEST_F(TaskPropertiesTest, CancelKeepsNameAndDatesButNotConstraintChanges) {
    auto* first = new OxProjectConstraint(m_ptrDesign);
    first->SetTaskBPtr(m_ptrBuild);
    m_ptrDesign->AddConstraint(first);
    m_ptrDesign->AddConstraint(new OxProjectConstraint(m_ptrDesign));

    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Renamed");
        dialog.Get_objNameDate().Get_ptrTxtStartYear()->SetTextString("1999");
        dialog.Get_ptrBtnConstDelAll()->Click();
        dialog.Get_ptrBtnCancel()->Click();
    });
    EXPECT_EQ(RunOnDesign(), 0);
    EXPECT_EQ(m_ptrDesign->Get_strName(), "Design");
    EXPECT_EQ(m_ptrDesign->Get_objStart().Get_intYear(), 2024);
    EXPECT_EQ(m_ptrDesign->CountConstraints(), 0);
}

// Picking a row loads the constraint's type into the box. Index 3 is OxEndToEnd; the save button
// writes it at once, so CANCEL doesn't undo it, and it also rebuilds the name, which is why stale
// becomes Design_TO_Test.
TEST_F(TaskPropertiesTest, PickingShowsTypeAndSaveStoresTheChosenOne) {
    auto* constraint = new OxProjectConstraint(m_ptrDesign);
    constraint->Set_enmConstraintType(OxBeginToEnd);
    constraint->SetTaskBPtr(m_ptrTest);
    constraint->Set_strName("stale");
    m_ptrDesign->AddConstraint(constraint);

    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        ASSERT_EQ(dialog.Get_ptrLstConstraints()->SelectRow(0), 1);
        EXPECT_EQ(dialog.Get_ptrCmbConstType()->Get_strText(), "OxBeginToEnd");
        dialog.Get_ptrCmbConstType()->ChooseIndex(3);
        dialog.Get_ptrBtnConstSave()->Click();
        dialog.Get_ptrBtnCancel()->Click();
    });
    RunOnDesign();
    EXPECT_EQ(constraint->Get_enmConstraintType(), OxEndToEnd);
    EXPECT_EQ(constraint->Get_strName(), "Design_TO_Test");
}

// The value 9 has no entry among the four types in the box, and picking such a constraint must
// fall back to OxEndToBegin.
TEST_F(TaskPropertiesTest, PickingAnOutOfRangeTypeShowsEndToBegin) {
    auto* constraint = new OxProjectConstraint(m_ptrDesign);
    constraint->Set_enmConstraintType(static_cast<OxProjTaskConstType>(9));
    m_ptrDesign->AddConstraint(constraint);

    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        // OxEndToBegin is what the box shows at the start, so it is first moved to index 2;
        // otherwise the check would pass even if picking left the box alone.
        dialog.Get_ptrCmbConstType()->ChooseIndex(2);
        ASSERT_EQ(dialog.Get_ptrLstConstraints()->SelectRow(0), 1);
        EXPECT_EQ(dialog.Get_ptrCmbConstType()->Get_strText(), "OxEndToBegin");
        dialog.Get_ptrBtnCancel()->Click();
    });
    RunOnDesign();
}

// Each case presses a button with no current constraint: none was picked, or the picked one has
// just been deleted. In the last case the save must not reach the constraint that moved up into
// the deleted row.
TEST_F(TaskPropertiesTest, SaveAndDelWithoutCurrentConstraintChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(OxTaskProperties&)> act;
    };
    const Case cases[] = {
        {"save before any pick",
         [](OxTaskProperties& dialog) {
             dialog.Get_ptrCmbConstType()->ChooseIndex(3);
             dialog.Get_ptrBtnConstSave()->Click();
         }},
        {"del without a selected row",
         [](OxTaskProperties& dialog) { dialog.Get_ptrBtnConstDel()->Click(); }},
        {"save after the picked row was deleted",
         [](OxTaskProperties& dialog) {
             dialog.Get_ptrLstConstraints()->SelectRow(0);
             dialog.Get_ptrBtnConstDel()->Click();
             dialog.Get_ptrCmbConstType()->ChooseIndex(3);
             dialog.Get_ptrBtnConstSave()->Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is rebuilt for each case, as constraints stay on the task after CANCEL.
        m_ptrDesign->DeleteAllConstraints();
        for (const char* name : {"first", "second"}) {
            auto* constraint = new OxProjectConstraint(m_ptrDesign);
            constraint->Set_strName(name);
            m_ptrDesign->AddConstraint(constraint);
        }
        // Whether a row is deleted is read from the case name: only the third contains the word
        // deleted, so a renamed case can change the count that is expected.
        const bool deletesFirst = std::string(c.name).find("deleted") != std::string::npos;
        ModalScript script;
        script.Then<OxTaskProperties>([&c](OxTaskProperties& dialog) {
            c.act(dialog);
            dialog.Get_ptrBtnCancel()->Click();
        });
        RunOnDesign();
        ASSERT_EQ(m_ptrDesign->CountConstraints(), deletesFirst ? 1 : 2);
        for (int i = 0; i < m_ptrDesign->CountConstraints(); ++i) {
            EXPECT_EQ(m_ptrDesign->GetConstPtr(i)->Get_enmConstraintType(), OxEndToBegin);
        }
        // The last one is second in each case: at index 1 when both remain, at index 0 when first
        // was deleted.
        EXPECT_EQ(m_ptrDesign->GetConstPtr(m_ptrDesign->CountConstraints() - 1)->Get_strName(), "second");
    }
}

// The middle of three rows is deleted, so taking the first or the last by mistake would leave the
// wrong pair.
TEST_F(TaskPropertiesTest, DelRemovesThePickedRowOnly) {
    for (const char* name : {"first", "second", "third"}) {
        auto* constraint = new OxProjectConstraint(m_ptrDesign);
        constraint->Set_strName(name);
        m_ptrDesign->AddConstraint(constraint);
    }
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        ASSERT_EQ(dialog.Get_ptrLstConstraints()->SelectRow(1), 1);
        dialog.Get_ptrBtnConstDel()->Click();
        dialog.Get_ptrBtnCancel()->Click();
    });
    RunOnDesign();
    ASSERT_EQ(m_ptrDesign->CountConstraints(), 2);
    EXPECT_EQ(m_ptrDesign->GetConstPtr(0)->Get_strName(), "first");
    EXPECT_EQ(m_ptrDesign->GetConstPtr(1)->Get_strName(), "third");
}

// The start year edit reads 1999 before the picker opens, but the picker must begin at the stored
// date, 1 March or 15 March 2024. Accepting a start date replaces 1999 with 2023; a rejected start
// or an accepted end leaves it standing. The task itself keeps its dates, as the dialog is left by
// CANCEL.
TEST_F(TaskPropertiesTest, DatePickerOpensAtStoredDateAndWritesEditsOnly) {
    struct Case {
        const char* name;
        bool start;
        bool accept;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"start accepted", true, true, {"Design", "2023", "12", "24", "2024", "3", "15"}},
        {"start cancelled", true, false, {"Design", "1999", "3", "1", "2024", "3", "15"}},
        {"end accepted", false, true, {"Design", "1999", "3", "1", "2023", "12", "24"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalScript script;
        script
            .Then<OxTaskProperties>([&c](OxTaskProperties& dialog) {
                const OxNameDateControls& controls = dialog.Get_objNameDate();
                controls.Get_ptrTxtStartYear()->SetTextString("1999"); // the picker ignores the edits
                (c.start ? controls.Get_ptrBtnSelStart() : controls.Get_ptrBtnSelEnd())->Click();
                EXPECT_EQ(Texts(controls), c.texts);
                dialog.Get_ptrBtnCancel()->Click();
            })
            .Then<OxDateDialog>([&c](OxDateDialog& picker) {
                if (c.start) {
                    EXPECT_EQ(picker.Get_intYear(), 2024);
                    EXPECT_EQ(picker.Get_intMonth(), 3);
                    EXPECT_EQ(picker.Get_intDay(), 1);
                } else {
                    EXPECT_EQ(picker.Get_intDay(), 15);
                }
                EXPECT_EQ(picker.ChooseDate(2023, 12, 24), 1);
                if (c.accept) {
                    picker.Accept();
                } else {
                    picker.Reject();
                }
            });
        RunOnDesign();
        EXPECT_EQ(m_ptrDesign->Get_objStart().Get_intYear(), 2024);
        EXPECT_EQ(m_ptrDesign->Get_objEnd().Get_intDay(), 15);
    }
}

// Both dates are picked before OK, so the second picker must not undo what the first put into the
// edits.
TEST_F(TaskPropertiesTest, DatesPickedForStartAndEndAreStoredByOk) {
    // Picked: start 24 December 2023, end 2 April 2024; the name edit is changed as well.
    auto pick = [](int year, int month, int day) {
        return [=](OxDateDialog& picker) {
            EXPECT_EQ(picker.ChooseDate(year, month, day), 1);
            picker.Accept();
        };
    };
    ModalScript script;
    script
        .Then<OxTaskProperties>([](OxTaskProperties& dialog) {
            const OxNameDateControls& controls = dialog.Get_objNameDate();
            controls.Get_ptrBtnSelStart()->Click();
            controls.Get_ptrBtnSelEnd()->Click();
            EXPECT_EQ(Texts(controls),
                      (std::vector<std::string>{"Design", "2023", "12", "24", "2024", "4", "2"}));
            dialog.Get_ptrBtnOK()->Click();
        })
        .Then<OxDateDialog>(pick(2023, 12, 24))
        .Then<OxDateDialog>(pick(2024, 4, 2));
    EXPECT_EQ(RunOnDesign(), 1);
    EXPECT_EQ(m_ptrDesign->Get_objStart().GetYYYYMMDD(), "2023/12/24");
    EXPECT_EQ(m_ptrDesign->Get_objEnd().GetYYYYMMDD(), "2024/4/2");
    EXPECT_EQ(m_ptrDesign->Get_strName(), "Design");
}

// The handler captures the script by reference to read its count while the dialog is open: 1
// stands for the properties dialog itself, so a second dialog from the click would make it 2. The
// colour has to be the same before the click, after it and in the task after OK.
TEST_F(TaskPropertiesTest, ColourButtonShowsTheTasksColourAndOpensNothing) {
    const OX::OxCore::OxColor teal(0, 128, 128, 255);
    m_ptrDesign->Set_objColor(teal);
    ModalScript script;
    script.Then<OxTaskProperties>([&](OxTaskProperties& dialog) {
        OX::OxGui::OxButton* button = dialog.Get_ptrBtnSelColor();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Get_strText(), "Sel. Color");
        EXPECT_EQ(button->Get_objBackBrush().Get_objColor(), teal);
        EXPECT_EQ(button->Get_objBackBrush().Get_enmStyle(), OX::OxCore::OxSolidBrush);
        button->Click();
        EXPECT_EQ(script.Get_intOpened(), 1) << "no dialog opens from the colour button";
        EXPECT_EQ(button->Get_objBackBrush().Get_objColor(), teal);
        dialog.Get_ptrBtnOK()->Click();
    });
    EXPECT_EQ(RunOnDesign(), 1);
    EXPECT_EQ(m_ptrDesign->Get_objColor(), teal);
}

// Follows the list through each button. Add uses the edited name, so the second row is Other_TO_,
// but choosing a target names it after the task's stored name, giving Design_TO_Test. Deleting row
// 0 moves that row up, and the delete-all button leaves an empty list.
TEST_F(TaskPropertiesTest, ListShowsConstraintNamesAfterEachChange) {
    auto rows = [](OxTaskProperties& dialog) {
        OX::OxCore::OxListItemModel* model = dialog.Get_ptrLstConstraints()->GetListModel();
        std::vector<std::string> texts;
        for (unsigned i = 0; i < model->CountRows(); ++i) {
            texts.push_back(model->GetText(i));
        }
        return texts;
    };
    ModalScript script;
    script
        .Then<OxTaskProperties>([&rows](OxTaskProperties& dialog) {
            dialog.Get_ptrBtnConstAdd()->Click();
            dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Other");
            dialog.Get_ptrBtnConstAdd()->Click();
            EXPECT_EQ(rows(dialog), (std::vector<std::string>{"Design_TO_", "Other_TO_"}));
            ASSERT_EQ(dialog.Get_ptrLstConstraints()->SelectRow(1), 1);
            dialog.Get_ptrBtnConstTarget()->Click();
            EXPECT_EQ(rows(dialog), (std::vector<std::string>{"Design_TO_", "Design_TO_Test"}));
            // Row 1 was picked for the target, so row 0 has to be selected before Del, which
            // removes the selected row.
            dialog.Get_ptrLstConstraints()->SelectRow(0);
            dialog.Get_ptrBtnConstDel()->Click();
            EXPECT_EQ(rows(dialog), (std::vector<std::string>{"Design_TO_Test"}));
            dialog.Get_ptrBtnConstDelAll()->Click();
            EXPECT_EQ(rows(dialog), (std::vector<std::string>{}));
            dialog.Get_ptrBtnCancel()->Click();
        })
        .Then<OxTaskSelector>(PickRow(3));
    RunOnDesign();
}

} // namespace
