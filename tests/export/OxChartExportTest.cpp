// The chart written out, checked by content: a PNG's pixels at the bars and the line, an SVG read as XML
// (its bar rectangles, lines and names), a PDF's pages, text and pixels read back with poppler, the pages'
// split by rows and by time, the limits and failures that leave the target as it was.

#include "OxChartExport.h"
#include "OxExportTestSupport.h"
#include "OxPdfFile.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using OX::OxProject::OxChartExport;
using OX::OxProject::OxDayScale;
using OX::OxProject::OxExportOptions;
using OX::OxProject::OxMonthScale;
using OxExportTest::LogPages;
using OxExportTest::SmallPlan;
using OxTest::Date;

// Colours are compared as text in the form the picture's At returns: decimal red, green and blue
// with commas and no spaces.
const std::string kBlue = "0,0,255";
const std::string kRed = "255,0,0";
const std::string kWhite = "255,255,255";
const std::string kBlack = "0,0,0";

// True when all three channels are below 100, which lets smoothed lines and letters pass without
// being pure black. The bars' pure blue and red are not dark, as one channel is 255, and text that
// does not parse counts as not dark.
bool Dark(const std::string& rgb) {
    int r = 0, g = 0, b = 0;
    return std::sscanf(rgb.c_str(), "%d,%d,%d", &r, &g, &b) == 3 && r < 100 && g < 100 && b < 100;
}

// Read in binary so that the bytes come back unchanged. A file that cannot be opened gives an
// empty string, so compare with the expected contents and not just with another read.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OxChartExportTest : public ::testing::Test {
protected:
    OxChartExportTest()
        : folder(
              OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A fixed range of 14 days keeps the expected pixels independent of the plan's own dates:
        // a day is 50 wide from x 250, so day d of January begins at 250 + (d - 1) * 50. Tests
        // change these options freely, since the fixture is made anew for each test.
        options.blnRange = true;
        options.objFrom = Date(2016, 1, 1);
        options.objTo = Date(2016, 1, 14);
        options.strTitle = "Test plan";
    }

    /// A plan of count leaf tasks "Task 1" .. over days from 1 January 2016, each a day long.
    static void Tasks(OX::OxProject::OxProjectModel& model, int count) {
        for (int i = 0; i < count; ++i) {
            OX::OxProject::OxProjectTask* task = model.CreateSubTask("Task " + std::to_string(i + 1));
            // The remainder keeps starts within 1 to 28 January and ends within 2 to 29, whatever
            // the count. Task 29 begins on the 1st again, so tasks from there on share their dates
            // with earlier ones.
            SmallPlan::Dates(task, Date(2016, 1, 1 + i % 28), Date(2016, 1, 2 + i % 28));
        }
        model.UpdateSyncModel();
    }

    fs::path folder;
    SmallPlan plan;
    OxExportOptions options;
    std::string error;
};

