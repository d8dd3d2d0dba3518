#pragma once
// OxExportOptions: what an export of a plan's chart shows and on what: the scale, the date range (the
// plan's own unless one is given), the rows, the paper for pages, and the title. A value; owns nothing.

#include "OxDateTime.h"
#include "OxPaperSize.h"
#include "OxProjDateView.h"

#include <string>

namespace OX::OxProject {

struct OxExportOptions {
    OxProjDateView enmScale = OxDayScale;
    /// When set, the chart runs from the cell of objFrom to the cell of objTo, both included; otherwise
    /// over the plan's range (see OxChartExport).
    bool blnRange = false;
    OxDateTime objFrom;
    OxDateTime objTo;
    /// The first row shown (0 for the first task of the tree) and how many from there (-1: all the rest).
    int intFirstRow = 0;
    int intRowCount = -1;
    /// Pages: paper and orientation.
    OX::OxGui::OxPaperSize enmPaper = OX::OxGui::OxPaperA4;
    bool blnLandscape = true;
    /// The plan's name: in a picture's top-left corner, in every page's footer and as the document's title.
    std::string strTitle;
};

} // namespace OX::OxProject
