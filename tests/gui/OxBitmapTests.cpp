// Bitmaps from the program's resources: loading by id, scaling, and their use as a frame background.

#include "OxBitmap.h"
#include "OxFrame.h"
#include "OxGuiTestSupport.h"
#include "OxQtConvert.h"
#include "OxQtImageFile.h"
#include "OxQtPaintDevice.h"
#include "OxTestFolder.h"

#include <QByteArray>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace OX::OxGui;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;

namespace {

// Set_intResourceID only takes the number; Load turns it into pixels, here those of
// ":/bitmaps/7.bmp", and returns 1 on success.
TEST(Bitmap, LoadsResourceIdFromTheBitmapsPrefix) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(7);
    ASSERT_EQ(bitmap.Load(), 1);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.GetPixel(0, 0), OxColor(255, 0, 0));
    EXPECT_EQ(bitmap.GetPixel(3, 0), OxColor(0, 0, 255));
    EXPECT_EQ(bitmap.GetPixel(0, 1), OxColor(128, 0, 0)) << "rows are top to bottom";
    // Column 4 is one past the last column of a picture 4 wide. Reading there must give a fully
    // clear black pixel instead of failing.
    EXPECT_EQ(bitmap.GetPixel(4, 0), OxColor(0, 0, 0, 0));
}

// All three resources end in ".bmp" whatever format they hold, so the format has to be found from
// the content. Going by the ending would break ids 8 and 9.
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
    // The rectangle's arguments are left, right, top, bottom, so this asks for 40 x 20, ten times
    // the 4 x 2 picture each way.
    ASSERT_EQ(original.ScaleBitmap(OxRectI(0, 40, 0, 20)), 1);
    const OxBitmap scaledCopy = original; // taken while the scale may still run
    EXPECT_EQ(scaledCopy.Width(), 40);
    // Each source pixel now covers a 10 x 10 block, so column 37 lies in the fourth block (30 to
    // 39) and row 2 in the top one. The point is kept off the block edges, where smooth scaling
    // could mix neighbours.
    EXPECT_EQ(scaledCopy.GetPixel(37, 2), OxColor(0, 0, 255));
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.GetPixel(0, 1), OxColor(128, 0, 0));
    OxBitmap second = copy;
    second.SetPixels(1, 1, {0x80112233u});
    // SetPixels takes 0xAARRGGBB, while OxColor takes alpha last: 0x80112233 is alpha 0x80 over
    // red 0x11, green 0x22 and blue 0x33.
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
    // The first set is opaque throughout; the second mixes half clear, opaque, fully clear and a
    // quarter opaque, so one pixel that is not opaque must be enough to leave the opaque path.
    for (const std::vector<std::uint32_t>& pixels : cases) {
        OxBitmap bitmap;
        bitmap.SetPixels(2, 2, pixels);
        ASSERT_FALSE(bitmap.IsNull());
        // The first target is 2 x 2, the bitmap's own size, set off from the corner; the second is
        // 9 x 7, which stretches width and height by different factors and still fits the 10 x 8
        // image.
        for (const OxRectI& target : {OxRectI(1, 3, 1, 3), OxRectI(0, 9, 0, 7)}) {
            SCOPED_TRACE(testing::Message()
                         << "alpha " << (pixels[0] >> 24) << ", " << target.Width() << " wide");
            QImage drawn(10, 8, QImage::Format_RGB32);
            // The ground is neither black nor white, so a wrongly blended alpha shows up in the
            // comparison.
            drawn.fill(QColor(10, 200, 30));
            QImage expected = drawn;
            {
                // The painter lives in its own block so that painting has ended before the images
                // are compared.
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
    // Pixels are loaded first, so the failing Load below has something to drop: it must not leave
    // the picture of id 7 under id 999.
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
    // Only the size counts, not the position: 90 - 50 gives 40 wide and 70 - 50 gives 20 high.
    ASSERT_EQ(bitmap.ScaleBitmap(OxRectI(50, 90, 50, 70)), 1);
    EXPECT_EQ(bitmap.Width(), 40);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_EQ(bitmap.GetPixel(2, 2), OxColor(255, 0, 0));
    EXPECT_EQ(bitmap.GetPixel(37, 2), OxColor(0, 0, 255));
}

TEST(Bitmap, PixelsOfTheWrongCountGiveANullBitmap) {
    OxBitmap bitmap;
    // A 2 x 2 picture needs four pixels and gets three.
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
    // In a frame 40 wide, each of the picture's four columns covers 10: x = 5 falls in the red
    // first one and x = 35 in the blue last one.
    EXPECT_EQ(OxGuiTest::Rgb(image, 5, 3), "255,0,0");
    EXPECT_EQ(OxGuiTest::Rgb(image, 35, 3), "0,0,255");
}

TEST(Bitmap, BakedResourcesStandInForLoadingAndScaling) {
    // Resource 10 is the red | blue picture; its baked form (green | white) is what Load takes.
    OxBitmap bitmap;
    bitmap.Set_intResourceID(10);
    ASSERT_EQ(bitmap.Load(), 1);
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 1);
    EXPECT_EQ(bitmap.GetPixel(0, 0), OxColor(0, 255, 0));
    EXPECT_EQ(bitmap.GetPixel(1, 0), OxColor(255, 255, 255));
    // Scaled to 6 x 3, the pixels Load gave are the baked all-yellow ones; a copy keeps the loaded pixels.
    const OxBitmap loaded = bitmap;
    ASSERT_EQ(bitmap.ScaleBitmap(OxRectI(0, 6, 0, 3)), 1);
    // The loaded pixels are green and white, and no scaling of those gives yellow, so yellow in
    // both corners shows that the baked pixels were taken.
    EXPECT_EQ(bitmap.GetPixel(0, 0), OxColor(255, 255, 0));
    EXPECT_EQ(bitmap.GetPixel(5, 2), OxColor(255, 255, 0));
    // Any other size is scaled, and so is any picture that is not the one Load gave.
    OxBitmap other = loaded;
    ASSERT_EQ(other.ScaleBitmap(OxRectI(0, 8, 0, 4)), 1);
    EXPECT_EQ(other.GetPixel(0, 0), OxColor(0, 255, 0));
    ASSERT_EQ(other.ScaleBitmap(OxRectI(0, 6, 0, 3)), 1);
    EXPECT_EQ(other.GetPixel(0, 0), OxColor(0, 255, 0)) << "scaled from the 8 x 4 pixels, not baked";
    OxBitmap given = loaded;
    // The size is still 2 x 1, as loaded, but the pixels differ, so matching sizes alone must not
    // bring in the baked yellow picture.
    given.SetPixels(2, 1, {0xff0000ffu, 0xff0000ffu});
    ASSERT_EQ(given.ScaleBitmap(OxRectI(0, 6, 0, 3)), 1);
    EXPECT_EQ(given.GetPixel(3, 1), OxColor(0, 0, 255));
}

TEST(Bitmap, BakedFilesKeepEveryPixel) {
    const std::string folder = OxTest::OxTestFolder::Fresh("baked").string();
    struct Case {
        const char* name;
        QImage::Format format;
        std::vector<std::uint32_t> pixels;
        QImage::Format readFormat;
    };
    for (const Case& c :
         {Case{"opaque", QImage::Format_RGB32, {0xff102030u, 0xffa0b0c0u, 0xff000000u}, QImage::Format_RGB32},
          Case{"alpha",
               QImage::Format_ARGB32,
               {0x80102030u, 0x00000000u, 0xffffffffu},
               QImage::Format_ARGB32}}) {
        SCOPED_TRACE(c.name);
        QImage image(3, 1, c.format);
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, 0, c.pixels[static_cast<std::size_t>(x)]);
        const QString path = QString::fromStdString(folder + "/" + c.name + ".px");
        ASSERT_TRUE(OxQtImageFile::WriteBaked(image, path));
        const QImage read = OxQtImageFile::Read(path);
        ASSERT_EQ(read.size(), QSize(3, 1));
        // The opaque picture has to come back as RGB32 and the one with alpha as ARGB32, so the
        // file must keep which kind it holds.
        EXPECT_EQ(read.format(), c.readFormat);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(read.pixel(x, 0), c.pixels[static_cast<std::size_t>(x)]) << x;
    }
    EXPECT_FALSE(OxQtImageFile::WriteBaked(QImage(), QString::fromStdString(folder + "/null.px")));
    // Nothing here makes the folder "none", so the file cannot be opened and the write must report
    // false.
    EXPECT_FALSE(OxQtImageFile::WriteBaked(QImage(2, 2, QImage::Format_RGB32),
                                           QString::fromStdString(folder + "/none/x.px")));
}