TEST_F(OxChartExportTest, PngShowsTheBarsTheLineTheRulerAndTheNames) {
    const fs::path png = folder / "chart.png";
    ASSERT_EQ(OxChartExport::WritePng(plan.model, options, png.string(), error), 1) << error;
    const OxTest::OxTestPicture picture = OxTest::OxTestPicture::FromPng(png.string());
    ASSERT_FALSE(picture.IsNull());
    // 250 + 700 = 950 wide and 50 + 72 = 122 high, the same size the SVG test expects.
    EXPECT_EQ(picture.Width(), 250 + 14 * 50) << "the tree column and 14 days";
    EXPECT_EQ(picture.Height(), 50 + 3 * 24) << "the ruler and three rows";
    struct Case {
        const char* name;
        int x, y;
        std::string rgb;
    };
    // Rows are 24 high below the ruler's 50, so their middles lie at 62, 86 and 110. Alpha runs
    // from 300 to 500, Alpha one from 300 to 400 and Beta from 550 to 800. The points keep clear
    // of the outlines, and 298 is just outside Alpha's.
    const Case cases[] = {
        {"inside Alpha, which has a subtask", 400, 62, kBlue},
        {"inside Alpha one, a leaf", 350, 86, kRed},
        {"inside Beta, a leaf", 675, 110, kRed},
        {"left of Alpha's bar", 298, 62, kWhite},
        {"the chart away from the bars", 900, 62, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture.At(c.x, c.y), c.rgb);
    }
    EXPECT_TRUE(Dark(picture.At(300, 62))) << "Alpha's left outline";
    // Halfway along, the line is clear of both bars: Alpha one ends at x 400 and Beta begins at
    // 550.
    EXPECT_TRUE(Dark(picture.At(475, 105))) << "the end-to-begin line halfway from (400, 93) to (550, 117)";
    // 2 January begins at 250 + 50 = 300, so that is where its tick stands; 310 lies inside the
    // day.
    EXPECT_TRUE(Dark(picture.At(300, 46))) << "the ruler's tick of 2 January";
    EXPECT_FALSE(Dark(picture.At(310, 46))) << "no tick between the days";
    // Counting dark pixels in the name's area shows that text was drawn there without tying the
    // test to a font's exact shapes.
    int dark = 0;
    for (int x = 20; x < 200; ++x)
        for (int y = 76; y < 96; ++y)
            dark += Dark(picture.At(x, y)) ? 1 : 0;
    EXPECT_GT(dark, 20) << "Alpha one's name in the tree column";
}

TEST_F(OxChartExportTest, SvgIsXmlWithOneFilledRectanglePerBarAndOneLinePerConstraint) {
    const fs::path svg = folder / "chart.svg";
    ASSERT_EQ(OxChartExport::WriteSvg(plan.model, options, svg.string(), error), 1) << error;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(svg.c_str())) << "well-formed XML";
    const pugi::xml_node root = document.child("svg");
    EXPECT_STREQ(root.attribute("width").value(), "950");
    EXPECT_STREQ(root.attribute("height").value(), "122");
    EXPECT_STREQ(root.child_value("title"), "Test plan");
    std::vector<std::string> blue, red, thick, texts;
    for (const pugi::xpath_node& node : document.select_nodes("//rect")) {
        const pugi::xml_node rect = node.node();
        const std::string box = std::string(rect.attribute("x").value()) + " " + rect.attribute("y").value() +
                                " " + rect.attribute("width").value() + " " +
                                rect.attribute("height").value();
        const std::string fill = rect.attribute("fill").value();
        if (fill == "#0000ff")
            blue.push_back(box);
        if (fill == "#ff0000")
            red.push_back(box);
    }
    // The width of 3 picks the constraint lines out from the thinner ones, such as the ruler's and
    // the outlines.
    for (const pugi::xpath_node& node : document.select_nodes("//line[@stroke-width='3']")) {
        const pugi::xml_node line = node.node();
        thick.push_back(std::string(line.attribute("x1").value()) + " " + line.attribute("y1").value() + " " +
                        line.attribute("x2").value() + " " + line.attribute("y2").value());
    }
    for (const pugi::xpath_node& node : document.select_nodes("//text"))
        texts.push_back(node.node().child_value());
    // A bar's fill: one rectangle inside its outline of one pixel.
    EXPECT_EQ(blue, (std::vector<std::string>{"301 56 198 12"}));
    // Alpha one's bar runs from x 300 to 400, so its fill begins at 301 and is 100 - 2 = 98 wide.
    // Beta's runs from 550 to 800, giving 551 and 248. Their y values lie one row of 24 apart. The
    // lists follow document order, so drawing the rows in another order would fail here too.
    EXPECT_EQ(red, (std::vector<std::string>{"301 80 98 12", "551 104 248 12"}));
    // The ends are the pixels (400, 93) and (550, 117) moved by half a pixel, to the pixels'
    // centres.
    EXPECT_EQ(thick, (std::vector<std::string>{"400.5 93.5 550.5 117.5"}));
    // Names, the month's heading and the first and last day of the range. Whole texts are
    // compared, so "Alpha" is not satisfied by "Alpha one".
    for (const char* name : {"Alpha", "Alpha one", "Beta", "Jan/2016", "01", "14"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
}

TEST_F(OxChartExportTest, SvgOfManyRowsHasABarForEachAndCarriesAnyName) {
    OX::OxProject::OxProjectModel model(nullptr);
    Tasks(model, 300);
    // Index 7 is Task 8. The name mixes markup characters, quotes and a control character that XML
    // 1.0 does not allow even when escaped.
    model.GetSubTaskPtr(7)->Set_strName("<&\"odd\" \x01 name>");
    // The latest task ends on 29 January, so this range holds all the bars; the fixture's 14 days
    // would cut many of them off.
    options.objTo = Date(2016, 1, 31); // every bar at least a day wide
    const fs::path svg = folder / "many.svg";
    ASSERT_EQ(OxChartExport::WriteSvg(model, options, svg.string(), error), 1) << error;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(svg.c_str()));
    EXPECT_EQ(document.select_nodes("//rect[@fill='#ff0000']").size(), 300u);
    // The XPath text stands in single quotes because the name contains double ones. The three
    // escaped bytes are U+FFFD in UTF-8.
    EXPECT_EQ(document.select_nodes("//text[.='<&\"odd\" \xEF\xBF\xBD name>']").size(), 1u)
        << "escaped; a character XML cannot carry becomes U+FFFD";
}

