// The view rendered offscreen with a small plan, checked by its pixels: bars lie in their rows, start at the
// ruler's ticks, and take their colours; the picture is kept as an artifact for a person to look at.

#include "OxProjectView.h"
#include "OxTestDate.h"
#include "OxViewTestSupport.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTreeModelIndex.h"
#include "OxTreeView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxRectI;
using OX::OxProject::OxProjectConstraint;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjectView;
using OxTest::Date;

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// The pixels of a PNG file, read through ImageMagick's converter into a binary PPM.
class Picture {
public:
    bool Read(const fs::path& png) {
        const fs::path ppm = fs::path(png).replace_extension(".ppm");
        const std::string command = "convert '" + png.string() + "' -depth 8 'ppm:" + ppm.string() + "'";
        if (std::system(command.c_str()) != 0)
            return false;
        std::ifstream in(ppm, std::ios::binary);
        std::string magic;
        int maxValue = 0;
        in >> magic >> m_intWidth >> m_intHeight >> maxValue;
        in.get();
        m_arrBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        fs::remove(ppm);
        return magic == "P6" && maxValue == 255 &&
               m_arrBytes.size() == static_cast<std::size_t>(m_intWidth) * m_intHeight * 3;
    }
    int Width() const { return m_intWidth; }
    int Height() const { return m_intHeight; }
    Rgb At(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * m_intWidth + x) * 3;
        return {static_cast<unsigned char>(m_arrBytes[at]), static_cast<unsigned char>(m_arrBytes[at + 1]),
                static_cast<unsigned char>(m_arrBytes[at + 2])};
    }

private:
    int m_intWidth = 0;
    int m_intHeight = 0;
    std::string m_arrBytes;
};

bool Dark(const Rgb& c) { return c.r < 100 && c.g < 100 && c.b < 100; }

const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kWhite{255, 255, 255};

TEST(OxViewRenderTest, BarsRowsAndRulerTicksLineUp) {
    OxProjectView view(nullptr);
    view.Set_objFrame(OxRectI(0, 900, 0, 650));
    OxProjectTask* design = view.GetModelPtr()->CreateSubTask("Design");
    OxProjectTask* sketch = design->CreateSubTask("Sketch");
    OxProjectTask* build = view.GetModelPtr()->CreateSubTask("Build");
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

    const fs::path artifacts = OX_ARTIFACTS_DIR;
    fs::create_directories(artifacts);
    const fs::path png = artifacts / "view-small-plan.png";
    ASSERT_EQ(view.RenderToPng(png.string()), 1);
    Picture picture;
    ASSERT_TRUE(picture.Read(png)) << "could not read " << png;
    ASSERT_EQ(picture.Width(), 900);
    ASSERT_EQ(picture.Height(), 650);

    struct Case {
        const char* name;
        unsigned row;
        int left, right; // the ruler's x of start and end: 250 + 50 per day from 1 January 2016
        Rgb fill;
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
        const int middle = (top + bottom) / 2;
        EXPECT_EQ(picture.At((c.left + c.right) / 2, middle), c.fill) << "inside the bar";
        EXPECT_TRUE(Dark(picture.At(c.left, middle))) << "left outline";
        EXPECT_EQ(picture.At(c.left - 1, middle), kWhite) << "left of the bar";
        EXPECT_TRUE(Dark(picture.At(c.left + 3, top))) << "top outline, 5 pixels into the row";
        EXPECT_EQ(picture.At(c.left + 3, top - 1), kWhite) << "above the bar";
        EXPECT_EQ(picture.At(c.left + 3, bottom), kWhite) << "below the bar (its last row is bottom - 1)";
        // The ruler's tick of the start date stands right above the bar's left edge.
        EXPECT_TRUE(Dark(picture.At(c.left, 46))) << "tick";
        EXPECT_FALSE(Dark(picture.At(c.left + 10, 46))) << "no tick between the days";
    }
    EXPECT_EQ(picture.At(600, 400), kWhite) << "the chart area away from every bar";
}

} // namespace
