// The renderer's geometry beside the drawing itself: lines cut to the chart, bars widened to 2 pixels, the
// arrowhead's corners, and the pens of the three looks of a constraint line.

#include "OxChartRenderer.h"

#include "OxPaintLog.h"
#include "OxPainter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxPaintLog;
using OX::OxProject::OxChartRenderer;

// Only x and y are written, as "x,y", so an expected point can stand in a table as a plain string
// and a mismatch prints both points readably.
std::string Text(const OxPoint3DI& p) {
    return std::to_string(p.Get_intX()) + "," + std::to_string(p.Get_intY());
}

TEST(OxChartRendererTest, ASegmentIsCutToThePixelsOfTheClip) {
    // The rectangle takes left, right, top, bottom. Right and bottom are the first pixels outside,
    // so 899 and 624 are the furthest a cut end may reach.
    const OxRectI clip(250, 900, 50, 625); // pixels 250 .. 899 by 50 .. 624
    // cutFrom and cutTo are compared only where kept is true, which is why the dropped lines leave
    // them empty.
    struct Case {
        const char* name;
        OxPoint3DI from, to;
        bool kept;
        const char *cutFrom, *cutTo;
    };
    // A cut keeps the line's slope. The line to (1000, 200) falls 1 for every 2 across, so at x
    // 899 it is at y 149.5, expected as 150. The line from (200, 500) falls 1 for 1: it enters at
    // x 250 with y 550 and meets y 624 at x 324. The dropped lines miss the clip by a single
    // pixel, at x 249 or y 625.
    const Case cases[] = {
        {"inside: unchanged", {300, 100}, {500, 200}, true, "300,100", "500,200"},
        {"leaving on the right", {800, 100}, {1000, 200}, true, "800,100", "899,150"},
        {"coming from far left", {-1000000, 100}, {300, 100}, true, "250,100", "300,100"},
        {"in on the left, out at the bottom", {200, 500}, {400, 700}, true, "250,550", "324,624"},
        {"wholly left", {100, 100}, {249, 300}, false, "", ""},
        {"wholly below", {300, 625}, {600, 700}, false, "", ""},
        {"along the left edge's outside", {249, 60}, {249, 600}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ClipSegment moves the ends in place, so each case hands it copies of its own.
        OxPoint3DI from = c.from, to = c.to;
        ASSERT_EQ(OxChartRenderer::ClipSegment(from, to, clip), c.kept);
        if (!c.kept)
            continue;
        EXPECT_EQ(Text(from), c.cutFrom);
        EXPECT_EQ(Text(to), c.cutTo);
    }
}

TEST(OxChartRendererTest, AZeroWidthBarBecomesTwoPixelsWideWithinTheChart) {
    struct Case {
        const char* name;
        OxRectI bar;
        int limit;
        int left, right;
    };
    // The limit is an exclusive right edge: a bar at 900 has no room to its right, so it grows
    // leftwards to 898. A width of 1 or of -100 passes through unchanged.
    const Case cases[] = {
        {"zero width: rightwards", OxRectI(300, 300, 60, 74), 900, 300, 302},
        {"at the right edge: leftwards", OxRectI(900, 900, 60, 74), 900, 898, 900},
        {"one pixel wide: kept", OxRectI(300, 301, 60, 74), 900, 300, 301},
        {"an end before the start: kept", OxRectI(450, 350, 60, 74), 900, 450, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OxRectI wide = OxChartRenderer::WidenThinBar(c.bar, c.limit);
        EXPECT_EQ(wide.Get_intLeft(), c.left);
        EXPECT_EQ(wide.Get_intRight(), c.right);
        EXPECT_EQ(wide.Get_intTop(), 60);
        EXPECT_EQ(wide.Get_intBottom(), 74);
    }
}

TEST(OxChartRendererTest, TheArrowheadPointsAlongItsLineWithItsTipAtTheEnd) {
    OxPaintLog log;
    OX::OxGui::OxPainter painter(log);
    const OxColor red(255, 0, 0, 255);
    OxChartRenderer::DrawArrowhead(painter, OxPoint3DI(100, 50), OxPoint3DI(200, 50), red);
    // Start and end coincide here. Both calls draw into the same log, so the single polygon
    // expected below is the first call's.
    OxChartRenderer::DrawArrowhead(painter, OxPoint3DI(100, 50), OxPoint3DI(100, 50), red);
    const auto heads = log.Calls(OxPaintLog::KindPolygon);
    ASSERT_EQ(heads.size(), 1u) << "no direction, no head";
    ASSERT_EQ(heads[0].arrPoints.size(), 3u);
    EXPECT_EQ(Text(heads[0].arrPoints[0]), "200,50");
    // The line runs along (1, 0), so the middle of the head's base is (190, 50) and its two
    // corners lie 5 above and below that.
    EXPECT_EQ(Text(heads[0].arrPoints[1]), "190,55") << "10 back, 5 to one side";
    EXPECT_EQ(Text(heads[0].arrPoints[2]), "190,45");
    EXPECT_EQ(heads[0].objBrush.Get_objColor(), red);
}

TEST(OxChartRendererTest, ALineCutAtTheChartKeepsItsHeadOnlyWhenItsEndIsInside) {
    // One log serves every call of this test, so the polygon counts add up from call to call.
    OxPaintLog log;
    OX::OxGui::OxPainter painter(log);
    const OxRectI clip(250, 900, 50, 625);
    const OxRectI a(300, 400, 60, 74);
    OxPoint3DI from, to;
    // End to begin from a's bottom right to b's bottom left, b far right of the chart.
    ASSERT_TRUE(OxChartRenderer::DrawLink(painter, OX::OxProject::OxEndToBegin, a,
                                          OxRectI(5000, 5100, 84, 98), &clip, &from, &to));
    EXPECT_EQ(Text(from), "400,74");
    // Uncut, the line would end at (5000, 98). The head belongs to that end, so none is drawn
    // where the chart's edge cuts the line.
    EXPECT_EQ(to.Get_intX(), 899);
    EXPECT_TRUE(log.Calls(OxPaintLog::KindPolygon).empty());
    EXPECT_FALSE(OxChartRenderer::DrawLink(painter, OX::OxProject::OxEndToBegin, OxRectI(-900, -800, 60, 74),
                                           OxRectI(-300, -200, 84, 98), &clip))
        << "both ends left of the chart: nothing";
    EXPECT_FALSE(OxChartRenderer::DrawLink(painter, 7, a, a, &clip)) << "a kind outside the four";
    // This line runs from (300, 74) to (500, 98), wholly inside the clip, and so keeps its head.
    // The count of 1 below also shows that the two refused calls before it drew no head.
    ASSERT_TRUE(OxChartRenderer::DrawLink(painter, OX::OxProject::OxBeginToBegin, a,
                                          OxRectI(500, 600, 84, 98), &clip));
    EXPECT_EQ(log.Calls(OxPaintLog::KindPolygon).size(), 1u);
}

TEST(OxChartRendererTest, TheThreeLooksOfALine) {
    const OxPen plain = OxChartRenderer::LinkPen(OxChartRenderer::OxPlainLink);
    const OxPen critical = OxChartRenderer::LinkPen(OxChartRenderer::OxCriticalLink);
    const OxPen broken = OxChartRenderer::LinkPen(OxChartRenderer::OxBrokenLink);
    EXPECT_EQ(plain.Get_objColor(), OxColor(0, 0, 0, 255));
    EXPECT_EQ(plain.Get_enmStyle(), OxPen::OxSolidLine);
    EXPECT_EQ(critical.Get_objColor(), OxColor(200, 0, 200, 255));
    EXPECT_EQ(critical.Get_enmStyle(), OxPen::OxSolidLine);
    EXPECT_EQ(broken.Get_objColor(), OxColor(255, 0, 0, 255));
    EXPECT_EQ(broken.Get_enmStyle(), OxPen::OxDashLine);
    // All three pens share one width, so the looks differ only in colour and in the dashes.
    for (const OxPen& pen : {plain, critical, broken})
        EXPECT_EQ(pen.Get_sngWidth(), 3.0f);
}

} // namespace
