// Painting: which pixels the drawing calls cover, that a widget draws at its own frame inside its
// parent, and what the recording device logs.

#include "OxBitmap.h"
#include "OxFrame.h"
#include "OxGuiTestSupport.h"
#include "OxPaintLog.h"
#include "OxPainter.h"
#include "OxQtPaintDevice.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace OX::OxGui;
using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;
using OxGuiTest::Rgb;

namespace {

// Pixels are compared as text in the form OxGuiTest::Rgb gives, so a failure prints readable
// colours.
const std::string kWhite = "255,255,255";
const std::string kBlack = "0,0,0";
const std::string kRed = "255,0,0";
const std::string kGreen = "0,255,0";

/// Draws with the Qt device into a white 12 x 8 image.
template <typename Draw> QImage Paint(Draw draw) {
    // The pen is left at its default, which the cases below expect to draw a black line one pixel
    // wide; only the brush is set, to green.
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter qpainter(&image);
    OxQtPaintDevice device(qpainter);
    OxPainter painter(device);
    painter.Set_objBrush(OxBrush(OxColor(0, 255, 0), OxSolidBrush));
    draw(painter);
    // Painting must be over before the image is handed out. The device and the painter still refer
    // to qpainter here, so nothing may be drawn through them after this line.
    qpainter.end();
    return image;
}

// A rectangle to draw and some chosen pixels with the colours they must have afterwards. Pixels
// that are not listed are not checked.
struct PixelCase {
    const char* name;
    OxRectI rect;
    std::vector<std::pair<QPoint, std::string>> pixels;
};

// OxRectI is left, right, top, bottom. The first case, (2, 6, 1, 4), covers columns 2 to 5 and
// rows 1 to 3, so (5, 3) is its last outline pixel, while (6, 2) and (3, 4) lie just outside. In
// the last case left equals right, and what remains is column 4 from row 1 to row 4.
const PixelCase kRectCases[] = {
    {"outline on the outermost covered pixels, fill inside",
     OxRectI(2, 6, 1, 4),
     {{{2, 1}, kBlack},
      {{5, 1}, kBlack},
      {{2, 3}, kBlack},
      {{5, 3}, kBlack},
      {{3, 2}, kGreen},
      {{6, 2}, kWhite},
      {{3, 4}, kWhite},
      {{1, 2}, kWhite}}},
    {"edges given right to left cover the same pixels",
     OxRectI(6, 2, 4, 1),
     {{{2, 1}, kBlack}, {{5, 3}, kBlack}, {{4, 2}, kGreen}, {{6, 2}, kWhite}}},
    {"zero width is a line of the pen",
     OxRectI(4, 4, 1, 5),
     {{{4, 1}, kBlack}, {{4, 4}, kBlack}, {{5, 2}, kWhite}}},
};

TEST(Painter, DrawRectCoversLeftToRightMinusOne) {
    for (const PixelCase& test : kRectCases) {
        SCOPED_TRACE(test.name);
        // Each case starts from a fresh white image, so no case can pass on the pixels of an
        // earlier one.
        const QImage image = Paint([&](OxPainter& painter) { painter.OxDrawRect(test.rect, false); });
        for (const auto& [at, rgb] : test.pixels)
            EXPECT_EQ(Rgb(image, at.x(), at.y()), rgb) << "at " << at.x() << "," << at.y();
    }
}

TEST(Painter, TranslateMovesLaterCallsAndLineIncludesBothEnds) {
    const QImage image = Paint([](OxPainter& painter) {
        // Moves the line from (0, 0)-(4, 0) to (3, 2)-(7, 2). Unlike a rectangle's right edge, the
        // end point of a line is painted: column 7 is red and column 8 is not.
        painter.OxTranslate(3, 2);
        painter.Set_objPen(OxPen(OxColor(255, 0, 0), 1.0f));
        painter.OxDrawLine(OxPoint3DI(0, 0), OxPoint3DI(4, 0), false);
    });
    EXPECT_EQ(Rgb(image, 3, 2), kRed);
    EXPECT_EQ(Rgb(image, 7, 2), kRed);
    EXPECT_EQ(Rgb(image, 2, 2), kWhite);
    EXPECT_EQ(Rgb(image, 8, 2), kWhite);
}

/// Finds the bounding box of the non-white pixels.
QRect InkBox(const QImage& image) {
    // Starts as a null rectangle. Uniting that with a pixel gives just the pixel, so the first ink
    // found begins the box, and an all-white image returns a null box. Partly shaded edge pixels
    // count as ink, since they are not pure white either.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST(Painter, StaticTextHangsBelowAndRightOfItsPoint) {
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read below.
        QPainter qpainter(&image);
        OxQtPaintDevice device(qpainter);
        OxPainter painter(device);
        std::string text = "Mar/2016";
        OxPoint3DI at(20, 15);
        painter.OxDrawStaticText(text, at, false);
    }
    const QRect ink = InkBox(image);
    // Without this stop, a null box would fail the position checks below with misleading numbers.
    ASSERT_FALSE(ink.isNull()) << "no text drawn (no font?)";
    // The exact ink depends on the font, so a few pixels of room are left: 3 to the right and 5
    // down. Were y = 15 the baseline, the capital M would stand above it and the top would be less
    // than 15.
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 23);
    EXPECT_GE(ink.top(), 15);
    EXPECT_LE(ink.top(), 20) << "the point is the text's top-left corner, not its baseline";
}

