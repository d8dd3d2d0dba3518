#pragma once
// OxPrinter: where printing goes, with the paper and the orientation the pages are laid out on: the
// system's default printer on A4 in landscape with 10 mm margins, until the print dialog (OxPrintDialog)
// or the program chooses otherwise, or a PDF file instead of a printer. Between Begin and End it is the
// page device that the pages are drawn on. Owns the Qt printer and, while printing, the painter.

#include "OxPageDevice.h"
#include "OxPaperSize.h"

#include <memory>
#include <string>

namespace OX::OxGui {

struct OxQtAccess;

class OxPrinter : public OxPageDevice {
public:
    OxPrinter();
    /// Ends a printing still going.
    ~OxPrinter() override;

    void Set_enmPaper(OxPaperSize paper);
    OxPaperSize Get_enmPaper() const;
    void Set_blnLandscape(bool landscape);
    bool Get_blnLandscape() const;
    /// Prints into a PDF file at path instead of a printer (what the print dialog's printing to a file
    /// does); an empty path prints to the printer again.
    void Set_strOutputFile(const std::string& path);
    std::string Get_strOutputFile() const;

    /// Starts printing the first page. 1 when started; 0 with the reason in error.
    int Begin(std::string& error);
    /// Ends the last page and hands the document to the printer (or writes the file). 1 when done; 0 with
    /// the reason in error.
    int End(std::string& error);

    int PageWidth() const override;
    int PageHeight() const override;
    OxPainter* Painter() override;
    int NewPage() override;
    /// The pages the print dialog asked for (all unless the user chose a range).
    bool WantsPage(int page) const override;

private:
    friend struct OxQtAccess;
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
