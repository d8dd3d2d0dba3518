#pragma once
// OxPdfFile: a PDF document written to a file page after page: each page goes to the file once the next
// begins, so a document of thousands of pages never needs more memory than one page. The pages have 10 mm
// margins on every side. The document goes into a new file beside the target, which replaces the target
// only when Finish succeeds; a document never finished leaves the target as it was. Owns its painter
// and its file.

#include "OxPageDevice.h"
#include "OxPaperSize.h"

#include <memory>
#include <string>

namespace OX::OxGui {

class OxPdfFile : public OxPageDevice {
public:
    OxPdfFile();
    /// An open document that was not finished is dropped (its new file removed).
    ~OxPdfFile() override;

    /// Starts a document on paper (landscape or portrait) with title as its title, written towards path,
    /// and its first page. 1 when started; 0 with the reason in error.
    int Open(const std::string& path, OxPaperSize paper, bool landscape, const std::string& title,
             std::string& error);
    /// Ends the last page and puts the file in place of the target. 1 when done; 0 with the reason in
    /// error (the target then keeps what it held before).
    int Finish(std::string& error);

    int PageWidth() const override;
    int PageHeight() const override;
    OxPainter* Painter() override;
    int NewPage() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
