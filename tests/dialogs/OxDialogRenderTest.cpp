// Each dialog rendered offscreen into artifacts/dialogs/ at its own size, filled as a user first sees it,
// for a person to look at; the test checks the picture's size and the pixels of what must show: the grey
// dialog, its white edits and lists, the colour button in the task's colour, the selected tree row.
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectProperties.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxTaskProperties.h"
#include "OxTaskSelector.h"
#include "OxTestPicture.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace OX::OxProject;

std::string ArtifactPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(OX_ARTIFACTS_DIR) / "dialogs";
    // An existing directory is not an error here, so every picture can ask for it.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

class DialogRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The edges are given as left, right, top, bottom, which makes the view 900 wide and 650
        // high.
        OX::OxCore::OxRectI frame(0, 900, 0, 650);
        m_objView.Set_objFrame(frame);
        OxProjectModel* model = m_objView.GetModelPtr();
        model->Set_strName("Plan");
        std::string name = "Design";
        m_ptrDesign = model->CreateSubTask(name);
        name = "Build";
        OxProjectTask* build = model->CreateSubTask(name);
        build->CreateSubTask("Unit");
        // The rows are built after the last task is created, so they include the nested one:
        // Design is row 0, Build row 1 and Unit row 2.
        model->UpdateSyncModel();
        auto* constraint = new OxProjectConstraint(m_ptrDesign);
        constraint->Set_strName("Design_TO_Build");
        constraint->SetTaskBPtr(build);
        m_ptrDesign->AddConstraint(constraint);
        // This second constraint gets no task B, so the list also has to cope with one that has
        // not been completed.
        auto* open = new OxProjectConstraint(m_ptrDesign);
        open->Set_strName("Design_TO_");
        m_ptrDesign->AddConstraint(open);
    }

    // The test framework builds a new fixture for each test, so a colour or selection set in one
    // does not show up in another. The task pointer below refers to a task of this view's model.
    OxProjectView m_objView{nullptr};
    OxProjectTask* m_ptrDesign = nullptr;
};

/// The rendered picture of a dialog, checked for its size.
OxTest::OxTestPicture Rendered(OX::OxGui::OxWidget& dialog, const std::string& name, int width, int height) {
    const std::string path = ArtifactPath(name);
    // A failed rendering is recorded without ending the test, because ASSERT macros do not work in
    // a function that returns a value.
    EXPECT_EQ(dialog.RenderToPng(path), 1);
    OxTest::OxTestPicture picture = OxTest::OxTestPicture::FromPng(path);
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), height);
    return picture;
}

TEST_F(DialogRenderTest, ProjectProperties) {
    OxProjectProperties dialog(nullptr);
    dialog.SetProjectView(&m_objView);
    const OxTest::OxTestPicture picture = Rendered(dialog, "project_properties.png", 550, 300);
    // At gives a pixel as "red,green,blue" text. The sample lies close to the corner, away from
    // the controls.
    EXPECT_EQ(picture.At(3, 3), "200,200,200") << "the dialog's grey";
    EXPECT_EQ(picture.At(340, 37), "255,255,255") << "the name edit, right of the name";
    // This sample shares its height with the edit's sample above, so the pair shows that the edit
    // does not reach back to its label.
    EXPECT_EQ(picture.At(160, 37), "200,200,200") << "between the name's label and its edit";
}

TEST_F(DialogRenderTest, TaskProperties) {
    // The colour is set before the dialog receives the task. Its alpha of 255 has no part in the
    // expected pixel text, which has three components.
    m_ptrDesign->Set_objColor(OX::OxCore::OxColor(0, 128, 255, 255));
    OxTaskProperties dialog(nullptr);
    dialog.Set_ptrModel(m_objView.GetModelPtr());
    dialog.Set_ptrTask(m_ptrDesign);
    // The update comes last, when both the model and the task are in place for the controls to be
    // filled from.
    dialog.OnUpdateData();
    const OxTest::OxTestPicture picture = Rendered(dialog, "task_properties.png", 550, 600);
    EXPECT_EQ(picture.At(3, 3), "200,200,200") << "the dialog's grey";
    EXPECT_EQ(picture.At(40, 187), "0,128,255") << "the colour button shows the task's colour";
    EXPECT_EQ(picture.At(190, 187), "0,128,255") << "the colour button, right of its text";
    // Together with the sample at 190 this places the button's right edge between 190 and 210.
    EXPECT_EQ(picture.At(210, 187), "200,200,200") << "right of the colour button";
    EXPECT_EQ(picture.At(300, 400), "255,255,255") << "the constraint list";
}

TEST_F(DialogRenderTest, TaskSelector) {
    OxTaskSelector dialog(nullptr);
    dialog.SetModelPtr(m_objView.GetModelPtr());
    // Row 1 is Build because Design, in row 0, has no children. The row has to be selected before
    // rendering for the highlight to be in the picture.
    dialog.Get_ptrTreeView()->SelectRow(1);
    const OxTest::OxTestPicture picture = Rendered(dialog, "task_selector.png", 350, 600);
    EXPECT_EQ(picture.At(3, 3), "200,200,200") << "the dialog's grey";
    EXPECT_EQ(picture.At(200, 60), "255,255,255") << "row 0, not selected";
    // This sample lies 23 pixels below the one in row 0 at the same x, so a highlight on the wrong
    // row fails one of the two checks.
    EXPECT_EQ(picture.At(200, 83), "48,140,198") << "row 1 (Build), selected";
    EXPECT_EQ(picture.At(200, 300), "255,255,255") << "the tree below its rows";
}

} // namespace
