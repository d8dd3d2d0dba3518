/*
 * Drives one QPrinter as a page device whose pages are measured in pixels of 1/96 inch, whatever
 * the printer's resolution. The canvas doubles as the printing state: Begin makes it, End drops
 * it, and without it Painter gives null and NewPage gives 0. Paper, orientation, output file and
 * page range live in the QPrinter alone, so what is changed on it through OxQtAccess shows in the
 * getters, the page size and WantsPage.
 */
#include "OxPrinter.h"

#include "OxQtCanvas.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace OX::OxGui {

namespace {

/// Pixels of 1/96 inch: the unit of the page device.
constexpr double c_dblPixelsPerInch = 96.0;
constexpr double c_dblMarginMM = 10.0;

} // namespace

struct OxPrinter::Impl {
    QPrinter objPrinter{QPrinter::HighResolution};
    // Set only while printing. It is declared after the printer it paints on, so it is destroyed
    // first and can still end its painting on a living printer.
    std::unique_ptr<OxQtCanvas> ptrCanvas;

    /// Device pixels per pixel of the page device.
    double Scale() const { return objPrinter.resolution() / c_dblPixelsPerInch; }
};

OxPrinter::OxPrinter() : m_ptrImpl(std::make_unique<Impl>()) {
    QPrinter& printer = m_ptrImpl->objPrinter;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(c_dblMarginMM, c_dblMarginMM, c_dblMarginMM, c_dblMarginMM),
                           QPageLayout::Millimeter);
}

OxPrinter::~OxPrinter() = default;

void OxPrinter::Set_enmPaper(OxPaperSize paper) {
    m_ptrImpl->objPrinter.setPageSize(QPageSize(paper == OxPaperLetter ? QPageSize::Letter : QPageSize::A4));
}

OxPaperSize OxPrinter::Get_enmPaper() const {
    // Every paper other than Letter is reported as A4, even another size set directly on the
    // QPrinter.
    return m_ptrImpl->objPrinter.pageLayout().pageSize().id() == QPageSize::Letter ? OxPaperLetter
                                                                                   : OxPaperA4;
}

void OxPrinter::Set_blnLandscape(bool landscape) {
    m_ptrImpl->objPrinter.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool OxPrinter::Get_blnLandscape() const {
    return m_ptrImpl->objPrinter.pageLayout().orientation() == QPageLayout::Landscape;
}

void OxPrinter::Set_strOutputFile(const std::string& path) {
    m_ptrImpl->objPrinter.setOutputFileName(OxToQt(path));
}

std::string OxPrinter::Get_strOutputFile() const { return OxFromQt(m_ptrImpl->objPrinter.outputFileName()); }

int OxPrinter::Begin(std::string& error) {
    Impl& impl = *m_ptrImpl;
    if (impl.ptrCanvas) {
        error = "the printer is already printing";
        return 0;
    }
    // The scale is fixed here for the whole document: at 1200 dots per inch it is 1200 / 96 = 12.5
    // device pixels per page pixel.
    impl.ptrCanvas = std::make_unique<OxQtCanvas>(impl.objPrinter, impl.Scale());
    if (!impl.ptrCanvas->IsActive()) {
        // A refused canvas must not stay, or the next Begin would report a printing under way.
        impl.ptrCanvas.reset();
        error = "the printer could not start";
        return 0;
    }
    return 1;
}

int OxPrinter::End(std::string& error) {
    Impl& impl = *m_ptrImpl;
    if (!impl.ptrCanvas) {
        error = "the printer is not printing";
        return 0;
    }
    const bool ended = impl.ptrCanvas->End();
    // The canvas goes even when ending failed, so that Begin can be called again.
    impl.ptrCanvas.reset();
    if (!ended || impl.objPrinter.printerState() == QPrinter::Error) {
        error = "the printer failed";
        return 0;
    }
    return 1;
}

int OxPrinter::PageWidth() const {
    // The cast cuts off a partial pixel: 4960 device pixels at 600 dots per inch are 4960 / 6.25 =
    // 793.6, reported as 793.
    return static_cast<int>(m_ptrImpl->objPrinter.width() / m_ptrImpl->Scale());
}

int OxPrinter::PageHeight() const {
    return static_cast<int>(m_ptrImpl->objPrinter.height() / m_ptrImpl->Scale());
}

OxPainter* OxPrinter::Painter() { return m_ptrImpl->ptrCanvas ? m_ptrImpl->ptrCanvas->Painter() : nullptr; }

int OxPrinter::NewPage() { return m_ptrImpl->ptrCanvas && m_ptrImpl->objPrinter.newPage() ? 1 : 0; }

bool OxPrinter::WantsPage(int page) const {
    const QPrinter& printer = m_ptrImpl->objPrinter;
    // Qt gives 0 as the first page when none is set, which counts as no range. With a range of 2
    // to 4, pages 2, 3 and 4 pass, so page must count from 1.
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0)
        return true;
    return page >= printer.fromPage() && page <= printer.toPage();
}

QPrinter* OxQtAccess::Printer(OxPrinter* printer) {
    return printer ? &printer->m_ptrImpl->objPrinter : nullptr;
}

} // namespace OX::OxGui
