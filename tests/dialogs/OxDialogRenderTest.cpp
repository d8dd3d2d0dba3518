// Each dialog rendered offscreen into artifacts/dialogs/ at its own size, filled as a user first sees it,
// for a person to look at; the test checks the picture's size.
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectProperties.h"
#include "OxProjectTask.h"
#include "OxProjectView.h"
#include "OxTaskProperties.h"
#include "OxTaskSelector.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace OX::OxProject;

// Width and height from a PNG file's header (IHDR), or (0, 0) when it is not one.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[12] != 'I') {
        return {0, 0};
    }
    auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

std::string ArtifactPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(OX_ARTIFACTS_DIR) / "dialogs";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

class DialogRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        OX::OxCore::OxRectI frame(0, 900, 0, 650);
        m_objView.Set_objFrame(frame);
        OxProjectModel* model = m_objView.GetModelPtr();
        model->Set_strName("Plan");
        std::string name = "Design";
        m_ptrDesign = model->CreateSubTask(name);
        name = "Build";
        OxProjectTask* build = model->CreateSubTask(name);
        build->CreateSubTask("Unit");
        model->UpdateSyncModel();
        auto* constraint = new OxProjectConstraint(m_ptrDesign);
        constraint->Set_strName("Design_TO_Build");
        constraint->SetTaskBPtr(build);
        m_ptrDesign->AddConstraint(constraint);
        auto* open = new OxProjectConstraint(m_ptrDesign);
        open->Set_strName("Design_TO_");
        m_ptrDesign->AddConstraint(open);
    }

    OxProjectView m_objView{nullptr};
    OxProjectTask* m_ptrDesign = nullptr;
};

TEST_F(DialogRenderTest, ProjectProperties) {
    OxProjectProperties dialog(nullptr);
    dialog.SetProjectView(&m_objView);
    const std::string path = ArtifactPath("project_properties.png");
    ASSERT_EQ(dialog.RenderToPng(path), 1);
    EXPECT_EQ(PngSize(path), (std::pair<std::uint32_t, std::uint32_t>(550, 300)));
}

TEST_F(DialogRenderTest, TaskProperties) {
    OxTaskProperties dialog(nullptr);
    dialog.Set_ptrModel(m_objView.GetModelPtr());
    dialog.Set_ptrTask(m_ptrDesign);
    dialog.OnUpdateData();
    const std::string path = ArtifactPath("task_properties.png");
    ASSERT_EQ(dialog.RenderToPng(path), 1);
    EXPECT_EQ(PngSize(path), (std::pair<std::uint32_t, std::uint32_t>(550, 600)));
}

TEST_F(DialogRenderTest, TaskSelector) {
    OxTaskSelector dialog(nullptr);
    dialog.SetModelPtr(m_objView.GetModelPtr());
    dialog.Get_ptrTreeView()->SelectRow(1);
    const std::string path = ArtifactPath("task_selector.png");
    ASSERT_EQ(dialog.RenderToPng(path), 1);
    EXPECT_EQ(PngSize(path), (std::pair<std::uint32_t, std::uint32_t>(350, 600)));
}

} // namespace
