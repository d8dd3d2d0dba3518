// The main window as the program builds it: size, background, menus, container and view, and what its
// two menu entries do.
#include "FrmProjectApp.h"

#include "OxAction.h"
#include "OxFrame.h"
#include "OxMenu.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"
#include "OxQtConvert.h"
#include "OxQtImageFile.h"
#include "OxTestFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;

// Builds the main window without a parent and checks its layout, background and two menu entries.
// Frames and colours are compared as text made by the two Describe functions. The background is
// judged twice, by sampled pixels and against a copy decoded and scaled in the test. EXIT APP ends
// the process, so it runs in a child process that leaves its output in a file for the parent to
// read. The rectangle here is the window's starting frame, given as left, right, top, bottom.
const OxRectI c_windowFrame(0, 1000, 0, 800);

// The order is left, right, top, bottom, not a corner with width and height: "(50, 950, 50, 700)"
// is 900 wide and 650 high.
std::string Describe(const OxRectI& r) {
    return "(" + std::to_string(r.Get_intLeft()) + ", " + std::to_string(r.Get_intRight()) + ", " +
           std::to_string(r.Get_intTop()) + ", " + std::to_string(r.Get_intBottom()) + ")";
}

// Red, green, blue and alpha as decimal numbers, so a failed comparison shows both colours in
// readable form.
std::string Describe(const OxColor& c) {
    return std::to_string(c.Get_intRed()) + "," + std::to_string(c.Get_intGreen()) + "," +
           std::to_string(c.Get_intBlue()) + "," + std::to_string(c.Get_intAlpha());
}