TEST_F(OxChartExportTest, PdfPagesCarryTheNamesTheRulerAndTheFooter) {
    const fs::path pdf = folder / "chart.pdf";
    ASSERT_EQ(OxChartExport::WritePdf(plan.model, options, pdf.string(), error), 1) << error;
    EXPECT_EQ(OxExportTest::PdfPages(pdf), 1);
    const std::string text = OxExportTest::PdfText(pdf, 1);
    for (const char* expected : {"Alpha", "Alpha one", "Beta", "Jan/2016", "1 / 1", "Test plan"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    // A4 is 297 x 210 mm, which at 72 points an inch is 842 x 595; the wider side first means
    // landscape.
    EXPECT_NE(OxExportTest::Output("pdfinfo '" + pdf.string() + "'").find("842 x 595 pts (A4)"),
              std::string::npos)
        << "A4 landscape";
    // 10 mm margins: the chart's pixel (x, y) lies at (x + 37.8, y + 37.8) of the page at 96 per inch.
    const OxTest::OxTestPicture page = OxExportTest::PdfPage(pdf, 1);
    ASSERT_FALSE(page.IsNull());
    // These are the PNG test's points moved by 38 pixels each way for the margin: (400, 62)
    // becomes (438, 100), and (675, 110) becomes (713, 148).
    EXPECT_EQ(page.At(438, 100), kBlue) << "inside Alpha";
    EXPECT_EQ(page.At(388, 124), kRed) << "inside Alpha one";
    EXPECT_EQ(page.At(713, 148), kRed) << "inside Beta";
    EXPECT_EQ(page.At(938, 100), kWhite) << "the chart away from the bars";
}

TEST_F(OxChartExportTest, PdfSplitsRowsDownAndTimeAcrossEveryPageWithTheRulerAndNames) {
    OX::OxProject::OxProjectModel model(nullptr);
    Tasks(model, 60);
    options.objTo = Date(2016, 2, 9); // 40 days
    // The page size of the document, to know how many rows and days fit.
    int width = 0, height = 0;
    {
        // Opening a throwaway document gives the drawable size, so the expected counts follow from
        // the real page and not from numbers copied in here. Its block ends without finishing it,
        // which the check after the block relies on.
        OX::OxGui::OxPdfFile probe;
        ASSERT_EQ(probe.Open((folder / "probe.pdf").string(), OX::OxGui::OxPaperA4, true, "", error), 1)
            << error;
        width = probe.PageWidth();
        height = probe.PageHeight();
    }
    EXPECT_FALSE(fs::exists(folder / "probe.pdf")) << "a document never finished leaves nothing";
    // Integer division: only whole rows and whole days go on a page, and the ruler and the footer
    // take their height from each page first.
    const int rowsPerPage = (height - 50 - OxChartExport::c_intFooterHeight) / 24;
    const int daysPerPage = (width - 250) / 50;
    // Division rounded up, so a partly filled last page counts: if 25 rows fit, 60 rows need (60 +
    // 24) / 25 = 3 bands.
    const int bands = (60 + rowsPerPage - 1) / rowsPerPage;
    const int slices = (40 + daysPerPage - 1) / daysPerPage;
    // Both splits have to happen, or the checks on later pages below would prove nothing.
    ASSERT_GT(bands, 1);
    ASSERT_GT(slices, 1);
    const fs::path pdf = folder / "pages.pdf";
    ASSERT_EQ(OxChartExport::WritePdf(model, options, pdf.string(), error), 1) << error;
    ASSERT_EQ(OxExportTest::PdfPages(pdf), bands * slices);
    const std::string total = " / " + std::to_string(bands * slices);
    const std::string first = OxExportTest::PdfText(pdf, 1);
    // The newline ends the name, so that "Task 10" and its like do not match.
    EXPECT_NE(first.find("Task 1\n"), std::string::npos);
    EXPECT_NE(first.find("1" + total), std::string::npos);
    // Across: the second page goes on in time beside the same rows.
    const std::string second = OxExportTest::PdfText(pdf, 2);
    EXPECT_NE(second.find("Task 1\n"), std::string::npos) << "the names again";
    const std::string day = (daysPerPage + 1 < 10 ? "0" : "") + std::to_string(daysPerPage + 1);
    EXPECT_NE(second.find(day), std::string::npos) << "its ruler goes on from day " << day;
    EXPECT_NE(second.find("2" + total), std::string::npos);
    // Down: the page after the last of the first band starts with the next rows.
    const std::string down = OxExportTest::PdfText(pdf, slices + 1);
    EXPECT_NE(down.find("Task " + std::to_string(rowsPerPage + 1) + "\n"), std::string::npos) << down;
    EXPECT_EQ(down.find("Task 1\n"), std::string::npos);
}

TEST_F(OxChartExportTest, ALineBetweenPagesIsDrawnOnEveryPageItCrosses) {
    OX::OxProject::OxProjectModel model(nullptr);
    Tasks(model, 25);
    // Indices 2 and 15 are Task 3 and Task 16. Task 16 begins on 16 January, past the charted
    // range, so the line has to leave the last page towards a place that is not drawn.
    SmallPlan::Link(model.GetSubTaskPtr(2), model.GetSubTaskPtr(15), OX::OxProject::OxEndToBegin);
    options.objTo = Date(2016, 1, 10);
    // 10 rows and 5 days a page: three bands of rows, two stretches of time.
    LogPages pages(250 + 5 * 50, 50 + 10 * 24 + OxChartExport::c_intFooterHeight);
    ASSERT_EQ(OxChartExport::DrawPages(model, options, pages, error), 1) << error;
    ASSERT_EQ(pages.CountPages(), 6u);
    for (std::size_t page = 0; page < 6; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        int lines = 0;
        // A pen of width 3 marks the constraint line, as in the SVG.
        for (const auto& call : pages.Calls(page))
            lines +=
                call.enmKind == OX::OxGui::OxPaintLog::KindLine && call.objPen.Get_sngWidth() == 3.0f ? 1 : 0;
        // From the end of task 3 (4 January, row 3) to the start of task 16 (16 January, row 16): in the
        // days of the first stretch the line is still among the first band's rows; in the second it goes
        // on down into the second band. The second band's first stretch, which it never crosses, shows
        // nothing of it.
        EXPECT_EQ(lines, page == 0 || page == 1 || page == 3 ? 1 : 0);
        // The slope explains the pages: 13 rows down over 12 days. Two days on, at the end of the
        // first stretch, it has dropped about 2 rows from row 3; seven days on, at the end of the
        // second, about 7.6, which takes it past row 10.
        const std::vector<std::string> texts = pages.Texts(page);
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(page + 1) + " / 6"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Test plan"), texts.end());
        // Two pages share a band, so page / 2 is the band's index: pages 0 and 1 begin with Task
        // 1, 2 and 3 with Task 11, 4 and 5 with Task 21.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Task " + std::to_string(page / 2 * 10 + 1)),
                  texts.end())
            << "the band's first name";
    }
}

TEST_F(OxChartExportTest, OnlyThePagesAskedForAreDrawnWithTheirOwnNumbers) {
    OX::OxProject::OxProjectModel model(nullptr);
    Tasks(model, 25);
    options.objTo = Date(2016, 1, 10);
    // The numbers asked for count from 1 over the whole chart, while the log counts the drawn
    // pages from 0.
    LogPages pages(250 + 5 * 50, 50 + 10 * 24 + OxChartExport::c_intFooterHeight, {2, 5});
    ASSERT_EQ(OxChartExport::DrawPages(model, options, pages, error), 1) << error;
    ASSERT_EQ(pages.CountPages(), 2u);
    // The footers keep the numbers of the full set, so the first page drawn says "2 / 6" and not
    // "1 / 2".
    for (const auto& [page, number] : {std::pair<std::size_t, const char*>{0, "2 / 6"}, {1, "5 / 6"}}) {
        const std::vector<std::string> texts = pages.Texts(page);
        EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end()) << number;
    }
}

