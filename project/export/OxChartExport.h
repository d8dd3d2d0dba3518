#pragma once
// OxChartExport: a plan's chart written out: as one PNG or SVG picture of the rows chosen, as a PDF file of
// pages, or onto any page device (a printer, a print preview). Every page repeats the ruler and the names;
// the rows are split across pages by the page's height and, where the range is too wide, the range by its
// width, across then down, each page with the plan's name and "n / N" in its footer. Files are written
// beside their target and put in its place only when complete, so a failure leaves the target as it was.
// The range is the options' own, or else the plan's: the project's start to its end when both are set and
// in order, otherwise the earliest start to the latest end of the tasks. Nothing is kept between calls;
// the model is only read (no task's stored bar changes).

#include "OxExportOptions.h"
#include "OxRulerMath.h"

#include <cstdint>
#include <string>

namespace OX::OxGui {
class OxPageDevice;
}

namespace OX::OxProject {

class OxProjectModel;

class OxChartExport {
public:
    /// The most pixels a PNG picture may have on a side, and in all (what common viewers open).
    static constexpr int c_intPngSide = 32767;
    static constexpr std::int64_t c_intPngPixels = 268435456;
    /// The most pixels an SVG picture may have on a side, and the most pages a document may have.
    static constexpr std::int64_t c_intSvgSide = 1000000000;
    static constexpr std::int64_t c_intMaxPages = 1000000;
    /// The height of a page's footer, in pixels.
    static constexpr int c_intFooterHeight = 24;

    // Each writes path and returns 1, or returns 0 with a one-line message naming the file and the reason
    // in error (nothing is written then).
    static int WritePng(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                        std::string& error);
    static int WriteSvg(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                        std::string& error);
    /// On the options' paper and orientation.
    static int WritePdf(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                        std::string& error);
    /// Draws the pages onto pages, which is open at its first page (only those it wants). 1 when done; 0
    /// with the reason in error.
    static int DrawPages(OxProjectModel& model, const OxExportOptions& options,
                         OX::OxGui::OxPageDevice& pages, std::string& error);
    /// The range the chart shows; false with the reason in error when there is none (a range that is no
    /// pair of calendar dates in order, a plan without dates).
    static bool Range(OxProjectModel& model, const OxExportOptions& options, OxDateTime& from, OxDateTime& to,
                      std::string& error);

private:
    /// What a chart of the model with the options covers.
    struct Extent {
        OxRulerMath::Date objFirstCell;
        std::int64_t intCells = 0;
        int intFirstRow = 0;
        int intRows = 0;
    };
    static bool Measure(OxProjectModel& model, const OxExportOptions& options, int rowCount, Extent& extent,
                        std::string& error);
    /// Writes a picture through paint (PNG or SVG) after checking its size against the side limit.
    template <class Write>
    static int WritePicture(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                            const char* kind, std::int64_t sideLimit, std::string& error, Write&& write);
};

} // namespace OX::OxProject