/// A frame that also draws a mark at its own frame's top-left, as the ruler draws from its frame edges.
struct MarkFrame : OxFrame {
    using OxFrame::OxFrame;
    int OnPaint(OxPainter* painter) override {
        // The base class paints first, since its background would cover the mark otherwise.
        OxFrame::OnPaint(painter);
        // The painter works in the parent's coordinates, so the frame's own left and top have to
        // be added to everything drawn here.
        const OxRectI frame = Get_objFrame();
        painter->Set_objBrush(OxBrush(OxColor(0, 255, 0), OxSolidBrush));
        painter->OxDrawRect(OxRectI(frame.Get_intLeft() + 2, frame.Get_intLeft() + 5, frame.Get_intTop() + 2,
                                    frame.Get_intTop() + 5),
                            false);
        return 1;
    }
};

TEST(Painter, ChildDrawsAtItsFrameInItsParentsCoordinates) {
    OxFrame host;
    host.Set_objFrame(OxRectI(0, 60, 0, 40));
    host.Set_objBackBrush(OxBrush(OxColor(255, 255, 255), OxSolidBrush));
    // Not deleted in the test, because the host releases its sub-widgets.
    auto* child = new MarkFrame(&host);
    child->Set_objFrame(OxRectI(10, 30, 5, 25));
    child->Set_objBackBrush(OxBrush(OxColor(255, 0, 0), OxSolidBrush));
    // Text would put font-dependent pixels on the background that is sampled below.
    child->Set_blnDrawFrameText(false);
    host.AddSubWidget(child);
    const QImage image = OxGuiTest::Grab(host);
    ASSERT_EQ(image.size(), QSize(60, 40));
    // The child's frame (10, 30, 5, 25) covers columns 10 to 29 and rows 5 to 24, hence its
    // corners at (10, 5) and (29, 24). The mark starts at 10 + 2 = 12 and 5 + 2 = 7 and is 3
    // pixels wide, so (12, 7) is its outline and (13, 8) its inside.
    struct {
        const char* name;
        QPoint at;
        std::string rgb;
    } expected[] = {
        {"host border", {0, 0}, kBlack},
        {"host border far corner", {59, 39}, kBlack},
        {"host background", {5, 30}, kWhite},
        {"child border top-left", {10, 5}, kBlack},
        {"child border bottom-right", {29, 24}, kBlack},
        {"just outside the child", {30, 25}, kWhite},
        {"child background", {20, 20}, kRed},
        {"child's mark at frame + 2", {12, 7}, kBlack},
        {"inside the mark", {13, 8}, kGreen},
    };
    for (const auto& test : expected)
        EXPECT_EQ(Rgb(image, test.at.x(), test.at.y()), test.rgb) << test.name;
}

