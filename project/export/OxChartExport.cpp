/*
 * Turns a plan into one picture or a run of pages. The rows are read from the model, Measure
 * settles the scale, the range (through Range) and the rows shown, the limits are checked, and
 * only then does an OxChartSheet draw onto a painter. WritePng and WriteSvg share that path
 * through WritePicture and differ in the callback that owns the output. WritePdf opens its file
 * first, lets DrawPages paint onto it and then finishes it. Functions report failure by a false or
 * 0 result with a reason, and the three writers put the path in front.
 */
#include "OxChartExport.h"

#include "OxChartAxis.h"
#include "OxChartRenderer.h"
#include "OxChartRows.h"
#include "OxChartSheet.h"
#include "OxImageCanvas.h"
#include "OxPageDevice.h"
#include "OxPainter.h"
#include "OxPdfFile.h"
#include "OxPoint3DI.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxRectI.h"
#include "OxSvgFile.h"

#include <algorithm>
#include <cstdio>

namespace OX::OxProject {

using OX::OxCore::OxPoint3DI;
using OX::OxGui::OxPageDevice;
using OX::OxGui::OxPainter;

namespace {

// Prints the fields as they stand, because Range also calls it for dates that failed the calendar
// check. Three ints of at most 11 characters and two dashes make 35, so the buffer holds any
// values.
std::string DateText(const OxDateTime& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Get_intYear(), date.Get_intMonth(),
                  date.Get_intDay());
    return text;
}

bool IsCalendarDate(const OxDateTime& date) {
    return OxRulerMath::IsCalendarDate({date.Get_intYear(), date.Get_intMonth(), date.Get_intDay()});
}

/// "\"path\": " in front of a reason.
std::string About(const std::string& path, const std::string& reason) {
    return "\"" + path + "\": " + reason;
}

// Rounds up without floating point: 25 rows at 10 a page give (25 + 9) / 10 = 3. b must be
// positive, and a zero or negative a gives 0, which DrawPages raises to one page.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

} // namespace

// Picks the range from the first source that applies, then puts all sources through the same three
// checks. from and to may already be overwritten when it returns false.
bool OxChartExport::Range(OxProjectModel& model, const OxExportOptions& options, OxDateTime& from,
                          OxDateTime& to, std::string& error) {
    if (options.blnRange) {
        from = options.objFrom;
        to = options.objTo;
    } else if (model.Get_objEnd().GetDifferenceDays(model.Get_objStart()) >= 0) {
        // A difference of 0 counts as in order, so a project that starts and ends on one day is
        // charted as that day.
        from = model.Get_objStart();
        to = model.Get_objEnd();
    } else {
        // Without project dates: from the earliest start to the latest end of the tasks.
        const OxChartRows rows(model);
        // Until any is set, the first task's dates are taken without a comparison, so whatever the
        // caller left in from and to can't leak into the result.
        bool any = false;
        for (int row = 0; row < rows.Count(); ++row) {
            const OxProjectTask* task = rows.Task(row);
            if (!task)
                continue;
            if (!any || task->StartRef() < from)
                from = task->StartRef();
            if (!any || to < task->EndRef())
                to = task->EndRef();
            any = true;
        }
        if (!any) {
            error = "the plan has neither project dates nor tasks, so there is no range to chart";
            return false;
        }
    }
    // Both dates must pass before Measure goes on, since CellsBetween needs calendar dates.
    if (!IsCalendarDate(from)) {
        error = "the range's first day " + DateText(from) + " is no date of the calendar";
        return false;
    }
    if (!IsCalendarDate(to)) {
        error = "the range's last day " + DateText(to) + " is no date of the calendar";
        return false;
    }
    // The cell count can't stand in for this test: at the month scale, 20 March to 5 March of one
    // year lies in a single cell and would count as 1. Equal dates pass.
    if (to < from) {
        error = "the range ends (" + DateText(to) + ") before it begins (" + DateText(from) + ")";
        return false;
    }
    return true;
}

// Fills extent only after every check has passed, so a failed call leaves it untouched.
bool OxChartExport::Measure(OxProjectModel& model, const OxExportOptions& options, int rowCount,
                            Extent& extent, std::string& error) {
    // Any other scale has a cell width of 0, by which DrawPages would divide.
    if (options.enmScale != OxDayScale && options.enmScale != OxMonthScale &&
        options.enmScale != OxYearScale) {
        error = "the scale is none of days, months and years";
        return false;
    }
    OxDateTime from;
    OxDateTime to;
    if (!Range(model, options, from, to, error))
        return false;
    // The chart covers whole cells: at the month scale, 10 January to 5 March of one year starts
    // at 1 January and has 3 cells.
    extent.objFirstCell = OxChartAxis::CellOf(options.enmScale, from);
    extent.intCells = OxChartAxis::CellsBetween(options.enmScale, from, to);
    // Rows out of bounds are cut, not refused. With 10 rows and a first row of 4, 6 remain: a
    // count of -1 or 8 gives 6, a count of 2 gives 2. A first row of 12 becomes 10 and leaves
    // none.
    extent.intFirstRow = std::clamp(options.intFirstRow, 0, rowCount);
    const int rest = rowCount - extent.intFirstRow;
    extent.intRows = options.intRowCount < 0 ? rest : std::min(options.intRowCount, rest);
    return true;
}