TEST_F(OxChartExportTest, ExportingLeavesTheTasksStoredBarsAlone) {
    // Values no export would work out for this bar, with one task visible and one not, so that
    // setting the flag the same way for all tasks would be noticed too.
    plan.alpha->Set_objDrawFrame(OX::OxCore::OxRectI(1, 2, 3, 4));
    plan.alpha->Set_blnVisible(true);
    plan.beta->Set_blnVisible(false);
    LogPages pages(1000, 700);
    ASSERT_EQ(OxChartExport::DrawPages(plan.model, options, pages, error), 1) << error;
    // Paged drawing and the single picture are both run before the check, as either could write to
    // the tasks.
    ASSERT_EQ(OxChartExport::WriteSvg(plan.model, options, (folder / "a.svg").string(), error), 1) << error;
    EXPECT_EQ(plan.alpha->Get_objDrawFrame(), OX::OxCore::OxRectI(1, 2, 3, 4));
    EXPECT_TRUE(plan.alpha->Get_blnVisible());
    EXPECT_FALSE(plan.beta->Get_blnVisible());
}

TEST_F(OxChartExportTest, RangesThatCannotBeChartedAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        OX::OxProject::OxDateTime from, to;
        const char* reason;
    };
    // Both ends have to be real calendar dates, and the end may not come before the start. The
    // reason quotes the offending date as year-month-day.
    const Case cases[] = {
        {"the end before the start", Date(2016, 2, 1), Date(2016, 1, 1),
         "ends (2016-01-01) before it begins"},
        {"a first day that is no date", Date(2016, 2, 30), Date(2016, 3, 1), "2016-02-30 is no date"},
        {"a last day that is no date", Date(2016, 2, 1), Date(2016, 13, 1), "2016-13-01 is no date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.objFrom = c.from;
        options.objTo = c.to;
        const fs::path png = folder / "refused.png";
        // The message has to name both the reason and the target file, and no file may appear, not
        // even an empty one.
        EXPECT_EQ(OxChartExport::WritePng(plan.model, options, png.string(), error), 0);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(png.string()), std::string::npos) << "names the file: " << error;
        EXPECT_FALSE(fs::exists(png));
    }
    // With no tasks, no project dates and no range in the options there is nothing to take a range
    // from, so the export is refused.
    OX::OxProject::OxProjectModel empty(nullptr);
    options.blnRange = false;
    EXPECT_EQ(OxChartExport::WriteSvg(empty, options, (folder / "empty.svg").string(), error), 0);
    EXPECT_NE(error.find("no range"), std::string::npos) << error;
}