TEST(Painter, FramePaintsBackgroundBorderAndTextAndKeepsTheBrush) {
    OxFrame frame;
    // The frame starts at 250 and not at 0, so drawing that ignored the frame's position would be
    // noticed.
    frame.Set_objFrame(OxRectI(250, 700, 0, 50));
    const OxBrush grey(OxColor(200, 200, 200), OxSolidBrush);
    frame.Set_objBackBrush(grey);
    frame.Set_strText("Ruler");
    OxPaintLog log;
    OxPainter painter(log);
    const OxBrush before(OxColor(1, 2, 3), OxSolidBrush);
    painter.Set_objBrush(before);
    // Empties the log, so the indexes below count only what OnPaint does.
    log.Clear();
    EXPECT_EQ(frame.OnPaint(&painter), 1);
    const auto& calls = log.Get_arrCalls();
    // The indexes below rely on this count and on the order of painting: the background first,
    // then the border, then the text on top. The calls at 1 and 3 are counted but not examined.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].enmKind, OxPaintLog::KindFill);
    EXPECT_EQ(calls[0].objRect, frame.Get_objFrame());
    EXPECT_EQ(calls[0].objBrush.Get_objColor(), grey.Get_objColor());
    EXPECT_EQ(calls[2].enmKind, OxPaintLog::KindRect);
    EXPECT_EQ(calls[2].objRect, frame.Get_objFrame());
    EXPECT_EQ(calls[2].objBrush.Get_enmStyle(), OX::OxCore::OxNoBrush) << "the border fills nothing";
    EXPECT_EQ(calls[4].enmKind, OxPaintLog::KindText);
    EXPECT_EQ(calls[4].strText, "Ruler");
    // The text is set in from the frame's top-left corner by 4 and 2: 250 + 4 = 254 and 0 + 2 = 2.
    EXPECT_EQ(calls[4].objFrom, OxPoint3DI(254, 2));
    // OnPaint has to put back the brush it found, or the caller's next shape would be filled in
    // the frame's colour.
    EXPECT_EQ(painter.Get_objBrush().Get_objColor(), before.Get_objColor());

    log.Clear();
    frame.Set_blnDrawFrameText(false);
    OxBitmap bitmap;
    bitmap.SetPixels(2, 1, {0xffff0000u, 0xff0000ffu});
    frame.Set_objBitmap(bitmap);
    frame.OnPaint(&painter);
    // An ASSERT, since front() on an empty list in the next line would be undefined.
    ASSERT_FALSE(log.Calls(OxPaintLog::KindBitmap).empty());
    // The bitmap is only 2 x 1 pixels, yet it is drawn over the whole frame.
    EXPECT_EQ(log.Calls(OxPaintLog::KindBitmap).front().objRect, frame.Get_objFrame());
    EXPECT_TRUE(log.Calls(OxPaintLog::KindFill).empty()) << "a bitmap replaces the brush";
    EXPECT_TRUE(log.Calls(OxPaintLog::KindText).empty());
}

TEST(Painter, LogStampsEachCallWithPenBrushAndOrigin) {
    OxPaintLog log;
    OxPainter painter(log);
    const OxPen thick(OxColor(0, 0, 0), 3.0f);
    painter.Set_objPen(thick);
    painter.OxTranslate(250, 0);
    // Translations add up: 250 - 50 = 200 across and 0 + 10 = 10 down.
    painter.OxTranslate(-50, 10);
    painter.OxDrawLine(OxPoint3DI(1, 2), OxPoint3DI(3, 4), false);
    const auto lines = log.Calls(OxPaintLog::KindLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].objPen.Get_sngWidth(), 3.0f);
    // The log keeps points as the caller gave them and the origin beside them, so the line ends at
    // (3, 4) and not at (203, 14).
    EXPECT_EQ(lines[0].objOrigin, OxPoint3DI(200, 10));
    EXPECT_EQ(lines[0].objTo, OxPoint3DI(3, 4));
    EXPECT_EQ(painter.Get_objOrigin(), OxPoint3DI(200, 10));
}

} // namespace