TEST(FrmProjectAppTest, StartsWithWindowMenusContainerAndViewInPlace) {
    FrmProjectApp window(nullptr);
    EXPECT_EQ(window.Get_strType(), "FrmProjectApp");
    EXPECT_EQ(Describe(window.Get_objFrame()), "(0, 1000, 0, 800)");
    EXPECT_FALSE(window.Get_blnDrawFrameText());

    ASSERT_NE(window.Get_ptrMenuFile(), nullptr);
    ASSERT_NE(window.Get_ptrMenuTest(), nullptr);
    ASSERT_NE(window.Get_ptrViewFrame(), nullptr);
    ASSERT_NE(window.Get_ptrProjectView(), nullptr);
    const std::vector<OX::OxGui::OxWidget*> expected = {window.Get_ptrMenuFile(), window.Get_ptrMenuTest(),
                                                        window.Get_ptrViewFrame()};
    // The vectors are compared element by element, so an additional child or another order of the
    // three fails as well.
    EXPECT_EQ(window.GetSubWidgets(), expected);

    // One row for each menu: the menu, its single checked action, and the texts and frame they
    // must have.
    struct MenuCase {
        OX::OxGui::OxMenu* menu;
        OX::OxGui::OxAction* action;
        const char* text;
        const char* frame;
        const char* entry;
    };
    for (const MenuCase& c :
         {MenuCase{window.Get_ptrMenuFile(), window.Get_ptrActExit(), "File", "(0, 50, 0, 25)", "EXIT APP"},
          MenuCase{window.Get_ptrMenuTest(), window.Get_ptrActEvaluate(), "Test", "(50, 100, 0, 25)",
                   "EVALUATE"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.menu->Get_strText(), c.text);
        EXPECT_EQ(Describe(c.menu->Get_objFrame()), c.frame);
        EXPECT_EQ(c.menu->Get_intWidth(), 150);
        EXPECT_TRUE(c.menu->Get_blnVisible());
        EXPECT_EQ(Describe(c.menu->Get_objBackBrush().Get_objColor()), "180,180,180,255");
        // Stops here on a null action, since the lines below read through the pointer.
        ASSERT_NE(c.action, nullptr);
        EXPECT_EQ(c.action->Get_strText(), c.entry);
        EXPECT_EQ(Describe(c.action->Get_objBackBrush().Get_objColor()), "190,140,200,255");
        EXPECT_EQ(c.action->Get_objBackBrush().Get_enmStyle(), OX::OxCore::OxSolidBrush);
    }

    OX::OxGui::OxFrame* container = window.Get_ptrViewFrame();
    EXPECT_EQ(Describe(container->Get_objFrame()), "(50, 950, 50, 700)");
    EXPECT_EQ(Describe(container->Get_objBackBrush().Get_objColor()), "200,200,200,255");
    EXPECT_EQ(container->GetSubWidgets(), std::vector<OX::OxGui::OxWidget*>{window.Get_ptrProjectView()});
    // The view's frame is relative to its container and fills it: 950 - 50 = 900 across and 700 -
    // 50 = 650 down.
    EXPECT_EQ(Describe(window.Get_ptrProjectView()->Get_objFrame()), "(0, 900, 0, 650)");
    EXPECT_EQ(window.Get_ptrProjectView()->Get_ptrParent(), container);
}

TEST(FrmProjectAppTest, BackgroundIsTheMarbleScaledToTheWindow) {
    FrmProjectApp window(nullptr);
    const OX::OxGui::OxBitmap& bitmap = window.Get_objBitmap();
    // The size and pixel checks below mean nothing without a picture, so the test ends here if
    // there is none.
    ASSERT_FALSE(bitmap.IsNull()) << "bitmap resource 101 was not found";
    EXPECT_EQ(bitmap.Width(), 1000);
    EXPECT_EQ(bitmap.Height(), 800);
    // Light grey-white stone: every sampled pixel is pale and nearly neutral, and the veins make it vary.
    int darkest = 255;
    int lightest = 0;
    // Steps of 37 and 41 give 22 rows (0 to 777) and 25 columns (0 to 984), so 550 pixels stand
    // for 800,000 and the test stays quick.
    for (int y = 0; y < 800; y += 37) {
        for (int x = 0; x < 1000; x += 41) {
            const OxColor c = bitmap.GetPixel(x, y);
            ASSERT_GE(c.Get_intRed(), 150) << x << "," << y;
            // Red and blue close together mean nearly grey; 12 leaves room for a slight tint.
            ASSERT_LE(std::abs(c.Get_intRed() - c.Get_intBlue()), 12) << x << "," << y;
            darkest = std::min(darkest, c.Get_intGreen());
            lightest = std::max(lightest, c.Get_intGreen());
        }
    }
    EXPECT_GE(lightest, 230);
    // A plain pale area would pass the checks on single pixels; the spread between darkest and
    // lightest shows that there is a pattern.
    EXPECT_GE(lightest - darkest, 20);
}

TEST(FrmProjectAppTest, BakedBackgroundIsTheMarbleAsDecodedAndScaledAtRunTime) {
    // The program shows the marble baked when it was built; decoding resource 101 and scaling it now must
    // give the very same pixels, unscaled and scaled to the window.
    OX::OxGui::OxBitmap decoded = OX::OxGui::OxFromQt(OX::OxGui::OxQtImageFile::Read(":/bitmaps/101.bmp"), 0);
    ASSERT_FALSE(decoded.IsNull());
    OX::OxGui::OxBitmap loaded;
    // Load takes the picture from the resource number, so the number has to be set first.
    loaded.Set_intResourceID(101);
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(loaded.Width(), 500);
    EXPECT_EQ(loaded.Height(), 626);
    // Compared before ScaleBitmap below, which changes decoded itself; after it the unscaled
    // pixels are gone.
    EXPECT_TRUE(OX::OxGui::OxToQt(loaded) == OX::OxGui::OxToQt(decoded));
    ASSERT_EQ(decoded.ScaleBitmap(c_windowFrame), 1);
    FrmProjectApp window(nullptr);
    const QImage shown = OX::OxGui::OxToQt(window.Get_objBitmap());
    const QImage scaled = OX::OxGui::OxToQt(decoded);
    // QImage's comparison is false for different sizes as well, so the size is checked first to
    // tell the two failures apart.
    ASSERT_EQ(shown.size(), scaled.size());
    EXPECT_TRUE(shown == scaled);
}

TEST(FrmProjectAppTest, ResizingTheWindowMovesNeitherContainerNorView) {
    FrmProjectApp window(nullptr);
    OxRectI larger(0, 1400, 0, 1000);
    // Only the window's frame changes; the frames of its children are given within their parents
    // and must keep their numbers.
    window.Set_objFrame(larger);
    EXPECT_EQ(Describe(window.Get_ptrViewFrame()->Get_objFrame()), "(50, 950, 50, 700)");
    EXPECT_EQ(Describe(window.Get_ptrProjectView()->Get_objFrame()), "(0, 900, 0, 650)");
}

TEST(FrmProjectAppTest, WindowNeverBecomesSmallerThanItsLayout) {
    FrmProjectApp window(nullptr);
    // The minimum equals the starting size, so the container, which reaches to 950 and 700, stays
    // inside the window.
    EXPECT_EQ(window.Get_intMinWidth(), 1000);
    EXPECT_EQ(window.Get_intMinHeight(), 800);
}

TEST(FrmProjectAppTest, EvaluateChangesNothing) {
    FrmProjectApp window(nullptr);
    OX::OxProject::OxProjectModel* model = window.Get_ptrProjectView()->GetModelPtr();
    std::string name = "Kept";
    model->CreateSubTask(name);
    window.Get_ptrActEvaluate()->Trigger();
    EXPECT_EQ(model->CountSubTasks(), 1);
    // The same pointer shows that the model was kept and not replaced by one that happens to have
    // one task.
    EXPECT_EQ(window.Get_ptrProjectView()->GetModelPtr(), model);
    EXPECT_EQ(Describe(window.Get_objFrame()), "(0, 1000, 0, 800)");
}

TEST(FrmProjectAppDeathTest, ExitAppEndsWithStatusZeroAndFlushesOutput) {
    // In this style the child starts the test program anew and runs this test up to the statement,
    // instead of going on from a fork of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child that runs the statement works in this process's folder too (it inherits its path).
    const std::string path = (OxTest::OxTestFolder::Root() / "exit-app-stdout.txt").string();
    // Takes away the file of an earlier run, whose text could otherwise satisfy the checks at the
    // end.
    std::remove(path.c_str());
    // Passes only if the statement ends the child with status 0. If Trigger came back, or the file
    // could not be opened, the block would run to its end and the check would fail.
    EXPECT_EXIT(
        {
            FrmProjectApp window(nullptr);
            std::string name = "Unsaved";
            window.Get_ptrProjectView()->GetModelPtr()->CreateSubTask(name);
            // Both kinds of standard output hold text in their buffers when the program ends: C's stdout
            // (fully buffered on a file) and an unsynchronised std::cout with a buffer of its own.
            std::ios::sync_with_stdio(false);
            if (std::freopen(path.c_str(), "w", stdout)) {
                std::fputs("C stdio;", stdout);
                // Neither text ends in a newline or is flushed here, so both reach the file only
                // if the exit empties the buffers.
                std::cout << "C++ stream;";
                window.Get_ptrActExit()->Trigger();
            }
            std::fputs("EXIT APP returned", stderr);
        },
        ::testing::ExitedWithCode(0), "");
    // EXPECT_EXIT waits for the child to end, so the file is complete when the parent reads it.
    std::ifstream written(path);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_NE(text.str().find("C stdio;"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("C++ stream;"), std::string::npos) << text.str();
}

} // namespace
