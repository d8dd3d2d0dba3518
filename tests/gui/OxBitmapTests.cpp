// Bitmaps from the program's resources: loading by id, scaling, and their use as a frame background.

#include "OxBitmap.h"
#include "OxFrame.h"
#include "OxGuiTestSupport.h"

#include <gtest/gtest.h>

using namespace OX::OxGui;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;

namespace {

TEST(Bitmap, LoadsResourceIdFromTheBitmapsPrefix) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(7);
    ASSERT_EQ(bitmap.Load(), 1);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.GetPixel(0, 0), OxColor(255, 0, 0));
    EXPECT_EQ(bitmap.GetPixel(3, 0), OxColor(0, 0, 255));
    EXPECT_EQ(bitmap.GetPixel(0, 1), OxColor(128, 0, 0)) << "rows are top to bottom";
    EXPECT_EQ(bitmap.GetPixel(4, 0), OxColor(0, 0, 0, 0));
}

TEST(Bitmap, MissingResourceLeavesANullBitmap) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(7);
    bitmap.Load();
    bitmap.Set_intResourceID(999);
    EXPECT_EQ(bitmap.Load(), 0);
    EXPECT_TRUE(bitmap.IsNull());
    EXPECT_EQ(bitmap.ScaleBitmap(OxRectI(0, 10, 0, 10)), 0);
    EXPECT_EQ(bitmap.Get_intResourceID(), 999);
}

TEST(Bitmap, ScalesToTheRectanglesSize) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(7);
    bitmap.Load();
    EXPECT_EQ(bitmap.ScaleBitmap(OxRectI(0, 0, 0, 10)), 0) << "no area, no change";
    ASSERT_EQ(bitmap.ScaleBitmap(OxRectI(50, 90, 50, 70)), 1);
    EXPECT_EQ(bitmap.Width(), 40);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_EQ(bitmap.GetPixel(2, 2), OxColor(255, 0, 0));
    EXPECT_EQ(bitmap.GetPixel(37, 2), OxColor(0, 0, 255));
}

TEST(Bitmap, PixelsOfTheWrongCountGiveANullBitmap) {
    OxBitmap bitmap;
    bitmap.SetPixels(2, 2, {1, 2, 3});
    EXPECT_TRUE(bitmap.IsNull());
}

TEST(Bitmap, FrameShowsItsBitmapScaledIntoTheFrame) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(7);
    ASSERT_EQ(bitmap.Load(), 1);
    OxFrame frame;
    frame.Set_objFrame(OxRectI(0, 40, 0, 20));
    frame.Set_objBitmap(bitmap);
    const QImage image = OxGuiTest::Grab(frame);
    EXPECT_EQ(OxGuiTest::Rgb(image, 5, 3), "255,0,0");
    EXPECT_EQ(OxGuiTest::Rgb(image, 35, 3), "0,0,255");
}

} // namespace
