/*
 * Writes a PDF through a chain of three objects: the canvas paints on the writer, and the writer
 * writes into a QSaveFile. Open builds the chain in that dependency order, and Finish and Drop
 * take it down in reverse. A non-null ptrFile marks a document as open; Finish commits it, while
 * Drop abandons it.
 */
#include "OxPdfFile.h"

#include "OxQtCanvas.h"
#include "OxQtConvert.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace OX::OxGui {

namespace {

/// Pixels of 1/96 inch: the chart's own unit.
constexpr int c_intResolution = 96;
// Together with c_intResolution this fixes the drawable size: A4 portrait keeps 210 - 20 = 190 mm
// of width, and 190 / 25.4 * 96 is about 718 pixels.
constexpr double c_dblMarginMM = 10.0;

} // namespace

struct OxPdfFile::Impl {
    std::unique_ptr<QSaveFile> ptrFile;
    std::unique_ptr<QPdfWriter> ptrWriter;
    std::unique_ptr<OxQtCanvas> ptrCanvas;

    // Each object uses the one released after it, so the order must stay canvas, writer, file.
    // With nothing open this does nothing, which lets the destructor call it after Finish too.
    void Drop() {
        ptrCanvas.reset();
        ptrWriter.reset();
        if (ptrFile)
            ptrFile->cancelWriting();
        ptrFile.reset();
    }
};

OxPdfFile::OxPdfFile() : m_ptrImpl(std::make_unique<Impl>()) {}

OxPdfFile::~OxPdfFile() { m_ptrImpl->Drop(); }

int OxPdfFile::Open(const std::string& path, OxPaperSize paper, bool landscape, const std::string& title,
                    std::string& error) {
    Impl& impl = *m_ptrImpl;
    if (impl.ptrFile) {
        error = "a document is already open";
        return 0;
    }
    impl.ptrFile = std::make_unique<QSaveFile>(OxToQt(path));
    if (!impl.ptrFile->open(QIODevice::WriteOnly)) {
        error = OxFromQt(impl.ptrFile->errorString());
        // Clearing the pointer lets a later Open try again instead of reporting an open document.
        impl.ptrFile.reset();
        return 0;
    }
    impl.ptrWriter = std::make_unique<QPdfWriter>(impl.ptrFile.get());
    QPdfWriter& writer = *impl.ptrWriter;
    // Resolution and layout are set before the canvas is made, so that they already hold for the
    // first page.
    writer.setResolution(c_intResolution);
    writer.setTitle(OxToQt(title));
    writer.setCreator(QStringLiteral("OxProject"));
    writer.setPageLayout(QPageLayout(QPageSize(paper == OxPaperLetter ? QPageSize::Letter : QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(c_dblMarginMM, c_dblMarginMM, c_dblMarginMM, c_dblMarginMM),
                                     QPageLayout::Millimeter));
    impl.ptrCanvas = std::make_unique<OxQtCanvas>(writer);
    if (!impl.ptrCanvas->IsActive()) {
        error = "the PDF writer could not start";
        impl.Drop();
        return 0;
    }
    return 1;
}

int OxPdfFile::Finish(std::string& error) {
    Impl& impl = *m_ptrImpl;
    if (!impl.ptrFile) {
        error = "no document is open";
        return 0;
    }
    // Ending the painting makes the writer put out the rest of the document, so it must come
    // before the error check and the commit.
    const bool ended = impl.ptrCanvas->End();
    impl.ptrCanvas.reset();
    impl.ptrWriter.reset();
    // Taking the file out of Impl closes the document on every path below, so Open can be called
    // again even after a failure.
    std::unique_ptr<QSaveFile> file = std::move(impl.ptrFile);
    if (!ended || file->error() != QFileDevice::NoError) {
        error =
            file->error() != QFileDevice::NoError ? OxFromQt(file->errorString()) : "the PDF writer failed";
        file->cancelWriting();
        return 0;
    }
    if (!file->commit()) {
        error = OxFromQt(file->errorString());
        return 0;
    }
    return 1;
}

int OxPdfFile::PageWidth() const { return m_ptrImpl->ptrWriter ? m_ptrImpl->ptrWriter->width() : 0; }

int OxPdfFile::PageHeight() const { return m_ptrImpl->ptrWriter ? m_ptrImpl->ptrWriter->height() : 0; }

OxPainter* OxPdfFile::Painter() { return m_ptrImpl->ptrCanvas ? m_ptrImpl->ptrCanvas->Painter() : nullptr; }

int OxPdfFile::NewPage() { return m_ptrImpl->ptrWriter && m_ptrImpl->ptrWriter->newPage() ? 1 : 0; }

} // namespace OX::OxGui
