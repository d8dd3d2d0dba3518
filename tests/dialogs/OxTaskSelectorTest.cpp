// The task selector driven as a user drives it: rows picked in its tree, the echoed name, the pick handed
// back after "OK" or "CANCEL".
#include "OxTaskSelector.h"

#include "OxButton.h"
#include "OxModalScript.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxSimpleTextEdit.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OX::OxProject;
using OxTest::ModalScript;

// Tree rows: Design, Build, Unit (under Build), Test.
class TaskSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Design", "Build", "Test"}) {
            std::string text = name;
            m_objModel.CreateSubTask(text);
        }
        // Index 1 counts top-level tasks only, so it names Build. Unit then takes tree row 2 and
        // moves Test to row 3, while Test stays top-level task 2; the tests below depend on that
        // gap between row and index.
        m_objModel.GetSubTaskPtr(1)->CreateSubTask("Unit");
        m_objModel.UpdateSyncModel();
    }

    // Selectors get a raw pointer to this model. It outlives them, because they are locals of the
    // test body and the fixture goes after them.
    OxProjectModel m_objModel;
};

TEST_F(TaskSelectorTest, EchoesTheLastPickAndHandsItBack) {
    ModalScript script;
    // The step is registered before Exec, because it runs while the dialog is open and Exec
    // returns only once a button has been clicked.
    script.Then<OxTaskSelector>([](OxTaskSelector& selector) {
        EXPECT_EQ(selector.Get_ptrTxtName()->GetTextString(), "nil");
        ASSERT_EQ(selector.Get_ptrTreeView()->SelectRow(1), 1);
        EXPECT_EQ(selector.Get_ptrTxtName()->GetTextString(), "Build");
        // Row 3 is Test, since Unit sits between it and Build. The second pick replaces the first,
        // so Exec ends with top-level task 2.
        ASSERT_EQ(selector.Get_ptrTreeView()->SelectRow(3), 1);
        EXPECT_EQ(selector.Get_ptrTxtName()->GetTextString(), "Test");
        selector.Get_ptrBtnOK()->Click();
    });
    OxTaskSelector selector(nullptr);
    selector.SetModelPtr(&m_objModel);
    EXPECT_EQ(selector.Exec(), 1);
    EXPECT_EQ(selector.Get_ptrSelTask(), m_objModel.GetSubTaskPtr(2));
}

TEST_F(TaskSelectorTest, AHugeNameIsEchoedCut) {
    m_objModel.GetSubTaskPtr(0)->Set_strName(std::string(10000, 'd'));
    ModalScript script;
    script.Then<OxTaskSelector>([](OxTaskSelector& selector) {
        ASSERT_EQ(selector.Get_ptrTreeView()->SelectRow(0), 1);
        // Of the 10000 letters 4000 are shown, followed by a single ellipsis character, not three
        // dots.
        EXPECT_EQ(selector.Get_ptrTxtName()->GetTextString(), std::string(4000, 'd') + "\u2026");
        selector.Get_ptrBtnOK()->Click();
    });
    OxTaskSelector selector(nullptr);
    selector.SetModelPtr(&m_objModel);
    EXPECT_EQ(selector.Exec(), 1);
    // The cut touches the echo only; the task keeps its full name.
    EXPECT_EQ(selector.Get_ptrSelTask()->Get_strName(), std::string(10000, 'd'));
}

TEST_F(TaskSelectorTest, ResultTellsOkFromCancel) {
    struct Case {
        const char* name;
        bool pick;
        bool ok;
        int result;
        bool picked;
    };
    for (const Case& c : {Case{"ok without a pick", false, true, 1, false},
                          Case{"cancel keeps the last pick", true, false, 0, true}}) {
        SCOPED_TRACE(c.name);
        ModalScript script;
        // Capturing c by reference holds because the step runs inside Exec, within the same turn
        // of the loop.
        script.Then<OxTaskSelector>([&c](OxTaskSelector& selector) {
            if (c.pick) {
                selector.Get_ptrTreeView()->SelectRow(2);
            }
            (c.ok ? selector.Get_ptrBtnOK() : selector.Get_ptrBtnCancel())->Click();
        });
        OxTaskSelector selector(nullptr);
        selector.SetModelPtr(&m_objModel);
        EXPECT_EQ(selector.Exec(), c.result);
        // Row 2 is Unit, Build's first subtask. The pick outlives a cancel, so a caller has to
        // look at Exec's result and not just at the pointer; after OK the pointer can still be
        // null.
        EXPECT_EQ(selector.Get_ptrSelTask(),
                  c.picked ? m_objModel.GetSubTaskPtr(1)->GetSubTaskPtr(0) : nullptr);
    }
}

TEST_F(TaskSelectorTest, WithoutModelNothingCanBePicked) {
    ModalScript script;
    script.Then<OxTaskSelector>([](OxTaskSelector& selector) {
        EXPECT_EQ(selector.Get_ptrTreeView()->CountRows(), 0u);
        // SelectRow answers 0 for a row that does not exist and 1 for one it selected.
        EXPECT_EQ(selector.Get_ptrTreeView()->SelectRow(0), 0);
        selector.Get_ptrBtnOK()->Click();
    });
    OxTaskSelector selector(nullptr);
    selector.SetModelPtr(nullptr);
    EXPECT_EQ(selector.Exec(), 1);
    EXPECT_EQ(selector.Get_ptrSelTask(), nullptr);
}

} // namespace