TEST_F(OxChartExportTest, WithoutARangeThePlansOwnIsTaken) {
    OX::OxProject::OxDateTime from, to;
    options.blnRange = false;
    ASSERT_TRUE(OxChartExport::Range(plan.model, options, from, to, error)) << error;
    // Alpha's start on 2 January and Beta's end on 12 January; the dates left in the options are
    // ignored while blnRange is false.
    EXPECT_EQ(from, Date(2016, 1, 2)) << "no project dates: the earliest start of the tasks";
    EXPECT_EQ(to, Date(2016, 1, 12)) << "and the latest end";
    // The project's own dates win over the tasks' once set, even where they reach well beyond
    // them.
    plan.model.Set_objStart(Date(2015, 12, 1));
    plan.model.Set_objEnd(Date(2016, 3, 1));
    ASSERT_TRUE(OxChartExport::Range(plan.model, options, from, to, error)) << error;
    EXPECT_EQ(from, Date(2015, 12, 1)) << "the project's own dates";
    EXPECT_EQ(to, Date(2016, 3, 1));
}

TEST_F(OxChartExportTest, APngBeyondTheViewersLimitIsRefusedAndTheOldFileStays) {
    const fs::path png = folder / "wide.png";
    { std::ofstream(png) << "the previous file"; }
    // 2016 has 366 days and 2017 has 365, so the width is 250 + 731 * 50 = 36800, above the limit
    // of 32767.
    options.objTo = Date(2017, 12, 31); // 731 days: 36800 pixels wide
    EXPECT_EQ(OxChartExport::WritePng(plan.model, options, png.string(), error), 0);
    EXPECT_NE(error.find("32767 pixels a side"), std::string::npos) << error;
    EXPECT_NE(error.find("36800 x 122"), std::string::npos) << error;
    // The refusal comes without touching the target: the earlier contents are still there byte for
    // byte.
    EXPECT_EQ(Contents(png), "the previous file");
    // The same two years by months need 250 + 24 * 150 = 3850 pixels, so only the scale has to
    // change, and this time the old file is replaced.
    options.enmScale = OxMonthScale;
    ASSERT_EQ(OxChartExport::WritePng(plan.model, options, png.string(), error), 1)
        << "fits by months: " << error;
    EXPECT_EQ(OxTest::OxTestPicture::FromPng(png.string()).Width(), 250 + 24 * 150);
}

