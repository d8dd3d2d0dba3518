#pragma once
// OxPrintDialog: the system's print dialog for a printer: the user picks the printer (or a file), the
// pages and the copies, and the printer takes them when the dialog is accepted. Made on the stack; the
// printer is not owned and must outlive the dialog. Under the modal hook the script acts on it as a user
// would (ChooseFile).

#include "OxDialog.h"

#include <string>

namespace OX::OxGui {

class OxPrinter;

class OxPrintDialog : public OxDialog {
public:
    explicit OxPrintDialog(OxPrinter& printer, OX::OxCore::OxObject* parent = nullptr);

    /// The printer the dialog sets up.
    OxPrinter& Get_objPrinter() const { return *m_ptrPrinter; }
    /// Chooses printing into a PDF file at path and accepts, as a user choosing to print to a file would.
    void ChooseFile(const std::string& path);

private:
    OxPrinter* m_ptrPrinter; ///< not owned
};

} // namespace OX::OxGui
