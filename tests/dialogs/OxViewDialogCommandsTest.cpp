// The view's "Task Properties" command with the dialog behind it: no dialog without a selected row, and an
// accepted rename relabels the tree's rows in place.
#include "OxButton.h"
#include "OxModalScript.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxSimpleTextEdit.h"
#include "OxTaskProperties.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OX::OxProject;
using OxTest::ModalScript;

// A view with the tasks Design and Build (Build holding Unit); tree rows Design, Build, Unit.
class ViewDialogCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        OX::OxCore::OxRectI frame(0, 900, 0, 650);
        m_objView.Set_objFrame(frame);
        OxProjectModel* model = m_objView.GetModelPtr();
        std::string name = "Design";
        model->CreateSubTask(name);
        name = "Build";
        model->CreateSubTask(name)->CreateSubTask("Unit");
        model->UpdateSyncModel();
        m_objView.Get_ptrTreeView()->Reset();
    }

    std::string RowText(unsigned row) {
        OX::OxCore::OxTreeModelIndex* cell = m_objView.Get_ptrTreeView()->GetCellPtr(row);
        return cell ? cell->Get_strText() : "(no row)";
    }

    OxProjectView m_objView{nullptr};
};

TEST_F(ViewDialogCommandsTest, NoSelectedRowOpensNoDialog) {
    ModalScript script; // no step: any dialog that opens fails the test
    m_objView.OnTaskProperties_Clicked();
    EXPECT_EQ(script.Get_intOpened(), 0);
}

TEST_F(ViewDialogCommandsTest, AcceptedRenameRelabelsTheRowWithoutRebuild) {
    ASSERT_EQ(m_objView.Get_ptrTreeView()->SelectRow(2), 1);
    OX::OxCore::OxTreeModelIndex* before = m_objView.Get_ptrTreeView()->GetCellPtr(2);
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        EXPECT_EQ(dialog.Get_objNameDate().Get_ptrTxtName()->GetTextString(), "Unit");
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Integration");
        dialog.Get_ptrBtnOK()->Click();
    });
    m_objView.OnTaskProperties_Clicked();
    EXPECT_EQ(RowText(2), "Integration");
    EXPECT_EQ(RowText(0), "Design");
    EXPECT_EQ(m_objView.Get_ptrTreeView()->GetCellPtr(2), before) << "the tree was rebuilt";
}

TEST_F(ViewDialogCommandsTest, CancelledRenameLeavesTheRow) {
    ASSERT_EQ(m_objView.Get_ptrTreeView()->SelectRow(0), 1);
    ModalScript script;
    script.Then<OxTaskProperties>([](OxTaskProperties& dialog) {
        dialog.Get_objNameDate().Get_ptrTxtName()->SetTextString("Other");
        dialog.Get_ptrBtnCancel()->Click();
    });
    m_objView.OnTaskProperties_Clicked();
    EXPECT_EQ(RowText(0), "Design");
    EXPECT_EQ(m_objView.GetModelPtr()->GetSubTaskPtr(0)->Get_strName(), "Design");
}

} // namespace
