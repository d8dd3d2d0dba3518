// Bitmaps from the program's resources: loading by id, scaling, and their use as a frame background.

#include "OxBitmap.h"
#include "OxFrame.h"
#include "OxGuiTestSupport.h"
#include "OxQtConvert.h"
#include "OxQtPaintDevice.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

TEST(Bitmap, AnyImageFormatServesUnderTheBitmapName) {
    // The same picture as a bitmap, a PNG file (read without plugins, like the bitmap) and a GIF file (read
    // by the plugin Qt finds for it).
    for (const int id : {7, 8, 9}) {
        SCOPED_TRACE(id);
        OxBitmap bitmap;
        bitmap.Set_intResourceID(id);
        ASSERT_EQ(bitmap.Load(), 1);
        EXPECT_EQ(bitmap.Width(), 4);
        EXPECT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(bitmap.GetPixel(0, 0), OxColor(255, 0, 0));
        EXPECT_EQ(bitmap.GetPixel(3, 0), OxColor(0, 0, 255));
        EXPECT_EQ(bitmap.GetPixel(0, 1), OxColor(128, 0, 0));
    }
}

TEST(Bitmap, ACopyKeepsItsPixelsWhenTheOriginalGetsNewOnes) {
    OxBitmap original;
    original.Set_intResourceID(7);
    ASSERT_EQ(original.Load(), 1);
    const OxBitmap copy = original;
    ASSERT_EQ(original.ScaleBitmap(OxRectI(0, 40, 0, 20)), 1);
    const OxBitmap scaledCopy = original; // taken while the scale may still run
    EXPECT_EQ(scaledCopy.Width(), 40);
    EXPECT_EQ(scaledCopy.GetPixel(37, 2), OxColor(0, 0, 255));
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.GetPixel(0, 1), OxColor(128, 0, 0));
    OxBitmap second = copy;
    second.SetPixels(1, 1, {0x80112233u});
    EXPECT_EQ(second.GetPixel(0, 0), OxColor(0x11, 0x22, 0x33, 0x80));
    EXPECT_EQ(copy.Width(), 4) << "the copy it was taken from stays";
    EXPECT_EQ(original.Width(), 40);
}

TEST(Bitmap, DrawsAsItsArgbImageDrawsWhateverItsAlpha) {
    // Opaque bitmaps are drawn from their pixels as they stand, others from a premultiplied copy: both
    // must give the picture that drawing the plain ARGB image gives, at its own size and scaled.
    const std::vector<std::vector<std::uint32_t>> cases = {
        {0xffff0000u, 0xff0000ffu, 0xff00ff00u, 0xff808080u},
        {0x80ff0000u, 0xff0000ffu, 0x00000000u, 0x40ffffffu},
    };
    for (const std::vector<std::uint32_t>& pixels : cases) {
        OxBitmap bitmap;
        bitmap.SetPixels(2, 2, pixels);
        ASSERT_FALSE(bitmap.IsNull());
        for (const OxRectI& target : {OxRectI(1, 3, 1, 3), OxRectI(0, 9, 0, 7)}) {
            SCOPED_TRACE(testing::Message()
                         << "alpha " << (pixels[0] >> 24) << ", " << target.Width() << " wide");
            QImage drawn(10, 8, QImage::Format_RGB32);
            drawn.fill(QColor(10, 200, 30));
            QImage expected = drawn;
            {
                QPainter qpainter(&drawn);
                OX::OxGui::OxQtPaintDevice device(qpainter);
                device.DrawBitmap(bitmap, target);
            }
            {
                QPainter qpainter(&expected);
                qpainter.drawImage(
                    QRect(target.Get_intLeft(), target.Get_intTop(), target.Width(), target.Height()),
                    OX::OxGui::OxToQt(bitmap));
            }
            EXPECT_EQ(drawn, expected);
        }
    }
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