TEST_F(OxChartExportTest, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
    // The folder is not created here, and the exporter is not to create it either, as the last
    // check of the loop shows.
    const fs::path missing = folder / "no such folder";
    for (const char* name : {"chart.png", "chart.svg", "chart.pdf"}) {
        SCOPED_TRACE(name);
        const fs::path path = missing / name;
        int written = 0;
        const std::string extension = path.extension().string();
        if (extension == ".png")
            written = OxChartExport::WritePng(plan.model, options, path.string(), error);
        else if (extension == ".svg")
            written = OxChartExport::WriteSvg(plan.model, options, path.string(), error);
        else
            written = OxChartExport::WritePdf(plan.model, options, path.string(), error);
        EXPECT_EQ(written, 0);
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
        // The message stays on one line, so a caller can show or log it as it is.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        EXPECT_FALSE(fs::exists(missing));
    }
    // Into a folder of its own: the new file goes beside the target and replaces it whole, leaving nothing
    // else.
    const fs::path svg = folder / "replaced.svg";
    { std::ofstream(svg) << "old"; }
    ASSERT_EQ(OxChartExport::WriteSvg(plan.model, options, svg.string(), error), 1) << error;
    // The old text is gone, so the new file took its place under the same name.
    EXPECT_NE(Contents(svg).find("<svg"), std::string::npos);
    // The folder holds exactly one entry, the target, so no temporary file stays behind after a
    // success. The failed writes above went to a path that does not exist and add nothing to the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

} // namespace
