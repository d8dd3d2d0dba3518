#pragma once
// OxPrintPreviewDialog: printing as the user meets it: the pages as the printer will print them, a
// "Print…" button that asks with the system's print dialog where, which pages and how many copies, then
// prints and closes, and a "Close" button. A failed printing is said in a message and keeps the dialog
// open. Made on the stack; it owns its printer, its controls through the widget tree.

#include "OxDialog.h"
#include "OxPrintPreview.h"
#include "OxPrinter.h"

namespace OX::OxGui {

class OxButton;

class OxPrintPreviewDialog : public OxDialog {
public:
    explicit OxPrintPreviewDialog(OX::OxCore::OxObject* parent = nullptr);
    ~OxPrintPreviewDialog() override;

    void InitializeControls() override;
    void InitializeActions() override;
    /// Lays the preview over the window above a row of the two buttons.
    void OnResizeWindow() override;
    /// Draws the pages for the preview, then runs the dialog: 1 when it printed, 0 when closed.
    int Exec() override;

    /// How the pages are drawn, for the preview and for the printing.
    void Set_fnRender(OxPrintPreview::RenderFunction render);
    OxPrinter& Get_objPrinter() { return m_objPrinter; }
    // The controls (null when their creation failed).
    OxPrintPreview* Get_ptrPreview() const { return m_ptrPreview; }
    OxButton* Get_ptrBtnPrint() const { return m_ptrBtnPrint; }
    OxButton* Get_ptrBtnClose() const { return m_ptrBtnClose; }

    /// The print dialog, then the pages onto the printer; accepted when printed.
    void OnPrint_Clicked();
    /// Rejects.
    void OnClose_Clicked();

private:
    OxPrinter m_objPrinter;
    OxPrintPreview::RenderFunction m_fnRender;
    OxPrintPreview* m_ptrPreview = nullptr;
    OxButton* m_ptrBtnPrint = nullptr;
    OxButton* m_ptrBtnClose = nullptr;
};

} // namespace OX::OxGui