// write gets the size in pixels, a draw callback and a reason to fill. It must call draw while its
// painter is usable and return false with the reason on failure. The callback refers to the sheet
// and axis on this stack frame, so it must not be kept after write returns.
template <class Write>
int OxChartExport::WritePicture(OxProjectModel& model, const OxExportOptions& options,
                                const std::string& path, const char* kind, std::int64_t sideLimit,
                                std::string& error, Write&& write) {
    const OxChartRows rows(model);
    Extent extent;
    if (!Measure(model, options, rows.Count(), extent, error)) {
        error = About(path, error);
        return 0;
    }
    // The sizes stay in 64 bits until they have been compared with sideLimit. Both callers' limits
    // fit an int, so the casts further down lose nothing.
    const std::int64_t width = OxChartSheet::Width(options.enmScale, extent.intCells);
    const std::int64_t height = OxChartSheet::Height(extent.intRows);
    if (width > sideLimit || height > sideLimit) {
        error = About(path, std::string("a ") + kind + " picture is limited to " + std::to_string(sideLimit) +
                                " pixels a side, and this chart needs " + std::to_string(width) + " x " +
                                std::to_string(height) +
                                " (choose a coarser scale, a shorter range, fewer rows, or PDF)");
        return 0;
    }
    OxChartSheet sheet(rows);
    const OxChartAxis axis = OxChartSheet::Axis(options.enmScale, extent.objFirstCell, extent.intCells);
    std::string reason;
    if (!write(
            static_cast<int>(width), static_cast<int>(height),
            [&](OxPainter& painter) {
                sheet.Draw(painter, extent.intFirstRow, extent.intRows, axis, options.strTitle);
            },
            reason)) {
        error = About(path, reason);
        return 0;
    }
    return 1;
}

int OxChartExport::WritePng(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                            std::string& error) {
    return WritePicture(model, options, path, "PNG", c_intPngSide, error,
                        [&](int width, int height, auto&& draw, std::string& reason) {
                            // The side limit alone is not enough: at the full width of 32767, a
                            // height of 8192 gives 268427264 pixels and passes, while 8193 gives
                            // 268460031 and is refused. The test comes before the canvas is made,
                            // so no memory is asked for a picture that is too large.
                            if (static_cast<std::int64_t>(width) * height > c_intPngPixels) {
                                reason = "a PNG picture is limited to " + std::to_string(c_intPngPixels) +
                                         " pixels in all, and this chart needs " + std::to_string(width) +
                                         " x " + std::to_string(height) +
                                         " (choose a coarser scale, a shorter range, fewer rows, or PDF)";
                                return false;
                            }
                            OX::OxGui::OxImageCanvas canvas(width, height);
                            // Must come before draw, which dereferences the painter.
                            if (canvas.IsNull() || !canvas.Painter()) {
                                reason = "there is not enough memory for a picture of " +
                                         std::to_string(width) + " x " + std::to_string(height) + " pixels";
                                return false;
                            }
                            draw(*canvas.Painter());
                            if (canvas.SavePng(path, reason))
                                return true;
                            reason = "cannot be written: " + reason;
                            return false;
                        });
}

int OxChartExport::WriteSvg(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                            std::string& error) {
    return WritePicture(model, options, path, "SVG", c_intSvgSide, error,
                        [&](int width, int height, auto&& draw, std::string& reason) {
                            OX::OxGui::OxSvgFile svg;
                            // The order is open, draw, finish. A failure of Open or of Finish
                            // falls through to the shared message below, with the cause already in
                            // reason.
                            if (svg.Open(path, width, height, options.strTitle, reason)) {
                                draw(*svg.Painter());
                                if (svg.Finish(reason))
                                    return true;
                            }
                            reason = "cannot be written: " + reason;
                            return false;
                        });
}

int OxChartExport::WritePdf(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                            std::string& error) {
    OX::OxGui::OxPdfFile pdf;
    std::string reason;
    if (!pdf.Open(path, options.enmPaper, options.blnLandscape, options.strTitle, reason)) {
        error = About(path, "cannot be written: " + reason);
        return 0;
    }
    // The range and page limit are checked inside DrawPages, after the file is open. Its reasons
    // are passed on without "cannot be written", since they concern the chart and not the file.
    // Finish is reached only when all wanted pages are drawn.
    if (!DrawPages(model, options, pdf, reason)) {
        error = About(path, reason);
        return 0;
    }
    if (!pdf.Finish(reason)) {
        error = About(path, "cannot be written: " + reason);
        return 0;
    }
    return 1;
}

