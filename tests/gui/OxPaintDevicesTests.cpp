// The paint devices that are not widgets: the SVG file covers exactly the pixels the image canvas covers
// (rendered back with Qt SVG), both and the PDF file put their file in place only when finished, the image
// canvas's own pixels, clipping and text metrics on the Qt device and in the recording log.

#include "OxGuiTestSupport.h"
#include "OxImageCanvas.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxPdfFile.h"
#include "OxSvgFile.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

using namespace OX::OxGui;
using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;

namespace {

namespace fs = std::filesystem;

// Gives each test a folder named after itself, so tests never see each other's files. It must be
// called while a test runs, because current_test_info() is null otherwise.
fs::path Folder() {
    return OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Reads in binary mode, so line ends and PDF bytes arrive as they are on disk. A file that cannot
// be opened gives an empty string, which then shows up as a mismatch in the caller's check.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

OxPen Pen(int red, int green, int blue, float width) {
    OxPen pen;
    pen.Set_objColor(OxColor(red, green, blue, 255));
    pen.Set_sngWidth(width);
    return pen;
}

/// Rectangles of every shape, lines straight across and down in both widths, a fill and a translation:
/// what a chart draws, without text (whose pixels depend on the renderer's glyphs) and clips (which the
/// SVG renderer at hand, of SVG Tiny, ignores).
void Drawing(OxPainter& painter) {
    painter.Set_objPen(Pen(0, 0, 0, 1.0f));
    // OxRectI takes left, right, top, bottom, so this covers the whole 40 x 30 picture.
    painter.OxFillRect(OxRectI(0, 40, 0, 30), OxBrush(OxColor(255, 255, 255, 255), OxSolidBrush));
    painter.Set_objBrush(OxBrush(OxColor(0, 0, 255, 255), OxSolidBrush));
    // The right and bottom edges are exclusive: columns 2 to 11 and rows 2 to 8.
    painter.OxDrawRect(OxRectI(2, 12, 2, 9), false);
    painter.Set_objBrush(OxBrush(OxColor(255, 0, 0, 255), OxSolidBrush));
    // Must cover columns 14 to 19 and rows 3 to 11, the same as with the edges in order.
    painter.OxDrawRect(OxRectI(20, 14, 12, 3), false); // edges given in reverse
    painter.OxDrawRect(OxRectI(25, 26, 2, 8), false);  // one pixel wide
    painter.OxDrawRect(OxRectI(30, 30, 2, 8), false);  // no width: a line
    painter.Set_objBrush(OxBrush());
    painter.OxDrawRect(OxRectI(2, 8, 18, 28), false); // outline only
    painter.OxDrawLine(OxPoint3DI(10, 20), OxPoint3DI(20, 20), false);
    // Both pen widths are odd. With the line centred on the middle of its pixels, at 34.5, a width
    // of 3 reaches from 33 to 36 and ends on pixel borders, so no pixel is partly covered and the
    // pictures can be compared exactly.
    painter.Set_objPen(Pen(0, 128, 0, 3.0f));
    painter.OxDrawLine(OxPoint3DI(34, 12), OxPoint3DI(34, 26), false);
    painter.Set_objPen(Pen(0, 0, 0, 1.0f));
    // Moves the next line from columns 30 to 33 to columns 35 to 38. Translations add up, so the
    // -5 afterwards brings the origin back.
    painter.OxTranslate(5, 0);
    painter.OxDrawLine(OxPoint3DI(30, 28), OxPoint3DI(33, 28), false);
    painter.OxTranslate(-5, 0);
}

// Goes through the saved PNG and reads it back, so the comparison sees what the file holds. RGB32
// is also the format of SvgPicture's image.
QImage CanvasPicture(const std::function<void(OxPainter&)>& draw, const fs::path& png) {
    OxImageCanvas canvas(40, 30);
    draw(*canvas.Painter());
    std::string error;
    // An ASSERT cannot stand in a function that returns a value. If saving fails, the image read
    // back is null and the caller's size check stops the test.
    EXPECT_EQ(canvas.SavePng(png.string(), error), 1) << error;
    return QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
}

QImage SvgPicture(const std::function<void(OxPainter&)>& draw, const fs::path& svg) {
    OxSvgFile file;
    std::string error;
    EXPECT_EQ(file.Open(svg.string(), 40, 30, "drawing", error), 1) << error;
    draw(*file.Painter());
    // The SVG appears at its path only with Finish, so it has to come before the renderer reads
    // the file.
    EXPECT_EQ(file.Finish(error), 1) << error;
    QImage image(40, 30, QImage::Format_RGB32);
    // A new QImage has undefined pixels and the renderer paints only what the SVG draws, so the
    // background is set first.
    image.fill(Qt::white);
    QSvgRenderer renderer(QString::fromStdString(svg.string()));
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST(OxPaintDevicesTest, TheSvgFileCoversThePixelsTheImageCanvasCovers) {
    const fs::path folder = Folder();
    const QImage raster = CanvasPicture(Drawing, folder / "drawing.png");
    const QImage vector = SvgPicture(Drawing, folder / "drawing.svg");
    // The loops below take their bounds from raster and use them on vector too, so a different
    // size must end the test here.
    ASSERT_EQ(raster.size(), vector.size());
    int differ = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (OxGuiTest::Rgb(raster, x, y) != OxGuiTest::Rgb(vector, x, y)) {
                // ADD_FAILURE notes the pixel and goes on. The eleventh differing pixel ends the
                // test, where two wholly different pictures would otherwise give 40 x 30 = 1200
                // messages.
                ADD_FAILURE() << "at " << x << "," << y << ": canvas " << OxGuiTest::Rgb(raster, x, y)
                              << ", svg " << OxGuiTest::Rgb(vector, x, y);
                if (++differ > 10)
                    return;
            }
}

TEST(OxPaintDevicesTest, WhatIsDrawnWithinAClipLiesInAGroupCutByIt) {
    const fs::path svg = Folder() / "clip.svg";
    OxSvgFile file;
    std::string error;
    ASSERT_EQ(file.Open(svg.string(), 40, 30, "", error), 1) << error;
    OxPainter& painter = *file.Painter();
    // The translation is set before the clip, so it applies to the clip rectangle as well as to
    // the lines.
    painter.OxTranslate(1, 2);
    painter.OxSetClipRect(OxRectI(12, 18, 22, 28));
    painter.OxDrawLine(OxPoint3DI(0, 25), OxPoint3DI(30, 25), false);
    painter.OxClearClip();
    painter.OxDrawLine(OxPoint3DI(0, 5), OxPoint3DI(30, 5), false);
    ASSERT_EQ(file.Finish(error), 1) << error;
    const std::string text = Contents(svg);
    // The file holds translated coordinates. The clip starts at 12 + 1 = 13 and 22 + 2 = 24, with
    // 18 - 12 = 6 and 28 - 22 = 6 as its size. The line starts at 0 + 1 + 0.5 = 1.5 and 25 + 2 +
    // 0.5 = 27.5, the half leading to the middle of the pixel.
    const std::string clip =
        "<defs><clipPath id=\"clip1\"><rect x=\"13\" y=\"24\" width=\"6\" height=\"6\"/></clipPath></defs>\n"
        "<g clip-path=\"url(#clip1)\">\n<line x1=\"1.5\" y1=\"27.5\"";
    EXPECT_NE(text.find(clip), std::string::npos) << text;
    EXPECT_NE(text.find("</g>\n<line x1=\"1.5\" y1=\"7.5\""), std::string::npos)
        << "after the clip, outside it:\n"
        << text;
}

TEST(OxPaintDevicesTest, TheSvgTextIsXmlWhateverTheNameHolds) {
    const fs::path svg = Folder() / "text.svg";
    OxSvgFile file;
    std::string error;
    ASSERT_EQ(file.Open(svg.string(), 100, 40, "a <title> & \"more\"", error), 1) << error;
    // Three kinds of trouble in one text: markup characters, which need escaping, a control
    // character that XML 1.0 forbids even when escaped, and a byte that occurs in no UTF-8 text.
    // The tab is allowed and has to stay.
    file.Painter()->OxDrawStaticText("<&> \x01\t\xff tail", OxPoint3DI(2, 3), false);
    ASSERT_EQ(file.Finish(error), 1) << error;
    const std::string text = Contents(svg);
    EXPECT_NE(text.find("<title>a &lt;title&gt; &amp; &quot;more&quot;</title>"), std::string::npos) << text;
    EXPECT_NE(text.find(">&lt;&amp;&gt; \xEF\xBF\xBD\t\xEF\xBF\xBD tail</text>"), std::string::npos)
        << "a control character and a byte that is no UTF-8 become U+FFFD:\n"
        << text;
    // A full parse, since the searches above look at two places of the file only.
    EXPECT_TRUE(QSvgRenderer(QString::fromStdString(svg.string())).isValid());
}

TEST(OxPaintDevicesTest, FilesTakeTheirPlaceOnlyWhenFinished) {
    const fs::path folder = Folder();
    const fs::path svg = folder / "kept.svg";
    const fs::path pdf = folder / "kept.pdf";
    // Both targets exist beforehand, so a device that wrote straight to its path would destroy
    // this content.
    for (const fs::path& path : {svg, pdf})
        std::ofstream(path) << "before";
    std::string error;
    {
        // The file leaves its scope without Finish, so its destructor has to give up what was
        // drawn.
        OxSvgFile file;
        ASSERT_EQ(file.Open(svg.string(), 10, 10, "", error), 1) << error;
        file.Painter()->OxDrawLine(OxPoint3DI(0, 0), OxPoint3DI(5, 5), false);
        EXPECT_EQ(Contents(svg), "before") << "while drawing";
    }
    {
        OxPdfFile file;
        ASSERT_EQ(file.Open(pdf.string(), OxPaperA4, true, "", error), 1) << error;
        file.Painter()->OxDrawLine(OxPoint3DI(0, 0), OxPoint3DI(5, 5), false);
        EXPECT_EQ(file.NewPage(), 1);
    }
    EXPECT_EQ(Contents(svg), "before") << "an SVG never finished";
    EXPECT_EQ(Contents(pdf), "before") << "a PDF never finished";
    // Only kept.svg and kept.pdf may remain; a temporary file left by an unfinished device would
    // make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "nothing else left";
    OxPdfFile file;
    ASSERT_EQ(file.Open(pdf.string(), OxPaperLetter, false, "pages", error), 1) << error;
    EXPECT_GT(file.PageHeight(), file.PageWidth()) << "portrait";
    EXPECT_EQ(file.NewPage(), 1);
    ASSERT_EQ(file.Finish(error), 1) << error;
    // Every PDF file starts with this signature, so the old "before" has been replaced.
    EXPECT_EQ(Contents(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(file.Painter(), nullptr) << "finished";
    const fs::path missing = folder / "missing" / "a.pdf";
    OxPdfFile refused;
    // The parent folder does not exist. Open must report that through its result and the error
    // text, and must not create the folder.
    EXPECT_EQ(refused.Open(missing.string(), OxPaperA4, true, "", error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

TEST(OxPaintDevicesTest, TheImageCanvasStartsWhiteAndRefusesWhatItCannotHold) {
    OxImageCanvas canvas(4, 3);
    ASSERT_FALSE(canvas.IsNull());
    // The last pixel of a 4 x 3 canvas; column 4 in the next check is the first one outside.
    EXPECT_EQ(canvas.GetPixel(3, 2), OxColor(255, 255, 255, 255));
    EXPECT_EQ(canvas.GetPixel(4, 0), OxColor(0, 0, 0, 0)) << "outside";
    // One column wide: column 1, rows 0 to 2.
    canvas.Painter()->OxFillRect(OxRectI(1, 2, 0, 3), OxBrush(OxColor(9, 8, 7, 255), OxSolidBrush));
    EXPECT_EQ(canvas.GetPixel(1, 1), OxColor(9, 8, 7, 255));
    EXPECT_TRUE(OxImageCanvas(0, 5).IsNull());
    // A canvas without pixels has no painter either, so callers must check before they draw.
    EXPECT_EQ(OxImageCanvas(0, 5).Painter(), nullptr);
    std::string error;
    const fs::path missing = Folder() / "missing" / "a.png";
    EXPECT_EQ(canvas.SavePng(missing.string(), error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

TEST(OxPaintDevicesTest, AClipKeepsDrawingInsideAndTheLogRecordsItWithFixedMetrics) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        OxImageCanvas canvas(10, 10);
        OxPainter& painter = *canvas.Painter();
        // Leaves columns and rows 2 to 4 open. The checks below take both corners of that area,
        // (2, 2) and (4, 4), and pixels just beyond it.
        painter.OxSetClipRect(OxRectI(2, 5, 2, 5));
        painter.OxFillRect(OxRectI(0, 10, 0, 10), OxBrush(OxColor(255, 0, 0, 255), OxSolidBrush));
        painter.OxClearClip();
        painter.OxFillRect(OxRectI(8, 10, 8, 10), OxBrush(OxColor(0, 0, 255, 255), OxSolidBrush));
        EXPECT_EQ(canvas.GetPixel(2, 2), OxColor(255, 0, 0, 255));
        EXPECT_EQ(canvas.GetPixel(4, 4), OxColor(255, 0, 0, 255));
        EXPECT_EQ(canvas.GetPixel(5, 4), OxColor(255, 255, 255, 255)) << "right of the clip";
        EXPECT_EQ(canvas.GetPixel(1, 1), OxColor(255, 255, 255, 255)) << "above and left of it";
        EXPECT_EQ(canvas.GetPixel(9, 9), OxColor(0, 0, 255, 255)) << "the clip cleared";
        // Widths on the Qt device depend on the font at hand, so they are compared with each other
        // and not with fixed numbers.
        EXPECT_GT(painter.OxTextWidth("WWWW"), painter.OxTextWidth("W"));
        EXPECT_GT(painter.OxTextHeight(), 5);
    }
    OxPaintLog log;
    OxPainter painter(log);
    painter.OxSetClipRect(OxRectI(1, 2, 3, 4));
    painter.OxClearClip();
    // Setting and clearing a clip are both logged under this kind, in call order; blnClip tells
    // them apart.
    const std::vector<OxPaintLog::Call> clips = log.Calls(OxPaintLog::KindClip);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[0].blnClip);
    EXPECT_EQ(clips[0].objRect, OxRectI(1, 2, 3, 4));
    EXPECT_FALSE(clips[1].blnClip);
    // The log needs no font: three characters of 7 make 21 on every machine.
    EXPECT_EQ(painter.OxTextWidth("abc"), 21);
    EXPECT_EQ(painter.OxTextHeight(), 14);
}

} // namespace