TEST(Bitmap, BakedFilesThatMakeNoSenseReadAsNoImage) {
    const std::string folder = OxTest::OxTestFolder::Fresh("baked-bad").string();
    const QString good = QString::fromStdString(folder + "/good.px");
    ASSERT_TRUE(OxQtImageFile::WriteBaked(QImage(2, 2, QImage::Format_RGB32), good));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Overwrites four bytes at an offset, low byte first: with(12, 40000) puts 0x40, 0x9c, 0, 0 at
    // bytes 12 to 15. It works on a copy, so each case starts from the good file and differs in
    // one thing.
    auto with = [&](int at, std::uint32_t value) {
        QByteArray changed = bytes;
        for (int i = 0; i < 4; ++i)
            changed[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        return changed;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The cases show the layout: the form at byte 4, width at 8, height at 12 and pixels from 16.
    // The last case clears the first pixel's alpha in a file marked opaque.
    for (const Case& c :
         {Case{"cut short", bytes.left(bytes.size() - 1)}, Case{"one byte too many", bytes + "x"},
          Case{"header only", bytes.left(16)}, Case{"unknown form", with(4, 2)}, Case{"no width", with(8, 0)},
          Case{"too tall", with(12, 40000)}, Case{"opaque with a clear pixel", with(16, 0x00ffffffu)}}) {
        SCOPED_TRACE(c.name);
        const QString path = QString::fromStdString(folder + "/bad.px");
        QFile out(path);
        // Every case reuses this path, so truncating matters: the 16 bytes of "header only" would
        // otherwise be followed by the rest of the longer file before it.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(c.bytes), c.bytes.size());
        // Closing flushes the buffered bytes, so Read sees the whole case.
        out.close();
        EXPECT_TRUE(OxQtImageFile::Read(path).isNull());
    }
}

} // namespace