int OxChartExport::DrawPages(OxProjectModel& model, const OxExportOptions& options, OxPageDevice& pages,
                             std::string& error) {
    OxPainter* painter = pages.Painter();
    if (!painter) {
        error = "the pages are not open";
        return 0;
    }
    const OxChartRows rows(model);
    Extent extent;
    if (!Measure(model, options, rows.Count(), extent, error))
        return 0;
    const int cellWidth = static_cast<int>(OxChartAxis::CellWidth(options.enmScale));
    // A page too small for the ruler, the footer and one row still takes one row, which keeps the
    // divisor for bands positive. cellsPerPage does the same for slices.
    const int rowsPerPage =
        std::max(1, (pages.PageHeight() - OxChartRenderer::c_intRulerHeight - c_intFooterHeight) /
                        OxChartRenderer::c_intRowHeight);
    const int cellsPerPage = std::max(1, (pages.PageWidth() - OxChartRenderer::c_intTreeWidth) / cellWidth);
    // A chart without rows still gets one band, so its ruler is drawn. 25 rows at 10 a page and 40
    // cells at 15 a page give 3 bands by 3 slices, 9 pages.
    const std::int64_t bands = std::max<std::int64_t>(1, CeilDiv(extent.intRows, rowsPerPage));
    const std::int64_t slices = std::max<std::int64_t>(1, CeilDiv(extent.intCells, cellsPerPage));
    // Each factor is tested before the product, so the multiplication is only reached with at most
    // 1000000 on either side and can't overflow 64 bits.
    if (bands > c_intMaxPages || slices > c_intMaxPages || bands * slices > c_intMaxPages) {
        error = "a document is limited to " + std::to_string(c_intMaxPages) +
                " pages, and this chart needs " + std::to_string(bands) + " x " + std::to_string(slices) +
                " (choose a coarser scale, a shorter range or fewer rows)";
        return 0;
    }
    const std::int64_t total = bands * slices;
    const std::string of = " / " + std::to_string(total);
    // An axis without width, which has no cells to draw. It serves only to step from the first
    // cell to the date that begins each slice.
    const OxChartAxis whole(options.enmScale, extent.objFirstCell, 0, 0);
    OxChartSheet sheet(rows);
    bool started = false;
    for (std::int64_t band = 0; band < bands; ++band) {
        const int firstRow = extent.intFirstRow + static_cast<int>(band * rowsPerPage);
        // The last band takes what is left: 25 rows at 10 a page give 10, 10 and 5.
        const int bandRows = std::min<int>(rowsPerPage, extent.intFirstRow + extent.intRows - firstRow);
        for (std::int64_t slice = 0; slice < slices; ++slice) {
            // Pages are numbered across, then down: with 3 slices, band 1 and slice 0 is page 4.
            // Pages the device doesn't want keep their number and count in the total.
            const std::int64_t number = band * slices + slice + 1;
            if (!pages.WantsPage(static_cast<int>(number)))
                continue;
            // The device is already open at its first page, so a new one is begun only from the
            // second drawn page on.
            if (started && !pages.NewPage()) {
                error = "page " + std::to_string(number) + " could not be begun";
                return 0;
            }
            started = true;
            const std::int64_t firstCell = slice * cellsPerPage;
            const OxChartAxis axis =
                OxChartSheet::Axis(options.enmScale, whole.CellDate(firstCell),
                                   std::min<std::int64_t>(cellsPerPage, extent.intCells - firstCell));
            sheet.Draw(*painter, firstRow, bandRows, axis, options.strTitle);
            // The footer: the plan's name on the left, the page's number on the right.
            const int footerTop =
                pages.PageHeight() - c_intFooterHeight + (c_intFooterHeight - painter->OxTextHeight()) / 2;
            const std::string numberText = std::to_string(number) + of;
            const int numberLeft = pages.PageWidth() - painter->OxTextWidth(numberText);
            // Keeps a long title from running into the page number by cutting it 10 pixels before.
            // The clip has to be cleared before the number is drawn, or the number would be cut
            // away.
            painter->OxSetClipRect(
                OX::OxCore::OxRectI(0, std::max(0, numberLeft - 10), footerTop - 2, pages.PageHeight()));
            painter->OxDrawStaticText(options.strTitle, OxPoint3DI(0, footerTop), false);
            painter->OxClearClip();
            painter->OxDrawStaticText(numberText, OxPoint3DI(numberLeft, footerTop), false);
        }
    }
    return 1;
}

} // namespace OX::OxProject
